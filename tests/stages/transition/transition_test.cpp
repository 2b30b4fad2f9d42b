// The stage transition's timelines per kind, its shutter, the records its
// pool clears keep, and the retry when its pool is full.
#include "support/stage_fixture.hpp"

#include "platform/loading.hpp"

namespace {

// Counts the live muzzle-flash records drawn by drawShutterPiece; the pool is shared, so the draw
// handler is what tells a shutter tile from another live record.
int shutterPieces() {
    int n = 0;
    for (const CMover& r : world.muzzleFlashPool) n += r.state == MOVER_LIVE && r.onDraw == drawShutterPiece;
    return n;
}

// Fixture that drives a transition by stepping pools by hand instead of through the world update,
// so a test can age the transition object in the glow pool without moving the tiles in the
// muzzle-flash pool.
class StageTransition : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        // Nobody plays: no group loads are requested, so none is pending.
        playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
        playSession.gameMode = GAME_MODE_ORIGINAL;
        stageProgress.stageNumber = 0;
    }
    // Frames of the transition until the stage starts: the pool passes of
    // the glow and muzzle-flash pools. Returns the number of updates run.
    int runUntilStart(int limit) {
        // Counts from 1, and counts only its own passes: updates a test ran beforehand must be
        // subtracted from the expected result.
        for (int n = 1; n <= limit; ++n) {
            updatePool(world.glowPool);
            updatePool(world.muzzleFlashPool);
            if (world.stage.phase != PHASE_STAGE_INTRO) return n;
        }
        // The limit ran out with the intro phase still on; -1 matches no expected frame count, so
        // the caller's check fails instead of the loop hanging.
        return -1;
    }
};

TEST_F(StageTransition, ShutterPlacesFollowTheirFormula) {
    struct Case {
        int i;
        double closedX, y, slideX;
    };
    // The cases fit ten tiles to a column, 48 pixels apart: tile 98 has y = 24 + 8 * 48 = 408.
    // Even tiles start left of their closed place and odd ones right of it, by 500 pixels for tile
    // 0 down to 400 for tile 99 (682 + 400 = 1082).
    for (const Case& c : {Case{0, 570, 24, 70}, Case{1, 160, 72, 650}, Case{10, 512, 24, 22}, Case{99, 682, 456, 1082},
                          Case{98, 48, 408, -362}}) {
        EXPECT_EQ(shutterClosedX(c.i), c.closedX) << c.i;
        EXPECT_EQ(shutterY(c.i), c.y) << c.i;
        EXPECT_EQ(shutterSlideInX(c.i), c.slideX) << c.i;
    }
}

TEST_F(StageTransition, ANewGameClosesTheShutterAtOnceAndStartsOnTheFirstFrameAfterAge30) {
    // A load still pending from an earlier test would hold the start back and spoil the frame
    // count below.
    ASSERT_EQ(countPendingLoads(), 0);
    world.screen = defaultStageScript;
    // The copy must be taken right before the call, since drawsSince measures from this state.
    const RandomGenerator before = randomGenerator;
    beginStageTransition(0);
    EXPECT_EQ(drawsSince(before), 100);  // one frame draw per tile, before any re-seed
    EXPECT_EQ(shutterPieces(), 100);
    EXPECT_EQ(world.stage.phase, PHASE_STAGE_INTRO);
    EXPECT_EQ(world.screen, noOperationScript);
    EXPECT_EQ(world.muzzleFlashPool.records[3].x, shutterClosedX(3));
    EXPECT_EQ(world.muzzleFlashPool.records[3].y, shutterY(3));
    // A value other than 0, so that the 0 found in the snapshot proves a reset and not an
    // untouched counter.
    serialCounter = 4321;
    // The update sees age 31 on its 32nd run.
    EXPECT_EQ(runUntilStart(400), 32);
    EXPECT_EQ(stageProgress.stageNumber, 1);
    EXPECT_EQ(world.screen, stage1Script);
    EXPECT_EQ(lastLoadedStage, 1);
    EXPECT_EQ(stageSnapshot.serialCounter, 0);  // saved after the stage start's reset
    // The tiles open once the object is gone and fly off.
    updatePool(world.muzzleFlashPool);
    EXPECT_EQ(world.muzzleFlashPool.records[0].onUpdate, shutterPieceOpenUpdate);
    for (int f = 0; f < 200; ++f) updatePool(world.muzzleFlashPool);
    EXPECT_EQ(shutterPieces(), 0);
}

