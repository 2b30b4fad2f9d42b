// The worm's head: it steers toward the ship or circles, its hit points fall
// to a tenth at age 180, and it fires from the ten muzzles around its jaw.
// Its death starts the chain death of the links behind it.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/worm/worm.hpp"
#include "frontend/frontend.hpp"

namespace {

constexpr int HEAD_MARGIN = 512;
constexpr int SPAWN_LAYER = 19;
constexpr int EFFECT_LAYER = 17;
constexpr int CUT_AGE = 180;
constexpr int SOUND_BOSU27 = 4;
constexpr double HEADING_PI = 3.141592654;
// Turns in radians per frame: 0.4, 0.8, 1.2 and, for WIDE_TURN, 0.1 degrees.
constexpr double SLOW_TURN = 0.006981317202250163;
constexpr double TURN = 0.013962634404500325;
constexpr double FAST_TURN = 0.02094395160675049;
constexpr double WIDE_TURN = 0.0017453293005625407;

void initHead(CMover* h, double speed, MoverCallback update) {
    setEnemyHitPoints(h, playSession.noviceFlag != 0 ? 80000 : 160000);
    setEnemyHitBox(h, 32, 32, 32, 32);
    setEnemyPayment(h, 15000, 30);
    h->drawLayer = SPAWN_LAYER;
    h->frame = 16;
    h->framesPerCycle = 1;
    h->frameCount = 32;
    h->speed = speed;
    setEnemyCallbacks(h, update, drawWormHead, destroyWormHead);
}

// Turns the heading (pi minus the angle) by delta, then moves along it.
void circle(CMover* h, double delta) {
    // The heading is kept in h->angle for a moment because normaliseAngle works on the mover.
    // Taking pi minus the value converts both ways, so the last line restores the mirrored form.
    h->angle = HEADING_PI - h->angle;
    normaliseAngle(h, delta);
    const double heading = h->angle;
    h->vx = h->speed * std::cos(heading);
    h->vy = h->speed * std::sin(heading);
    h->angle = HEADING_PI - heading;
}

// The circle's radius is speed divided by turn. At speed 2 it is about 286 pixels before age 250,
// 143 before age 800 and 1146 after that, which is almost a straight line.
double circlingTurn(int age) {
    if (age < 250) return SLOW_TURN;
    if (age < 800) return TURN;
    return WIDE_TURN;
}

// Fires one fan from each of the ten muzzles. Without turns they all point along the head's
// heading; with turns each starts from the drawn facing and adds its own offset.
void fireFromMuzzles(CMover* h, const int* images, const int* turns, double speed, int count) {
    playEnemySoundEffect(SOUND_BOSU27, 2);
    const int f = h->frame;
    for (int k = 0; k < WORM_HEAD_MUZZLES; ++k) {
        // The tables hold 32 facings per muzzle, so muzzle 2 at facing 16 reads entry 80. The
        // facing must stay within 0 to 31.
        const double mx = h->x + wormHeadMuzzleX[32 * k + f];
        const double my = h->y + wormHeadMuzzleY[32 * k + f];
        double angle = degreeToRadian(180) - h->angle;
        if (turns != nullptr) {
            // Mirrored facings turn their offsets the other way.
            const int turn = f >= 17 ? -turns[k] : turns[k];
            angle = directionToAngle(f) + degreeToRadian(turn);
        }
        fireBulletFan(images, 1, FLASH_RED, h, 0, mx, my, angle, speed, degreeToRadian(10), 1.5, 0.8, 6, count);
    }
}

// Boost and original mode fire only from the upper field, and not at novices.
void fire(CMover* h) {
    const bool arcade = playSession.noviceFlag == 0;
    const bool free = h->noCollision != 1 && enemyFireHold == 0;
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST:
            // The age passes at 44, 48, 52 and 56 of every 60 frames: four quick volleys, then a
            // pause.
            if (h->y <= 240 && free && arcade && h->age % 60 > 40 && h->age % 4 == 0)
                fireFromMuzzles(h, bullet09GSlots, nullptr, 1.8, 1);
            break;
        case GAME_MODE_ORIGINAL:
            if (h->y <= 290 && free && arcade && h->age % 40 == 0)
                fireFromMuzzles(h, bullet09RSlots, wormHeadOriginalTurns, 3, 1);
            break;
        case GAME_MODE_UNLIMITED:
            // Whatever the height, the hold or the collision mode.
            if (h->age % 30 == 0) fireFromMuzzles(h, bullet09RRSlots, wormHeadUnlimitedTurns, 3, 3);
            break;
        default: break;
    }
}

}  // namespace

