#pragma once
// Inside platform/ only: SDL's virtual joysticks, so that the pad code of the
// window backend (numbering, hot-plugging, reading) can be checked on a
// machine without pads. Nothing in the game uses it.

namespace virtual_pads {

// SDL's joystick part and the pads already present, as the window opens them.
bool start();
// Pulls out every virtual pad and stops SDL's joystick part.
void stop();
// Plugs in a pad with 2 axes, 4 buttons and a hat; pads of one product are
// one kind. Returns a handle, or -1.
int plugIn(int product);
bool pullOut(int handle);
void press(int handle, int button, bool down);
// SDL's hat bits: up 1, right 2, down 4, left 8.
void setHat(int handle, unsigned int sdlHatBits);
// Hands the device events to the pad code, as the window's event pump does,
// and brings the pads' states up to date.
void handleEvents();

}  // namespace virtual_pads