TEST_F(StageTransition, TheNextStageSlidesItsTilesInAndStartsNoSoonerThanAge191) {
    stageProgress.stageNumber = 1;
    lastLoadedStage = 1;
    beginStageTransition(1);
    EXPECT_EQ(shutterPieces(), 0);
    // Only the glow pool is stepped, so the first tile appears on the 31st update and stays at its
    // slide-in place for the check.
    for (int n = 0; n < 31; ++n) updatePool(world.glowPool);
    EXPECT_EQ(shutterPieces(), 1);
    EXPECT_EQ(world.muzzleFlashPool.records[0].x, shutterSlideInX(0));
    // These 99 updates bring the tiles from 1 to 100, one an update, and the total run to 130.
    for (int n = 31; n < 130; ++n) updatePool(world.glowPool);
    EXPECT_EQ(shutterPieces(), 100);
    // A marker set just before the start: it must be gone once the start saves a new snapshot.
    stageSnapshot.serialCounter = 777;
    EXPECT_EQ(runUntilStart(400), 192 - 130);
    EXPECT_EQ(stageProgress.stageNumber, 2);
    EXPECT_EQ(lastLoadedStage, 2);
    EXPECT_NE(stageSnapshot.serialCounter, 777);
}

TEST_F(StageTransition, AStageWhoseAssetsAreInPlaceStartsAfterAge200AndKeepsTheOlderSnapshot) {
    stageProgress.stageNumber = 1;
    // Equal to the stage about to start, which selects the longer wait: 202 updates instead of
    // 192, with no new snapshot.
    lastLoadedStage = 2;
    stageSnapshot.serialCounter = 777;
    beginStageTransition(1);
    EXPECT_EQ(runUntilStart(400), 202);
    EXPECT_EQ(stageProgress.stageNumber, 2);
    EXPECT_EQ(stageSnapshot.serialCounter, 777);
}

TEST_F(StageTransition, PoolClearsKeepTheLockOnCounterTheControllerAndTheTrainingMenu) {
    playSession.gameMode = GAME_MODE_BOOST;
    CMover* counter = &world.uiTaskPool.records[5];
    CMover* controller = &world.breakControllerPool.records[2];
    CMover* menu = &world.overlayMenuPool.records[1];
    // No link points at this record, so it is the control that shows the clears do free live
    // records.
    CMover* other = &world.smallEnemyPool.records[0];
    for (CMover* r : {counter, controller, menu, other}) r->state = MOVER_LIVE;
    scoreLinks.lockOnCounterObject = counter;
    breakLinks.currentBreakController = controller;
    trainingMenuObject = menu;
    beginStageTransition(0);
    runUntilStart(400);
    EXPECT_EQ(counter->state, MOVER_LIVE);
    EXPECT_EQ(controller->state, MOVER_LIVE);
    EXPECT_EQ(menu->state, MOVER_LIVE);
    EXPECT_EQ(other->state, MOVER_FREE);
}

TEST_F(StageTransition, TimeAttackClearsThePoolsOnItsFirstFrameAndSlidesTilesAtOnce) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    world.smallEnemyPool.records[0].state = MOVER_LIVE;
    beginStageTransition(4);
    EXPECT_EQ(world.smallEnemyPool.records[0].state, MOVER_FREE);
    // Made live again because the call above already freed it; only a second clear, on the first
    // update, can free it now.
    world.smallEnemyPool.records[0].state = MOVER_LIVE;
    updatePool(world.glowPool);
    EXPECT_EQ(world.smallEnemyPool.records[0].state, MOVER_FREE);
    EXPECT_EQ(shutterPieces(), 1);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);  // its own reset, until the wait for the stage
    int n = 1;
    // The phase has already left the intro, so runUntilStart would return after one pass; the
    // installed script marks the start instead. n begins at 1 for the update already run.
    while (world.screen != timeAttackScript && n < 400) {
        updatePool(world.glowPool);
        n += 1;
    }
    EXPECT_EQ(n, 192);
    EXPECT_EQ(stageProgress.stageNumber, 1);
}

TEST_F(StageTransition, AFullPoolDelaysTheTransitionUntilARecordIsFree) {
    // With every record live the transition object finds no place, so the request has to stay
    // alive in world.screen.
    for (CMover& r : world.glowPool) r.state = MOVER_LIVE;
    beginStageTransition(1);
    EXPECT_NE(world.stage.phase, PHASE_STAGE_INTRO);
    ASSERT_NE(world.screen, noOperationScript);
    world.screen(world.stage);  // still full: nothing yet
    EXPECT_NE(world.stage.phase, PHASE_STAGE_INTRO);
    // The only free record, so the retry must take exactly this one.
    world.glowPool.records[7].state = MOVER_FREE;
    world.screen(world.stage);
    EXPECT_EQ(world.stage.phase, PHASE_STAGE_INTRO);
    EXPECT_EQ(world.screen, noOperationScript);
    EXPECT_EQ(world.glowPool.records[7].onUpdate, stageTransitionUpdate);
}

}  // namespace
