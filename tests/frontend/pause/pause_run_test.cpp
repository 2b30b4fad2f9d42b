// The pause in the real game loop: a recorded run paused twice (once into
// the options) plays back frame for frame, and the stage restart of stage 2,
// entered through the transition a stage clear starts, brings back the
// score and stock the stage began with.
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "player/hud/hud.hpp"
#include "stages/stages.hpp"
#include "support/paused_run_fixture.hpp"
#include "support/replay_image.hpp"
#include "tools/scripted_play.hpp"

namespace {

constexpr std::uint32_t PAD_DOWN = INPUT_DOWN;
constexpr std::uint32_t PAD_UP = INPUT_UP;
constexpr std::uint32_t PAD_DECIDE = 0x10;
constexpr std::uint32_t PAD_CANCEL = 0x20;

// The pause button as the game has it from its settings.
std::uint32_t padPause() { return static_cast<std::uint32_t>(inputRecords[0].pauseMask); }


// Presses for a pause menu, one pass on and one off: walks the cursor to a
// row and decides, or cancels.
struct PauseDriver {
    int waitPasses = 0;  // passes on the list before acting
    bool viaSettings = false;
    int listPasses = 0;
    bool settingsDone = false;
    int cursorAfterSettings = -1;
    int settingsRow = -1;
    bool lastPassPressed = false;

