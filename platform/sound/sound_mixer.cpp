// The mixer: every voice of every sound, in table order and voice order, so
// that the float sums come out the same on every run.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "platform/sound/sound_internal.hpp"

namespace sound_detail {

namespace {

constexpr std::uint64_t FRACTION_MASK = 0xFFFFFFFFull;
constexpr float FRACTION_SCALE = 1.0f / 4294967296.0f;
constexpr std::uint32_t RING_MASK = STREAM_RING_FRAMES - 1;

// Never destroyed: a streamed sound's decoder holds a file of the file
// layer, which may be gone by the time static objects are destroyed at exit.
// The platform's shutdown deletes every sound while the layer still serves.
Sound* const table = new Sound[MOST_SOUNDS];
float mixBuffer[MIX_BLOCK_FRAMES * 2];

std::uint64_t stepOf(const Sound& sound) {
    return (static_cast<std::uint64_t>(sound.rate) << 32) / static_cast<std::uint64_t>(OUTPUT_RATE);
}

void voiceEnded(Sound& sound, Voice& voice) {
    voice.active = false;
    if (voice.startOrder == sound.lastStart) sound.cursor = 0;  // the next resume starts over
}

void mixDecodedVoice(Sound& sound, Voice& voice, int frames) {
    const std::uint64_t step = stepOf(sound);
    const std::int64_t end = voice.looping && sound.loopEnd >= 0 ? sound.loopEnd : sound.frames;
    const std::int64_t start = voice.looping && sound.loopStart >= 0 ? sound.loopStart : 0;
    const int channels = sound.channels;
    const short* pcm = sound.pcm.data();
    // Unity gain stays exact: a power of two times a 16-bit sample.
    const float scale = sound.gain * (1.0f / 32768.0f);
    for (int i = 0; i < frames; ++i) {
        std::int64_t index = static_cast<std::int64_t>(voice.position >> 32);
        if (index >= end) {
            if (!voice.looping) {
                voiceEnded(sound, voice);
                return;
            }
            index = start + (index - end);
            if (index >= end) index = start;
            voice.position = (static_cast<std::uint64_t>(index) << 32) | (voice.position & FRACTION_MASK);
        }
        const short* frame = pcm + index * channels;
        float left = frame[0];
        float right = channels == 2 ? frame[1] : left;
        const std::uint32_t fraction = static_cast<std::uint32_t>(voice.position & FRACTION_MASK);
        if (fraction != 0) {
            const std::int64_t nextIndex = index + 1 < end ? index + 1 : (voice.looping ? start : index);
            const short* next = pcm + nextIndex * channels;
            const float t = static_cast<float>(fraction) * FRACTION_SCALE;
            left += (static_cast<float>(next[0]) - left) * t;
            right += (static_cast<float>(channels == 2 ? next[1] : next[0]) - right) * t;
        }
        mixBuffer[i * 2] += left * scale;
        mixBuffer[i * 2 + 1] += right * scale;
        voice.position += step;
    }
}

// What mixDecodedVoice does to the voice, without its samples: the runs of
// frames between the loop's jumps are stepped over at once.
void advanceDecodedVoice(Sound& sound, Voice& voice, int frames) {
    const std::uint64_t step = stepOf(sound);
    const std::int64_t end = voice.looping && sound.loopEnd >= 0 ? sound.loopEnd : sound.frames;
    const std::int64_t start = voice.looping && sound.loopStart >= 0 ? sound.loopStart : 0;
    for (int i = 0; i < frames;) {
        std::int64_t index = static_cast<std::int64_t>(voice.position >> 32);
        if (index >= end) {
            if (!voice.looping) {
                voiceEnded(sound, voice);
                return;
            }
            index = start + (index - end);
            if (index >= end) index = start;
            voice.position = (static_cast<std::uint64_t>(index) << 32) | (voice.position & FRACTION_MASK);
            voice.position += step;  // this frame sounds at the jumped-to index
            ++i;
            continue;
        }
        // Frames until the index reaches the end: the smallest k with
        // position + k x step at or past end.
        const std::uint64_t toEnd = (static_cast<std::uint64_t>(end) << 32) - voice.position;
        const std::uint64_t k = (toEnd + step - 1) / step;
        const std::uint64_t n = std::min<std::uint64_t>(k, static_cast<std::uint64_t>(frames - i));
        voice.position += n * step;
        i += static_cast<int>(n);
    }
}

void mixStreamVoice(Sound& sound, Voice& voice, int frames) {
    Stream& stream = *sound.stream;
    const std::uint64_t step = stepOf(sound);
    const int channels = sound.channels;
    const float scale = sound.gain * (1.0f / 32768.0f);
    std::uint64_t written = stream.written.load(std::memory_order_acquire);
    std::uint64_t consumed = stream.consumed.load(std::memory_order_relaxed);
    for (int i = 0; i < frames; ++i) {
        if (consumed == written) {
            // The feeder may have been quicker than this check.
            const bool ended = stream.ended.load(std::memory_order_acquire);
            written = stream.written.load(std::memory_order_acquire);
            if (consumed == written) {
                if (ended) voiceEnded(sound, voice);
                break;  // not ended: the feeder fell behind, the rest is silent
            }
        }
        const short* frame = stream.ring.data() + static_cast<std::size_t>(consumed & RING_MASK) * channels;
        float left = frame[0];
        float right = channels == 2 ? frame[1] : left;
        if (voice.fraction != 0 && consumed + 1 < written) {
            const short* next = stream.ring.data() + static_cast<std::size_t>((consumed + 1) & RING_MASK) * channels;
            const float t = static_cast<float>(voice.fraction) * FRACTION_SCALE;
            left += (static_cast<float>(next[0]) - left) * t;
            right += (static_cast<float>(channels == 2 ? next[1] : next[0]) - right) * t;
        }
        mixBuffer[i * 2] += left * scale;
        mixBuffer[i * 2 + 1] += right * scale;
        const std::uint64_t sum = static_cast<std::uint64_t>(voice.fraction) + step;
        voice.fraction = static_cast<std::uint32_t>(sum & FRACTION_MASK);
        const std::uint64_t advance = sum >> 32;
        consumed += advance < written - consumed ? advance : written - consumed;
    }
    stream.consumed.store(consumed, std::memory_order_release);
}

// What mixStreamVoice does to the voice and the ring, without samples. Only
// for headless runs, where the feeder never runs during a mix.
void advanceStreamVoice(Sound& sound, Voice& voice, int frames) {
    Stream& stream = *sound.stream;
    const std::uint64_t step = stepOf(sound);
    const std::uint64_t written = stream.written.load(std::memory_order_acquire);
    std::uint64_t consumed = stream.consumed.load(std::memory_order_relaxed);
    for (int i = 0; i < frames;) {
        if (consumed == written) {
            if (stream.ended.load(std::memory_order_acquire)) voiceEnded(sound, voice);
            break;
        }
        // Frames until the whole ring is used up; the one that passes its
        // end takes only what is left, keeping its fraction.
        const std::uint64_t left = written - consumed;
        const std::uint64_t toEnd = (left << 32) - voice.fraction;
        const std::uint64_t k = (toEnd + step - 1) / step;
        const std::uint64_t n = std::min<std::uint64_t>(k, static_cast<std::uint64_t>(frames - i));
        const std::uint64_t sum = static_cast<std::uint64_t>(voice.fraction) + n * step;
        voice.fraction = static_cast<std::uint32_t>(sum & FRACTION_MASK);
        consumed += std::min(sum >> 32, left);
        i += static_cast<int>(n);
    }
    stream.consumed.store(consumed, std::memory_order_release);
}

bool silent = false;

}  // namespace

void setSilentMixing(bool on) { silent = on; }
bool silentMixing() { return silent; }

std::mutex& mixerMutex() {
    static std::mutex m;
    return m;
}

std::mutex& feedMutex() {
    static std::mutex m;
    return m;
}

Sound& soundAt(int index) { return table[index]; }

namespace {
int tableEnd = 0;
}  // namespace

int soundTableEnd() { return tableEnd; }

void noteSoundEntryTaken(int index) { tableEnd = std::max(tableEnd, index + 1); }

void noteSoundEntryFreed() {
    while (tableEnd > 0 && table[tableEnd - 1].handle == 0) --tableEnd;
}

std::int64_t voicePosition(const Sound& sound, const Voice& voice) {
    if (!sound.stream) return static_cast<std::int64_t>(voice.position >> 32);
    const Stream& stream = *sound.stream;
    const std::uint64_t consumed = stream.consumed.load(std::memory_order_relaxed);
    if (consumed == 0) return stream.startFrame;
    return stream.source[(consumed - 1) & RING_MASK] + 1;
}

void mixBlock(short* out, int frames) {
    if (frames > MIX_BLOCK_FRAMES) frames = MIX_BLOCK_FRAMES;
    if (!silent) std::memset(mixBuffer, 0, sizeof(float) * 2 * static_cast<std::size_t>(frames));
    for (Sound& sound : std::span(table, static_cast<std::size_t>(tableEnd))) {
        if (sound.handle == 0 || !sound.ready) continue;
        Voice* last = nullptr;
        for (int v = 0; v < sound.voiceCount; ++v) {
            Voice& voice = sound.voices[v];
            if (!voice.active) continue;
            if (sound.stream)
                (silent ? advanceStreamVoice : mixStreamVoice)(sound, voice, frames);
            else
                (silent || sound.pcm.empty() ? advanceDecodedVoice : mixDecodedVoice)(sound, voice, frames);
            if (voice.active && voice.startOrder == sound.lastStart) last = &voice;
        }
        if (last != nullptr) sound.cursor = voicePosition(sound, *last);
    }
    if (silent) {
        std::memset(out, 0, sizeof(short) * 2 * static_cast<std::size_t>(frames));
        return;
    }
    for (int i = 0; i < frames * 2; ++i) {
        const float v = mixBuffer[i] * 32768.0f;
        out[i] = v >= 32767.0f ? 32767 : v <= -32768.0f ? -32768 : static_cast<short>(std::lrint(v));
    }
}

}  // namespace sound_detail
