// The save-replay screen's drawing and the scrolling clouds it shares with
// the name entry. Draws only.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "replay/file/file.hpp"
#include "replay/lists/lists.hpp"
#include "replay/savescreen/savescreen.hpp"

namespace {

constexpr int SAVE_LIST_HELP = 134;
constexpr int PANEL_HALF_HEIGHT = 195;
constexpr double PIECE_ANGLE = 4.71238898038469;  // 270 degrees
constexpr double GRADATION_TURN = 1.5707963267948966;
constexpr int CLOUD_PIECES = 10;
constexpr int CLOUD_COPIES = 4;
constexpr int DARKENING_ALPHA = 140;

// This screen's placement in the upright layouts.
constexpr UprightPlacement SAVE_LIST_PLACEMENT[4] = {{130, 1.26, 620}, {510, 1.26, 13}, {130, 2.016, 1126}, {510, 2.016, 150}};

// The level is truncated to a whole number: 255 * 0.75 = 191.25 draws at 191.
void grey(double level) {
    const int g = static_cast<int>(level);
    setDrawBrightness(g, g, g);
}

// One strip: four copies of the ten pieces, drifting left.
void cloudStrip(double y, double scale, double drift) {
    for (int i = 0; i < CLOUD_COPIES; ++i)
        for (int j = 0; j < CLOUD_PIECES; ++j) {
            // Ten pieces of 47.999 make one copy of 479.99, so the copies join without a gap. A
            // drift of one copy's width brings the same picture back, which lets the callers wrap
            // the drift unseen.
            const double x = j * 47.999 * scale - 50 + i * 479.99 * scale - drift;
            drawImageRotated(scrollCloud03RankingSlots[j], 1, 0, x, y, scale, PIECE_ANGLE);
        }
}

// The backdrop's places in the horizontal and the upright layouts.
struct BackdropPlaces {
    double bg1X, bg1Y, bg1Scale, bg2Y, bg3Y, bgScale;
    double firstStripY, firstStripGrey, secondStripY, secondStripScale;
    // Frames until the second strip's drift wraps. At half a pixel a frame it must be twice a
    // copy's width: 479.99 * 1.75 is about 840, hence 1680, and 479.99 * 2 is about 960, hence
    // 1920. Change it together with secondStripScale.
    int secondStripPeriod;
    bool gradation;
};
constexpr BackdropPlaces HORIZONTAL_BACKDROP{320, 200, 0.625, 380, 440, 0.625, 370, 216, 470, 1.75, 1680, false};
constexpr BackdropPlaces UPRIGHT_BACKDROP{250, 94, 1.0, 529, 559, 1.3, 440, 196, 560, 2, 1920, true};

}  // namespace

// Draws from back to front: the third background covers part of the first strip, and the second
// strip passes before both. The drift comes from frameCounter alone, so no scroll state is kept.
// Leaves full brightness and normal blend at 255 for the next draw.
void drawScrollingCloudBackdrop(double b) {
    const BackdropPlaces& P = isUprightLayout(settings.screenLayout) ? UPRIGHT_BACKDROP : HORIZONTAL_BACKDROP;
    const int t = frameCounter;
    grey(255 * b);
    drawImageRotated(ranBg1Slots[0], 1, 0, P.bg1X, P.bg1Y, P.bg1Scale, 0);
    drawImageRotated(ranBg2Slots[0], 1, 0, 320, P.bg2Y, P.bgScale, 0);
    grey(b * P.firstStripGrey);
    // The drift runs from 0 to 359.9 and wraps at 360, one copy's width at scale 0.75.
    cloudStrip(P.firstStripY, 0.75, (t % 3600) / 10.0);
    grey(b * 255);
    drawImageRotated(ranBg3Slots[0], 1, 0, 320, P.bg3Y, P.bgScale, 0);
    cloudStrip(P.secondStripY, P.secondStripScale, (t % P.secondStripPeriod) * 0.5);
    if (P.gradation) drawImageRotated(gradationSlots[0], 1, 0, 320, 230, 0.84, GRADATION_TURN);
    setDrawBrightness(255, 255, 255);
    // Black at 140 of 255 leaves about 45 percent of the backdrop's light under the list.
    setBlendMode(BLEND_NORMAL, DARKENING_ALPHA);
    drawRectangle(0, 0, 1280, 1280, packColour(0, 0, 0), 1);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawSaveReplayList(CMover* screen) {
    drawScrollingCloudBackdrop(0.75);
    setDrawBrightness(255, 255, 255);
    {
        // Lives only to the end of these braces, so the help box below is drawn outside this
        // placement.
        UprightPlacementScope placement(SAVE_LIST_PLACEMENT);
        drawReplayList(menuCursor(screen), screen->frictionY, USER_REPLAY_SLOTS, frameCounter, true, false,
                       LIST_BAR_SAVE, PANEL_HALF_HEIGHT);
    }
    // While a question is open onDraw is drawSaveReplayConfirm, which calls this function for the
    // list; the test then leaves the help box out.
    if (screen->onDraw == drawSaveReplayList) drawMenuHelpBox(screen, SAVE_LIST_HELP);
}

void drawSaveReplayConfirm(CMover* screen) {
    drawSaveReplayList(screen);
    drawMenuMessageWindow(screen);
}
