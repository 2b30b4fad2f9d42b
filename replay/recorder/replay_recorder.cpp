#include "replay/recorder/recorder.hpp"

#include <cstring>

#include "core/input/input.hpp"
#include "player/joining/joining.hpp"
#include "replay/slots/slots.hpp"

ReplayState replayState;
ReplaySession replaySession;

namespace {

bool isPlayer(int player) { return player == 0 || player == 1; }

std::uint8_t bit(std::uint32_t word, std::uint32_t mask) { return (word & mask) != 0 ? 1 : 0; }

// The input word a button state stands for, with the record's masks.
std::uint32_t wordOfButtons(const std::array<std::uint8_t, REPLAY_BUTTON_BYTES>& state, const InputRecord& in) {
    std::uint32_t word = 0;
    if (state[0] == 1) word += INPUT_DOWN;
    if (state[1] == 1) word += INPUT_LEFT;
    if (state[2] == 1) word += INPUT_RIGHT;
    if (state[3] == 1) word += INPUT_UP;
    if (state[6] == 1) word += static_cast<std::uint32_t>(in.playButton1);
    if (state[7] == 1) word += static_cast<std::uint32_t>(in.playButton2);
    if (state[8] == 1) word += static_cast<std::uint32_t>(in.playButton3);
    if (state[REPLAY_START_BYTE] == 1) word += static_cast<std::uint32_t>(in.startMask);
    return word;
}

// The bits of the input word the button state keeps.
std::uint32_t recordedBits(const InputRecord& in) {
    return INPUT_DOWN | INPUT_LEFT | INPUT_RIGHT | INPUT_UP | static_cast<std::uint32_t>(in.playButton1) |
           static_cast<std::uint32_t>(in.playButton2) | static_cast<std::uint32_t>(in.playButton3) |
           static_cast<std::uint32_t>(in.startMask);
}

// The previous word with its recorded bits taken from the last recorded or
// played frame; bits the file does not keep stay as the pads gave them.
std::uint32_t previousOfFrame(const std::array<std::uint8_t, REPLAY_BUTTON_BYTES>& state, const InputRecord& in) {
    return (in.previous & ~recordedBits(in)) | wordOfButtons(state, in);
}

}  // namespace

void clearReplayCursors() {
    replayState.replayEventCursor = {};
    replayState.replayButtonState = {};
    replaySession.replayPreviousButtonState = {};
}

void startReplayRecording() {
    replayState.replayEventsActive = 1;
    replaySession.replayMode = REPLAY_RECORDING;
    replayState.replayFrame = 0;
    clearReplayCursors();
    std::memset(replayEventFrames, 0, sizeof replayEventFrames);
    std::memset(replayEventButtons, 0, sizeof replayEventButtons);
}

void startReplayPlayback(bool fromSuperPlayList) {
    replaySession.replayMode = REPLAY_PLAYBACK;
    replaySession.replayFromSuperPlayList = fromSuperPlayList ? 1 : 0;
    replayState.replayEventsActive = 1;
    replayState.replayFrame = 0;
    clearReplayCursors();
    replaySession.replayCutFrame = findReplayCutFrame();
}

std::uint32_t findReplayCutFrame() {
    std::uint32_t cut = 0;
    for (int player = 0; player < 2; ++player) {
        const std::uint32_t* frames = replayEventFrames[player];
        // The events the cursor reaches: frames from 1 on, none below the one before.
        std::uint32_t reached = 1;
        int i = 0;
        for (; i < REPLAY_EVENTS_PER_PLAYER && frames[i] >= reached; ++i) reached = frames[i];
        for (; i < REPLAY_EVENTS_PER_PLAYER; ++i)
            if (frames[i] != 0 && (cut == 0 || frames[i] < cut)) cut = frames[i];
    }
    return cut;
}

bool replayReachesItsCut() {
    return replaySession.replayMode == REPLAY_PLAYBACK && replayState.replayEventsActive != 0 &&
           replaySession.replayCutFrame != 0 &&
           static_cast<std::int64_t>(replayState.replayFrame) + 1 >= replaySession.replayCutFrame;
}

