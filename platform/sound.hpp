#pragma once
// Sound handles: effects and music played by the platform's mixer.
//
// A handle is an int of the one handle space (deleteImage frees it); -1 is
// failure. A still-loading, failed or deleted handle plays nothing, reports
// "not playing" and ignores every call below, except that a still-loading
// one keeps its volume for when it has loaded (effects are loaded in the
// background and given their volumes at once).
//
// Volumes are in 0..10000 units, clamped: 10000 is unity gain and each unit
// below is 1/100 dB (gain = 10^((v - 10000) / 2000)), so 5000 is -50 dB and
// 0 is silent.

// Play types of playSoundHandle.
constexpr int SOUND_PLAY_ONCE = 1;  // in the background, once
constexpr int SOUND_PLAY_LOOP = 3;  // in the background, looped

// Only 0 is used: the loader picks how a file is kept (short sounds decoded
// whole, long compressed ones streamed from their file while they play).
void setSoundStorageMode(int mode);
// WAV, Ogg Vorbis or MP3, read through the file layer. playBuffers voices
// of the handle may sound at once (1..3; the game always asks for 3).
// -1 when the file is missing or is no sound we can decode. With
// asynchronous loading on, the decode finishes on the loader thread.
int loadSound(const char* path, int playBuffers, int sharedHandle);

// restart 1: a new voice from the beginning (a free one of the handle, else
// the one started longest ago). restart 0: from the handle's position (where
// it was stopped or sought to; the beginning after it ran to its end); a
// handle already sounding only takes the new play type.
// 0, or -1 for a handle that cannot play.
int playSoundHandle(int handle, int playType, int restart);
// Stops every voice of the handle; the position is kept for restart 0.
int stopSound(int handle);
// 1 while any voice of the handle sounds.
int isSoundPlaying(int handle);
int setSoundVolumeLevel(int handle, int volume);
// 0..255 on a linear scale (only 0, silence, is used). The last volume
// call wins.
int setSoundVolumeByte(int handle, int volume);

// Length in milliseconds, floor(frames x 1000 / rate); -1 for no handle.
int getSoundLengthMs(int handle);
// Looped play jumps from loopEndMs back to loopStartMs. Both must lie in
// the track with start < end; other values clear the loop points (the whole
// track then loops). 0, or -1.
int setSoundLoopPointsMs(int handle, int loopStartMs, int loopEndMs);
// Sets the position, clamped to 0..length; a sounding handle jumps there.
int seekSoundMs(int handle, int milliseconds);
int getSoundPositionMs(int handle);
// The same in sample frames at the file's own rate.
int seekSoundSamples(int handle, int samples);
int getSoundSamplePosition(int handle);

// Frees every sound handle; only at exit.
void deleteAllSounds();

