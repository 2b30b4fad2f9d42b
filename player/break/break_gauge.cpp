// The break gauge, its reserve and its line: every gain source comes through
// updateBreakGauge, which scales the gain by mode, phase and stage and starts
// the BOOST break when the gauge fills.
#include <initializer_list>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/services/services.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/break/break_parts.hpp"
#include "player/ship/ship.hpp"

// Holds the meter and the controller links that the break code shares, and turns raw gains into
// gauge movement. A gain is dropped while a break is starting or a double break runs; otherwise it
// is scaled and goes to the gauge, or to the reserve when no break is on and the gauge is full.
// The full state is tested by equality, so the paths that fill the gauge or the reserve set it to
// exactly BREAK_GAUGE_FULL.
BreakMeter breakMeter;
BreakLinks breakLinks;

namespace {

constexpr double GAUGE_HALF = 2304.0;
// The gauge sits at the top right of the field.
constexpr double GAUGE_FX_X = 490;
constexpr double GAUGE_FX_Y = 90;

double stageGainFactor() {
    switch (stageProgress.stageNumber) {
        case 1: return 0.8;
        case 2: return 0.7;
        case 3: return 0.63;
        case 4: return 0.7;
        case 5: return 0.525;
        default: return 1;
    }
}

// Factors multiply: a gain of 100 in GAME_MODE_ORIGINAL, stage 1, outside the boss phases, becomes
// 100 * 0.8 * 0.8 = 64, or 16 while a line break is active.
double scaleGain(CMyShip* ship, double a) {
    const int phase = world.stage.phase;
    if (breakMeter.lineBreakActive == 1) a *= 0.25;
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST: a *= phase == PHASE_BOSS ? 0.6 : phase == PHASE_MIDBOSS ? 0.5 : 0.4; break;
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_UNLIMITED:
            a *= 0.8;
            if (phase != PHASE_BOSS && phase != PHASE_MIDBOSS) a *= stageGainFactor();
            break;
        case GAME_MODE_TIME_ATTACK: a *= 0.9; break;
        default: break;
    }
    if (world.screen == demoStageScript && playSession.gameMode == GAME_MODE_ORIGINAL) a *= 1.05;
    else if (playSession.gameMode == GAME_MODE_BOOST && ship->breakState == BREAK_ON) ship->maxLocks = breakMeter.breakGauge >= breakMeter.breakGaugeLine ? 32 : 28;
    return a;
}

void lineCrossed() {
    playBreakGaugeLineSound();
    for (double s : {0.2, 0.4, 0.6}) spawnRingBlast(GAUGE_FX_X, GAUGE_FX_Y, s);
    startShakeAndVibration(700, 5, 1, 1.5);
}

void gaugeFilled() {
    playBreakGaugeFullSound();
    spawnFiveRings(GAUGE_FX_X, GAUGE_FX_Y);
    startShakeAndVibration(700, 10, 2, 1.5);
    // Cuts off the overshoot, so that the equality tests in updateBreakGauge recognise a full
    // gauge.
    breakMeter.breakGauge = BREAK_GAUGE_FULL;
}

// The line counts only when this gain took the gauge across it.
bool crossesLine(double before, double after) { return before < breakMeter.breakGaugeLine && breakMeter.breakGaugeLine <= after; }

}  // namespace

void updateBreakGauge(CMyShip* ship, double amount) {
    const int state = ship->breakState;
    if (state == BREAK_STARTING || state == DOUBLE_BREAK_STARTING || state == DOUBLE_BREAK_ON) return;
    const double a = scaleGain(ship, amount);
    const double g = breakMeter.breakGauge;
    if (state == BREAK_OFF) {
        if (g == BREAK_GAUGE_FULL) {
            // The reserve fills more slowly than the gauge: a scaled gain of 150 adds 100.
            addBreakReserve(ship, a / 1.5);
            return;
        }
        // Stored unclamped: a gain that crosses the line and passes the top
        // fills the gauge only with the next gain.
        breakMeter.breakGauge = g + a;
        if (crossesLine(g, g + a)) {
            lineCrossed();
        } else if (g + a >= BREAK_GAUGE_FULL) {
            gaugeFilled();
            if (playSession.gameMode == GAME_MODE_BOOST) {
                // The huge length makes the countdown too long to run out in play, so this break
                // ends when a ship's state is turned off.
                startBreakMode(999999999, ship);
                startShipInvulnerability(ship, 145);
                breakMeter.breakGauge = 0;
            }
        }
    } else if (state == BREAK_ON) {
        if (g == BREAK_GAUGE_FULL) return;
        double d;
        // A scaled gain of 100 adds 80 in the lower half and 40 above it in BOOST, and 60 in the
        // other modes.
        if (playSession.gameMode == GAME_MODE_BOOST) d = g < GAUGE_HALF ? a * 0.8 : a * 0.4;
        else d = a * 0.6;
        breakMeter.breakGauge = g + d;
        if (crossesLine(g, g + d)) {
            lineCrossed();
        } else if (g + d >= BREAK_GAUGE_FULL) {
            if (playSession.gameMode == GAME_MODE_BOOST) breakMeter.breakGauge = BREAK_GAUGE_FULL;
            else gaugeFilled();
        }
    }
}

void addBreakReserve(CMyShip* ship, double amount) {
    if (playSession.gameMode < GAME_MODE_ORIGINAL || playSession.gameMode > GAME_MODE_TIME_ATTACK || ship->breakState >= BREAK_ON || breakMeter.breakReserve == BREAK_GAUGE_FULL) return;
    breakMeter.breakReserve += amount;
    if (breakMeter.breakReserve > BREAK_GAUGE_FULL) breakMeter.breakReserve = BREAK_GAUGE_FULL;
}

// Moving the line past the gauge sets off no effects; crossesLine is asked only when a gain
// arrives.
void moveBreakGaugeLine(double delta) {
    breakMeter.breakGaugeLine += delta;
    if (breakMeter.breakGaugeLine < BREAK_GAUGE_LINE_START) breakMeter.breakGaugeLine = BREAK_GAUGE_LINE_START;
    if (breakMeter.breakGaugeLine > BREAK_GAUGE_FULL) breakMeter.breakGaugeLine = BREAK_GAUGE_FULL;
}
