/*
 * Keeps the demonstration's recorded runs in memory and answers which slot a mode plays and which
 * input byte a frame holds. Reading goes through slotScratch into installReplaySlotImage, which
 * fills replaySlots and then judges each slot by its version word. Byte 0 of a slot is its used
 * flag: isReplaySlotUsed tests it, while demoStreamByte does not look at it.
 */
#include "replay/slots/slots.hpp"

#include <cstring>

#include "platform/file_layer.hpp"
#include "player/joining/joining.hpp"

std::uint8_t replaySlots[REPLAY_SLOT_COUNT][REPLAY_SLOT_SIZE];

namespace {

const char* const SLOT_FILE_PATH = "Sh\\sysReplay\\replay.dat";

// Builds the word from its lowest byte up, so host byte order and alignment do not matter: 102, 0,
// 0, 0 gives 102.
std::int32_t slotVersion(int slot) {
    const std::uint8_t* p = &replaySlots[slot][REPLAY_SLOT_VERSION_OFFSET];
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

// The file is read into a scratch copy first, so a short or long one leaves
// the slots as they were instead of half-overwritten.
std::uint8_t slotScratch[REPLAY_SLOT_FILE_SIZE];

// Bytes read: the whole file, or -1 when it cannot be opened or is not
// exactly the slot file's size.
long long readSlotFileWhole() {
    const FileLayerHandle file = openLayerFile(SLOT_FILE_PATH);
    if (file == 0) return -1;
    long long n = -1;
    if (layerFileSize(file) == static_cast<long long>(REPLAY_SLOT_FILE_SIZE))
        n = readLayerFile(file, slotScratch, REPLAY_SLOT_FILE_SIZE);
    closeLayerFile(file);
    return n;
}

}  // namespace

void markReplaySlotsEmpty() {
    for (auto& slot : replaySlots) slot[0] = 0;
}

bool installReplaySlotImage(const std::uint8_t* file, std::size_t size) {
    if (file == nullptr || size != REPLAY_SLOT_FILE_SIZE) {
        markReplaySlotsEmpty();
        return false;
    }
    for (int s = 0; s < REPLAY_SLOT_COUNT; ++s) {
        std::memcpy(replaySlots[s], file + static_cast<std::size_t>(s) * REPLAY_SLOT_SIZE, REPLAY_SLOT_SIZE);
        // Only the flag is cleared; the slot's stream stays readable.
        if (slotVersion(s) != REPLAY_SLOT_VERSION) replaySlots[s][0] = 0;
    }
    return true;
}

void readReplaySlotFile() {
    const long long n = readSlotFileWhole();
    // A failed read becomes size 0, which is refused, so it clears the flags by the same path.
    installReplaySlotImage(slotScratch, n < 0 ? 0 : static_cast<std::size_t>(n));
}

bool isReplaySlotUsed(int slot) {
    return slot >= 0 && slot < REPLAY_SLOT_COUNT && replaySlots[slot][0] == 1;
}

int demoSlotForMode(int gameMode, int shipType) {
    switch (gameMode) {
    // Ship types 0 to 3 keep the groups apart: 3 to 6, 7 to 10 and 11 to 14.
    case GAME_MODE_ORIGINAL: return 3 + shipType;
    case GAME_MODE_BOOST: return 7 + shipType;
    case GAME_MODE_UNLIMITED: return 11 + shipType;
    default: return 15;
    }
}

std::uint8_t demoStreamByte(int slot, int frame) {
    if (slot < 0 || slot >= REPLAY_SLOT_COUNT || frame < 0 || frame > REPLAY_SLOT_FRAMES) return 0;
    return replaySlots[slot][static_cast<std::size_t>(frame) + REPLAY_SLOT_STREAM_OFFSET];
}
