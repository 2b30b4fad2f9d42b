// The two music channels: starting and stopping tracks, their volumes and
// the three fades, and the music service the game's calls go through.
// Levels are kept in the world's stage context.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "platform/sound.hpp"

// Keeps music on a small set of channels, each a pointer into musicTracks, or null while silent.
// Starting a track on a channel normally frees the old one, points the channel at the new slot,
// sets the volume and then plays. The fades lower or raise the stored level by one step per call,
// and a fade-out stops the channel once the level drops below the threshold. The game's calls pass
// through the active service's function table. Stopping a channel also frees its track, so a slot
// has to be loaded again before its next use.
int* musicChannels[MUSIC_CHANNEL_COUNT];

namespace {

bool validChannel(int channel) { return channel >= 0 && channel < MUSIC_CHANNEL_COUNT; }
MusicChannelLevel& levelOf(int channel) { return world.stage.musicChannelLevels[channel]; }

// The slot number of the channel's track: the last slot holding the same
// handle, 0 when none does (or the channel is silent).
int slotNumberOf(int channel) {
    // 0 is also the title track's slot number, so for a silent channel reapplyMusicVolume works
    // with the title track's volume.
    int found = 0;
    if (musicChannels[channel] == nullptr) return found;
    for (int i = 0; i < MUSIC_TRACK_COUNT; ++i)
        if (musicTracks[i] == *musicChannels[channel]) found = i;
    return found;
}

int stopChannel(int channel);
void applyVolume(int n, int channel);

// Slot numbers from the track table that must not loop; moving an entry in TRACK_FILES means
// changing this list too.
bool playsOnce(int n) { return n == 20 || n == 21 || n == 22 || n == 32 || n == 34 || n == 35 || n == 36; }

// A level below the stop threshold stops the channel; others are set truncated.
void setFadedLevel(int channel, double level) {
    if (level < MUSIC_FADE_STOP_LEVEL) {
        levelOf(channel).current = 0.0;
        stopChannel(channel);
        return;
    }
    // The stored level keeps its fraction although the sound gets a whole number, so steps smaller
    // than 1 still add up over several calls. The channel must hold a track here; both callers
    // check that first.
    levelOf(channel).current = level;
    setSoundVolumeLevel(*musicChannels[channel], static_cast<int>(level));
}

int playOnChannel(int channel, int n, World& w) {
    if (!validChannel(channel) || n < 0 || n >= MUSIC_TRACK_COUNT) return 0;
    // While the game-over track sounds, every request is refused, even one for that track itself,
    // and the channel is left as it was.
    if (isSoundPlaying(musicTracks[GAME_OVER_MUSIC_SLOT]) == 1) return 0;
    stopChannel(channel);
    musicChannels[channel] = &musicTracks[n];
    // A fade speed left over from the previous track would otherwise make stepFadeOut lower the
    // new one as well.
    w.stage.musicFadeOutSpeed = 0;
    applyVolume(n, channel);
    // Must follow the channel assignment, since setMusicLoopPoints takes the handle from
    // musicChannels[channel] and returns early on null.
    if (settings.arrangedSoundtrack) setMusicLoopPoints(channel, n);
    playSoundHandle(musicTracks[n], playsOnce(n) ? SOUND_PLAY_ONCE : SOUND_PLAY_LOOP, 0);
    return 1;
}

int stopChannel(int channel) {
    if (!validChannel(channel) || musicChannels[channel] == nullptr) return -1;
    // A reference into musicTracks, so marking the slot empty lets a later load fill it again; if
    // the delete call returns anything but 0, the old handle stays.
    int& slot = *musicChannels[channel];
    stopSound(slot);
    if (slot != HANDLE_NOT_LOADED && deleteImage(slot) == 0) slot = HANDLE_NOT_LOADED;
    musicChannels[channel] = nullptr;
    return 0;
}

bool isPlaying(int n) {
    return n >= 0 && n < MUSIC_TRACK_COUNT && isSoundPlaying(musicTracks[n]) == 1;
}

void playOnce(int n) {
    if (n >= 0 && n < MUSIC_TRACK_COUNT) playSoundHandle(musicTracks[n], SOUND_PLAY_ONCE, 0);
}

int stopBoth() {
    stopChannel(0);
    stopChannel(1);
    return 0;
}

void applyVolume(int n, int channel) {
    if (!validChannel(channel)) return;
    const int volume = musicTrackVolumeForLevel(n);
    if (musicChannels[channel] != nullptr) setSoundVolumeLevel(*musicChannels[channel], volume);
    // Compared as slots, so two silent channels both take the level.
    for (int c = 0; c < MUSIC_CHANNEL_COUNT; ++c) {
        if (musicChannels[channel] != musicChannels[c]) continue;
        levelOf(c).current = volume;
        // start stays fixed while current fades; fadeOut derives its step from it, so the step
        // keeps the same size from call to call.
        levelOf(c).start = volume;
    }
}



int stepFadeOut(int channel, World& w) {
    if (!validChannel(channel)) return -1;
    StageContext& stage = w.stage;
    if (stage.musicChannelLevels[0].current == 0.0 && stage.musicChannelLevels[1].current == 0.0) {
        stage.musicFadeOutSpeed = 0;
        return 0;
    }
    if (musicChannels[channel] == nullptr) return -1;
    const double level = stage.musicChannelLevels[channel].current;
    if (level == 0.0) return 0;
    setFadedLevel(channel, level - stage.musicFadeOutSpeed);
    return 0;
}

int fadeOut(int channel, int frames) {
    if (!validChannel(channel) || musicChannels[channel] == nullptr) return -1;
    // A frame count below 1 fades at once rather than dividing by zero.
    const int n = frames < 1 ? 1 : frames;
    const MusicChannelLevel& level = levelOf(channel);
    // Each call takes one step, so a fade needs a call every frame. From a start 600 above the
    // stop level and over 60 frames the step is 10: the 60th call lands exactly on the stop level,
    // and the 61st goes below it and stops the channel.
    setFadedLevel(channel, level.current - (level.start - MUSIC_FADE_STOP_LEVEL) / n);
    return 0;
}

// Unlike playOnChannel, this starts even while the game-over track sounds, sets no loop points,
// and leaves looping and restarting to the caller's arguments.
int startInline(int channel, int n, int playType, int restart, World& w) {
    if (!validChannel(channel) || n < 0 || n >= MUSIC_TRACK_COUNT) return 0;
    stopChannel(channel);
    musicChannels[channel] = &musicTracks[n];
    w.stage.musicFadeOutSpeed = 0;
    applyVolume(n, channel);
    playSoundHandle(musicTracks[n], playType, restart);
    return 1;
}

void release(int n) {
    if (n >= 0 && n < MUSIC_TRACK_COUNT) releaseHandleSlot(&musicTracks[n]);
}

int baseVolume(int n) { return musicTrackBaseVolume(n); }

// The tracks stop where they are and go on from there when the pause closes.
bool channelHasTrack(int channel) {
    // Both tests are needed: resetMusicHandleSlots can empty a slot while a channel still points
    // at it.
    return musicChannels[channel] != nullptr && *musicChannels[channel] != HANDLE_NOT_LOADED;
}

// Only the sound is stopped: channel pointer, handle and levels stay, which lets resumeAfterPause
// find the track and play on.
void holdForPause() {
    for (int channel = 0; channel < MUSIC_CHANNEL_COUNT; ++channel)
        if (channelHasTrack(channel)) stopSound(*musicChannels[channel]);
}

void resumeAfterPause() {
    for (int channel = 0; channel < MUSIC_CHANNEL_COUNT; ++channel)
        if (channelHasTrack(channel)) playSoundHandle(*musicChannels[channel], musicTrackPlayOnceOrLoop(channel), 0);
}

constexpr int TRANSITION_FADE_FRAMES = 60;

void fadeForStageTransition() {
    for (int channel = 0; channel < MUSIC_CHANNEL_COUNT; ++channel)
        if (levelOf(channel).current != 0) fadeOut(channel, TRANSITION_FADE_FRAMES);
}

void fadeForScreenFade(int frames) {
    if (levelOf(0).current != 0) fadeOut(0, frames);
}

constexpr int TITLE_TRACK = 0;

void startTitle() {
    // A stopped channel frees its track; the title track itself must stay.
    if (musicChannels[0] != &musicTracks[TITLE_TRACK]) stopChannel(0);
    world.stage.musicFadeOutSpeed = 0;
    musicChannels[0] = &musicTracks[TITLE_TRACK];
    applyVolume(TITLE_TRACK, 0);
    if (settings.arrangedSoundtrack) setMusicLoopPoints(0, TITLE_TRACK);
    playSoundHandle(musicTracks[TITLE_TRACK], SOUND_PLAY_LOOP, 0);
}

int trackHandle(int n) { return n >= 0 && n < MUSIC_TRACK_COUNT ? musicTracks[n] : HANDLE_NOT_LOADED; }

const MusicService* activeService = &TWO_CHANNEL_MUSIC;

}  // namespace

