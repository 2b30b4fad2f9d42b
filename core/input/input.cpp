/*
 * Builds one button word per player and frame from the pad and the bound keys. The pad step moves
 * the current word to previous and starts a new one, and the keyboard step then adds its bits to
 * it. The pad must therefore be read first; otherwise the key bits would end up in previous. Both
 * steps share inputRecords, while keyStates keeps the last keyboard reading. The remaining
 * functions exchange button masks and test for released buttons.
 */
#include "core/input/input.hpp"

#include <cstring>

#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "platform/input.hpp"
#include "platform/kit.hpp"

InputRecord inputRecords[2] = {};
std::uint8_t keyStates[256] = {};

namespace {

struct HatDirection {
    int angle;  // hundredths of a degree
    std::uint32_t bits;
};

// Only the eight exact directions count; anything between them adds nothing.
constexpr HatDirection HAT_DIRECTIONS[] = {
    {0, INPUT_UP},
    {4500, INPUT_UP | INPUT_RIGHT},
    {9000, INPUT_RIGHT},
    {13500, INPUT_DOWN | INPUT_RIGHT},
    {18000, INPUT_DOWN},
    {22500, INPUT_DOWN | INPUT_LEFT},
    {27000, INPUT_LEFT},
    {31500, INPUT_UP | INPUT_LEFT},
};

// Codes outside 0..255 count as not pressed, so an unbound action can hold such a value without
// reading past the table.
bool keyIsDown(const std::uint8_t* keys, int code) { return code >= 0 && code < 256 && keys[code] == 1; }

}  // namespace

std::uint32_t hatDirectionBits(int hatAngle) {
    for (const HatDirection& direction : HAT_DIRECTIONS)
        if (direction.angle == hatAngle) return direction.bits;
    return 0;
}

void storePadState(InputRecord* record, std::uint32_t padWord, int hatAngle) {
    if (record == nullptr) return;
    record->previous = record->current;
    record->current = record->enabled ? padWord : 0;
    record->current |= hatDirectionBits(hatAngle);
    // Stops at 0, and a negative value is also brought back to 0.
    if (record->repeatDelay > 0) record->repeatDelay -= 1;
    else record->repeatDelay = 0;
}

void readPadInput(InputRecord* record, int padNumber) {
    if (record == nullptr) return;
    const std::uint32_t padWord = record->enabled ? readJoypadState(padNumber) : 0;
    storePadState(record, padWord, readJoypadRawState(padNumber));
}

void mergeKeyBindings(InputRecord* record, const Settings& s, int player, const std::uint8_t* keys) {
    if (record == nullptr || keys == nullptr || player < 0 || player > 1) return;
    const auto bound = [&](int action) { return keyIsDown(keys, s.keyCodes[action][player]); };
    std::uint32_t word = 0;
    if (bound(KEY_ACTION_DOWN)) word |= INPUT_DOWN;
    if (bound(KEY_ACTION_UP)) word |= INPUT_UP;
    if (bound(KEY_ACTION_LEFT)) word |= INPUT_LEFT;
    if (bound(KEY_ACTION_RIGHT)) word |= INPUT_RIGHT;
    // The key adds the mask the action currently has, so game logic needs one test for pad and
    // keyboard.
    if (bound(KEY_ACTION_PLAY1)) word |= static_cast<std::uint32_t>(record->playButton1);
    if (bound(KEY_ACTION_PLAY2)) word |= static_cast<std::uint32_t>(record->playButton2);
    if (bound(KEY_ACTION_PLAY3)) word |= static_cast<std::uint32_t>(record->playButton3);
    if (bound(KEY_ACTION_START)) word |= static_cast<std::uint32_t>(record->startMask);
    record->current |= word;
}

void readKeyboardInput() {
    if (menuChoices.keyboardBlocked) {
        // Clearing the table keeps keys from appearing held while the keyboard is blocked. The
        // inactive-window return below leaves the last states in place but merges nothing.
        std::memset(keyStates, 0, sizeof keyStates);
        return;
    }
    if (!isWindowActive()) return;
    // A read refused because the focus went meanwhile counts as inactive.
    if (!readAllKeyStates(keyStates)) return;
    mergeKeyBindings(&inputRecords[0], settings, 0, keyStates);
    mergeKeyBindings(&inputRecords[1], settings, 1, keyStates);
}

bool isNotSingleButtonMask(int value) {
    for (int k = 1; k <= 27; ++k)
        if (value == (1 << k)) return false;
    return true;
}

int swapButtonAssignment(InputRecord* record, int* slot, int newBit, bool menuGroup) {
    if (record == nullptr || slot == nullptr) return 0;
    int* const menuMasks[] = {&record->decideMask, &record->cancelMask};
    int* const playMasks[] = {&record->playButton1, &record->playButton2, &record->playButton3, &record->pauseMask};
    int* const* group = menuGroup ? menuMasks : playMasks;
    const int groupSize = menuGroup ? 2 : 4;
    // Saved first because slot normally points into the group being searched. With decide 16 and
    // cancel 32, giving decide 32 turns cancel into 16 and returns 1.
    const int old = *slot;
    for (int i = 0; i < groupSize; ++i) {
        if (*group[i] != newBit) continue;
        *group[i] = old;
        *slot = newBit;
        return 1;
    }
    *slot = newBit;
    return 0;
}

bool noButtonHeld(const InputRecord* record) {
    if (record == nullptr) return true;
    // Looks at the previous frame's word, not the current one, and the held-start bit passes only
    // when it is alone.
    return record->previous == 0 || record->previous == INPUT_HELD_START;
}
