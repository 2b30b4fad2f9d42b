// The recorder and the player: which events a button history gives, that
// playing them back rebuilds the same words, the bounds of the event arrays,
// the demonstration's stream, and the frames in which no replay frame passes.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "support/player_fixture.hpp"

namespace {

using Event = std::pair<std::uint32_t, int>;

class ReplayRecorder : public PlayerState {
protected:
    void SetUp() override {
        PlayerState::SetUp();
        replayState = ReplayState{};
        replaySession = ReplaySession{};
        startReplayRecording();
    }
    void TearDown() override {
        replayState = ReplayState{};
        replaySession = ReplaySession{};
        std::memset(replayEventFrames, 0, sizeof replayEventFrames);
        std::memset(replayEventButtons, 0, sizeof replayEventButtons);
        std::memset(replaySlots, 0, sizeof replaySlots);
        PlayerState::TearDown();
    }

    // Records one frame per word, as the world update does.
    void recordWords(int player, const std::vector<std::uint32_t>& words) {
        for (const std::uint32_t w : words) {
            replayState.replayFrame += 1;
            recordReplayFrame(player, w);
        }
    }

    std::vector<Event> events(int player) const {
        std::vector<Event> out;
        for (int i = 0; i < replayState.replayEventCursor[player]; ++i)
            out.emplace_back(replayEventFrames[player][i], replayEventButtons[player][i]);
        return out;
    }
};

TEST_F(ReplayRecorder, ButtonHistoriesGiveTheirEvents) {
    const std::uint32_t DOWN_RIGHT = INPUT_DOWN | INPUT_RIGHT;
    struct Case {
        const char* what;
        std::vector<std::uint32_t> words;  // frames 1, 2, ...
        std::vector<Event> events;
    };
    const auto held = [](std::uint32_t word, int from, int to, int frames) {
        std::vector<std::uint32_t> w(frames, 0);
        for (int f = from; f <= to; ++f) w[f - 1] = word;
        return w;
    };
    const Case cases[] = {
        {"shot held for frames 10 to 19", held(SHOT_BUTTON, 10, 19, 25), {{10, 6}, {20, 6}}},
        {"break held for frames 1 to 2", held(BREAK_BUTTON, 1, 2, 4), {{1, 8}, {3, 8}}},
        {"a diagonal, down before right", held(DOWN_RIGHT, 5, 6, 8), {{5, 0}, {5, 2}, {7, 0}, {7, 2}}},
        {"start and lock-on together", held(START_BUTTON | LOCK_BUTTON, 3, 3, 4), {{3, 7}, {3, 9}, {4, 7}, {4, 9}}},
        // Decide, cancel and pause are not part of the state.
        {"a button outside the state", held(0x100, 2, 9, 10), {}},
    };
    for (const Case& c : cases) {
        SetUp();
        recordWords(1, c.words);
        EXPECT_EQ(events(1), c.events) << c.what;
        EXPECT_TRUE(events(0).empty()) << c.what;
    }
}

TEST_F(ReplayRecorder, PlaybackRebuildsTheRecordedWordsFrameByFrame) {
    std::mt19937 draw(27);
    const std::uint32_t recorded = INPUT_DOWN | INPUT_LEFT | INPUT_RIGHT | INPUT_UP | SHOT_BUTTON | LOCK_BUTTON |
                                   BREAK_BUTTON | START_BUTTON;
    std::vector<std::uint32_t> words[2];
    for (auto& w : words)
        for (int f = 0; f < 3000; ++f) w.push_back(f % 7 == 0 ? draw() & 0x3FF : (w.empty() ? 0 : w.back()));
    for (std::size_t f = 0; f < words[0].size(); ++f) {
        replayState.replayFrame += 1;
        for (int p = 0; p < 2; ++p) recordReplayFrame(p, words[p][f]);
    }
    const IntPair recordedCursors = replayState.replayEventCursor;

    startReplayPlayback(false);
    for (std::size_t f = 0; f < words[0].size(); ++f) {
        replayState.replayFrame += 1;
        for (int p = 0; p < 2; ++p) {
            inputRecords[p].previous = 0xDEAD;
            playReplayFrame(p);
            ASSERT_EQ(inputRecords[p].current, words[p][f] & recorded) << "player " << p << " frame " << f + 1;
            // The recorded buttons of the previous word are the last played
            // frame's; the others stay as the pads left them.
            const std::uint32_t before = f == 0 ? 0 : words[p][f - 1] & recorded;
            ASSERT_EQ(inputRecords[p].previous, (0xDEADu & ~recorded) | before) << "player " << p << " frame " << f + 1;
        }
    }
    EXPECT_EQ(replayState.replayEventCursor, recordedCursors);
    EXPECT_EQ(replaySession.replayCutFrame, 0u) << "a recording is never cut";
}

// The pads are read once a pass (previous := current, current := live);
// a pass runs no replay frame under the slowdown or the pause, and a
// playback's fast forward runs several. Whatever the passes, each frame sees
// the previous word of the frame before it, in the recording and in its
// playback alike, though the pads held other buttons in the passes between.
TEST_F(ReplayRecorder, EachFrameSeesThePreviousFramesWordInRecordingAndPlayback) {
    struct Pass {
        std::uint32_t live;  // what the recording's pad holds
        int frames;          // replay frames the pass runs
    };
    const Pass recording[] = {{SHOT_BUTTON, 1}, {SHOT_BUTTON, 0}, {0, 1},           {LOCK_BUTTON, 0},
                              {0, 1},           {SHOT_BUTTON, 1}, {SHOT_BUTTON, 1}, {INPUT_LEFT, 0},
                              {INPUT_LEFT, 0},  {0, 1}};
    using Seen = std::pair<std::uint32_t, std::uint32_t>;  // current, previous
    std::vector<Seen> recorded;
    InputRecord& in = inputRecords[0];
    in.current = in.previous = 0;
    for (const Pass& pass : recording) {
        in.previous = in.current;
        in.current = pass.live;
        for (int f = 0; f < pass.frames; ++f) {
            replayState.replayFrame += 1;
            recordReplayFrame(0, in.current);
            recorded.emplace_back(in.current, in.previous);
        }
    }
    // Played back with nothing on the viewer's pad: frames one a pass, then
    // two passes of fast forward.
    startReplayPlayback(false);
    in.current = in.previous = 0;
    std::vector<Seen> played;
    for (const int frames : {1, 1, 1, 0, 2, 1}) {
        in.previous = in.current;
        in.current = 0;
        for (int f = 0; f < frames; ++f) {
            replayState.replayFrame += 1;
            playReplayFrame(0);
            played.emplace_back(in.current, in.previous);
        }
    }
    EXPECT_EQ(played, recorded);
    EXPECT_EQ(recorded[1], (Seen{0, SHOT_BUTTON})) << "the shot held through the pass that ran no frame";
}

TEST_F(ReplayRecorder, APlaybackIsCutAtTheFirstEventItCannotReach) {
    struct Case {
        const char* what;
        std::vector<std::uint32_t> frames1, frames2;  // each player's event frames, in the file's order
        std::uint32_t cut;
    };
    const Case cases[] = {
        {"a good replay", {3, 3, 9, 40}, {7, 8}, 0},
        {"no events at all", {}, {}, 0},
        {"an event before the one it follows", {10, 20, 5, 30}, {}, 5},
        {"an event far in the future before the rest", {10, 20, 5000000, 30, 40}, {}, 30},
        {"events behind a zero record", {10, 0, 30, 31}, {}, 30},
        {"a first event on frame 0, never played", {0, 12}, {}, 12},
        {"the earlier cut of the two players", {10, 8}, {50, 40}, 8},
        {"the second player's alone", {10, 11}, {50, 40}, 40},
        // Alone at the end a late event cannot be told from a long wait:
        // the game ends it as any game.
        {"a lone event far in the future", {10, 4000000000u}, {}, 0},
    };
    for (const Case& c : cases) {
        std::memset(replayEventFrames, 0, sizeof replayEventFrames);
        std::memset(replayEventButtons, 0, sizeof replayEventButtons);
        for (std::size_t i = 0; i < c.frames1.size(); ++i) replayEventFrames[0][i] = c.frames1[i];
        for (std::size_t i = 0; i < c.frames2.size(); ++i) replayEventFrames[1][i] = c.frames2[i];
        startReplayPlayback(false);
        EXPECT_EQ(replaySession.replayCutFrame, c.cut) << c.what;
        // The frame before the cut plays; the cut's own frame does not.
        replayState.replayFrame = static_cast<int>(c.cut) - 2;
        EXPECT_FALSE(replayReachesItsCut()) << c.what;
        replayState.replayFrame += 1;
        EXPECT_EQ(replayReachesItsCut(), c.cut != 0) << c.what;
    }
    // Only a playback of the event arrays is cut.
    replaySession.replayMode = REPLAY_RECORDING;
    EXPECT_FALSE(replayReachesItsCut());
    replaySession.replayMode = REPLAY_PLAYBACK;
    replayState.replayEventsActive = 0;
    EXPECT_FALSE(replayReachesItsCut());
}

TEST_F(ReplayRecorder, AFramePassedWithoutItsEventIsNeverApplied) {
    recordWords(0, {0, 0, 0, 0, SHOT_BUTTON});  // (5, 6)
    startReplayPlayback(false);
    replayState.replayFrame = 6;  // frame 5 was skipped
    for (int f = 0; f < 3; ++f) {
        playReplayFrame(0);
        replayState.replayFrame += 1;
        EXPECT_EQ(inputRecords[0].current, 0u);
    }
    EXPECT_EQ(replayState.replayEventCursor[0], 0);
}

TEST_F(ReplayRecorder, EventCursorsStopAtTheRoomOfTheFile) {
    // A button toggled every frame: twice the room in events.
    for (int f = 1; f <= 2 * REPLAY_EVENTS_PER_PLAYER; ++f) {
        replayState.replayFrame = f;
        recordReplayFrame(0, f % 2 == 0 ? 0 : SHOT_BUTTON);
    }
    EXPECT_EQ(replayState.replayEventCursor[0], REPLAY_EVENTS_PER_PLAYER);
    EXPECT_EQ(replayEventFrames[0][REPLAY_EVENTS_PER_PLAYER - 1], static_cast<std::uint32_t>(REPLAY_EVENTS_PER_PLAYER));
    EXPECT_EQ(replayState.replayEventCursor[1], 0);

    // Every record on one frame: playback stops at the end of the array.
    for (int i = 0; i < REPLAY_EVENTS_PER_PLAYER; ++i) {
        replayEventFrames[1][i] = 1;
        replayEventButtons[1][i] = 6;
    }
    startReplayPlayback(false);
    replayState.replayFrame = 1;
    playReplayFrame(1);
    EXPECT_EQ(replayState.replayEventCursor[1], REPLAY_EVENTS_PER_PLAYER);
    EXPECT_EQ(inputRecords[1].current, 0u);  // an even number of toggles
}

TEST_F(ReplayRecorder, StopClearsTheModeButEventsStayActive) {
    recordWords(0, {SHOT_BUTTON});
    stopReplay();
    EXPECT_EQ(replaySession.replayMode, REPLAY_NONE);
    EXPECT_EQ(replayState.replayEventsActive, 1);
    EXPECT_EQ(replayState.replayButtonState[0][6], 0);
    // Only the mode word stops the callers: a direct call still writes.
    recordWords(0, {SHOT_BUTTON});
    EXPECT_EQ(replayState.replayEventCursor[0], 2);
    // Recording again starts from clean arrays.
    startReplayRecording();
    EXPECT_EQ(replayState.replayEventCursor, (IntPair{0, 0}));
    EXPECT_EQ(replayEventFrames[0][0], 0u);
}

TEST_F(ReplayRecorder, TheStreamFeedsOnlyPlayingPlayersFromOffsetFramePlusOne) {
    replaySession.replayMode = REPLAY_PLAYBACK;
    replayState.replayEventsActive = 0;
    replaySession.demoSlotStream = 4;
    replaySlots[4][1] = 0x7F;  // frame 0: never played
    replaySlots[4][2] = INPUT_LEFT | 0x10;
    replaySlots[4][3] = INPUT_UP | 0x20 | 0x40 | 0x80;
    playSession.joinStates = {JOIN_PLAYING, 6};
    inputRecords[1].current = 0x1234;  // the live pad of a player who is not playing
    const std::uint32_t expected[] = {INPUT_LEFT | SHOT_BUTTON, INPUT_UP | LOCK_BUTTON | BREAK_BUTTON};
    for (const std::uint32_t word : expected) {
        replayState.replayFrame += 1;
        playReplayFrame(0);
        playReplayFrame(1);
        EXPECT_EQ(inputRecords[0].current, word);
        EXPECT_EQ(inputRecords[1].current, 0x1234u);
    }
    // Both playing: the same byte for both.
    playSession.joinStates = {JOIN_PLAYING, JOIN_PLAYING};
    replayState.replayFrame = 1;
    playReplayFrame(0);
    playReplayFrame(1);
    EXPECT_EQ(inputRecords[1].current, inputRecords[0].current);

    // The frame is held at 323,999 once past it, after the byte is read.
    replaySlots[4][324001] = INPUT_DOWN;
    replayState.replayFrame = 324000;
    playReplayFrame(0);
    EXPECT_EQ(inputRecords[0].current, INPUT_DOWN);
    EXPECT_EQ(replayState.replayFrame, 323999);
}

class ReplayFrames : public ReplayRecorder {
protected:
    void SetUp() override {
        ReplayRecorder::SetUp();
        // Slow motion lasts while something asks for it each frame.
        world.screen = [](StageContext&) { slowMotion.slowMotionRequest = 1; };
        playScene.menuOverPlay = 0;
        clearSlowMotionState();
    }
    void TearDown() override {
        playScene.menuOverPlay = 0;
        clearSlowMotionState();
        ReplayRecorder::TearDown();
    }
};

TEST_F(ReplayFrames, IntroAndSkippedTicksPassNoReplayFrame) {
    for (const int mode : {REPLAY_RECORDING, REPLAY_PLAYBACK}) {
        replaySession.replayMode = mode;
        replayState.replayFrame = 0;
        world.stage.phase = PHASE_STAGE_INTRO;
        runLogicalFrames(world, 3);
        EXPECT_EQ(replayState.replayFrame, 0) << "mode " << mode;
        world.stage.phase = PHASE_PLAY;
        runLogicalFrames(world, 3);
        EXPECT_EQ(replayState.replayFrame, 3) << "mode " << mode;
        // Slow motion at period six skips one tick in six: no frame passes in it.
        slowMotion.slowMotionActive = 1;
        slowMotion.slowMotionPeriod = 6;
        world.stage.inGameFrame = 0;
        runLogicalFrames(world, 12);
        EXPECT_EQ(replayState.replayFrame, 13) << "mode " << mode;
        clearSlowMotionState();
        // The viewer's freeze is no tick at all.
        runLogicalFrames(world, 0);
        EXPECT_EQ(replayState.replayFrame, 13) << "mode " << mode;
    }
    // Nothing passes outside recording and playback.
    replaySession.replayMode = REPLAY_NONE;
    runLogicalFrames(world, 2);
    EXPECT_EQ(replayState.replayFrame, 13);
}

// The pause opens before the pass's ticks: none of them runs, so no frame
// of the recording sees the pause that its playback does not have (a
// continue countdown that waits under the pause would stand one frame
// behind its playback's).
TEST_F(ReplayFrames, AMenuOpenBeforeTheTicksRunsNone) {
    for (const int mode : {REPLAY_RECORDING, REPLAY_PLAYBACK}) {
        replaySession.replayMode = mode;
        replayState.replayFrame = 0;
        world.stage.phase = PHASE_PLAY;
        playScene.menuOverPlay = 1;
        runLogicalFrames(world, 4);
        EXPECT_EQ(replayState.replayFrame, 0) << "mode " << mode;
        playScene.menuOverPlay = 0;
    }
}

TEST_F(ReplayFrames, ADamagedPlaybackEndsAtItsCutAndGoesBackToTheList) {
    // A shot from frame 2; the release stands behind an event of frame 9
    // that it cannot follow: frame 4 is the cut.
    const std::uint32_t frames[] = {2, 9, 4};
    for (int i = 0; i < 3; ++i) {
        replayEventFrames[0][i] = frames[i];
        replayEventButtons[0][i] = 6;
    }
    startReplayPlayback(false);
    replaySession.replayViewer = 1;
    world.stage.phase = PHASE_PLAY;
    const SceneFunction sceneBefore = world.scene;
    world.scene = inGameScene;
    for (int pass = 0; pass < 3; ++pass) runLogicalFrames(world, 1);
    EXPECT_EQ(replayState.replayFrame, 3);
    EXPECT_EQ(inputRecords[0].current, static_cast<std::uint32_t>(SHOT_BUTTON));
    EXPECT_EQ(world.scene, inGameScene);
    runLogicalFrames(world, 1);
    EXPECT_EQ(replayState.replayFrame, 3) << "frame 4 is not played";
    EXPECT_EQ(replaySession.replayMode, REPLAY_NONE);
    EXPECT_EQ(world.scene, menuScene);
    EXPECT_EQ(playScene.menuOverPlay, 1) << "the play stays held under the fade";
    const CMover* fade = &world.fadePool.records[0];
    ASSERT_EQ(fade->state, MOVER_LIVE);
    EXPECT_EQ(fade->pattern, FADE_TO_REPLAY_LIST);
    EXPECT_EQ(fade->aimShip, &world.ship2) << "back to the viewer's list";
    clearAllPools(world, false);
    world.scene = sceneBefore;
}

}  // namespace
