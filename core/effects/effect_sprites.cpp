// Effect sprites: an explosion sheet with its additive ring and particle
// burst, and the other one-shot animations of the same pools (spinning fade
// sprite, water splash, flame puff, the player ship's explosion).
#include "assets/groups/groups.hpp"
#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "platform/draw.hpp"

namespace {

constexpr double BLAST34_SCALE = 1.3333333;  // its 192-pixel cells at the size of the 256-pixel sheets
constexpr int BLAST30_JUMP_FRAME = 32;
constexpr double BLAST30_JUMP_MARKER = 16.0;
constexpr int RING_FADE = 18;
constexpr int CHARGE_GLOW_KIND = 1;
constexpr int CHARGE_GLOW_LIFETIME = 20;
constexpr int LIGHT_FLASH_LAYER = 19;
constexpr int SPLASH_FLASH_POOL_LAYER = 2;
constexpr int ELECTRIC_BLUE = 3;
constexpr float SPARK_SHOWER_FRICTION = 0.98f;

// The flame puff's own table holds no loaded image, so its hit box is the
// 10 x 10 default; it draws from the fire sheet instead.
const int NO_IMAGE_TABLE[1] = {HANDLE_NOT_LOADED};

CMover* fromEffectOrOverflowPool() {
    CMover* r = allocateFromPool(false, world, world.effectPool);
    if (r == nullptr) r = allocateFromPool(false, world, world.effectOverflowPool);
    return r;
}

void drawRing(const CMover* m, double x, double y) {
    setBlendMode(BLEND_ADD, m->brightness);
    drawImageRotated(ringImages[m->pattern], 1, 0, x, y, m->angularSpeed, 0);
    setBlendMode(BLEND_NORMAL, 255);
}

}  // namespace

void spawnEffectSprite(const int* images, int animStep, unsigned char mirrored, int glowOffsetX, int glowOffsetY,
                       double x, double y, double vx, double vy, double scale, double burstScale, int layer,
                       int frameCount) {
    CMover* e = fromEffectOrOverflowPool();
    if (e == nullptr) return;
    if (images == blast34Slots) scale = scale * BLAST34_SCALE;
    if (images == blast30Slots) {
        if (animStep == 1) animStep = 2;
        else if (animStep == 2) animStep = 3;
    }
    initMoverScaled(e, images, x, y, vx, vy, scale);
    e->frame = 0;
    e->animSpeed = animStep;
    e->pattern = 0;
    e->drawLayer = layer;
    e->shakeWithScreen = 1;
    e->framesPerCycle = e->frameCount = frameCount;
    e->kind = mirrored;
    e->frictionX = glowOffsetX * scale;  // the ring's offset from the sprite
    e->frictionY = glowOffsetY * scale;
    e->brightness = 255;
    e->angularSpeed = 0.5 * burstScale;  // the ring's scale; these records never rotate
    e->onUpdate = updateEffectSprite;
    e->onDraw = drawEffectSprite;
    spawnSpinningPiece(layer, x + e->frictionX, y + e->frictionY, 0, 0, burstScale);
}

void updateEffectSprite(CMover* e) {
    e->update();
    // Once per sprite: frames 24..47 of this sheet are empty, so the jump
    // only shortens what is left of its life.
    if (e->images == blast30Slots && e->frame == BLAST30_JUMP_FRAME && e->workValues[0] != BLAST30_JUMP_MARKER) {
        e->y = e->y - 19 * e->scale;
        e->workValues[0] = BLAST30_JUMP_MARKER;
        if (e->animSpeed == 2.0) e->animSpeed = 1.0;
    }
    e->angularSpeed = e->angularSpeed + e->angularSpeed / 11;
    e->brightness -= RING_FADE;
    if (e->age > e->animSpeed && e->frame == 0) e->release();  // the animation wrapped once
}

void drawEffectSprite(CMover* e) {
    if (e->kind == 1) drawMoverFrameShaken(e, 1);
    else drawMoverFramePlain(e);
    if (e->brightness > 0) drawRing(e, e->x + e->frictionX, e->y + e->frictionY);
}

void spawnSpinningPiece(int layer, double x, double y, double vx, double vy, double scale) {
    CMover* p = allocateFromPool(false, world, world.effectPool);
    if (p == nullptr) return;
    initMoverScaled(p, particleBlast01Slots, x, y, vx, vy, scale);
    p->animSpeed = 1.0;
    p->framesPerCycle = p->frameCount = 32;
    p->drawLayer = layer;
    p->angle = degreeToRadian(randomUpTo(359));
    p->brightness = 240;
    p->onUpdate = updateAnimationOnce;
    p->onDraw = drawAdditiveMoverFrameRotated;
}

void updateAnimationOnce(CMover* m) {
    m->update();
    if (animationEnded(m)) m->release();
}

void spawnSpinningFadeSprite(int animStep, int layer, double x, double y, double vx, double vy, double scale) {
    CMover* e = fromEffectOrOverflowPool();
    if (e == nullptr) return;
    initMoverScaled(e, sparkBlastSlots, x, y, vx, vy, scale);
    e->drawLayer = layer;
    e->animSpeed = animStep;
    e->framesPerCycle = e->frameCount = 16;
    e->pattern = 0;
    e->brightness = 255;
    e->hp = 1;  // keeps the glow bound to it following
    e->angularSpeed = scale / 3;
    e->onUpdate = updateEffectSprite;
    e->onDraw = drawSpinningFadeSprite;
    spawnChargeGlow(CHARGE_GLOW_LIFETIME, 0, 0, 1.0, CHARGE_GLOW_KIND, e);
}

