// The per-mode record of the best progress each ship type reached, kept in
// the play statistics and celebrated with a spark ring on its badge.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"

namespace {
constexpr int BEST_PROGRESS_SOUND = 41;

// The better the progress, the wider the burst: r stops short of the radius, so 99 gives circles
// at 4, 8, 12, 16 and 20, 50 to 98 stop at 16, and lower values at 12.
void spawnBadgeSparkRing(int d, double x, double y) {
    const int radius = d == 99 ? 24 : d >= 50 ? 20 : 16;
    for (int r = 4; r < radius; r += 4) {
        // Whole degrees, so a can index degreeTable directly; r = 4 gives 4 points 90 degrees
        // apart, r = 16 gives 17 points 22 degrees apart.
        const int step = 360 / r;
        for (int a = 0; a < 360; a += step) {
            const double c = degreeTable[a].cosine;
            const double s = degreeTable[a].sine;
            spawnGlowSprite(particleRedSlots, x + r * c, y + r * s, 3 * c, 3 * s, 0.96, 0.96, 1.8);
            spawnGlowSprite(particleYellowShotHitSlots, x + r * c, y + r * s, 3 * c, 3 * s, 0.96, 0.96, 1.8);
        }
    }
}
}  // namespace

// NOVICE keeps its own table, so its results never compete with the arcade ones.
BestProgressRecord* bestProgressTable() {
    return playSession.noviceFlag ? settings.playStatistics.noviceBestProgress : settings.playStatistics.arcadeBestProgress;
}

BadgePlace bestProgressBadgePlace(int player, int shipType, int mode) {
    const int second = player == 1;
    switch (settings.screenLayout) {
    case LAYOUT_VERTICAL_SMALL_A:
    case LAYOUT_VERTICAL_SMALL_B:
        // The small layouts put the modes side by side, five ship types to each: type 2 in mode 1
        // stands 7 steps along, at 174 + 70 = 244 for the first player. The other layouts give
        // each mode its own row.
        return {(second ? 366 : 174) + 10.0 * (shipType + 5 * mode), 483, 0.28};
    case LAYOUT_VERTICAL_LARGE_A:
    case LAYOUT_VERTICAL_LARGE_B:
        return {(second ? 450 : 190) + 20.0 * shipType, 490 + 16.0 * mode, 0.4};
    default: return {(second ? 572 : 56) + 24.0 * shipType, 344 + 29.0 * mode, 0.625};
    }
}

void recordBestProgress(int progressCode, int bossFlag) {
    // A retried stage, a continue, a mid-game join, a replay or a two-player start leaves the
    // records untouched.
    if (playSession.trainingFlag || stageProgress.stageRetriedFlag || playSession.continueCount > 0 || playSession.midGameJoinFlag || replaySession.replayMode == REPLAY_PLAYBACK ||
        playSession.playerLineup == 2)
        return;
    const int m = playSession.gameMode;
    for (int p = 0; p < 2; ++p) {
        if (playSession.joinStates[p] != JOIN_PLAYING) continue;
        // The display form is what gets stored, and it keeps the codes in order: stage 3 with the
        // boss reached is 31, below 61 for code 6001 and 99 for a completed game.
        const int d = progressDisplayNumber(progressCode, bossFlag != 0);
        const int j = shipOfPlayer(p)->shipType;
        const int record = j + 5 * m;
        if (record < 0 || record >= BEST_PROGRESS_RECORD_COUNT) continue;
        BadgePlace place = bestProgressBadgePlace(p, j, m);
        // The ring sits on the badge of the table, except the horizontal
        // rows that start 2 higher.
        if (!isVerticalLayout(settings)) place.y -= 2;
        const double x = place.x + shakeOffset.x;
        const double y = place.y + shakeOffset.y;
        // A reference, so the assignment below writes straight into the saved statistics.
        std::int16_t& w = bestProgressTable()[record].words[0];
        if (w >= d) continue;
        w = static_cast<std::int16_t>(d);
        // The record is already stored here; the medal setting decides only whether the ring and
        // sound play.
        if (settings.medalDisplay != 0) {
            spawnBadgeSparkRing(d, x, y);
            playNumberedSoundEffect(BEST_PROGRESS_SOUND, 2);
        }
    }
}
