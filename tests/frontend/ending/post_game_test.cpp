// The ends of a cleared last stage, reached through the stage clear's own
// path: the true ending's post-game wait (once, though the dimming asks on
// two frames; START of either player or 7,300 frames; then the post-game
// game-over menu) and the not-all-clear picture (which picture, its
// timeline, its music, the name entry at 820).
#include <gtest/gtest.h>

#include <set>

#include "assets/audio/sound_test_folder.hpp"
#include "frontend/frontend.hpp"
#include "platform/sound.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/stage_fixture.hpp"

namespace {

// Reaches both ends through startStageClear or the spawn functions and then steps the two pools
// that hold their records. The music channels and the stage asset group are global and are saved
// for each test, since the endings change them.
class PostGame : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        playSession.gameMode = GAME_MODE_ORIGINAL;
        replaySession.replayMode = REPLAY_NONE;
        savedChannels_[0] = musicChannels[0];
        savedChannels_[1] = musicChannels[1];
        savedStageGroup_ = currentStageAssetGroup;
    }
    void TearDown() override {
        // The not-all-clear picture puts its track on channel 0.
        musicChannels[0] = savedChannels_[0];
        musicChannels[1] = savedChannels_[1];
        // The last stage's clear asks for the ending's images.
        currentStageAssetGroup = savedStageGroup_;
        // Drops the handles that tests put into the message slots.
        resetImageHandleSlots();
        StageState::TearDown();
    }
    int* savedChannels_[2] = {};
    int savedStageGroup_ = -1;
    // The result of the last stage (5, or 6 after the extra boss) from its start.
    static CMover* clearLastStage(int stage, int word) {
        // The stage number and the extra boss word have to be set before the clear starts, because
        // they decide which ending follows. Stage 6 with word 2 leads to the true ending; 5 with 0
        // and 6 with 1 lead to the two not-all-clear pictures.
        stageProgress.stageNumber = stage;
        extraBossWord = word;
        return startStageClear();
    }
    // One frame of what the scenes update: the result, the menus' pools.
    static void frame() {
        // Only updates run here. Nothing is drawn, so what a draw callback does has to be tested
        // by calling it.
        updatePool(world.uiTaskPool);
        updatePool(world.fadePool);
    }
    // Searches both pools, so a caller need not know which of them holds the record. The pointers
    // are good only until the pools are cleared or the record is used again.
    static std::vector<CMover*> live(MoverCallback update) {
        std::vector<CMover*> found;
        for (CMover& r : world.uiTaskPool)
            if (r.state == MOVER_LIVE && r.onUpdate == update) found.push_back(&r);
        for (CMover& r : world.fadePool)
            if (r.state == MOVER_LIVE && r.onUpdate == update) found.push_back(&r);
        return found;
    }
    // Runs frames until a record on this update lives; the frames run, or -1.
    static int runUntil(MoverCallback update, int most = 3000) {
        // The count starts at 1, so a positive result means the record appeared. The limit turns
        // an ending that never comes into a failed check instead of an endless loop.
        for (int f = 1; f <= most; ++f) {
            frame();
            if (!live(update).empty()) return f;
        }
        return -1;
    }
};

TEST_F(PostGame, TheTrueEndingStartsOneWaitUnderTheBackdropThoughItsDimmingReachesItOnTwoFrames) {
    clearLastStage(6, 2);
    ASSERT_GT(runUntil(updatePostGameWait), 0);
    CMover* wait = live(updatePostGameWait).front();
    const int serial = wait->serial;
    EXPECT_EQ(world.scene, menuScene);
    EXPECT_EQ(world.screen, postGameBackdropScript);
    EXPECT_EQ(stageProgress.stageNumber, 999);
    EXPECT_EQ(inputRecords[0].repeatDelay, 100);
    EXPECT_EQ(fieldBounds.fieldLeft, 0);
    EXPECT_EQ(fieldBounds.fieldRight, 640);
    // A set of serials shows a replacement as well as a duplicate: a record made anew under the
    // same update would add a second number.
    std::set<int> serials;
    for (int f = 0; f < 20; ++f) {
        frame();
        for (CMover* w : live(updatePostGameWait)) serials.insert(w->serial);
    }
    EXPECT_EQ(serials, std::set<int>{serial}) << "one wait, never made again";
    // The wait was found on the frame it appeared, and 20 frames later its age is 20, so it was
    // not restarted in between.
    EXPECT_EQ(wait->age, 20);
    spawnPostGameWait();
    EXPECT_EQ(live(updatePostGameWait).size(), 1u) << "a second call while it waits does nothing";
}

