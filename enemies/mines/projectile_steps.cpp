/*
 * Gives mines and missiles their common start, glow, burst and revenge fire. spawnProjectile sets
 * up the record, and its callers then add hit points, score and callbacks. The glow is drawn
 * before the projectile's own image; the burst and the fans follow its destruction.
 */
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "enemies/enemies.hpp"
#include "enemies/mines/projectile_steps.hpp"
#include "platform/draw.hpp"

namespace {

constexpr int PROJECTILE_LAYER = 20;
constexpr int PROJECTILE_BOX = 16;

}  // namespace

CEnemy* spawnProjectile(CMover* launcher, const int* images, double x, double y, double direction, double speed) {
    CEnemy* p = spawnEnemyHeading(ENEMY_POOL_SMALL, LIST_BACK, images, x, y, direction, speed);
    // A null result must be checked by the caller before it touches a field.
    if (p == nullptr) return nullptr;
    // Projectiles keep the direction of flight turned a quarter, not the steering heading.
    p->angle = direction + QUARTER_TURN;
    p->animSpeed = 1.0;
    p->drawLayer = PROJECTILE_LAYER;
    setEnemyHitBox(p, PROJECTILE_BOX, PROJECTILE_BOX, PROJECTILE_BOX, PROJECTILE_BOX);
    p->parent = launcher;
    return p;
}

void drawProjectileGlow(const CMover* p, double scale) {
    // Integer steps: a wave value of 101 gives 50 + 128 = 178, used as blend strength and as
    // angle.
    const int v = waveValue(p->age, 8) / 2 + 128;
    setBlendMode(BLEND_ADD, v);
    // The glow turns by its own strength taken as radians.
    drawImageRotated(itemLightSlots[5], 1, 0, p->x, p->y, scale, v);
    setBlendMode(BLEND_NORMAL, 255);
}

void burstProjectile(const CMover* p, int pieces, const int* images) {
    playNumberedSoundEffect(51, 2);
    spawnExplosionPiecesUniform(pieces, images, p->x, p->y, 6.0, 1.0, 1.0, 0.75);
}

void fireRevengeFans(CMover* shooter, double base, const RevengeFan* fans, int count) {
    for (int k = 0; k < count; ++k) {
        const RevengeFan& f = fans[k];
        // Compares the table's address, not its contents; any other image set is given 6 frames.
        const int frames = f.images == bullet10RSlots ? 4 : 6;
        fireBulletFan(f.images, 2, FLASH_RED, shooter, 0, shooter->x, shooter->y, base + f.offset, f.speed, f.spacing,
                      1.0, f.scale, frames, f.count);
    }
}
