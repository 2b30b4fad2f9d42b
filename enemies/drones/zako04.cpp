// Zako04 rolls in from beyond a side edge: while it is still outside the
// inner field it cannot be worn down, it brakes its sideways motion, drifts
// upward and slows its roll, and shoots down ahead of it or aimed behind it.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/drones/drones.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "player/ship/ship.hpp"

namespace {

// Passed to stepMotion for all three of its margin arguments.
constexpr int DRONE_MARGIN = 128;
constexpr int EFFECT_LAYER = 17;
constexpr int ENTRY_AGE = 40;
constexpr double ENTRY_LEFT = 186;
constexpr double ENTRY_RIGHT = 534;
constexpr int UNTOUCHABLE_AGE = 6;
constexpr double DOWN = 1.5707963705062866;
constexpr double FLARE_ANGLE = 3.141592654;
constexpr int FLARE_BLEND = 200;

// The ship lies ahead when it is on the side the drone rolls toward, or
// straight across; a drone with vx 0 counts as rolling left.
bool isShipAhead(const CMover* e) {
    // Compares x only, so height plays no part. It needs aimShip to be set. With vx 3 and the ship
    // 50 to the right the answer is true, with vx -3 it is false.
    const double dx = e->aimShip->x - e->x;
    if (dx == 0) return true;
    return e->vx > 0 ? dx > 0 : dx < 0;
}

// A fan of one with zero spacing leaves along its centre angle, here straight down, so x and y
// alone decide where the shot falls.
void fireDown(CMover* e, const int* images, double x, double y, double speed, double scale, int frames) {
    fireBulletFan(images, 1, FLASH_RED, e, 0, x, y, DOWN, speed, 0, 1.0, scale, frames, 1);
}

void fireAimed(CMover* e, double angle, double speed, double scale) {
    fireBulletFan(bullet10RSlots, 1, FLASH_RED, e, 0, e->x, e->y, angle, speed, 0, 1.0, scale, 4, 1);
}

void fireOriginal(CMover* e) {
    const int t = e->age % 40;
    const bool ahead = isShipAhead(e);
    if (playSession.noviceFlag == 0) {
        if (ahead && e->age < 120 && t == 39) {
            fireDown(e, bullet41Slots, e->x + 8, e->y - 16, 3.5, 1.2, 6);
            fireDown(e, bullet41Slots, e->x - 8, e->y - 16, 3.5, 1.2, 4);
        } else if (!ahead && (t == 38 || t == 39)) {
            fireAimed(e, angleToShip(e->x, e->y), 0.5 * t - 15.5, 0.6);
        }
    } else if (ahead && e->age < 120 && t == 39) {
        fireDown(e, bullet41Slots, e->x, e->y - 16, 2.5, 1.2, 6);
    } else if (!ahead && t == 39) {
        fireAimed(e, angleToShip(e->x, e->y), 2.4, 0.6);
    }
}

// Ignores where the ship lies and alternates every ten frames between a falling wedge and an aimed
// string. The wedge's side shots start 6 pixels higher and 0.2 slower than the middle one, so they
// begin behind it.
void fireUnlimited(CMover* e) {
    const int t = e->age % 20;
    if (t == 0) {
        fireDown(e, bullet53Slots, e->x, e->y - 16, 4.0, 1.0, 6);
        fireDown(e, bullet53Slots, e->x + 9, e->y - 22, 3.8, 1.0, 6);
        fireDown(e, bullet53Slots, e->x - 9, e->y - 22, 3.8, 1.0, 6);
    } else if (t == 10) {
        // The angle is taken once for the three shots, so they share one line and differ only in
        // speed.
        const double a = angleToShip(e->x, e->y);
        for (const double speed : {4.0, 4.3, 4.6}) fireAimed(e, a, speed, 0.6);
    }
}

void fire(CMover* e) {
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL: fireOriginal(e); break;
        case GAME_MODE_UNLIMITED: fireUnlimited(e); break;
        // Boost gives a single shot in the drone's life, at age 25; time attack falls to the
        // default and fires nothing.
        case GAME_MODE_BOOST:
            if (e->age == 25) fireAimed(e, angleToShip(e->x, e->y), playSession.noviceFlag != 0 ? 2.0 : 3.0, 1.0);
            break;
        default: break;
    }
}

}  // namespace

