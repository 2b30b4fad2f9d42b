/*
 * Reads SDL joysticks as numbered pads. deviceAdded opens a device and asks pad_slots for its
 * number, deviceRemoved closes it and leaves the number vacant, and the reading calls go through
 * find, so a missing pad yields a neutral value. slots and pads are parallel: pad number n is
 * index n - 1 in both, and they must change together. SDL's joystick part must be running before
 * openAll.
 */
#include "platform/input/sdl_joypads.hpp"

#include <SDL.h>

#include <string>

#include "platform/input/pad_mapping.hpp"
#include "platform/input/pad_slots.hpp"

namespace sdl_joypads {

namespace {

struct Pad {
    SDL_Joystick* joystick;  // null while the pad's number waits for it
    std::string name;
};

pad_slots::Table slots;
Pad pads[pad_slots::SLOT_LIMIT];

// A pad that was pulled out, or never was, reads as nothing pressed.
SDL_Joystick* find(int padNumber) {
    // instanceAt also rejects numbers out of range, which keeps the index below in bounds.
    if (pad_slots::instanceAt(slots, padNumber) < 0) return nullptr;
    SDL_Joystick* joystick = pads[padNumber - 1].joystick;
    // A pulled-out device reads as released even before its removal event is handled.
    return (joystick != nullptr && SDL_JoystickGetAttached(joystick)) ? joystick : nullptr;
}

// Names go through the game's single-byte text drawing.
std::string asciiName(const char* raw) {
    std::string out;
    for (const char* p = raw ? raw : ""; *p != '\0'; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        out += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    }
    return out;
}

}  // namespace

void openAll() {
    const int n = SDL_NumJoysticks();
    for (int i = 0; i < n; ++i) deviceAdded(i);
}

void closeAll() {
    for (Pad& pad : pads) {
        if (pad.joystick != nullptr) SDL_JoystickClose(pad.joystick);
        pad = Pad{};
    }
    pad_slots::clear(slots);
}

// Takes a device index, which shifts as devices come and go, whereas deviceRemoved takes the
// lasting instance id; SDL's two device events carry these same values.
void deviceAdded(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0) return;
    // Opened at start-up and announced again by the first event pump.
    for (int n = 1; n <= pad_slots::count(slots); ++n)
        if (pad_slots::instanceAt(slots, n) == id) return;
    // SDL counts the opens of a device, so opening a listed pad again would need a second close;
    // hence the check above.
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (joystick == nullptr) return;
    char identity[pad_slots::IDENTITY_LENGTH];
    SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick), identity, sizeof identity);
    const int number = pad_slots::arrive(slots, SDL_JoystickInstanceID(joystick), identity);
    if (number == 0) {
        SDL_JoystickClose(joystick);
        return;
    }
    Pad& pad = pads[number - 1];
    if (pad.joystick != nullptr) SDL_JoystickClose(pad.joystick);
    pad = {joystick, asciiName(SDL_JoystickName(joystick))};
}

void deviceRemoved(int instanceId) {
    const int number = pad_slots::leave(slots, instanceId);
    if (number == 0) return;
    Pad& pad = pads[number - 1];
    if (pad.joystick != nullptr) SDL_JoystickClose(pad.joystick);
    pad.joystick = nullptr;
}

int count() { return pad_slots::count(slots); }

unsigned int readState(int padNumber) {
    SDL_Joystick* j = find(padNumber);
    if (j == nullptr) return 0;
    unsigned int word = 0;
    if (SDL_JoystickNumAxes(j) >= 2)
        word = pad_mapping::directionBits(SDL_JoystickGetAxis(j, 0), SDL_JoystickGetAxis(j, 1));
    const int buttons = SDL_JoystickNumButtons(j);
    for (int k = 0; k < buttons && k < pad_mapping::BUTTON_COUNT; ++k)
        if (SDL_JoystickGetButton(j, k)) word |= pad_mapping::buttonBit(k);
    return word;
}

int readHat(int padNumber) {
    SDL_Joystick* j = find(padNumber);
    if (j == nullptr || SDL_JoystickNumHats(j) < 1) return -1;
    return pad_mapping::hatHundredths(SDL_JoystickGetHat(j, 0));
}

// The pointer leads into the pad's own string, so it holds only until that entry is next assigned.
const char* name(int padNumber) {
    return find(padNumber) != nullptr ? pads[padNumber - 1].name.c_str() : "";
}

void rumble(int padNumber, int power0to1000, int milliseconds) {
    SDL_Joystick* j = find(padNumber);
    if (j == nullptr || milliseconds <= 0) return;
    // Scales 0..1000 to SDL's 0..65535: 500 gives 32767 and 1000 gives 65535.
    const Uint16 strength = static_cast<Uint16>(power0to1000 * 65535 / 1000);
    SDL_JoystickRumble(j, strength, strength, static_cast<Uint32>(milliseconds));
}

}  // namespace sdl_joypads
