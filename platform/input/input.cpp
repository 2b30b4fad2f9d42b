/*
 * Answers each keyboard and joypad query from one of two sources, chosen again at every call by
 * kit::headless(): the pass input that headless_backend holds, or the SDL keyboard and joypads.
 * Headless pad numbers are checked here before they index an array, while the SDL branch hands the
 * number on as given. The functions keep no state of their own.
 */
#include "platform/input.hpp"

#include <cstring>

#include "platform/machine/headless_backend.hpp"
#include "platform/machine/kit_state.hpp"
#include "platform/input/sdl_joypads.hpp"
#include "platform/input/sdl_keyboard.hpp"
#include "platform/machine/window_backend.hpp"

namespace {

// Holds the configured count within 0..HEADLESS_PAD_COUNT, so a number accepted by
// headlessPadExists can index the pad arrays once 1 is taken off.
int headlessPadCount() {
    const int n = kit::state().headless.joypadCount;
    return n < 0 ? 0 : (n > HEADLESS_PAD_COUNT ? HEADLESS_PAD_COUNT : n);
}

bool headlessPadExists(int padNumber) { return padNumber >= 1 && padNumber <= headlessPadCount(); }

}  // namespace

bool readAllKeyStates(unsigned char keys[KEY_CODE_COUNT]) {
    if (keys == nullptr) return false;
    if (kit::headless()) {
        std::memcpy(keys, headless_backend::passInput().keys, KEY_CODE_COUNT);
        return true;
    }
    if (!window_backend::isActive()) return false;
    sdl_keyboard::read(keys);
    return true;
}

int countJoypads() {
    if (kit::headless()) return headlessPadCount();
    return sdl_joypads::count();
}

unsigned int readJoypadState(int padNumber) {
    if (kit::headless())
        return headlessPadExists(padNumber) ? headless_backend::passInput().padWords[padNumber - 1] : 0;
    return sdl_joypads::readState(padNumber);
}

int readJoypadRawState(int padNumber) {
    if (kit::headless())
        return headlessPadExists(padNumber) ? headless_backend::passInput().padHats[padNumber - 1] : -1;
    return sdl_joypads::readHat(padNumber);
}

const char* getJoypadName(int padNumber) {
    if (kit::headless()) {
        // The names are written out for four pads; with a larger constant the extra array slots
        // would be null pointers.
        static_assert(HEADLESS_PAD_COUNT == 4);
        static const char* const names[HEADLESS_PAD_COUNT] = {"Headless pad 1", "Headless pad 2", "Headless pad 3",
                                                              "Headless pad 4"};
        return headlessPadExists(padNumber) ? names[padNumber - 1] : "";
    }
    return sdl_joypads::name(padNumber);
}

void startJoypadRumble(int padNumber, int power0to1000, int milliseconds) {
    // Limited before the branch, so a recorded rumble and a real one get the same power: 1500
    // becomes 1000.
    const int power = power0to1000 < 0 ? 0 : (power0to1000 > 1000 ? 1000 : power0to1000);
    if (kit::headless()) {
        if (headlessPadExists(padNumber)) headless_backend::recordRumble(padNumber, power, milliseconds);
        return;
    }
    sdl_joypads::rumble(padNumber, power, milliseconds);
}
