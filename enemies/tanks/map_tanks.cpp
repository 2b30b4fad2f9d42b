// The map tanks of stage 2 and of the time-attack stage: one image, two
// sizes. Neither moves by itself nor fires; the large one is armoured and
// its second kill of a stage-2 run earns an achievement.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/tanks/tanks.hpp"
#include "replay/replay.hpp"

// Spawns, steps and destroys a stationary tank in two sizes. Both spawn functions describe their
// tank in a MapTankLook and leave the setup to spawnLook, so they share the update and the draw
// and differ in their destroy callback. Only destroyMapTank adds to the kill count in
// mapTankState, and resetMapTankKills has to clear that count before a new run.
MapTankState mapTankState;

namespace {

constexpr int SIDE_MARGIN = 200;
constexpr int TOP_MARGIN = 2000;
constexpr int BOTTOM_MARGIN = 50;
constexpr int MAP_TANK_LAYER = 3;
constexpr int BLAST_LAYER = 17;
constexpr int BOX = 24;  // also for the half-size tank: its box is not halved

// Filled by position in the two spawn functions, so a field moved or inserted here must be moved
// in both lists as well.
struct MapTankLook {
    ListPlace place;
    double scale;
    int hp;
    int killScore;
    int starCount;
    int layer;
    MoverCallback destroyed;
};

CEnemy* spawnLook(const MapTankLook& look, double x, double y) {
    CEnemy* t = spawnEnemyRecord(ENEMY_POOL_LARGE, look.place, tankSlots, x, y, 0, 0);
    // With the pool full the caller gets null and no shadow is made.
    if (t == nullptr) return nullptr;
    t->scale = look.scale;
    setEnemyHitPoints(t, look.hp);
    setEnemyPayment(t, look.killScore, look.starCount);
    t->drawLayer = look.layer;
    setEnemyHitBox(t, BOX, BOX, BOX, BOX);
    t->shakeWithScreen = 1;
    t->framesPerCycle = 1;
    t->frameCount = 1;
    t->animSpeed = 1.0;
    setEnemyCallbacks(t, updateMapTank, drawDamageFlash, look.destroyed);
    giveEnemyShadow(t, mapObject01ShadowSlots, 0.0, 0, look.scale, look.layer);
    return t;
}

}  // namespace

void resetMapTankKills() { mapTankState.mapTankKills = 0; }

CEnemy* spawnMapTank(double x, double y) {
    return spawnLook({LIST_BACK, 1.0, 30000, 20000, 20, MAP_TANK_LAYER, destroyMapTank}, x, y);
}

// Its destroy callback is destroyLaserCannon, so losing a small tank leaves the kill count alone.
CEnemy* spawnMapTankSmall(int layer, double x, double y) {
    return spawnLook({LIST_FRONT, 0.5, 400, 880, 1, layer, destroyLaserCannon}, x, y);
}

void updateMapTank(CMover* t) { t->stepMotion(SIDE_MARGIN, TOP_MARGIN, BOTTOM_MARGIN, true, false); }

void destroyMapTank(CMover* t) {
    destroyMover(t, true);
    const double x = t->x;
    const double y = t->y;
    for (int n = 0; n < 2; ++n)
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, x, y, 0.125 * t->vx, 0.125 * t->vy, 0.8, 2.0, BLAST_LAYER, 48);
    // Two half-size blasts 50 pixels to either side move at the tank's full speed, while the pair
    // in the centre takes an eighth of it.
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, x + 50, y, t->vx, t->vy, 0.4, 1.0, BLAST_LAYER, 48);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, x - 50, y, t->vx, t->vy, 0.4, 1.0, BLAST_LAYER, 48);
    spawnBlast(3, BLAST_LAYER, x, y, 0.5);
    spawnBlastWith(4, BLAST_LAYER, blastGrowFast, x, y, 0.15);
    spawnBlastWith(4, BLAST_LAYER, blastGrowFast, x, y, 0.15);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM23]);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM17_A]);
    // The mark's single image: a frame 1 would lie past its table.
    spawnMarkDecal(breakMarkSt01S01Slots, 0, t->drawLayer, x, y + 20, 1.0);
    spawnExplosionPiecesUniform(6, hahenBlueSlots, x, y, 5.0, 1.0, 1.0, 1.0);
    spawnExplosionPiecesUniform(6, hahenBlueSlots, x, y, 5.0, 1.0, 1.0, 0.75);
    mapTankState.mapTankKills += 1;
    // Equality makes the unlock happen on one kill only; later kills raise the count past it. The
    // stage is not tested here: each tank with this callback counts.
    if (mapTankState.mapTankKills == MAP_TANK_ACHIEVEMENT_KILLS)
        unlockAchievement(&achievementRecords[ACH_STAGE02_HARDENEMY]);
}
