// Music: which file each loader reads under each soundtrack and stage
// choice, the level formula, starting and stopping on the two channels, the
// arranged loop points and the three fades, heard through the headless mixer.
#include <cmath>
#include <string>

#include "assets/audio/sound_test_folder.hpp"
#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/sound.hpp"
#include "stages/stages.hpp"

namespace {

class MusicTest : public SoundTestFolder {
protected:
    // The music code works on globals, so each test begins by emptying the track slots, both
    // channel pointers and the stage's channel levels; a track left by an earlier test would
    // change what a start or stop does.
    void SetUp() override {
        SoundTestFolder::SetUp();
        resetMusicHandleSlots();
        musicChannels[0] = musicChannels[1] = nullptr;
        world.stage = StageContext{};
        settings.arrangedSoundtrack = 0;
        // Level 60 adds nothing to a track's base volume, which lets the tests compare with the
        // bare base, such as 9550 for arranged slot 2.
        settings.musicVolumeLevel = 60;
        for (auto& row : settings.stageMusicChoice)
            for (int& choice : row) choice = 0;
        playSession.gameMode = GAME_MODE_BOOST;
        stageProgress.stageNumber = 1;
        panelType = 0;
    }
    // Volumes count hundredths of a decibel below 10000, which is full gain: 9550 is -4.5 dB,
    // about 0.596, and 5000 is -50 dB, about 0.003. Larger values are capped at gain 1, and zero
    // or less is silence.
    static float gainOf(int volume) {
        const int v = volume > 10000 ? 10000 : volume;
        return v <= 0 ? 0.0f : static_cast<float>(std::pow(10.0, (v - 10000) / 2000.0));
    }
    // Reads through the channel's slot pointer, so the channel must hold a track when this is
    // called.
    static float channelGain(int channel) { return soundInfo(*musicChannels[channel]).gain; }
    static double level(int channel) { return world.stage.musicChannelLevels[channel].current; }
    // Slot n's file under the soundtrack in force, as a stand-in of that length.
    static void writeSlot(int n, double seconds) { writeTrack(musicTrackPath(n), seconds); }
};

TEST_F(MusicTest, TheLevelFormulaAroundEachTracksBaseVolume) {
    struct Case {
        int arranged;
        int slot;
        int level;
        int volume;
    };
    // Each volume is written as base plus offset. Above level 60 a step adds 17, so level 100
    // gives 40 x 17 = 680; below it a step takes off 50, so level 30 gives -1500. Level 0 is
    // outright silence rather than base - 3000. The base depends on the soundtrack as well as the
    // slot: slot 2 has 9247 standard and 9550 arranged.
    const Case cases[] = {
        {0, 23, 100, 8956 + 680}, {1, 19, 100, 9790 + 680}, {0, 2, 1, 9247 - 2950}, {1, 2, 60, 9550},
        {0, 0, 0, 0},             {1, 33, 61, 9570 + 17},   {0, 33, 59, 9247 - 50}, {1, 36, 30, 9240 - 1500},
    };
    for (const Case& c : cases) {
        settings.arrangedSoundtrack = c.arranged;
        settings.musicVolumeLevel = c.level;
        EXPECT_EQ(musicTrackVolumeForLevel(c.slot), c.volume) << "slot " << c.slot << " level " << c.level;
    }
}

TEST_F(MusicTest, LoadersReadTheFileOfTheSoundtrackAndTheStageChoice) {
    struct Case {
        const char* what;
        int arranged;
        int mode;
        int choice;  // of stage 3 in the mode's row
        void (*load)();
        const char* file;
        int slot;  // -1: nothing is loaded
    };
    const Case cases[] = {
        {"standard track", 0, 0, 0, loadStage3Music, "Sh/music/stage3.ogg", 7},
        {"the UL- choice", 0, 0, 1, loadStage3Music, "Sh/music/UL-stage3.ogg", 26},
        {"an unknown choice", 0, 0, 2, loadStage3Music, "Sh/music/stage3.ogg", -1},
        {"time attack", 0, 3, 0, loadStage3Music, "Sh/music/stage3.ogg", -1},
        {"arranged: no choice", 1, 3, 2, loadStage3Music, "Du2/music/031_stage3-1.ogg", 7},
        {"arranged, mode 1 row", 1, 1, 1, loadStage5SecondMusic, "Du2/music/052_stage5-2.ogg", 16},
        {"mode 1 is row 0", 0, 1, 1, loadStage5SecondMusic, "Sh/music/UL-stage5b.ogg", 29},
        {"title", 0, 0, 0, loadTitleMusic, "Sh/music/Title-test.ogg", 0},
        {"arranged title", 1, 0, 0, loadTitleMusic, "Du2/music/001_title.ogg", 0},
        {"ending, panel 0", 0, 0, 0, loadEndingMusic, "Sh/music/Title-Ending.ogg", 21},
        {"name entry", 1, 0, 0, loadNameEntryMusic, "Du2/music/093_ranking.ogg", 23},
        {"boss", 0, 0, 0, loadStage5BossMusic, "Sh/music/stage5-boss.ogg", 17},
    };
    for (const Case& c : cases) {
        resetMusicHandleSlots();
        settings.arrangedSoundtrack = c.arranged;
        playSession.gameMode = static_cast<GameMode>(c.mode);
        // The choice table's rows do not follow the mode numbers: mode 1 uses row 0, mode 0 uses
        // row 1 and the others tried here row 2. Columns are stage number minus one, hence 2 and 4
        // for the stage 3 and stage 5 loaders.
        const int row = c.mode == 1 ? 0 : c.mode == 0 ? 1 : 2;
        settings.stageMusicChoice[row][2] = c.choice;
        settings.stageMusicChoice[row][4] = c.choice;
        // Written for the cases with slot -1 too, so an empty slot there comes from the choice and
        // not from a missing file.
        writeTrack(c.file, 0.2);
        c.load();
        // Scans every slot to catch a load into the wrong one as well; -1 equals no index, so
        // those cases demand that all stay empty.
        for (int n = 0; n < MUSIC_TRACK_COUNT; ++n)
            EXPECT_EQ(musicTracks[n] > 0, n == c.slot) << c.what << ": slot " << n;
        std::filesystem::remove(c.file);
    }
    // Loaders with a condition or two slots.
    struct Pair {
        const char* what;
        int arranged;
        void (*load)();
        const char* files[2];
        int slots[2];
    };
    // Both values steer loaders below: panel 1 switches the ending to another file in the same
    // slot 21, and stage 6 makes the stage clear loader fill slot 20, where stage 5 further down
    // fills slot 32.
    panelType = 1;
    stageProgress.stageNumber = 6;
    const Pair pairs[] = {
        {"ending, panel 1", 0, loadEndingMusic, {"Sh/music/ending.ogg", nullptr}, {21, -1}},
        {"after the extra boss", 1, loadStageClearMusic, {"Du2/music/082_stageComplete.ogg", nullptr}, {20, -1}},
        {"stage 4 arranged", 1, loadStage4Music, {"Du2/music/041_stage4.ogg", "Du2/music/043_stage4-3.ogg"}, {10, 11}},
        {"last boss", 0, loadLastBossMusic, {"Sh/music/boss-LastA.ogg", "Sh/music/boss-LastB.ogg"}, {18, 19}},
        {"time attack", 0, loadTimeAttackMusic, {"Sh/music/timeAttack1.ogg", "Sh/music/shout_of_joy_01.mp3"}, {33, 36}},
    };
    for (const Pair& p : pairs) {
        resetMusicHandleSlots();
        settings.arrangedSoundtrack = p.arranged;
        for (const char* f : p.files)
            if (f != nullptr) writeTrack(f, 0.2);
        p.load();
        for (int n = 0; n < MUSIC_TRACK_COUNT; ++n)
            EXPECT_EQ(musicTracks[n] > 0, n == p.slots[0] || n == p.slots[1]) << p.what << ": slot " << n;
    }
    stageProgress.stageNumber = 5;
    settings.arrangedSoundtrack = 1;
    resetMusicHandleSlots();
    writeTrack("Du2/music/081_stageClear.ogg", 0.2);
    loadStageClearMusic();
    EXPECT_GT(musicTracks[32], 0);
    // The game-over track's complete variant is the arranged soundtrack's, by the flag's low byte.
    writeTrack("Du2/music/092_gameOverComplete.ogg", 0.2);
    loadGameOverMusic(0x100);
    EXPECT_EQ(musicTracks[22], HANDLE_NOT_LOADED) << "low byte 0: the plain file, which is missing";
    loadGameOverMusic(1);
    EXPECT_GT(musicTracks[22], 0);
    // A slot that holds a handle is not loaded again.
    const int held = musicTracks[22];
    loadGameOverMusic(1);
    EXPECT_EQ(musicTracks[22], held);
}

TEST_F(MusicTest, StartingAndStoppingTracksOnTheChannels) {
    // Must come before writeSlot, which asks for the path under the current soundtrack; otherwise
    // the loaders would look for files that were never written.
    settings.arrangedSoundtrack = 1;
    writeSlot(2, 3.0);
    writeSlot(20, 1.0);
    writeSlot(22, 5.0);
    loadStage1Music();
    loadMusicTrack(20);
    loadGameOverMusic(0);
    // A nonzero speed makes it visible that starting a track cancels a running fade-out.
    world.stage.musicFadeOutSpeed = 8;
    ASSERT_EQ(playMusicTrack(0, 2, world), 1);
    EXPECT_EQ(world.stage.musicFadeOutSpeed, 0);
    EXPECT_EQ(musicChannels[0], &musicTracks[2]);
    EXPECT_EQ(isSoundPlaying(musicTracks[2]), 1);
    EXPECT_EQ(level(0), 9550);
    EXPECT_EQ(world.stage.musicChannelLevels[0].start, 9550);
    EXPECT_FLOAT_EQ(channelGain(0), gainOf(9550));
    EXPECT_EQ(musicTrackPlayOnceOrLoop(0), SOUND_PLAY_LOOP);

    // Once-tracks end, looped ones go round (slot 2 has no loop points).
    ASSERT_EQ(playMusicTrack(1, 20, world), 1);
    EXPECT_EQ(musicTrackPlayOnceOrLoop(1), SOUND_PLAY_ONCE);
    // Four seconds outlast both files: the 1 s track has ended, while the 3 s track has wrapped
    // and is 1 s into its second round.
    renderSoundFrames(4 * SOUND_OUTPUT_RATE);
    EXPECT_EQ(isSoundPlaying(musicTracks[20]), 0);
    EXPECT_EQ(isSoundPlaying(musicTracks[2]), 1);

    // While the game-over track plays, every start is refused and the channel keeps its track.
    ASSERT_EQ(playMusicTrack(1, 22, world), 1);
    EXPECT_EQ(musicTracks[20], HANDLE_NOT_LOADED) << "the channel's old track was freed";
    EXPECT_EQ(playMusicTrack(0, 20, world), 0);
    EXPECT_EQ(musicChannels[0], &musicTracks[2]);
    EXPECT_EQ(isSoundPlaying(musicTracks[2]), 1);
    EXPECT_EQ(stopMusicChannel(1), 0);
    EXPECT_EQ(musicChannels[1], nullptr);
    EXPECT_EQ(musicTracks[22], HANDLE_NOT_LOADED);
    EXPECT_EQ(stopMusicChannel(1), -1) << "a silent channel";

    // Starting the very slot a channel plays frees it first: nothing plays.
    EXPECT_EQ(playMusicTrack(0, 2, world), 1);
    EXPECT_EQ(musicTracks[2], HANDLE_NOT_LOADED);
    EXPECT_EQ(musicChannels[0], &musicTracks[2]);
    // Channel 0 still points at a slot whose handle is gone and channel 1 is null; stopping must
    // cope with both and clear the pointer.
    EXPECT_EQ(stopAllMusic(), 0);
    EXPECT_EQ(musicChannels[0], nullptr);

    // Time attack's track plays once on resume only with the arranged soundtrack.
    musicChannels[0] = &musicTracks[33];
    EXPECT_EQ(musicTrackPlayOnceOrLoop(0), SOUND_PLAY_ONCE);
    settings.arrangedSoundtrack = 0;
    EXPECT_EQ(musicTrackPlayOnceOrLoop(0), SOUND_PLAY_LOOP);
    musicChannels[0] = nullptr;
}

TEST_F(MusicTest, ArrangedTracksLoopAtTheirLoopPoints) {
    settings.arrangedSoundtrack = 1;
    struct Case {
        int slot;
        double seconds;
        int seekMs;
        int afterMs;  // where the track is 300 ms of output after the seek
    };
    // Each seek lands just short of the loop end, so 300 ms of output crosses it. Slot 0 runs from
    // 62500 to 62800, which is 180 past 62620, and so ends at 21280. Slot 3 plays 100 ms up to its
    // end at 50000, jumps back to 6290 and ends at 6490.
    const Case cases[] = {
        {0, 64.0, 62500, 21100 + 180},          // 21100 - 62620
        {3, 50.0, 49900, 50000 - 43710 + 200},  // back to L - 43710 at L
        {17, 110.0, 109800, 110000 - 105601 + 100},
        {2, 20.0, 19900, 200},  // no loop points: round from the start
    };
    for (const Case& c : cases) {
        writeSlot(c.slot, c.seconds);
        loadMusicTrack(c.slot);
        // The seek precedes the start, which plays on from the position it finds.
        seekSoundMs(musicTracks[c.slot], c.seekMs);
        ASSERT_EQ(playMusicTrack(0, c.slot, world), 1);
        renderSoundFrames(SOUND_OUTPUT_RATE * 3 / 10);
        EXPECT_NEAR(getSoundPositionMs(musicTracks[c.slot]), c.afterMs, 2) << "slot " << c.slot;
        stopMusicChannel(0);
    }
    // The standard soundtrack sets none: slot 0 plays past 62620 ms.
    settings.arrangedSoundtrack = 0;
    writeSlot(0, 64.0);
    loadTitleMusic();
    seekSoundMs(musicTracks[0], 62500);
    playMusicTrack(0, 0, world);
    renderSoundFrames(SOUND_OUTPUT_RATE * 3 / 10);
    EXPECT_NEAR(getSoundPositionMs(musicTracks[0]), 62800, 2);
}

TEST_F(MusicTest, ATimedFadeOutStopsTheChannelInItsNthCallAndNeverGoesBelow5000) {
    settings.arrangedSoundtrack = 1;
    writeSlot(2, 10.0);
    loadStage1Music();
    playMusicTrack(0, 2, world);  // 9550
    startSoundCapture();
    float lastGain = channelGain(0);
    // Higher than any 16-bit sample, so the first comparison passes.
    double lastPeak = 1e9;
    for (int call = 1; call <= 299; ++call) {
        ASSERT_EQ(fadeOutMusic(0, 300), 0);
        ASSERT_NE(musicChannels[0], nullptr) << "stopped early, in call " << call;
        ASSERT_GE(channelGain(0), gainOf(5000));
        ASSERT_LE(channelGain(0), lastGain);
        lastGain = channelGain(0);
        // Heard once a second of frames: the tone gets quieter.
        renderSoundFrames(735);
        if (call % 60 == 0) {
            std::vector<short> out = takeCapturedSound();
            double peak = 0;
            for (short v : out) peak = std::max(peak, std::fabs(static_cast<double>(v)));
            EXPECT_LT(peak, lastPeak) << "call " << call;
            lastPeak = peak;
        }
    }
    // The step is (9550 - 5000) / 300, about 15.17, so one step is left after 299 calls; call 300
    // would reach 5000 and stops the channel instead.
    EXPECT_NEAR(level(0), 5000.0 + 4550.0 / 300.0, 1e-6);
    EXPECT_EQ(fadeOutMusic(0, 300), 0);
    EXPECT_EQ(musicChannels[0], nullptr) << "call 300 stops it";
    EXPECT_EQ(level(0), 0.0);
    EXPECT_EQ(musicTracks[2], HANDLE_NOT_LOADED);
    // Throws away the tone captured since the last take, at call 240, so that the next one holds
    // only what was rendered after the stop.
    takeCapturedSound();
    renderSoundFrames(735);
    for (short v : takeCapturedSound()) ASSERT_EQ(v, 0);
    EXPECT_EQ(fadeOutMusic(0, 300), -1) << "a silent channel";
    // A fade over no frames ends at once instead of dividing by zero.
    loadStage1Music();
    playMusicTrack(0, 2, world);
    EXPECT_EQ(fadeInMusic(0, 0, 9000), 0);
    EXPECT_EQ(level(0), 9000);
    EXPECT_EQ(fadeOutMusic(0, 0), 0);
    EXPECT_EQ(musicChannels[0], nullptr);
    EXPECT_EQ(fadeInMusic(0, 300, 9000), -1);
}

TEST_F(MusicTest, TheWorldFadeOutAndTheFadeInAndTheLevelOption) {
    settings.arrangedSoundtrack = 1;
    writeSlot(2, 10.0);
    writeSlot(4, 10.0);
    loadStage1Music();
    loadStage2Music();
    playMusicTrack(0, 2, world);  // 9550
    playMusicTrack(1, 4, world);  // 9550
    world.stage.musicFadeOutSpeed = 16;
    int steps = 0;
    // The step limit keeps a fade that never finishes from hanging the test.
    while (musicChannels[0] != nullptr && steps < 1000) {
        stepMusicFadeOut(0, world);
        stepMusicFadeOut(1, world);
        ++steps;
    }
    EXPECT_EQ(steps, 285) << "9550 - 16 x 285 is the first level below 5000";
    EXPECT_EQ(musicChannels[1], nullptr);
    // Stopping the second channel does not reset the speed yet; that takes one more step call,
    // which finds both levels already at 0.
    EXPECT_EQ(world.stage.musicFadeOutSpeed, 16);
    EXPECT_EQ(stepMusicFadeOut(0, world), 0);
    EXPECT_EQ(world.stage.musicFadeOutSpeed, 0) << "both levels 0: the fade-out is over";

    // Fade-in: from the cue level 5000 to the target, which it never passes.
    loadStage1Music();
    playMusicTrack(0, 2, world);
    world.stage.musicChannelLevels[0].current = 5000;
    // The step is target over frames, 9550 / 240 or about 39.8, not the remaining distance over
    // frames. From 5000, 114 calls reach 9536.25 and the 115th would pass 9550, so it is held
    // there.
    for (int call = 1; call <= 114; ++call) fadeInMusic(0, 240, 9550);
    EXPECT_LT(level(0), 9550);
    // The level keeps its fraction between calls, but the gain is set from the whole number, here
    // 9536.
    EXPECT_FLOAT_EQ(channelGain(0), gainOf(static_cast<int>(level(0))));
    fadeInMusic(0, 240, 9550);
    EXPECT_EQ(level(0), 9550);
    EXPECT_EQ(world.stage.musicChannelLevels[0].target, 9550);
    EXPECT_FLOAT_EQ(channelGain(0), gainOf(9550));

    // The level option changes the playing channels at once.
    loadStage2Music();
    playMusicTrack(1, 4, world);
    // Channel 0 still plays slot 2 from the fade-in, so both channels are live. The stored levels
    // become 10230 although the gain is already capped at 10000.
    settings.musicVolumeLevel = 100;
    reapplyMusicVolume();
    EXPECT_FLOAT_EQ(channelGain(0), gainOf(9550 + 680));
    EXPECT_EQ(level(0), 9550 + 680);
    EXPECT_EQ(level(1), 9550 + 680);
    EXPECT_EQ(world.stage.musicChannelLevels[1].start, 9550 + 680);
}

}  // namespace
