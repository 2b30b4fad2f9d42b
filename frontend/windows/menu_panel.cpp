// The darkened panel behind the menus with its sliding side pieces and, on
// the training and replay pages, scrolling stripes; and the value arrows.
#include <algorithm>
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "frontend/frontend.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/windows/layout_override.hpp"
#include "frontend/windows/windows.hpp"
#include "platform/draw.hpp"
#include "replay/replay.hpp"

namespace {

// Draws the side pieces that slide in behind a menu, the stripes on some pages, and the pulsing
// arrows beside a value. The menu's panel flag and age fully determine where the sides stand:
// panelEdges computes them afresh for each drawing and no position is stored.
// drawMenuPanelBackground layers the inner and outer pieces from those edges, adds top and bottom
// pieces in upright layouts, and ends with the stripes.
constexpr WindowPlacement PANEL_PLACEMENT{0, 128, 130, 617, 510, 23, 1.26, 130, 1126, 510, 150, 2.016};
constexpr double STRIPE_ANGLE = 5.497787144;

struct PanelEdges {
    int left, right, outerLeft, outerRight;
};

// Left and right mirror each other about 320, so each pair adds up to 640 and a change to one side
// needs the same on the other.
PanelEdges panelEdges(const CMover* menu) {
    const int m = menu->age;
    switch (menuPanelFlag(menu)) {
        case PANEL_OPENING:
            // The inner edges travel 25 per step of age and rest from age 17, where 25 * 17 - 249
            // = 176 is capped at 171. The outer ones move at 8.75 and rest from age 23.
            return {std::min(static_cast<int>(25.0 * m - 249), 171), std::max(static_cast<int>(889 - 25.0 * m), 469),
                    std::min(static_cast<int>(8.75 * m - 239), -41), std::max(static_cast<int>(879 - 8.75 * m), 681)};
        case PANEL_OPEN: return {171, 469, -41, 681};
        case PANEL_CLOSING: {
            // A training start slides the panel away at about half the usual speed: at age 5 the
            // left edge is at 61 instead of -54.
            const bool trainingStart = menuSubState(menu) == 1000;
            const int a = trainingStart ? 22 : 45;
            const int b = trainingStart ? 10 : 20;
            return {171 - a * m, 469 + a * m, -41 - b * m, 681 + b * m};
        }
        // Any other flag puts the pieces far outside the picture, so no caller has to skip the
        // drawing.
        default: return {-4000, 4000, -4000, 4000};
    }
}

void drawStripes(const CMover* menu) {
    const bool training = isTrainingMenuPage(menu);
    const bool entering = menu->onUpdate == openSuperPlayReplayList || menu->onUpdate == openUserReplayList;
    const bool superPlay = menu->onUpdate == openSuperPlayReplayList || menu->onUpdate == updateSuperPlayReplayList;
    const bool userList = menu->onUpdate == openUserReplayList || menu->onUpdate == updateUserReplayList;
    if (!training && !superPlay && !userList) return;
    const int m = menu->age;
    double f = 1;
    // The stripes fade in over 30 steps of age on the first training page and on the replay lists'
    // opening callbacks, and fade out over 20 on training page 3.
    if (menu->onUpdate == trainingMenuPages[0] || entering) f = m / 30.0;
    if (training && menu->onUpdate == trainingMenuPages[3]) f = 1 - m / 20.0;
    const int image = menuDecoSlots[training ? 0 : userList ? 1 : 2];
    setTextureFilter(1);
    if (training) setDrawBrightness(255, 16, 128);
    else if (superPlay) setDrawBrightness(0, 255, 96);
    else setDrawBrightness(0, 255, 196);
    const double spacing = training ? 218.5 : 220;
    // Moves one unit per frame. On the replay lists a shift of 219 is followed by 0, just as the
    // next image reaches the place at 220, so the loop joins up.
    const double shift = training ? frameCounter % 218 + 0.5 : frameCounter % 220;
    for (int c = 0; c < 6; ++c) {
        // The stripes rise at 45 degrees, so at height 240 a column crosses x0 + 568: columns 2
        // and 3 would cross at 220 and 420, where the menu window stands.
        if (c == 2 || c == 3) continue;
        setBlendMode(BLEND_NORMAL, static_cast<int>((waveValue(frameCounter + 128 * c, 4) / 2 + 128) * f));
        const double x0 = -748 + 200 * c;
        for (int k = 0; k < 7; ++k) {
            const double d = spacing * k + shift;
            drawImageRotated(image, 1, 0, x0 + std::cos(STRIPE_ANGLE) * d, 808 + std::sin(STRIPE_ANGLE) * d, 0.625,
                             STRIPE_ANGLE);
        }
    }
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, 255);
    // Sets the filter off rather than restoring it, which matches drawOptionsMenuPages: it has the
    // filter off when it draws the panel.
    setTextureFilter(0);
}

}  // namespace

