// The single channel: the slot table, the play rule, the volume curve, the
// two fades and the service that maps the game's tracks onto the slots.
#include "legacy/music/music.hpp"

#include <cstdio>

#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "platform/sound.hpp"

// Plays one music track at a time out of 32 handle slots. The service functions turn a game track
// number into a slot by searching SLOTS, then work on that slot. Starting a track stops the former
// one, points currentMusicTrackV103 at the new slot, sets its volume through that pointer and only
// then plays it. The volume is also stored in the world's stage as the channel's level, which both
// fades lower step by step until they stop the channel. Stopping also deletes the handle, which
// lets the slot be loaded anew.
int musicTracksV103[MUSIC_SLOT_COUNT_V103] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                              -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int* currentMusicTrackV103 = nullptr;

namespace {

struct MusicSlot {
    const char* file;  // under "Sh/music/"; null: none
    bool once;
    int baseVolume;
    int track;  // the same music's track number in the game; -1 none
};

// A row's position is its slot number and also its index in musicTracksV103, so rows cannot be
// moved: slot 17 must stay the game-over track and ENDING_SLOT the ending.
constexpr MusicSlot SLOTS[MUSIC_SLOT_COUNT_V103] = {
    {"Title-test.ogg", false, 9100, 0},    {"ModeSelect.ogg", false, 9300, 1},
    {"stage1.ogg", false, 9247, 2},        {"stage1-boss.ogg", false, 9426, 3},
    {"stage2.ogg", false, 9342, 4},        {"stage2-boss.ogg", false, 9426, 6},
    {"stage3.ogg", false, 9247, 7},        {"stage3-boss.ogg", false, 9450, 9},
    {"stage4.ogg", false, 9247, 10},       {"stage4-boss.ogg", false, 9426, 14},
    {"stage5a.ogg", false, 9326, 15},      {"stage5b.ogg", false, 9293, 16},
    {"stage5-boss.ogg", false, 9426, 17},  {"boss-LastA.ogg", false, 9598, 18},
    {"boss-LastB.ogg", false, 9598, 19},   {"complete.ogg", true, 9426, 20},
    {"Title-Ending.ogg", true, 9426, 21},  {"Gameover.ogg", true, 9700, 22},
    {"NameEntry.ogg", false, 8956, 23},    {"UL-stage1.ogg", false, 9247, 24},
    {"UL-stage2.ogg", false, 9293, 25},    {"UL-stage3.ogg", false, 9293, 26},
    {"UL-stage4.ogg", false, 9293, 27},    {"UL-stage5a.ogg", false, 9392, 28},
    {"UL-stage5b.ogg", false, 9392, 29},   {nullptr, false, 9247, 30},
    {nullptr, false, 9247, -1},            {"stageClear.ogg", true, 9300, 32},
    {"timeAttack1.ogg", false, 9247, 33},  {"timeAttack2.ogg", true, 9247, 34},
    {"nextChallenge2.ogg", true, 9240, 35}, {"shout_of_joy_01.mp3", true, 9240, 36},
};
constexpr int ENDING_SLOT = 16;
constexpr int NEUTRAL_LEVEL = 60;
constexpr int LOUDER_PER_STEP = 17;
constexpr int QUIETER_PER_STEP = 50;
constexpr int SINGLE_CHANNEL = 0;

bool validSlot(int slot) { return slot >= 0 && slot < MUSIC_SLOT_COUNT_V103; }
MusicChannelLevel& level() { return world.stage.musicChannelLevels[SINGLE_CHANNEL]; }
bool gameOverSounds() { return isSoundPlaying(musicTracksV103[GAME_OVER_SLOT_V103]) == 1; }

// Steps 2 to 5 of the play rule, which the scenes also carry inline.
int startSlot(int slot, World& w) {
    // Refused before anything is stopped, so a track without a slot, such as 5, leaves the current
    // music playing.
    if (!validSlot(slot)) return 0;
    // Works through the old pointer, so it has to come before the pointer moves; later it would
    // free the slot about to play.
    stopMusicChannelV103();
    currentMusicTrackV103 = &musicTracksV103[slot];
    // A fade speed left from the former track would go on lowering the new one.
    w.stage.musicFadeOutSpeed = 0;
    // Sets the volume through currentMusicTrackV103, hence after the pointer and before the sound
    // starts.
    applyMusicVolumeV103(slot);
    playSoundHandle(musicTracksV103[slot], musicSlotPlaysOnceV103(slot) ? SOUND_PLAY_ONCE : SOUND_PLAY_LOOP, 0);
    return 1;
}

// --- The service: the game's track numbers onto the slots ---
int play(int, int track, World& w) { return playMusicTrackV103(musicSlotOfTrackV103(track), w); }
// The scenes' own starts take the slot's play type (the stage clear's slot 27
// plays once here) and resume where the track stood.
int startInline(int, int track, int, int, World& w) { return startSlot(musicSlotOfTrackV103(track), w); }
int stopChannel(int channel) { return channel == SINGLE_CHANNEL ? stopMusicChannelV103() : -1; }
int stopAll() {
    stopMusicChannelV103();
    return 0;
}
bool isPlaying(int track) {
    const int slot = musicSlotOfTrackV103(track);
    return validSlot(slot) && isSoundPlaying(musicTracksV103[slot]) == 1;
}
// Plays the handle without making it the channel's track, so currentMusicTrackV103 and the stored
// level stay as they were.
void playOnce(int track) {
    const int slot = musicSlotOfTrackV103(track);
    if (validSlot(slot)) playSoundHandle(musicTracksV103[slot], SOUND_PLAY_ONCE, 0);
}
void load(int track) {
    const int slot = musicSlotOfTrackV103(track);
    const char* file = musicSlotFileV103(slot);
    // Null for slot -1 as well as for slots 25 and 26, so the handle array is not indexed below
    // with -1.
    if (file == nullptr) return;
    char path[64];
    std::snprintf(path, sizeof path, "Sh/music/%s", file);
    loadMusicFileV103(&musicTracksV103[slot], path);
}
// Releasing a group deletes its slots' handles and leaves the channel's pointer.
void release(int track) {
    const int slot = musicSlotOfTrackV103(track);
    if (validSlot(slot)) releaseHandleSlot(&musicTracksV103[slot]);
}
int baseVolume(int track) { return musicTrackBaseVolumeV103(musicSlotOfTrackV103(track)); }
void applyVolume(int track, int) { applyMusicVolumeV103(musicSlotOfTrackV103(track)); }
int stepFadeOut(int channel, World& w) { return channel == SINGLE_CHANNEL ? stepMusicFadeOutV103(w) : 0; }
int fadeOut(int channel, int frames) { return channel == SINGLE_CHANNEL ? fadeOutMusicV103(frames) : -1; }
// The pause leaves the music playing, and no fade to the title touches it.
void keepPlaying() {}
void noScreenFadeMusic(int) {}
void fadeForStageTransition() {
    if (level().current != 0) fadeOutMusicV103(TRANSITION_FADE_FRAMES_V103);
}
void startTitle() { startSlot(0, world); }
int trackHandle(int track) {
    const int slot = musicSlotOfTrackV103(track);
    return validSlot(slot) ? musicTracksV103[slot] : HANDLE_NOT_LOADED;
}

}  // namespace

