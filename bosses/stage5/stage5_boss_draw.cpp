// The stage-5 boss's draws: the closed shell with its lights and pipes over
// the body, all at the entrance brightness and breathing with the age; and
// from the shell burst on the body with its five exhaust flames.
#include "assets/groups/groups.hpp"
#include "bosses/stage5/stage5.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "platform/draw.hpp"

namespace {

constexpr int FLAME_FRAME = 1;  // "bullet/flush_B" among the flashes

}  // namespace

void drawStage5Boss(CMover* b) {
    const int tint = b->brightness;
    setDrawBrightness(tint, tint, tint);
    const int w = waveValue(b->age / 2, 1);
    const double s = w / 3550.0 + 1;
    drawImageRotated(stage05BossMain01Slots[2], 1, 0, b->x - 1, b->y + 73 + s, s, 0);
    drawDamageFlash(b);
    drawImageRotated(stage05BossMain01Slots[1], 1, 0, b->x - 1, b->y + 73 + s, s, 0);
    const double pipeY = b->y - 340 - w * 0.125;
    drawImageRotated(pipeSlots[0], 1, 0, b->x + 170 + w / 24.0, pipeY, s, 0);
    drawImageRotated(pipeSlots[0], 1, 1, b->x - 170 - w / 24.0, pipeY, s, 0);
    setDrawBrightness(255, 255, 255);
}

void drawStage5BossFlames(CMover* b) {
    struct Flame {
        double dx, dy, angle;
    };
    static const Flame FLAMES[5] = {
        {70, 75, 2.35619449},   {-70, 75, 3.926990817}, {35, 95, 2.792526803},
        {-35, 95, 3.490658504}, {0, 115, 3.141592654},
    };
    // Phase 4's falling core shows none.
    const double scale = b->onUpdate == stage5BossPattern4 ? 0 : (b->age % 3 + 4) * 0.5;
    setBlendMode(BLEND_ADD, 200);
    setTextureFilter(1);
    for (const Flame& f : FLAMES)
        drawImageRotated(flashSlots[FLAME_FRAME], 1, 0, b->x + f.dx, b->y + f.dy, scale, f.angle);
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(0);
    drawDamageFlash(b);
}
