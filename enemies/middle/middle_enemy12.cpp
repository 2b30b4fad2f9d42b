// The warship: it rises from the bottom edge, untouchable until it is high
// on the screen, then cruises between two points near the top launching
// salvos of six missiles straight down while four mini cannons aim at the
// ship. Destroyed, it sinks as a burning wreck and bursts.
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

namespace {

constexpr int RISE_LAYER = 3;
constexpr int BODY_LAYER = 17;
// Lower layers are drawn beneath higher ones: the hull rises on 3, cruises on 17, and the blasts
// on 18 cover it.
constexpr int BLAST_LAYER = 18;
constexpr int CANNONS = 4;
constexpr int FLAME_BLEND = 200;
constexpr int SALVO_PERIOD = 8;
constexpr int SALVO_SOUND = 1;
constexpr double SALVO_SPEED = 10.0;
// The first-target flag in frictionX: 2.0 once the rise ends left of x 360,
// and the cruise heads right first.
constexpr double RIGHT_FIRST = 2.0;

struct Offset {
    double x;
    double y;
};

// Indexed by cannon slot, so the table has to stay CANNONS long: the spawn loop and the draw loop
// both count by it.
constexpr Offset cannonOffsets[CANNONS] = {{20, -13}, {-20, -13}, {51, -10}, {-51, -10}};
constexpr Offset missileOffsets[6] = {{100, 10}, {117, 6}, {134, 2}, {-100, 10}, {-117, 6}, {-134, 2}};

void launchSalvo(CMover* e) {
    playEnemySoundEffect(SALVO_SOUND, 2);
    for (const Offset& o : missileOffsets) spawnMineMissile(e, e->x + o.x, e->y + o.y, QUARTER_TURN, SALVO_SPEED);
}

// One fan of a cannon volley.
struct Fan {
    int count;
    double speed;
    double spacing;
};

// The fans are held as a bare pointer, so fanCount has to be kept equal to the length of the table
// it points to.
struct Volley {
    const int* images;
    double scale;
    const Fan* fans;
    int fanCount;
};

// Returns the volley due this frame, or null between beats and in TIME ATTACK. The tables are
// static, so the pointer stays good after the call. The clock is the cannon's own age: at period
// 50 the beats are 50, 100, 150, and one that falls while updateMiddleEnemy12Cannon holds fire is
// lost, not made up later.
const Volley* cannonVolley(const CMover* c) {
    static const Fan boost[] = {{1, 1.4, 0.034906585}, {1, 1.6, 0.034906585}, {1, 1.8, 0.034906585}};
    static const Fan original[] = {{2, 1.4, 0.034906585}, {2, 1.5, 0.017453293}, {1, 1.6, 0.0}};
    // The faster a fan, the narrower: pairs 3, 2 and 1 degrees apart at speeds 1.3, 1.4 and 1.5,
    // then a single bullet at 1.6, so the seven bullets open into an arrowhead as they fly.
    static const Fan unlimited[] = {{2, 1.3, 0.052359878}, {2, 1.4, 0.034906585}, {2, 1.5, 0.017453293}, {1, 1.6, 0.0}};
    static const Volley volleys[] = {
        {bullet68Slots, 0.8, boost, 3}, {bullet41Slots, 0.8, original, 3}, {bullet09BSlots, 0.7, unlimited, 4}};
    // Novice play stretches the period for BOOST and ORIGINAL only; UNLIMITED has its own fixed
    // 30.
    const int period = playSession.noviceFlag != 0 ? 120 : 50;
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST: return c->age % period == 0 ? &volleys[0] : nullptr;
        case GAME_MODE_ORIGINAL: return c->age % period == 0 ? &volleys[1] : nullptr;
        case GAME_MODE_UNLIMITED: return c->age % 30 == 0 ? &volleys[2] : nullptr;
        case GAME_MODE_TIME_ATTACK: return nullptr;
    }
    return nullptr;
}