TEST_F(PostGame, TheWaitEndsOnStartOfEitherPlayerWithBothPlayingOrAfter7300Frames) {
    struct Case {
        const char* name;
        IntPair joins;
        IntPair stock;
        int presser;  // -1 nobody
        bool fades;
    };
    const Case cases[] = {
        {"nobody presses", {JOIN_PLAYING, JOIN_OUT}, {2, 2}, -1, false},
        {"the only player", {JOIN_PLAYING, JOIN_OUT}, {2, 2}, 0, true},
        {"a player who does not play", {JOIN_PLAYING, JOIN_OUT}, {2, 2}, 1, false},
        {"the second of two", {JOIN_PLAYING, JOIN_PLAYING}, {2, 2}, 1, true},
        {"the first of two, the second ahead", {JOIN_PLAYING, JOIN_PLAYING}, {1, 3}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playSession.joinStates = c.joins;
        playSession.playerStock = c.stock;
        spawnPostGameWait();
        CMover* wait = live(updatePostGameWait).front();
        // The buttons of the case before are still set, so all of them are released first. The
        // press below is then held for the whole run.
        for (InputRecord& in : inputRecords) in.current = 0;
        if (c.presser >= 0) inputRecords[c.presser].current = START_BUTTON;
        int endedAt = 0;
        // 7400 is just above the longest expected wait, so a wait that never ends leaves endedAt
        // at 0 and fails.
        for (int f = 1; f <= 7400 && endedAt == 0; ++f) {
            frame();
            if (f == 1 && c.fades) EXPECT_EQ(wait->alpha, 254) << "it darkens from the frame of the press";
            // The record may be freed or taken over by another update; either one counts as the
            // end of the wait.
            if (wait->onUpdate != updatePostGameWait || wait->state != MOVER_LIVE) endedAt = f;
        }
        // After a press the alpha drops by one per frame from 255, so 254 on the first frame
        // becomes 0 on the 255th. Without a valid press the wait lasts its 7300 frames and hands
        // over on the next. START from a player who is out counts as no press.
        EXPECT_EQ(endedAt, c.fades ? 255 : 7301);
        ASSERT_EQ(world.fadePool.records[0].state, MOVER_LIVE);
        EXPECT_EQ(world.fadePool.records[0].onUpdate, updateGameOverMenuEnd) << "the post-game menu takes over";
        EXPECT_EQ(world.stage.inGameFrame, 0);
        clearAllPools(world, false);
    }
}

TEST_F(PostGame, AClearWithoutTheTrueEndingShowsThePictureOfHowFarItGot) {
    struct Case {
        int stage, word;
        const int* picture;
        int message;
    };
    const Case cases[] = {{5, 0, notAllScreen02Slots, 1}, {6, 1, notAllScreen01Slots, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // Made-up handles tell the two messages apart: a drawn image of 800 or more, less 800, is
        // the index of the message.
        notAllMessageSlots[0] = 800;
        notAllMessageSlots[1] = 801;
        clearLastStage(c.stage, c.word);
        ASSERT_GT(runUntil(updateNotAllClearScreen), 0);
        CMover* screen = live(updateNotAllClearScreen).front();
        EXPECT_EQ(screen->images, c.picture);
        EXPECT_EQ(screen, &world.fadePool.records[0]);
        // The age is moved forward to a time when the message is on the screen, since only the
        // draw is of interest here.
        screen->age = 300;
        KitRecorder kit;
        screen->onDraw(screen);
        int message = -1;
        for (const KitCall& call : KitRecorder::calls())
            if (call.op.rfind("drawImageScaledRotated", 0) == 0 && call.args[4] >= 800) message = int(call.args[4]) - 800;
        EXPECT_EQ(message, c.message);
        clearAllPools(world, false);
    }
}

TEST_F(PostGame, TheNotAllClearPictureDarkensFreesFadesTheMusicAndOpensTheNameEntryAt820) {
    spawnClearFadeToNameEntry();
    CMover* screen = live(updateNotAllClearScreen).front();
    struct Mark {
        int age, alpha, brightness, fadeSpeed;
    };
    // The black cover loses one every 2 frames from frame 2, so it is 0 at 510, while the
    // brightness mirrors it up to 255. It returns by one every 2 frames from 552, which gives 24
    // at 598, and then by one every frame: 26 at 600 and 26 + 180 = 206 at 780. The music's fade
    // speed is 8 by 510 and 16 by 780.
    const Mark marks[] = {{1, 255, 0, 0},   {2, 254, 1, 0},   {510, 0, 255, 8},  {550, 0, 255, 8},
                          {552, 1, 255, 8}, {598, 24, 255, 8}, {600, 26, 255, 8}, {601, 27, 255, 8},
                          {780, 206, 255, 16}};
    // Index of the next mark to check. The marks must stand in rising order of age, or those after
    // a misplaced one would be skipped.
    int m = 0;
    for (int t = 1; t <= 819; ++t) {
        frame();
        EXPECT_EQ(world.stage.pauseLockFrames, 64);
        if (m < static_cast<int>(std::size(marks)) && t == marks[m].age) {
            EXPECT_EQ(screen->alpha, marks[m].alpha) << t;
            EXPECT_EQ(screen->brightness, marks[m].brightness) << t;
            EXPECT_EQ(world.stage.overlayAlpha, marks[m].brightness) << t;
            EXPECT_EQ(world.stage.musicFadeOutSpeed, marks[m].fadeSpeed) << t;
            ++m;
        }
    }
    // Sets another scene just before frame 820, so that finding menuScene afterwards proves this
    // frame made the switch.
    world.scene = inGameScene;
    frame();
    EXPECT_EQ(world.scene, menuScene);
    EXPECT_TRUE(live(updateNotAllClearScreen).empty()) << "the pools went";
    EXPECT_FALSE(live(fadeInNameEntry).empty()) << "the name entry starts";
}

// Uses real track files from the sound test folder, because whether a track is playing can only be
// asked of loaded sounds. Both channels start out empty, so what a test finds on them is its own
// doing.
class PostGameMusic : public SoundTestFolder {
protected:
    void SetUp() override {
        SoundTestFolder::SetUp();
        resetStageState();
        resetMusicHandleSlots();
        musicChannels[0] = musicChannels[1] = nullptr;
    }
    // The music is stopped before its sounds are deleted, and the channels are cleared because
    // they point into the track table.
    void TearDown() override {
        stopAllMusic();
        deleteAllSounds();
        resetMusicHandleSlots();
        musicChannels[0] = musicChannels[1] = nullptr;
        resetStageState();
        SoundTestFolder::TearDown();
    }
};

TEST_F(PostGameMusic, TheNextChallengeTrackWaitsForNoGameOverTrack) {
    for (int n : {22, 35}) {
        writeTrack(musicTrackPath(n), 5.0);
        loadMusicTrack(n);
    }
    // Occupies channel 1, the state in which the new track must not start.
    ASSERT_EQ(playMusicTrack(1, GAME_OVER_MUSIC_SLOT, world), 1);
    spawnClearFadeToNameEntry();
    EXPECT_FALSE(isMusicTrackPlaying(35)) << "not over the game-over track";
    clearAllPools(world, false);
    stopMusicChannel(1);
    loadMusicTrack(22);
    // A fade speed left from before has to be reset when the track starts, or the new music would
    // begin under the old fade-out.
    world.stage.musicFadeOutSpeed = 5;
    spawnClearFadeToNameEntry();
    EXPECT_TRUE(isMusicTrackPlaying(35));
    EXPECT_EQ(musicChannels[0], &musicTracks[35]);
    EXPECT_EQ(world.stage.musicFadeOutSpeed, 0);
}

}  // namespace
