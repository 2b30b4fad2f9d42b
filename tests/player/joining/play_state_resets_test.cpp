// The play-state resets and the training start on tables of cases.
#include "support/player_fixture.hpp"

#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/stars/stars.hpp"

namespace {
// Adds to the player fixture a way to push the game-wide words off their reset values and a way to
// fill one training record. The tests dirty or set the state, call one reset or start, and compare
// the words with tables. That state is global and outlives a test, so TearDown has to put it back.
class PlayStateResets : public PlayerState {
protected:
    // The new-game reset goes first and the words set by hand follow, so that their values are the
    // ones that stand. The base TearDown comes last, on state that is already back in order.
    void TearDown() override {
        resetForNewGame();
        stageProgress.stageStartCode = 0;
        trainingSlot = 0;
        playSession.trainingPlayer = 0;
        // Wipes the fields that setTraining wrote into record 2.
        initTrainingSettings();
        scoreCounters.levelCounter = 1;
        scoreCounters.levelDisplay = 0;
        breakMeter.breakGauge = breakMeter.breakReserve = 0;
        breakMeter.breakGaugeLine = BREAK_GAUGE_LINE_START;
        PlayerState::TearDown();
    }
    // Every word the resets own, off its reset value.
    static void dirtyEverything() {
        // The values are nonzero wherever the reset value is 0, and positive, so the tests can add
        // several words up and compare the sum with 0 without one word cancelling another.
        serialCounter = 77;
        runningResult.score = {123, 4};
        runningResult.bestLevel = 9;
        runningResult.progressCode = 5;
        // Copied after the three fields above are dirtied, so that both records start off their
        // reset values.
        resultCopy = runningResult;
        scoreCounters.killCount = 40;
        scoreCounters.itemCounters[0] = scoreCounters.itemCounters[1] = 55;
        playSession.continueCount = 3;
        scoreCounters.nextExtendIndex = 2;
        // The reset value of this flag is 1, so 0 is the dirty one; the same goes for the score
        // multiplier below, which resets to 4.
        stageProgress.noMissFlag = 0;
        scoreCounters.gameBestLevel = 99;
        scoreCounters.boostCount = scoreCounters.stageBoostCount = scoreCounters.boostPending = scoreCounters.gameBestBoostCount = 5;
        scoreCounters.maxBreakStars = 12;
        bossGaugeHudShift = 14;
        stageProgress.stageRetriedFlag = 1;
        stageProgress.resultItemTotal = 8;
        for (int& v : scoreCounters.stageBestLevels) v = 7;
        for (int& v : stageProgress.stageItemTotals) v = 7;
        for (int& v : scoreCounters.stageBestBoostCounts) v = 7;
        for (int& v : scoreCounters.stageScoreLow) v = 7;
        shakeOffset = {3, 4};
        enemyState.bulletCancelMax = 2;
        scoreCounters.scoreMultiplierWord = 0;
        fieldBounds.fieldLeft = fieldBounds.fieldRight = fieldBounds.fieldTop = fieldBounds.fieldBottom = 1;
        // Real records of the pools, so that a link the reset fails to clear shows up as not null.
        breakLinks.currentBreakController = &world.breakControllerPool.records[0];
        scoreLinks.lockOnCounterObject = &world.uiTaskPool.records[0];
        enemyFireHold = 1;
        extraBossWord = 2;
    }
    // Each pair is a field index and its value in record 2, which is also made the chosen slot.
    // The record is initialised first, so fields that are not named hold their initial values and
    // not those of the case before.
    static void setTraining(std::initializer_list<std::pair<int, int>> fields) {
        initTrainingSettings();
        trainingSlot = 2;
        for (auto [index, value] : fields) trainingSettings[2][index] = value;
    }
};

// Novice rules halve the first threshold from 100000 to 50000 in modes 0 and 1 and change nothing
// in mode 2. Mode 3 starts directly with 999999999, the value that closes the other lists.
TEST_F(PlayStateResets, NewGameClearsTheGameAndPicksTheExtendListByModeAndRules) {
    struct Case {
        int mode;
        unsigned char novice;
        int firstThreshold;
    };
    const Case cases[] = {{0, 0, 100000}, {0, 1, 50000},   {1, 0, 100000},   {1, 1, 50000},
                          {2, 0, 100000}, {2, 1, 100000}, {3, 0, 999999999}, {3, 1, 999999999}};
    for (const Case& c : cases) {
        // The trace packs the case into one number: 21 is mode 2 with novice rules.
        SCOPED_TRACE(c.mode * 10 + c.novice);
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        // This rule word is where the stock of both players comes from, so the 4 set here is the 4
        // expected below.
        settings.ruleWords[3] = 4;
        // Repeated for each case: after the first reset the words would already hold their reset
        // values, and the later cases would prove nothing.
        dirtyEverything();
        resetForNewGame();
        EXPECT_EQ(scoreCounters.extendThresholds[0], c.firstThreshold);
        EXPECT_EQ(scoreCounters.extendThresholds[4], 999999999);
        EXPECT_EQ(scoreCounters.extendThresholds[8], 999999999);
        EXPECT_EQ(serialCounter, 0);
        for (const PlayerScoreRecord* r : {&runningResult, &resultCopy}) {
            EXPECT_EQ(scoreValue(r->score), 0);
            EXPECT_EQ(r->bestLevel, 1);
            EXPECT_EQ(r->progressCode, 1);
        }
        EXPECT_EQ(playSession.playerStock[0], 4);
        EXPECT_EQ(playSession.playerStock[1], 4);
        // Left as dirtied, these words would add up to 40 + 55 + 55 + 3 + 2 = 155.
        EXPECT_EQ(scoreCounters.killCount + scoreCounters.itemCounters[0] + scoreCounters.itemCounters[1] + playSession.continueCount + scoreCounters.nextExtendIndex, 0);
        EXPECT_EQ(stageProgress.noMissFlag, 1);
        EXPECT_EQ(scoreCounters.gameBestLevel, 1);
        for (int v : scoreCounters.stageBestLevels) EXPECT_EQ(v, 1);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(stageProgress.stageItemTotals[i] + scoreCounters.stageBestBoostCounts[i], 0);
        for (int v : scoreCounters.stageScoreLow) EXPECT_EQ(v, 0);
        EXPECT_EQ(scoreCounters.boostCount + scoreCounters.stageBoostCount + scoreCounters.boostPending + scoreCounters.gameBestBoostCount + scoreCounters.maxBreakStars, 0);
        // Left as dirtied, this sum would be 14 + 1 + 8 + 1 + 2 = 26.
        EXPECT_EQ(bossGaugeHudShift + stageProgress.stageRetriedFlag + stageProgress.resultItemTotal + enemyFireHold + extraBossWord, 0);
        EXPECT_EQ(shakeOffset.x + shakeOffset.y + enemyState.bulletCancelMax, 0);
        EXPECT_EQ(scoreCounters.scoreMultiplierWord, 4);
        EXPECT_EQ(fieldBounds.fieldLeft, 170);
        EXPECT_EQ(fieldBounds.fieldRight, 550);
        EXPECT_EQ(fieldBounds.fieldTop, 0);
        EXPECT_EQ(fieldBounds.fieldBottom, 480);
        EXPECT_EQ(breakLinks.currentBreakController, nullptr);
        EXPECT_EQ(scoreLinks.lockOnCounterObject, nullptr);
    }
}

TEST_F(PlayStateResets, InfoPanelMovesOverOnlyWhenTheSecondPlayerIsAlone) {
    const struct {
        int first, second, offset;
    } cases[] = {{JOIN_PLAYING, JOIN_OUT, 0}, {JOIN_OUT, JOIN_PLAYING, 512}, {JOIN_PLAYING, JOIN_PLAYING, 0}};
    for (const auto& c : cases) {
        // The join states have to stand before the reset, which works the panel offset out from
        // them. A second player alone gives 512; as soon as the first one plays it is 0.
        playSession.joinStates[0] = c.first;
        playSession.joinStates[1] = c.second;
        resetForNewGame();
        EXPECT_EQ(hudState.infoPanelOffset, c.offset);
    }
}

// The two links survive in mode 0 or with the training flag set, and are cleared otherwise. Apart
// from that, a start code of 0 moves the item counter into the total of the current stage; with
// another code the counter and the total stay as they were.
TEST_F(PlayStateResets, StageEndKeepsTheBreakInBoostAndTrainingOnly) {
    struct Case {
        int mode;
        unsigned char training;
        int startCode;
        bool kept;
        int stageTotal;
    };
    const Case cases[] = {
        {0, 0, 0, true, 30}, {1, 0, 0, false, 30}, {1, 1, 1, true, 0}, {3, 0, 0, false, 30}, {2, 0, 2, false, 0}};
    CMover* controller = &world.breakControllerPool.records[3];
    CMover* counter = &world.uiTaskPool.records[5];
    for (const Case& c : cases) {
        // Mode, training flag and start code as three digits: 111 is mode 1 in training with start
        // code 1.
        SCOPED_TRACE(c.mode * 100 + c.training * 10 + c.startCode);
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.trainingFlag = c.training;
        stageProgress.stageStartCode = c.startCode;
        stageProgress.stageNumber = 2;
        // Emptied for each case, so that a 30 found here afterwards was moved over by this reset.
        stageProgress.stageItemTotals[2] = 0;
        scoreCounters.itemCounters[0] = 30;
        scoreCounters.maxBreakStars = 9;
        controller->state = MOVER_LIVE;
        counter->state = MOVER_LIVE;
        breakLinks.currentBreakController = controller;
        scoreLinks.lockOnCounterObject = counter;
        world.ship1.lockShotsInFlight = world.ship2.lockShotsInFlight = 3;
        scoreCounters.killCount = serialCounter = 12;
        stageProgress.noMissFlag = 0;
        resetAtStageEnd();
        EXPECT_EQ(breakLinks.currentBreakController, c.kept ? controller : nullptr);
        EXPECT_EQ(scoreLinks.lockOnCounterObject, c.kept ? counter : nullptr);
        EXPECT_EQ(controller->state, MOVER_LIVE);  // never released by the reset
        EXPECT_EQ(stageProgress.stageItemTotals[2], c.stageTotal);
        EXPECT_EQ(scoreCounters.itemCounters[0], c.startCode == 0 ? 0 : 30);
        // The 9 comes down to 4 whether or not the break is kept, unlike at a new game, where this
        // word goes to 0.
        EXPECT_EQ(scoreCounters.maxBreakStars, 4);
        EXPECT_EQ(scoreCounters.killCount + serialCounter + world.ship1.lockShotsInFlight + world.ship2.lockShotsInFlight, 0);
        EXPECT_EQ(stageProgress.noMissFlag, 1);
        EXPECT_EQ(scoreCounters.scoreMultiplierWord, 4);
    }
    // The TearDown of this class does not write this flag, so the test clears it itself.
    playSession.trainingFlag = 0;
}

TEST_F(PlayStateResets, StageRestartMarksTheRunOutsideTrainingAndClearsTheStageScore) {
    for (unsigned char training : {0, 1}) {
        playSession.trainingFlag = training;
        stageProgress.stageRetriedFlag = 0;
        stageProgress.stageNumber = 7;  // the last boss and beyond share entry 5
        scoreCounters.stageScoreLow[5] = scoreCounters.stageScoreHigh[5] = 9;
        // Entry 4 is the neighbour that has to stay: its 9 shows that the restart clears the entry
        // of the current stage and not the whole table.
        scoreCounters.stageScoreLow[4] = 9;
        scoreCounters.itemCounters[0] = 5;
        bossGaugeHudShift = 3;
        restoreStageStart();
        // A restart in training leaves the run unmarked.
        EXPECT_EQ(stageProgress.stageRetriedFlag, training ? 0 : 1);
        // Before the restart these add up to 9 + 9 + 5 + 3 = 26.
        EXPECT_EQ(scoreCounters.stageScoreLow[5] + scoreCounters.stageScoreHigh[5] + scoreCounters.itemCounters[0] + bossGaugeHudShift, 0);
        EXPECT_EQ(scoreCounters.stageScoreLow[4], 9);
        EXPECT_EQ(world.ship1.deployedOptions, 4);
        EXPECT_EQ(world.ship2.deployedOptions, 4);
    }
    playSession.trainingFlag = 0;
}

// The extend index counts the thresholds that lie below the stars of field 10: exactly 250,000
// gives 1 and one star more gives 2. A plain start, stage 1 area 0, ignores the stars, the gauge
// and the boost count. With the break off, part of the boost is owed as a negative pending count:
// 4000 - 400 and 4260 - 660 both come to 3600.
TEST_F(PlayStateResets, TrainingStartAppliesTheRecord) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> fields;
        unsigned char novice;
        int level, boost, pending, extendIndex;
        double gauge;
    };
    const Case cases[] = {
        {"ORIGINAL stage 3 area 1", {{1, 1}, {3, 3}, {4, 1}, {14, 300}, {17, 48}, {6, 2000}}, 0, 300, 0, 0, 0, 2000},
        {"ORIGINAL area 0 keeps level 1", {{1, 1}, {3, 3}, {4, 0}, {14, 300}, {6, 2000}}, 0, 1, 0, 0, 0, 2000},
        {"ORIGINAL plain start", {{1, 1}, {3, 1}, {4, 0}, {6, 2000}, {10, 700001}}, 0, 1, 0, 0, 0, 0},
        {"stars 250,000 ARCADE", {{1, 1}, {3, 2}, {4, 1}, {10, 250000}}, 0, 1, 0, 0, 1, 0},
        {"stars 250,001 ARCADE", {{1, 1}, {3, 2}, {4, 1}, {10, 250001}}, 0, 1, 0, 0, 2, 0},
        {"stars 250,001 NOVICE", {{1, 1}, {3, 2}, {4, 1}, {10, 250001}}, 1, 1, 0, 0, 3, 0},
        {"stars above the last list entry", {{1, 2}, {3, 2}, {4, 1}, {10, 1000000000}}, 0, 1, 0, 0, 9, 0},
        {"BOOST 4000, break off", {{1, 0}, {3, 2}, {4, 0}, {11, 4000}, {8, 0}}, 0, 1, 4000, -400, 0, 0},
        {"BOOST 4500, break off", {{1, 0}, {3, 2}, {4, 0}, {11, 4500}, {8, 0}}, 0, 1, 4260, -660, 0, 0},
        {"BOOST break on", {{1, 0}, {3, 2}, {4, 0}, {11, 4500}, {8, 1}}, 0, 1, 4500, 0, 0, 0},
        {"BOOST plain start", {{1, 0}, {3, 1}, {4, 0}, {11, 4500}, {6, 4608}}, 0, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playSession.noviceFlag = c.novice;
        stageProgress.stageStartCode = 1;
        // Put back by hand because area 0 keeps the level it finds; the 300 of the first case
        // would otherwise show up in the second.
        scoreCounters.levelCounter = 1;
        setTraining(c.fields);
        startTrainingGame();
        EXPECT_EQ(playSession.gameMode, trainingSettings[2][1]);
        EXPECT_EQ(scoreCounters.levelCounter, c.level);
        // Outside BOOST the display has to follow the level. In BOOST the word is compared with
        // itself, so its value is left open.
        EXPECT_EQ(scoreCounters.levelDisplay, playSession.gameMode == GAME_MODE_BOOST ? scoreCounters.levelDisplay : c.level);
        EXPECT_EQ(scoreCounters.boostCount, c.boost);
        EXPECT_EQ(scoreCounters.boostPending, c.pending);
        EXPECT_EQ(scoreCounters.nextExtendIndex, c.extendIndex);
        EXPECT_EQ(breakMeter.breakGauge, c.gauge);
        EXPECT_EQ(scoreCounters.gameBestBoostCount, 1);
        // No case names field 5, so this compares with the initial value of the record.
        EXPECT_EQ(playSession.playerStock[0], trainingSettings[2][5]);
        EXPECT_EQ(scoreCounters.scoreMultiplierWord, 4);
    }
}

