/*
 * Drives the pad code with SDL's virtual joysticks. plugIn and pullOut change the devices, but
 * sdl_joypads learns of it only when handleEvents passes on the queued events, so handleEvents
 * belongs after them, and after press or setHat. start must come first and stop last. Each virtual
 * pad is held open here by a reference separate from the one sdl_joypads opens.
 */
#include "platform/input/virtual_pads.hpp"

#include <SDL.h>

#include <cstring>

#include "platform/input/sdl_joypads.hpp"

namespace virtual_pads {

namespace {

constexpr int PAD_LIMIT = 8;

struct Plugged {
    SDL_Joystick* joystick;  // our own reference, for setting its state
    SDL_JoystickID id;
};
Plugged plugged[PAD_LIMIT];

Plugged* find(int handle) {
    for (Plugged& p : plugged)
        if (p.joystick != nullptr && p.id == handle) return &p;
    return nullptr;
}

// An index is valid only until the device list changes, so it is looked up from the id each time;
// -1 when the device is gone.
int deviceIndexOf(SDL_JoystickID id) {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) return i;
    return -1;
}

}  // namespace

bool start() {
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
    sdl_joypads::openAll();
    return true;
}

void stop() {
    for (Plugged& p : plugged)
        if (p.joystick != nullptr) pullOut(p.id);
    // Passes the removals on to sdl_joypads while SDL's joystick part still runs.
    handleEvents();
    sdl_joypads::closeAll();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

int plugIn(int product) {
    Plugged* slot = nullptr;
    for (Plugged& p : plugged) {
        if (p.joystick != nullptr) continue;
        slot = &p;
        break;
    }
    if (slot == nullptr) return -1;
    SDL_VirtualJoystickDesc desc;
    std::memset(&desc, 0, sizeof desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 2;
    desc.nbuttons = 4;
    desc.nhats = 1;
    desc.vendor_id = 0x1209;  // the shared test vendor number
    // The product becomes part of the device's GUID, the identity by which pad_slots tells kinds
    // apart.
    desc.product_id = static_cast<Uint16>(product);
    desc.name = "virtual pad";
    const int deviceIndex = SDL_JoystickAttachVirtualEx(&desc);
    if (deviceIndex < 0) return -1;
    SDL_Joystick* joystick = SDL_JoystickOpen(deviceIndex);
    if (joystick == nullptr) {
        SDL_JoystickDetachVirtual(deviceIndex);
        return -1;
    }
    *slot = {joystick, SDL_JoystickInstanceID(joystick)};
    return slot->id;
}

bool pullOut(int handle) {
    Plugged* p = find(handle);
    if (p == nullptr) return false;
    const int deviceIndex = deviceIndexOf(p->id);
    // The reference is closed and the entry freed even when detaching fails; the result tells only
    // whether SDL detached the device.
    const bool detached = deviceIndex >= 0 && SDL_JoystickDetachVirtual(deviceIndex) == 0;
    SDL_JoystickClose(p->joystick);
    *p = {};
    return detached;
}

void press(int handle, int button, bool down) {
    if (Plugged* p = find(handle)) SDL_JoystickSetVirtualButton(p->joystick, button, down ? 1 : 0);
}

void setHat(int handle, unsigned int sdlHatBits) {
    if (Plugged* p = find(handle)) SDL_JoystickSetVirtualHat(p->joystick, 0, static_cast<Uint8>(sdlHatBits));
}

void handleEvents() {
    SDL_JoystickUpdate();
    SDL_PumpEvents();
    SDL_Event events[32];
    int n = 0;
    // Takes up to 32 events at a time until none is left: 40 waiting events come out as 32, then
    // 8.
    while ((n = SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_JOYDEVICEADDED, SDL_JOYDEVICEREMOVED)) > 0) {
        for (int i = 0; i < n; ++i) {
            if (events[i].type == SDL_JOYDEVICEADDED) sdl_joypads::deviceAdded(events[i].jdevice.which);
            if (events[i].type == SDL_JOYDEVICEREMOVED) sdl_joypads::deviceRemoved(events[i].jdevice.which);
        }
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

}  // namespace virtual_pads
