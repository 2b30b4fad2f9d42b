// The wreck's picture: the beams from the hub, then each sub-item with its
// pulsing glow and light star, and the star sub-item's count. The hub
// itself is never drawn.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "bosses/wreck/wreck.hpp"
#include "core/draw/draw.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "platform/draw.hpp"

namespace {

constexpr double BEAM_SCALE_DIVISOR = 26214.4;
constexpr int DIGIT_SET_STRIDE = 14;
constexpr int LIGHT_STAR_128 = 4;

// The beam image is centred halfway between hub and sub-item and turned a further quarter turn
// from the line joining them. Its scale follows the squared distance: 64 apart gives 3 x 4096 /
// 26214.4, about 0.47, and 128 apart four times that, 1.875.
void drawBeam(const CMover* hub, const CMover* item) {
    const double dx = item->x - hub->x;
    const double dy = item->y - hub->y;
    double a = std::atan2(dy, dx);
    if (a < 0) a += SINGLE_TWO_PI;
    const double d2 = dx * dx + dy * dy;
    drawImageRotated(electricSlots[hub->age % 7], 1, 0, (hub->x + item->x) / 2, (hub->y + item->y) / 2,
                     3 * d2 / BEAM_SCALE_DIVISOR, a + 1.570796327);
}

void drawStarCount(const CMover* hub, const CMover* item) {
    const int n = starSubItemCount(item);
    // Steps through five digit sets, two frames each, 14 cells apart.
    const int set = (hub->age % 10) / 2;
    // A fifth digit needs room, so from 10000 on the mark moves 7 further left and the digits 6
    // further right.
    const double markX = n >= 10000 ? item->x - 33 : item->x - 26;
    drawImageRotated(breakRateFont01Slots[set * DIGIT_SET_STRIDE + 11], 1, 0, markX, item->y + 22, 0.25, 0);
    const double digitsX = n < 10000 ? item->x + 21 : item->x + 27;
    drawNumberAnimated(n, 5, breakRateFont01Slots, DIGIT_SET_STRIDE, 2, item->age, 4, digitsX, item->y + 22, 0.2);
}

void drawSubItem(const CMover* hub, const CMover* item) {
    const int pulse = waveValue(item->age, 8);
    setBlendMode(2, pulse / 2 + 128);
    setTextureFilter(1);
    // A refused gauge item loses its light star and is drawn dark. The brightness set here lasts
    // through the item's own image and is reset after it, or the next sub-item would be dark too.
    if (item->frame == SUB_ITEM_GAUGE && gaugeSubItemRefused()) {
        setDrawBrightness(64, 64, 64);
    } else {
        const double degrees = (item->age % 359) * (item->scale + 4);
        drawImageRotated(itemLightSlots[LIGHT_STAR_128], 1, 0, item->x, item->y, item->scale,
                         degrees * SINGLE_PI / 180);
        setDrawBrightness(255, 255, 255);
    }
    setTextureFilter(0);
    setBlendMode(17, 255);
    // The four kinds lie side by side for each of eight animation steps of three frames. A gauge
    // item at age 10 is on step 3 and takes cell 1 + 4 x 3 = 13.
    const int cell = item->frame + 4 * ((item->age / 3) % 8);
    drawImageRotated(subItemSlots[cell], 1, 0, item->x, item->y, item->scale, 0);
    setDrawBrightness(255, 255, 255);
    if (item->frame == SUB_ITEM_STAR) drawStarCount(hub, item);
}

}  // namespace

void drawBossWreck(CMover* hub) {
    setBlendMode(2, 200);
    // Beams get a pass of their own so that none is drawn over a sub-item. Links are null where no
    // sub-item was made.
    for (const CMover* item : hub->children)
        if (item != nullptr) drawBeam(hub, item);
    setBlendMode(17, 255);
    for (int i = 0; i < WRECK_LINKS; ++i)
        if (hub->children[i] != nullptr) drawSubItem(hub, hub->children[i]);
}
