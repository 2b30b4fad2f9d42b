#pragma once
// Inside platform/ only: the sound table that the game's sound calls, the
// mixer and the stream feeder share.
//
// Why our own mixer and not SDL2_mixer: the game needs three overlapping
// voices of one sound handle that it can stop, seek and query together, two
// music tracks sounding at once for its cross-fades (SDL2_mixer plays only
// one Mix_Music), and loop points set at run time in milliseconds on any
// track (SDL2_mixer knows only the loop tags inside a file). A small mixer
// over one SDL audio device does all of that, and its fixed mixing order
// makes headless output the same on every run.
//
// Threads: the game calls come from the main thread; the device callback
// mixes under mixerMutex, which everyone else holds only for a few field
// writes; the feeder decodes streams under feedMutex, never taking
// mixerMutex, and hands frames to the callback through a ring of atomics.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/sound/sound_decoders.hpp"

namespace sound_detail {

constexpr int OUTPUT_RATE = 44100;
constexpr int VOICES_PER_SOUND = 3;
constexpr int MOST_SOUNDS = 1024;
// Compressed files longer than this are streamed from their file.
constexpr int STREAM_ABOVE_SECONDS = 10;
constexpr std::uint32_t STREAM_RING_FRAMES = 1u << 16;  // about 1.5 s at 44.1 kHz

// Frames of one streamed sound on their way from the decoder to its voice.
struct Stream {
    std::unique_ptr<sound_decoders::Decoder> decoder;
    std::vector<short> ring;           // STREAM_RING_FRAMES x channels
    std::vector<std::int64_t> source;  // the file frame each ring frame came from
    std::atomic<std::uint64_t> written{0};
    std::atomic<std::uint64_t> consumed{0};
    std::atomic<bool> ended{false};  // no frame follows the written ones
    // Feeder side, under feedMutex.
    bool feeding = false;
    bool looping = false;
    std::int64_t decodeAt = 0;
    std::int64_t startFrame = 0;  // where the ring's first frame came from
    std::int64_t loopStart = -1;
    std::int64_t loopEnd = -1;
    bool framesSinceJump = false;
};

struct Voice {
    bool active = false;
    bool looping = false;
    std::uint64_t position = 0;  // 32.32 file frames (decoded sounds)
    std::uint32_t fraction = 0;  // between ring frames (streams)
    std::uint64_t startOrder = 0;
};

struct Sound {
    int handle = 0;      // 0: the entry is free
    bool ready = false;  // false while loading, or after a failed load
    int voiceCount = VOICES_PER_SOUND;
    int channels = 1;
    int rate = OUTPUT_RATE;
    std::int64_t frames = 0;
    std::vector<short> pcm;          // decoded whole
    std::unique_ptr<Stream> stream;  // or streamed (one voice)
    float gain = 1.0f;
    std::int64_t loopStart = -1;  // frames; -1: none
    std::int64_t loopEnd = -1;
    // Where restart 0 begins, kept up to date by the mixer from the voice
    // started last.
    std::int64_t cursor = 0;
    std::uint64_t lastStart = 0;
    Voice voices[VOICES_PER_SOUND];
};

std::mutex& mixerMutex();
std::mutex& feedMutex();
Sound& soundAt(int index);
// Every entry from this index on is free, so the mixer and the feeder, which
// pass over the table every block, stop there. A load that takes an entry
// and a delete that frees one keep it, under both locks.
int soundTableEnd();
void noteSoundEntryTaken(int index);
void noteSoundEntryFreed();

// A run that nobody hears (headless, nothing captured) mixes silently: sounds
// keep no samples and streams decode nothing, while voices, positions, loop
// points and play states move exactly as mixing moves them. Set for a whole
// run, before its first sound loads.
void setSilentMixing(bool on);
bool silentMixing();

// Mixes frames (at most MIX_BLOCK_FRAMES) of stereo 16-bit output; the
// caller holds mixerMutex. Allocates nothing.
constexpr int MIX_BLOCK_FRAMES = 4096;
void mixBlock(short* out, int frames);
// Tops up the ring of every stream that plays. Holds feedMutex.
void feedStreams();
// Under feedMutex: empties the ring and starts decoding at a file frame.
void restartStream(Sound& sound, std::int64_t frame, bool looping);
// The current position of the voice started last, in file frames; the
// caller holds mixerMutex.
std::int64_t voicePosition(const Sound& sound, const Voice& voice);

}  // namespace sound_detail
