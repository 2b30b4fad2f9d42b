#pragma once
// What the rooms below ask of the enemies: their play words, the bullet
// speed rule, the bullet cancels, the charge glow, the shooters' flashes and
// the ground-cannon hatch. Defined in enemies/.
// Part of core/services, included by its public header.
#include "core/records/records.hpp"
#include "core/world/world.hpp"

// The enemies' play words.
#define ENEMY_STATE_FIELDS(X)                                                       \
    X(int, partingShotCounter, 0) /* calls of fireAtShip past its position tests */ \
    X(int, bulletCancelMax, 0)    /* strongest running bullet cancel; 0: none */
VANTACORE_RECORD(EnemyState, ENEMY_STATE_FIELDS)
extern EnemyState enemyState;

// The speed of an enemy bullet after the rank of the current play.
double bulletRankSpeedFactor(double speed);

// --- Bullet cancels (enemies/cancel) ---
// The controller that started last; beams ended by a cancel take their hit
// fields from it. Null before any.
extern CMover* latestBulletCancel;
// Releases the bullet and clears its trail; n below 1: one vanishing blast,
// otherwise n stars that wait for the sweep from the source to reach them.
// Bullets outside the field leave nothing.
void cancelBulletToStars(CMover* bullet, CMover* source, int n);
// A sweep at the source for lifetime frames (breakControllerPool; nothing
// when it is full); the scoring flag makes its bullets stars.
void startBulletCancel(CMover* source, int lifetime, unsigned char scoring, int strength);

// --- Glows, flashes and the ground-cannon hatch (enemies/firing, enemies/cannons) ---
// A flickering glow of "laser/laserRoot" frame kind that grows to size over
// the lifetime, throwing sparks, at the parent plus the offset (at the
// offset itself without a parent); gone with the parent (attachedEffectPool).
void spawnChargeGlow(int lifetime, double dx, double dy, double size, int kind, CMover* parent);
// The hatch in attachedPartPool: closed for delay frames, then it opens and
// puts up its gun (largeEnemyPool) where it stands.
void spawnMapCannon01(double x, double y, int delay);
// A muzzle flash bound to the shooter that ignores both pans (flashPool);
// null when full.
CMover* spawnAttachedFlash(int flashColour, CMover* shooter, double x, double y, double angle, double scale);
// The muzzle flashes of the player's options and ship, larger in break.
CMover* spawnOptionShotFlash(int flashColour, double x, double y, double angle, double scale, CMyShip* ship);
CMover* spawnShipShotFlash(int flashColour, int directionDegrees, double x, double y, double scale, CMyShip* ship);
// Raised by every gun a hatch puts up; cleared by the play resets; read by nothing.
#define CANNON_WORDS_FIELDS(X) X(int, spawnedEnemyCount, 0)
VANTACORE_RECORD(CannonWords, CANNON_WORDS_FIELDS)
extern CannonWords cannonWords;
