// The break-gauge panel at the top right: the caption, the gauge and reserve
// bars, the level figure (the kill count in TIME ATTACK), the line markers
// and the break signs. It fades while a ship flies under it.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/services/services.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"


namespace {
// Draws the break-gauge panel from the shared gauge, reserve and level counters and from the
// target ship's break state. drawGaugePanel first updates the fade from the ships' positions, then
// draws the panel, and last the lock-on counter if there is one. The fade is taken off the alpha
// of the parts, each of which sets its own blend mode. The level figure has one form for BOOST,
// one for TIME ATTACK and one for the other modes.
constexpr int FADE_MAX = 196;
constexpr int GAUGE_BAR_LENGTH = 113;
// Turns gauge units into pixels along the bar: a gauge line at 2304 puts its marker 56.5 pixels
// from the start.
constexpr double GAUGE_PIXELS_PER_UNIT = 0.0245225694444444;  // 113 / 4608
// The break-rate digit sets: 10 frames of 14 images, digits at 0-9.
constexpr int RATE_FRAMES = 10;
constexpr int RATE_STRIDE = 14;
constexpr int RATE_POINT = 10;
constexpr int RATE_SIGN = 12;


// The sets lie one after another in the table, so cell 12 of set 2 is image 2 x 14 + 12 = 40.
int rateImage(int set, int cell) { return breakRateFont01Slots[set * RATE_STRIDE + cell]; }

bool shipUnderPanel(const CMyShip& ship) { return ship.x > 400 && ship.y > -30 && ship.y < 160; }

// BOOST: the level counter / 10 with one decimal.
void drawBoostLevelPass() {
    // The same set index is used for the sign and the point; it changes every 2 frames and repeats
    // after 20.
    const int s = frameCounter / 2 % RATE_FRAMES;
    const int level = scoreCounters.levelCounter;
    // Below 100 the counter is drawn as one number with the point laid between its digits, so 57
    // reads 5.7. From 100 up it is split, 123 into 12 and 3, each placed on its own side of the
    // point.
    if (level < 100) {
        drawImageRotated(rateImage(s, RATE_SIGN), 1, 0, 487, 82, 0.36, 0);
        drawNumberAnimated(level, RATE_FRAMES, breakRateFont01Slots, RATE_STRIDE, 2, frameCounter, -2, 534, 80, 0.36);
        drawImageRotated(rateImage(s, RATE_POINT), 1, 0, 523, 83, 0.3, 0);
    } else {
        drawImageRotated(rateImage(s, RATE_SIGN), 1, 0, 467, 82, 0.36, 0);
        drawNumberAnimated(level / 10, RATE_FRAMES, breakRateFont01Slots, RATE_STRIDE, 2, frameCounter, 4, 507, 80,
                           0.36);
        drawNumberAnimated(level % 10, RATE_FRAMES, breakRateFont01Slots, RATE_STRIDE, 2, frameCounter, -2, 534, 80,
                           0.36);
        drawImageRotated(rateImage(s, RATE_POINT), 1, 0, 525, 85, 0.3, 0);
    }
}

// One size step of the level figure: it serves values under `below`, and the x places are those
// for a panel that is not moved.
struct LevelFigureStyle {
    int below;
    double scale, signX, numberX;
    int spacing;
};
// Must stay in rising order of `below`, since the search takes the first row whose bound is above
// the value. The last bound ends the search for values under 0x7fffffff.
constexpr LevelFigureStyle LEVEL_FIGURE_STYLES[] = {
    {10, 0.55, 510, 530, 3},     {100, 0.6, 495, 530, 2},     {1000, 0.65, 475, 530, 3},
    {10000, 0.7, 455, 534, 3},   {100000, 0.7, 440, 536, 3},  {0x7fffffff, 0.7, 422, 536, 3},
};

// ORIGINAL and UNLIMITED: the displayed level counter, growing with the break.
void drawModeLevelPass(const CMyShip* t, double dx, double dy) {
    const int v = scoreCounters.levelDisplay;
    // For 1500 the search passes 10, 100 and 1000 and stops at the 10000 row: scale 0.7, sign at
    // 455, number at 534.
    const LevelFigureStyle* style = &LEVEL_FIGURE_STYLES[0];
    while (v >= style->below) ++style;
    double scale = style->scale;
    int signX = static_cast<int>(style->signX + dx);
    int numberX = static_cast<int>(style->numberX + dx);
    int spacing = style->spacing;
    int y = static_cast<int>(dy + 82);
    int period = 3;
    // This and the break adjustments below add up, but the period is overwritten: a figure rolling
    // up during BREAK_ON has its scale raised twice, by 0.1, and changes digit sets every 2
    // frames, not every frame.
    if (scoreCounters.levelCounter - v > 1) {  // the figure is rolling up
        signX -= 3;
        scale += 0.05;
        spacing += 1;
        period = 1;
    }
    // Compares by the order of the break states, so that order must be kept if a state is added.
    if (t->breakState >= BREAK_ON) {
        signX -= 3;
        scale += 0.05;
        numberX += 3;
        spacing += 1;
        period = 2;
    }
    if (t->breakState == DOUBLE_BREAK_ON) {
        numberX -= 2;
        scale += 0.05;
        signX -= 5;
        y += 5;
        period = 1;
    }
    drawImageRotated(rateImage(frameCounter / period % RATE_FRAMES, RATE_SIGN), 1, 0, signX, y, scale * 0.5, 0);
    drawNumberAnimated(v, RATE_FRAMES, breakRateFont01Slots, RATE_STRIDE, period, frameCounter, spacing, numberX, y,
                       scale * 0.5);
}

// k is the gauge line in pixels, so the marker stands over the line. The sine moves the factor
// between 0.875 and 0.925.
void drawReadyMarker(int X, int Y, double k) {
    const double pulse = 0.9 + 0.025 * std::sin(world.stage.inGameFrame * 0.08);
    drawImageCell(bombReadySlots, 0, k + X + 3, Y + 57, pulse * 0.625);
}

// Takes fixed screen coordinates plus k, so the arrow does not follow the dx and dy of the panel.
void drawLineArrow(double k) { drawImageCell(bombOkArrowSlots, frameCounter / 8 % 4, k + 434, 114, 0.625); }

// On even ages of ship 1 a second pass brightens the strip and leaves the blend mode on BLEND_ADD,
// so whoever draws next must set the mode first.
void drawFullGaugeStrip(int x, int y, int height, int frame, int fade) {
    drawGaugeSegments(height, 4608, 4608, GAUGE_BAR_LENGTH, breakGaugeSlots[frame], x, y);
    if (world.ship1.age % 2 == 0) {
        setBlendMode(BLEND_ADD, 255 - fade);
        drawGaugeSegments(height, 4608, 4608, GAUGE_BAR_LENGTH, breakGaugeSlots[0], x, y);
    }
}
}  // namespace

