/*
 * Keeps the open SDL joysticks in one list and answers queries by pad number, which is a position
 * in that list counted from 1. openAll fills the list through deviceAdded, the same path that
 * hot-plugged devices take, and deviceRemoved takes entries out. Queries with a number outside the
 * list return a neutral value instead of failing.
 */
#include "platform/sdl_joypads.hpp"

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/pad_mapping.hpp"

namespace sdl_joypads {

namespace {

struct Pad {
    SDL_Joystick* joystick;
    SDL_JoystickID id;
    std::string name;
};

std::vector<Pad> pads;

// The pointer is good only until pads changes, since adding or erasing may move the entries.
Pad* find(int padNumber) {
    if (padNumber < 1 || padNumber > static_cast<int>(pads.size())) return nullptr;
    return &pads[static_cast<std::size_t>(padNumber - 1)];
}

// Names go through the game's single-byte text drawing.
std::string asciiName(const char* raw) {
    // Works byte by byte, so a two-byte UTF-8 letter becomes two question marks. A null name gives
    // an empty string.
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
    for (Pad& pad : pads) SDL_JoystickClose(pad.joystick);
    pads.clear();
}

void deviceAdded(int deviceIndex) {
    // Device indexes shift as devices come and go, so pads are matched by instance id, which stays
    // the same while a device is connected.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0) return;
    for (const Pad& pad : pads)
        if (pad.id == id) return;  // opened at start-up, and now announced
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (joystick == nullptr) return;
    pads.push_back({joystick, SDL_JoystickInstanceID(joystick), asciiName(SDL_JoystickName(joystick))});
}

// Takes an instance id, not the device index that deviceAdded gets.
void deviceRemoved(int instanceId) {
    for (auto it = pads.begin(); it != pads.end(); ++it) {
        if (it->id != instanceId) continue;
        SDL_JoystickClose(it->joystick);
        // Later pads move down one number: when pad 1 of 3 goes, pads 2 and 3 become 1 and 2.
        pads.erase(it);
        return;
    }
}

int count() { return static_cast<int>(pads.size()); }

unsigned int readState(int padNumber) {
    Pad* pad = find(padNumber);
    if (pad == nullptr) return 0;
    SDL_Joystick* j = pad->joystick;
    unsigned int word = 0;
    // A device with fewer than two axes gives no direction bits, but its buttons still count.
    if (SDL_JoystickNumAxes(j) >= 2)
        word = pad_mapping::directionBits(SDL_JoystickGetAxis(j, 0), SDL_JoystickGetAxis(j, 1));
    const int buttons = SDL_JoystickNumButtons(j);
    for (int k = 0; k < buttons && k < pad_mapping::BUTTON_COUNT; ++k)
        if (SDL_JoystickGetButton(j, k)) word |= pad_mapping::buttonBit(k);
    return word;
}

int readHat(int padNumber) {
    Pad* pad = find(padNumber);
    // -1 stands for both no such pad and a pad without a hat.
    if (pad == nullptr || SDL_JoystickNumHats(pad->joystick) < 1) return -1;
    return pad_mapping::hatHundredths(SDL_JoystickGetHat(pad->joystick, 0));
}

const char* name(int padNumber) {
    Pad* pad = find(padNumber);
    // The text belongs to the pad entry, so the pointer must not be kept across a device change.
    return pad ? pad->name.c_str() : "";
}

void rumble(int padNumber, int power0to1000, int milliseconds) {
    Pad* pad = find(padNumber);
    if (pad == nullptr || milliseconds <= 0) return;
    // Scales 0 to 1000 onto SDL's 16-bit range: 500 gives 32767 and 1000 gives 65535. Both motors
    // get the same strength.
    const Uint16 strength = static_cast<Uint16>(power0to1000 * 65535 / 1000);
    SDL_JoystickRumble(pad->joystick, strength, strength, static_cast<Uint32>(milliseconds));
}

}  // namespace sdl_joypads