const MusicService TWO_CHANNEL_MUSIC = {
    .name = "two channels",
    .play = playOnChannel,
    .startInline = startInline,
    .stopChannel = stopChannel,
    .stopAll = stopBoth,
    .isPlaying = isPlaying,
    .playOnce = playOnce,
    .load = loadMusicTrackFile,
    .release = release,
    .baseVolume = baseVolume,
    .applyVolume = applyVolume,
    .stepFadeOut = stepFadeOut,
    .fadeOut = fadeOut,
    .holdForPause = holdForPause,
    .resumeAfterPause = resumeAfterPause,
    .fadeForStageTransition = fadeForStageTransition,
    .fadeForScreenFade = fadeForScreenFade,
    .startTitle = startTitle,
    .trackHandle = trackHandle,
    .titleResumesOnOpening = true,
};

const MusicService& musicService() { return *activeService; }
// Only the address is kept, so the service must live as long as it is in use; switching does not
// stop tracks that are playing.
void useMusicService(const MusicService& service) { activeService = &service; }

int playMusicTrack(int channel, int n, World& w) { return musicService().play(channel, n, w); }
int startMusicTrackInline(int channel, int n, int playType, int restart, World& w) {
    return musicService().startInline(channel, n, playType, restart, w);
}
int stopMusicChannel(int channel) { return musicService().stopChannel(channel); }
int stopAllMusic() { return musicService().stopAll(); }
bool isMusicTrackPlaying(int n) { return musicService().isPlaying(n); }
void playMusicTrackOnce(int n) { musicService().playOnce(n); }
void loadMusicTrack(int n) { musicService().load(n); }
void releaseMusicTrack(int n) { musicService().release(n); }
void applyMusicVolume(int n, int channel) { musicService().applyVolume(n, channel); }
int stepMusicFadeOut(int channel, World& w) { return musicService().stepFadeOut(channel, w); }
int fadeOutMusic(int channel, int frames) { return musicService().fadeOut(channel, frames); }
void holdMusicForPause() { musicService().holdForPause(); }
void resumeMusicAfterPause() { musicService().resumeAfterPause(); }
void fadeMusicForStageTransition() { musicService().fadeForStageTransition(); }
void fadeMusicForScreenFade(int frames) { musicService().fadeForScreenFade(frames); }
bool titleTrackResumesOnOpening() { return musicService().titleResumesOnOpening; }
int musicTrackHandle(int n) { return musicService().trackHandle(n); }

