// The homing missile: the throw, the brake and spin, the aim, the locked
// course, its draw and its burst with the parting bullet.
#include <algorithm>
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/draw.hpp"

namespace {

constexpr int MISSILE_LAYER = 20;
constexpr int MISSILE_BOX = 16;
constexpr int BURST_LAYER = 19;
constexpr double SPIN_RATE = 0.34906585;  // 20 degrees a frame
constexpr double LOCK_SPEED = 16;
constexpr double CLIMB = 1.05;
constexpr double NOSE_WHILE_AIMING = 4.712388981;
constexpr double NOSE_TURN = 1.570796327;

void brake(CMover* m) {
    m->vx = HOMING_MISSILE_BRAKE * m->vx;
    m->vy = HOMING_MISSILE_BRAKE * m->vy;
}

}  // namespace

void spawnHomingMissile(double x, double y, double angle, double speed) {
    CEnemy* m = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, missileSlots, x, y, std::cos(angle) * speed,
                                 std::sin(angle) * speed);
    if (m == nullptr) return;
    // One cell of the two-cell missile sheet.
    m->framesPerCycle = 1;
    m->frameCount = 1;
    m->animSpeed = 1.0;
    m->scale = 0.7;
    setEnemyHitPoints(m, 10);
    setEnemyPayment(m, 100, 1);
    m->drawLayer = MISSILE_LAYER;
    setEnemyHitBox(m, MISSILE_BOX, MISSILE_BOX, MISSILE_BOX, MISSILE_BOX);
    m->lockCapacity = 0;
    m->angle = angle;
    m->angularSpeed = SPIN_RATE;
    m->speed = speed;
    setEnemyCallbacks(m, updateHomingMissile, drawHomingMissile, destroyHomingMissile);
}

void updateHomingMissile(CMover* m) {
    m->stepMotion(20, 256, 20, false, false);
    const int a = m->age;
    if (a < HOMING_MISSILE_SPIN_AGE) {
        brake(m);
    } else if (a < HOMING_MISSILE_AIM_AGE) {
        brake(m);
        m->rotate();
    } else if (a < HOMING_MISSILE_LOCK_AGE) {
        // The nose only: the velocity keeps the drift.
        turnTowardShip(m);
    } else if (a == HOMING_MISSILE_LOCK_AGE) {
        steerTowardPoint(m, m->aimShip->x, m->aimShip->y, LOCK_SPEED, LOCK_SPEED);
        m->angle = angleToShip(m->x, m->y);
        m->scale = 0.8;
    } else {
        m->speed = std::min(CLIMB * m->speed, HOMING_MISSILE_TOP_SPEED);
        m->vx = std::cos(m->angle) * m->speed;
        m->vy = std::sin(m->angle) * m->speed;
    }
}

void drawHomingMissile(CMover* m) {
    const int p = waveValue(m->age, 8) / 2 + 128;
    setBlendMode(BLEND_ADD, p);
    // The glow turns by its own strength taken as radians.
    drawImageRotated(itemLightSlots[5], 1, 0, m->x, m->y, 0.4, p);
    setBlendMode(BLEND_NORMAL, 255);
    // While it aims, the nose follows the steering heading, which is mirrored.
    const double stored = m->angle;
    const bool aiming = m->age > HOMING_MISSILE_AIM_AGE && m->age < HOMING_MISSILE_LOCK_AGE;
    m->angle = aiming ? NOSE_WHILE_AIMING - stored : stored + NOSE_TURN;
    drawMoverFrameRotated(m);
    m->angle = stored;
}

void destroyHomingMissile(CMover* m) {
    destroyMover(m, true);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, m->x, m->y, 0, 0, 0.4, 1.4, BURST_LAYER, 48);
    playNumberedSoundEffect(51, 2);
    spawnExplosionPiecesUniform(6, hahenBlueSlots, m->x, m->y, 6.0, 1.0, 1.0, 0.75);
    if (isFiringBlocked(m, true, false, true, 0)) return;
    // In every game mode.
    fireBulletFan(bullet41Slots, 1, FLASH_RED, m, 0, m->x, m->y, angleToShip(m->x, m->y), 1.5, 0.0, 1.0, 1.0, 6, 1);
}
