#pragma once
// Inside platform/ only: how a raw joystick's readings become the game's pad
// word and hat angle. Pure, so the rules can be checked without a device.

namespace pad_mapping {

// A stick counts as pushed once it is at least half way out: |axis| >= 16384
// of SDL's -32768..32767 range.
constexpr int STICK_THRESHOLD = 16384;
constexpr int BUTTON_COUNT = 24;

// Bits 1 down, 2 left, 4 right, 8 up from the first stick (y grows down).
unsigned int directionBits(int axisX, int axisY);
// Button k (0..23) is bit 16 << k; higher buttons are ignored.
unsigned int buttonBit(int button);
// SDL's hat bits (SDL_HAT_UP 1, RIGHT 2, DOWN 4, LEFT 8) as 1/100 degree
// clockwise from up; -1 for centred or an impossible combination.
int hatHundredths(unsigned int sdlHatBits);

}  // namespace pad_mapping