void spawnZako04(int layer, double x, double y, double vx, double vy) {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, zako04MainSlots, x, y, vx, vy);
    if (e == nullptr) return;
    setEnemyHitPoints(e, playSession.gameMode == GAME_MODE_BOOST ? 130 : 260);
    setEnemyPayment(e, 1760, 6);
    e->drawLayer = layer;
    setEnemyHitBox(e, 30, 30, 30, 30);
    e->framesPerCycle = 32;
    e->frameCount = 32;
    // The sign is opposite to vx, and the slowing phase relies on that to push animSpeed away from
    // zero.
    e->animSpeed = vx < 0 ? 1.0 : -1.0;
    e->frame = randomUpTo(31);
    setEnemyCallbacks(e, updateZako04, drawZako04, destroyZako04);
    // Set last, so the first update starts in the entry phase and restores hit points.
    e->pattern = ZAKO04_ENTRY;
}

void updateZako04(CMover* e) {
    // Entry ends at the first update with x within 186 to 534, or at age 40 wherever the drone is,
    // and is not entered again. From x 110 or 610 there are 76 pixels to cross.
    if (e->pattern == ZAKO04_ENTRY) {
        // Damage taken outside the inner field is undone.
        if (e->age < ENTRY_AGE && (e->x > ENTRY_RIGHT || e->x < ENTRY_LEFT)) e->hp = e->maxHp;
        else e->pattern = ZAKO04_BRAKING;
    }
    e->noCollision = e->age < UNTOUCHABLE_AGE ? 1 : 0;
    e->stepMotion(DRONE_MARGIN, DRONE_MARGIN, DRONE_MARGIN, false, true);
    // Drag stops once the speed is 1.0 or less, so a faster drone keeps a slow sideways drift and
    // does not halt. Considering drag alone, a start of 5 falls below 2 after 31 frames and below
    // 1 after 53.
    if (std::fabs(e->vx) > 1.0) e->vx *= 0.97;
    e->vy -= 0.02;
    if (e->age == 32) e->animSpeed *= 2;
    // Waits for frame 0 as well as for the low speed, so the phase changes at a fixed point of the
    // roll. The block below then runs in the same update.
    if (e->pattern == ZAKO04_BRAKING && std::fabs(e->vx) < 2.0 && e->frame == 0) e->pattern = ZAKO04_SLOWING_ROLL;
    if (e->pattern == ZAKO04_SLOWING_ROLL) {
        // The magnitude grows by one a frame: moving right, -2 becomes -3, then -4.
        if (e->vx > 0) {
            e->animSpeed -= 1;
            e->animCounter -= 1;
        } else {
            e->animSpeed += 1;
            e->animCounter += 1;
        }
        // A drone spawned with vx 0 starts at -1 but is pushed upward, so it can land on zero; it
        // then goes on from 1.
        if (e->animSpeed == 0) e->animSpeed = 1.0;
    }
    // Runs after the motion step, so shots leave from this frame's position.
    fire(e);
}

void drawZako04(CMover* e) {
    // The flare grows with speed and pulses over three frames. With vx 4 and vy -1 the scale runs
    // 0.58, 0.92, 1.25; at rest it is 0.25. The product is already floating point, so dividing by
    // 3 loses nothing.
    double s = (0.5 * std::fabs(e->vx) + std::fabs(e->vy)) / 3 * ((e->age % 3) + 1) / 3 + 0.25;
    if (s > 1.5) s = 1.5;
    drawDamageFlash(e);
    setBlendMode(BLEND_ADD, FLARE_BLEND);
    const double dx[3] = {-9, 8, -1};
    const double dy[3] = {28, 28, 22};
    for (int k = 0; k < 3; ++k)
        drawImageRotatedFlipFirst(0, flashSlots[0], 1, roundToNearest(e->x + dx[k]), roundToNearest(e->y + dy[k]), s,
                                  FLARE_ANGLE);
    // The blend mode is shared drawing state, so it is put back for whatever is drawn next.
    setBlendMode(BLEND_NORMAL, 255);
}

void destroyZako04(CMover* e) {
    destroyMover(e, true);
    // The blast sits 16 pixels to the trailing side, with vx 0 treated as moving left.
    if (e->vx > 0)
        spawnEffectSprite(blast42Slots, 1, 0, 0, 8, e->x - 16, e->y - 8, e->vx, e->vy, 1.0, 1.0, EFFECT_LAYER, 16);
    else
        spawnEffectSprite(blast42Slots, 1, 1, 0, 8, e->x + 16, e->y - 8, e->vx, e->vy, 1.0, 1.0, EFFECT_LAYER, 16);
    spawnEffectSprite(blast34Slots, 1, isRightOfKiller(e), 0, 30, e->x, e->y - 30, e->vx, -2.0, 0.75, 1.0, EFFECT_LAYER,
                      24);
    playNumberedSoundEffect(51, 2);
    spawnExplosionPiecesUniform(6, hahenBlueSlots, e->x, e->y, 6.0, 1.0, 1.0, 0.75);
    fireAtShip(e, PARTING_AIMED);
}