void spawnWorm01(double x, double y, double speed, int variant) {
    CEnemy* h = spawnEnemyRecord(ENEMY_POOL_BOSS, LIST_BACK, warm01HeadSlots, x, y, 0, 0);
    if (h == nullptr) return;
    // Any variant other than 1 or 2 keeps the steering update.
    MoverCallback update = updateWormHead;
    if (variant == 1) update = updateWormHeadClockwise;
    if (variant == 2) update = updateWormHeadCounterClockwise;
    // The head's speed must be set before the body is spawned, because each link copies its
    // leader's speed.
    initHead(h, speed, update);
    spawnWormBody(h, WORM_SEGMENTS, x, y - 20);
}

// The turn is sharper while the head is below the first ship. The new angularSpeed is set after
// turnTowardShip, so it counts from the next frame; from age 580 it is 0.
void updateWormHead(CMover* h) {
    turnTowardShip(h);
    const bool low = h->y > world.ship1.y;
    if (h->age < 300) h->angularSpeed = low ? TURN : SLOW_TURN;
    else if (h->age < 580) h->angularSpeed = low ? FAST_TURN : TURN;
    else h->angularSpeed = 0;
    h->vx = -(std::cos(h->angle) * h->speed);
    h->vy = std::sin(h->angle) * h->speed;
    stepWormHead(h);
}

void updateWormHeadClockwise(CMover* h) {
    // For the first 50 frames the head also turns toward the ship, on top of the circling.
    if (h->age < 50) turnTowardShip(h);
    circle(h, h->angularSpeed);
    h->angularSpeed = circlingTurn(h->age);
    stepWormHead(h);
}

void updateWormHeadCounterClockwise(CMover* h) {
    if (h->age < 50) turnTowardShip(h);
    // Only the argument is negated; angularSpeed itself stays positive, as in the clockwise
    // update.
    circle(h, -h->angularSpeed);
    h->angularSpeed = circlingTurn(h->age);
    stepWormHead(h);
}

// The shared end of the three head updates, which must have set vx and vy first: the angle is
// rebuilt from them.
void stepWormHead(CMover* h) {
    // Happens once, on the hit points still left: an unhurt head falls from 160000 to 16000, or
    // from 80000 to 8000 for novices.
    if (h->age == CUT_AGE) setEnemyHitPoints(h, h->hp / 10);
    h->drawLayer = h->frame >= 8 && h->frame <= 24 ? 18 : 17;
    // Where the first link steers to.
    h->frictionX = h->x;
    h->frictionY = h->y;
    h->angle = std::atan2(h->vy, -h->vx);
    stepDirectionFrame(h);
    h->stepMotion(HEAD_MARGIN, HEAD_MARGIN, HEAD_MARGIN, false, true);
    // An offscreen head keeps moving and leading its chain but does not fire.
    if (h->isOffscreenBySize()) return;
    fire(h);
}

// The first link must be marked in the same step as the head dies. Unmarked, it would find its
// leader gone and release itself, and the chain would vanish without explosions.
void destroyWormHead(CMover* h) {
    playLargeExplosionSound();
    spawnBigExplosion(h->x, h->y, h->drawLayer);
    spawnBlast(5, EFFECT_LAYER, h->x, h->y, 0.8);
    spawnBlastWith(4, EFFECT_LAYER, blastGrowFast, h->x, h->y, 0.3);
    spawnBlastWith(4, EFFECT_LAYER, blastGrowFast, h->x, h->y, 0.3);
    spawnExplosionPieces(10, hahenBlueSlots, h->x, h->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    const int dx[4] = {30, -30, 30, -30};
    const int dy[4] = {-30, -30, 30, 30};
    for (int k = 0; k < 4; ++k)
        spawnExplosionPieces(8, hahenSilverSlots, h->x + dx[k], h->y + dy[k], 5.0, 5.0, 1.0, 1.0, 1.0);
    startBulletCancel(h, 1, 1, 2);
    startShakeAndVibration(700, 10, 3, 1.5);
    // A head whose chain could not be spawned has no follower.
    if (h->link != nullptr) h->link->pattern = WORM_CHAIN_DEATH;
    destroyMover(h, true);
}

void drawWormHead(CMover* h) {
    // The lamps are drawn first, so the head covers them where they overlap.
    drawWormLamps(h, 45, 0.4);
    drawDamageFlashMirrored(h);
}
