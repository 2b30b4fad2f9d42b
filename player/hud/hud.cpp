// The in-game HUD over the drawn world: the side panels of the horizontal
// layouts, the break-gauge panel, the score line, the star counter, the
// hi-score and the bottom bar, in that order.
#include <algorithm>
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"


// Holds the HUD's shared state and draws the whole HUD once per call of drawGameHud. The
// horizontal layouts get side panels before the common parts and the bottom bar after them; the
// demo stage leaves out the score, stars and hi-score. Which form and which image tables are used
// is kept in pointers that other code switches, setHudModeTables doing so from the game mode. The
// small drawing helpers here also serve the other HUD sources.
HudState hudState;
const HudForm GAME_HUD = {true, shotTypeOfShip};
namespace {
const HudForm* activeHudForm = &GAME_HUD;
}  // namespace
const HudForm& hudForm() { return *activeHudForm; }
// Keeps only the address, so the form must live as long as it is in use; a temporary would leave
// the pointer dangling.
void useHudForm(const HudForm& form) { activeHudForm = &form; }
const int* hudItemInfoImages = itemInfoSlots;
const int* hudLockPanelImages = lockInfoPanelACSSlots;

namespace {

bool isHorizontalLayout() {
    return settings.screenLayout == LAYOUT_HORIZONTAL_SMALL || settings.screenLayout == LAYOUT_HORIZONTAL_LARGE;
}


// One departure is enough: a continue, a mid-game join, a retried stage or either of two rule
// words off its expected value.
bool scoreIsTinted() {
    return playSession.continueCount > 0 || playSession.midGameJoinFlag == 1 || settings.ruleWords[3] != 2 || settings.ruleWords[2] != 1 ||
           stageProgress.stageRetriedFlag == 1;
}

void drawRunningScore(double x, double y) { drawTwoWordScore(runningResult.score.high, runningResult.score.low, x, y); }
}  // namespace

void drawImageCell(const int* images, int frame, double x, double y, double scale, int flip) {
    drawImageRotated(images[frame], 1, flip, x, y, scale, 0);
}

void drawImageCellShaken(const int* images, int frame, double x, double y, double scale, int flip) {
    drawImageCell(images, frame, x + shakeOffset.x, y + shakeOffset.y, scale, flip);
}

int hudPulse(int degrees) {
    // The double remainder brings negative angles into the table: -90 becomes 270, which gives 0.
    // At 90 the sum reaches 256, hence the cap at 255.
    const double v = std::floor((degreeTable[((degrees % 360) + 360) % 360].sine + 1) * 128 + 0.5);
    return std::min(255, static_cast<int>(v));
}

void drawGameHud() {
    const bool horizontal = isHorizontalLayout();
    if (horizontal) {
        if (panelType == 0) {
            drawLayoutSidePanels();
            drawInfoPanelType0();
        } else if (panelType == 1) {
            drawPlayerPanels();
            drawInfoPanelType1();
        }
    }
    drawGaugePanel();
    if (world.screen != demoStageScript) {
        drawPlayerScoreHud();
        drawStarCounterHud();
        // drawHiScoreHud has one more test of its own, for runs with a stage start code above 0.
        if (replaySession.replayMode != REPLAY_PLAYBACK && playSession.continueCount == 0 && playSession.midGameJoinFlag == 0 && !isNonStandardRules())
            drawHiScoreHud();
    }
    if (horizontal) {
        // Cleared before the bar so that no earlier clip cuts it, and again after it so that none
        // set there stays on.
        resetClip();
        drawHudBottomBar();
        resetClip();
    }
}

void drawPlayerScoreHud() {
    // The tint reaches only the header image; the brightness is back to full before the figures
    // are drawn.
    if (scoreIsTinted()) setDrawBrightness(255, 32, 32);
    setTextureFilter(1);
    drawImageRotatedFlipFirst(0, scoreHeaderSlots[0], 1, 199, 13, 0.625, 0);
    setDrawBrightness(255, 255, 255);
    drawRunningScore(264, 13);
    // A full gauge with many stars in BOOST makes the score flash green.
    if (playSession.gameMode == GAME_MODE_BOOST && breakMeter.breakGauge == BREAK_GAUGE_FULL && scoreCounters.itemCounters[1] >= 10000 &&
        world.stage.inGameFrame % 5 == 0) {
        // A second pass over the figures already drawn. Brightness and blend mode are shared
        // drawing state, so both are put back afterwards.
        setBlendMode(BLEND_ADD, 255);
        setDrawBrightness(0, 255, 0);
        drawRunningScore(264, 13);
        setDrawBrightness(255, 255, 255);
        setBlendMode(BLEND_NORMAL, 255);
    }
}

void drawStarCounterHud() {
    // TIME ATTACK shows no next extend, and its star turns with panelScrollCounter, not
    // frameCounter.
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) {
        drawImageCell(hudItemInfoImages, 0, 519, 27, 0.625);
        drawImageCell(starMSlots, panelScrollCounter / 2 % 20, 499, 27, 0.17);
        drawNumberAtAngle(scoreCounters.itemCounters[1], itemGetDigitSlots, 3, 539, 26.5, 0.4, 0);
        return;
    }
    drawImageCell(hudItemInfoImages, 0, 479, 27, 0.625);
    drawImageCell(starMSlots, frameCounter / 2 % 20, 417, 27, 0.17);
    // The clamp keeps the index inside the table, so past the last extend the last threshold goes
    // on being shown.
    if (canGainLife())
        drawNumberAtAngle(scoreCounters.extendThresholds[std::clamp(scoreCounters.nextExtendIndex, 0, EXTEND_THRESHOLD_COUNT - 1)],
                          itemGetDigitSlots, 3, 542, 26.5, 0.4, 0);
    else
        drawGlyphText(fontAlphabet01Slots, "-----", 511, 27, 0.6, -4.0, 0);
    drawNumberAtAngle(scoreCounters.itemCounters[1], itemGetDigitSlots, 3, 462, 26.5, 0.4, 0);
}

void drawHiScoreHud() {
    if (stageProgress.stageStartCode > 0) return;
    drawImageRotatedFlipFirst(0, scoreHeaderSlots[2], 1, 403, 13.5, 0.625, 0);
    const TwoWordScore& hi = hiScoreRecord.score;
    const TwoWordScore& run = runningResult.score;
    // The high word decides and the low word counts only on a tie. The test is strict, so a run
    // that equals the record already takes its place and flashes.
    if (hi.high > run.high || (hi.high == run.high && hi.low > run.low)) {
        drawTwoWordScore(hi.high, hi.low, 448, 13);
        return;
    }
    drawRunningScore(448, 13);
    if (frameCounter % 5 == 0) {
        setBlendMode(BLEND_ADD, 255);
        drawRunningScore(448, 13);
        setBlendMode(BLEND_NORMAL, 255);
    }
}

// Reads the game mode, so it must run after the mode is set and again when it changes.
void setHudModeTables() {
    // Indexed by game mode, so the order of the entries must follow the order of the modes; the
    // clamp below keeps other values within these four.
    static const int* const LOCK_PANELS[4] = {lockInfoPanelACSSlots, lockInfoPanelACOSlots, lockInfoPanelACUSlots,
                                              lockInfoPanelACTASlots};
    const int mode = std::clamp<int>(playSession.gameMode, 0, 3);
    hudItemInfoImages = mode == 3 ? itemInfoSlots : itemInfoSlots;
    hudLockPanelImages = LOCK_PANELS[mode];
}
