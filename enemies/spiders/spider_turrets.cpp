// The walkers' turrets: they follow the body, share its damage, turn toward
// the ship two degrees a frame and fire by game mode and rules; none fires
// in TIME ATTACK.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "enemies/enemies.hpp"
#include "enemies/spiders/spiders.hpp"
#include "frontend/frontend.hpp"

namespace {

constexpr int BULLET_FRAMES = 6;
constexpr double FLASH_SCALE = 1.0;
constexpr int EFFECT_LAYER = 17;

// boxSide serves for both left and right, boxUpDown for both up and down.
struct TurretLook {
    const int* images;
    int hp;
    int killScore;
    int boxSide;
    int boxUpDown;
    double offsetY;
    // SPIDER_TURRET_SLOT where the body has to find its turret among its children in order to draw
    // it; the other turrets pass -1.
    int childSlot;
    MoverCallback update;
    MoverCallback draw;
};

// When the attached pool is full the body simply walks on without a turret, and the caller is not
// told.
void spawnTurret(CMover* body, const TurretLook& look) {
    // Starts on the body with no speed of its own; followAndAim carries it along from then on.
    CEnemy* t = spawnEnemyRecord(ENEMY_POOL_ATTACHED, LIST_BACK, look.images, body->x, body->y, 0, 0);
    if (t == nullptr) return;
    setEnemyHitPoints(t, look.hp);
    setEnemyPayment(t, look.killScore, 0);
    setEnemyHitBox(t, look.boxSide, look.boxSide, look.boxUpDown, look.boxUpDown);
    t->drawLayer = body->drawLayer;
    t->shakeWithScreen = 1;
    t->animSpeed = 1.0;
    t->framesPerCycle = 1;
    t->frameCount = 32;
    setEnemyCallbacks(t, look.update, look.draw, destroySpiderCannon);
    attachPart(t, {body, 1.0, look.offsetY, look.childSlot});
}

// A volley of one turret: a bullet along the frame's whole degrees from
// each muzzle, or (fanCount above 0) a fan about the frame's angle.
struct Volley {
    // Counted in frames of the turret's age, so a shorter period means denser fire.
    int period;
    const int* images;
    double speed;
    double scale;
    int fanCount;
};

// By game mode (0..3), ARCADE then NOVICE; period 0: no fire.
struct VolleyTable {
    Volley byMode[4][2];
};

// In the first row the ARCADE turret fires every 45 frames at speed 3.5, the NOVICE one every 70
// at 2.0. The third row has equal columns, so the rules change nothing there.
const VolleyTable SPIDER01_VOLLEYS = {{
    {{45, bullet09GSlots, 3.5, 0.9, 0}, {70, bullet09GSlots, 2.0, 0.9, 0}},
    {{30, bullet09GSlots, 4.0, 0.7, 0}, {70, bullet09GSlots, 2.6, 0.7, 0}},
    {{8, bullet42Slots, 4.0, 0.9, 0}, {8, bullet42Slots, 4.0, 0.9, 0}},
    {{0, nullptr, 0, 0, 0}, {0, nullptr, 0, 0, 0}},
}};
const VolleyTable SPIDER01V_VOLLEYS = {{
    {{45, bullet19Slots, 4.0, 1.2, 0}, {75, bullet19Slots, 2.8, 1.2, 0}},
    {{30, bullet19Slots, 4.0, 1.0, 0}, {80, bullet19Slots, 2.3, 1.0, 0}},
    {{8, bullet42Slots, 4.0, 1.0, 0}, {8, bullet42Slots, 4.0, 1.0, 0}},
    {{0, nullptr, 0, 0, 0}, {0, nullptr, 0, 0, 0}},
}};
// The third row is the only one with a fan. Both muzzles fire it, which makes ten bullets every 20
// frames.
const VolleyTable SPIDER02_VOLLEYS = {{
    {{45, bullet40Slots, 3.5, 1.25, 0}, {75, bullet40Slots, 2.5, 1.25, 0}},
    {{30, bullet29Slots, 3.5, 1.0, 0}, {70, bullet29Slots, 2.5, 1.0, 0}},
    {{20, bullet40Slots, 3.5, 1.0, 5}, {20, bullet40Slots, 3.5, 1.0, 5}},
    {{0, nullptr, 0, 0, 0}, {0, nullptr, 0, 0, 0}},
}};
// Five bullets at this spacing span 120 degrees, four gaps of 30.
constexpr double SPIDER02_FAN_SPACING = 0.523598776;  // 30 degrees

// This frame's volley, or null.
const Volley* volleyNow(const CMover* t, const VolleyTable& table) {
    // The result points into a constant table, so it stays valid after the call.
    const Volley& v = table.byMode[playSession.gameMode][playSession.noviceFlag != 0 ? 1 : 0];
    // The test for period 0 has to stand first, since it guards the remainder against division by
    // zero. A volley that falls due while fire is held is lost, not postponed: with period 45, a
    // turret blocked at age 90 fires next at 135.
    if (v.period == 0 || t->age % v.period != 0) return nullptr;
    return &v;
}

// Bullets leave along the direction the turret is drawn in, not along the exact line to the ship,
// so a turret still turning misses to the side.
void shoot(CMover* t, const Volley& v, double x, double y) {
    const int f = turretDirection(t);
    // The single bullet takes its direction in degrees from a table, the fan takes an angle in
    // radians; the two calls cannot share one value.
    if (v.fanCount == 0)
        fireBulletDeg(directionFrameDegrees[f], v.images, 1, FLASH_RED, t, x, y, v.speed, FLASH_SCALE, v.scale,
                      BULLET_FRAMES);
    else
        fireBulletFan(v.images, 1, FLASH_RED, t, 0, x, y, directionToAngle(f), v.speed, SPIDER02_FAN_SPACING,
                      FLASH_SCALE, v.scale, BULLET_FRAMES, v.fanCount);
}

// Position comes before turning, so the aim starts from this frame's place, and the frame comes
// last so that it shows the new angle. The updates call this before their fire tests, and a turret
// holding fire keeps tracking the ship.
void followAndAim(CMover* t) {
    followParentPart(t);
    t->applyScroll();
    turnTowardShip(t);
    stepDirectionFrame(t);
}

// The SpiderTank01 turrets test their body: they hold fire while it is
// outside the firing band or marked non-colliding.
bool bodyHoldsFire(const CMover* t) { return isFiringBlocked(t->parent, true, true, true, 1); }

}  // namespace

