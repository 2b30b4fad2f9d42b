// Streamed sounds: the feeder decodes ahead of the voice into a ring of
// frames and does the looping itself, seeking the decoder back to the loop
// start when it reaches the loop end, so a loop is exact to the frame.
#include "platform/sound/sound_internal.hpp"

#include <algorithm>
#include <cstring>

namespace sound_detail {

namespace {

constexpr long FEED_CHUNK_FRAMES = 4096;
// Frames decoded at once when a stream starts; the feeder does the rest.
constexpr std::uint64_t PREFILL_FRAMES = 8192;
constexpr std::uint32_t RING_MASK = STREAM_RING_FRAMES - 1;

short chunk[FEED_CHUNK_FRAMES * 2];  // under feedMutex

void endStream(Stream& stream) {
    stream.feeding = false;
    stream.ended.store(true, std::memory_order_release);
}

// Back to the loop start after the loop end or the file's end. A round
// that gave no frame (a loop start past a cut-off file) ends the track.
bool jumpBack(Stream& stream) {
    const std::int64_t start = stream.loopStart >= 0 ? stream.loopStart : 0;
    if (!stream.looping || !stream.framesSinceJump || !stream.decoder->seek(start)) {
        endStream(stream);
        return false;
    }
    stream.decodeAt = start;
    stream.framesSinceJump = false;
    return true;
}

// Leaves one ring frame free, so the frame before the voice's position
// (which tells the position) is never overwritten.
void fill(Stream& stream, const Sound& sound, std::uint64_t most) {
    const int channels = sound.channels;
    std::uint64_t added = 0;
    while (stream.feeding && added < most) {
        const std::uint64_t written = stream.written.load(std::memory_order_relaxed);
        const std::uint64_t consumed = stream.consumed.load(std::memory_order_acquire);
        const std::uint64_t room = STREAM_RING_FRAMES - 1 - (written - consumed);
        if (room == 0) return;
        const std::int64_t end = stream.looping && stream.loopEnd >= 0 ? stream.loopEnd : sound.frames;
        if (stream.decodeAt >= end) {
            if (!jumpBack(stream)) return;
            continue;
        }
        long want = static_cast<long>(std::min<std::uint64_t>({room, FEED_CHUNK_FRAMES, most - added}));
        if (end - stream.decodeAt < want) want = static_cast<long>(end - stream.decodeAt);
        const long got = stream.decoder->read(chunk, want);
        if (got < 0) {  // damaged from here on: the track ends
            endStream(stream);
            return;
        }
        if (got == 0) {  // the file is shorter than it says
            if (!jumpBack(stream)) return;
            continue;
        }
        // Silent mixing keeps no samples, only where each frame came from.
        const bool samples = !stream.ring.empty();
        for (long i = 0; i < got; ++i) {
            const std::size_t at = static_cast<std::size_t>((written + static_cast<std::uint64_t>(i)) & RING_MASK);
            if (samples) std::memcpy(&stream.ring[at * channels], &chunk[i * channels], sizeof(short) * channels);
            stream.source[at] = stream.decodeAt + i;
        }
        stream.decodeAt += got;
        stream.framesSinceJump = true;
        added += static_cast<std::uint64_t>(got);
        stream.written.store(written + static_cast<std::uint64_t>(got), std::memory_order_release);
    }
}

}  // namespace

void feedStreams() {
    std::lock_guard<std::mutex> hold(feedMutex());
    for (int i = 0; i < soundTableEnd(); ++i) {
        Sound& sound = soundAt(i);
        if (sound.handle == 0 || !sound.ready || !sound.stream || !sound.stream->feeding) continue;
        fill(*sound.stream, sound, ~0ull);
    }
}

void restartStream(Sound& sound, std::int64_t frame, bool looping) {
    Stream& stream = *sound.stream;
    if (stream.source.empty()) {
        if (!silentMixing()) stream.ring.assign(static_cast<std::size_t>(STREAM_RING_FRAMES) * sound.channels, 0);
        stream.source.assign(STREAM_RING_FRAMES, 0);
    }
    frame = std::clamp<std::int64_t>(frame, 0, sound.frames);
    stream.written.store(0);
    stream.consumed.store(0);
    stream.ended.store(false);
    stream.looping = looping;
    stream.loopStart = sound.loopStart;
    stream.loopEnd = sound.loopEnd;
    stream.decodeAt = frame;
    stream.startFrame = frame;
    stream.framesSinceJump = true;  // a start at the loop end may still jump once
    stream.feeding = true;
    if (!stream.decoder->seek(frame)) {
        endStream(stream);
        return;
    }
    fill(stream, sound, PREFILL_FRAMES);
}

}  // namespace sound_detail
