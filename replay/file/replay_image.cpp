// The byte image of a whole replay file: the header and both players' events.
#include <cstring>

#include "replay/file/file.hpp"
#include "replay/recorder/recorder.hpp"

// The recorder appends to these and the player reads them; the file holds them as they stand.
std::uint32_t replayEventFrames[2][REPLAY_EVENTS_PER_PLAYER];
// Runs parallel to replayEventFrames: index i of both arrays, for the same player, makes up one
// event.
std::uint8_t replayEventButtons[2][REPLAY_EVENTS_PER_PLAYER];

namespace {

constexpr std::size_t EVENTS_OFFSET = REPLAY_HEADER_SIZE;
// 32,768 x 5 = 163,840 bytes, so the second player's events start at 88 + 163,840 = 163,928.
constexpr std::size_t PLAYER_EVENTS_BYTES = REPLAY_EVENTS_PER_PLAYER * REPLAY_EVENT_SIZE;

std::uint32_t get32(const unsigned char* in) {
    return static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
           static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[3]) << 24;
}

}  // namespace

bool installReplayEvents(const unsigned char* file, std::size_t size, ReplayHeader& header) {
    if (file == nullptr || size != REPLAY_FILE_SIZE) return false;
    const ReplayHeader h = decodeReplayHeader(file);
    if (!isSoundReplayHeader(h)) return false;
    // Both players' blocks lie back to back, so one loop covers all 65,536 records. It finishes
    // before the first event is copied; checking while copying could leave the arrays half
    // replaced when a bad button index turns up late.
    for (std::size_t i = 0; i < 2 * static_cast<std::size_t>(REPLAY_EVENTS_PER_PLAYER); ++i)
        if (file[EVENTS_OFFSET + i * REPLAY_EVENT_SIZE + 4] >= REPLAY_BUTTON_BYTES) return false;
    for (int p = 0; p < 2; ++p) {
        const unsigned char* events = file + EVENTS_OFFSET + static_cast<std::size_t>(p) * PLAYER_EVENTS_BYTES;
        for (int i = 0; i < REPLAY_EVENTS_PER_PLAYER; ++i) {
            // Records of five bytes leave most frame numbers unaligned, the second one at offset
            // 93, so they are put together from single bytes.
            replayEventFrames[p][i] = get32(events + static_cast<std::size_t>(i) * REPLAY_EVENT_SIZE);
            replayEventButtons[p][i] = events[static_cast<std::size_t>(i) * REPLAY_EVENT_SIZE + 4];
        }
    }
    header = h;
    return true;
}

// Writes every byte of the image, unused records included, so `out` needs no clearing first.
void encodeReplayFile(const ReplayHeader& header, unsigned char* out) {
    encodeReplayHeader(header, out);
    for (int p = 0; p < 2; ++p) {
        unsigned char* events = out + EVENTS_OFFSET + static_cast<std::size_t>(p) * PLAYER_EVENTS_BYTES;
        for (int i = 0; i < REPLAY_EVENTS_PER_PLAYER; ++i) {
            unsigned char* e = events + static_cast<std::size_t>(i) * REPLAY_EVENT_SIZE;
            const std::uint32_t f = replayEventFrames[p][i];
            // The reverse of get32: frame 300 is stored as 2C 01 00 00.
            for (int b = 0; b < 4; ++b) e[b] = static_cast<unsigned char>(f >> (8 * b));
            e[4] = replayEventButtons[p][i];
        }
    }
}

