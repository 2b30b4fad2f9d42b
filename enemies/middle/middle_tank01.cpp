// The middle tank: a ground tank that crawls along the route its behaviour
// routine gives it and fires rings or aimed fans at a fixed interval.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"

namespace {

constexpr int TANK_LAYER = 3;
constexpr int SPRITE_LAYER = 17;
constexpr int BLAST_LAYER = 18;
constexpr double MUZZLE_Y = -28;

struct Ring {
    const int* images;
    int count;
    double start;
    double spacing;
    double speed;
    double scale;
};

void fireRings(CMover* t, const Ring* rings, int count) {
    for (int k = 0; k < count; ++k) {
        const Ring& r = rings[k];
        fireBulletFan(r.images, 1, FLASH_RED, t, 0, t->x, t->y + MUZZLE_Y, r.start, r.speed, r.spacing, 1.0, r.scale,
                      4, r.count);
    }
}

void fire(CMover* t) {
    static const Ring originalArcade[] = {{bullet10BSlots, 18, 0.0, 0.34906585, 3.0, 0.75}};
    static const Ring originalNovice[] = {{bullet10BSlots, 10, 0.0, 0.628318531, 2.4, 0.75}};
    static const Ring unlimited[] = {{bullet54Slots, 18, 0.0, 0.34906585, 3.0, 0.9},
                                     {bullet54Slots, 18, 0.174532925, 0.34906585, 2.0, 0.65}};
    const bool novice = playSession.noviceFlag != 0;
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST: {
            if (t->age % (novice ? 100 : 75) != 0) return;
            const double aim = angleToShip(t->x, t->y + MUZZLE_Y);
            fireBulletFan(bullet10BSlots, 1, FLASH_RED, t, 0, t->x, t->y + MUZZLE_Y, aim, 2.0, 0.034906585, 1.0, 0.9,
                          4, novice ? 4 : 6);
            return;
        }
        case GAME_MODE_ORIGINAL:
            if (t->age % 75 == 0) fireRings(t, novice ? originalNovice : originalArcade, 1);
            return;
        case GAME_MODE_UNLIMITED:
            if (t->age % 75 == 0) fireRings(t, unlimited, 2);
            return;
        case GAME_MODE_TIME_ATTACK: return;
    }
}

}  // namespace

void spawnMiddleTank01(MoverCallback behaviour, double x, double y, double direction, double speed) {
    // Kept as it always was: the stage's images fill only the direction
    // frames 13, 15, 16, 17, 19 and 22 of the table; the tank is not drawn
    // while it shows any other frame.
    CEnemy* t = spawnEnemyHeading(ENEMY_POOL_LARGE, LIST_FRONT, middleTank01RollSlots, x, y, direction, speed);
    if (t == nullptr) return;
    t->shakeWithScreen = 1;
    setEnemyHitPoints(t, playSession.noviceFlag != 0 ? 2400 : 3000);
    setEnemyHitBox(t, 24, 24, 24, 24);
    setEnemyPayment(t, 2600, 8);
    t->drawLayer = TANK_LAYER;
    t->framesPerCycle = 1;
    t->frameCount = 32;
    setEnemyCallbacks(t, updateMiddleTank01, drawDamageFlash, destroyMiddleTank01);
    t->animSpeed = 1.0;
    t->onEvent = behaviour;
    giveEnemyShadow(t, middleTank01ShadowSlots, 0.0, 0, 1.0, TANK_LAYER);
}

void updateMiddleTank01(CMover* t) {
    stepDirectionFrame(t);
    t->stepMotion(512, 2000, 512, true, true);
    t->onEvent(t);
    // No lower bound on y: above the top edge it still fires.
    if (!isOnFireLine(t) || t->noCollision == 1) return;
    fire(t);
}

void destroyMiddleTank01(CMover* t) {
    destroyMover(t, true);
    playNumberedSoundEffect(60, 2);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, t->x, t->y, t->vx / 8, t->vy / 8, 0.8, 2.0, SPRITE_LAYER, 48);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, t->x, t->y, t->vx, t->vy, 0.48, 1.2, SPRITE_LAYER, 48);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, t->x, t->y, 1.5 * t->vx, 1.5 * t->vy, 0.4, 1.0, SPRITE_LAYER, 48);
    spawnBlast(3, BLAST_LAYER, t->x, t->y, 1.2);
    spawnBlastWith(4, BLAST_LAYER, blastGrowFast, t->x, t->y, 0.15);
    spawnBlastWith(4, BLAST_LAYER, blastGrowFast, t->x, t->y, 0.25);
    // The scorch mark left on the ground.
    spawnMarkDecal(breakMarkSt05LSlots, 0, t->drawLayer, t->x, t->y + 5, 0.8);
    spawnExplosionPiecesUniform(6, hahenGreenSlots, t->x, t->y, 6.0, 1.0, 1.0, 1.0);
    fireAtShip(t, PARTING_TWO_RINGS);
}
