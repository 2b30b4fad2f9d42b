/*
 * Turns each firing call into a bullet and a muzzle flash at the same point and in the same
 * direction. The two spawns are made one after the other and neither result is looked at, so a
 * failure of one does not hold back the other. The fan calls take their first angle from
 * fanFirstAngle and step from there, spawning directly and not through the single-shot calls. No
 * state is kept between calls.
 */
#include <cmath>

#include "assets/groups/groups.hpp"
#include "enemies/bullets/bullets.hpp"
#include "enemies/firing/firing.hpp"
#include "player/ship/ship.hpp"

namespace {

constexpr int AIMED_FRAMES = 6;

}  // namespace

void fireBullet(const int* images, int interval, unsigned char preferPoolB, int flashColour, CMover* shooter, double x,
                double y, double angle, double speed, double flashScale, double bulletScale, int frames) {
    spawnEnemyBullet(images, interval, preferPoolB, x, y, angle, speed, bulletScale, frames);
    spawnMuzzleFlash(flashColour, shooter, x, y, angle, flashScale);
}

void fireBulletEx(const int* images, int interval, MoverCallback movement, unsigned char preferPoolB, int flashColour,
                  CMover* shooter, double x, double y, double angle, double speed, double flashScale,
                  double bulletScale, double extra1, double extra2, int frames) {
    spawnEnemyBulletEx(images, interval, movement, preferPoolB, x, y, angle, speed, bulletScale, extra1, extra2,
                       frames);
    spawnMuzzleFlash(flashColour, shooter, x, y, angle, flashScale);
}

// Takes no pool preference, and hands the direction on in whole degrees to both spawners.
void fireBulletDeg(int directionDegrees, const int* images, int interval, int flashColour, CMover* shooter, double x,
                   double y, double speed, double flashScale, double bulletScale, int frames) {
    spawnEnemyBulletDeg(images, interval, x, y, speed, bulletScale, directionDegrees, frames);
    spawnMuzzleFlashDeg(directionDegrees, flashColour, shooter, x, y, flashScale);
}

// The shooter must not be null, since its aimShip is read here.
void fireAimedBullet(CMover* shooter, double x, double y, double speed, double flashScale, double bulletScale) {
    double angle = 0;
    // Measured from the firing point and not from the shooter's centre, so a barrel set off to one
    // side still points at the ship.
    if (shooter->aimShip != nullptr) angle = std::atan2(shooter->aimShip->y - y, shooter->aimShip->x - x);
    spawnEnemyBullet(bullet09RSlots, 1, 0, x, y, angle, speed, bulletScale, AIMED_FRAMES);
    spawnMuzzleFlash(FLASH_RED, shooter, x, y, angle, flashScale);
}

double fanFirstAngle(double centre, double spacing, int count) {
    if (count % 2 != 0) return centre - (count / 2) * spacing;
    return centre - (count / 2) * spacing + 0.5 * spacing;
}

void fireBulletFan(const int* images, int interval, int flashColour, CMover* shooter, unsigned char preferPoolB,
                   double x, double y, double centre, double speed, double spacing, double flashScale,
                   double bulletScale, int frames, int count) {
    if (count < 1) return;
    const double a0 = fanFirstAngle(centre, spacing, count);
    for (int i = 0; i < count; ++i) {
        // Each angle is computed from the index, so rounding errors do not add up across a large
        // ring.
        const double a = a0 + i * spacing;
        spawnEnemyBullet(images, interval, preferPoolB, x, y, a, speed, bulletScale, frames);
        spawnMuzzleFlash(flashColour, shooter, x, y, a, flashScale);
    }
}

// Same spread as fireBulletFan; movement and the two extras go unchanged to each bullet.
void fireBulletFanEx(const int* images, int interval, int flashColour, CMover* shooter, MoverCallback movement,
                     unsigned char preferPoolB, double x, double y, double centre, double speed, double spacing,
                     double flashScale, double bulletScale, double extra1, double extra2, int frames, int count) {
    if (count < 1) return;
    const double a0 = fanFirstAngle(centre, spacing, count);
    for (int i = 0; i < count; ++i) {
        const double a = a0 + i * spacing;
        spawnEnemyBulletEx(images, interval, movement, preferPoolB, x, y, a, speed, bulletScale, extra1, extra2,
                           frames);
        spawnMuzzleFlash(flashColour, shooter, x, y, a, flashScale);
    }
}
