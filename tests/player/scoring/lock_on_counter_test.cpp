// The lock-on counter: creation by lock count and mode, refreshes, the timer
// cap, the count-down and release, and a full pool.
#include "support/scoring_fixture.hpp"

namespace {

using LockOnCounter = ScoringState;

// startValue and startTimer describe a counter that is already showing. value and timer describe
// what must be there after one more call with the given number of hits.
struct CounterCase {
    const char* name;
    int mode;
    int startValue;  // 0: no counter before the kill
    int startTimer;
    int hits;
    int value;       // 0: no counter after it
    int timer;
};

// The value is four times the lock count and the mode picks the starting time. On a showing
// counter an equal value adds 6 to the timer and a higher one adds 50, so 990 + 50 is cut to 999.
// A lower value leaves both numbers as they are.
TEST_F(LockOnCounter, CreatesAndRefreshesByLockCount) {
    const CounterCase cases[] = {
        {"two locks show nothing", 0, 0, 0, 2, 0, 0},
        {"three locks in BOOST", 0, 0, 0, 3, 12, 140},
        {"ORIGINAL", 1, 0, 0, 3, 12, 120},
        {"UNLIMITED", 2, 0, 0, 4, 16, 100},
        {"TIME ATTACK", 3, 0, 0, 24, 96, 120},
        {"the same value adds 6", 1, 20, 100, 5, 20, 106},
        {"a higher value takes over and adds 50", 1, 20, 100, 6, 24, 150},
        {"a lower value changes nothing", 1, 20, 100, 4, 20, 100},
        {"extensions stop at 999", 1, 20, 990, 6, 24, 999},
        {"two locks leave a counter alone", 1, 20, 100, 2, 20, 100},
    };
    for (const CounterCase& c : cases) {
        resetScoringWords();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        if (c.startValue != 0) {
            // The call takes locks, not the value, so a start value of 20 is made with 5 locks.
            // The timer it sets is then overwritten with the row's own.
            showLockOnCounter(c.startValue / 4);
            scoreLinks.lockOnCounterObject->hp = c.startTimer;
        }
        showLockOnCounter(c.hits);
        if (c.value == 0) {
            EXPECT_EQ(scoreLinks.lockOnCounterObject, nullptr) << c.name;
            continue;
        }
        // ASSERT leaves the test here, because the checks below would read through a null pointer.
        ASSERT_NE(scoreLinks.lockOnCounterObject, nullptr) << c.name;
        EXPECT_EQ(scoreLinks.lockOnCounterObject->lockCount1P, c.value) << c.name;
        EXPECT_EQ(scoreLinks.lockOnCounterObject->hp, c.timer) << c.name;
        // The counter takes the last free record and stands still.
        EXPECT_EQ(scoreLinks.lockOnCounterObject, &world.uiTaskPool.records[15]) << c.name;
        EXPECT_EQ(scoreLinks.lockOnCounterObject->x, 465) << c.name;
        EXPECT_EQ(scoreLinks.lockOnCounterObject->y, 115) << c.name;
        EXPECT_EQ(scoreLinks.lockOnCounterObject->drawLayer, 17) << c.name;
    }
}

// UNLIMITED starts the timer at 100: after 99 updates 1 is left, and the hundredth releases the
// record and clears the link to it.
TEST_F(LockOnCounter, CountsDownAndReleasesAtZero) {
    playSession.gameMode = GAME_MODE_UNLIMITED;
    showLockOnCounter(3);
    CMover* counter = scoreLinks.lockOnCounterObject;
    for (int i = 0; i < 99; ++i) counter->onUpdate(counter);
    EXPECT_EQ(counter->hp, 1);
    EXPECT_EQ(counter->age, 99);
    EXPECT_EQ(scoreLinks.lockOnCounterObject, counter);
    counter->onUpdate(counter);
    EXPECT_EQ(counter->state, MOVER_RELEASED);
    EXPECT_EQ(scoreLinks.lockOnCounterObject, nullptr);
    extendLockOnTimer(50);  // no counter: nothing to extend
    // A released record is not refreshed: a new counter starts.
    scoreLinks.lockOnCounterObject = counter;
    // The timer of 100 is a full new one and not an extension of the old record's 0.
    showLockOnCounter(5);
    EXPECT_NE(scoreLinks.lockOnCounterObject, counter);
    EXPECT_EQ(scoreLinks.lockOnCounterObject->hp, 100);
}

// The first update already finds nothing left to count. A check for exactly 0 made after the
// decrement would see -1 here and miss the end.
TEST_F(LockOnCounter, ATimerSetToZeroStillEnds) {
    showLockOnCounter(3);
    CMover* counter = scoreLinks.lockOnCounterObject;
    counter->hp = 0;  // a training record may give the counter no time
    counter->onUpdate(counter);
    EXPECT_EQ(counter->state, MOVER_RELEASED);
    EXPECT_EQ(scoreLinks.lockOnCounterObject, nullptr);
}

// The age runs on during the intro while the timer stands. The training flag stays set when the
// phase changes, so leaving the intro is enough to start the count again.
TEST_F(LockOnCounter, ATrainingIntroHoldsTheTimer) {
    showLockOnCounter(3);
    CMover* counter = scoreLinks.lockOnCounterObject;
    playSession.trainingFlag = 1;
    world.stage.phase = PHASE_STAGE_INTRO;
    for (int i = 0; i < 30; ++i) counter->onUpdate(counter);
    EXPECT_EQ(counter->hp, 120);
    EXPECT_EQ(counter->age, 30);
    world.stage.phase = PHASE_PLAY;
    counter->onUpdate(counter);
    EXPECT_EQ(counter->hp, 119);
}

// With a free record the second call would raise the value from 20 to 40 and lengthen the timer.
// Without one it returns early, even though a refresh needs no new record, and with no counter
// showing the link stays null.
TEST_F(LockOnCounter, AFullPoolLeavesEvenAShowingCounterAlone) {
    showLockOnCounter(5);
    for (CMover& record : world.uiTaskPool) record.state = MOVER_LIVE;
    showLockOnCounter(10);
    EXPECT_EQ(scoreLinks.lockOnCounterObject->lockCount1P, 20);
    EXPECT_EQ(scoreLinks.lockOnCounterObject->hp, 120);
    scoreLinks.lockOnCounterObject = nullptr;
    showLockOnCounter(10);
    EXPECT_EQ(scoreLinks.lockOnCounterObject, nullptr);
}

// The counter multiplies a kill that was not made by a lock-on shot: 1000 x 100 x 3.6 = 360,000.
TEST_F(LockOnCounter, ItsValueMultipliesKills) {
    scoreCounters.levelCounter = 100;
    showLockOnCounter(9);  // value 36: x3.6
    CMover target;
    target.killScore = 1000;
    target.lastHitKind = 0;
    addKillScore(&target);
    EXPECT_EQ(scoreValue(runningResult.score), 360000);
}

}  // namespace
