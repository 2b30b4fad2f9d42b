// Sound effects: loading every slot from the game folder, the volume of the
// effect level, the per-frame limit of the play routines and the replay
// skip, heard through the headless mixer's voices.
#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "platform/machine/load_queue.hpp"
#include "platform/loading.hpp"
#include "platform/sound.hpp"
#include "replay/replay.hpp"
#include "assets/audio/sound_test_folder.hpp"

namespace {

// Every test starts from the same globals, since the settings, the replay session, the handle
// slots and the play counters outlive a single test: level 60, no replay, empty slots and zero
// counts. Tests write only the files they need, load, call the play routines, and then read voices
// and gains back through soundInfo, so a play that was counted but did not sound can be told
// apart.
class SoundEffectsTest : public SoundTestFolder {
protected:
    void SetUp() override {
        SoundTestFolder::SetUp();
        settings.soundEffectVolumeLevel = 60;
        replaySession.replayMode = REPLAY_NONE;
        replaySession.replaySkipUsed = 0;
        soundEffectsVolumeOnly = 0;
        resetSoundEffectHandleSlots();
        newFrame();
    }
    void TearDown() override {
        replaySession.replayMode = REPLAY_NONE;
        replaySession.replaySkipUsed = 0;
        SoundTestFolder::TearDown();
    }
    // Stands for the start of a frame by clearing the counters of numbered and enemy effects
    // alike. Voices already started play on, so voice counts add up across frames while the
    // counters do not.
    static void newFrame() {
        for (int& count : soundPlayCounts) count = 0;
    }
    void loadAll() {
        for (int i = 0; i < soundEffectFileCount; ++i) writeEffect(soundEffectFiles[i].path);
        loadSoundEffects();
    }
    static int voices(int handle) { return soundInfo(handle).activeVoices; }
    // The volume is in hundredths of a decibel below 10000, so 8000 gives 10^-1 = 0.1. Zero or
    // less is true silence, not the 0.00001 the formula would give at 0.
    static float gainOf(int volume) {
        const int v = volume > 10000 ? 10000 : volume;
        return v <= 0 ? 0.0f : static_cast<float>(std::pow(10.0, (v - 10000) / 2000.0));
    }
};

TEST_F(SoundEffectsTest, EveryFileLoadsIntoItsOwnSlotAndTheUnfilledSlotsStayEmpty) {
    loadAll();
    // Holds the addresses of the slots, not the handles in them, so insert fails exactly when two
    // table entries point at one variable.
    std::set<int*> slots;
    for (int i = 0; i < soundEffectFileCount; ++i) {
        const SoundEffectFile& f = soundEffectFiles[i];
        EXPECT_TRUE(slots.insert(f.slot).second) << f.path << " fills a slot another file filled";
        EXPECT_GT(*f.slot, 0) << f.path;
        EXPECT_FLOAT_EQ(soundInfo(*f.slot).gain, gainOf(f.loud)) << f.path;
    }
    EXPECT_EQ(soundEffectFileCount, 105 + ENEMY_SOUND_EFFECT_COUNT + 74);
    // The kansei2 MP3 stand-in is a WAV here: the content decides the format.
    EXPECT_GT(numberedSoundEffects[126], 0);
    // These numbers have no entry in the file table, so they stay unloaded although a file was
    // written for each entry.
    for (int never : {0, 4, 5, 6, 36, 62, 111, 112, 115, 124})
        EXPECT_EQ(numberedSoundEffects[never], HANDLE_NOT_LOADED) << "numbered " << never;
    for (int never : {SE_MENU_REFUSAL, SE_DIRECT_NEVER_LOADED_8, SE_DIRECT_NEVER_LOADED_22})
        EXPECT_EQ(soundEffectSlots[never], HANDLE_NOT_LOADED);
    playBuzzerSound();  // its slot was never filled: silent, harmless

    // A second load keeps the handles; the volume-only pass loads nothing.
    const int before = numberedSoundEffects[59];
    loadSoundEffects();
    EXPECT_EQ(numberedSoundEffects[59], before);
    // The slots are emptied first, so a handle found after the volume-only pass could only have
    // been loaded by that pass.
    resetSoundEffectHandleSlots();
    soundEffectsVolumeOnly = 1;
    loadSoundEffects();
    soundEffectsVolumeOnly = 0;
    EXPECT_EQ(numberedSoundEffects[59], HANDLE_NOT_LOADED);
}

TEST_F(SoundEffectsTest, LoadedInTheBackgroundTheyKeepTheirVolumes) {
    writeEffect("Sh/sound/44100hz_volume70percent/SE059.wav");
    // Asynchronous loading is on just for this call. One file exists, so one load is queued, and
    // its slot already holds a handle that cannot be played yet.
    setAsyncLoading(1);
    loadSoundEffects();
    setAsyncLoading(0);
    EXPECT_EQ(countPendingLoads(), 1);
    EXPECT_EQ(playSoundHandle(numberedSoundEffects[59], SOUND_PLAY_ONCE, 1), -1) << "still loading";
    while (countPendingLoads() > 0) load_queue::finishDone(true);
    // The volume was set while the load was still pending and must survive its completion. Level
    // 60 uses the loud value 9539 unchanged.
    EXPECT_FLOAT_EQ(soundInfo(numberedSoundEffects[59]).gain, gainOf(9539));
    playLargeExplosionSound();
    EXPECT_EQ(voices(numberedSoundEffects[59]), 1);
}

TEST_F(SoundEffectsTest, MissingFilesLeaveTheirSlotsEmptyAndPlayNothing) {
    writeEffect("Sh/sound/44100hz_volume70percent/SE059.wav");
    std::filesystem::create_directories("Sh/sound/44100hz_volume70percent");
    { std::ofstream("Sh/sound/44100hz_volume70percent/SE065.wav") << "RIFF....WAVEdamaged"; }
    loadSoundEffects();
    // One load meets three cases: 59 is a proper file, 65 starts like a WAV but holds no usable
    // data, and 32 does not exist. The last two must end in the same empty state.
    EXPECT_GT(numberedSoundEffects[59], 0);
    EXPECT_EQ(numberedSoundEffects[65], HANDLE_NOT_LOADED) << "damaged";
    EXPECT_EQ(numberedSoundEffects[32], HANDLE_NOT_LOADED) << "missing";
    playBossDeathSound();
    playBossExplosionSound();
    EXPECT_EQ(voices(numberedSoundEffects[59]), 1);
}

TEST_F(SoundEffectsTest, TheEffectLevelSetsTheVolumeFromTheLoudAndQuietPair) {
    writeEffect("Sh/sound/44100hz_volume70percent/SE059.wav");
    loadSoundEffects();
    const int handle = numberedSoundEffects[59];  // loud 9539, quiet 5539
    struct Case {
        int level;
        int volume;  // as set; the platform clamps at 10000
    };
    // Each level below 60 takes off a sixtieth of the pair's distance in whole numbers: (9539 -
    // 5539) / 60 = 66, so level 30 gives 9539 - 30 * 66 = 7559. Each level above 60 adds 14, so
    // level 100 gives 10099, which is clamped. Level 0 is silent and does not stop at the quiet
    // value.
    const Case cases[] = {{60, 9539}, {30, 9539 - 1980}, {59, 9539 - 66}, {1, 9539 - 59 * 66},
                          {61, 9539 + 14}, {100, 9539 + 560}, {0, 0}};
    for (const Case& c : cases) {
        settings.soundEffectVolumeLevel = c.level;
        applySoundEffectVolume(handle, 9539, 5539);
        EXPECT_FLOAT_EQ(soundInfo(handle).gain, gainOf(c.volume)) << "level " << c.level;
    }
    // The menu pairs: numbered 1 at (9247, 4247), the tick at (9293, 6293).
    writeEffect("Sh/sound/44100hz_volume70percent/SE001.wav");
    writeEffect("Sh/sound/cursor/cursor32.wav");
    loadSoundEffects();
    // The load above ran at level 0, left by the last case, so the gains below can only come from
    // applying the menu volumes at level 30.
    settings.soundEffectVolumeLevel = 30;
    applyMenuSoundVolumes();
    // The steps are 5000 / 60 = 83 and 3000 / 60 = 50, which gives 6757 for numbered 1 and 7793
    // for the tick.
    EXPECT_FLOAT_EQ(soundInfo(numberedSoundEffects[1]).gain, gainOf(9247 - 83 * 30));
    EXPECT_FLOAT_EQ(soundInfo(soundEffectSlots[SE_CURSOR_CURSOR32]).gain, gainOf(9293 - 50 * 30));
}

TEST_F(SoundEffectsTest, OneEffectStartsAtMostItsLimitOfTimesAFrame) {
    loadAll();
    const int big = numberedSoundEffects[59];
    for (int i = 0; i < 3; ++i) playNumberedSoundEffect(59, 2);
    EXPECT_EQ(voices(big), 2);
    EXPECT_EQ(soundPlayCounts[59], 2) << "a refused play is not counted";
    newFrame();
    // The limit allows two new starts, but the two voices of the previous frame still sound. Only
    // three buffers exist, so the voices end at 3 while the counter reads 2.
    for (int i = 0; i < 3; ++i) playNumberedSoundEffect(59, 2);
    EXPECT_EQ(voices(big), 3) << "two more start next frame; three buffers hold them";
    EXPECT_EQ(soundPlayCounts[59], 2);

    // Enemy effects count on their own counters.
    newFrame();
    // Both kinds share one array, with the enemy counters behind the numbered ones. The fourth
    // start is refused by the limit of 3.
    for (int i = 0; i < 4; ++i) playEnemySoundEffect(6, 3);
    EXPECT_EQ(soundPlayCounts[NUMBERED_SOUND_EFFECT_COUNT + 6], 3);
    EXPECT_EQ(voices(enemySoundEffects[6]), 3);
    // Outside the tables: nothing, and no neighbouring counter is touched
    // (numbered 127 would be enemy effect 0's counter).
    newFrame();
    playEnemySoundEffect(7, 2);
    playNumberedSoundEffect(127, 2);
    playNumberedSoundEffect(-1, 2);
    for (int count : soundPlayCounts) ASSERT_EQ(count, 0);
}

TEST_F(SoundEffectsTest, FixedRoutinesShareTheCountersOfTheEffectsTheyPlay) {
    loadAll();
    // The boss death right after a part explosion in the same frame.
    playPartExplosionSound();
    playBossDeathSound();
    EXPECT_EQ(soundPlayCounts[32], 2);
    EXPECT_EQ(voices(numberedSoundEffects[32]), 2);
    EXPECT_EQ(voices(numberedSoundEffects[59]), 2);
    EXPECT_EQ(voices(numberedSoundEffects[61]), 1);
    // The two routines before this have already started numbered 59 twice, so the large explosion
    // is refused in this frame and neither the counter nor the voices move.
    playLargeExplosionSound();
    EXPECT_EQ(soundPlayCounts[59], 2);
    EXPECT_EQ(voices(numberedSoundEffects[59]), 2);

    newFrame();
    // A single call stacks one bell, two starts of numbered 2 and three extend voices, and so uses
    // up the limit of numbered 2 for this frame.
    playExtendSound();
    EXPECT_EQ(voices(soundEffectSlots[SE_DIRECT_BELL03]), 1);
    EXPECT_EQ(voices(numberedSoundEffects[2]), 2);
    EXPECT_EQ(voices(soundEffectSlots[SE_VOICE_EXTEND]), 3);
    playDecideSound();
    EXPECT_EQ(voices(numberedSoundEffects[2]), 2) << "numbered 2 already started twice this frame";

    struct Routine {
        void (*play)();
        int numbered;
    };
    const Routine routines[] = {{playCursorMoveSound, 1},    {playStartSound, 3},          {playBossExplosionSound, 65},
                                {playBreakGaugeLineSound, 42}, {playBreakGaugeFullSound, 43}};
    // The numbers in this table must not have been started earlier in the frame, or the shared
    // counters would refuse plays before the third call.
    for (const Routine& r : routines) {
        for (int i = 0; i < 3; ++i) r.play();
        EXPECT_EQ(voices(numberedSoundEffects[r.numbered]), 2) << "numbered " << r.numbered;
    }
    // The unlimited ones take every play up to the three buffers.
    for (int i = 0; i < 3; ++i) playTickSound();
    EXPECT_EQ(voices(soundEffectSlots[SE_CURSOR_CURSOR32]), 3);
    playRewardSound();
    EXPECT_EQ(voices(soundEffectSlots[SE_DIRECT_COIN06]), 1);
    EXPECT_EQ(voices(soundEffectSlots[SE_DIRECT_PATTERN03]), 1);
}

TEST_F(SoundEffectsTest, NothingSoundsWhileAReplayIsSkippedButTheCountersCount) {
    loadAll();
    struct Case {
        int mode;
        unsigned char skip;
        int voices;
    };
    // Only playback together with the skip flag mutes. The flag alone, while recording or without
    // a replay, changes nothing.
    const Case cases[] = {{REPLAY_PLAYBACK, 1, 0}, {REPLAY_PLAYBACK, 0, 2}, {REPLAY_RECORDING, 1, 2}, {REPLAY_NONE, 1, 2}};
    for (const Case& c : cases) {
        replaySession.replayMode = c.mode;
        replaySession.replaySkipUsed = c.skip;
        newFrame();
        // Voices of the previous case would otherwise still be counted in this one.
        stopSound(numberedSoundEffects[59]);
        stopSound(soundEffectSlots[SE_LASER_GUN06]);
        for (int i = 0; i < 3; ++i) playNumberedSoundEffect(59, 2);
        // This call has no per-frame limit, so two calls match the two starts that the limit
        // leaves of the three above, and both effects can share one expected count.
        playSoundEffectHandle(soundEffectSlots[SE_LASER_GUN06]);
        playSoundEffectHandle(soundEffectSlots[SE_LASER_GUN06]);
        EXPECT_EQ(soundPlayCounts[59], 2) << "mode " << c.mode << " skip " << int(c.skip);
        EXPECT_EQ(voices(numberedSoundEffects[59]), c.voices) << "mode " << c.mode << " skip " << int(c.skip);
        EXPECT_EQ(voices(soundEffectSlots[SE_LASER_GUN06]), c.voices);
    }
}

}  // namespace
