// The two carriers of the four-barrel turret: the platform (map cannon 02)
// bobs above its shadow on two thruster flares and drifts aside once it is
// in the lower half of the field; the base (map cannon 03) sits on the
// ground. With its turret gone either one smokes. The pattern word counts
// the turrets lost.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/cannons/cannons.hpp"
#include "enemies/enemies.hpp"
#include "platform/draw.hpp"

namespace {

constexpr int PLATFORM_LAYER = 17;
constexpr int BASE_LAYER = 5;
constexpr int EFFECT_LAYER = 17;
constexpr int PLATFORM_SMOKE_LAYER = 18;
constexpr int LOOP_FRAMES = 9;
constexpr int TURRET_SLOT = 0;
constexpr double DRIFT_BELOW_Y = 240;
constexpr double DRIFT_SPLIT_X = 360;
constexpr double DRIFT_STEP = 0.1;
constexpr int FLARE_BLEND = 200;
constexpr int SE053 = 53;

bool hasLostTurret(const CMover* m) { return m->pattern == 1; }

// The loop runs backwards on half of them.
void pickLoopDirection(CMover* m) {
    if (randomUpTo(1) == 0) m->animSpeed = -2.0;
}

}  // namespace

void spawnMapCannon02(double x, double y) {
    CEnemy* p = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, mapCannon02BaseSlots, x, y, 0, 0);
    if (p == nullptr) return;
    p->animSpeed = 2.0;
    setEnemyHitPoints(p, 800);
    p->shadowImages = mapCannon02ShadowSlots;
    p->drawLayer = PLATFORM_LAYER;
    setEnemyPayment(p, 400, 2);
    setEnemyHitBox(p, 24, 24, 24, 24);
    p->framesPerCycle = LOOP_FRAMES;
    p->frameCount = LOOP_FRAMES;
    pickLoopDirection(p);
    setEnemyCallbacks(p, updateMapCannon02, drawMapCannon02, destroyMapCannon02);
    spawnMapCannonTurret(p, 0);
    p->height = 40;
    spawnShadow(p, EFFECT_LAYER, 0, 0.75);
}

void updateMapCannon02(CMover* p) {
    // The bob: the platform and its height swing against each other.
    const int w = waveValue(p->age, 2) - 128;
    p->vy = w / 300.0;
    p->height += -w / 400.0;
    p->stepMotion(200, 150, 50, true, false);
    if (hasLostTurret(p) && p->age % 4 == 0) spawnSmokePuff(PLATFORM_SMOKE_LAYER, p->x, p->y - 8, 0, -1.0, 0.2);
    if (p->y > DRIFT_BELOW_Y) p->vx += p->x <= DRIFT_SPLIT_X ? -DRIFT_STEP : DRIFT_STEP;
}

void drawMapCannon02(CMover* p) {
    const double flare = ((p->age % 3) + 2) * 0.25;
    setTextureFilter(1);
    setBlendMode(BLEND_ADD, FLARE_BLEND);
    drawImageRotated(flashSlots[FLASH_RED], 1, 0, p->x + 10, p->y + 15, flare, 2.35619449);
    drawImageRotated(flashSlots[FLASH_RED], 1, 0, p->x - 10, p->y + 15, flare, 3.926990817);
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(0);
    drawDamageFlash(p);
    // An empty slot (no turret record was free) counts as a turret that is gone.
    CMover* t = p->children[TURRET_SLOT];
    if (t != nullptr && t->state == MOVER_LIVE) drawDamageFlash(t);
}

void destroyMapCannon02(CMover* p) {
    destroyMover(p, true);
    if (isRightOfKiller(p))
        spawnEffectSprite(blast35Slots, 2, 1, 20, 30, p->x - 20, p->y - 30, p->vx, p->vy, 1.2, 1.0, p->drawLayer, 16);
    else
        spawnEffectSprite(blast35Slots, 2, 0, -20, 30, p->x + 20, p->y - 30, p->vx, p->vy, 1.2, 1.0, p->drawLayer, 16);
    spawnBlast(3, EFFECT_LAYER, p->x, p->y, 1.0);
    playNumberedSoundEffect(SE053, 2);
    spawnExplosionPiecesUniform(6, hahenCopperSlots, p->x, p->y, 6.0, 1.0, 1.0, 1.0);
    fireAtShip(p, PARTING_AIMED);
}

void spawnMapCannon03(double x, double y) {
    CEnemy* b = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_FRONT, mapCannon03BaseSlots, x, y, 0, 0);
    if (b == nullptr) return;
    b->animSpeed = 2.0;
    setEnemyHitPoints(b, 540);
    b->killScore = 540;
    b->shakeWithScreen = 1;
    b->drawLayer = BASE_LAYER;
    b->starCount = 2;
    setEnemyHitBox(b, 24, 24, 24, 24);
    b->framesPerCycle = LOOP_FRAMES;
    b->frameCount = LOOP_FRAMES;
    pickLoopDirection(b);
    // drawDamageFlashWithChild skips an empty or dead turret slot.
    setEnemyCallbacks(b, updateMapCannon03, drawDamageFlashWithChild, destroyMapCannon03);
    spawnMapCannonTurret(b, 1);
    giveEnemyShadow(b, mapCannon03ShadowSlots, 0, 0, 1.0, BASE_LAYER);
}

void updateMapCannon03(CMover* b) {
    // The shadow sheet has one frame: the loop's frame is not copied to it.
    b->stepMotion(200, 150, 50, true, false);
    if (hasLostTurret(b) && b->age % 4 == 0) spawnSmokePuff(EFFECT_LAYER, b->x, b->y - 6, 0, -1.0, 0.2);
}

void destroyMapCannon03(CMover* b) {
    destroyMover(b, true);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, b->x, b->y, b->vx, b->vy, 0.4, 1.0, EFFECT_LAYER, 48);
    spawnBlast(3, EFFECT_LAYER, b->x, b->y, 1.0);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, b->x, b->y + 4, 0, world.stage.scrollSpeed, 0.42, 1.0, EFFECT_LAYER,
                      48);
    spawnBlast(3, EFFECT_LAYER, b->x, b->y + 20, 1.0);
    playNumberedSoundEffect(SE053, 2);
    // The mark's second frame is the second sheet of the pair: each sheet
    // holds one picture.
    const int mark = randomUpTo(1);
    spawnMarkDecal(mark == 0 ? breakMarkSt01S01Slots : breakMarkSt01S02Slots, 0, b->drawLayer, b->x, b->y + 15, 1.0);
    spawnExplosionPiecesUniform(6, hahenCopperSlots, b->x, b->y, 6.0, 1.0, 1.0, 1.0);
    fireAtShip(b, PARTING_AIMED);
}
