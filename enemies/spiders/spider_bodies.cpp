// The walker bodies: they stride along their routine's path with the
// scroll from a random point of the walk, turning their direction frame
// toward their heading, and smoke once the turret is gone. A destroyed
// walker bursts into leg debris and leaves a scorch mark.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/spiders/spiders.hpp"

namespace {

constexpr int BODY_LAYER = 5;
constexpr int WALK_ROWS = 6;
constexpr int SIDE_MARGIN = 200;
constexpr int TOP_MARGIN = 2000;
constexpr int EFFECT_LAYER = 17;
constexpr double SMOKE_RISE = -0.4000000059604645;

struct BodyLook {
    const int* images;
    int hp;
    int killScore;
    int starCount;
    int box;
    double interval;
    int tickBound;  // the random start of the animation tick: 0..tickBound
    MoverCallback update;
    MoverCallback destroyed;
};

CEnemy* spawnBody(const BodyLook& look, MoverCallback routine, double x, double y, double heading, double speed) {
    CEnemy* b = spawnEnemyHeading(ENEMY_POOL_LARGE, LIST_FRONT, look.images, x, y, heading, speed);
    if (b == nullptr) return nullptr;
    setEnemyHitPoints(b, look.hp);
    setEnemyPayment(b, look.killScore, look.starCount);
    setEnemyHitBox(b, look.box, look.box, look.box, look.box);
    b->drawLayer = BODY_LAYER;
    b->framesPerCycle = WALK_ROWS;
    b->frameCount = SPIDER_WALK_FRAMES;
    b->animSpeed = look.interval;
    b->shakeWithScreen = 1;
    // Two walkers spawned together start at different points of the walk.
    // The frame's bound is the sheet's frame count, so it may be one past
    // the last frame; the draw wraps it until the first animation step does.
    b->animCounter = randomUpTo(look.tickBound);
    b->frame = randomUpTo(SPIDER_WALK_FRAMES);
    setEnemyCallbacks(b, look.update, drawSpiderTank, look.destroyed);
    b->onEvent = routine;
    return b;
}

void walk(CMover* b, int bottomMargin) {
    stepDirectionFrame(b);
    b->stepMotion(SIDE_MARGIN, TOP_MARGIN, bottomMargin, true, true);
    b->onEvent(b);
    b->shadowFrame = b->frame;
}

void smoke(const CMover* b, double dy, double scale) {
    if (b->pattern == 1 && b->age % 4 == 0) spawnSmokePuff(EFFECT_LAYER, b->x, b->y + dy, 0, SMOKE_RISE, scale);
}

void burst(CMover* b, double spriteDy, double spriteScale, double pieceSize) {
    destroyMover(b, true);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, b->x, b->y + spriteDy, 0, world.stage.scrollSpeed, spriteScale,
                      pieceSize, EFFECT_LAYER, 48);
}

// The stage-1 mark, whatever the stage.
void scorch(const CMover* b) { spawnMarkDecal(breakMarkSt01S02Slots, 0, b->drawLayer, b->x, b->y + 5, 1.0); }

void legs(const CMover* b, int legCount, double legScale) {
    spawnExplosionPiecesUniform(legCount, legLSlots, b->x, b->y, 6.0, 1.0, 1.0, legScale);
    spawnExplosionPiecesUniform(legCount, legRSlots, b->x, b->y, 6.0, 1.0, 1.0, legScale);
    spawnExplosionPiecesUniform(4, legRootSlots, b->x, b->y, 6.0, 1.0, 1.0, 0.6);
    spawnExplosionPiecesUniform(4, hahenParts01Slots, b->x, b->y, 7.0, 1.0, 1.0, 1.0);
    spawnExplosionPiecesUniform(2, hahenRedSlots, b->x, b->y, 8.0, 1.0, 1.0, 0.75);
}

// The draw with the frame wrapped into the sheet; the record keeps its frame.
void drawWrapped(CMover* b, MoverCallback draw) {
    const int stored = b->frame;
    b->frame = stored % SPIDER_WALK_FRAMES;
    draw(b);
    b->frame = stored;
}

void drawSelfAndOwnTurret(CMover* b) {
    drawDamageFlash(b);
    CMover* t = b->children[SPIDER_TURRET_SLOT];
    if (t != nullptr && t->state == MOVER_LIVE && t->parent == b) drawDamageFlash(t);
}

}  // namespace

CEnemy* spawnSpiderTank01(MoverCallback routine, double x, double y, double heading, double speed,
                          unsigned char imageSetFlag) {
    const int* images = imageSetFlag != 0 ? spiderTank01VBaseSlots : spiderTank01BaseSlots;
    CEnemy* b = spawnBody({images, 390, 390, 2, 24, 3.0, 3, updateSpiderTank01, destroySpiderTank01}, routine, x, y,
                          heading, speed);
    if (b == nullptr) return nullptr;
    if (imageSetFlag == 0) {
        spawnSpiderTank01Cannon(b);
    } else {
        spawnSpiderTank01VCannon(b);
        b->onDraw = drawSpiderTank01V;
    }
    return b;
}

CEnemy* spawnSpiderTank02(MoverCallback routine, double x, double y, double heading, double speed) {
    CEnemy* b = spawnBody({spiderTank02BaseSlots, 1200, 1360, 3, 30, 4.0, 4, updateSpiderTank02, destroySpiderTank02},
                          routine, x, y, heading, speed);
    if (b == nullptr) return nullptr;
    spawnSpiderTank02Cannon(b);
    return b;
}

void updateSpiderTank01(CMover* b) {
    walk(b, 512);
    if (b->images == spiderTank01VBaseSlots)
        smoke(b, 0, 0.11999999731779099);
    else
        smoke(b, -7, 0.10000000149011612);
}

void updateSpiderTank02(CMover* b) {
    walk(b, 50);
    smoke(b, -10, 0.20000000298023224);
}

void drawSpiderTank(CMover* b) { drawWrapped(b, drawPartIfVisible); }

void drawSpiderTank01V(CMover* b) { drawWrapped(b, drawSelfAndOwnTurret); }

void destroySpiderTank01(CMover* b) {
    burst(b, -10, 0.42, 1.0);
    spawnBlast(3, EFFECT_LAYER, b->x, b->y, 1.0);
    playNumberedSoundEffect(52, 2);
    scorch(b);
    legs(b, 2, 0.9);
    fireAtShip(b, PARTING_AIMED);
}

void destroySpiderTank02(CMover* b) {
    burst(b, 0, 0.7, 2.4);
    spawnEffectSprite(blast33Slots, 2, 0, -20, 50, b->x + 20, b->y - 20, b->vx, b->vy, 0.75, 1.0, EFFECT_LAYER, 16);
    spawnBlast(3, EFFECT_LAYER, b->x, b->y, 0.5);
    playNumberedSoundEffect(56, 2);
    scorch(b);
    legs(b, 3, 1.0);
    fireAtShip(b, PARTING_AIMED_THREE);
}
