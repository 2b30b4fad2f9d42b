// The zigzag disc: it loses speed and, whenever it has almost stopped,
// kicks off again six times faster with its sideways direction reversed,
// while its turret aims at the ship.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "stages/stages.hpp"

namespace {

// Moves a disc in bursts and lets its turret fire in timed series. The disc and the turret are
// separate records joined through attachPart, each with its own update, but the disc draws both so
// that the turret lies on top. The turret keeps its firing counter in pattern and looks up the
// shot for the current mode on every counted frame. The disc's hit points have to be set before
// the turret is spawned, because the turret copies the maximum.
constexpr int BODY_LAYER = 18;
constexpr int SHADOW_LAYER = 17;
constexpr int FLAME_BLEND = 200;
constexpr double DAMPING = 0.96;
constexpr double KICK = 6.0;

// One turret shot: count bullets of the image about the aim.
struct Shot {
    int period;      // r := counter mod period
    int rLimit;      // fires while 0 < r < rLimit
    int every;       // and counter mod every = 0
    const int* images;
    bool spinning;   // through the extended call with the spinning motion
    bool fromMuzzle; // aimed from the muzzle, else from the turret's centre
    int count;
    double spacing;
    double speedBase;
    double speedDivisor;  // speed = base + r / divisor
    double bulletScale;
    double flashScale;
};

// Returns null for a mode in which the turret holds its fire. The caller must check for that,
// since the turret still turns and counts.
const Shot* turretShot() {
    static const Shot shots[] = {
        {80, 25, 3, bullet76Slots, true, true, 1, 0, 2.0, 4, 0.9, 1.5},
        {80, 10, 3, bullet76Slots, true, true, 1, 0, 2.0, 8, 0.9, 1.5},
        {80, 25, 2, bullet46Slots, false, true, 5, 0.523598776, 2.0, 6, 0.8, 1.5},
        {80, 10, 2, bullet10BSlots, false, false, 1, 0, 2.0, 6, 0.9, 1.4},
        {100, 7, 2, bullet10BSlots, false, false, 1, 0, 1.5, 9, 0.9, 1.4},
    };
    const bool novice = playSession.noviceFlag != 0;
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL: return &shots[novice ? 1 : 0];
        case GAME_MODE_UNLIMITED: return &shots[2];
        case GAME_MODE_BOOST: return &shots[novice ? 4 : 3];
        case GAME_MODE_TIME_ATTACK: return nullptr;
    }
    return nullptr;
}

void fireTurret(CMover* t, const Shot& s) {
    const int c = t->pattern;
    const int r = c % s.period;
    // The every test looks at the whole counter, not at r, so the series shifts between periods.
    // With period 80 and every 3, the first series fires at r 3 to 24 and the second at r 1 to 22,
    // eight shots each.
    if (!(0 < r && r < s.rLimit && c % s.every == 0)) return;
    const int f = turretDirection(t);
    const double mx = t->x + middleEnemy06MuzzleX[f];
    const double my = t->y + middleEnemy06MuzzleY[f];
    const double aim = s.fromMuzzle ? angleToShip(mx, my) : angleToShip(t->x, t->y);
    // The divisor is a double, so the speed climbs in fractions. With base 2.0 and divisor 4, r 3
    // gives 2.75 and r 24 gives 8.0.
    const double speed = s.speedBase + r / s.speedDivisor;
    playEnemySoundEffect(3, 2);
    if (s.spinning) {
        fireBulletFanEx(s.images, 1, FLASH_RED, t, spinEnemyBullet, 0, mx, my, aim, speed, s.spacing, s.flashScale,
                        s.bulletScale, 0, 0, 4, s.count);
    } else {
        fireBulletFan(s.images, 1, FLASH_RED, t, 0, mx, my, aim, speed, s.spacing, s.flashScale, s.bulletScale, 4,
                      s.count);
    }
}

// The turret pays nothing and leaves no explosion: the body's covers it.
void destroyAndRelease(CMover* t) { destroyMover(t, true); }

}  // namespace

// Indexed by the turret's direction together with the Y table, so both must keep the same order.
// Entry 0 lies above the centre, 8 to the left, 16 below and 24 to the right. Entries f and 32 - f
// mirror each other.
const int middleEnemy06MuzzleX[TURRET_DIRECTIONS] = {0,  -6, -12, -17, -21, -25, -27, -29, -29, -28, -26,
                                                     -24, -20, -16, -10, -6, 0,   6,   10,  16,  20,  24,
                                                     26, 28,  29,  29,  27, 25,  21,  17,  12,  6};
const int middleEnemy06MuzzleY[TURRET_DIRECTIONS] = {-19, -18, -17, -15, -11, -8,  -4, 2,  6,  11, 15,
                                                     19,  22,  25,  27,  29,  29,  29, 27, 25, 22, 19,
                                                     15,  11,  6,   2,   -4,  -8,  -11, -15, -17, -18};