int musicSlotOfTrackV103(int track) {
    // The test for track >= 0 keeps a request for -1 from matching slot 26, whose own track is -1.
    // Track 32 finds slot 27.
    for (int slot = 0; slot < MUSIC_SLOT_COUNT_V103; ++slot)
        if (SLOTS[slot].track == track && track >= 0) return slot;
    return -1;
}

const char* musicSlotFileV103(int slot) {
    if (!validSlot(slot)) return nullptr;
    if (slot == ENDING_SLOT && panelType == 1) return "ending.ogg";
    return SLOTS[slot].file;
}

bool musicSlotPlaysOnceV103(int slot) { return validSlot(slot) && SLOTS[slot].once; }

int playMusicTrackV103(int slot, World& w) {
    if (gameOverSounds()) return 0;
    return startSlot(slot, w);
}

int musicTrackBaseVolumeV103(int slot) { return validSlot(slot) ? SLOTS[slot].baseVolume : -1; }

void applyMusicVolumeV103(int slot) {
    const int v = settings.musicVolumeLevel;
    // At music level 0 the track goes on playing unheard. The stored 0 makes stepMusicFadeOutV103
    // return at its first test and fadeForStageTransition skip its fade.
    if (v == 0) {
        if (currentMusicTrackV103 != nullptr) setSoundVolumeByte(*currentMusicTrackV103, 0);
        level().current = 0;
        level().start = 0;
        return;
    }
    const int b = musicTrackBaseVolumeV103(slot);
    // The curve bends at level 60, where the volume is the base itself. For the title's 9100,
    // level 70 gives 9100 + 17 x 10 = 9270 and level 50 gives 9100 - 50 x 10 = 8600.
    const int volume = v >= NEUTRAL_LEVEL ? b + LOUDER_PER_STEP * (v - NEUTRAL_LEVEL) : b + QUIETER_PER_STEP * (v - NEUTRAL_LEVEL);
    if (currentMusicTrackV103 != nullptr) setSoundVolumeLevel(*currentMusicTrackV103, volume);
    level().current = volume;
    level().start = volume;
}