// Muzzle and angle both come from the cannon's current direction, not from the ship's position, so
// a cannon that is still turning fires along its barrel and can miss.
void fireVolley(CMover* c, const Volley& v) {
    const int d = turretDirection(c);
    const double mx = c->x + miniCannonMuzzleX[d];
    const double my = c->y + miniCannonMuzzleY[d];
    const double angle = directionToAngle(d);
    for (int k = 0; k < v.fanCount; ++k) {
        const Fan& f = v.fans[k];
        fireBulletFan(v.images, 1, FLASH_RED, c, 0, mx, my, angle, f.speed, f.spacing, 1.5, v.scale, 4, f.count);
    }
}

void drawFlames(const CMover* e) {
    static const Offset offsets[4] = {{55, -10}, {-55, -10}, {30, 35}, {-30, 35}};
    static const double angles[4] = {2.35619449, 3.926990817, 2.792526803, 3.490658504};
    // Runs through 4/3, 5/3 and 2 over three frames, which makes the flames flicker.
    const double scale = (e->age % 3 + 4) / 3.0;
    setBlendMode(BLEND_ADD, FLAME_BLEND);
    setTextureFilter(1);
    for (int k = 0; k < 4; ++k)
        drawImageRotated(flashSlots[1], 1, 0, e->x + offsets[k].x, e->y + offsets[k].y, scale, angles[k]);
    // Blend mode and filter stay set after this call, so both are put back before the hull is
    // drawn.
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(0);
}

void piecesOfTheHull(const CMover* e) {
    spawnExplosionPieces(10, hahenRedSlots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    spawnCornerPieces(e, hahenRedSlots);
}

}  // namespace

void spawnMiddleEnemy12(double x, double y, double vx, double vy) {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_BOSS, LIST_BACK, middleEnemy12MainSlots, x, y, vx, vy);
    if (e == nullptr) return;
    e->animSpeed = 1.0;
    setEnemyHitPoints(e, 30000);
    e->height = 50.0;
    setEnemyHitBox(e, 116, 116, 24, 24);
    setEnemyPayment(e, 18000, 50);
    e->drawLayer = RISE_LAYER;
    // Stays 1 until riseMiddleEnemy12 clears it, above y 190 or at the hand-over to the cruise.
    e->noCollision = 1;
    e->framesPerCycle = 4;
    e->frameCount = 4;
    setEnemyCallbacks(e, riseMiddleEnemy12, drawMiddleEnemy12, destroyMiddleEnemy12);
    giveEnemyShadow(e, middleEnemy12ShadowSlots, e->height, 0, 0.4, RISE_LAYER);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
    for (int slot = 0; slot < CANNONS; ++slot)
        spawnMiddleEnemy12Cannon(e, slot, cannonOffsets[slot].x, cannonOffsets[slot].y);
}

// The same offset places the cannon now and goes into the part link, so that followParentPart can
// keep it on the hull. If no record is free the warship simply has one gun fewer.
void spawnMiddleEnemy12Cannon(CMover* parent, int slot, double dx, double dy) {
    CEnemy* c = spawnEnemyRecord(ENEMY_POOL_PART, LIST_BACK, cannonMiniCannonSlots, parent->x + dx, parent->y + dy, 0,
                                 0);
    if (c == nullptr) return;
    setEnemyHitPoints(c, 20000);
    setEnemyPayment(c, 0, 0);
    attachPart(c, {parent, dx, dy, slot});
    c->framesPerCycle = 1;
    c->frameCount = 32;
    c->frame = 16;
    c->onUpdate = updateMiddleEnemy12Cannon;
    c->onDrawSecond = drawDamageFlash;
}

// A climb is a negative vy, and the caller of the spawn has to supply it. Until y 240 the climb
// loses 2% a frame; past it 0.1 a frame is added until vy turns positive, which ends the rise. The
// 2% decay allows a climb of only about 49 times the starting vy, 490 pixels for a start of 10, so
// a slow start must begin closer to 240 to get there at all.
void riseMiddleEnemy12(CMover* e) {
    if (std::abs(e->vx) > 1.0) e->vx *= 0.97;
    if (e->y > 240) {
        e->vy *= 0.98;
    } else {
        e->vy += 0.1;
        if (e->y < 190) e->noCollision = 0;
        e->drawLayer = BODY_LAYER;
        if (e->shadow != nullptr) e->shadow->drawLayer = BODY_LAYER;
    }
    e->stepMotion(512, 256, 256, false, false);
    if (e->vy <= 0) return;
    // Covers a warship that turned back before reaching y 190, which would otherwise cruise
    // untouchable.
    e->noCollision = 0;
    e->onUpdate = cruiseMiddleEnemy12;
    if (e->x < 360) e->frictionX = RIGHT_FIRST;
}

