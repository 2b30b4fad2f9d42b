// Panel design 1 of the horizontal layouts: the players' panels with their
// lights, the warning lamps of a full-gauge break and the sliding covers.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"

namespace {
constexpr double WARNING_LAMP_SCALE = 0.4000000059604645;
// Positions are layout units, before shake. The third and fourth lamps sit further inward than the
// rest: x 10 against -18 on the left, 712 against 739 on the right. LAMP_Y serves both sides, so
// the three tables must keep the same length and order.
constexpr double LEFT_LAMP_X[7] = {-18, -18, 10, 10, -18, -18, -18};
constexpr double RIGHT_LAMP_X[7] = {739, 739, 712, 712, 739, 739, 739};
constexpr double LAMP_Y[7] = {38, 88, 188, 239, 339, 389, 444};

// Brightness, blend mode and texture filter are shared drawing state. The filter is read first and
// put back at the end, while brightness and blend go back to fixed defaults.
void drawWarningLamps() {
    const int filter = getTextureFilter();
    setTextureFilter(0);
    if (playSession.gameMode == GAME_MODE_BOOST) setDrawBrightness(255, 255, 0);
    else setDrawBrightness(0, 255, 0);
    // The cue caps the lamps' brightness while it is small.
    const double cap = 8.5 * hudState.breakWarningCue;
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < 7; ++k) {
            // Each lamp runs 10 frames ahead of the one above it, so the pulse travels along the
            // column. Both sides use the same k and therefore pulse together.
            const int w = waveValue(frameCounter + 10 * k, 8) / 3 + 64;
            // With a cue of 4 the cap is 34, so a lamp whose w is 64 is drawn at 34. At a cue of
            // 10 the cap is 85 and the same lamp shows its full 64.
            setBlendMode(BLEND_ADD, w < cap ? w : static_cast<int>(cap));
            const double x = side == 0 ? LEFT_LAMP_X[k] : RIGHT_LAMP_X[k];
            drawImageRotated(itemLightSlots[0], 1, 0, x + shakeOffset.x, LAMP_Y[k] + shakeOffset.y,
                             WARNING_LAMP_SCALE, 0);
        }
    }
    setTextureFilter(filter);
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, 255);
}

// The visible band grows from the bottom edge by 7 units a frame: nothing at age 0, y 270
// downwards at age 30, the full height from age 69. The clip stays set until the caller resets it.
void clipRisingLight(int age) { setClipAtLayout(0, 480 - 7 * age, 800, 480); }
}  // namespace

// For each player the panel body goes down first, then the frame cells, then the light. The small
// layout starts at k = 1, which leaves out the outermost cell on both sides (x 0 and x 722).
void drawPlayerPanels() {
    const int u = settings.screenLayout == LAYOUT_HORIZONTAL_SMALL ? 1 : 0;
    if (playSession.joinStates[0] == JOIN_PLAYING) {
        drawPlayerPanelBody(0);
        for (int k = u; k <= 2; ++k) drawImageCellShaken(mainPanelSlots, k, 80 * k, 240, 0.625, 0);
        drawPanelLight(1, 0);
    } else {
        // A player who is not playing gets cells 5, 4 and 3 where a playing one has 0, 1 and 2. No
        // panel body is drawn for that side.
        for (int k = u; k <= 2; ++k) drawImageCellShaken(mainPanelSlots, 5 - k, 80 * k, 240, 0.625, 1);
        drawImageCellShaken(panelLockMaskSlots, 0, 111, 456.5, 0.625, 0);
        drawPanelLight(0, 1);
    }
    if (playSession.joinStates[1] == JOIN_PLAYING) {
        drawPlayerPanelBody(1);
        for (int k = u; k <= 2; ++k) drawImageCellShaken(mainPanelSlots, k, 722 - 80 * k, 240, 0.625, 1);
        drawImageCellShaken(panelLockMaskSlots, 0, 611, 456.5, 0.625, 0);
        drawPanelLight(1, 1);
    } else {
        for (int k = u; k <= 2; ++k) drawImageCellShaken(mainPanelSlots, 5 - k, 722 - 80 * k, 240, 0.625, 0);
        drawPanelLight(0, 0);
    }
    if (hudState.breakWarningCue > 0) drawWarningLamps();
    // The covers come last so that they lie over panels, lights and lamps. The cue pushes them
    // outward: at 20 they stand at x -20 and 742, at 0 they are back at 0 and 722.
    drawImageCellShaken(outCoverImages(), 0, -hudState.breakWarningCue, 240, 0.625, 0);
    drawImageCellShaken(outCoverImages(), 0, 722 + hudState.breakWarningCue, 240, 0.625, 0);
}

// Active picks the cell and flip picks the side that goes with it: an active light is at the left
// without flip and at the right with it, an inactive one the other way round.
void drawPanelLight(unsigned char active, unsigned char flip) {
    if (hudState.breakHudAlpha < 1) return;
    setTextureFilter(0);
    const CMover* controller = breakLinks.currentBreakController;
    // Without a controller the age counts as 0, which the age tests below read as a break that has
    // just begun.
    const int age = controller != nullptr ? controller->age : 0;
    const int state = targetShip()->breakState;
    int passes = 1;
    if (state == BREAK_STARTING) {
        setBlendMode(BLEND_ADD, 255);
        clipRisingLight(age);
    } else if (state == BREAK_ON) {
        // Blending is additive, so a second pass over the same spot brightens the light. This
        // lasts for the first 190 frames of a break.
        passes = age < 190 ? 2 : 1;
    }
    for (int i = 0; i < passes; ++i) {
        // Past its age 85 a double break's parameter turns negative: the
        // platform clamps it to transparent.
        setBlendMode(BLEND_ADD, state > BREAK_ON ? (85 - age) * 3 : hudState.breakHudAlpha);
        if (active) drawImageCellShaken(panelLightSlots, 0, flip ? 634 : 88, 240, 0.625, flip);
        else drawImageCellShaken(panelLightSlots, 1, flip ? 89 : 632, 240, 0.625, flip);
    }
    // The second light is wiped in from the bottom by the controller's age. With no controller no
    // clip is set and it shows at full height.
    if (state == BREAK_OFF || state == DOUBLE_BREAK_STARTING || state == DOUBLE_BREAK_ON) {
        if (controller != nullptr) clipRisingLight(age);
        const int n = state == DOUBLE_BREAK_ON && age < 120 ? 2 : 1;
        setBlendMode(BLEND_ADD, hudState.breakHudAlpha);
        for (int i = 0; i < n; ++i) {
            if (active) drawImageCellShaken(panelLightDBSlots, 0, flip ? 633 : 88, 240, 0.625, 0);
            else drawImageCellShaken(panelLightDBSlots, 1, flip ? 87 : 632, 240, 0.625, 0);
        }
    }
    // Either branch above may have left a clip behind, and without the reset it would cut off
    // whatever is drawn next. The filter is set to 1 here, not to the value it had on entry.
    setBlendMode(BLEND_NORMAL, 255);
    resetClip();
    setTextureFilter(1);
    setDrawBrightness(255, 255, 255);
}