void spawnMiddleEnemy06(double x, double y, double vx, double vy) {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_FRONT, middleEnemy06BaseSlots, x, y, vx, vy);
    if (e == nullptr) return;
    setEnemyHitPoints(e, playSession.noviceFlag != 0 ? 1200 : 1600);
    setEnemyHitBox(e, 42, 42, 30, 35);
    setEnemyPayment(e, 7500, 10);
    e->drawLayer = BODY_LAYER;
    e->framesPerCycle = 6;
    e->frameCount = 6;
    // The disc turns one way or the other.
    e->animSpeed = randomUpTo(1) == 1 ? 2.0 : -2.0;
    setEnemyCallbacks(e, updateMiddleEnemy06, drawMiddleEnemy06, destroyMiddleEnemy06);
    e->onExtraDraw = drawMoverOverlayPass;
    giveEnemyShadow(e, middleEnemy06ShadowSlots, 90, 0, 0.5, SHADOW_LAYER);
    spawnMiddleEnemy06Cannon(e, 0, -24);
}

void spawnMiddleEnemy06Cannon(CMover* body, double dx, double dy) {
    CEnemy* t = spawnEnemyRecord(ENEMY_POOL_PART, LIST_BACK, middleEnemy06CannonSlots, body->x + dx, body->y + dy, 0, 0);
    if (t == nullptr) return;
    attachPart(t, {body, dx, dy, MIDDLE_ENEMY06_TURRET_SLOT});
    setEnemyHitPoints(t, body->maxHp);
    setEnemyPayment(t, 0, 0);
    t->framesPerCycle = 1;
    t->frameCount = 32;
    // Direction 16 has its muzzle straight below the centre, so the turret starts out pointing
    // down.
    t->frame = 16;
    t->onUpdate = updateMiddleEnemy06Cannon;
    t->onHit = destroyAndRelease;
}

void updateMiddleEnemy06(CMover* e) {
    e->stepMotion(200, 400, 200, false, false);
    e->x -= world.stage.panSpeedA;
    // Starting from vx 2 and vy 3, the sum drops under 1.0 after 40 updates, at about 0.39 and
    // 0.59. The kick then makes that -2.34 and 3.52, and the next slide begins to the other side.
    e->vx *= DAMPING;
    e->vy *= DAMPING;
    // vy with its sign: a disc moving up kicks in almost every frame.
    if (std::abs(e->vx) + e->vy < 1.0) {
        e->vy *= KICK;
        e->vx *= -KICK;
    }
}

void updateMiddleEnemy06Cannon(CMover* t) {
    followParentPart(t);
    turnTowardShip(t);
    stepDirectionFrame(t);
    const double lowest = playSession.noviceFlag != 0 || playSession.gameMode == GAME_MODE_BOOST ? 240 : 290;
    // The turret has already turned by now, so it keeps tracking the ship while it may not fire.
    // Returning before the increment pauses the counter instead of resetting it, and a series
    // broken off by the fire hold resumes where it stopped.
    if (!(0 < t->y && t->y <= lowest) || enemyFireHold != 0) return;
    t->pattern += 1;
    const Shot* s = turretShot();
    if (s != nullptr) fireTurret(t, *s);
}

void drawMiddleEnemy06(CMover* e) {
    static const double offsets[3][3] = {{20, 12, 2.530727415}, {-20, 12, 3.752457892}, {0, 20, 3.141592654}};
    // Gives the scales 0.5, about 0.83 and about 1.17 in turn, which makes the three flames
    // flicker.
    const double scale = (e->age % 3 + 1.5) / 3;
    setBlendMode(BLEND_ADD, FLAME_BLEND);
    for (const auto& o : offsets) drawImageRotated(flashSlots[0], 1, 0, e->x + o[0], e->y + o[1], scale, o[2]);
    // Normal blending has to be back before the body is drawn, or the disc would be added to the
    // background like the flames.
    setBlendMode(BLEND_NORMAL, 255);
    drawDamageFlash(e);
    CMover* t = e->children[MIDDLE_ENEMY06_TURRET_SLOT];
    // The parent test keeps the disc from drawing a record that has since been taken over by
    // another body.
    if (t != nullptr && t->state == MOVER_LIVE && t->parent == e) drawDamageFlash(t);
}

void destroyMiddleEnemy06(CMover* e) {
    destroyMover(e, true);
    playNumberedSoundEffect(56, 2);
    spawnEffectSprite(blast40Slots, 3, 0, 0, 0, e->x, e->y - 20, 0, 0, 0.75, 1.0, e->drawLayer, 16);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, e->x, e->y - 10, e->vx, e->vy, 0.7, 2.4, 17, 48);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, e->x, e->y - 10, 0, 0, 0.6, 1.0, 17, 48);
    spawnBlast(3, 18, e->x, e->y, 1.2);
    spawnBlastWith(4, 18, blastGrowFast, e->x, e->y, 0.15);
    spawnBlastWith(4, 18, blastGrowFast, e->x, e->y, 0.25);
    spawnExplosionPieces(10, hahenRedSlots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    spawnExplosionPieces(4, hahenRedSlots, e->x, e->y, 5.0, 5.0, 1.0, 1.0, 1.25);
    spawnExplosionPieces(12, hahenParts01Slots, e->x, e->y, 5.0, 5.0, 1.0, 1.0, 1.0);
    // The disc answers its own destruction with a last volley, fired from the record after
    // destroyMover has run.
    fireAtShip(e, PARTING_AROUND_EIGHT);
}