// Runs from the hand-over on. The age is not reset there, so the 200-frame legs and the height
// steps below count from the spawn, not from the start of the cruise.
void cruiseMiddleEnemy12(CMover* e) {
    const bool rightFirst = e->frictionX == RIGHT_FIRST;
    const bool firstHalf = e->age % 400 < 200;
    // Comparing the two flags swaps the legs: with rightFirst set the first half goes to 460 and
    // the second to 260, without it the other way round.
    const double tx = firstHalf == rightFirst ? 460 : 260;
    steerTowardPoint(e, tx, e->pattern + 140, 2.0, 0.02);
    e->stepMotion(256, 256, 256, false, false);
    // The cruise height: a pixel lower a frame to age 240, higher to 500,
    // two lower to 700, then four higher while it speeds off sideways.
    const int before = e->pattern;
    // The steps add up: 1, then 1 - 2 = -1, then -1 + 3 = 2, then 2 - 6 = -4. From a pattern of 0
    // at age 60 the count reaches 181 - 260 + 400 = 321 after age 700.
    e->pattern += 1;
    if (e->age > 240) e->pattern -= 2;
    if (e->age > 500) e->pattern += 3;
    if (e->age > 700) e->pattern -= 6;
    // Tested on the value before this frame's step, so the sideways push ends once the height
    // offset has run down to 0: 81 frames from 321.
    if (e->age > 700 && before > 0) e->vx *= 1.04;
    if (playSession.gameMode != GAME_MODE_TIME_ATTACK && e->age % SALVO_PERIOD == 0) launchSalvo(e);
}

void drawMiddleEnemy12(CMover* e) {
    drawFlames(e);
    drawDamageFlash(e);
    for (int slot = 0; slot < CANNONS; ++slot) {
        // A slot stays empty when the part pool was full at spawn.
        CMover* c = e->children[slot];
        // A child's record may have been released and taken by another mover, so it must be live
        // and still name this warship as its parent.
        if (c != nullptr && c->state == MOVER_LIVE && c->parent == e) drawDamageFlash(c);
    }
}

void destroyMiddleEnemy12(CMover* e) {
    playLargeExplosionSound();
    spawnBlastWith(4, BLAST_LAYER, blastGrowFast, e->x, e->y, 0.3);
    spawnBlastWith(4, BLAST_LAYER, blastGrowFast, e->x, e->y, 0.3);
    spawnBigExplosion(e->x, e->y, BLAST_LAYER);
    spawnBlast(3, BLAST_LAYER, e->x, e->y, 0.6);
    piecesOfTheHull(e);
    // Comes after the blasts and pieces, which are placed from the hull as it was. The record
    // itself goes on as the wreck, so the frame setting below still applies to it.
    sinkDestroyedEnemy(e, 1, runEnemySinkingDeath, drawRedTint, BODY_LAYER);
    e->framesPerCycle = 1;  // the image stops animating
}

void updateMiddleEnemy12Cannon(CMover* c) {
    followParentPart(c);
    turnTowardShip(c);
    stepDirectionFrame(c);
    // The condition covers both tests: novice play or BOOST gives 240, otherwise 290. Cannons
    // lower on the screen than this hold their fire, though they still follow the hull and aim.
    const double lowest = playSession.noviceFlag != 0 || playSession.gameMode == GAME_MODE_BOOST ? 240 : 290;
    if (c->y > lowest || c->noCollision == 1 || enemyFireHold != 0 || c->y <= 0) return;
    c->pattern += 1;
    // Released with the spent parent, after this frame's volley.
    if (c->parent->hp <= 0) c->release();
    const Volley* v = cannonVolley(c);
    if (v != nullptr) fireVolley(c, *v);
}
