// The two music channels: starting and stopping tracks, their volumes and
// the three fades. Levels are kept in the world's stage context.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "platform/sound.hpp"

int* musicChannels[MUSIC_CHANNEL_COUNT];

namespace {

bool validChannel(int channel) { return channel >= 0 && channel < MUSIC_CHANNEL_COUNT; }
MusicChannelLevel& levelOf(int channel) { return world.stage.musicChannelLevels[channel]; }

// The slot number of the channel's track: the last slot holding the same
// handle, 0 when none does (or the channel is silent).
int slotNumberOf(int channel) {
    int found = 0;
    if (musicChannels[channel] == nullptr) return found;
    for (int i = 0; i < MUSIC_TRACK_COUNT; ++i)
        if (musicTracks[i] == *musicChannels[channel]) found = i;
    return found;
}

bool playsOnce(int n) { return n == 20 || n == 21 || n == 22 || n == 32 || n == 34 || n == 35 || n == 36; }

// A level below the stop threshold stops the channel; others are set truncated.
void setFadedLevel(int channel, double level) {
    if (level < MUSIC_FADE_STOP_LEVEL) {
        levelOf(channel).current = 0.0;
        stopMusicChannel(channel);
        return;
    }
    levelOf(channel).current = level;
    setSoundVolumeLevel(*musicChannels[channel], static_cast<int>(level));
}

}  // namespace

int playMusicTrack(int channel, int n, World& w) {
    if (!validChannel(channel) || n < 0 || n >= MUSIC_TRACK_COUNT) return 0;
    if (isSoundPlaying(musicTracks[GAME_OVER_MUSIC_SLOT]) == 1) return 0;
    stopMusicChannel(channel);
    musicChannels[channel] = &musicTracks[n];
    w.stage.musicFadeOutSpeed = 0;
    applyMusicVolume(n, channel);
    if (settings.arrangedSoundtrack) setMusicLoopPoints(channel, n);
    playSoundHandle(musicTracks[n], playsOnce(n) ? SOUND_PLAY_ONCE : SOUND_PLAY_LOOP, 0);
    return 1;
}

int stopMusicChannel(int channel) {
    if (!validChannel(channel) || musicChannels[channel] == nullptr) return -1;
    int& slot = *musicChannels[channel];
    stopSound(slot);
    if (slot != HANDLE_NOT_LOADED && deleteImage(slot) == 0) slot = HANDLE_NOT_LOADED;
    musicChannels[channel] = nullptr;
    return 0;
}

bool isMusicTrackPlaying(int n) {
    return n >= 0 && n < MUSIC_TRACK_COUNT && isSoundPlaying(musicTracks[n]) == 1;
}

void playMusicTrackOnce(int n) {
    if (n >= 0 && n < MUSIC_TRACK_COUNT) playSoundHandle(musicTracks[n], SOUND_PLAY_ONCE, 0);
}

int stopAllMusic() {
    stopMusicChannel(0);
    stopMusicChannel(1);
    return 0;
}

void applyMusicVolume(int n, int channel) {
    if (!validChannel(channel)) return;
    const int volume = musicTrackVolumeForLevel(n);
    if (musicChannels[channel] != nullptr) setSoundVolumeLevel(*musicChannels[channel], volume);
    // Compared as slots, so two silent channels both take the level.
    for (int c = 0; c < MUSIC_CHANNEL_COUNT; ++c) {
        if (musicChannels[channel] != musicChannels[c]) continue;
        levelOf(c).current = volume;
        levelOf(c).start = volume;
    }
}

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
    const int n = static_cast<int>(musicChannels[channel] - musicTracks);
    if (playsOnce(n) || (n == 33 && settings.arrangedSoundtrack)) return SOUND_PLAY_ONCE;
    return SOUND_PLAY_LOOP;
}

int stepMusicFadeOut(int channel, World& w) {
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

int fadeOutMusic(int channel, int frames) {
    if (!validChannel(channel) || musicChannels[channel] == nullptr) return -1;
    // A frame count below 1 fades at once rather than dividing by zero.
    const int n = frames < 1 ? 1 : frames;
    const MusicChannelLevel& level = levelOf(channel);
    setFadedLevel(channel, level.current - (level.start - MUSIC_FADE_STOP_LEVEL) / n);
    return 0;
}

int fadeInMusic(int channel, int frames, int target) {
    if (!validChannel(channel) || musicChannels[channel] == nullptr) return -1;
    const int n = frames < 1 ? 1 : frames;
    MusicChannelLevel& level = levelOf(channel);
    level.target = target;
    level.current = level.current + static_cast<double>(target) / n;
    if (level.current >= target) {
        level.current = target;
        setSoundVolumeLevel(*musicChannels[channel], target);
    } else {
        setSoundVolumeLevel(*musicChannels[channel], static_cast<int>(level.current));
    }
    return 0;
}