void drawGaugePanel() {
    // Away from the limits, ship 1 under the panel adds 15 to the fade; ship 2 alone gives -10 +
    // 15 = 5, as ship 1 has already taken its 10 off; with neither under it the fade loses 20.
    for (const CMyShip* ship : {&world.ship1, &world.ship2}) {
        if (shipUnderPanel(*ship)) {
            hudState.gaugePanelFade = std::min(FADE_MAX, hudState.gaugePanelFade + 15);
            break;
        }
        hudState.gaugePanelFade = std::max(0, hudState.gaugePanelFade - 10);
    }
    drawBreakGaugePanel(0, 0);
    if (scoreLinks.lockOnCounterObject != nullptr) drawLockOnCounter();
}

void drawBreakGaugePanel(double dx, double dy) {
    const int a = hudState.gaugePanelFade;
    const CMyShip* t = targetShip();
    const int X = static_cast<int>(dx + 430);
    const int Y = static_cast<int>(dy + 45);
    const int scriptFrame = world.stage.frame;
    // The fade stops at 196, so the panel keeps an alpha of at least 59 and can still be read
    // behind a ship.
    setBlendMode(BLEND_NORMAL, 255 - a);
    drawImageCell(playSession.gameMode == GAME_MODE_TIME_ATTACK ? breakRateSlots : breakRateSlots, frameCounter / 4 % 8, X + 60, Y + 10, 0.5);
    if (playSession.gameMode == GAME_MODE_BOOST) {
        drawImageAtLayoutF(static_cast<float>(X), static_cast<float>(Y + 63), breakGaugeFrameSimpleSlots[0], 1);
        drawBreakGaugeBar(X + 3, Y + 68, a);
        setBlendMode(BLEND_NORMAL, 255);
    } else {
        drawImageAtLayoutF(static_cast<float>(X), static_cast<float>(Y + 62), breakGaugeFrameSlots[0], 1);
        setBlendMode(BLEND_NORMAL, 255);
        drawBreakGaugeBar(X + 3, Y + 68, a);
        drawBreakReserveBar(X + 3, Y + 76, a);
    }

    if (playSession.gameMode == GAME_MODE_BOOST) {
        setBlendMode(BLEND_NORMAL, 255 - a);
        // This writes the shared counter and not a copy, so whatever reads it later finds 10 as
        // well.
        if (scoreCounters.levelCounter == 1) scoreCounters.levelCounter = 10;  // the BOOST level shows at least x1.0
        drawBoostLevelPass();
        if (t->breakState == BREAK_ON && frameCounter % 5 == 0) {
            setBlendMode(BLEND_ADD, 240 - a);
            drawBoostLevelPass();
        }
    } else if (playSession.gameMode == GAME_MODE_TIME_ATTACK) {
        setBlendMode(BLEND_NORMAL, 255 - a);
        drawNumberAnimated(scoreCounters.killCount, RATE_FRAMES, breakRateFont01Slots, RATE_STRIDE, 2, frameCounter, 4, 530, 82,
                           0.375);
    } else {
        setBlendMode(BLEND_NORMAL, 255 - a);
        drawModeLevelPass(t, dx, dy);
        // The figure is drawn again in additive mode on some frames, which makes it flicker: one
        // frame in 3 in a double break, one in 5 in a single break.
        if (t->breakState == DOUBLE_BREAK_ON && scriptFrame % 3 == 0) {
            setBlendMode(BLEND_ADD, 255 - a);
            drawModeLevelPass(t, dx, dy);
        } else if (t->breakState >= BREAK_ON && scriptFrame % 5 == 0) {
            setBlendMode(BLEND_ADD, 240 - a);
            drawModeLevelPass(t, dx, dy);
        }
    }

    setBlendMode(BLEND_NORMAL, 255);
    setBlendMode(BLEND_NORMAL, 230 - a);
    const unsigned int red = packColour(255, 0, 0);
    if (playSession.gameMode != GAME_MODE_BOOST && t->breakState == BREAK_ON) drawLineAtLayout(X - 2, Y + 78, X + 120, Y + 78, red, 1);

    const double k = breakMeter.breakGaugeLine * GAUGE_PIXELS_PER_UNIT;
    if (playSession.gameMode == GAME_MODE_BOOST) {
        // BOOST keeps the ready marker at a full gauge; the other modes show a standby sign in its
        // place there.
        if (breakMeter.breakGauge >= breakMeter.breakGaugeLine) drawReadyMarker(X, Y, k);
        drawLineArrow(k);
    } else if (breakMeter.breakGauge == BREAK_GAUGE_FULL) {
        drawLineArrow(k);
        if (t->breakState == BREAK_ON) drawImageCell(doubleBreakStandbySlots, scriptFrame % 2, X + 10, Y + 50, 0.625);
        else drawImageCell(standbySlots, scriptFrame % 2, X + 10, Y + 47, 0.625);
    } else if (breakMeter.breakGauge >= breakMeter.breakGaugeLine) {
        drawReadyMarker(X, Y, k);
        drawLineArrow(k);
    } else {
        drawLineArrow(k);
    }

    if (t->breakState == DOUBLE_BREAK_STARTING || t->breakState == DOUBLE_BREAK_ON) {
        drawLineAtLayout(X - 2, Y + 70, X + 120, Y + 70, red, 1);
        drawLineAtLayout(X - 2, Y + 77, X + 120, Y + 77, red, 1);
        drawImageCell(nowBreakingSlots, scriptFrame % 2, X - 5, Y + 49, 0.625);
    }
    setBlendMode(BLEND_NORMAL, 255);
}