// The two channels' own operations, which only the arranged soundtrack and
// the options' sound page use.
void reapplyMusicVolume() {
    const int volume = musicTrackVolumeForLevel(slotNumberOf(0));
    if (musicChannels[0] != nullptr && isSoundPlaying(*musicChannels[0]) == 1)
        setSoundVolumeLevel(*musicChannels[0], volume);
    levelOf(0).current = volume;
    levelOf(0).start = volume;
    if (musicChannels[0] == musicChannels[1]) {
        levelOf(1).current = volume;
        levelOf(1).start = volume;
    }
    applyMusicVolume(slotNumberOf(1), 1);
}

int musicTrackPlayOnceOrLoop(int channel) {
    if (!validChannel(channel) || musicChannels[channel] == nullptr) return SOUND_PLAY_LOOP;
    // The pointer distance gives the slot number directly, so channels must point into
    // musicTracks; unlike slotNumberOf, it cannot mix up slots with equal handles.
    const int n = static_cast<int>(musicChannels[channel] - musicTracks);
    if (playsOnce(n) || (n == 33 && settings.arrangedSoundtrack)) return SOUND_PLAY_ONCE;
    return SOUND_PLAY_LOOP;
}

int fadeInMusic(int channel, int frames, int target) {
    if (!validChannel(channel) || musicChannels[channel] == nullptr) return -1;
    const int n = frames < 1 ? 1 : frames;
    MusicChannelLevel& level = levelOf(channel);
    level.target = target;
    // The step is a share of the whole target, not of the distance left. With target 9550 over 240
    // frames it is about 39.8, so a track starting at 5000 has 4550 to climb and reaches the
    // target on the 115th call, where it is clamped. Integer division would lose the fraction.
    level.current = level.current + static_cast<double>(target) / n;
    if (level.current >= target) {
        level.current = target;
        setSoundVolumeLevel(*musicChannels[channel], target);
    } else {
        setSoundVolumeLevel(*musicChannels[channel], static_cast<int>(level.current));
    }
    return 0;
}
