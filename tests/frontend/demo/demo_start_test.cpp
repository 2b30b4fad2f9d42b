// The demonstration object: a start that finds the menu pool full tries
// again until a record is free, START ends it once loading is done, the
// white fade takes 64 frames and the hand-over restores what the
// demonstration changed.
#include <gtest/gtest.h>

#include "core/sim/sim.hpp"
#include "frontend/demo/demo.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "support/menu_fixture.hpp"
#include "support/play_words.hpp"

namespace {

// Drives the demonstration's record by calling its update directly instead of running whole game
// frames. What the start and the hand-over change in the play state is saved in SetUp, before the
// test sets its own values.
class DemoStartTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        saved.save();
        playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
        playSession.gameMode = GAME_MODE_BOOST;
    }
    void TearDown() override {
        saved.restore();
        // The tests press START by writing this word, and the demonstration sets the screen and
        // the scene. All are cleared here so that the next test begins with no key held and no
        // script installed.
        worldPass.startHeld[0] = worldPass.startHeld[1] = 0;
        world.screen = nullptr;
        world.scene = nullptr;
        MenuTest::TearDown();
    }
    // Finds the record by its draw callback among the live ones. The result is null both before a
    // start has succeeded and after the record has been freed.
    CMover* demo() {
        for (CMover& r : world.menuSpritePool)
            if (r.state == MOVER_LIVE && r.onDraw == drawModeDemonstration) return &r;
        return nullptr;
    }

    SavedPlayWords saved;
};

TEST_F(DemoStartTest, AFullMenuPoolDelaysTheStartInsteadOfLeavingAnEmptyScreen) {
    // Takes every record of the pool, so the start below has nowhere to put its object.
    for (CMover& r : world.menuSpritePool) initMoverAt(&r, nullptr, 0, 0, 0, 0);
    startModeDemonstration();
    EXPECT_EQ(demo(), nullptr);
    EXPECT_NE(world.screen, demoStageScript);
    ASSERT_NE(world.screen, nullptr) << "a script stands in until a record is free";
    world.screen(world.stage);
    EXPECT_EQ(demo(), nullptr) << "still full";
    // Exactly one record is freed, so the place the retry must take is known beforehand.
    world.menuSpritePool.records[17].state = MOVER_FREE;
    world.screen(world.stage);
    ASSERT_NE(demo(), nullptr);
    EXPECT_EQ(demo(), &world.menuSpritePool.records[17]);
    EXPECT_EQ(world.screen, demoStageScript);
    EXPECT_EQ(replaySession.replayMode, REPLAY_PLAYBACK);
}

TEST_F(DemoStartTest, StartEndsItAndTheWhiteFadeHandsOverToStageOne) {
    playSession.noviceFlag = 1;
    // The second player begins as held, which lets the end of the test see the hand-over turn that
    // state back into JOIN_PLAYING.
    playSession.joinStates = {JOIN_PLAYING, JOIN_HELD_FOR_DEMO};
    startModeDemonstration();
    CMover* d = demo();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(playSession.noviceFlag, 0) << "the demonstration plays under the ARCADE rules";
    EXPECT_EQ(d->kind, 1);
    for (int i = 0; i < 10; ++i) updateModeDemonstration(d);
    EXPECT_EQ(d->alpha, 0);
    worldPass.startHeld[0] = 1;
    updateModeDemonstration(d);
    EXPECT_EQ(d->pattern, 1);
    EXPECT_EQ(d->alpha, 4);
    // Letting go of START must not stop the fade: the press is needed for one update only.
    worldPass.startHeld[0] = 0;
    // The update with the press gave 4, and 62 more at 4 each give 252. The next step would be 256
    // and stops at 255, so the fade takes 1 + 62 + 1 = 64 updates.
    for (int i = 0; i < 62; ++i) updateModeDemonstration(d);
    EXPECT_EQ(d->alpha, 252);
    EXPECT_EQ(d->state, MOVER_LIVE);
    updateModeDemonstration(d);  // 255, the 64th frame
    EXPECT_NE(d->state, MOVER_LIVE);
    EXPECT_EQ(world.scene, framedPlayScene);
    EXPECT_EQ(replaySession.replayMode, REPLAY_NONE);
    EXPECT_EQ(playSession.joinStates[1], JOIN_PLAYING) << "the held second player plays again";
    EXPECT_EQ(playSession.noviceFlag, 1);
    EXPECT_EQ(world.stage.phase, PHASE_STAGE_INTRO);
    EXPECT_EQ(hudState.breakIndicator, (DoublePair{16.0, 16.0})) << "BOOST";
    EXPECT_EQ(world.ship1.shipDraw, noShipOperation);
    EXPECT_EQ(world.ship1.shipHit, hitPlayerShip) << "as the start of play from a replay list leaves it";
}

TEST_F(DemoStartTest, TheEndFrameEndsItToo) {
    startModeDemonstration();
    CMover* d = demo();
    ASSERT_NE(d, nullptr);
    // One frame short of the end nothing may happen yet; the same update with the frame at
    // DEMO_END_FRAME starts the fade.
    world.stage.frame = DEMO_END_FRAME - 1;
    updateModeDemonstration(d);
    EXPECT_EQ(d->pattern, 0);
    world.stage.frame = DEMO_END_FRAME;
    updateModeDemonstration(d);
    EXPECT_EQ(d->pattern, 1);
    // The fade has only begun, so the record is still live and has to be removed here.
    clearAllPools(world, false);
}

}  // namespace
