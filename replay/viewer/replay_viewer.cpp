/*
 * Turns the buttons held by the replay's viewer into a number of ticks and shows them on a small
 * movable guide. readReplayViewerControls reads one player's input and leaves the held flags, the
 * guide's position and its idle count in viewerState. drawReplayInputOverlay draws from that state
 * alone, as a fading horizontal strip or as a plain column. placeInputDisplay sets the starting
 * position for the style and layout.
 */
#include "replay/viewer/viewer.hpp"

#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "frontend/frontend.hpp"
#include "platform/platform.hpp"
#include "replay/lists/lists.hpp"
#include "replay/recorder/recorder.hpp"

ViewerState viewerState;

namespace {

struct GuideBounds {
    double left, right, top, bottom;
};

GuideBounds boundsOf(int layout) {
    switch (layout) {
    case 1:
    case 2: return {92, 611, -68, 529};
    case 4:
    case 5: return {92, 698, -172, 745};
    default: return {-96, 822, -40, 520};
    }
}

bool held(std::uint32_t word, int mask) { return (word & static_cast<std::uint32_t>(mask)) != 0; }

// The caption cells of freeze, fast-forward and skip.
constexpr int CONTROL_COUNT = 3;

// The index order, freeze, fast and skip, must match the order of the images in replayGuideSlots,
// since drawCaption uses the same index for both.
unsigned char heldControl(int k) {
    if (k == 0) return viewerState.viewerFreezeHeld;
    if (k == 1) return viewerState.viewerFastHeld;
    return viewerState.viewerSkipHeld;
}

// Leaves additive blending on when its control is held, so the callers set the normal blend before
// each caption and again after the last.
void drawCaption(int k, double x, double y) {
    drawImageRotated(replayGuideSlots[k], 1, 0, x, y, 0.5, 0);
    drawImageRotated(replayGuide2Slots[0], 1, 0, x + 13 + 16, y, 0.5, 0);
    if (heldControl(k) != 0) {
        setBlendMode(BLEND_ADD, 64 + waveValue(frameCounter, 9) / 6);
        drawImageRotated(particleBlueSlots[0], 1, 0, x, y, 1.5, 0);
    }
}

void drawFirstStyle() {
    const double x = viewerState.inputDisplayX;
    const double y = viewerState.inputDisplayY;
    const int alpha = inputDisplayAlpha(viewerState.viewerIdleFrames);
    // Returns before the clip is set, so a faded strip leaves the drawing state untouched.
    if (alpha <= 0) return;
    // Clips to 282 x 28 pixels around the centre: at 533, 443 that is 392 to 674 across and 429 to
    // 457 down.
    setClipAtLayout(static_cast<int>(x - 141), static_cast<int>(y - 14), static_cast<int>(x + 141),
                    static_cast<int>(y + 14));
    setBlendMode(BLEND_NORMAL, alpha);
    // The factors stretch a 128 x 8 image, turned about its middle at 64, 4, to the strip's 270 x
    // 16.
    drawImageRotatedXY(x, y, 64, 4, 270 / 128.0, 16 / 8.0, 0, confirmWindowBackSlots[0], 0);
    drawWindowFrame(x, y, 270, 16, 0.5, 270 / 20.0, 1);
    const double captionX[CONTROL_COUNT] = {x - 124, x - 34, x + 56};
    for (int k = 0; k < CONTROL_COUNT; ++k) {
        setBlendMode(BLEND_NORMAL, alpha);
        drawCaption(k, captionX[k] + 16, y);
    }
    setBlendMode(BLEND_NORMAL, 255);
    resetClip();
}

void drawSecondStyle() {
    const double x = viewerState.inputDisplayX;
    const double y = viewerState.inputDisplayY;
    for (int k = 0; k < CONTROL_COUNT; ++k) {
        setBlendMode(BLEND_NORMAL, 255);
        // The rows stand at y - 20, y and y + 20, with fast-forward on the guide's own position.
        drawCaption(k, x, y + 20 * (k - 1));
    }
    setBlendMode(BLEND_NORMAL, 255);
}

}  // namespace

// Stays at 255 up to 206 idle frames (4 * 64 = 256, clamped), is 252 at 207 and reaches 0 at 270.
int inputDisplayAlpha(int idleFrames) { return std::clamp(4 * (270 - idleFrames), 0, 255); }

