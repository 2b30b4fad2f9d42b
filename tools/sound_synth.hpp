#pragma once
// Stand-in sounds: synthesised tones and noises written as WAV, Ogg Vorbis
// or MP3, for the tests and for a game folder without the real data.
#include <string>
#include <vector>

struct SynthSound {
    int channels = 1;
    int rate = 44100;
    std::vector<short> samples;  // interleaved
    long long frames() const { return channels > 0 ? static_cast<long long>(samples.size()) / channels : 0; }
};

// A sine tone with a short fade at both ends, so clicks do not hide faults.
SynthSound synthTone(double frequency, double seconds, int rate, int channels, double amplitude);
// White noise from a fixed seed, decaying to silence (a hit or a blast).
SynthSound synthNoiseBurst(double seconds, int rate, unsigned seed);
// Sample i of channel c is (i + c) mod 32768: every frame tells where it came from.
SynthSound synthFrameIndexRamp(long long frames, int rate, int channels);

bool writeWavFile(const std::string& path, const SynthSound& sound);
// quality -0.1..1 as libvorbisenc takes it.
bool writeOggFile(const std::string& path, const SynthSound& sound, float quality);
bool writeMp3File(const std::string& path, const SynthSound& sound);
