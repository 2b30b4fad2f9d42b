#pragma once
// For the executables, tests and benchmarks only: what the mixer renders and
// what a sound handle holds. Game code never includes this.
#include <vector>

constexpr int SOUND_OUTPUT_RATE = 44100;  // frames per second, two channels

// Headless: from here on every rendered frame is kept (left, right, 16-bit).
void startSoundCapture();
// The frames kept since the last call; capturing goes on.
std::vector<short> takeCapturedSound();
void stopSoundCapture();
// Headless: mixes this many frames at once, as if that much time passed
// (the passes do it by the virtual clock).
void renderSoundFrames(int frames);
// Mixes into out (2 x frames samples) without a device, whatever the
// backend: what the device's callback does.
void mixSoundFrames(short* out, int frames);

struct SoundInfo {
    bool valid = false;
    int channels = 0;
    int rate = 0;
    long long frames = 0;
    bool streamed = false;
    float gain = 0.0f;     // from the last volume call
    int activeVoices = 0;  // voices sounding now
};
SoundInfo soundInfo(int handle);
