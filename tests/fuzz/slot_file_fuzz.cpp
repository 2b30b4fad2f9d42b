// libFuzzer target for the demonstration's slot file reader and the stream
// it feeds.
//
// The first byte picks the form: 0 the input as the whole file (refused
// unless exactly the slot file's size); otherwise a file of the exact size
// holding the input at the head of the slot that byte names, so the used
// flags, version words and streams all vary. Every slot's stream is then
// read at frames around its ends, as the player's clamp reaches them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/input/input.hpp"
#include "player/joining/joining.hpp"
#include "replay/recorder/recorder.hpp"
#include "replay/slots/slots.hpp"

InputRecord inputRecords[2];
PlaySession playSession;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    if (data[0] == 0) {
        if (installReplaySlotImage(data + 1, size - 1) && size - 1 != REPLAY_SLOT_FILE_SIZE) __builtin_trap();
        return 0;
    }
    static std::vector<std::uint8_t> image(REPLAY_SLOT_FILE_SIZE);
    std::memset(image.data(), 0, image.size());
    const std::size_t slot = data[0] % REPLAY_SLOT_COUNT;
    const std::size_t n = size - 1;
    std::memcpy(&image[slot * REPLAY_SLOT_SIZE], data + 1, n < REPLAY_SLOT_SIZE ? n : REPLAY_SLOT_SIZE);
    // The version word too, from the input's last bytes.
    if (n >= 4) std::memcpy(&image[slot * REPLAY_SLOT_SIZE + REPLAY_SLOT_VERSION_OFFSET], data + size - 4, 4);
    if (!installReplaySlotImage(image.data(), image.size())) __builtin_trap();

    playSession.joinStates = {JOIN_PLAYING, JOIN_PLAYING};
    replayState.replayEventsActive = 0;
    for (int s = -1; s <= REPLAY_SLOT_COUNT; ++s) {
        replaySession.demoSlotStream = s;
        for (const int f : {0, 1, 2, REPLAY_SLOT_FRAMES - 2, REPLAY_SLOT_FRAMES - 1, REPLAY_SLOT_FRAMES, REPLAY_SLOT_FRAMES + 1}) {
            replayState.replayFrame = f;
            playReplayFrame(0);
            playReplayFrame(1);
            if (replayState.replayFrame > REPLAY_SLOT_FRAMES - 1) __builtin_trap();
        }
        (void)isReplaySlotUsed(s);
    }
    return 0;
}
