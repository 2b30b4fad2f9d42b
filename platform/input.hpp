#pragma once
// Keyboard and joypads. Keys are reported by their DirectInput key codes
// (1 Escape, 44 Z, 200 Up, ...), which the key bindings store.

constexpr int KEY_CODE_COUNT = 256;
constexpr int KEY_ESCAPE = 1;

// One byte per key code, 1 while down. Unknown keys are never set.
// Only while the window has the input focus: otherwise the buffer is left
// untouched and the result is false, so the caller keeps its old state.
bool readAllKeyStates(unsigned char keys[KEY_CODE_COUNT]);

// Joypads are numbered 1..countJoypads() in a stable order: a pad pulled out
// keeps its number, and gets it back when it is plugged in again. Number 0,
// or one with no pad (never there, or pulled out), reads as nothing pressed.
int countJoypads();
// Bits 1 down, 2 left, 4 right, 8 up from the first stick (pushed at least
// half way), and button k (0..23) as bit 16 << k.
unsigned int readJoypadState(int padNumber);
// The first hat in 1/100 degree clockwise from up (0, 4500, ..., 31500), or
// -1 when centred or absent.
int readJoypadRawState(int padNumber);
// The pad's product name in ASCII; "" for no such pad.
const char* getJoypadName(int padNumber);
// Both motors at power 0..1000 for the given time; nothing without a pad.
void startJoypadRumble(int padNumber, int power0to1000, int milliseconds);
