// The real game headless on the stand-in data: a BOOST run recorded from the
// title through START GAME, the select and the demonstration into stage 1,
// saved in the user folder, then chosen in the REPLAY list and played back
// by the list's own start; the playback gives the recording's digests frame
// by frame from stage-1 frame 1 on, and its end brings the list back on the same entry.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"
#include "support/headless_run_fixture.hpp"

namespace {

constexpr int PRESS_AT = 560;  // the title waits for PRESS START by then
constexpr int PASS_LIMIT = 9000;
constexpr int RECORDED_FRAMES = 900;
constexpr std::uint32_t SHOT = 0x10;
constexpr std::uint32_t START = 0x100;
// Passes into the recording. START in the take-off, where the pause does not
// open, skips it: a recorded press, so the first stars of the run come while
// its records may still hold what the run before left in them. The pauses
// open past the take-off's end, the second once the first one's cool-down
// is over; each is left on BACK once it has stood this many passes.
constexpr int SKIP_AT = 420;
constexpr int PAUSES_AT[] = {540, 780};
constexpr int PAUSE_PASSES = 45;

CMover* liveMenu(bool (*match)(const CMover&)) {
    for (CMover& r : world.menuSpritePool)
        if (r.state == MOVER_LIVE && match(r)) return &r;
    return nullptr;
}
CMover* selectScreen() {
    for (CMover& r : world.uiTaskPool)
        if (r.state == MOVER_LIVE && r.onDraw == drawSelectScreen) return &r;
    return liveMenu([](const CMover& r) { return r.onDraw == drawSelectScreen; });
}

// The play inputs of a recorded frame: shots held, a slow weave.
std::uint32_t playWord(int frame) {
    std::uint32_t word = (frame / 90) % 4 == 3 ? 0 : SHOT;
    if ((frame / 60) % 3 == 0) word |= INPUT_LEFT;
    if ((frame / 60) % 3 == 2) word |= INPUT_RIGHT;
    if ((frame / 45) % 5 == 1) word |= INPUT_UP;
    return word;
}



enum class Step { TITLE, RECORDING, BACK_TO_TITLE, TO_LIST, PLAYING, RETURNING, DONE };

class ReplayListRun : public HeadlessRun {
protected:
    // The whole way, with two pauses in the recording or none.
    void recordAndPlayBack(bool withPauses);
};

void ReplayListRun::recordAndPlayBack(bool withPauses) {
    std::vector<std::uint64_t> recorded, played;
    int recordingFrom = 0;
    int pausesOpened[2] = {0, 0};  // in the recording, and passes under a pause in the playback
    bool pauseWasOpen = false;
    bool takeOffSkipped = false;
    int lastStageFrame = 0;
    int pauseOpenedAt = 0;
    std::vector<std::pair<int, int>> firstFrames;  // replay frame and stage-1 script frame of the first pass of each
    Step step = Step::TITLE;
    int lastPress = 0;
    int upPresses = 0;
    int listCursorAfter = -1;
    bool savedWhole = false;
    bool listedFilled = false;
    HeadlessOptions options;
    options.frameLimit = PASS_LIMIT;
    options.noDraw = true;
    options.inputScript = [&](int pass, HeadlessInput& input) {
        std::uint32_t word = 0;
        const bool spaced = pass - lastPress > 12;
        CMover* menu = liveMenu([](const CMover& r) { return r.onUpdate != nullptr && r.onDraw != nullptr; });
        CMover* select = selectScreen();
        if (step == Step::TITLE || step == Step::BACK_TO_TITLE) {
            if (pass == PRESS_AT || (step == Step::BACK_TO_TITLE && menu == nullptr && spaced && findTitleObject() != nullptr &&
                                     findTitleObject()->onUpdate == updatePressStartWait))
                word = SHOT;
        }
        if (step == Step::TITLE && menu != nullptr && spaced) {
            if (menu->onUpdate == updateMainMenuPage) word = SHOT;
            else if (menu->onUpdate == updateStartGamePage) word = menuCursor(menu) == 1 ? SHOT : INPUT_DOWN;
        }
        if (step == Step::TITLE && select != nullptr && select->age >= 40 && spaced) {
            if (select->onUpdate == updateModePage) word = upPresses++ == 0 ? INPUT_UP : SHOT;  // BOOST
            else if (select->onUpdate == updateShipPage) word = SHOT;                        // TYPE-I
        }
        if (step == Step::TITLE && world.screen == demoStageScript && spaced) word = START;  // skip it
        if (step == Step::RECORDING) {
            word = playWord(replayState.replayFrame);
            // The skip, then two pauses opened by START and left on BACK; the
            // pads rest meanwhile.
            if (withPauses && pass == recordingFrom + SKIP_AT) word = START;
            for (const int at : PAUSES_AT)
                if (withPauses && pass == recordingFrom + at) word = START;
            // Under the pause the pads rest, then decide every other pass
            // until the menu takes it (its page may wait for its images).
            if (menuChoices.pauseMenuOpen != 0)
                word = pass - pauseOpenedAt >= PAUSE_PASSES && (pass - pauseOpenedAt) % 2 == 0 ? SHOT : 0;
        }
        if (step == Step::TO_LIST && menu != nullptr && spaced) {
            if (menu->onUpdate == updateMainMenuPage) word = menuCursor(menu) == MAIN_ROW_REPLAY ? SHOT : INPUT_DOWN;
            if (menu->onUpdate == updateUserReplayList && menu->alpha == 255) {
                listedFilled = replayHeaders[0].valid != 0;
                word = SHOT;
            }
            if (menu->onUpdate == confirmReplayPlayback && menu->age > 15) word = SHOT;  // YES
        }
        if (word != 0) lastPress = pass;
        input.padWords[0] = word;
    };
    options.afterPresent = [&](int pass) {
        const bool frameRuns = replayState.replayFrame >= 1;
        switch (step) {
            case Step::TITLE:
                if (replaySession.replayMode == REPLAY_RECORDING && frameRuns) step = Step::RECORDING;
                else break;
                firstFrames.emplace_back(replayState.replayFrame, world.stage.frame);
                recordingFrom = pass;
                lastStageFrame = world.stage.frame;
                [[fallthrough]];
            case Step::RECORDING:
                if (menuChoices.pauseMenuOpen != 0 && !pauseWasOpen) {
                    pausesOpened[0] += 1;
                    pauseOpenedAt = pass;
                }
                pauseWasOpen = menuChoices.pauseMenuOpen != 0;
                takeOffSkipped = takeOffSkipped || world.stage.frame > lastStageFrame + 1;
                lastStageFrame = world.stage.frame;
                // One digest a replay frame: a pass under the pause runs none.
                if (replayState.replayFrame != static_cast<int>(recorded.size())) recorded.push_back(stateDigest(world));
                if (replayState.replayFrame >= RECORDED_FRAMES) {
                    savedWhole = writeUserReplay(1, "REC%", "");
                    stopReplay();  // as the pause menu's quit does
                    spawnScreenFade(packColour(0, 0, 0), 20, FADE_FULL, FADE_TO_TITLE, 0);
                    step = Step::BACK_TO_TITLE;
                }
                break;
            case Step::BACK_TO_TITLE:
                if (liveMenu([](const CMover& r) { return r.onUpdate == updateMainMenuPage; }) != nullptr) step = Step::TO_LIST;
                break;
            case Step::TO_LIST:
                if (replaySession.replayMode != REPLAY_PLAYBACK || !frameRuns) break;
                step = Step::PLAYING;
                firstFrames.emplace_back(replayState.replayFrame, world.stage.frame);
                [[fallthrough]];
            case Step::PLAYING:
                pausesOpened[1] += menuChoices.pauseMenuOpen != 0 ? 1 : 0;
                if (replayState.replayFrame != static_cast<int>(played.size())) played.push_back(stateDigest(world));
                if (played.size() == recorded.size()) {
                    // The game-over scene's way out of a playback.
                    replaySession.replayMode = REPLAY_NONE;
                    spawnScreenFade(packColour(0, 0, 0), 20, FADE_FULL, FADE_TO_REPLAY_LIST, replaySession.replayViewer);
                    step = Step::RETURNING;
                }
                break;
            case Step::RETURNING:
                if (CMover* list = liveMenu([](const CMover& r) { return r.onUpdate == updateUserReplayList; })) {
                    listCursorAfter = menuCursor(list);
                    step = Step::DONE;
                    endHeadlessRunAfterPass(pass);
                }
                break;
            case Step::DONE: break;
        }
    };
    useHeadlessBackend(options);
    ASSERT_EQ(WinMain(), 0);
    ASSERT_EQ(step, Step::DONE) << "stopped at step " << static_cast<int>(step) << " on replay frame "
                                << replayState.replayFrame << ", pause open " << int{menuChoices.pauseMenuOpen}
                                << ", pauses " << pausesOpened[0] << ", stage frame " << world.stage.frame
                                << ", join state " << playSession.joinStates[0];
    EXPECT_TRUE(savedWhole);
    EXPECT_TRUE(listedFilled) << "the saved run lists as entry 1";
    EXPECT_EQ(replayHeaders[0].versionWord, REPLAY_VERSION * 100 + GAME_MODE_BOOST);
    EXPECT_EQ(replayHeaders[0].ship1P, 0);
    EXPECT_EQ(replayHeaders[0].ship2P, -1);
    // Both start on the first stage-1 frame, with no frame counted on the way
    // in: the recording from the demonstration, the playback from the list.
    ASSERT_EQ(firstFrames.size(), 2u);
    EXPECT_EQ(firstFrames[0].first, 1);
    EXPECT_EQ(firstFrames[1], firstFrames[0]);
    EXPECT_EQ(takeOffSkipped, withPauses) << "START in the take-off skips it";
    EXPECT_EQ(pausesOpened[0], withPauses ? 2 : 0) << "the recording's pauses";
    EXPECT_EQ(pausesOpened[1], 0) << "its playback never";
    ASSERT_EQ(recorded.size(), played.size());
    for (std::size_t i = 0; i < recorded.size(); ++i)
        ASSERT_EQ(recorded[i], played[i]) << "the playback strays at stage-1 frame " << i + 1;
    EXPECT_EQ(listCursorAfter, 0) << "the list opens again on the replay just watched";
}

TEST_F(ReplayListRun, ARecordedStageOneRunPlaysBackFromTheListAndReturnsToIt) { recordAndPlayBack(false); }

// The playback follows the recording made before it in the same process:
// the stars it spawns must not find the recording's last stars in their
// records.
TEST_F(ReplayListRun, ARecordingPausedTwicePlaysBackFrameByFrame) { recordAndPlayBack(true); }

}  // namespace
