#pragma once
// Inside platform/ only: the keyboard of the window backend.

namespace sdl_keyboard {

// A key went down during the event pump. A tap pressed and released between
// two reads is still reported down once.
void noteKeyDown(int scancode);
void forgetTaps();
// All 256 key-code bytes, 1 while down.
void read(unsigned char keys[256]);

}  // namespace sdl_keyboard
