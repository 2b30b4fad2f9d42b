// Scene timelines: the start-up scene's minimum, the in-game scene's logical
// frames per tick with the slow-motion skip and the menu that stops them,
// the flash into play and the game-over scene's 530 frames.
#include <cstdint>
#include <vector>

#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "support/headless_run_fixture.hpp"
#include "support/player_fixture.hpp"
#include "tools/scripted_play.hpp"

namespace {

int screenCalls = 0;
int menuAtCall = -1;  // the screen call that opens a menu over the play

// The stage script of these tests: keeps slow motion asked for, as a boss
// death does, and may open a menu.
void countingScreen(StageContext&) {
    screenCalls += 1;
    slowMotion.slowMotionRequest = 1;
    if (screenCalls == menuAtCall) playScene.menuOverPlay = 1;
}

class LogicalFrames : public PlayerState {
protected:
    void SetUp() override {
        PlayerState::SetUp();
        world.screen = countingScreen;
        screenCalls = 0;
        menuAtCall = -1;
        playScene.menuOverPlay = 0;
        clearSlowMotionState();
        resetFrameRateStats();
    }
    void TearDown() override {
        playScene.menuOverPlay = 0;
        clearSlowMotionState();
        resetFrameRateStats();
        PlayerState::TearDown();
    }
};

TEST_F(LogicalFrames, SlowMotionAtPeriodSixSkipsOneFrameInSixButCountsIt) {
    slowMotion.slowMotionActive = 1;
    slowMotion.slowMotionPeriod = 6;
    runLogicalFrames(world, 12);
    EXPECT_EQ(screenCalls, 10);  // play frames 0 and 6 skipped
    EXPECT_EQ(world.stage.inGameFrame, 12);
    EXPECT_EQ(world.stage.frame, 10);  // the script frame only counts updates
    EXPECT_EQ(frameRateStats.framesCounted, 12);
    // Without slow motion every frame runs; fast-forward is n frames at once.
    SetUp();
    world.screen = [](StageContext&) { screenCalls += 1; };
    runLogicalFrames(world, 4);
    EXPECT_EQ(screenCalls, 4);
    EXPECT_EQ(world.stage.inGameFrame, 4);
}

TEST_F(LogicalFrames, AMenuOverThePlayStopsTheTickAndItsFrameIsNotCounted) {
    menuAtCall = 2;
    runLogicalFrames(world, 5);
    EXPECT_EQ(screenCalls, 2);
    EXPECT_EQ(world.stage.inGameFrame, 2);  // the second update ran
    EXPECT_EQ(frameRateStats.framesCounted, 1);
    // After a continue the histogram counts nothing.
    SetUp();
    playSession.continueCount = 1;
    runLogicalFrames(world, 3);
    EXPECT_EQ(screenCalls, 3);
    EXPECT_EQ(frameRateStats.framesCounted, 0);
}

class SceneTimeline : public HeadlessRun {
protected:
    void TearDown() override {
        playScene.menuOverPlay = 0;
        playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
        HeadlessRun::TearDown();
    }

    struct PassRecord {
        SceneFunction scene;
        int sceneFrame;
        int scriptFrame;
        int playFrame;
    };

