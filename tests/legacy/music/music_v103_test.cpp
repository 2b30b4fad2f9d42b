// The legacy viewer's single channel: the slots against the game's tracks,
// the play rule with the game-over slot, the volume curve, both fades and
// the game's calls through the service, heard through the headless mixer.
#include <cmath>
#include <string>

#include "assets/audio/sound_test_folder.hpp"
#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "legacy/legacy.hpp"
#include "platform/sound.hpp"

namespace {

class MusicV103Test : public SoundTestFolder {
protected:
    void SetUp() override {
        SoundTestFolder::SetUp();
        useProgramForm(LEGACY_PROGRAM);
        resetMusicSlotsV103();
        resetMusicHandleSlots();
        musicChannels[0] = musicChannels[1] = nullptr;
        world.stage = StageContext{};
        settings.musicVolumeLevel = 60;
        panelType = 0;
    }
    void TearDown() override {
        stopMusicChannelV103();
        resetMusicSlotsV103();
        world.stage = StageContext{};
        useProgramForm(GAME_PROGRAM);
        SoundTestFolder::TearDown();
    }
    // Slot n's file as a stand-in of that length, loaded into the slot.
    static void loadSlot(int slot, double seconds) {
        const std::string path = std::string("Sh/music/") + musicSlotFileV103(slot);
        writeTrack(path, seconds);
        loadMusicFileV103(&musicTracksV103[slot], path.c_str());
        ASSERT_GT(musicTracksV103[slot], 0) << path;
    }
    static double level() { return world.stage.musicChannelLevels[0].current; }
    static double startLevel() { return world.stage.musicChannelLevels[0].start; }
};

TEST_F(MusicV103Test, EverySlotIsTheGamesStandardTrackOfTheSameMusic) {
    // The slot of each game track has the game's standard file and base volume.
    const MusicService& game = TWO_CHANNEL_MUSIC;
    int mapped = 0;
    for (int track = 0; track < MUSIC_TRACK_COUNT; ++track) {
        const int slot = musicSlotOfTrackV103(track);
        const char* path = musicTrackPath(track);  // the game's, standard soundtrack
        if (slot < 0) {
            EXPECT_TRUE(track == 5 || track == 8 || track == 11 || track == 12 || track == 13 || track == 31) << track;
            continue;
        }
        ++mapped;
        EXPECT_EQ(musicTrackBaseVolumeV103(slot), game.baseVolume(track)) << "track " << track;
        if (slot == 25) {
            EXPECT_EQ(musicSlotFileV103(slot), nullptr);
            continue;
        }
        ASSERT_NE(path, nullptr) << track;
        EXPECT_EQ(std::string("Sh/music/") + musicSlotFileV103(slot), path) << "track " << track;
    }
    EXPECT_EQ(mapped, 31) << "31 tracks have a slot; slot 26 has no track";
    EXPECT_EQ(musicSlotFileV103(26), nullptr);
    EXPECT_EQ(musicTrackBaseVolumeV103(32), -1);
    panelType = 1;
    EXPECT_STREQ(musicSlotFileV103(16), "ending.ogg");
    // Once-slots: the rule's list.
    for (int slot = 0; slot < MUSIC_SLOT_COUNT_V103; ++slot) {
        const bool once = slot == 15 || slot == 16 || slot == 17 || slot == 27 || slot == 29 || slot == 30 || slot == 31;
        EXPECT_EQ(musicSlotPlaysOnceV103(slot), once) << slot;
    }
}

TEST_F(MusicV103Test, TheGameOverSlotRefusesEveryOtherStartUntilItEnds) {
    loadSlot(17, 1.0);
    loadSlot(2, 5.0);
    loadSlot(3, 5.0);
    ASSERT_EQ(playMusicTrackV103(17, world), 1);
    EXPECT_EQ(isSoundPlaying(musicTracksV103[17]), 1);
    struct Case {
        int slot;
        const char* what;
    };
    for (const Case c : {Case{2, "a stage slot"}, Case{3, "a boss slot"}, Case{0, "an empty slot"}}) {
        EXPECT_EQ(playMusicTrackV103(c.slot, world), 0) << c.what;
        EXPECT_EQ(currentMusicTrackV103, &musicTracksV103[17]) << c.what << ": the channel keeps the game over";
    }
    // The game's calls are refused the same way.
    EXPECT_EQ(playMusicTrack(0, 2, world), 0);
    EXPECT_TRUE(isMusicTrackPlaying(GAME_OVER_MUSIC_SLOT));
    // Slot 17 plays once; after it ends the next start works.
    renderSoundFrames(2 * SOUND_OUTPUT_RATE);
    EXPECT_EQ(isSoundPlaying(musicTracksV103[17]), 0);
    EXPECT_EQ(playMusicTrackV103(2, world), 1);
    EXPECT_EQ(currentMusicTrackV103, &musicTracksV103[2]);
    EXPECT_EQ(isSoundPlaying(musicTracksV103[2]), 1);
    EXPECT_EQ(musicTracksV103[17], HANDLE_NOT_LOADED) << "the stop freed the game-over track";
}

TEST_F(MusicV103Test, StartingTheSlotThatSoundsFreesItAndStartsNothing) {
    loadSlot(4, 5.0);
    world.stage.musicFadeOutSpeed = 6;
    ASSERT_EQ(playMusicTrackV103(4, world), 1);
    EXPECT_EQ(world.stage.musicFadeOutSpeed, 0);
    EXPECT_EQ(isSoundPlaying(musicTracksV103[4]), 1);
    EXPECT_EQ(playMusicTrackV103(4, world), 1);
    EXPECT_EQ(musicTracksV103[4], HANDLE_NOT_LOADED);
    EXPECT_EQ(currentMusicTrackV103, &musicTracksV103[4]) << "the slot is current, with nothing in it";
    // A start of an unloaded slot plays nothing and fails nothing; a stop of
    // a silent channel reports it.
    EXPECT_EQ(stopMusicChannelV103(), 0);
    EXPECT_EQ(stopMusicChannelV103(), -1);
    EXPECT_EQ(playMusicTrackV103(25, world), 1);
    EXPECT_EQ(musicTracksV103[25], HANDLE_NOT_LOADED) << "slot 25 never holds a track";
}

TEST_F(MusicV103Test, TheVolumeCurveAroundTheBaseVolumeAndVolumeZero) {
    loadSlot(0, 5.0);
    struct Case {
        int music;
        int volume;
    };
    for (const Case c : {Case{60, 9100}, Case{100, 9780}, Case{1, 6150}, Case{59, 9050}, Case{61, 9117}}) {
        settings.musicVolumeLevel = c.music;
        stopMusicChannelV103();
        loadSlot(0, 5.0);
        ASSERT_EQ(playMusicTrackV103(0, world), 1);
        EXPECT_EQ(level(), c.volume) << "music level " << c.music;
        EXPECT_EQ(startLevel(), c.volume);
        EXPECT_FLOAT_EQ(soundInfo(*currentMusicTrackV103).gain,
                        static_cast<float>(std::pow(10.0, (c.volume - 10000) / 2000.0)));
    }
    // Volume 0 silences every start and keeps the level at 0, so no fade runs.
    settings.musicVolumeLevel = 0;
    loadSlot(2, 5.0);
    ASSERT_EQ(playMusicTrackV103(2, world), 1);
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(startLevel(), 0);
    EXPECT_EQ(soundInfo(musicTracksV103[2]).gain, 0.0f);
    world.stage.musicFadeOutSpeed = 8;
    EXPECT_EQ(stepMusicFadeOutV103(world), 0);
    EXPECT_EQ(currentMusicTrackV103, &musicTracksV103[2]) << "a level of 0 is no fade";
    fadeMusicForStageTransition();
    EXPECT_EQ(currentMusicTrackV103, &musicTracksV103[2]);
}

TEST_F(MusicV103Test, AFadeBelow5000StopsAndFreesTheTrack) {
    loadSlot(2, 10.0);
    ASSERT_EQ(playMusicTrackV103(2, world), 1);  // 9247
    // By frame count: about 110 calls from the start level to silence.
    int calls = 0;
    while (currentMusicTrackV103 != nullptr && calls < 1000) {
        ASSERT_EQ(fadeOutMusicV103(110), 0);
        ++calls;
    }
    EXPECT_GE(calls, 110);
    EXPECT_LE(calls, 111) << "the last step lands on 5000 or a hair below";
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(musicTracksV103[2], HANDLE_NOT_LOADED);
    EXPECT_EQ(fadeOutMusicV103(110), -1) << "a silent channel";
    // By step: the scripts' step, cleared when the fade ends.
    loadSlot(3, 10.0);
    ASSERT_EQ(playMusicTrackV103(3, world), 1);  // 9426
    world.stage.musicFadeOutSpeed = 6;
    int steps = 0;
    while (currentMusicTrackV103 != nullptr && steps < 2000) {
        ASSERT_EQ(stepMusicFadeOutV103(world), 0);
        ++steps;
    }
    EXPECT_EQ(steps, 738) << "9426 - 6 x 738 is the first level below 5000";
    EXPECT_EQ(world.stage.musicFadeOutSpeed, 0);
    EXPECT_EQ(musicTracksV103[3], HANDLE_NOT_LOADED);
    EXPECT_EQ(stepMusicFadeOutV103(world), 0) << "level 0: nothing";
}

TEST_F(MusicV103Test, TheGamesCallsReachTheSlotsOfTheirTracks) {
    // Loads by the game's loaders, starts, the pause and the fades of the scenes.
    writeTrack("Sh/music/stage2-boss.ogg", 5.0);
    writeTrack("Sh/music/stageClear.ogg", 1.0);
    loadStage2BossMusic();
    loadMusicTrack(32);  // the stage clear's
    EXPECT_GT(musicTracksV103[5], 0) << "the stage-2 boss is slot 5";
    EXPECT_GT(musicTracksV103[27], 0) << "the stage clear is slot 27";
    for (int n = 0; n < MUSIC_TRACK_COUNT; ++n) EXPECT_EQ(musicTracks[n], HANDLE_NOT_LOADED) << "the game's slot " << n;
    ASSERT_EQ(playMusicTrack(0, 6, world), 1);
    EXPECT_EQ(currentMusicTrackV103, &musicTracksV103[5]);
    EXPECT_EQ(musicChannels[0], nullptr);
    // The pause holds no music: the track plays on, unbroken.
    holdMusicForPause();
    EXPECT_EQ(isSoundPlaying(musicTracksV103[5]), 1);
    resumeMusicAfterPause();
    EXPECT_EQ(isSoundPlaying(musicTracksV103[5]), 1);
    // A fade to the title changes no music here.
    fadeMusicForScreenFade(30);
    EXPECT_EQ(level(), 9426);
    // The stage clear's inline start plays slot 27 once, whatever play type it asks.
    ASSERT_EQ(startMusicTrackInline(0, 32, SOUND_PLAY_LOOP, 0, world), 1);
    EXPECT_EQ(currentMusicTrackV103, &musicTracksV103[27]);
    renderSoundFrames(2 * SOUND_OUTPUT_RATE);
    EXPECT_EQ(isSoundPlaying(musicTracksV103[27]), 0) << "slot 27 plays once";
    EXPECT_EQ(currentMusicTrackV103, &musicTracksV103[27]) << "an ended track stays current";
    // Releasing a group frees its slots and leaves the channel's pointer.
    releaseMusicTrack(32);
    EXPECT_EQ(musicTracksV103[27], HANDLE_NOT_LOADED);
    EXPECT_EQ(currentMusicTrackV103, &musicTracksV103[27]);
    EXPECT_EQ(stopMusicChannel(1), -1) << "there is no second channel";
    EXPECT_EQ(stopAllMusic(), 0);
    EXPECT_EQ(currentMusicTrackV103, nullptr);
}

TEST_F(MusicV103Test, TheStageTransitionFadesOverItsOwn110Frames) {
    loadSlot(2, 10.0);
    ASSERT_EQ(playMusicTrackV103(2, world), 1);
    int frames = 0;
    while (currentMusicTrackV103 != nullptr && frames < 1000) {
        fadeMusicForStageTransition();
        ++frames;
    }
    EXPECT_GE(frames, TRANSITION_FADE_FRAMES_V103);
    EXPECT_LE(frames, TRANSITION_FADE_FRAMES_V103 + 1);
}

}  // namespace