void drawMenuPanelBackground(CMover* menu) {
    WindowPlacementScope placement(PANEL_PLACEMENT);
    const PanelEdges e = panelEdges(menu);
    const bool up = isUprightLayout(settings.screenLayout);
    const int m = menu->age;
    drawImageRotated(l01SSlots[0], 1, 0, e.left + 153, 240, 0.625, 0);
    drawImageRotated(r01SSlots[0], 1, 0, e.right - 153, 240, 0.625, 0);
    setDrawBrightness(112, 112, 112);
    drawImageRotated(l01Slots[0], 1, 0, up ? e.left - 5 : e.left, 240, up ? 0.64375 : 0.625, 0);
    drawImageRotated(r01Slots[0], 1, 0, up ? e.right + 5 : e.right, 240, up ? 0.64375 : 0.625, 0);
    setDrawBrightness(140, 140, 140);
    drawImageRotated(l02Slots[0], 1, 0, e.outerLeft, 240, 0.625, 0);
    drawImageRotated(r02Slots[0], 1, 0, e.outerRight, 240, 0.625, 0);
    if (up) {
        double u = 0;
        double v = 0;
        if (menuPanelFlag(menu) == PANEL_OPENING) {
            // Opening, the outer pair arrives at age 7 and the inner pair at age 5. Closing, both
            // wait until age 7 and stop at offsets of 100 and 90, reached at ages 15 and 16.
            u = std::max(0, 80 - 12 * m);
            v = std::max(0, 60 - 14 * m);
        } else if (menuPanelFlag(menu) == PANEL_CLOSING && m >= 7) {
            u = std::min(100, 12 * m - 72);
            v = std::min(90, 9 * m - 54);
        }
        setDrawBrightness(196, 196, 196);
        drawImageRotated(r02Slots[0], 1, 1, 320, 605 + u, 0.54375, 4.712388981);
        drawImageRotated(l02Slots[0], 1, 1, 320, -125 - u, 0.54375, 4.712388981);
        setDrawBrightness(255, 255, 255);
        drawImageRotated(l02Slots[0], 1, 0, 320, 615 + v, 0.54375, 4.712388981);
        drawImageRotated(r02Slots[0], 1, 0, 320, -135 - v, 0.54375, 4.712388981);
    }
    setDrawBrightness(255, 255, 255);
    drawStripes(menu);
}

void drawMenuSideArrows(bool hideLeft, bool hideRight, double leftX, double rightX, double y) {
    const int filter = getTextureFilter();
    setTextureFilter(1);
    // The same wave is subtracted on the left and added on the right, so the arrows swing apart
    // and together. Both use the same images, turned by three quarters and one quarter of a
    // circle.
    const double d = waveValue(frameCounter, 14) / 200.0;
    if (!hideLeft) {
        drawImageRotated(msCursorSlots[1], 1, 0, leftX - d, y, 0.18, 4.712388981);
        drawImageRotated(msCursorSlots[0], 1, 0, leftX - d, y, 0.18, 4.712388981);
    }
    if (!hideRight) {
        drawImageRotated(msCursorSlots[1], 1, 0, rightX + d, y, 0.18, 1.570796327);
        drawImageRotated(msCursorSlots[0], 1, 0, rightX + d, y, 0.18, 1.570796327);
    }
    setTextureFilter(filter);
}
