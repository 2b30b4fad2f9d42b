// Collecting a star: its points, its items into the counters, the play
// record and the lifetime statistics, and the BOOST max-break tally.
#include "assets/groups/groups.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"

// Turns a touched star into points and item counts. starPickupCount limits the noise: only the
// first two pickups counted from zero play the sound.
int starPickupCount = 0;

namespace {

constexpr int STAR_PICKUP_SOUND = 108;
constexpr int TOTAL_STAR_ACHIEVEMENT = 3000000;

}  // namespace

void collectStar(CMover* star) {
    // The record is released first but its killScore, itemKind and aimShip are still read below,
    // so release must not clear them.
    star->release();
    if (starPickupCount < 2) playNumberedSoundEffect(STAR_PICKUP_SOUND, 2);
    starPickupCount += 1;
    addScorePoints(&runningResult, star->killScore);
    const int n = starItemCount(star->itemKind);
    const CMyShip* target = targetShip();
    if (playSession.gameMode == GAME_MODE_BOOST && target->breakState == BREAK_ON && breakMeter.breakGauge == BREAK_GAUGE_FULL) scoreCounters.maxBreakStars += n;
    if (target->breakState == BREAK_ON || target->breakState == DOUBLE_BREAK_ON) moveBreakGaugeLine(-0.02);
    scoreCounters.itemCounters[0] += n;
    scoreCounters.itemCounters[1] += n;
    // A replay being played back still scores, but must not add to the player's record or the
    // lifetime total a second time.
    if (replaySession.replayMode != REPLAY_PLAYBACK) {
        playerPlayRecords[playerOfShip(star->aimShip)].itemCount += n;
        std::int32_t& total = settings.playStatistics.lifetimeStarCount;
        total += n;
        // The total has to pass 3000000, not just reach it, and each later pickup makes the call
        // again.
        if (total > TOTAL_STAR_ACHIEVEMENT) unlockAchievement(&achievementRecords[ACH_TOTAL_STAR]);
    }
    applyExtendRule(false);
}

void countCollectedItem() {
    scoreCounters.itemCounters[0] += 1;
    scoreCounters.itemCounters[1] += 1;
}