void drawSpinningFadeSprite(CMover* e) {
    drawMoverFramePlain(e);
    // Drawn every frame; the platform clamps the negative parameter to 0.
    drawRing(e, e->x, e->y);
}

void spawnFlashSprite(int animStep, unsigned char useFlashPool, int layer, double x, double y, double vx, double vy,
                      double scale) {
    CMover* s = allocateFromPool(false, world, world.effectPool);
    bool fromFlashPool = false;
    if (s == nullptr) {
        if (useFlashPool != 0) {
            s = allocateFromPool(false, world, world.screenFlashPool);
            fromFlashPool = true;
        } else {
            s = allocateFromPool(false, world, world.effectOverflowPool);
        }
    }
    if (s == nullptr) return;
    initMoverScaled(s, waterBlast02Slots, x, y, vx, vy, scale);
    s->framesPerCycle = s->frameCount = 64;
    s->animSpeed = animStep;
    s->shakeWithScreen = 1;
    s->drawLayer = fromFlashPool ? SPLASH_FLASH_POOL_LAYER : layer;
    s->brightness = 255;
    s->onUpdate = updateWaterSplash;
    s->onDraw = drawWaterSplash;
}

void updateWaterSplash(CMover* s) {
    s->update();
    if (randomUpTo(1) == 0) s->frame += 1;  // a random extra pace; every live splash draws each frame
    if (animationEnded(s)) s->release();
    if (s->frame >= s->frameCount) s->release();
    s->y = s->y + world.stage.scrollSpeed;  // stays on the scrolling ground
}

void drawWaterSplash(CMover* s) {
    setTextureFilter(1);
    if (s->serial % 2 == 0) drawMoverFrameShaken(s, 1);
    else drawMoverFramePlain(s);
    setTextureFilter(0);
}

void spawnSmokePuff(int layer, double x, double y, double vx, double vy, double scale) {
    // From the end, so that the puffs leave the first records to the explosions.
    CMover* p = findFreeFromEnd(world.effectPool);
    if (p == nullptr) return;
    initMoverScaled(p, NO_IMAGE_TABLE, x, y, vx, vy, 2 * scale);
    p->animSpeed = 1.0;
    p->drawLayer = layer;
    p->framesPerCycle = p->frameCount = 18;
    p->frame = 0;
    p->brightness = 255;
    p->pattern = randomUpTo(1);
    p->onUpdate = updateFlamePuff;
    p->onDraw = drawFlamePuff;
}

void updateFlamePuff(CMover* p) {
    p->update();
    p->vy = p->vy * 0.95;
    p->vx = p->vx + (randomUpTo(2) - 1) / 10.0;
    if (p->age > 4) {
        stepMoverBrightness(p, -24);
        if (p->brightness == 0) p->release();
    }
    if (p->pattern % 2 == 0 && p->age == 1) {
        const double angle = degreeToRadian(randomUpTo(359));
        spawnEffectFromPools(ELECTRIC_BLUE, p->drawLayer, nullptr, p->x, p->y, 0.5 * p->scale, angle);
    }
}

void drawFlamePuff(CMover* p) {
    setBlendMode(BLEND_ADD, p->brightness);
    setDrawBrightness(255, 200, 200);
    const double x = static_cast<float>(p->x);
    const double y = static_cast<float>(p->y);
    drawImageRotated(fire01AcSlots[p->frame], 1, 0, x, y - 4, p->scale, 0);
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, 255);
}

void spawnLightFlash(double x, double y) {
    CMover* f = allocateFromPool(false, world, world.effectPool);
    if (f == nullptr) return;
    initMoverScaled(f, myshipBlastSlots, x, y, 0, 0, 3.0);
    f->animSpeed = 2.0;
    f->framesPerCycle = f->frameCount = 16;
    f->killScore = 0;
    f->drawLayer = LIGHT_FLASH_LAYER;
    f->onUpdate = updateAnimationOnce;
    f->onDraw = drawLightFlash;
    // No red shower while the chosen ship is in any break state.
    if (targetShip()->breakState == BREAK_OFF)
        spawnSparkShower(256, particleRedSlots, 0, 0, x, y, SPARK_SHOWER_FRICTION, SPARK_SHOWER_FRICTION, 1.0);
    f->hp = 1;
    spawnChargeGlow(CHARGE_GLOW_LIFETIME, 0, 0, 4.0, CHARGE_GLOW_KIND, f);
    spawnChargeGlow(CHARGE_GLOW_LIFETIME, 0, 0, 4.0, CHARGE_GLOW_KIND, f);
}

void drawLightFlash(CMover* f) {
    setDrawBrightness(255, 26, 24);
    setBlendMode(BLEND_ALPHA_X4, 255);
    drawMoverFramePlain(f);
    setDrawBrightness(255, 196, 200);
    setBlendMode(BLEND_ADD, 255);
    drawMoverFramePlain(f);
    setBlendMode(BLEND_NORMAL, 255);
    setDrawBrightness(255, 255, 255);
}
