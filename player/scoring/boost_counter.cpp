// The BOOST counter: a break in BOOST counts frames into it, bosses bank
// bonuses that flow in at up to 15 a frame, and every 1800 pays a milestone
// bonus. After a break the part above the last milestone drains away again.
#include <algorithm>
#include <cstdint>

#include "assets/groups/groups.hpp"
#include "core/services/services.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"


namespace {
constexpr int BOOST_INFLOW_STEP = 15;
constexpr int BOOST_DRAIN_STEP = -8;
constexpr int BOOST_ACHIEVEMENT_COUNT = 36000;
constexpr int BOOST_INFLOW_SOUND = 113;
// A crossing is read from the remainders, so one add of up to 100 past a
// milestone counts; a jump from below 1700 pays nothing.
constexpr int CROSSING_FROM_ABOVE = 1700;
constexpr int CROSSING_TO_BELOW = 100;
}  // namespace

void addBoostCount(int n) {
    if (playSession.gameMode != GAME_MODE_BOOST) return;
    const int old = scoreCounters.boostCount;
    scoreCounters.boostCount += n;
    scoreCounters.stageBoostCount += n;
    if (old % BOOST_MILESTONE > CROSSING_FROM_ABOVE && scoreCounters.boostCount % BOOST_MILESTONE < CROSSING_TO_BELOW)
        awardBoostMilestoneBonus();
    if (scoreCounters.boostCount > scoreCounters.gameBestBoostCount) scoreCounters.gameBestBoostCount = scoreCounters.boostCount;
    int& stageBest = scoreCounters.stageBestBoostCounts[std::clamp(stageProgress.stageNumber, 0, 7)];
    if (scoreCounters.boostCount > stageBest) stageBest = scoreCounters.boostCount;
    if (scoreCounters.boostCount >= BOOST_ACHIEVEMENT_COUNT) unlockAchievement(&achievementRecords[ACH_BOOSTCOUNT]);
}

void transferBoostPerFrame() {
    if (playSession.gameMode != GAME_MODE_BOOST) return;
    if (scoreCounters.boostPending > 0) {
        const int step = std::min(scoreCounters.boostPending, BOOST_INFLOW_STEP);
        addBoostCount(step);
        scoreCounters.boostPending -= step;
        playNumberedSoundEffect(BOOST_INFLOW_SOUND, 2);
    } else if (scoreCounters.boostPending < 0) {
        const CMyShip* ship = targetShip();
        if (ship->breakState != BREAK_OFF) {
            scoreCounters.boostPending = 0;  // a new break keeps what was gained
        } else if (!isShipInDeathSequence(ship)) {
            const int step = std::max(scoreCounters.boostPending, BOOST_DRAIN_STEP);
            scoreCounters.boostPending -= step;
            scoreCounters.boostCount += step;
            if (scoreCounters.boostCount < 0) scoreCounters.boostCount = 0;
        }
    }
}

void addBreakPartBonus(int n) {
    if (targetShip()->breakState != BREAK_ON) return;
    scoreCounters.boostPending += breakMeter.breakGauge == BREAK_GAUGE_FULL ? n : n / 2;
}

void addBreakScoreTick(int shipType) {
    if (playSession.gameMode != GAME_MODE_BOOST) return;
    if (targetShip()->breakState != BREAK_ON) return;
    const int phase = world.stage.phase;
    if (phase == PHASE_MIDBOSS || phase == PHASE_BOSS || phase == PHASE_STAGE_CLEAR) return;
    if (phase == PHASE_BOSS_DOWN && stageProgress.stageNumber != 6) return;
    double divisor = playSession.noviceFlag ? 160000.0 : 80000.0;
    if (shipType == SHIP_TYPE_Z) divisor *= 2;
    const double t = static_cast<double>(scoreCounters.levelCounter) * scoreCounters.itemCounters[1] / divisor;
    addScorePoints(&runningResult, pointsWord(static_cast<std::int64_t>(t) * 10));
}
