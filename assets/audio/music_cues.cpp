// Cross-fades at fixed points of a stage, arranged soundtrack only: the cue
// starts the next track on the other channel at a low volume and leaves an
// invisible record that steps both fades each frame, then releases itself.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/sound.hpp"

namespace {

constexpr int CUE_LIFETIME_FRAMES = 1000;
constexpr double CUE_START_LEVEL = 5000.0;
// Cue 42 only starts the stage-4 third part while the stage track is still early.
constexpr int CUE_42_LATEST_MS = 161000;

double channelLevel(int channel) { return world.stage.musicChannelLevels[channel].current; }

// Slot n looped on channel k from its position, unless the game-over track
// plays; either way channel k then starts at level 5000.
void startCueTrack(int n, int k) {
    if (isSoundPlaying(musicTracks[GAME_OVER_MUSIC_SLOT]) != 1) {
        stopMusicChannel(k);
        world.stage.musicFadeOutSpeed = 0;
        musicChannels[k] = &musicTracks[n];
        applyMusicVolume(n, k);
        setMusicLoopPoints(k, n);
        playSoundHandle(musicTracks[n], SOUND_PLAY_LOOP, 0);
    }
    if (musicChannels[k] != nullptr) setSoundVolumeLevel(*musicChannels[k], static_cast<int>(CUE_START_LEVEL));
    world.stage.musicChannelLevels[k].current = CUE_START_LEVEL;
}

// Stage 3's second part joins in time with the first: 11000 ms plus 43/88
// of the time since script frame 5736 (the platform clamps the seek).
int stage3SecondPartSeekMs(int scriptFrame) {
    return 11000 - static_cast<int>(std::trunc((scriptFrame - 5736) / 60.0 * 1000.0 * -0.48863636363636365));
}

// Channel `out` fades out (only while channel 0 still sounds), channel `in`
// fades in to slot n's volume.
void crossFade(int out, int outFrames, int in, int n) {
    if (channelLevel(0) != 0.0) fadeOutMusic(out, outFrames);
    fadeInMusic(in, 240, musicTrackVolumeForLevel(n));
}

}  // namespace

void spawnMusicCue(int cue) {
    if (!settings.arrangedSoundtrack) return;
    CMover* record = allocateFromPool(true, world, world.uiTaskPool);
    if (record == nullptr) return;
    initMoverAt(record, nullptr, 0.0, 0.0, 0.0, 0.0);
    serialCounter -= 1;  // cues leave the serial sequence as it was
    record->animSpeed = 1.0;
    record->frameCount = 1;
    record->frame = 0;
    record->alpha = 255;
    record->brightness = 0;
    record->pattern = cue;
    record->onUpdate = updateMusicCue;
    record->onDraw = noOperationCallback;
    switch (cue) {
    case 2: startCueTrack(5, 1); break;
    case 3:
        seekSoundMs(musicTracks[8], stage3SecondPartSeekMs(world.stage.frame));
        startCueTrack(8, 1);
        break;
    case 41: startCueTrack(11, 1); break;
    case 42:
        if (getSoundPositionMs(musicTracks[10]) >= CUE_42_LATEST_MS) {
            record->release();
            return;
        }
        seekSoundMs(musicTracks[11], 15000);
        startCueTrack(11, 1);
        break;
    case 43:
        record->workFlag = isSoundPlaying(musicTracks[11]) == 1 ? 1 : 0;
        startCueTrack(13, record->workFlag ? 0 : 1);
        break;
    default: break;  // no spawn action
    }
}

void updateMusicCue(CMover* self) {
    self->age += 1;
    switch (self->pattern) {
    case 2: crossFade(0, 300, 1, 5); break;
    case 3: crossFade(0, 300, 1, 8); break;
    case 9: fadeInMusic(0, 120, static_cast<int>(1.05 * musicTrackVolumeForLevel(33))); break;
    case 41: crossFade(0, 450, 1, 11); break;
    case 42: crossFade(0, 300, 1, 11); break;
    case 43:
        if (self->workFlag)
            crossFade(1, 300, 0, 13);
        else
            crossFade(0, 300, 1, 13);
        break;
    default: break;
    }
    if (channelLevel(0) <= 0.0 || self->age >= CUE_LIFETIME_FRAMES) self->release();
}
