// Blasts: additive rings, light flashes and shock waves that grow and fade;
// and the small additive trails (star glint, shot smoke, gauge sparkle).
#include "assets/groups/groups.hpp"
#include "core/sim/sim.hpp"
#include "core/effects/effects.hpp"

namespace {

constexpr int RING_FRAME_LIGHT = 3;
constexpr int BLAST_FRAME_BIG_LIGHT = 5;  // the light flash drawn larger
constexpr double BIG_LIGHT_SCALE = 2.96875;
constexpr double DIM_BLAST_SCALE = 1.5;  // above this a ring starts dimmer and fades in half the time
constexpr int BLAST_MARGIN = 512;
constexpr int TRAIL_MARGIN = 8;
constexpr int SHOT_TRAIL_MARGIN = 16;
constexpr int TRAIL_LAYER = 17;
constexpr int GAUGE_SPARK_LAYER = 22;  // above the play field
constexpr int GAUGE_SPARK_FRAME = 4;   // "item/light_star128"

void stepBlast(CMover* b) { b->stepMotion(BLAST_MARGIN, BLAST_MARGIN, BLAST_MARGIN, false, true); }

void fadeAndRelease(CMover* m, int step) {
    stepMoverBrightness(m, -step);
    if (m->brightness == 0) m->release();
}

// Shared start of every blast; null when effectPool is full.
CMover* startBlast(int frame, int layer, double x, double y, double scale) {
    CMover* b = allocateFromPool(false, world, world.effectPool);
    if (b == nullptr) return nullptr;
    initMoverAt(b, ringImages, x, y, 0, 0);
    b->animSpeed = 1.0;
    b->drawLayer = layer;
    b->scale = scale;
    b->framesPerCycle = b->frameCount = 1;
    b->frame = frame;
    b->onDraw = drawAdditiveMoverFrame;
    return b;
}

// Two motion steps, growth 1 + k / age between them; fades once growth is below the limit.
void growBlast(CMover* b, double k, double fadeBelow, int fadeStep) {
    stepBlast(b);
    const double g = 1 + k / b->age;
    b->frictionX = g;
    stepBlast(b);
    b->scale = b->scale * g;
    if (g < fadeBelow) fadeAndRelease(b, fadeStep);
}

CMover* startTrail(CMover* t, const int* images, double x, double y) {
    initMoverAt(t, images, x, y, 0, 0);
    t->animSpeed = 1.0;
    t->framesPerCycle = t->frameCount = 1;
    t->brightness = 150;
    t->onDraw = drawAdditiveMoverFrame;
    return t;
}

// A glint of the item-light table that grows from nothing.
template <int N>
void spawnLightGlint(Pool<CMover, N>& pool, double x, double y, int layer, int frame, MoverCallback grow) {
    CMover* g = allocateFromPool(false, world, pool);
    if (g == nullptr) return;
    startTrail(g, itemLightSlots, x, y);
    g->drawLayer = layer;
    g->frame = frame;
    g->scale = 0.0;
    g->onUpdate = grow;
}

}  // namespace

void spawnBlast(int frame, int layer, double x, double y, double scale) {
    CMover* b = startBlast(frame, layer, x, y, scale);
    if (b == nullptr) return;
    b->brightness = scale > DIM_BLAST_SCALE ? 100 : 200;
    if (frame == BLAST_FRAME_BIG_LIGHT) {
        b->scale = scale * BIG_LIGHT_SCALE;
        b->frame = RING_FRAME_LIGHT;
    }
    b->onUpdate = updateBlast;
}

void spawnBlastWith(int frame, int layer, MoverCallback update, double x, double y, double scale) {
    CMover* b = startBlast(frame, layer, x, y, scale);
    if (b == nullptr) return;
    b->brightness = 255;
    b->onUpdate = update;
}

void updateBlast(CMover* b) {
    b->scale = b->scale * 1.02;
    stepBlast(b);
    fadeAndRelease(b, 5);
}

void blastGrowFast(CMover* b) { growBlast(b, 1.2, 1.5, 20); }

void blastGrowSlow(CMover* b) { growBlast(b, 1.0, 1.2, 5); }

void spawnStarTrail(int frame, double x, double y) {
    spawnLightGlint(world.effectOverflowPool, x, y, TRAIL_LAYER, frame, updateTrailGrow);
}

void updateTrailGrow(CMover* t) {
    t->stepMotion(TRAIL_MARGIN, TRAIL_MARGIN, TRAIL_MARGIN, false, true);
    t->scale += 0.2;
    if (t->scale > 1.0) t->onUpdate = updateTrailShrink;
}

void updateTrailShrink(CMover* t) {
    t->stepMotion(TRAIL_MARGIN, TRAIL_MARGIN, TRAIL_MARGIN, false, true);
    t->scale -= 0.2;
    if (t->scale < 0.1) t->release();
}

void spawnShotTrail(double x, double y, CMover* shot) {
    CMover* t = allocateFromPool(false, world, world.trailPool);
    if (t == nullptr) return;
    startTrail(t, blasterReleaseSmorkSlots, x, y);
    t->drawLayer = TRAIL_LAYER;
    t->frame = 0;
    t->parent = shot;
    t->scale = shot->speed * 0.05;
    if (t->scale > 1.0) t->scale = 1.0;
    t->onUpdate = updateShotTrail;
}

void updateShotTrail(CMover* t) {
    if (t->age == 0) {
        // Drawn additive only until its first update; then it fades translucently along the shot.
        t->onDraw = drawTranslucentMoverFrameRotated;
        t->alpha = 0;
        t->angle = t->parent->angle;
    }
    t->stepMotion(SHOT_TRAIL_MARGIN, SHOT_TRAIL_MARGIN, SHOT_TRAIL_MARGIN, false, true);
    t->alpha += 15;
    if (t->alpha > 255) t->alpha = 255;
    if (t->alpha < 0) t->alpha = 0;
    if (t->alpha == 255) t->release();
}

void spawnGaugeSpark(double x, double y, Pool<CMover, 16>& pool) {
    spawnLightGlint(pool, x, y, GAUGE_SPARK_LAYER, GAUGE_SPARK_FRAME, updateGaugeSparkGrow);
}

void updateGaugeSparkGrow(CMover* s) {
    s->scale += 0.05;
    if (s->scale > 0.25) s->onUpdate = updateTrailShrink;
}
