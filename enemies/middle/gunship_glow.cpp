/*
 * Draws two separate effects for a gunship from its position and age: additive flame sprites at
 * fixed hull offsets, and a tinted, pulsing copy of its shadow image. Both change the global draw
 * state and set the blend mode back to normal before they return.
 */
#include "enemies/middle/gunship_glow.hpp"

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "platform/draw.hpp"

namespace {

constexpr int FLAME_BLEND = 200;

struct Offset {
    double x;
    double y;
};

}  // namespace

void drawGunshipFlames(const CMover* e) {
    static const Offset offsets[8] = {{-23, -16}, {-69, -31}, {-62, 8}, {-9, -5},
                                      {23, -16},  {69, -31},  {62, 8},  {9, -5}};
    // Ages 0, 1 and 2 give scales 1.0, 1.5 and 2.0, then the cycle repeats.
    const double scale = (e->age % 3 + 2) * 0.5;
    const double angle = degreeToRadian(270) + 1.5707963705062866;
    setBlendMode(BLEND_ADD, FLAME_BLEND);
    setTextureFilter(1);
    for (const Offset& o : offsets) drawImageRotated(flashSlots[1], 1, 0, e->x + o.x, e->y + o.y, scale, angle);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawGunshipGlow(const CMover* e) {
    setTextureFilter(1);
    const int v = waveValue(e->age, 16);
    setBlendMode(BLEND_INVERT, v / 2 + 128);
    setDrawBrightness(255, 0, 128);
    const int image = e->shadowImages[e->shadowFrame];
    for (double factor : {1.15, 1.15, 1.17}) drawImageRotated(image, 1, 0, e->x, e->y, e->scale * factor, 0);
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(0);
}
