// libFuzzer target for the replay file reader and the player's walk over
// what it accepted.
//
// The first byte picks how the input becomes a file image: 0 the input as it
// stands (almost always the wrong size, which must be refused); otherwise an
// image of the exact size whose header is the next 88 bytes and whose event
// blocks (both players') begin with the rest. An accepted image is then
// played: every event frame reached in order, so the cursors and toggled
// button bytes must stay inside their arrays.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/input/input.hpp"
#include "player/joining/joining.hpp"
#include "replay/file/file.hpp"
#include "replay/recorder/recorder.hpp"

// The player reads these; the real ones live with the game.
InputRecord inputRecords[2];
PlaySession playSession;

namespace {

void play() {
    startReplayPlayback(false);
    // Jump from event frame to event frame, at most this many steps.
    for (int step = 0; step < 4096; ++step) {
        std::uint32_t next = 0;
        for (int p = 0; p < 2; ++p) {
            const int c = replayState.replayEventCursor[p];
            if (c < REPLAY_EVENTS_PER_PLAYER && replayEventFrames[p][c] != 0 &&
                (next == 0 || replayEventFrames[p][c] < next))
                next = replayEventFrames[p][c];
        }
        if (next == 0 || next > 0x7FFFFFFFu) return;
        replayState.replayFrame = static_cast<int>(next);
        playReplayFrame(0);
        playReplayFrame(1);
        for (const auto& state : replayState.replayButtonState)
            for (const std::uint8_t b : state)
                if (b > 1) __builtin_trap();
        // A cursor that does not move would stop here: events out of order.
        if (replayState.replayEventCursor[0] + replayState.replayEventCursor[1] == 0) return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    inputRecords[0].playButton1 = inputRecords[1].playButton1 = 0x10;
    inputRecords[0].startMask = inputRecords[1].startMask = 0x80;
    ReplayHeader header{};
    if (data[0] == 0) {
        std::vector<std::uint8_t> exact(data + 1, data + size);
        if (installReplayEvents(exact.data(), exact.size(), header) && exact.size() != REPLAY_FILE_SIZE) __builtin_trap();
        return 0;
    }
    std::vector<std::uint8_t> image(REPLAY_FILE_SIZE, 0);
    const std::size_t body = size - 1;
    std::memcpy(image.data(), data + 1, body < REPLAY_HEADER_SIZE ? body : REPLAY_HEADER_SIZE);
    if (body > REPLAY_HEADER_SIZE) {
        const std::size_t events = body - REPLAY_HEADER_SIZE;
        const std::size_t block = REPLAY_EVENTS_PER_PLAYER * REPLAY_EVENT_SIZE;
        const std::size_t half = events / 2;
        std::memcpy(&image[REPLAY_HEADER_SIZE], data + 1 + REPLAY_HEADER_SIZE, half);
        std::memcpy(&image[REPLAY_HEADER_SIZE + block], data + 1 + REPLAY_HEADER_SIZE + half, events - half);
    }
    if (!installReplayEvents(image.data(), image.size(), header)) return 0;
    if (!isSoundReplayHeader(header)) __builtin_trap();
    play();
    return 0;
}
