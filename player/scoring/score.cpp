// The two-word score, the result records and the comparisons with stored scores.

#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"

PlayerScoreRecord runningResult = {};
PlayerScoreRecord resultCopy = {};
PlayerScoreRecord hiScoreRecord = {};

namespace {

// Worked in 64 bits: the sum of a low word and a gain fits in 32 bits only
// while every producer keeps its gains under 2,000,000,000.
void storeNormalised(TwoWordScore* score, std::int64_t low, std::int64_t high) {
    // Each pass carries one unit: low 250,000,000 with high 1 ends as low 50,000,000 with high 3.
    while (low >= SCORE_LOW_LIMIT) {
        low -= SCORE_LOW_LIMIT;
        high += 1;
    }
    // A negative gain borrows instead: low 5 less 10 is -5, which becomes 99,999,995 with high one
    // lower. Nothing here stops high from going below zero.
    while (low < 0) {
        low += SCORE_LOW_LIMIT;
        high -= 1;
    }
    score->low = static_cast<std::int32_t>(low);
    score->high = static_cast<std::int32_t>(high);
}

}  // namespace

void normaliseScore(TwoWordScore* score) { storeNormalised(score, score->low, score->high); }

// Only the score words are summed; the target's level, progress and date fields stay as they were.
void addTwoWordScore(PlayerScoreRecord* target, const PlayerScoreRecord* other) {
    storeNormalised(&target->score, static_cast<std::int64_t>(target->score.low) + other->score.low,
                    static_cast<std::int64_t>(target->score.high) + other->score.high);
}

void addScorePoints(PlayerScoreRecord* target, std::int32_t points) {
    storeNormalised(&target->score, static_cast<std::int64_t>(target->score.low) + points, target->score.high);
}

std::int64_t scoreValue(const TwoWordScore& score) {
    // Widened before the product, since a high word of 22 already passes the 32-bit range.
    return static_cast<std::int64_t>(score.high) * SCORE_LOW_LIMIT + score.low;
}

int progressDisplayNumber(int code, bool bossReached) {
    if (code == 999) return 99;
    if (code == 6001) return 61;
    if (code == 6002) return 62;
    return code * 10 + (bossReached ? 1 : 0);
}

namespace {

constexpr int MAX_CONTINUES = 9;

void countContinue() {
    if (playSession.continueCount < MAX_CONTINUES) playSession.continueCount += 1;
}

}  // namespace

void countJoinInScore() {
    // The low word alone is enough, because 100,000,000 is a multiple of 10.
    const int lastDigit = runningResult.score.low % 10;
    // The copy must come before the point is added below, so that it still ends in 0. Later joins
    // find another digit and leave it alone.
    if (lastDigit == 0) resultCopy = runningResult;
    countContinue();
    // One more point on a 9 would carry into the tens and bring the digit back to 0, and the next
    // join would then overwrite the copy.
    if (lastDigit != 9) addScorePoints(&runningResult, 1);
}

void restartScoreForContinue() {
    countContinue();
    // The count is already raised here, so the first continue starts at 1. Only the score
    // restarts; the other result fields are kept.
    runningResult.score = {playSession.continueCount, 0};
}

bool isNonStandardRules() { return !(settings.ruleWords[2] == 1 && settings.ruleWords[3] == 2); }

bool hasBeatenStoredScore(int kind) {
    if (playSession.midGameJoinFlag || isNonStandardRules()) return false;
    if (kind == 0) return scoreValue(resultCopy.score) >= scoreValue(hiScoreRecord.score);
    // The lineup check also keeps the index into the two play records within 0 and 1.
    if (kind != 1 || playSession.gameMode == GAME_MODE_TIME_ATTACK || (playSession.playerLineup != 0 && playSession.playerLineup != 1)) return false;
    const int player = playSession.playerLineup;
    // copyPlayerStats adds 11 to the mode instead of 1 when both play, so a type above 10 marks a
    // two-player start.
    if (playerPlayRecords[player].playType > 10) return false;
    const RankingEntry best = getRankingEntry(0, playSession.gameMode * 2 + 1, 0, shipOfPlayer(player)->shipType);
    const TwoWordScore stageOne = {scoreCounters.stageScoreLow[1], scoreCounters.stageScoreHigh[1]};
    return static_cast<std::uint64_t>(scoreValue(stageOne)) > best.score;
}
