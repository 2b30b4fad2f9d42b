// The two-word score: carries and borrows across 100,000,000, the progress
// numbers, the rule check and the comparisons with stored scores, and the
// calls the score drawing makes.
#include <vector>

#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/rankings/rankings.hpp"
#include "support/player_fixture.hpp"

namespace {

using Score = PlayerState;

// The empty braces zero the other fields, so a comparison or a copy sees nothing left over from an
// earlier record.
PlayerScoreRecord withScore(int low, int high) {
    PlayerScoreRecord r = {};
    r.score = {low, high};
    return r;
}

struct AddCase {
    int low, high;
    int points;
    int lowAfter, highAfter;
};

// The points go to the low word first, then hundreds of millions move across: 60,000,000 +
// 150,000,000 = 210,000,000 gives 2 and 10,000,000. Even the largest gain on a full low word,
// 2,099,999,999, still fits in a 32-bit int before the carry. Below zero only the high word turns
// negative: -1 with 99,999,980 stands for -20.
TEST(TwoWordScore, AddingPointsCarriesAndBorrows) {
    const AddCase cases[] = {
        {60000000, 0, 150000000, 10000000, 2},
        {50000000, 3, -70000000, 80000000, 2},
        {99999999, 0, 1, 0, 1},
        {0, 1, -1, 99999999, 0},
        {0, 0, 2000000000, 0, 20},              // the largest single gain
        {99999999, 5, 2000000000, 99999999, 25},
        {10, 0, -30, 99999980, -1},             // below zero borrows from the high word
    };
    for (const AddCase& c : cases) {
        PlayerScoreRecord r = withScore(c.low, c.high);
        addScorePoints(&r, c.points);
        EXPECT_EQ(r.score.low, c.lowAfter) << c.low << " + " << c.points;
        EXPECT_EQ(r.score.high, c.highAfter) << c.low << " + " << c.points;
    }
}

// Two low words of 99,999,999 make 199,999,998, so the high words 1 + 1 take one more. For
// -250,000,000 three units are borrowed, which leaves 50,000,000 and lowers 5 to 2.
TEST(TwoWordScore, AddingRecordsAndNormalising) {
    PlayerScoreRecord target = withScore(99999999, 1);
    const PlayerScoreRecord other = withScore(99999999, 1);
    addTwoWordScore(&target, &other);
    EXPECT_EQ(target.score.low, 99999998);
    EXPECT_EQ(target.score.high, 3);
    TwoWordScore s = {350000000, 0};  // any carry size is absorbed
    normaliseScore(&s);
    EXPECT_EQ(s.low, 50000000);
    EXPECT_EQ(s.high, 3);
    s = {-250000000, 5};
    normaliseScore(&s);
    EXPECT_EQ(s.low, 50000000);
    EXPECT_EQ(s.high, 2);
    EXPECT_EQ(scoreValue({0, 1}), 100000000);
    EXPECT_EQ(scoreValue({99999999, 30}), 3099999999LL);
}

// For a small stage number the result is ten times the stage, plus 1 when the flag is set. 6001
// and 6002 bring their own last digit, and 999 gives 99 with either flag.
TEST(TwoWordScore, ProgressDisplayNumbers) {
    EXPECT_EQ(progressDisplayNumber(3, true), 31);
    EXPECT_EQ(progressDisplayNumber(5, false), 50);
    EXPECT_EQ(progressDisplayNumber(6001, true), 61);
    EXPECT_EQ(progressDisplayNumber(6002, false), 62);
    EXPECT_EQ(progressDisplayNumber(999, false), 99);
    EXPECT_EQ(progressDisplayNumber(999, true), 99);
}

// copyLow and hiLow feed the comparison of kind 0, stageOneLow that of kind 1. The remaining
// fields set the conditions under which a score may count.
struct BeatCase {
    const char* name;
    int difficulty, stock;
    unsigned char joined;
    int kind;
    int copyLow, hiLow;
    int stageOneLow;
    int mode;
    int started;
    int playType;
    bool beaten;
};

// Kind 0 compares the result copy with the high score and accepts a tie. Kind 1 compares the
// stage-1 score with the best table entry and wants more than a tie, for a single player only.
TEST_F(Score, HasBeatenStoredScoreOnATable) {
    // The best entry of the ORIGINAL stage-1 tables holds score 0.
    const RankingTables savedTables = rankingTables;
    for (auto& table : rankingTables.stage1[1]) table[0].score = 0;
    const BeatCase cases[] = {
        {"kind 0, higher", 1, 2, 0, 0, 500, 400, 0, 1, 0, 2, true},
        {"kind 0, equal counts", 1, 2, 0, 0, 400, 400, 0, 1, 0, 2, true},
        {"kind 0, lower", 1, 2, 0, 0, 300, 400, 0, 1, 0, 2, false},
        {"difficulty 1, stock 3: never", 1, 3, 0, 0, 500, 400, 0, 1, 0, 2, false},
        {"difficulty 2: never", 2, 2, 0, 0, 500, 400, 0, 1, 0, 2, false},
        {"joined during play: never", 1, 2, 1, 0, 500, 400, 0, 1, 0, 2, false},
        {"kind 1, stage 1 above the entry", 1, 2, 0, 1, 0, 0, 10, 1, 0, 2, true},
        {"kind 1, equal does not count", 1, 2, 0, 1, 0, 0, 0, 1, 0, 2, false},
        {"kind 1, two-player play type", 1, 2, 0, 1, 0, 0, 10, 1, 0, 12, false},
        {"kind 1, both started", 1, 2, 0, 1, 0, 0, 10, 1, 2, 2, false},
        {"kind 1, TIME ATTACK", 1, 2, 0, 1, 0, 0, 10, 3, 0, 4, false},
        {"kind 2", 1, 2, 0, 2, 500, 0, 10, 1, 0, 2, false},
    };
    for (const BeatCase& c : cases) {
        settings.ruleWords[2] = c.difficulty;
        settings.ruleWords[3] = c.stock;
        playSession.midGameJoinFlag = c.joined;
        resultCopy = withScore(c.copyLow, 0);
        hiScoreRecord = withScore(c.hiLow, 0);
        scoreCounters.stageScoreLow[1] = c.stageOneLow;
        scoreCounters.stageScoreHigh[1] = 0;
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.playerLineup = c.started;
        playerPlayRecords[0].playType = c.playType;
        EXPECT_EQ(hasBeatenStoredScore(c.kind), c.beaten) << c.name;
        // The rule check depends on the two rule words alone: the row with a player joined during
        // play still counts as standard although its score may not.
        EXPECT_EQ(isNonStandardRules(), !(c.difficulty == 1 && c.stock == 2)) << c.name;
    }
    scoreCounters.stageScoreLow[1] = 0;
    rankingTables = savedTables;
}

// The first pair is 200,000,000 against 199,999,999: the smaller low word must not decide. In the
// second pair the low words are equal and the high word loses.
TEST_F(Score, ResultCopyComparesAcrossTheHighWord) {
    resultCopy = withScore(0, 2);
    hiScoreRecord = withScore(99999999, 1);
    EXPECT_TRUE(hasBeatenStoredScore(0));
    hiScoreRecord = withScore(0, 3);
    EXPECT_FALSE(hasBeatenStoredScore(0));
}

struct JoinCase {
    const char* name;
    int low, high;
    int continues;
    bool copyTaken;
    int lowAfter;
    int continuesAfter;
};

// A join adds 1 to the low word as long as its last digit is below 9, so no carry can arise. The
// count has its own limit of 9 and can move on while the digit stands.
TEST_F(Score, AJoinDuringPlayCountsInTheLastDigit) {
    const JoinCase cases[] = {
        {"first join: the copy is taken first", 123450, 2, 0, true, 123451, 1},
        {"second join", 123451, 2, 1, false, 123452, 2},
        {"digit 9 stays, the count still rises", 123459, 0, 8, false, 123459, 9},
        {"the count stops at 9", 123458, 0, 9, false, 123459, 9},
        {"just below the boundary, no carry", 99999990, 4, 0, true, 99999991, 1},
    };
    for (const JoinCase& c : cases) {
        runningResult = withScore(c.low, c.high);
        // A second field with a known value shows that the copy takes more of the record than the
        // score.
        runningResult.bestLevel = 77;
        resultCopy = PlayerScoreRecord{};
        playSession.continueCount = c.continues;
        countJoinInScore();
        EXPECT_EQ(runningResult.score.low, c.lowAfter) << c.name;
        EXPECT_EQ(runningResult.score.high, c.high) << c.name;
        EXPECT_EQ(playSession.continueCount, c.continuesAfter) << c.name;
        EXPECT_EQ(resultCopy.score.low, c.copyTaken ? c.low : 0) << c.name;
        EXPECT_EQ(resultCopy.bestLevel, c.copyTaken ? 77 : 0) << c.name;
    }
}

// The pairs hold the count before and after. The old score is dropped, high word included, and the
// new count becomes the whole score.
TEST_F(Score, AContinueRestartsTheScoreAtTheContinueCount) {
    const int counts[][2] = {{0, 1}, {3, 4}, {9, 9}};
    for (const auto& c : counts) {
        runningResult = withScore(45678901, 3);
        playSession.continueCount = c[0];
        restartScoreForContinue();
        EXPECT_EQ(playSession.continueCount, c[1]);
        EXPECT_EQ(runningResult.score.low, c[1]);
        EXPECT_EQ(runningResult.score.high, 0);
    }
    // Points earned after the restart keep the count in the last digit.
    playSession.continueCount = 0;
    restartScoreForContinue();
    // Kill gains are multiples of ten, so they leave the last digit alone: 1 + 150 = 151 still
    // ends in 1.
    addScorePoints(&runningResult, 150);
    EXPECT_EQ(runningResult.score.low % 10, 1);
}

}  // namespace
