// Music cues: the record each cue leaves in uiTaskPool, what it starts on
// the other channel and how its cross-fade runs frame by frame until it
// releases itself.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/sound.hpp"
#include "assets/audio/sound_test_folder.hpp"

namespace {

class MusicCuesTest : public SoundTestFolder {
protected:
    void SetUp() override {
        SoundTestFolder::SetUp();
        constructWorldObjects();
        clearAllPools(world, false);
        world.stage = StageContext{};
        resetMusicHandleSlots();
        musicChannels[0] = musicChannels[1] = nullptr;
        settings.arrangedSoundtrack = 1;
        settings.musicVolumeLevel = 60;
        serialCounter = 100;
    }
    void load(int n, double seconds) {
        writeTrack(musicTrackPath(n), seconds);
        loadMusicTrack(n);
    }
    static CMover* liveCue() {
        for (CMover& r : world.uiTaskPool)
            if (r.state == MOVER_LIVE) return &r;
        return nullptr;
    }
    static double level(int channel) { return world.stage.musicChannelLevels[channel].current; }
    static float gainOf(int volume) {
        return volume <= 0 ? 0.0f : static_cast<float>(std::pow(10.0, (std::min(volume, 10000) - 10000) / 2000.0));
    }
    // Updates the cue until it releases itself; the frames it lived.
    static int runUntilReleased(CMover* cue) {
        int frames = 0;
        while (cue->state == MOVER_LIVE && frames < 2000) {
            cue->onUpdate(cue);
            ++frames;
        }
        return frames;
    }
};

TEST_F(MusicCuesTest, CueTwoCrossFadesToTheSecondPartAndReleasesItselfWhenChannelZeroStops) {
    load(4, 20.0);
    load(5, 20.0);
    ASSERT_EQ(playMusicTrack(0, 4, world), 1);  // 9550
    world.stage.musicFadeOutSpeed = 8;
    spawnMusicCue(2);
    CMover* cue = liveCue();
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue, &world.uiTaskPool.records[0]);
    EXPECT_EQ(serialCounter, 100) << "the cue takes its serial back";
    EXPECT_EQ(cue->pattern, 2);
    EXPECT_EQ(cue->onDraw, noOperationCallback);
    EXPECT_EQ(world.stage.musicFadeOutSpeed, 0);
    EXPECT_EQ(musicChannels[1], &musicTracks[5]);
    EXPECT_EQ(isSoundPlaying(musicTracks[5]), 1);
    EXPECT_EQ(level(1), 5000);
    EXPECT_FLOAT_EQ(soundInfo(musicTracks[5]).gain, gainOf(5000));

    for (int frame = 1; frame <= 240; ++frame) cue->onUpdate(cue);
    EXPECT_EQ(level(1), 9550) << "channel 1 is in by frame 240";
    EXPECT_EQ(runUntilReleased(cue), 60) << "channel 0 stops in frame 300, and the cue with it";
    EXPECT_EQ(cue->age, 300);
    EXPECT_EQ(musicChannels[0], nullptr);
    EXPECT_EQ(musicChannels[1], &musicTracks[5]);
}

