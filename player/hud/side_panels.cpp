// Panel design 0 of the horizontal layouts: framed panels whose shutters
// part with the break, with streaks running up the open gap.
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

// Shutters and panel bodies are drawn before the frame cells that overlap them. The large layout
// adds an outer pair of shutters and frames; the inner slots are handled the same way in both
// sizes.
void drawLayoutSidePanels() {
    if (settings.screenLayout == LAYOUT_HORIZONTAL_LARGE) {
        drawSideShutter(0, 1, 10, 6);
        drawSideShutter(1, 0, 675.5, 6);
        drawImageCellShaken(mainPanelOutsideSlots, 0, 0, 240, 0.625);
        drawImageCellShaken(mainPanelOutsideSlots, 1, 720, 240, 0.625);
    }
    if (isPlayerInGame(0)) {
        drawPlayerPanelBody(0);
        drawImageCellShaken(mainPanelSlots, 0, 120, 240, 0.625);
    } else {
        drawSideShutter(1, 1, 135, 6);  // an empty slot follows the other player
        drawImageCellShaken(mainPanelSlots, 2, 120, 240, 0.625);
    }
    if (isPlayerInGame(1)) {
        drawPlayerPanelBody(1);
        drawImageCellShaken(mainPanelSlots, 3, 600, 240, 0.625);
    } else {
        drawSideShutter(0, 0, 548.5, 6);
        drawImageCellShaken(mainPanelSlots, 1, 602, 240, 0.625);
    }
}

// The first argument chooses whose break indicator moves the shutter, and left chooses the images
// and the direction. The two are independent, so a shutter on one side can follow the player of
// the other.
void drawSideShutter(int p, unsigned char left, double x, double y) {
    const int filter = getTextureFilter();
    setTextureFilter(0);
    const double v = hudState.breakIndicator[p == 1 ? 1 : 0];
    double a = 0;
    double b = 0;
    if (playSession.gameMode == GAME_MODE_BOOST) {
        // In BOOST the shutter stays shut until the indicator passes 16. At 116 the first image
        // moves by 31 and the second by -6. In the other modes there is no such threshold: 100
        // gives 27 and -3.
        a = std::max(0.0, 0.31 * (v - 16));
        b = std::min(0.0, -0.06 * (v - 16));
    } else {
        a = 0.27 * v;
        b = -0.03 * v;
    }
    // The left shutter mirrors the motion, so 27 and -3 become -27 and 3.
    if (left) {
        a = -a;
        b = -b;
    }
    const int* images = left ? sideShutterLeftImages() : sideShutterRightImages();
    const double shx = shakeOffset.x;
    const double shy = shakeOffset.y;
    // Nothing behind the shutter needs drawing while it is shut. Once it opens, the streaks go
    // first, the black box then covers them just below y 480, and the shutter images are laid on
    // top.
    if (a != 0) {
        const double c = x + (left ? 14 : 20);
        // The position is passed without the shake because drawBreakEdgeStreaks adds it itself;
        // passing cx would apply it twice.
        if (breakLinks.currentBreakController != nullptr) drawBreakEdgeStreaks(1.0, static_cast<int>(c));
        const double cx = c + shx;
        drawBoxAtLayout(static_cast<int>(cx - 10), static_cast<int>(480 + shy), static_cast<int>(cx + 10),
                        static_cast<int>(500 + shy), packColour(0, 0, 0), 1);
    }
    drawImageAtLayoutF(static_cast<float>(x + shx + a), static_cast<float>(y + shy), images[0], 1);
    drawImageAtLayoutF(static_cast<float>(x + 0.5 + shx + b), static_cast<float>(y + shy), images[1], 1);
    setTextureFilter(filter);
}

void drawBreakEdgeStreaks(double s, int x) {
    const CMover* controller = breakLinks.currentBreakController;
    // The caller has checked for null, but the controller must also be live before its age is
    // used.
    if (controller == nullptr || controller->state != MOVER_LIVE) return;
    const int age = controller->age;
    const int state = targetShip()->breakState;
    const double sx = x + shakeOffset.x;
    const double shy = shakeOffset.y;
    if (state == DOUBLE_BREAK_ON) {
        // Three copies stand 270 * s apart and climb 4 * s a frame. After 67 frames they have
        // climbed 268 * s, almost one spacing, so the wrap back to the start hardly shows.
        for (int k = 0; k < 3; ++k)
            drawImageRotated(doubleBreakModeAnnounceSlots[frameCounter % 3], 1, 0, sx,
                             135 * s + 480 - 270 * k * s + shy - (age % 67) * 4 * s, s, 0);
    } else if (state == BREAK_ON || state == DOUBLE_BREAK_STARTING) {
        // Here the spacing is 170 * s and 85 frames at 2 * s cover exactly that, so each copy
        // takes the place of the next when the age wraps. Changing one of these numbers means
        // changing the others.
        for (int k = 0; k < 4; ++k)
            drawImageRotated(breakModeAnnounceSlots[frameCounter % 3], 1, 0, sx,
                             85 * s + 480 - 170 * k * s + shy - (age % 85) * 2 * s, s, 0);
    }
}
