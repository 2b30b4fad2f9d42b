// Uploading a run's score and its detail words.
#include <cmath>

#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "platform/clock.hpp"
#include "player/joining/joining.hpp"
#include "replay/leaderboards/leaderboards.hpp"

namespace {

// The low 32 bits, as the board's integer: wraps by design (a BOOST score
// past 21,474,836,470 ranks low on its board).
std::int32_t low32(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v))); }

// A run that a continue or a late join touched is never uploaded; nor is
// one an integrity check refused (there is none yet).
bool runMayBeUploaded() { return playSession.continueCount == 0 && playSession.midGameJoinFlag == 0; }

}  // namespace

std::int32_t leaderboardUploadScore(std::int64_t s, int mode, bool stage1) {
    if (mode == 0) return low32(s / 10);
    if (mode == 3) return low32(s);
    if (mode != 1 && mode != 2) return low32(s / 10000);
    const double scaled = static_cast<double>(s) / (stage1 ? 1000.0 : 10000.0);
    const double v = std::sqrt(scaled) * 100000.0 - 2147483647.0;
    // Held inside 32 bits: the plain conversion is undefined past them (from
    // about 1.8e13 points, 1.8e12 on the stage-1 boards); a negative score
    // (no root) counts as none.
    if (!(v > -2147483647.0)) return -2147483647;
    if (v >= 2147483647.0) return 2147483647;
    return static_cast<std::int32_t>(v);
}

LeaderboardDetails buildLeaderboardDetails(std::int64_t score, int valueA, int stageCode) {
    LeaderboardDetails d{};
    const std::int64_t high = score / 100000000;
    d.words[DETAIL_SCORE_HIGH] = low32(high);
    d.words[DETAIL_SCORE_LOW] = low32(score - high * 100000000);
    d.words[DETAIL_VALUE_A] = valueA;
    d.words[DETAIL_STAGE_CODE] = stageCode;
    const LocalDateTime now = getLocalDateTime();
    d.words[DETAIL_YEAR] = now.year;
    d.words[DETAIL_MONTH] = now.month;
    d.words[DETAIL_DAY] = now.day;
    d.words[DETAIL_TIME] = low32(getUnixTime());
    d.words[DETAIL_FRAMES] = frameRateStats.framesCounted;
    d.words[DETAIL_BELOW_58] = frameRateStats.framesBelow58;
    d.words[DETAIL_BELOW_48] = frameRateStats.framesBelow48;
    d.words[DETAIL_BELOW_20] = frameRateStats.framesBelow20;
    d.words[DETAIL_VERSION] = LEADERBOARD_VERSION;
    d.words[DETAIL_LAYOUT_LANGUAGE] = settings.screenLayout * 100 + settings.language;
    return d;
}

void uploadLeaderboardScore(int ship, std::int64_t score, bool stage1, int mode, int valueA, int stageCode) {
    ISteamUserStats* stats = SteamUserStats();
    if (!runMayBeUploaded() || stats == nullptr) return;
    if (ship < 0 || ship > 3 || mode < 0 || mode > 3) return;
    const std::uint64_t board = leaderboards.leaderboardHandles[leaderboardIndex(ship, mode, playSession.noviceFlag == 0, stage1)];
    if (board == 0) return;  // never found: there is nowhere to send it
    const LeaderboardDetails details = buildLeaderboardDetails(score, valueA, stageCode);
    const SteamAPICall_t call = stats->UploadLeaderboardScore(board, LEADERBOARD_UPLOAD_KEEP_BEST,
                                                              leaderboardUploadScore(score, mode, stage1), details.words,
                                                              LEADERBOARD_DETAIL_WORDS);
    leaderboards.uploadResult.Set(call, &leaderboards, &CLeaderboards::onLeaderboardScoreUploaded);
}

void CLeaderboards::onLeaderboardScoreUploaded(LeaderboardScoreUploaded_t* result, bool) {
    lastUploadSucceeded = result != nullptr ? result->success : 0;
}
