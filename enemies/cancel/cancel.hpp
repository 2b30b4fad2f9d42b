#pragma once
// Bullet cancel: a bullet that hits a ship vanishes in a small blast, and a
// sweep started by a boss, a large enemy, a break or a script turns every
// enemy bullet into a harmless blast or a scoring star for its lifetime.
#include "core/mover/mover.hpp"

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
void sweepBulletsToStars(CMover* controller);
void sweepBulletsToStarsAlt(CMover* controller);