std::uint32_t lastReplayEventFrame() {
    std::uint32_t last = 0;
    for (const auto& frames : replayEventFrames)
        for (const std::uint32_t f : frames) last = f > last ? f : last;
    return last;
}

void recordReplayFrame(int player, std::uint32_t word) {
    if (replayState.replayEventsActive == 0 || !isPlayer(player)) return;
    InputRecord& in = inputRecords[player];
    auto& previous = replaySession.replayPreviousButtonState[player];
    // The frame's previous word is the last recorded frame's word, the one a
    // playback has: not the live word of the pass before, which may be one
    // that ran no frame (a frame skipped by the slowdown, the pause).
    in.previous = previousOfFrame(previous, in);
    auto& state = replayState.replayButtonState[player];
    state = {};
    state[0] = bit(word, INPUT_DOWN);
    state[1] = bit(word, INPUT_LEFT);
    state[2] = bit(word, INPUT_RIGHT);
    state[3] = bit(word, INPUT_UP);
    state[6] = bit(word, static_cast<std::uint32_t>(in.playButton1));
    state[7] = bit(word, static_cast<std::uint32_t>(in.playButton2));
    state[8] = bit(word, static_cast<std::uint32_t>(in.playButton3));
    state[REPLAY_START_BYTE] = bit(word, static_cast<std::uint32_t>(in.startMask));
    int& cursor = replayState.replayEventCursor[player];
    for (int i = 0; i < REPLAY_BUTTON_BYTES; ++i) {
        if (state[i] == previous[i]) continue;
        if (cursor >= REPLAY_EVENTS_PER_PLAYER) break;  // the file has no room for more
        replayEventFrames[player][cursor] = static_cast<std::uint32_t>(replayState.replayFrame);
        replayEventButtons[player][cursor] = static_cast<std::uint8_t>(i);
        cursor += 1;
    }
    previous = state;
}

namespace {

void playEvents(int player) {
    InputRecord& in = inputRecords[player];
    in.current = 0;
    auto& state = replayState.replayButtonState[player];
    // The previous word is the last played frame's, as the recorder gave it,
    // also on a pass that plays several frames (fast forward).
    in.previous = previousOfFrame(state, in);
    int& cursor = replayState.replayEventCursor[player];
    const auto frame = static_cast<std::uint32_t>(replayState.replayFrame);
    while (cursor < REPLAY_EVENTS_PER_PLAYER && replayEventFrames[player][cursor] == frame) {
        const int button = replayEventButtons[player][cursor] % REPLAY_BUTTON_BYTES;
        state[button] = state[button] == 0 ? 1 : 0;
        cursor += 1;
    }
    in.current = wordOfButtons(state, in);
}

void playStream(int player) {
    if (playSession.joinStates[player] != JOIN_PLAYING) return;
    InputRecord& in = inputRecords[player];
    const std::uint8_t b = demoStreamByte(replaySession.demoSlotStream, replayState.replayFrame);
    std::uint32_t word = b & (INPUT_DOWN | INPUT_LEFT | INPUT_RIGHT | INPUT_UP);
    if ((b & 0x10) != 0) word += static_cast<std::uint32_t>(in.playButton1);
    if ((b & 0x20) != 0) word += static_cast<std::uint32_t>(in.playButton2);
    if ((b & 0x40) != 0) word += static_cast<std::uint32_t>(in.playButton3);
    in.current = word;
    if (replayState.replayFrame > REPLAY_SLOT_FRAMES - 1) replayState.replayFrame = REPLAY_SLOT_FRAMES - 1;
}

}  // namespace

void playReplayFrame(int player) {
    if (!isPlayer(player)) return;
    if (replayState.replayEventsActive != 0) playEvents(player);
    else playStream(player);
}

void stopReplay() {
    replayState.replayButtonState = {};
    replaySession.replayPreviousButtonState = {};
    replaySession.replayMode = REPLAY_NONE;
}
