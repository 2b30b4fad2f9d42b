// The mode demonstration's backdrop: two grids of green lines scrolling
// down, the bright one twice as fast, shifted sideways with the pan.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/world/world.hpp"
#include "stages/backgrounds/backgrounds.hpp"

void spawnDemoBackdrop() {
    CMover* r = allocateFromPool(false, world, world.backgroundPool);
    if (r == nullptr) return;
    // The table only gives the record a size for its own motion step; it is not drawn.
    initMover(r, bigShutterHSlots, 360, 240, 0, 0, 1.570796327, 0.034906585, 1.0);
    r->drawLayer = 2;
    r->onUpdate = updateDemoBackdrop;
    r->onDraw = drawDemoBackdrop;
}

void updateDemoBackdrop(CMover* r) { r->update(); }

void drawDemoBackdrop(CMover* r) {
    const double pan = world.stage.panOffsetB;
    const unsigned int dim = layoutDrawKit.packColour(0, 50, 0);
    for (int k = 0; k < 60; ++k) {
        const int t = r->age / 4 % 10;
        drawLineAtLayout(0, t + 10 * k, 640, t + 10 * k, dim, 1);
        const int x = static_cast<int>(std::trunc(0.5 * pan + 85 + 10 * k));
        drawLineAtLayout(x, 0, x, 480, dim, 1);
    }
    const unsigned int bright = layoutDrawKit.packColour(0, 180, 0);
    for (int k = 0; k < 30; ++k) {
        const int t = r->age / 2 % 20;
        drawLineAtLayout(0, t + 20 * k, 640, t + 20 * k, bright, 1);
        const int x = static_cast<int>(std::trunc(90 + 20 * k + pan));
        drawLineAtLayout(x, 0, x, 480, bright, 1);
    }
}
