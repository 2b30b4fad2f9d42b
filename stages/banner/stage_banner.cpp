// The stage banner: slides in from the left, holds, and slides on out.
#include "stages/banner/banner.hpp"

#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"

namespace {

constexpr double BANNER_SCALE = 0.625;

// The fade passes below 0 while the banner slides in; blend values are held to 0..255.
int clampAlpha(int a) { return std::clamp(a, 0, 255); }

// Draws in the blend the caller has set; drawStageBanner runs it twice, normal and then additive.
void drawBannerPass(const CMover* b) {
    drawImageRotated(rateUpSpeedSlots[0], 1, 0, b->x, b->y, BANNER_SCALE, 0);
    const int marks = stageBannerMarks(stageProgress.stageNumber);
    // Marks sit 7 screen pixels apart, not scaled with the images: stage 4's three are at 50, 57
    // and 64 right of the banner's centre.
    for (int k = 0; k < marks; ++k)
        drawImageRotated(rateUpSpeedCursorSlots[0], 1, 0, b->x + 50 + 7 * k, b->y, BANNER_SCALE, 0);
}

}  // namespace

int stageBannerMarks(int stageNumber) {
    switch (stageNumber) {
    case 1:
    case 2: return 4;
    case 3: return 2;
    case 4: return 3;
    case 5: return 1;
    default: return 5;
    }
}

void spawnStageBanner() {
    if (playSession.gameMode == GAME_MODE_BOOST) return;
    CMover* b = allocateFromPool(false, world, world.uiTaskPool);
    if (b == nullptr) return;
    initMover(b, rateUpSpeedSlots, 405, 40, 0, 0, 1.570796327, 0.034906585, 1);
    b->animSpeed = 1;
    b->frameCount = 1;
    b->framesPerCycle = 1;
    b->alpha = 255;  // the fade value: drawn at 255 - alpha
    b->brightness = 0;
    b->onUpdate = updateStageBanner;
    b->onDraw = drawStageBanner;
    timeAttackWaveIndex = 0;
}

void updateStageBanner(CMover* b) {
    b->age += 1;
    // Over ages 1 to 59 the banner moves 59 pixels and alpha falls from 255 to -40, fully opaque
    // from age 51.
    if (b->age < 60) {
        b->x += 1;
        b->alpha -= 5;
    }
    // Alpha climbs from -40, so the banner stays opaque until age 183 and is invisible from 205,
    // well before its release at 241.
    if (b->age >= 181) {
        b->x += 1;
        b->alpha += 12;
    }
    if (b->age > 240) b->release();
}

void drawStageBanner(CMover* b) {
    const int opacity = 255 - b->alpha;
    setBlendMode(BLEND_NORMAL, clampAlpha(opacity));
    drawBannerPass(b);
    const int glow = static_cast<int>(waveValue(b->age, 9) * 0.35 + 64);
    // Capping the glow at the banner's own opacity makes it fade along: at opacity 10 the additive
    // pass is at most 10 too.
    setBlendMode(BLEND_ADD, clampAlpha(std::min(glow, opacity)));
    drawBannerPass(b);
    resetBlendMode();
}