    // Runs the game; once the menus are up, setUp(world) may start a scene.
    // Returns the record of every pass from then on, and the start pass.
    template <class F>
    std::vector<PassRecord> runFromMenus(int passes, F&& setUp) {
        std::vector<PassRecord> records;
        bool started = false;
        runGame(passes, [&](int pass) {
            if (started) records.push_back({world.scene, world.stage.sceneFrame, world.stage.frame,
                                            world.stage.inGameFrame});
            if (!started && world.scene == menuScene) {
                menusAt = pass;
                setUp(world);
                started = true;
            }
        });
        return records;
    }
    int menusAt = 0;
};

TEST_F(SceneTimeline, StartUpShowsAtLeast240FramesEvenWithNothingToLoad) {
    // Headless without data files every load fails at once, so only the
    // frame minimum holds the scene.
    dropStandInData();
    std::vector<SceneFunction> scenes;
    runGame(250, [&](int) { scenes.push_back(world.scene); });
    for (int i = 0; i < 240; ++i) ASSERT_EQ(scenes[i], startupScene) << "pass " << i + 1;
    EXPECT_EQ(scenes[240], menuScene);
    EXPECT_EQ(world.stage.inGameFrame, 9);  // counted again from the reset on
}

TEST_F(SceneTimeline, TheFlashIntoPlayLasts64FramesThenPlayBegins) {
    const std::vector<PassRecord> r = runFromMenus(320, [](World& w) {
        w.scene = framedPlayScene;
        w.stage.frame = 0;
        w.stage.inGameFrame = 0;
    });
    // Frames 0..63 keep a >= 0; the 65th pass finds a < 0.
    for (int i = 0; i < 64; ++i) ASSERT_EQ(r[i].scene, framedPlayScene) << "pass " << i + 1;
    EXPECT_EQ(r[63].playFrame, 64);
    EXPECT_EQ(r[64].scene, inGameScene);
    EXPECT_EQ(r[64].scriptFrame, 0);
    EXPECT_EQ(r[64].playFrame, 64);
}

TEST_F(SceneTimeline, GameOverRunsTo530ThenHandsOverToTheNameEntryAndHoldsForJoinState8) {
    for (bool holding : {false, true}) {
        const std::vector<PassRecord> r = runFromMenus(241 + 600, [&](World& w) {
            w.scene = gameOverScene;
            w.stage.sceneFrame = 0;
            playScene.menuOverPlay = 1;
            playSession.joinStates[0] = JOIN_GAME_OVER;
            playSession.joinStates[1] = holding ? 8 : JOIN_OUT;
        });
        if (holding) {
            EXPECT_EQ(r.back().scene, gameOverScene);
            EXPECT_EQ(r.back().sceneFrame, 256);
            EXPECT_EQ(r[255].sceneFrame, 256);
            continue;
        }
        for (int i = 0; i < 529; ++i) {
            ASSERT_EQ(r[i].sceneFrame, i + 1);
            ASSERT_EQ(r[i].scene, gameOverScene) << "pass " << i + 1;
        }
        EXPECT_EQ(r[529].sceneFrame, 0);  // the name entry opens by clearing the pools
        EXPECT_EQ(r[529].scene, menuScene);
        EXPECT_EQ(playScene.menuOverPlay, 0);
    }
}

TEST_F(SceneTimeline, TheGameOverSceneReadsInputOnceAFrame) {
    // A pad button down for one pass is a new press in that pass (the
    // previous word clear), both while the game-over scene runs the in-game
    // scene (t < 256) and after it (t >= 256, the main loop reads).
    constexpr unsigned int BUTTON = 16;
    const int pressAt[] = {20, 300};  // passes after the game-over scene began
    int started = -1;
    struct Seen {
        int sceneFrame;
        std::uint32_t previous, current;
    };
    std::vector<Seen> seen;
    HeadlessOptions options;
    options.frameLimit = 241 + 400;
    options.noDraw = true;
    options.inputScript = [&](int pass, HeadlessInput& input) {
        for (int p : pressAt)
            if (started > 0 && pass == started + p) input.padWords[0] = BUTTON;
    };
    options.afterPresent = [&](int pass) {
        if (started < 0 && world.scene == menuScene) {
            started = pass;
            settings.joypadNumber[0] = 1;
            world.scene = gameOverScene;
            world.stage.sceneFrame = 0;
            playScene.menuOverPlay = 1;
            playSession.joinStates[0] = JOIN_GAME_OVER;
            playSession.joinStates[1] = JOIN_OUT;
            return;
        }
        for (int p : pressAt)
            if (started > 0 && pass == started + p)
                seen.push_back({world.stage.sceneFrame, inputRecords[0].previous, inputRecords[0].current});
    };
    useHeadlessBackend(options);
    WinMain();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_LT(seen[0].sceneFrame, 256);
    EXPECT_GT(seen[1].sceneFrame, 256);
    for (const Seen& s : seen) {
        EXPECT_NE(s.current & BUTTON, 0u) << s.sceneFrame;
        EXPECT_EQ(s.previous & BUTTON, 0u) << s.sceneFrame;
    }
}

TEST_F(SceneTimeline, PlayTimeIsCountedPerTickOutsidePlaybackOnly) {
    for (bool playback : {false, true}) {
        int time = 0, first = 0, second = 0, statistic = 0;
        runFromMenus(241 + 50, [&](World& w) {
            startScriptedPlay(w);
            playSession.joinStates[1] = JOIN_GAME_OVER;  // the second player's ship is not flown
            replaySession.replayMode = playback ? REPLAY_PLAYBACK : REPLAY_NONE;
            time = playScene.playTimeFrames;
            first = playScene.playingFrames[0];
            second = playScene.playingFrames[1];
            statistic = settings.playStatistics.inGameFrames;
        });
        const int n = playback ? 0 : 50;
        EXPECT_EQ(playScene.playTimeFrames - time, n);
        EXPECT_EQ(playScene.playingFrames[0] - first, n);
        EXPECT_EQ(playScene.playingFrames[1] - second, 0);
        EXPECT_EQ(settings.playStatistics.inGameFrames - statistic, n);
        replaySession.replayMode = REPLAY_NONE;
    }
}

}  // namespace
