// The four-barrel turret of the platform and the base: it shares its
// parent's damage, turns toward the ship and fires from its barrels by game
// mode and rules. Losing it costs the parent its turret draw and starts it
// smoking.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/cannons/cannons.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"

namespace {

constexpr int TURRET_SLOT = 0;
constexpr int LOW_BLAST_LAYER = 17;
constexpr int HIGH_BLAST_LAYER = 18;

// A barrel's shot: the small bullet69 or the larger bullet09_B.
enum BarrelShot : int { NO_SHOT = 0, SMALL_SHOT = 1, LARGE_SHOT = 2 };

struct Volley {
    BarrelShot shot[4];
    double speed[4];
};

constexpr Volley ORIGINAL_ARCADE = {{SMALL_SHOT, SMALL_SHOT, SMALL_SHOT, SMALL_SHOT}, {3.5, 3.5, 3.8, 4.0}};
constexpr Volley ORIGINAL_NOVICE = {{SMALL_SHOT, SMALL_SHOT, SMALL_SHOT, SMALL_SHOT}, {2.9, 2.9, 2.8, 3.0}};
constexpr Volley UNLIMITED = {{SMALL_SHOT, SMALL_SHOT, LARGE_SHOT, LARGE_SHOT}, {3.5, 3.5, 3.8, 4.0}};
constexpr Volley BOOST_ARCADE = {{NO_SHOT, NO_SHOT, LARGE_SHOT, LARGE_SHOT}, {0, 0, 3.8, 4.0}};
constexpr Volley BOOST_NOVICE = {{NO_SHOT, NO_SHOT, LARGE_SHOT, LARGE_SHOT}, {0, 0, 2.3, 2.5}};

// The volley of this frame, or null.
const Volley* volleyNow(const CMover* t) {
    const bool novice = playSession.noviceFlag != 0;
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL:
            if (!novice) return t->age % 70 == 0 ? &ORIGINAL_ARCADE : nullptr;
            return t->age % 120 == 0 && t->serial % 2 != 0 ? &ORIGINAL_NOVICE : nullptr;
        case GAME_MODE_UNLIMITED:
            return t->age % 16 == 0 ? &UNLIMITED : nullptr;
        case GAME_MODE_BOOST:
            if (t->age != 120) return nullptr;
            return novice ? &BOOST_NOVICE : &BOOST_ARCADE;
        case GAME_MODE_TIME_ATTACK:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

void spawnMapCannonTurret(CMover* parent, int inSecondEnemyPool) {
    const EnemyPool pool = inSecondEnemyPool != 0 ? ENEMY_POOL_ATTACHED : ENEMY_POOL_PART;
    CEnemy* t = spawnEnemyRecord(pool, LIST_BACK, mapCannon02CannonSlots, parent->x, parent->y, 0, 0);
    if (t == nullptr) return;
    t->animSpeed = 1.0;
    t->shakeWithScreen = 1;
    setEnemyHitPoints(t, 200);
    t->killScore = 400;
    t->framesPerCycle = 1;
    t->frameCount = 32;
    // The part offset stays at its start value: one pixel right of and below the parent.
    t->parent = parent;
    parent->children[TURRET_SLOT] = t;
    t->onUpdate = updateMapCannonTurret;
    t->onHit = destroyMapCannonTurret;
}

void updateMapCannonTurret(CMover* t) {
    followParentPart(t);
    t->applyScroll();
    turnTowardShip(t);
    stepDirectionFrame(t);
    if (isFiringBlocked(t, true, true, true, 1)) return;
    const Volley* v = volleyNow(t);
    if (v == nullptr) return;
    const int d = turretDirection(t);
    for (int i = 0; i < 4; ++i) {
        if (v->shot[i] == NO_SHOT) continue;
        const double bx = t->x + mapCannonTurretBarrelX[i][d];
        const double by = t->y + mapCannonTurretBarrelY[i][d];
        if (v->shot[i] == SMALL_SHOT)
            fireBulletDeg(directionFrameDegrees[d], bullet69Slots, 2, FLASH_BLUE, t, bx, by, v->speed[i], 1.0, 0.6, 4);
        else
            fireBulletDeg(directionFrameDegrees[d], bullet09BSlots, 2, FLASH_BLUE, t, bx, by, v->speed[i], 1.0, 1.0, 6);
    }
}

void destroyMapCannonTurret(CMover* t) {
    destroyMover(t, true);
    CMover* parent = t->parent;
    parent->pattern += 1;
    const int layer = t->drawLayer == LOW_BLAST_LAYER ? HIGH_BLAST_LAYER : LOW_BLAST_LAYER;
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, t->x, t->y, parent->vx, parent->vy, 0.2, 0.5, layer, 48);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM23]);
    spawnExplosionPiecesUniform(3, hahenGreenSlots, t->x, t->y, 6.0, 1.0, 1.0, 0.5);
    parent->onDraw = drawDamageFlash;  // neither parent draws the turret any more
}
