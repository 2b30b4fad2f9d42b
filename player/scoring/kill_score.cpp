// The points of a destroyed object: times the lock-on multiplier, times the
// level counter, added in pieces so that no product leaves 32 bits.
#include <cstdint>

#include "core/mover/mover.hpp"
#include "core/services/services.hpp"
#include "player/scoring/scoring.hpp"
#include "player/weapons/weapons.hpp"

namespace {

// A lock value shows as value / 10.
double counterMultiplier() { return scoreLinks.lockOnCounterObject->lockCount1P / 10.0; }

double killMultiplier(const CMover* mover) {
    if (mover->lastHitKind == LOCK_SHOT_KILL_CODE) {
        const int k = mover->lastHitValue * scoreCounters.scoreMultiplierWord;
        double m = k > 10 ? k / 10.0 : 1.0;
        if (scoreLinks.lockOnCounterObject != nullptr && counterMultiplier() > m) m = counterMultiplier();
        return m;
    }
    return scoreLinks.lockOnCounterObject != nullptr ? counterMultiplier() : 1.0;
}

// (P x f / 10) x 10 in a 32-bit word; kill points stay far below the
// 4,294,967 that would wrap it.
std::int32_t roundedGain(std::int32_t points, int factor) {
    return pointsWord(static_cast<std::int64_t>(points) * factor) / 10 * 10;
}

}  // namespace

void addKillScore(CMover* mover) {
    const std::int32_t points = mover->killScore;
    if (points == 0) return;
    int f = static_cast<int>(killMultiplier(mover) * scoreCounters.levelCounter);
    if (playSession.gameMode == GAME_MODE_BOOST) f /= 10;  // BOOST: a level of 10 means x1
    if (f > 500) {
        const int n = (f - 501) / 500 + 1;
        const std::int32_t piece = roundedGain(points, 500);
        for (int i = 0; i < n; ++i) addScorePoints(&runningResult, piece);
        f -= 500 * n;
    }
    addScorePoints(&runningResult, roundedGain(points, f));
}
