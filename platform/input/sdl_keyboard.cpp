/*
 * Fills the game's key array from SDL's keyboard state joined with the taps noted since the last
 * read, translating each scancode by position and layout. read then clears the taps, so a tap
 * counts for one read.
 */
#include "platform/input/sdl_keyboard.hpp"

#include <SDL.h>

#include <cstring>

#include "platform/input/key_codes.hpp"

namespace sdl_keyboard {

namespace {
bool tapped[SDL_NUM_SCANCODES];
}

void noteKeyDown(int scancode) {
    if (scancode > 0 && scancode < SDL_NUM_SCANCODES) tapped[scancode] = true;
}

void forgetTaps() { std::memset(tapped, 0, sizeof tapped); }

void read(unsigned char keys[256]) {
    std::memset(keys, 0, 256);
    int count = 0;
    // This array is brought up to date by event pumping, not by this call.
    const Uint8* down = SDL_GetKeyboardState(&count);
    if (count > SDL_NUM_SCANCODES) count = SDL_NUM_SCANCODES;
    for (int scancode = 1; scancode < count; ++scancode) {
        if (!down[scancode] && !tapped[scancode]) continue;
        const int code =
            key_codes::fromScancode(scancode, SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode)));
        if (code != 0) keys[code] = 1;
    }
    forgetTaps();
}

}  // namespace sdl_keyboard
