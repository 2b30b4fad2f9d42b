// The compact break timer of the upright layouts: the panel's break timer at
// 0.65 of its size, sliding in at the left of the play field with a break.
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"


namespace {
// Slides the compact timer in and out and draws it: the backing, then the gauge inside a clip
// window that opens with the shutter value, then the figures with the clip lifted.
// updatePanelSlide moves hudState.panelSlide, and drawShipGaugeOverlay draws nothing while that is
// at its outer stop. Fill, age and share come from the current break controller; without one the
// gauge is empty, and BOOST shows just its backing and time.
constexpr double SLIDE_OUT = 120;
constexpr double SLIDE_IN = 212;
constexpr double ELECTRIC_SCALE = 0.403;
constexpr double GAUGE_SCALE = 0.40625;


// shift is added to the first two groups of offsets and not to the last; the drawing passes 0
// without a controller and -1.5 with one.
BoostTimeLayout overlayBoostTime(double shift) {
    return {0.4875, 5.85, {-14.3 + shift, 9.1 + shift, 32.5 + shift}, {20.15 + shift, -3.25 + shift}, {-5.85, -0.65}};
}

}  // namespace

void updatePanelSlide() {
    if (!isVerticalLayout(settings)) return;
    if (playSession.gameMode == GAME_MODE_BOOST) {
        hudState.panelSlide = SLIDE_IN;
        return;
    }
    const int state = targetShip()->breakState;
    // The way in from 120 to 212 takes 10 calls at 10 each, the way out 16 calls at 6. Other break
    // states leave the panel where it is.
    if (state == BREAK_STARTING) hudState.panelSlide = std::min(SLIDE_IN, hudState.panelSlide + 10);
    else if (state == BREAK_OFF) hudState.panelSlide = std::max(SLIDE_OUT, hudState.panelSlide - 6);
}