void drawBreakGaugeBar(int x, int y, int fade) {
    // Cut to a whole number, so 4607.9 still counts as below full, while the marker code compares
    // the uncut value.
    const int g = static_cast<int>(breakMeter.breakGauge);
    setBlendMode(BLEND_NORMAL, 255 - fade);
    if (g < breakMeter.breakGaugeLine) {
        drawGaugeSegments(6, g, 4608, GAUGE_BAR_LENGTH, breakGaugeSlots[0], x, y);
    } else if (g < 4608) {
        // Image 3 is laid to the gauge value and image 2 over it up to the line, so only the part
        // past the line shows image 3. With the line at 2304 and the gauge at 3456 that is the
        // third quarter of the bar.
        drawGaugeSegments(6, g, 4608, GAUGE_BAR_LENGTH, breakGaugeSlots[3], x, y);
        drawGaugeSegments(6, static_cast<int>(breakMeter.breakGaugeLine), 4608, GAUGE_BAR_LENGTH, breakGaugeSlots[2], x, y);
    } else if (g == 4608) {
        drawFullGaugeStrip(x, y, 6, 3, fade);
    }
    // Above full (a break start pours the reserve in) nothing shows that frame.
}

void drawBreakReserveBar(int x, int y, int fade) {
    const int r = static_cast<int>(breakMeter.breakReserve);
    setBlendMode(BLEND_NORMAL, 255 - fade);
    // A reserve above 4608 meets neither test, and no bar is drawn.
    if (r < 4608) drawGaugeSegments(4, r, 4608, GAUGE_BAR_LENGTH, breakGaugeSlots[0], x, y);
    else if (r == 4608) drawFullGaugeStrip(x, y, 4, 2, fade);
}
