// The per-frame values the HUD and the side panels draw from: the break
// lamps, the alpha of the break lights, each player's shutter indicator and
// the warning cue. They follow the break without states of their own.
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/services/services.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"


namespace {
// Eases the break values of the HUD by one step per call, from the ships' break states, the gauge
// and the age and hp of the current break controller. The results go to the shared hudState, which
// the drawing code reads. The shutter step also drops the link to the current controller, once
// both players' shutters are back at rest, so it decides how long the drawing code can still read
// a finished break.
constexpr int LAMP_COUNT = 8;
constexpr double LAMP_FULL = 8.0;
constexpr double INDICATOR_OPEN = 75.0;
constexpr double INDICATOR_BOOST_REST = 16.0;
constexpr double CUE_MAX = 30.0;
constexpr int WARNING_SOUND = 41;

int controllerAge() { return breakLinks.currentBreakController != nullptr ? breakLinks.currentBreakController->age : 0; }
}  // namespace

void updateBreakLamps() {
    for (int p = 0; p < 2; ++p) {
        const CMyShip* s = shipOfPlayer(p);
        const int state = s->breakState;
        for (int k = 0; k < LAMP_COUNT; ++k) {
            double& lamp = hudState.breakLamps[p][k];
            if (k < 4) {
                // The start phase holds the lamp at 0.25; from there BREAK_ON needs 16 calls at
                // 0.5 each to reach the full 8.
                if (state == BREAK_STARTING) lamp = 0.25;
                else if (state == BREAK_ON) lamp += 0.5;
            } else if (playSession.gameMode == GAME_MODE_BOOST) {
                if (state == BREAK_ON && breakMeter.breakGauge >= breakMeter.breakGaugeLine) lamp += 0.5;
            } else if (state == DOUBLE_BREAK_STARTING) {
                lamp = 0.25;
            }
            if (state == DOUBLE_BREAK_ON) lamp += 0.5;
            // The limit rises with k, so the lamps go out from the last one down. With 28 locks
            // held or in flight, lamps 0 to 3 stay lit (28 is not below 25 to 28) while 4 to 7
            // fade.
            if (state == BREAK_OFF && s->lockCount + s->lockShotsInFlight < k + 25) lamp -= 0.5;
            lamp = std::clamp(lamp, 0.0, LAMP_FULL);
        }
    }
}

void updateBreakHudAlpha() {
    int& a = hudState.breakHudAlpha;
    const int age = controllerAge();
    switch (targetShip()->breakState) {
    case BREAK_OFF: a = std::max(0, a - 2); break;
    case BREAK_STARTING: a = 255; break;
    case BREAK_ON:
        // The first 190 frames only dim the light; after that it is a saw of 90 frames. At age 190
        // the remainder is 10, so the saw begins at 240, or at 187 in BOOST.
        if (age < 190) a -= 1;
        else if (playSession.gameMode == GAME_MODE_BOOST) a = static_cast<int>(200 - 1.25 * (age % 90));
        else a = static_cast<int>(255 - 1.5 * (age % 90));
        break;
    case DOUBLE_BREAK_STARTING: a = std::min(255, a + 1); break;
    case DOUBLE_BREAK_ON:
        if (age < 120) a -= 1;
        else a = static_cast<int>(255 - 3 * (age % 40));
        break;
    default: break;
    }
}

void updatePlayerBreakIndicator(int p) {
    double& v = hudState.breakIndicator[p];
    const bool playing = playSession.joinStates[p] == JOIN_PLAYING;
    if (!playing && v == 0) return;
    const int state = shipOfPlayer(p)->breakState;
    int step = 0;
    if (playing && state != BREAK_OFF) {
        // Under 10 hp the step stays 0, so the shutters already close during the last frames of a
        // break.
        if (state == BREAK_STARTING || state == DOUBLE_BREAK_STARTING) step = 1;
        else if (breakLinks.currentBreakController != nullptr && breakLinks.currentBreakController->hp >= 10) step = 2;
    }
    if (step == 1) {
        if (playSession.gameMode == GAME_MODE_BOOST) {
            if (v < 17) v += 1;
        } else if (v < 8) {
            v += 4;
        }
    } else if (step == 2) {
        v = std::min(INDICATOR_OPEN, v + 8);
    } else if (playSession.gameMode != GAME_MODE_BOOST) {
        v = std::max(0.0, v - 8);
        // The link goes only when both shutters are shut, which keeps the controller readable
        // while they close. The break state must leave BREAK_OFF before this runs on a new
        // controller: with both values at 0 the link would be cleared in the same call.
        if (hudState.breakIndicator[0] == 0 && hudState.breakIndicator[1] == 0) breakLinks.currentBreakController = nullptr;
    } else if (!playing) {
        v = std::max(0.0, v - 3);
    } else {
        // BOOST rests the shutters a little open.
        if (v >= INDICATOR_BOOST_REST) v = std::max(INDICATOR_BOOST_REST, v - 8);
        else v = std::min(INDICATOR_BOOST_REST, v + 3);
        if (hudState.breakIndicator[0] <= INDICATOR_BOOST_REST && hudState.breakIndicator[1] <= INDICATOR_BOOST_REST)
            breakLinks.currentBreakController = nullptr;
    }
}

void updateBreakWarningCue() {
    double& c = hudState.breakWarningCue;
    const int s = targetShip()->breakState;
    if (s == BREAK_OFF) {
        c = std::max(0.0, c - 4);
        return;
    }
    if (playSession.gameMode == GAME_MODE_BOOST) {
        if (s != BREAK_ON || breakMeter.breakGauge != BREAK_GAUGE_FULL) return;
        if (c >= CUE_MAX) {
            c = CUE_MAX;
            return;
        }
        // c is 0 only before the first step, so sound and shake come once per rise. They can come
        // again after BREAK_OFF has brought c back to 0.
        if (c == 0) {
            playNumberedSoundEffect(WARNING_SOUND, 2);
            startShakeAndVibration(700, 20, 2, 1.5);
        }
        c += 4;
    } else if (s == DOUBLE_BREAK_STARTING) {
        // Held at 4 through the start phase, so the climb to 30 begins with DOUBLE_BREAK_ON.
        c = 4;
    } else if (s == DOUBLE_BREAK_ON) {
        c = std::min(CUE_MAX, c + 4);
    }
}

void resetPlayPanelValues() {
    for (auto& lamps : hudState.breakLamps)
        for (double& lamp : lamps) lamp = 0.0;
    hudState.breakHudAlpha = 0;
    // The break indicators rest at 16 in BOOST, as their per-frame step leaves them.
    const double rest = playSession.gameMode == GAME_MODE_BOOST ? INDICATOR_BOOST_REST : 0.0;
    hudState.breakIndicator[0] = hudState.breakIndicator[1] = rest;
    hudState.breakWarningCue = 0.0;
}
