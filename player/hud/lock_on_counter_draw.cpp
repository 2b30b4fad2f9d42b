// The lock-on counter on the gauge panel: the rate with one decimal in the
// animated lock-rate digits, and the frames left below it.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "platform/draw.hpp"
#include "player/hud/hud.hpp"
#include "player/scoring/scoring.hpp"

namespace {

// The digit table holds sets of 13 images, with the digits first, and the separator and prefix at
// 10 and 12 within each set. Set 2 therefore has its prefix at 2 x 13 + 12 = 38.
constexpr int RATE_SET_STRIDE = 13;
constexpr int RATE_SEPARATOR = 10;
constexpr int RATE_PREFIX = 12;

void drawRateImage(int set, int index, double x, double y) {
    drawImageRotated(lockRateBigDigitSlots[set * RATE_SET_STRIDE + index], 1, 0, x, y, 0.5, 0);
}

}  // namespace

void drawLockOnCounter() {
    const CMover* c = scoreLinks.lockOnCounterObject;
    if (c == nullptr) return;
    const int a = frameCounter % 4;
    const double left = c->x + 23;
    // The rate is stored in tenths: 123 is drawn as 12, the separator and 3.
    const int value = c->lockCount1P;
    setBlendMode(BLEND_ALPHA_X4, 255);
    setDrawBrightness(64, 56 + waveValue(frameCounter + 120, 24) / 8, 56 + waveValue(frameCounter + 240, 24) / 8);
    // From 100 tenths on the whole part has two digits, so the prefix moves 18 px further left to
    // make room.
    drawRateImage(a, RATE_PREFIX, left - 4 - (value / 10 > 9 ? 18 : 0), c->y + 35);
    drawNumberAnimated(value / 10, 4, lockRateBigDigitSlots, RATE_SET_STRIDE, 1, c->age, 4, left + 18, c->y + 30, 0.5);
    drawRateImage(a, RATE_SEPARATOR, left + 34, c->y + 30);
    drawNumberAnimated(value % 10, 4, lockRateBigDigitSlots, RATE_SET_STRIDE, 1, c->age, 0, left + 48, c->y + 30, 0.5);
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, 255);
    drawNumber(c->hp, scoreDigitSlots, c->x + 75, c->y + 55, 0.5, 6);
}
