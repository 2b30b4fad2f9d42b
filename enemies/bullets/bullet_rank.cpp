// The rank of the play raises bullet speeds: by the break gauge and line,
// the stars collected and, in break, the stage, in BOOST; by the stars alone
// in the other modes; the difficulty setting shifts it by one.
#include "core/settings/settings.hpp"
#include "enemies/bullets/bullets.hpp"
#include "frontend/frontend.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "stages/stages.hpp"

namespace {

constexpr double MAX_RANK = 7;

struct BreakRankRow {
    double gaugeFactor;
    double base;
    double perFullGaugeStar;
};
// Stages 1 to 6 while the ship is in break.
constexpr BreakRankRow BREAK_RANK[6] = {
    {1.0, 2, 0.00002}, {1.05, 2, 0.00004}, {1.1, 2, 0.00006}, {1.15, 2, 0.00008}, {1.2, 2, 0.0001}, {1.3, 3, 0.00015},
};

double boostRank() {
    const double g = breakMeter.breakGauge / 4608;
    const double q = (breakMeter.breakGaugeLine - 921) / 3687;
    const double c = scoreCounters.itemCounters[1];
    const double k = scoreCounters.maxBreakStars;
    const bool knownStage = stageProgress.stageNumber >= 1 && stageProgress.stageNumber <= 6;
    double r;
    if (targetShip()->breakState == BREAK_OFF) {
        if (knownStage) {
            r = 2 * g + c / 400000 + 2 * q;
            if (stageProgress.stageNumber == 6) r += 1;
        } else {
            r = c / 400000 + 2 * q;
        }
    } else if (knownStage) {
        const BreakRankRow& row = BREAK_RANK[stageProgress.stageNumber - 1];
        r = row.gaugeFactor * g + row.base + k * row.perFullGaugeStar + c / 400000 + 4 * q;
    } else {
        r = c / 400000 + 4 * q;
    }
    if (playSession.noviceFlag != 0) r = 0.6 * r;
    return r;
}

}  // namespace

double bulletRankSpeedFactor(double speed) {
    double r = 0;
    if (playSession.gameMode == GAME_MODE_BOOST)
        r = boostRank();
    else if (playSession.gameMode == GAME_MODE_ORIGINAL)
        r = scoreCounters.itemCounters[1] / 600000.0;
    else if (playSession.gameMode == GAME_MODE_UNLIMITED)
        r = scoreCounters.itemCounters[1] / 1200000.0;
    const int rankSetting = settings.ruleWords[2];
    if (rankSetting == 0) {
        r = r - 1;
        if (r < 0) r = 0;
        if (r > MAX_RANK) r = MAX_RANK;
    } else if (rankSetting == 2) {
        r = r + 1;
        if (r > MAX_RANK) r = MAX_RANK;
    } else if (r > MAX_RANK) {
        r = MAX_RANK;
    }
    if (playSession.noviceFlag != 0) r = 0.5 * r;
    double v = speed + r;
    if (3 * speed < v) v = 3 * speed;
    if (rankSetting == 0)
        v = 0.9 * v;
    else if (rankSetting == 2)
        v = 1.1 * v;
    return v;
}
