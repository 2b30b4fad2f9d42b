// The boss life gauge: it slides in, fills, sparks at its left end, counts
// the phase clock, credits boost once when the boss's hit points are gone
// and bursts when the boss record goes.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

BossClock bossClock;

namespace {

constexpr double GAUGE_START_Y = -30.0;
constexpr double GAUGE_REST_Y = 40.0;
constexpr int HUD_SHIFT_MAX = 14;
constexpr int BAR_STRIP_HEIGHT = 11;
constexpr int GAUGE_LAYER_BURST = 17;

// The bar's filled length at gauge age a: empty until 38, full from 130.
int barLength(int a) {
    const int l = a * 4 - 150;
    return l < 0 ? 0 : l > GAUGE_BAR_LENGTH ? GAUGE_BAR_LENGTH : l;
}

void burst(const CMover* g) {
    for (int k = 0; k <= 10; ++k) {
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, g->x + 25 * k, g->y, 0, 0, 0.2, 0.5, GAUGE_LAYER_BURST, 48);
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, g->x - 25 * k, g->y, 0, 0, 0.2, 0.5, GAUGE_LAYER_BURST, 48);
    }
}

}  // namespace

int bossGaugeCredit(int phase, int stage) {
    return phase == PHASE_BOSS || phase == PHASE_BOSS_DOWN ? (stage + 3) * 600 : 1800;
}

CMover* spawnBossGauge(CMover* boss) {
    // The gauge measures against the maximum; a boss without one gets no
    // gauge rather than a division by zero.
    if (boss == nullptr || boss->maxHp <= 0) return nullptr;
    CMover* g = allocateFromPool(false, world, world.uiTaskPool);
    if (g == nullptr) return nullptr;
    initMover(g, bossHPGaugeBackSlots, 361, GAUGE_START_Y, 0, 0, 1.570796327, 0.034906585, 1.0);
    g->animSpeed = 1.0;
    g->parent = boss;
    g->frameCount = 1;
    g->onUpdate = updateBossGauge;
    g->onDraw = drawBossGauge;
    bossFightFrames = 0;
    return boss;
}

void updateBossGauge(CMover* g) {
    const int a = g->age;
    if (a < 255) {
        g->y += 2.0;
        if (g->y > GAUGE_REST_Y) g->y = GAUGE_REST_Y;
    }
    if (a > 24) {
        bossGaugeHudShift += 2;
        if (bossGaugeHudShift > HUD_SHIFT_MAX) bossGaugeHudShift = HUD_SHIFT_MAX;
    }
    CMover* boss = g->parent;
    if (boss->state != MOVER_LIVE) {
        burst(g);
        g->release();
    } else if (a * 4 - 150 < 0 && a % 3 == 0) {
        const int r = randomUpTo(10);
        spawnGaugeSpark(175, static_cast<int>(g->y) - 5 + r, world.uiTaskPool);
    }
    g->age += 1;
    bossFightFrames += 1;
    if (g->frictionX != GAUGE_CREDITED && boss->hp <= 0) {
        g->frictionX = GAUGE_CREDITED;
        const CMyShip* ship = targetShip();
        if (ship->breakState != BREAK_ON) return;
        int amount = bossGaugeCredit(world.stage.phase, stageProgress.stageNumber);
        if (breakMeter.breakGauge != 4608.0) amount /= 2;
        scoreCounters.boostPending += amount;
    }
}

void drawBossGauge(CMover* g) {
    const CMover* boss = g->parent;
    setBlendMode(BLEND_NORMAL, 100);
    drawImageRotated(bossHPGaugeBackSlots[0], 1, 0, g->x, g->y, g->scale, 0);
    setBlendMode(BLEND_ADD, 220);
    drawGaugeSegments(BAR_STRIP_HEIGHT, boss->hp, boss->maxHp, barLength(g->age), bossHPGaugeSlots[0], GAUGE_BAR_X,
                      roundToNearest(g->y - 6));
    setBlendMode(BLEND_NORMAL, 255);
    drawImageRotated(bossHPGaugeFrameSlots[0], 1, 0, g->x, g->y, g->scale, 0);
}