int stepMusicFadeOutV103(World& w) {
    MusicChannelLevel& l = w.stage.musicChannelLevels[SINGLE_CHANNEL];
    if (l.current == 0) return 0;
    l.current -= w.stage.musicFadeOutSpeed;
    if (l.current < MUSIC_FADE_STOP_LEVEL) {
        l.current = 0;
        stopMusicChannelV103();
        w.stage.musicFadeOutSpeed = 0;
        return 0;
    }
    // Stopping the channel does not clear its level, so this can be reached with no track; the
    // level has then been lowered all the same.
    if (currentMusicTrackV103 == nullptr) return -1;
    setSoundVolumeLevel(*currentMusicTrackV103, static_cast<int>(l.current));
    return 0;
}

// Makes one step per call, sized from the start level, which stays fixed during the fade, so the
// steps are equal. With a start 3300 above the stop level and 110 frames, each call takes off 30;
// after 110 calls the level equals the stop level, and call 111 falls below it and stops the
// track.
int fadeOutMusicV103(int frames) {
    if (currentMusicTrackV103 == nullptr) return -1;
    // A frame count below 1 fades at once rather than dividing by zero.
    const int f = frames < 1 ? 1 : frames;
    MusicChannelLevel& l = level();
    l.current = l.current - (l.start - MUSIC_FADE_STOP_LEVEL) / f;
    if (l.current < MUSIC_FADE_STOP_LEVEL) {
        l.current = 0;
        stopMusicChannelV103();
        return 0;
    }
    setSoundVolumeLevel(*currentMusicTrackV103, static_cast<int>(l.current));
    return 0;
}

double musicLevelV103() { return level().current; }

int stopMusicChannelV103() {
    if (currentMusicTrackV103 == nullptr) return -1;
    int& slot = *currentMusicTrackV103;
    stopSound(slot);
    // The slot is emptied only when the deletion returns 0. loadMusicFileV103 loads into empty
    // slots only, so a handle that could not be deleted is kept and not overwritten.
    if (slot != HANDLE_NOT_LOADED && deleteImage(slot) == 0) slot = HANDLE_NOT_LOADED;
    currentMusicTrackV103 = nullptr;
    return 0;
}

void loadMusicFileV103(int* slot, const char* path) {
    if (slot == nullptr || !isHandleSlotEmpty(*slot)) return;
    setSoundStorageMode(0);
    *slot = loadSound(path, 3, -1);
    setSoundStorageMode(0);
}

// Forgets the handles without stopping or deleting them, so it belongs before the first load.
void resetMusicSlotsV103() {
    for (int& slot : musicTracksV103) slot = HANDLE_NOT_LOADED;
    currentMusicTrackV103 = nullptr;
}

const MusicService ONE_CHANNEL_MUSIC = {
    .name = "one channel (1.03)",
    .play = play,
    .startInline = startInline,
    .stopChannel = stopChannel,
    .stopAll = stopAll,
    .isPlaying = isPlaying,
    .playOnce = playOnce,
    .load = load,
    .release = release,
    .baseVolume = baseVolume,
    .applyVolume = applyVolume,
    .stepFadeOut = stepFadeOut,
    .fadeOut = fadeOut,
    .holdForPause = keepPlaying,
    .resumeAfterPause = keepPlaying,
    .fadeForStageTransition = fadeForStageTransition,
    .fadeForScreenFade = noScreenFadeMusic,
    .startTitle = startTitle,
    .trackHandle = trackHandle,
    .titleResumesOnOpening = false,
};
