// Colour fades: a full-screen colour laid over the picture and faded in or
// out, optionally forcing the strong slow motion while it lives.
#include "core/draw/draw.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"

namespace {

constexpr double FORCE_SLOW_MOTION = 999999;

}  // namespace

void spawnColourFade(unsigned int colour, int startLevel, int layer, int duration, unsigned char slowMotion,
                     double speed) {
    CMover* f = allocateFromPool(false, world, world.shadowPool);
    if (f == nullptr) return;
    initMoverAt(f, nullptr, 360, 240, 0, 0);
    f->frame = static_cast<int>(colour);
    f->drawLayer = layer;
    f->pattern = duration;
    f->speed = speed;
    f->height = slowMotion != 0 ? 1.0 : 0.0;
    f->frictionY = startLevel;  // the fade level
    f->alpha = startLevel;
    f->onUpdate = updateColourFade;
    f->onDraw = drawColourFade;
}

// The alpha trails the level by one frame: it is taken before the step.
void updateColourFade(CMover* f) {
    f->age += 1;
    f->alpha = static_cast<int>(f->frictionY);
    f->frictionY += f->speed;
    if (f->alpha >= 255) f->release();
    if (f->height != 0.0) slowMotion.slowMotionVeto = slowMotion.bulletLoad = slowMotion.forcedSlowMotion = FORCE_SLOW_MOTION;
    if (f->frictionY < 0 && f->alpha < 0) f->release();
    if (f->age == f->pattern) f->release();
}

void drawColourFade(CMover* f) {
    setBlendMode(BLEND_NORMAL, 255 - f->alpha);
    drawRectangle(0, 0, 1280, 768, static_cast<unsigned int>(f->frame), 1);
    setBlendMode(BLEND_NORMAL, 255);
}
