#pragma once
// Inside the room only: the steps the mines and missiles share.
#include "core/mover/mover.hpp"

// The record and the fields every projectile starts with: layer 20, a
// 16-pixel box, the launcher as parent, the speed given.
CEnemy* spawnProjectile(CMover* launcher, const int* images, double x, double y, double direction, double speed);
// The pulsing light under a projectile ("item/light_B").
void drawProjectileGlow(const CMover* projectile, double scale);
// The burst's sound and pieces.
void burstProjectile(const CMover* projectile, int pieces, const int* images);

// One fan of revenge fire: bullets, count, offset from the base angle,
// speed, spacing and scale.
struct RevengeFan {
    const int* images;
    int count;
    double offset;
    double speed;
    double spacing;
    double scale;
};
// The fans in order through fireBulletFan (interval 2, red flash of scale
// 1.0, 6 frames; "bullet/bullet10_R" has 4).
void fireRevengeFans(CMover* shooter, double base, const RevengeFan* fans, int count);
