// The stage-2 boss's draws: the body dimmed through its entrance, the six
// muzzle lights that pulse faster as their arms lose segments, the arm
// segments and the thrusters under the rising body.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "bosses/stage2/stage2.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "platform/draw.hpp"

namespace {

constexpr int LIGHT_R = 3;  // "item/light_R" in the item lights
constexpr double LIGHT_SCALE = 0.5;

// A muzzle light at alpha a; the angle is the alpha number taken as radians.
void drawMuzzleLight(const CMover* b, int muzzle, int a) {
    setBlendMode(BLEND_ADD, a);
    drawImageRotated(itemLightSlots[LIGHT_R], 1, 0, b->x + stage2BossMuzzles[muzzle].dx,
                     b->y + stage2BossMuzzles[muzzle].dy, LIGHT_SCALE, a);
    setBlendMode(BLEND_NORMAL, 255);
}

}  // namespace

void drawStage2BossEntrance(CMover* b) {
    drawMoverWithBrightness(b);
    int m = static_cast<int>(std::floor((degreeTable[b->age % 360].sine + 1) * 128 + 0.5));
    if (m > 255) m = 255;
    for (int k = 0; k < STAGE2_BOSS_ARMS; ++k) drawMuzzleLight(b, k, 128 + m / 2);
}

void drawStage2Boss(CMover* b) {
    drawDamageFlash(b);
    for (int k = 0; k < STAGE2_BOSS_ARMS; ++k)
        drawMuzzleLight(b, k, 128 + waveValue(b->age, 3 * stage2BossArmLosses[k] + 1) / 2);
}

void drawStage2BossArmSegment(CMover* segment) { drawDamageFlash(segment); }

void drawStage2BossThrusters(CMover* root) {
    struct Flame {
        double dx, dy, angle;
    };
    static const Flame FLAMES[5] = {
        {50, 40, 2.35619449}, {-50, 40, 3.926990817}, {25, 60, 2.792526803}, {-25, 60, 3.490658504}, {0, 80, 3.141592654},
    };
    const CMover* body = root->parent;
    if (!isStage2BossLinkGone(body)) {
        const double scale = (body->age % 3 + 4) * 0.5 - body->age * 0.004;
        setBlendMode(BLEND_ADD, 200);
        setTextureFilter(1);
        for (const Flame& f : FLAMES)
            drawImageRotated(flashSlots[1], 1, 0, body->x + f.dx, body->y + f.dy, scale, f.angle);
        setBlendMode(BLEND_NORMAL, 255);
        setTextureFilter(0);
    }
    drawMoverWithBrightness(root);
}
