#pragma once
// Inside platform/ only: raw SDL joysticks as the game's pads 1..N, numbered
// in the order they were opened (the device order at start-up, then
// arrival). A pad pulled out keeps its number for its return
// (platform/pad_slots.hpp) and reads as released meanwhile.

namespace sdl_joypads {

// Opens every joystick present (the settings are read before any event).
void openAll();
void closeAll();
void deviceAdded(int deviceIndex);
void deviceRemoved(int instanceId);

int count();
unsigned int readState(int padNumber);
int readHat(int padNumber);
// ASCII only ('?' for other bytes); "" for no such pad.
const char* name(int padNumber);
void rumble(int padNumber, int power0to1000, int milliseconds);

}  // namespace sdl_joypads