// Field 13 gives the stars and field 8 the break mode. Mode 0 gives none, mode 1 gives them only
// at a gauge of 4608, and mode 2 gives them even at 100. In area 2 the 30 comes out as 60.
TEST_F(PlayStateResets, BoostTrainingMaxBreakStarsNeedTheBreakWithAFullGauge) {
    const struct {
        int breakMode, gauge, area, stars;
    } cases[] = {{0, 4608, 1, 0}, {1, 4000, 1, 0}, {1, 4608, 1, 30}, {2, 100, 1, 30}, {1, 4608, 2, 60}};
    for (const auto& c : cases) {
        stageProgress.stageStartCode = 1;
        setTraining({{1, 0}, {3, 2}, {4, c.area}, {8, c.breakMode}, {6, c.gauge}, {13, 30}, {12, 77}});
        startTrainingGame();
        EXPECT_EQ(scoreCounters.maxBreakStars, c.stars) << c.breakMode << " " << c.gauge << " " << c.area;
        // The stage count from field 12 depends on the break mode alone: at mode 1 with a gauge of
        // 4000 it is 77 although the stars are 0.
        EXPECT_EQ(scoreCounters.stageBoostCount, c.breakMode == 0 ? 0 : 77);
    }
}

// With start code 1 and area 0 neither ship has its options out. Area 1 gives 4 to the ship of the
// training player and 0 to the other, and start code 2 gives them even in area 0.
TEST_F(PlayStateResets, TrainingShipWaitsForThePlacementUnlessItIsAPlainStart) {
    const struct {
        int startCode, area, player, deployed1, deployed2;
    } cases[] = {{1, 0, 0, 0, 0}, {1, 1, 0, 4, 0}, {1, 1, 1, 0, 4}, {2, 0, 0, 4, 0}};
    for (const auto& c : cases) {
        stageProgress.stageStartCode = c.startCode;
        playSession.trainingPlayer = c.player;
        setTraining({{1, 1}, {3, 2}, {4, c.area}});
        resetForTrainingStart();
        EXPECT_EQ(world.ship1.deployedOptions, c.deployed1);
        EXPECT_EQ(world.ship2.deployedOptions, c.deployed2);
        EXPECT_EQ(stageProgress.stageEntryPoint, c.area);
    }
}

// The small enemy stays live through the whole test, so the checks that follow also show that it
// does not count.
TEST_F(PlayStateResets, NoBossAliveLooksAtTheMiddleAndBossPools) {
    EXPECT_TRUE(isNoBossAlive());
    world.smallEnemyPool.records[0].state = MOVER_LIVE;
    EXPECT_TRUE(isNoBossAlive());
    world.middleEnemyPool.records[15].state = MOVER_LIVE;
    EXPECT_FALSE(isNoBossAlive());
    // The middle enemy has to go before the boss comes, so that the last answer rests on the boss
    // pool alone. A released record no longer counts as alive.
    world.middleEnemyPool.records[15].state = MOVER_RELEASED;
    world.bossPool.records[7].state = MOVER_LIVE;
    EXPECT_FALSE(isNoBossAlive());
}
}  // namespace
