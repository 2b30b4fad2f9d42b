// The stage-4 mid-boss's draw: its thruster glows, then the hull under the
// shell with the shell's turrets, or the bare hull with the escort tanks and
// what is left on its deck. What rides on the hull is drawn here and not by
// its pool.
#include "assets/groups/groups.hpp"
#include "bosses/stage4mid/stage4mid.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "enemies/enemies.hpp"
#include "platform/draw.hpp"

namespace {

constexpr int GLOW_BLEND = 200;
constexpr int HULL_DIM = 164;
constexpr int CORE_TINT = 164;
constexpr int SHADOW_CELL = 16;

struct Glow {
    double dx, dy;
    int degrees;
};

const Glow GLOWS[14] = {{55, -90, 45},   {-55, -90, 315}, {55, -160, 15},  {-55, -160, 345}, {50, -80, 135},
                        {-50, -80, 225}, {50, -20, 135},  {-50, -20, 225}, {50, 40, 135},    {-50, 40, 225},
                        {50, 140, 130},  {-50, 140, 230}, {25, 135, 160},  {-25, 135, 200}};

// The record in the hull's slot while it still rides on this hull (a link
// left to a record that has gone since is skipped).
CMover* carried(CMover* h, int slot) {
    CMover* r = h->children[slot];
    return r != nullptr && r->state == MOVER_LIVE && r->parent == h ? r : nullptr;
}

void drawThrusterGlows(const CMover* h) {
    setBlendMode(BLEND_ADD, GLOW_BLEND);
    setTextureFilter(1);
    const double scale = (h->age % 3 + 4) * 0.5;
    for (const Glow& g : GLOWS)
        drawImageRotated(flashSlots[FLASH_BLUE], 1, 0, h->x + g.dx, h->y + g.dy, scale, degreeToRadian(g.degrees));
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(0);
}

void drawCoreCannon(const CMover* h) {
    drawImageRotated(reloadCannon03Slots[h->age % 8], 1, 0, h->x, h->y - 247, 1.0, 0);
}

}  // namespace

void drawStage4MidBoss(CMover* h) {
    if (drawingSkipped()) return;
    drawThrusterGlows(h);
    if (h->frame == 1) {
        setDrawBrightness(HULL_DIM, HULL_DIM, HULL_DIM);
        drawMoverFrame(h);
        setDrawBrightness(255, 255, 255);
        drawCoreCannon(h);
        if (CMover* shell = carried(h, STAGE4_MID_SHELL_SLOT)) drawDamageFlash(shell);
        setDrawBrightness(255, 255, CORE_TINT);
        drawImageRotated(coreSlots[h->age % 5], 1, 0, h->x, h->y - 95, 1.0, 0);
        drawImageRotated(coreSlots[h->age % 5], 1, 0, h->x, h->y - 37, 1.0, 0);
        setDrawBrightness(255, 255, 255);
        for (int slot = 1; slot < MOVER_CHILDREN; ++slot)
            if (CMover* r = carried(h, slot)) drawDamageFlash(r);
        return;
    }
    drawDamageFlash(h);
    drawCoreCannon(h);
    for (int slot = 1; slot < MOVER_CHILDREN; ++slot) {
        CMover* r = carried(h, slot);
        if (r != nullptr && r->shadowImages != nullptr)
            drawImageRotated(imageSlotWithin(r->shadowImages, SHADOW_CELL), 1, 0, r->x, r->y, r->scale, 0);
    }
    for (int slot = 0; slot < MOVER_CHILDREN; ++slot)
        if (CMover* r = carried(h, slot)) r->onDrawSecond(r);
}
