// Decorations that stage scripts place: the colour glow of a glyph, the
// thunder flash, fading stage sprites and tyre traces.
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "platform/draw.hpp"

namespace {

constexpr int GLOW_OPAQUE_FRAMES = 25;
constexpr int TIME_ATTACK_MODE = 3;
constexpr int TINTED_STAGE = 5;
constexpr double MAX_DRAWN_SCALE = 6.0;
constexpr int CLOUD_SOUND_PERIOD = 80;

// The colour-wash rectangle of the thunder and colour fades: the whole back
// buffer, unmapped, so it covers every layout.
void fillBackBuffer(unsigned int colour) { drawRectangle(0, 0, 1280, 768, colour, 1); }

}  // namespace

void spawnColourGlow(int frame, double x, double y) {
    CMover* g = allocateFromPool(false, world, world.glowPool);
    if (g == nullptr) return;
    initMoverAt(g, directFontSlots, x, y, 1, -1);
    g->frame = frame;
    g->killScore = 0;
    g->onUpdate = updateColourGlow;
    g->onDraw = drawColourGlow;
    // Reached only when a slot was free, so a dropped glow does not shake the screen either.
    startShakeAndVibration(700, 10, 1, 1.5);
}

void updateColourGlow(CMover* g) {
    if (g->age > GLOW_OPAQUE_FRAMES) {
        // Alpha is transparency. From 0 the fade takes 26 steps: at 250 the glyph is still drawn
        // with strength 5, at 260 it is released.
        g->alpha += 10;
        if (g->alpha > 255) {
            // The return keeps a released object from being updated below.
            g->release();
            return;
        }
    }
    g->update();
}

void drawColourGlow(CMover* g) {
    setBlendMode(BLEND_ALPHA_X4, 255 - g->alpha);
    // The three channels read the same wave at offsets of 0, 120 and 240, so the tint shifts with
    // age instead of all channels rising together.
    setDrawBrightness(waveValue(g->age, 32) / 5 + 48, waveValue(g->age + 120, 32) / 5 + 48,
                      waveValue(g->age + 240, 32) / 5 + 48);
    drawImageRotated(g->images[g->frame], 1, 0, g->x, g->y, g->scale, 0.0);
    // Brightness and blend mode are global drawing state; left as they are, they would tint
    // whatever is drawn next.
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, 255);
}

void spawnScreenFlash(int layer, double x, double y, double scale) {
    CMover* f = allocateFromPool(false, world, world.screenFlashPool);
    if (f == nullptr) return;
    initMoverScaled(f, thunderSlots, x, y, 0, 0, scale);
    // Chosen once at the start, so the image keeps the same orientation for the whole flash.
    f->kind = randomUpTo(1) != 0;
    f->drawLayer = layer;
    f->alpha = f->brightness = 255;
    f->onUpdate = updateScreenFlash;
    f->onDraw = drawScreenFlash;
    playSoundEffectHandle(randomUpTo(1) == 0 ? soundEffectSlots[SE_DIRECT_BOM09] : soundEffectSlots[SE_DIRECT_BOM35]);
}

void updateScreenFlash(CMover* f) {
    // From 255 in steps of 5 the flash lasts 51 updates. The clamp makes the test for exactly 0
    // reliable.
    f->brightness = std::clamp(f->brightness - 5, 0, 255);
    if (f->brightness == 0) f->release();
}

void drawScreenFlash(CMover* f) {
    setBlendMode(BLEND_ADD, f->brightness);
    drawImageRotated(f->images[0], 1, f->kind, f->x, f->y, f->scale, 0.0);
    // Drawn under the same blend setting, so the violet wash fades together with the thunder
    // image.
    fillBackBuffer(packColour(32, 0, 64));
    setBlendMode(BLEND_NORMAL, 255);
}

void spawnStageSprite(const int* images, int alpha, int layer, int frame, double x, double y, double vx, double vy,
                      double scale) {
    CMover* s = allocateFromPool(false, world, world.screenFlashPool);
    // The second pool is a reserve; the sprite is dropped only when both are full.
    if (s == nullptr) s = allocateFromPool(false, world, world.stageSpritePool);
    if (s == nullptr) return;
    initMoverScaled(s, images, x, y, vx, vy, scale);
    s->kind = randomUpTo(1) != 0;
    s->drawLayer = layer;
    s->frame = frame;
    s->alpha = alpha;
    s->onUpdate = updateStageSprite;
    s->onDraw = drawStageSprite;
    if (stageProgress.stageNumber == TINTED_STAGE) {
        s->onDraw = drawStageSpriteTinted;
        // Alpha is transparency, so halving it makes the sprite stronger: 200 becomes 100, drawn
        // at 155 instead of 55.
        s->alpha = alpha / 2;
    }
    // Ties the rumble to the stage frame, so clouds spawned between multiples of 80 stay silent.
    if (images == cloudSmorkSlots && world.stage.frame % CLOUD_SOUND_PERIOD == 0)
        playSoundEffectHandle(soundEffectSlots[SE_DIRECT_GORO03]);
}

void updateStageSprite(CMover* s) {
    s->stepMotion(128, 256, 512, false, true);
    if (s->images == cloudSmorkSlots) {
        // Clouds thin out by 5 per update and are released when fully transparent; one starting at
        // 100 lasts 31 updates.
        s->alpha = std::clamp(s->alpha + 5, 0, 255);
        if (s->alpha == 255) s->release();
    }
    if (playSession.gameMode == TIME_ATTACK_MODE) {
        // Both factors compound: the size doubles in about 70 updates and the vertical speed in
        // about 35.
        s->scale = s->scale * 1.01;
        s->vy = s->vy * 1.02;
    }
}

void drawStageSprite(CMover* s) {
    // Skips only the drawing; an oversized sprite goes on being updated and keeps its slot.
    if (s->scale > MAX_DRAWN_SCALE) return;
    // The filter is global too, so the caller's setting is read first and put back at the end.
    const int filter = getTextureFilter();
    setTextureFilter(1);
    setBlendMode(BLEND_NORMAL, 255 - s->alpha);
    drawMoverFramePlain(s);
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(filter);
}

void drawStageSpriteTinted(CMover* s) {
    // The tint is the only colour change; unlike drawStageSprite this draws at any scale and with
    // the current filter.
    setDrawBrightness(200, 180, 196);
    setBlendMode(BLEND_NORMAL, 255 - s->alpha);
    drawMoverFramePlain(s);
    setBlendMode(BLEND_NORMAL, 255);
    setDrawBrightness(255, 255, 255);
}

void spawnTranslucentSprite(int alpha, double x, double y) {
    CMover* t = allocateFromPool(false, world, world.screenFlashPool);
    // When the flash pool is full the trace borrows a large-enemy slot, which is why it is marked
    // as not colliding below.
    if (t == nullptr) t = allocateFromPool(false, world, world.largeEnemyPool);
    if (t == nullptr) return;
    initMoverAt(t, tireTraceSlots, x, y, 0, 0);
    t->noCollision = 1;
    t->drawLayer = 2;
    t->brightness = 0;
    t->alpha = alpha;
    t->onUpdate = updateTranslucentSprite;
    t->onDraw = drawTranslucentMoverFrame;
}

void updateTranslucentSprite(CMover* t) { t->stepMotion(1024, 0, 16, true, true); }
