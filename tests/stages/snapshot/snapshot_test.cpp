// The restart snapshot: a retry puts back the play words of the stage start,
// with the break controller when a break was running then.
#include "support/stage_fixture.hpp"

#include "enemies/enemies.hpp"
#include "player/stars/stars.hpp"

namespace {

// Checks saveStageSnapshot and restoreStageSnapshot by a round trip over the global play state:
// set it, save, spoil it, restore, compare. setStageStartWords must run before the save and playOn
// between save and restore, or the comparison proves nothing. The break tests place a controller
// in world.breakControllerPool and set the ship's breakState by hand; the snapshot remembers that
// controller by its pool index.
class StageSnapshotTest : public StageState {
protected:
    // The values are mostly different from one another, so a word restored into the wrong place
    // shows up.
    void setStageStartWords() {
        breakMeter.breakGauge = 1234.5;
        breakMeter.breakReserve = 77.0;
        serialCounter = 15;
        // The fraction is there on purpose: the snapshot drops it, and 2000.75 comes back as 2000.
        breakMeter.breakGaugeLine = 2000.75;
        runningResult.score = {12345678, 3};
        runningResult.bestLevel = 40;
        scoreCounters.levelCounter = 33;
        playSession.playerStock[0] = 2;
        playSession.playerStock[1] = 1;
        playSession.joinStates[0] = JOIN_PLAYING;
        playSession.joinStates[1] = JOIN_GAME_OVER;
        scoreCounters.itemCounters[1] = 321;
        scoreCounters.nextExtendIndex = 2;
        playSession.continueCount = 0;
        scoreCounters.gameBestLevel = 50;
        scoreCounters.gameBestBoostCount = 600;
        scoreCounters.maxBreakStars = 9;
        scoreCounters.boostCount = 1800;
        scoreCounters.stageBoostCount = 44;
        breakMeter.breakDamageWord = 5;
        enemyState.partingShotCounter = 17;
        replayState.replayFrame = 5000;
    }
    // A failed attempt: a break, a ship lost and a continue.
    void playOn() {
        breakMeter.breakGauge = 0;
        breakMeter.breakReserve = 0;
        serialCounter = 900;
        breakMeter.breakGaugeLine = 921;
        runningResult.score = {5, 9};
        scoreCounters.levelCounter = 1;
        playSession.playerStock[0] = 2;
        // The continue lets the second player back in and raises continueCount to 1. The restore
        // has to undo both, so the player is out again with no continue used.
        playSession.joinStates[1] = JOIN_PLAYING;
        scoreCounters.itemCounters[1] = 999;
        scoreCounters.nextExtendIndex = 4;
        playSession.continueCount = 1;
        scoreCounters.gameBestLevel = 1;
        scoreCounters.maxBreakStars = 1;
        scoreCounters.boostCount = 0;
        scoreCounters.stageBoostCount = 0;
        breakMeter.breakDamageWord = 0;
        enemyState.partingShotCounter = 0;
        replayState.replayFrame = 9000;
    }
};

TEST_F(StageSnapshotTest, ARetryRestoresTheStageStartAndUndoesTheContinues) {
    setStageStartWords();
    saveStageSnapshot();
    playOn();
    restoreStageSnapshot();
    EXPECT_EQ(breakMeter.breakGauge, 1234.5);
    EXPECT_EQ(breakMeter.breakReserve, 77.0);
    EXPECT_EQ(serialCounter, 15);
    EXPECT_EQ(breakMeter.breakGaugeLine, 2000.0);  // kept as a whole number
    EXPECT_EQ(runningResult.score.low, 12345678);
    EXPECT_EQ(runningResult.score.high, 3);
    EXPECT_EQ(runningResult.bestLevel, 40);
    EXPECT_EQ(scoreCounters.levelCounter, 33);
    // Neither helper writes levelDisplay; the restore has to set it from the level counter, here
    // 33.
    EXPECT_EQ(scoreCounters.levelDisplay, 33);
    EXPECT_EQ(playSession.playerStock[1], 1);
    EXPECT_EQ(playSession.joinStates[1], JOIN_GAME_OVER);
    EXPECT_EQ(scoreCounters.itemCounters[1], 321);
    EXPECT_EQ(scoreCounters.nextExtendIndex, 2);
    EXPECT_EQ(playSession.continueCount, 0);
    EXPECT_EQ(scoreCounters.gameBestLevel, 50);
    EXPECT_EQ(scoreCounters.gameBestBoostCount, 600);
    // The saved 9 comes back doubled, so that halving 18 gives 9 again.
    EXPECT_EQ(scoreCounters.maxBreakStars, 18);  // the stage start halves it again
    EXPECT_EQ(scoreCounters.boostCount, 1800);
    EXPECT_EQ(scoreCounters.stageBoostCount, 44);
    EXPECT_EQ(breakMeter.breakDamageWord, 5);
    EXPECT_EQ(enemyState.partingShotCounter, 17);
    EXPECT_EQ(replayState.replayFrame, 5000);
}

TEST_F(StageSnapshotTest, ABreakRunningAtTheStageStartComesBackWithItsController) {
    for (int mode : {0, 1}) {
        // Each pass needs a fresh state, or the controller and ship restored in the first one
        // would still be running a break in the second.
        resetStageState();
        playSession.gameMode = static_cast<GameMode>(mode);
        // A record other than the first, so that a saved index of 3 cannot be mistaken for a
        // default of 0.
        CMover* controller = &world.breakControllerPool.records[3];
        controller->state = MOVER_LIVE;
        controller->onUpdate = updateBreakController;
        controller->aimShip = &world.ship1;
        // Just a mark to recognise the record's contents by after the restore.
        controller->pattern = 123;
        world.ship1.breakState = BREAK_ON;
        world.ship1.deployedOptions = 4;
        for (COption& option : world.ship1.options) option.animSpeed = 1.0;
        saveStageSnapshot();
        EXPECT_EQ(stageSnapshot.breakSaved, 1);
        EXPECT_EQ(stageSnapshot.breakControllerIndex, 3);
        clearPool(world.breakControllerPool);
        world.ship1.breakState = BREAK_OFF;
        // With the pool, the ship's state and this link all cleared, whatever the checks below
        // find must come from the snapshot.
        breakLinks.currentBreakController = nullptr;
        restoreStageSnapshot();
        EXPECT_EQ(controller->state, MOVER_LIVE) << mode;
        EXPECT_EQ(controller->pattern, 123) << mode;
        EXPECT_EQ(breakLinks.currentBreakController, controller) << mode;
        EXPECT_EQ(world.ship1.breakState, BREAK_ON) << mode;
        // Nothing between save and restore touches the options, so the change from 1.0 to 0.5 in
        // mode 1 comes from the snapshot calls; in mode 0 the speed stays as it was.
        EXPECT_EQ(world.ship1.options[0].animSpeed, mode == 0 ? 1.0 : 0.5) << mode;
    }
}

TEST_F(StageSnapshotTest, NoBreakAtTheStartRestoresNoControllerAndBoostIgnoresADoubleBreak) {
    saveStageSnapshot();
    EXPECT_EQ(stageSnapshot.breakSaved, 0);
    restoreStageSnapshot();
    EXPECT_EQ(breakLinks.currentBreakController, nullptr);
    EXPECT_EQ(world.ship1.breakState, BREAK_OFF);

    playSession.gameMode = GAME_MODE_BOOST;
    CMover* controller = &world.breakControllerPool.records[0];
    controller->state = MOVER_LIVE;
    controller->onUpdate = updateDoubleBreakController;
    world.ship1.breakState = DOUBLE_BREAK_ON;
    // Cleared by hand first, so a 0 afterwards means that the save did not set it, although a
    // double break is running.
    stageSnapshot.doubleBreakSaved = 0;
    saveStageSnapshot();
    EXPECT_EQ(stageSnapshot.breakSaved, 0);
    EXPECT_EQ(stageSnapshot.doubleBreakSaved, 0);
}

TEST_F(StageSnapshotTest, TheLookedAtShipIsTheOneEnemiesAimAt) {
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_PLAYING;
    CMover* controller = &world.breakControllerPool.records[1];
    controller->state = MOVER_LIVE;
    controller->onUpdate = updateBreakController;
    // Only the second ship is in a break, so breakSaved tells which ship the save looked at.
    world.ship2.breakState = BREAK_ON;
    for (int stock2 : {2, 3}) {
        playSession.playerStock[0] = 2;
        playSession.playerStock[1] = stock2;
        saveStageSnapshot();
        // With stocks of 2 and 2 the first ship is looked at and no break is found; with 2 and 3
        // it is the second ship, the one with more in stock, and its break is saved.
        EXPECT_EQ(stageSnapshot.breakSaved, stock2 == 3 ? 1 : 0) << stock2;
    }
}

}  // namespace
