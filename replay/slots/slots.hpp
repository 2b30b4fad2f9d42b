#pragma once
// The replay slot file of the mode demonstration, "Sh\sysReplay\replay.dat":
// 20 slots of 324,424 bytes, each a recorded run as one input byte a frame
// (1 down, 2 left, 4 right, 8 up, 0x10/0x20/0x40 the play buttons), its
// result and a version word. Read only; held whole in replaySlots.
#include <cstddef>
#include <cstdint>

// What the rooms below ask of this room (markReplaySlotsEmpty) is declared
// with them in core/services.
#include "core/services/services.hpp"

constexpr int REPLAY_SLOT_COUNT = 20;
constexpr std::size_t REPLAY_SLOT_SIZE = 324424;
constexpr int REPLAY_SLOT_FRAMES = 324000;
constexpr std::size_t REPLAY_SLOT_FILE_SIZE = REPLAY_SLOT_COUNT * REPLAY_SLOT_SIZE;
constexpr std::size_t REPLAY_SLOT_STREAM_OFFSET = 1;
constexpr std::size_t REPLAY_SLOT_VERSION_OFFSET = 324312;
constexpr int REPLAY_SLOT_VERSION = 102;
static_assert(REPLAY_SLOT_FILE_SIZE == 6488480);

extern std::uint8_t replaySlots[REPLAY_SLOT_COUNT][REPLAY_SLOT_SIZE];

// Reads the slot file: on success every slot whose version word is not 102
// has its used flag cleared. A missing file, or one that is not exactly the
// slot file's size, clears every used flag and keeps the rest of the memory.
void readReplaySlotFile();
// The slots from a whole slot file image; anything but exactly the slot
// file's size clears every used flag and keeps the rest. False when refused.
bool installReplaySlotImage(const std::uint8_t* file, std::size_t size);
// The slot's used flag (1 in a written slot the reader accepted).
bool isReplaySlotUsed(int slot);

// The slot the demonstration plays for a game mode and the ship type of the
// target ship: ORIGINAL 3 + t, BOOST 7 + t, UNLIMITED 11 + t, TIME ATTACK 15.
int demoSlotForMode(int gameMode, int shipType);
// The stream byte of replay frame f of the slot: the byte at slot offset f + 1
// (frames outside 0..324,000 read as 0, a slot out of range as 0).
std::uint8_t demoStreamByte(int slot, int frame);