    std::uint32_t next(CMover* pause) {
        if (lastPassPressed) {
            lastPassPressed = false;
            return 0;
        }
        std::uint32_t word = 0;
        if (pause->onUpdate == updatePausePage) {
            if (++listPasses < waitPasses) return 0;
            const int cursor = menuCursor(pause);
            if (viaSettings && !settingsDone) {
                const int row = pauseSettingsRow(pause);
                settingsRow = row;
                word = cursor < row ? PAD_DOWN : PAD_DECIDE;
            } else if (viaSettings) {
                if (cursorAfterSettings < 0) cursorAfterSettings = cursor;
                word = cursor > 0 ? PAD_UP : PAD_DECIDE;  // BACK TO GAME
            } else {
                word = PAD_CANCEL;
            }
        } else if (pause->onUpdate == updateOptionsTopPage) {
            settingsDone = true;
            word = PAD_CANCEL;
        }
        lastPassPressed = word != 0;
        return word;
    }
};

class PauseRun : public PausedRun {};

// The replay frames at which a pause is asked for; the second goes into
// the options and back.
constexpr std::uint32_t PAUSE_AT[2] = {300, 700};
constexpr int RUN_PASSES = 1300;

struct PauseRecord {
    std::map<int, std::uint64_t> digests;  // by replay frame, while no pause lives
    int pauses = 0;
    int longestFrozenPasses = 0;  // passes of one pause without a replay frame
    int cursorAfterSettings = -1;
    int settingsRow = -2;
    std::vector<int> closedAt;  // the replay frame at which each pause had gone
};

// With `replay` empty the run records under `play`'s pads; otherwise it
// plays the file image, the viewer pausing at the same replay frames or not
// at all.
PauseRecord runWithPauses(const std::vector<unsigned char>& replay, const std::function<std::uint32_t(int)>& play,
                        bool viewerPauses = true) {
    PauseRecord r;
    int start = -1;
    int frozen = 0;
    PauseDriver driver;
    CMover* seenPause = nullptr;
    HeadlessOptions options;
    options.frameLimit = RUN_PASSES;
    options.noDraw = true;
    options.inputScript = [&](int pass, HeadlessInput& in) {
        if (start < 0) return;
        CMover* pause = livePause();
        if (pause != nullptr) {
            if (pause != seenPause) {
                seenPause = pause;
                r.pauses += 1;
                driver = PauseDriver{};
                driver.viaSettings = replay.empty() && r.pauses == 2;
                driver.waitPasses = replay.empty() ? 30 : 5;
            }
            in.padWords[0] = driver.next(pause);
            return;
        }
        seenPause = nullptr;
        const std::uint32_t frame = static_cast<std::uint32_t>(replayState.replayFrame);
        const bool askPause = frame == PAUSE_AT[0] || frame == PAUSE_AT[1];
        if (replay.empty()) {
            in.padWords[0] = play(pass - start);
            in.padWords[1] = play(pass - start + 77);
        }
        if (askPause && (replay.empty() || viewerPauses)) in.padWords[0] |= padPause();
    };
    int lastFrame = -1;
    bool paused = false;
    options.afterPresent = [&](int pass) {
        if (start < 0) {
            if (world.scene != menuScene) return;
            start = pass;
            if (!replay.empty()) {
                ReplayHeader header{};
                EXPECT_TRUE(installReplayEvents(replay.data(), replay.size(), header));
                startReplayPlayback(false);
            }
            startScriptedPlay(world, SHIPS_FROM_INPUT);
            playSession.playerStock[0] = playSession.playerStock[1] = 9;
            return;
        }
        const int frame = replayState.replayFrame;
        if (paused && livePause() == nullptr) r.closedAt.push_back(frame);
        paused = livePause() != nullptr;
        if (livePause() != nullptr) {
            frozen = frame == lastFrame ? frozen + 1 : 0;
            if (frozen > r.longestFrozenPasses) r.longestFrozenPasses = frozen;
        } else if (frame != lastFrame) {
            r.digests[frame] = stateDigest(world);
        }
        lastFrame = frame;
        if (driver.cursorAfterSettings >= 0) {
            r.cursorAfterSettings = driver.cursorAfterSettings;
            r.settingsRow = driver.settingsRow;
        }
    };
    useHeadlessBackend(options);
    WinMain();
    return r;
}

TEST_F(PauseRun, ARecordedRunWithTwoPausesPlaysBackFrameForFrame) {
    // Shot held, the ships weaving, a lock-on now and then.
    const auto play = [](int p) -> std::uint32_t {
        std::uint32_t word = PAD_DECIDE;
        word |= (p / 40) % 2 == 0 ? INPUT_LEFT : INPUT_RIGHT;
        if (p % 150 < 30) word |= 0x20;
        return word;
    };
    const PauseRecord recorded = runWithPauses({}, play);
    ASSERT_EQ(recorded.pauses, 2);
    EXPECT_GT(recorded.longestFrozenPasses, 30) << "no replay frame passes under the pause";
    EXPECT_GT(recorded.settingsRow, 0);
    EXPECT_EQ(recorded.cursorAfterSettings, recorded.settingsRow) << "back from the options on SETTINGS";
    EXPECT_EQ(menuChoices.pauseMenuOpen, 0);
    const std::vector<unsigned char> image = recordedReplayImage();

    ASSERT_EQ(recorded.closedAt.size(), 2u);
    ASSERT_GT(recorded.digests.size(), 900u);

    // Paused by the viewer at the same frames, every frame agrees; without
    // pauses every frame but the 120 of each cool-down (whose counter the
    // digest walks) agrees.
    for (const bool viewerPauses : {true, false}) {
        const PauseRecord played = runWithPauses(image, play, viewerPauses);
        ASSERT_EQ(played.pauses, viewerPauses ? 2 : 0);
        int compared = 0;
        for (const auto& [frame, digest] : recorded.digests) {
            const auto found = played.digests.find(frame);
            if (found == played.digests.end()) continue;  // the pass that opened a pause
            bool coolingDown = false;
            for (const int closed : recorded.closedAt)
                coolingDown = coolingDown || (frame >= closed && frame <= closed + PAUSE_BLOCK_FRAMES);
            if (!viewerPauses && coolingDown) continue;
            ASSERT_EQ(found->second, digest) << "replay frame " << frame << (viewerPauses ? ", paused" : "");
            compared += 1;
        }
        EXPECT_GE(compared, static_cast<int>(recorded.digests.size()) - (viewerPauses ? 2 : 250));
    }
}

TEST_F(PauseRun, RestartThisStageInStageTwoRestoresItsStartAndCountsARestart) {
    constexpr int SCORE_AT_START = 43210;
    constexpr int STOCK_AT_START = 3;
    int start = -1;
    int stage2Starts = 0;
    bool changed = false;
    bool asked = false;
    int restartsBefore = -1;
    int scoreAfter = -1, stockAfter = -1, stageAfter = -1;
    unsigned char retriedAfter = 0;
    bool recordingStopped = false;
    bool wasIntro = false;
    int stage2Passes = 0;
    int step = 0;  // 0 to the row, 1 decide, 2 YES
    bool pressed = false;
    HeadlessOptions options;
    options.frameLimit = 1200;
    options.noDraw = true;
    options.inputScript = [&](int, HeadlessInput& in) {
        CMover* pause = livePause();
        if (changed && !asked && pause == nullptr) in.padWords[0] = padPause();
        if (pause == nullptr) return;
        asked = true;
        if (pressed) {
            pressed = false;
            return;
        }
        if (pause->onUpdate == updatePausePage && menuCursor(pause) < 1) in.padWords[0] = PAD_DOWN;
        else if (pause->onUpdate == updatePausePage) in.padWords[0] = PAD_DECIDE;
        else if (pause->onUpdate == updatePauseConfirmPage && !isMenuBusy(pause)) in.padWords[0] = PAD_DECIDE;
        pressed = in.padWords[0] != 0;
        step += pressed;
    };
    options.afterPresent = [&](int pass) {
        if (start < 0) {
            if (world.scene != menuScene) return;
            start = pass;
            // A run of one player in stage 1 whose clear starts the next stage.
            playSession.gameMode = GAME_MODE_ORIGINAL;
            playSession.noviceFlag = 0;
            playSession.joinStates = {JOIN_PLAYING, 1};
            playSession.playerLineup = 0;
            playSession.chosenShipTypes = {SHIP_TYPE_I, SHIP_TYPE_I};
            initPlayerShip(&world.ship1, SHIP_TYPE_I, &inputRecords[0]);
            stageProgress.stageNumber = 1;
            lastLoadedStage = 1;
            runningResult.score = {SCORE_AT_START, 0};
            playSession.playerStock = {STOCK_AT_START, 0};
            startReplayRecording();
            world.scene = inGameScene;
            playScene.menuOverPlay = 0;
            beginStageTransition(1);
            restartsBefore = settings.playStatistics.restartCounts[GAME_MODE_ORIGINAL + 4];
            return;
        }
        const bool intro = world.stage.phase == PHASE_STAGE_INTRO;
        if (wasIntro && !intro && stageProgress.stageNumber == 2) stage2Starts += 1;
        wasIntro = intro;
        // Some play of stage 2: points scored and a ship lost.
        if (stage2Starts == 1) stage2Passes += 1;
        if (stage2Starts == 1 && !changed && stage2Passes > 60) {
            runningResult.score = {99999, 1};
            playSession.playerStock[0] = 1;
            changed = true;
        }
        if (asked && livePause() == nullptr && !recordingStopped) recordingStopped = replaySession.replayMode == REPLAY_NONE;
        if (stage2Starts == 2 && stageAfter < 0) {
            scoreAfter = runningResult.score.low + (runningResult.score.high != 0 ? 1000000000 : 0);
            stockAfter = playSession.playerStock[0];
            stageAfter = stageProgress.stageNumber;
            retriedAfter = stageProgress.stageRetriedFlag;
        }
    };
    useHeadlessBackend(options);
    ASSERT_EQ(WinMain(), 0);
    ASSERT_EQ(stage2Starts, 2) << "stage 2 started, then again after the restart";
    EXPECT_EQ(step, 3) << "down, RESTART(THIS STAGE), YES";
    EXPECT_TRUE(recordingStopped);
    EXPECT_EQ(stageAfter, 2);
    EXPECT_EQ(scoreAfter, SCORE_AT_START);
    EXPECT_EQ(stockAfter, STOCK_AT_START);
    EXPECT_EQ(retriedAfter, 1);
    EXPECT_EQ(settings.playStatistics.restartCounts[GAME_MODE_ORIGINAL + 4], restartsBefore + 1);
}

}  // namespace