TEST_F(MusicCuesTest, WhatEachCueStarts) {
    // Cue 2 while the game-over track plays: channel 1 keeps it, at 5000.
    load(22, 10.0);
    load(5, 10.0);
    playMusicTrack(1, 22, world);
    spawnMusicCue(2);
    EXPECT_NE(liveCue(), nullptr);
    EXPECT_EQ(musicChannels[1], &musicTracks[22]);
    EXPECT_FLOAT_EQ(soundInfo(musicTracks[22]).gain, gainOf(5000));
    EXPECT_EQ(level(1), 5000);
    stopAllMusic();
    clearAllPools(world, false);

    // Cue 3 joins stage 3's second part in time with the first:
    // 88 s after script frame 5736, 11000 + 43000 ms.
    load(8, 60.0);
    world.stage.frame = 5736 + 60 * 88;
    spawnMusicCue(3);
    EXPECT_EQ(musicChannels[1], &musicTracks[8]);
    EXPECT_EQ(getSoundPositionMs(musicTracks[8]), 54000);
    stopAllMusic();
    load(8, 60.0);
    world.stage.frame = 0;  // the sum is negative: the seek is clamped
    spawnMusicCue(3);
    EXPECT_EQ(getSoundPositionMs(musicTracks[8]), 0);
    stopAllMusic();
    clearAllPools(world, false);

    // Cue 42: the third part of stage 4 from 15 s while the stage track is early.
    load(10, 170.0);
    load(11, 40.0);
    playMusicTrack(0, 10, world);
    spawnMusicCue(42);
    EXPECT_NE(liveCue(), nullptr);
    EXPECT_EQ(musicChannels[1], &musicTracks[11]);
    EXPECT_EQ(getSoundPositionMs(musicTracks[11]), 15000);
    // Slot 11's loop points: back to L - 24676 at L.
    seekSoundMs(musicTracks[11], 39900);
    renderSoundFrames(SOUND_OUTPUT_RATE * 3 / 10);
    EXPECT_NEAR(getSoundPositionMs(musicTracks[11]), 40000 - 24676 + 200, 2);
    clearAllPools(world, false);
    stopMusicChannel(1);
    // ... and once the stage track has passed 161000 ms, nothing.
    seekSoundMs(musicTracks[10], 161000);
    load(11, 40.0);
    spawnMusicCue(42);
    EXPECT_EQ(liveCue(), nullptr);
    EXPECT_EQ(world.uiTaskPool.records[0].state, MOVER_RELEASED) << "released in the same call";
    EXPECT_EQ(musicChannels[1], nullptr);
    EXPECT_EQ(isSoundPlaying(musicTracks[11]), 0);
    stopAllMusic();
    clearAllPools(world, false);

    // Cue 43 with slot 11 playing on channel 1: slot 13 comes in on channel 0.
    load(10, 20.0);
    load(11, 40.0);
    load(13, 20.0);
    playMusicTrack(0, 10, world);
    playMusicTrack(1, 11, world);
    spawnMusicCue(43);
    CMover* cue = liveCue();
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue->workFlag, 1);
    EXPECT_EQ(musicChannels[0], &musicTracks[13]);
    EXPECT_EQ(level(0), 5000);
    for (int frame = 0; frame < 300; ++frame) cue->onUpdate(cue);
    EXPECT_EQ(musicChannels[1], nullptr) << "channel 1 faded out";
    EXPECT_EQ(level(0), 9550);
    EXPECT_EQ(runUntilReleased(cue), 700) << "channel 0 keeps sounding: the cue lives 1000 frames";
    stopAllMusic();
    clearAllPools(world, false);
    // Without slot 11 playing it comes in on channel 1.
    load(10, 20.0);
    load(13, 20.0);
    playMusicTrack(0, 10, world);
    spawnMusicCue(43);
    EXPECT_EQ(liveCue()->workFlag, 0);
    EXPECT_EQ(musicChannels[1], &musicTracks[13]);
}

TEST_F(MusicCuesTest, CuesWithoutASpawnActionAndTheStandardSoundtrack) {
    load(33, 20.0);
    playMusicTrack(0, 33, world);
    world.stage.musicChannelLevels[0].current = 5000;
    spawnMusicCue(9);
    CMover* cue = liveCue();
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(musicChannels[1], nullptr);
    EXPECT_EQ(runUntilReleased(cue), 1000) << "cue 9 only fades channel 0 in";
    EXPECT_EQ(level(0), static_cast<int>(1.05 * 9570));
    EXPECT_EQ(world.stage.musicChannelLevels[0].target, static_cast<int>(1.05 * 9570));

    for (int number : {1, 44, 7}) {
        clearAllPools(world, false);
        spawnMusicCue(number);
        cue = liveCue();
        ASSERT_NE(cue, nullptr) << "cue " << number;
        EXPECT_EQ(runUntilReleased(cue), 1000) << "cue " << number << ": channel 0 keeps its level";
        EXPECT_EQ(musicChannels[0], &musicTracks[33]);
    }
    stopAllMusic();  // channel 0's level is now 0
    world.stage.musicChannelLevels[0].current = 0;
    clearAllPools(world, false);
    spawnMusicCue(44);
    EXPECT_EQ(runUntilReleased(liveCue()), 1);

    // The standard soundtrack: no record, no change; nor with the pool full.
    clearAllPools(world, false);
    load(5, 5.0);
    settings.arrangedSoundtrack = 0;
    spawnMusicCue(2);
    EXPECT_EQ(liveCue(), nullptr);
    EXPECT_EQ(musicChannels[1], nullptr);
    settings.arrangedSoundtrack = 1;
    for (CMover& r : world.uiTaskPool) r.state = MOVER_LIVE;
    spawnMusicCue(2);
    EXPECT_EQ(musicChannels[1], nullptr);
    EXPECT_EQ(serialCounter, 100);
}

}  // namespace
