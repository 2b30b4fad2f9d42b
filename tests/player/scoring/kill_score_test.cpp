// Kill score across modes, lock counts and counter values, the gain added in
// pieces, and level progress through its halvings, carry and borrow.
#include "support/scoring_fixture.hpp"

namespace {

using KillScore = ScoringState;
using LevelProgress = ScoringState;

// One row is one kill. hitKind and hitValue go into the target as its last hit. gain is the whole
// running score afterwards, because the words are reset before each row.
struct KillCase {
    const char* name;
    int mode;
    int points;
    int level;
    int counter;  // 0: no counter
    int hitKind;
    int hitValue;
    long long gain;
};

// The larger of the counter and four times the lock count is the multiplier in tenths: 6 locks
// give 24, which beats a counter of 20, so 100 x 10 x 2.4 = 2400. The BOOST rows fit a truncation
// after the level and counter are multiplied: level 25 with counter 20 gives 2.5 x 2 = 5, while
// 1.9 alone drops to 1. Gains end on a multiple of ten.
TEST_F(KillScore, PaysPointsTimesMultiplierTimesLevel) {
    const KillCase cases[] = {
        {"ORIGINAL x300", 1, 10000, 300, 0, 0, 0, 3000000},
        {"BOOST counter 20, level 25", 0, 5000, 25, 20, 0, 0, 25000},
        {"BOOST level 19 truncates to x1", 0, 1000, 19, 0, 0, 0, 1000},
        {"lock-on 2 locks: k 8 is no bonus", 1, 100, 10, 0, LOCK_SHOT_KILL_CODE, 2, 1000},
        {"lock-on 3 locks: x1.2", 1, 100, 10, 0, LOCK_SHOT_KILL_CODE, 3, 1200},
        {"lock-on 3 locks, counter 20 wins", 1, 100, 10, 20, LOCK_SHOT_KILL_CODE, 3, 2000},
        {"lock-on 6 locks beat counter 20", 1, 100, 10, 20, LOCK_SHOT_KILL_CODE, 6, 2400},
        {"lock count ignored for other kinds", 1, 100, 10, 0, 1, 6, 1000},
        {"two pieces and a remainder", 1, 100, 1234, 0, 0, 0, 123400},
        {"7 x 3 rounds down to 20", 1, 7, 3, 0, 0, 0, 20},
        {"pieces keep a 4e9 gain exact", 1, 4000000, 1000, 0, 0, 0, 4000000000LL},
        // Points above 4,294,967 wrap in the 32-bit piece: 2.5e9 is -1,794,967,296.
        {"a piece formed past 32 bits wraps", 1, 5000000, 501, 0, 0, 0, -1794967290LL + 5000000},
        {"no points, no gain", 1, 0, 500, 20, 0, 0, 0},
    };
    for (const KillCase& c : cases) {
        // The fixture prepares the state once per test, so without this reset the rows would add
        // up in one score.
        resetScoringWords();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        scoreCounters.levelCounter = c.level;
        if (c.counter != 0) showCounterValue(c.counter);
        CMover target;
        target.killScore = c.points;
        target.lastHitKind = c.hitKind;
        target.lastHitValue = c.hitValue;
        addKillScore(&target);
        EXPECT_EQ(scoreValue(runningResult.score), c.gain) << c.name;
        // scoreValue gives the same total for words that were not carried, for example low
        // 123,400,000 with high 0. These two checks make sure that the low word was brought back
        // into its range.
        EXPECT_GE(runningResult.score.low, 0) << c.name;
        EXPECT_LT(runningResult.score.low, SCORE_LOW_LIMIT) << c.name;
    }
}

// 100 points at level 1234 gain 123,400. Added to a low word of 99,999,990 this makes 100,123,390,
// so one unit goes into the high word and 123,390 stays.
TEST_F(KillScore, PiecesNormaliseOnTopOfAnExistingScore) {
    runningResult.score = {99999990, 2};
    scoreCounters.levelCounter = 1234;
    CMover target;
    target.killScore = 100;
    target.lastHitKind = 0;
    addKillScore(&target);
    EXPECT_EQ(runningResult.score.high, 3);
    EXPECT_EQ(runningResult.score.low, 123390);
}

struct ProgressCase {
    const char* name;
    int mode;
    int stage;
    int level;
    double fraction;
    double amount;
    int expectLevel;
    double expectFraction;
};

// The scaled amount is added to the fraction, then whole hundreds move into or out of the level.
// In the first row 90 + 20 x 0.8 = 106, so level 50 becomes 51 with 6 left. The factors 0.8 and
// 0.9 have no exact binary form, hence the tolerance on the fraction.
TEST_F(LevelProgress, HalvingsCarryAndBorrow) {
    const ProgressCase cases[] = {
        {"stage 3 x0.8 carries once", 1, 3, 50, 90, 20, 51, 6},
        {"borrow stops at 1 with no fraction", 1, 1, 2, 30, -150, 1, 0},
        {"nothing below 1", 1, 1, 1, 0, -5, 1, 0},
        {"BOOST ignores progress", 0, 1, 1, 0, 5, 1, 0},
        {"TIME ATTACK ignores progress", 3, 1, 1, 0, 50, 1, 0},
        {"carry repeats while 100 or more", 2, 1, 5, 0, 350, 8, 50},
        {"a fraction of 99.5 carries below 0", 1, 1, 10, 90, 9.5, 11, -0.5},
        {"a small later amount dips again", 1, 1, 11, -0.5, 0.2, 11, -0.3},
        {"stage 5 halves gains", 1, 5, 5, 50, 20, 5, 60},
        {"stage 5 keeps losses whole", 1, 5, 5, 50, -20, 5, 30},
        {"stage 4 x0.9", 1, 4, 5, 0, 50, 5, 45},
        {"the counter stops at 999,999", 1, 1, 999999, 0, 200, 999999, 0},
    };
    for (const ProgressCase& c : cases) {
        resetScoringWords();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        stageProgress.stageNumber = c.stage;
        scoreCounters.levelCounter = c.level;
        scoreCounters.levelFraction = c.fraction;
        addLevelProgress(c.amount);
        EXPECT_EQ(scoreCounters.levelCounter, c.expectLevel) << c.name;
        EXPECT_NEAR(scoreCounters.levelFraction, c.expectFraction, 1e-9) << c.name;
    }
}

// The halvings multiply: NOVICE with a joined player leaves 40 / 2 / 2 = 10. A second player who
// joined halves the gain, but when both started together the halving comes only after one of them
// has left.
TEST_F(LevelProgress, PlayersNoviceAndHighLevelsHalveTheAmount) {
    struct Case {
        const char* name;
        int started;
        int secondJoin;
        unsigned char novice;
        int level;
        int breakState;
        double expectFraction;
    };
    const Case cases[] = {
        {"one player", 0, JOIN_OUT, 0, 10, BREAK_OFF, 40},
        {"a second player joined", 0, JOIN_PLAYING, 0, 10, BREAK_OFF, 20},
        {"both started, both play", 2, JOIN_PLAYING, 0, 10, BREAK_OFF, 40},
        {"both started, one left", 2, JOIN_GAME_OVER, 0, 10, BREAK_OFF, 20},
        {"NOVICE", 0, JOIN_OUT, 1, 10, BREAK_OFF, 20},
        {"NOVICE with a joined player", 0, JOIN_PLAYING, 1, 10, BREAK_OFF, 10},
        {"break level above 10,000", 0, JOIN_OUT, 0, 30000, BREAK_ON, 20},
        {"double break brings it under", 0, JOIN_OUT, 0, 30000, DOUBLE_BREAK_ON, 40},
        {"no break above 10,000", 0, JOIN_OUT, 0, 10001, BREAK_OFF, 20},
    };
    for (const Case& c : cases) {
        resetScoringWords();
        playSession.playerLineup = c.started;
        playSession.joinStates[1] = c.secondJoin;
        playSession.noviceFlag = c.novice;
        scoreCounters.levelCounter = c.level;
        // Both ships get the same state, so the result does not depend on which ship's break is
        // read.
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        world.ship2.breakState = static_cast<BreakState>(c.breakState);
        // 40 stays below a carry even when nothing halves it, so the fraction shows the scaled
        // amount directly and the level must not move.
        addLevelProgress(40);
        EXPECT_DOUBLE_EQ(scoreCounters.levelFraction, c.expectFraction) << c.name;
        EXPECT_EQ(scoreCounters.levelCounter, c.level) << c.name;
    }
}

// At stage 2 the amount counts in full: 350 lifts level 5 to 8 and leaves 50, and the 300 lost
// later leads back to 5. Only the entry of the current stage follows a raise.
TEST_F(LevelProgress, BestLevelsFollowRaisesUntilAContinue) {
    stageProgress.stageNumber = 2;
    scoreCounters.levelCounter = 5;
    addLevelProgress(350);
    EXPECT_EQ(scoreCounters.gameBestLevel, 8);
    EXPECT_EQ(scoreCounters.stageBestLevels[2], 8);
    EXPECT_EQ(scoreCounters.stageBestLevels[1], 1);
    addLevelProgress(-300);  // losses never lower a best
    EXPECT_EQ(scoreCounters.levelCounter, 5);
    EXPECT_EQ(scoreCounters.gameBestLevel, 8);
    // After a continue the level still climbs from 5 to 10, but the best stays at 8.
    playSession.continueCount = 1;
    addLevelProgress(500);
    EXPECT_EQ(scoreCounters.levelCounter, 10);
    EXPECT_EQ(scoreCounters.gameBestLevel, 8);
    // Once the boss is down, progress stops: the same 500 that gave five levels before gives none.
    world.stage.phase = PHASE_BOSS_DOWN;
    addLevelProgress(500);
    EXPECT_EQ(scoreCounters.levelCounter, 10);
}

}  // namespace