// Returns the ticks to run, 1 with nothing held. The tests run in rising priority, so skip beats
// fast-forward and both beat freeze.
int readReplayViewerControls() {
    const InputRecord& in = inputRecords[replaySession.replayViewer == 1 ? 1 : 0];
    const std::uint32_t word = in.current;
    const bool loading = countPendingLoads() != 0;
    int result = 1;
    viewerState.viewerFreezeHeld = held(word, in.playButton1) ? 1 : 0;
    if (viewerState.viewerFreezeHeld != 0) result = VIEWER_FREEZE_TICKS;
    viewerState.viewerFastHeld = held(word, in.playButton2) ? 1 : 0;
    // While loads are pending the button still lights its caption but does not change the speed;
    // the result stays 1, or 0 if freeze is held too.
    if (viewerState.viewerFastHeld != 0 && !loading) result = VIEWER_FAST_TICKS;
    viewerState.viewerSkipHeld = held(word, in.playButton3) ? 1 : 0;
    if (viewerState.viewerSkipHeld != 0 && !loading) {
        result = VIEWER_SKIP_TICKS;
        // Set only when the skip takes effect, and not cleared here when the button is let go.
        replaySession.replaySkipUsed = 1;
    }
    const double oldX = viewerState.inputDisplayX;
    const double oldY = viewerState.inputDisplayY;
    if ((word & INPUT_LEFT) != 0) viewerState.inputDisplayX -= 3;
    if ((word & INPUT_RIGHT) != 0) viewerState.inputDisplayX += 3;
    if ((word & INPUT_UP) != 0) viewerState.inputDisplayY -= 3;
    if ((word & INPUT_DOWN) != 0) viewerState.inputDisplayY += 3;
    const GuideBounds b = boundsOf(settings.screenLayout);
    // Clamped on every call, not just after a move, so a guide left outside the bounds by a change
    // of layout is pulled back in.
    viewerState.inputDisplayX = std::clamp(viewerState.inputDisplayX, b.left, b.right);
    viewerState.inputDisplayY = std::clamp(viewerState.inputDisplayY, b.top, b.bottom);
    const bool anyHeld = viewerState.viewerFreezeHeld != 0 || viewerState.viewerFastHeld != 0 || viewerState.viewerSkipHeld != 0;
    // Compared after the clamp: a stick pushed against the edge, or opposite directions held
    // together, moves nothing and counts as idle.
    const bool moved = viewerState.inputDisplayX != oldX || viewerState.inputDisplayY != oldY;
    // Only the first style fades out when the viewer leaves the controls alone.
    if (replayForm().guideSecondStyleOnly) viewerState.viewerIdleFrames = 0;
    else if (!anyHeld && !moved) viewerState.viewerIdleFrames += 1;
    else viewerState.viewerIdleFrames = 0;
    return result;
}

void placeInputDisplay() {
    struct Place {
        double x, y;
    };
    const bool second = replaySession.replayFromSuperPlayList != 0 || replayForm().guideSecondStyleOnly;
    Place p{};
    switch (settings.screenLayout) {
    case 1:
    case 2: p = second ? Place{493, 446} : Place{361, 445}; break;
    case 4: p = second ? Place{410, 650} : Place{410, 560}; break;
    case 5: p = second ? Place{310, 650} : Place{312, 560}; break;
    default: p = second ? Place{620, 380} : Place{533, 443}; break;
    }
    viewerState.inputDisplayX = p.x;
    viewerState.inputDisplayY = p.y;
    // Restarts the fade, so the first style appears at full alpha.
    viewerState.viewerIdleFrames = 0;
}

// Clears only the lit captions; the guide's position and idle count are kept.
void clearViewerHeldControls() {
    viewerState.viewerFreezeHeld = 0;
    viewerState.viewerFastHeld = 0;
    viewerState.viewerSkipHeld = 0;
}

void drawReplayInputOverlay() {
    if (replayState.replayEventsActive == 0) return;
    const bool upright = isUprightLayout(settings.screenLayout);
    if (upright) layoutPlacement.scaleLarge = 1.6;
    if (replaySession.replayFromSuperPlayList != 0 || replayForm().guideSecondStyleOnly) drawSecondStyle();
    else drawFirstStyle();
    // Sets the fixed value 2.016 instead of restoring a saved one, so in upright layouts later
    // drawing finds 2.016 whatever was there before.
    if (upright) layoutPlacement.scaleLarge = 2.016;
}
