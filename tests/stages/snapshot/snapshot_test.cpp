// The restart snapshot: a retry puts back the play words of the stage start,
// with the break controller when a break was running then.
#include "support/stage_fixture.hpp"

#include "enemies/enemies.hpp"
#include "player/stars/stars.hpp"

namespace {

class StageSnapshotTest : public StageState {
protected:
    void setStageStartWords() {
        breakGauge = 1234.5;
        breakReserve = 77.0;
        serialCounter = 15;
        breakGaugeLine = 2000.75;
        runningResult.score = {12345678, 3};
        runningResult.bestLevel = 40;
        levelCounter = 33;
        playerStock[0] = 2;
        playerStock[1] = 1;
        joinStates[0] = JOIN_PLAYING;
        joinStates[1] = JOIN_GAME_OVER;
        itemCounters[1] = 321;
        nextExtendIndex = 2;
        continueCount = 0;
        gameBestLevel = 50;
        gameBestBoostCount = 600;
        maxBreakStars = 9;
        boostCount = 1800;
        stageBoostCount = 44;
        breakDamageWord = 5;
        enemyState.partingShotCounter = 17;
        replayFrame = 5000;
    }
    // A failed attempt: a break, a ship lost and a continue.
    void playOn() {
        breakGauge = 0;
        breakReserve = 0;
        serialCounter = 900;
        breakGaugeLine = 921;
        runningResult.score = {5, 9};
        levelCounter = 1;
        playerStock[0] = 2;
        joinStates[1] = JOIN_PLAYING;
        itemCounters[1] = 999;
        nextExtendIndex = 4;
        continueCount = 1;
        gameBestLevel = 1;
        maxBreakStars = 1;
        boostCount = 0;
        stageBoostCount = 0;
        breakDamageWord = 0;
        enemyState.partingShotCounter = 0;
        replayFrame = 9000;
    }
};

TEST_F(StageSnapshotTest, ARetryRestoresTheStageStartAndUndoesTheContinues) {
    setStageStartWords();
    saveStageSnapshot();
    playOn();
    restoreStageSnapshot();
    EXPECT_EQ(breakGauge, 1234.5);
    EXPECT_EQ(breakReserve, 77.0);
    EXPECT_EQ(serialCounter, 15);
    EXPECT_EQ(breakGaugeLine, 2000.0);  // kept as a whole number
    EXPECT_EQ(runningResult.score.low, 12345678);
    EXPECT_EQ(runningResult.score.high, 3);
    EXPECT_EQ(runningResult.bestLevel, 40);
    EXPECT_EQ(levelCounter, 33);
    EXPECT_EQ(levelDisplay, 33);
    EXPECT_EQ(playerStock[1], 1);
    EXPECT_EQ(joinStates[1], JOIN_GAME_OVER);
    EXPECT_EQ(itemCounters[1], 321);
    EXPECT_EQ(nextExtendIndex, 2);
    EXPECT_EQ(continueCount, 0);
    EXPECT_EQ(gameBestLevel, 50);
    EXPECT_EQ(gameBestBoostCount, 600);
    EXPECT_EQ(maxBreakStars, 18);  // the stage start halves it again
    EXPECT_EQ(boostCount, 1800);
    EXPECT_EQ(stageBoostCount, 44);
    EXPECT_EQ(breakDamageWord, 5);
    EXPECT_EQ(enemyState.partingShotCounter, 17);
    EXPECT_EQ(replayFrame, 5000);
}

TEST_F(StageSnapshotTest, ABreakRunningAtTheStageStartComesBackWithItsController) {
    for (int mode : {0, 1}) {
        resetStageState();
        gameMode = mode;
        CMover* controller = &world.breakControllerPool.records[3];
        controller->state = MOVER_LIVE;
        controller->onUpdate = updateBreakController;
        controller->aimShip = &world.ship1;
        controller->pattern = 123;
        world.ship1.breakState = BREAK_ON;
        world.ship1.deployedOptions = 4;
        for (COption& option : world.ship1.options) option.animSpeed = 1.0;
        saveStageSnapshot();
        EXPECT_EQ(stageSnapshot.breakSaved, 1);
        EXPECT_EQ(stageSnapshot.breakControllerIndex, 3);
        clearPool(world.breakControllerPool);
        world.ship1.breakState = BREAK_OFF;
        currentBreakController = nullptr;
        restoreStageSnapshot();
        EXPECT_EQ(controller->state, MOVER_LIVE) << mode;
        EXPECT_EQ(controller->pattern, 123) << mode;
        EXPECT_EQ(currentBreakController, controller) << mode;
        EXPECT_EQ(world.ship1.breakState, BREAK_ON) << mode;
        EXPECT_EQ(world.ship1.options[0].animSpeed, mode == 0 ? 1.0 : 0.5) << mode;
    }
}

TEST_F(StageSnapshotTest, NoBreakAtTheStartRestoresNoControllerAndBoostIgnoresADoubleBreak) {
    saveStageSnapshot();
    EXPECT_EQ(stageSnapshot.breakSaved, 0);
    restoreStageSnapshot();
    EXPECT_EQ(currentBreakController, nullptr);
    EXPECT_EQ(world.ship1.breakState, BREAK_OFF);

    gameMode = 0;
    CMover* controller = &world.breakControllerPool.records[0];
    controller->state = MOVER_LIVE;
    controller->onUpdate = updateDoubleBreakController;
    world.ship1.breakState = DOUBLE_BREAK_ON;
    stageSnapshot.doubleBreakSaved = 0;
    saveStageSnapshot();
    EXPECT_EQ(stageSnapshot.breakSaved, 0);
    EXPECT_EQ(stageSnapshot.doubleBreakSaved, 0);
}

TEST_F(StageSnapshotTest, TheLookedAtShipIsTheOneEnemiesAimAt) {
    joinStates[0] = joinStates[1] = JOIN_PLAYING;
    CMover* controller = &world.breakControllerPool.records[1];
    controller->state = MOVER_LIVE;
    controller->onUpdate = updateBreakController;
    world.ship2.breakState = BREAK_ON;
    for (int stock2 : {2, 3}) {
        playerStock[0] = 2;
        playerStock[1] = stock2;
        saveStageSnapshot();
        EXPECT_EQ(stageSnapshot.breakSaved, stock2 == 3 ? 1 : 0) << stock2;
    }
}

}  // namespace
