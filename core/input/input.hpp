#pragma once
// Per-player input: each frame the player's joypad and the keys of the
// player's key bindings are merged into one button word, which all game logic
// tests against the masks of the player's record.
#include <array>
#include <cstdint>

#include "core/records/records.hpp"

// Bits of the button word. Pad button k is 16 << k; keyboard bindings merge
// in the mask of the action they are bound to.
constexpr std::uint32_t INPUT_DOWN = 1;
constexpr std::uint32_t INPUT_LEFT = 2;
constexpr std::uint32_t INPUT_RIGHT = 4;
constexpr std::uint32_t INPUT_UP = 8;
// The held-start bit that counts as "nothing held" for the menus.
constexpr std::uint32_t INPUT_HELD_START = 0x10000;

using MaskWords6 = std::array<int, 6>;
#define INPUT_RECORD_FIELDS(X)                                                                  \
    X(std::uint32_t, current, 0)   /* button word of this frame */                              \
    X(std::uint32_t, previous, 0)  /* button word of the previous frame */                      \
    X(std::uint8_t, enabled, 0)    /* the pad is read only while set */                         \
    X(int, playButton1, 0)                                                                       \
    X(int, playButton2, 0)                                                                       \
    X(int, playButton3, 0)                                                                       \
    X(int, decideMask, 0)                                                                        \
    X(int, cancelMask, 0)                                                                        \
    X(int, pauseMask, 0)                                                                         \
    X(MaskWords6, masksAfterPause, {}) /* set by the reset; no reader */                        \
    X(int, startMask, 0)                                                                         \
    X(IntPair, masksAfterStart, {})    /* set by the reset; no reader */                        \
    X(int, repeatDelay, 0)         /* menu key-repeat counter, -1 per pad read, never below 0 */
VANTACORE_RECORD(InputRecord, INPUT_RECORD_FIELDS)

extern InputRecord inputRecords[2];  // [0] player 1, [1] player 2
// One byte per DirectInput key code, 1 = down.
extern std::uint8_t keyStates[256];

// Reads the pad into the record: the old word moves to `previous`.
void readPadInput(InputRecord* record, int padNumber);
// Merges both players' bound keys into their current words.
void readKeyboardInput();

// The direction bits of a point-of-view hat angle in hundredths of a degree;
// 0 for centred and for angles between the eight directions.
std::uint32_t hatDirectionBits(int hatAngle);
// The pad step of readPadInput with the pad's readings given: `padWord` is
// taken only while the record is enabled; the hat is merged regardless.
void storePadState(InputRecord* record, std::uint32_t padWord, int hatAngle);
// The bound keys of one player (0 or 1) that are down in `keys` merged into
// the record's current word.
struct Settings;
void mergeKeyBindings(InputRecord* record, const Settings& settings, int player, const std::uint8_t* keys);

// False exactly for 2^1 .. 2^27, the masks a button can hold.
bool isNotSingleButtonMask(int value);
// Gives `slot` (one of the record's masks) the bit `newBit`; a mask of the
// group that held newBit takes the slot's old value (result 1), so no two
// masks of a group share a bit. Group: decide and cancel when menuGroup, else
// the three play buttons and pause.
int swapButtonAssignment(InputRecord* record, int* slot, int newBit, bool menuGroup);
// The previous word is 0 or only the held-start bit.
bool noButtonHeld(const InputRecord* record);
