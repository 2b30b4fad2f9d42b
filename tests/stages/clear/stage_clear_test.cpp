// The stage clear: its bonus amounts, the tally's timeline and totals, the
// skip press, and the retry when the pool is full.
#include "support/stage_fixture.hpp"

#include <cstring>

#include "player/stars/stars.hpp"

namespace {

// Joins the two words into one 64-bit number, so expected totals can stand as plain integers even
// where they pass 32 bits, like 30000000000.
std::int64_t value(TwoWordScore s) { return scoreValue(s); }

class StageClear : public StageState {
protected:
    // Tests also call this in the middle of a loop to start a round from fresh state, so whatever
    // they set beforehand has to be set again after it.
    void SetUp() override {
        StageState::SetUp();
        playSession.gameMode = GAME_MODE_ORIGINAL;
        stageProgress.stageNumber = 1;
        replaySession.replayMode = REPLAY_NONE;
    }
    // Runs the result until the tally has finished; the tally age it ended
    // at, or -1.
    int runTally(CMover* r, int pressAt = -1) {
        // The limit of 2000 frames turns a tally that never finishes into -1, which fails the
        // callers' comparisons instead of hanging.
        for (int f = 0; f < 2000; ++f) {
            // Callback and age are read before the update, because the update may replace the
            // callback and the finishing frame must still count as part of the tally.
            const bool tallying = r->onUpdate == runBonusTally;
            const int age = r->age;
            // The coming update brings the age to age + 1, so with pressAt 285 the button goes
            // down when the age reads 284 and stays down until the tally ends. Outside the tally
            // it is up, and -1 never presses.
            inputRecords[0].current = tallying && pressAt >= 0 && age + 1 >= pressAt ? SHOT_BUTTON : 0;
            updatePool(world.uiTaskPool);
            if (tallying && r->onUpdate == finishStageResult) return age + 1;
        }
        return -1;
    }
    // TwoWordScore takes its low word first, as {500, 0} reading back as low 500 shows, so workB
    // carries the low word and workA the high one.
    static TwoWordScore total(const CMover* r) { return {r->workB, r->workA}; }
};

TEST_F(StageClear, TimeBonusCountsOnlyTheSecondsOfTheMinute) {
    struct Case {
        int frames, bonus;
    };
    // Each whole second left of 59 pays 100000, and the unused part of the current second up to
    // 99000. 8820 frames are 2:27, so 32 seconds give 3200000 + 99000 = 3299000. 7200 frames are
    // exactly 2:00 and pay the full amount again, while 20000 frames, 5:33, pay nothing.
    for (const Case& c : {Case{0, 5999000}, Case{59, 5900000}, Case{7200, 5999000}, Case{8820, 3299000},
                          Case{9000, 2999000}, Case{10799, 0}, Case{20000, 0}})
        EXPECT_EQ(timeAttackTimeBonus(c.frames), c.bonus) << c.frames;
}

TEST_F(StageClear, BonusAmountsFollowTheGameMode) {
    struct Case {
        int mode;
        std::int64_t noMiss, items, allClear;  // stage 3, 7 items, 3 ships, extra-boss word 1
    };
    // Per item the modes pay 100, 100000, 200000 and 100, so 7 items give the third column. Mode 2
    // doubles each amount of mode 1, and mode 3 has no all-clear bonus.
    const Case cases[] = {
        {0, 30000000, 700, 60000000},
        {1, 30000000000, 700000, 30000000000},
        {2, 60000000000, 1400000, 60000000000},
        {3, 1000000, 700, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(value(noMissBonus(c.mode, 3, true)), c.noMiss) << c.mode;
        EXPECT_EQ(value(noMissBonus(c.mode, 3, false)), 0) << c.mode;
        EXPECT_EQ(value(itemBonus(c.mode, 7)), c.items) << c.mode;
        EXPECT_EQ(value(allClearBonus(c.mode, 1, 3)), c.allClear) << c.mode;
    }
    // Mode 0 splits a product past a hundred million into both words.
    const TwoWordScore big = allClearBonus(0, 2, 5);
    // The product is 150000000: one whole hundred million goes into the high word and the rest
    // stays in the low one.
    EXPECT_EQ(big.high, 1);
    EXPECT_EQ(big.low, 50000000);
    EXPECT_EQ(value(itemBonus(2, 600)), 120000000);
}

TEST_F(StageClear, TwoPlayersAtTheAllClearDoubleTheirShips) {
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_PLAYING;
    playSession.playerStock[0] = 2;
    playSession.playerStock[1] = 3;
    // 2 + 3 ships, doubled for two players. Once player 2 is at game over, the 3 in that stock no
    // longer count and the doubling ends, which leaves 2.
    EXPECT_EQ(remainingShips(), 10);
    playSession.joinStates[1] = JOIN_GAME_OVER;
    EXPECT_EQ(remainingShips(), 2);
}

TEST_F(StageClear, NoBonusEndsTheTallyTwoFramesAfterTheCountStarts) {
    stageProgress.noMissFlag = 0;
    runningResult.score = {500, 0};
    scoreCounters.levelCounter = 20;
    CMover* r = startStageClear();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(world.stage.phase, PHASE_STAGE_CLEAR);
    // The count starts at tally age 280, so 282 is the shortest tally; the next test uses it as
    // its lower bound.
    EXPECT_EQ(runTally(r), 280 + 2);
    EXPECT_EQ(value(total(r)), 0);
    EXPECT_EQ(scoreCounters.levelCounter, 1);  // outside BOOST the level goes back to 1
    // These frames let the finishing step run, to show that a total of 0 leaves the earlier score
    // of 500 as it was.
    for (int f = 0; f < 100; ++f) updatePool(world.uiTaskPool);
    EXPECT_EQ(runningResult.score.low, 500);
}

TEST_F(StageClear, TheTallyAddsEveryLineAndASkipPressGivesTheSameTotal) {
    scoreCounters.itemCounters[0] = 3;
    scoreCounters.itemCounters[1] = 10;
    // The no-miss bonus of stage 1 is 10000000000, 3 items at 100000 add 300000 and 10 items add
    // 1000000, together 10001300000.
    const std::int64_t expected = 100LL * 100000000 + 300000 + 1000000;
    std::int64_t totals[2] = {};
    for (int press : {-1, 285}) {
        SetUp();
        scoreCounters.itemCounters[0] = 3;
        scoreCounters.itemCounters[1] = 10;
        runningResult.score = {0, 0};
        CMover* r = startStageClear();
        ASSERT_NE(r, nullptr);
        // Also catches the -1 of a tally that never ended.
        EXPECT_GT(runTally(r, press), 282);
        totals[press < 0 ? 0 : 1] = value(total(r));
        // runTally returns as soon as finishStageResult is installed; the total reaches the
        // running score in the frames after that.
        for (int f = 0; f < 100; ++f) updatePool(world.uiTaskPool);
        EXPECT_EQ(value(runningResult.score), expected) << press;
    }
    EXPECT_EQ(totals[0], expected);
    EXPECT_EQ(totals[1], expected);
}

TEST_F(StageClear, AfterTheTallyTheShipsLeaveAndTheNextStageBegins) {
    for (int stage : {1, 2}) {
        SetUp();
        stageProgress.stageNumber = stage;
        stageProgress.noMissFlag = 0;
        CMover* r = startStageClear();
        runTally(r);
        // 300 frames carry the result through its finish to the departure, where stage 2 sinks the
        // ship and stage 1 flies it out; 21 more must start the next intro.
        for (int f = 0; f < 300; ++f) updatePool(world.uiTaskPool);
        EXPECT_EQ(r->onUpdate, leaveForNextStage) << stage;
        EXPECT_EQ(world.ship1.shipUpdate, stage == 2 ? runShipSink : runShipFlyOut) << stage;
        for (int f = 0; f < 21; ++f) updatePool(world.uiTaskPool);
        EXPECT_EQ(world.stage.phase, PHASE_STAGE_INTRO) << stage;
        int transitions = 0;
        for (const CMover& g : world.glowPool) transitions += g.state == MOVER_LIVE && g.onUpdate == stageTransitionUpdate;
        // Exactly one: a departure that started a transition in each of its frames would give
        // more.
        EXPECT_EQ(transitions, 1) << stage;
    }
}

TEST_F(StageClear, AFullPoolDelaysTheClearUntilARecordIsFree) {
    // With each record marked live, the start finds no free one and must return nullptr without
    // changing the phase.
    for (CMover& t : world.uiTaskPool) t.state = MOVER_LIVE;
    world.screen = defaultStageScript;
    EXPECT_EQ(startStageClear(), nullptr);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    world.screen(world.stage);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    // Record 9 is now the only one that can be taken, so the callback found in it proves that the
    // script's retry used the freed slot.
    world.uiTaskPool.records[9].state = MOVER_FREE;
    world.screen(world.stage);
    EXPECT_EQ(world.stage.phase, PHASE_STAGE_CLEAR);
    EXPECT_EQ(world.screen, defaultStageScript);
    EXPECT_EQ(world.uiTaskPool.records[9].onUpdate, waitBeforeTally);
}

TEST_F(StageClear, EveryLanguageHasEveryText) {
    for (int language = 0; language < 8; ++language) {
        for (int t = 0; t < RESULT_TEXT_COUNT; ++t)
            EXPECT_GT(std::strlen(resultText(language, static_cast<ResultText>(t))), 0u) << language << " " << t;
        EXPECT_GT(std::strlen(frameRateWarningText(language)), 40u) << language;
    }
    EXPECT_STREQ(resultText(7, TEXT_BONUS_TOTAL), "Suma bonus$o{w");
    EXPECT_STREQ(resultText(1, TEXT_NO_MISS), "No Miss Bonus");
    EXPECT_EQ(praiseWord(2, 4).count, 4);
    EXPECT_STREQ(praiseWord(0, 1).groups[0].text, "GOOD!");
    // A pair without a word gives null groups, so a caller has to test the pointer before it
    // indexes as the line above does.
    EXPECT_EQ(praiseWord(1, 0).groups, nullptr);
}

}  // namespace