void drawShipGaugeOverlay() {
    if (hudState.panelSlide <= SLIDE_OUT) return;
    // Before the first break of the run no ship started one: the shown ship
    // stands in, its shutters at rest.
    const CMyShip* b = breakLinks.breakStarterShip != nullptr ? breakLinks.breakStarterShip : targetShip();
    const int X = static_cast<int>(hudState.panelSlide + shakeOffset.x);
    const int Y = static_cast<int>(2.5 * bossGaugeHudShift + 89 + shakeOffset.y) + (playSession.gameMode == GAME_MODE_TIME_ATTACK ? 30 : 0);
    const double v = breakLinks.breakStarterShip != nullptr ? hudState.breakIndicator[playerOfShip(b)] : (playSession.gameMode == GAME_MODE_BOOST ? 16 : 0);
    // The clip calls below change the draw region, so the caller's region is kept here and must be
    // put back on every way out after this point.
    int savedRegion[4];
    getDrawRegion(&savedRegion[0], &savedRegion[1], &savedRegion[2], &savedRegion[3]);

    int clipTop = static_cast<int>(Y - 75.4);
    int clipBottom = static_cast<int>(Y + 29.9);
    if (playSession.gameMode == GAME_MODE_BOOST) {
        // The window follows the shutter value v. At rest, v = 16, it runs from Y - 29.9 to Y -
        // 14.3; fully open, v = 75, from about Y - 64 to Y + 20.
        clipTop = static_cast<int>(Y - 0.65 * (0.9 * (v - 16) + 46));
        clipBottom = static_cast<int>(Y + 0.65 * (0.9 * (v - 16) - 22));
    }
    const int clipLeft = static_cast<int>(X - 35.75);
    const int clipRight = static_cast<int>(X + 41.6);

    if (playSession.gameMode == GAME_MODE_BOOST)
        drawImageRotatedXY(X + 3, Y - 22 - 0.02 * (v - 16), 96, 96, 0.52, 0.082 + 0.006 * (v - 16), 0,
                           verticalUnderSheetSlots[0], 0);
    else
        drawImageCell(verticalUnderSheetSlots, 0, X + 3, Y - 22, 0.52);

    const CMover* controller = breakLinks.currentBreakController;
    // Drawn before the clip is set, so the shutters, which are nearly closed at rest, do not cut
    // the time.
    if (playSession.gameMode == GAME_MODE_BOOST && controller == nullptr) {
        setBlendMode(BLEND_NORMAL, hudState.breakHudAlpha + 128);
        drawBoostTime(overlayBoostTime(0), X, Y - 22.1);
    }
    setClipAtLayout(clipLeft, clipTop, clipRight, clipBottom);
    if (playSession.gameMode == GAME_MODE_BOOST && controller == nullptr) {
        setBlendMode(BLEND_NORMAL, 255);
        setDrawRegion(savedRegion[0], savedRegion[1], savedRegion[2], savedRegion[3]);
        return;
    }
    const int n = controller != nullptr ? controller->maxHp : 100;
    int c = controller != nullptr ? controller->hp : 0;
    const int age = controller != nullptr ? controller->age : 0;

    const int type = std::clamp<int>(b->shipType, 0, 3);
    const int* gauge = breakGaugeImagesOf(type);
    const int ax = static_cast<int>(X + 3.9) - (type == SHIP_TYPE_III ? 1 : 0);
    const int ay = static_cast<int>(Y - 13);
    int e = 0;
    if (playSession.gameMode == GAME_MODE_BOOST && b->breakState != BREAK_OFF) {
        e = 9;
        drawBoostTimerDial(age, static_cast<int>(X + 3.9), static_cast<int>(Y - 22.1), 32, b, 0.455);
    }
    // Replaces the 9 set above, so this ship type keeps an offset of 5 during a BOOST break too.
    if (type == SHIP_TYPE_III) e = 5;
    const double ayFill = ay + 0.65 * e;
    drawImageCell(gauge, 0, ax, ayFill, GAUGE_SCALE);

    // A cycle of three frames: none, added, then drawn in the blend mode already set. Without a
    // controller age is 0, so the fill is skipped.
    if (age % 3 != 0) {
        if (age % 3 == 1) setBlendMode(BLEND_ADD, 255);
        int f = b->breakState == DOUBLE_BREAK_ON ? 2 : 1;
        // hp may exceed maxHp. With 700 of 540 a whole gauge is drawn in image 2 first, then the
        // remaining 160 over it in image 1.
        if (c > n) {
            drawImageCell(gauge, 2, ax, ayFill, GAUGE_SCALE);
            f = 1;
            c -= n;
        }
        if (playSession.gameMode != GAME_MODE_BOOST) {
            const GaugeFillClip g = gaugeFillClipOf(type);
            // The clip keeps its lower edge and moves its upper edge up by 0.65 x rise, so hp 270
            // of 540 uncovers half of g.a. The test of n avoids a division by zero.
            const double rise = n != 0 ? static_cast<double>(g.a) * c / n : 0.0;
            setClipAtLayout(static_cast<int>(ax - 65), static_cast<int>(ayFill - 0.65 * (rise - g.b)),
                            static_cast<int>(ax + 65), static_cast<int>(ayFill + 0.65 * g.b));
        }
        drawImageCell(gauge, f, ax, ayFill, GAUGE_SCALE);
    }
    // Lifts both the shutter window and the fill window, so the figures below are drawn whole.
    resetClip();

    if (playSession.gameMode == GAME_MODE_BOOST) {
        drawLockElectric(age, X + 1.95, Y - 22.1, ELECTRIC_SCALE);
        setBlendMode(BLEND_NORMAL, 255);
        drawBoostTime(overlayBoostTime(-1.5), X, Y - 22.1);
        if (boostTimeFlashPhase() && age % 4 == 0) {
            setBlendMode(BLEND_ADD, 255);
            drawBoostTime(overlayBoostTime(-1.5), X, Y - 22.1);
        }
    } else {
        const double r = controller != nullptr ? breakShareLeft(controller, targetShip()) : 0.0;
        const double xo = r >= 1 ? 5 : 0;
        const int* font = b->breakState == DOUBLE_BREAK_ON ? breakTimerFont2Slots : breakTimerFontSlots;
        drawLockElectric(frameCounter, X + 1.95, Y + 17.3, ELECTRIC_SCALE);
        setBlendMode(BLEND_NORMAL, 255);
        // The share is drawn as whole per cent and one further digit: 0.7345 gives 73 and then 734
        // % 10 = 4. From 1 up the whole part has three digits, and xo moves everything 5 to the
        // right.
        drawNumber(static_cast<int>(100 * r), font, X - 7.8 + xo, Y + 16, 0.65, 7.8);
        drawImageCell(font, 10, X + 7.15 + xo, Y + 16, 0.65);
        drawNumber(static_cast<int>(1000 * r) % 10, font, X + 11.7 + xo, Y + 16, 0.65, 0);
        drawImageCell(font, 11, X + 26.65 + xo, Y + 16, 0.65);
    }
    setBlendMode(BLEND_NORMAL, 255);
    setDrawRegion(savedRegion[0], savedRegion[1], savedRegion[2], savedRegion[3]);
}