void spawnSpiderTank01Cannon(CMover* body) {
    spawnTurret(body, {spiderTank01CannonSlots, 250, 310, 20, 14, -10.0, -1, updateSpiderTank01Cannon,
                       drawPartIfVisible});
}

void spawnSpiderTank01VCannon(CMover* body) {
    // No draw of its own: the body draws it.
    spawnTurret(body, {spiderTank01VCannonSlots, 250, 310, 25, 19, 10.0, SPIDER_TURRET_SLOT,
                       updateSpiderTank01VCannon, noOperationCallback});
}

void spawnSpiderTank02Cannon(CMover* body) {
    spawnTurret(body, {spiderTank02CannonSlots, 600, 540, 32, 24, -16.0, -1, updateSpiderTank02Cannon,
                       drawDamageFlash});
}

void updateSpiderTank01Cannon(CMover* t) {
    followAndAim(t);
    if (bodyHoldsFire(t)) return;
    const Volley* v = volleyNow(t, SPIDER01_VOLLEYS);
    if (v == nullptr) return;
    const int f = turretDirection(t);
    shoot(t, *v, t->x + turretMuzzleOffsetX[f], t->y + turretMuzzleOffsetY[f] + 12);
}

void updateSpiderTank01VCannon(CMover* t) {
    followAndAim(t);
    if (bodyHoldsFire(t)) return;
    const Volley* v = volleyNow(t, SPIDER01V_VOLLEYS);
    if (v == nullptr) return;
    const int f = turretDirection(t);
    // Subtracted from y below, so the muzzle lies 3 pixels higher in this mode.
    const double lift = playSession.gameMode == GAME_MODE_UNLIMITED ? 3 : 0;
    shoot(t, *v, t->x + spiderTank01VMuzzleX[f], t->y + spiderTank01VMuzzleY[f] - lift);
}

void updateSpiderTank02Cannon(CMover* t) {
    followAndAim(t);
    // Tests the turret's own record, where the SpiderTank01 turrets test their body.
    if (isFiringBlocked(t, true, true, true, 0)) return;
    const Volley* v = volleyNow(t, SPIDER02_VOLLEYS);
    if (v == nullptr) return;
    const int f = turretDirection(t);
    // Both muzzles use the same volley and direction, so their bullets leave in the same frame on
    // parallel courses.
    shoot(t, *v, t->x + spiderCannonMuzzleAX[f], t->y + spiderCannonMuzzleAY[f] + 18);
    shoot(t, *v, t->x + spiderCannonMuzzleBX[f], t->y + spiderCannonMuzzleBY[f] + 18);
}

void destroySpiderCannon(CMover* t) {
    destroyMover(t, true);
    // Read without a null test: the turret needs a parent, and destroyMover must leave that link
    // in place.
    CMover* body = t->parent;
    // Tells the body that its turret is gone; the walkers' updates smoke while pattern is 1.
    body->pattern += 1;
    // Given the body's speed, so the explosion travels with the walker that is still moving.
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, t->x, t->y, body->vx, body->vy, 0.2, 0.5, EFFECT_LAYER, 48);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM23]);
    spawnExplosionPiecesUniform(2, hahenRedSlots, t->x, t->y, 6.0, 1.0, 1.0, 0.5);
    spawnExplosionPiecesUniform(1, hahenParts01Slots, t->x, t->y, 6.0, 1.0, 1.0, 0.8);
}
