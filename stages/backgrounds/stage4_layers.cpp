// The stage-4 strip layer: a loop of tiles that follows the stage motion,
// stepping its first tile as it scrolls a tile's height, and fading in or
// out by its fade step.
#include <algorithm>
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "stages/backgrounds/backgrounds.hpp"

namespace {

constexpr int LOOP_TILES = 10;

double fraction(double v) { return v - std::trunc(v); }

// The cloud sheets' tile seams show in the upright layouts at a few
// sub-pixel positions; those centres move up a tenth of a pixel.
double nudgedCloudY(double y) {
    const LayoutPlacement& p = layoutPlacement;
    const int layout = settings.screenLayout;
    if (layout == LAYOUT_VERTICAL_SMALL_A) {
        const double f = fraction(p.originSmall - y * p.scaleSmall);
        if ((f >= 0.76 && f < 0.762) || (f >= 0.262 && f < 0.264)) y -= 0.1;
    }
    if (layout == LAYOUT_VERTICAL_SMALL_A || layout == LAYOUT_VERTICAL_LARGE_A) {
        const double f = fraction(p.originLarge - y * p.scaleLarge);
        if (f > 0.616 && f < 0.617) y -= 0.1;
    }
    return y;
}

}  // namespace

void spawnStage4BackgroundLayer(const int* images, int drawLayer, unsigned char flip, int fadeStep, double x,
                                double y, double vx, double vy, double parallax) {
    CMover* r = allocateFromPool(false, world, world.backgroundPool);
    if (r == nullptr) return;
    initMover(r, images, x, y, vx, vy, 1.570796327, 0.034906585, 1.0);
    r->height = LOOP_TILES;
    r->pattern = 1;
    r->frictionX = 0;
    r->frictionY = 0;  // the first tile
    r->alpha = 255;
    r->kind = flip;
    r->brightness = fadeStep;
    r->speed = parallax;
    r->drawLayer = drawLayer;
    r->onUpdate = updateStage4BackgroundLayer;
    r->onDraw = drawStage4BackgroundLayer;
}

void updateStage4BackgroundLayer(CMover* r) {
    r->age += 1;
    moveWithStage(r);
    const double h = r->boxUp + r->boxDown;
    if (r->y >= h) {
        r->y -= h;
        r->frictionY -= 1;
        if (r->frictionY < 0) r->frictionY += r->height;
    } else if (r->y < -h) {
        r->y += h;
        r->frictionY += 1;
        if (r->frictionY >= r->height) r->frictionY -= r->height;
    }
    r->alpha = std::clamp(r->alpha + r->brightness, 0, 255);
}

void drawStage4BackgroundLayer(CMover* r) {
    const int W = r->boxLeft + r->boxRight;
    const int H = r->boxUp + r->boxDown;
    const int loop = static_cast<int>(r->pattern * r->height);
    // A tile of no height or an empty loop has nothing to repeat.
    if (H <= 0 || loop <= 0) return;
    const int savedFilter = getTextureFilter();
    setTextureFilter(1);
    setBlendMode(BLEND_NORMAL, 255 - r->alpha);
    const double X0 = r->x - W + shakeOffset.x;
    const double Y0 = r->y - H + shakeOffset.y;
    const int start = static_cast<int>(r->pattern * r->frictionY + r->frictionX);
    const int n = 480 / H + 3;
    const bool cloud = r->images == scrollCloud01Slots || r->images == scrollGrayCloud01Slots;
    for (int i = 0; i < n; ++i) {
        int index = (start + i) % loop;
        if (index < 0) index += loop;
        double cy = i * H + r->boxUp + Y0;
        if (cloud) cy = nudgedCloudY(cy);
        drawImageRotated(r->images[index], 1, r->kind, X0 + W + r->boxLeft, cy, 1, 0);
    }
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(savedFilter);
}
