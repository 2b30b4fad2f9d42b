/*
 * Turns a firing request into a live bullet record. Each spawn takes a record from the bullet
 * pools, initialises it at rest and at a small scale, then fills in velocity, image angle and
 * animation and installs the pop-in and draw callbacks. Ordinary bullets get their speed raised by
 * rank, while extended ones keep the given speed and carry a movement routine. When no record is
 * free the shot is silently dropped.
 */
#include <cassert>
#include <cmath>

#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/bullets/bullets.hpp"

namespace {

// Only fills initMover's argument: each spawn overwrites the angle with the travel direction plus
// the image offset.
constexpr double BULLET_ANGLE = 1.570796327;
constexpr double BULLET_ANGULAR_SPEED = 0.034906585;
// The image is drawn a quarter turn back from the direction of travel.
constexpr double IMAGE_ANGLE_OFFSET = 4.712388981;
// A new bullet starts at a sixteenth of its scale and pops in.
constexpr double POP_IN_START = 0.0625;
constexpr int BULLET_KILL_SCORE = 10;
constexpr double EXTENDED_SPIN = -0.4;

// The preference sets the order only; the other pool is the fallback, so null means both failed to
// give a record.
CEnemyBullet* takeBullet(unsigned char preferPoolB) {
    if (preferPoolB != 0) {
        if (CEnemyBullet* b = allocateFromPool(false, world, world.bulletPoolB)) return b;
        return allocateFromPool(false, world, world.bulletPoolA);
    }
    if (CEnemyBullet* b = allocateFromPool(false, world, world.bulletPoolA)) return b;
    return allocateFromPool(false, world, world.bulletPoolB);
}

// Both frame counts get the same value, so stepAnimation moves one frame at a time and never
// skips.
void setAnimation(CMover* b, int interval, int frames) {
    b->killScore = BULLET_KILL_SCORE;
    b->brightness = 255;
    b->animSpeed = interval;
    b->framesPerCycle = frames;
    b->frameCount = frames;
}

}  // namespace

void spawnEnemyBullet(const int* images, int interval, unsigned char preferPoolB, double x, double y, double angle,
                      double speed, double scale, int frames) {
    CEnemyBullet* b = takeBullet(preferPoolB);
    if (b == nullptr) return;
    initMover(b, images, x, y, 0, 0, BULLET_ANGLE, BULLET_ANGULAR_SPEED, scale * POP_IN_START);
    // The result is the raised speed itself, not a multiplier. With the middle rank setting and no
    // novice flag, speed 2 at rank 3 gives 5, and at rank 7 it stops at 6, three times the base.
    const double s = bulletRankSpeedFactor(speed);
    b->speed = s;
    b->vx = std::cos(angle) * s;
    b->vy = std::sin(angle) * s;
    b->angle = angle + IMAGE_ANGLE_OFFSET;
    setAnimation(b, interval, frames);
    b->onUpdate = updateBulletPopIn;
    b->onDraw = drawEnemyBullet;
}

void spawnStyledBullet(const BulletStyle& style, double x, double y, double angle, double speed) {
    spawnEnemyBullet(style.images, style.interval, style.preferPoolB, x, y, angle, speed, style.scale, style.frames);
}

void spawnEnemyBulletDeg(const int* images, int interval, double x, double y, double speed, double scale,
                         int directionDegrees, int frames) {
    // Callers keep the direction within 0..359; anything else is folded in
    // rather than read past the table.
    assert(directionDegrees >= 0 && directionDegrees < DEGREE_ROWS);
    // The remainder keeps the sign of a negative direction, hence the added turn: -90 becomes 270,
    // and 450 becomes 90.
    const int row = ((directionDegrees % DEGREE_ROWS) + DEGREE_ROWS) % DEGREE_ROWS;
    CEnemyBullet* b = takeBullet(0);
    if (b == nullptr) return;
    initMover(b, images, x, y, 0, 0, BULLET_ANGLE, BULLET_ANGULAR_SPEED, scale * POP_IN_START);
    const double s = bulletRankSpeedFactor(speed);
    b->speed = s;
    b->vx = degreeTable[row].cosine * s;
    b->vy = degreeTable[row].sine * s;
    // 270 degrees is the same offset as IMAGE_ANGLE_OFFSET.
    b->angle = degreeToRadian(directionDegrees + 270);
    setAnimation(b, interval, frames);
    b->onUpdate = updateBulletPopIn;
    b->onDraw = drawEnemyBullet;
}

void spawnEnemyBulletEx(const int* images, int interval, MoverCallback movement, unsigned char preferPoolB, double x,
                        double y, double angle, double speed, double scale, double extra1, double extra2, int frames) {
    CEnemyBullet* b = preferPoolB != 0 ? allocateFromPool(false, world, world.bulletPoolB)
                                       : allocateFromPool(false, world, world.bulletPoolA);
    if (b == nullptr) return;
    initMover(b, images, x, y, 0, 0, BULLET_ANGLE, BULLET_ANGULAR_SPEED, scale * POP_IN_START);
    b->vx = std::cos(angle) * speed;
    b->vy = std::sin(angle) * speed;
    b->speed = speed;
    // What these two mean depends on the movement routine: accelerateEnemyBullet adds them to the
    // velocity, decelerateEnemyBullet multiplies by them.
    b->frictionX = extra1;
    b->frictionY = extra2;
    b->angularSpeed = EXTENDED_SPIN;
    b->angle = angle + IMAGE_ANGLE_OFFSET;
    setAnimation(b, interval, frames);
    b->onUpdate = updateExtendedBulletPopIn;
    b->onDraw = drawEnemyBullet;
    // Must be a callable routine, since updateExtendedBulletPopIn calls it without a check from
    // the first update.
    b->onHit = movement;
}
