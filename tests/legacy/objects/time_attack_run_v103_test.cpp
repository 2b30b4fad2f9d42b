// The viewer's time-attack run controller: installed by the run
// controller's spawn under the viewer's form, counting and recording as the
// game's does, its quick-restart fade on the one music channel.
#include "legacy/legacy.hpp"
#include "support/time_attack_fixture.hpp"

namespace {

class TimeAttackRunV103 : public TimeAttackStage {
protected:
    void SetUp() override {
        TimeAttackStage::SetUp();
        resetMusicSlotsV103();
    }
    void TearDown() override {
        resetMusicSlotsV103();
        world.stage.musicChannelLevels = {};
        TimeAttackStage::TearDown();
    }
    static CMover* spawned() {
        spawnTimeAttackRunController();
        for (CMover& c : world.uiTaskPool.records)
            if (c.state == MOVER_LIVE && isTimeAttackRunController(&c)) return &c;
        return nullptr;
    }
    static void hold(std::uint32_t buttons) {
        inputRecords[0].previous = inputRecords[0].current;
        inputRecords[0].current = buttons;
    }
    static constexpr std::uint32_t RESTART = START_BUTTON | SHOT_BUTTON | LOCK_BUTTON | BREAK_BUTTON;
};

TEST_F(TimeAttackRunV103, EachFormsSpawnInstallsItsOwnControllerAndBothCountAlike) {
    CMover* game = spawned();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->onUpdate, updateTimeAttackRunController);
    {
        ProgramFormScope form(LEGACY_PROGRAM);
        spawnTimeAttackRunController();
    }
    CMover* viewer = find(world.uiTaskPool, updateTimeAttackRunControllerV103);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(isTimeAttackRunController(viewer)) << "the run's time is read from either";
    world.screen = timeAttackLoopScript;
    auto gameTrace = timeAttackRunTrace;
    auto viewerTrace = timeAttackRunTrace;
    for (int f = 0; f < 200; ++f) {
        scoreCounters.killCount = f / 3;
        timeAttackRunTrace = gameTrace;
        updateTimeAttackRunController(game);
        gameTrace = timeAttackRunTrace;
        timeAttackRunTrace = viewerTrace;
        updateTimeAttackRunControllerV103(viewer);
        viewerTrace = timeAttackRunTrace;
        ASSERT_EQ(viewerTrace, gameTrace) << f;
        ASSERT_EQ(viewer->pattern, game->pattern) << f;
    }
    EXPECT_EQ(viewerTrace[2], 59);
    // To the digest the viewer's controller is the game's: a playback in
    // either program digests alike.
    const std::uint64_t withGames = stateDigest(world);
    game->onUpdate = updateTimeAttackRunControllerV103;
    EXPECT_EQ(stateDigest(world), withGames);
    game->onUpdate = noOperationCallback;
    EXPECT_NE(stateDigest(world), withGames) << "the digest does see the callback";
}

// The restart's fade takes the one channel from its start level to silence
// over 30 frames and stops its track; the screen fade goes on to 255 and
// begins the stage again.
TEST_F(TimeAttackRunV103, TheQuickRestartFadesTheOneChannelOver30Frames) {
    ProgramFormScope form(LEGACY_PROGRAM);
    settings.quickRestartSetting = 1;
    CMover* ctl = spawned();
    ASSERT_NE(ctl, nullptr);
    currentMusicTrackV103 = &musicTracksV103[2];
    MusicChannelLevel& level = world.stage.musicChannelLevels[0];
    level.current = level.start = 9247;
    hold(RESTART);
    ctl->onUpdate(ctl);
    hold(0);
    EXPECT_NEAR(level.current, 9247 - (9247 - 5000) / 30.0, 1e-9) << "the first step in the press's frame";
    int frames = 1;
    while (currentMusicTrackV103 != nullptr && frames < 60) {
        ctl->onUpdate(ctl);
        ++frames;
    }
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(level.current, 0);
    while (ctl->frictionX == TIME_ATTACK_RESTART_RUNNING && frames < 60) {
        ctl->onUpdate(ctl);
        ++frames;
    }
    EXPECT_EQ(frames, 37) << "7 a frame up to 255, counted from the press";
    EXPECT_EQ(ctl->frictionX, TIME_ATTACK_RESTART_DONE);
    EXPECT_EQ(world.stage.phase, PHASE_STAGE_INTRO);
}

}  // namespace
