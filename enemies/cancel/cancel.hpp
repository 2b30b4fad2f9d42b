#pragma once
// Bullet cancel: a bullet that hits a ship vanishes in a small blast, and a
// sweep started by a boss, a large enemy, a break or a script turns every
// enemy bullet into a harmless blast or a scoring star for its lifetime.
#include "core/mover/mover.hpp"

// What the rooms below ask of this room (latestBulletCancel,
// cancelBulletToStars, startBulletCancel) is declared with them in
// core/services.
#include "core/services/services.hpp"

void sweepBulletsToStars(CMover* controller);
void sweepBulletsToStarsAlt(CMover* controller);
