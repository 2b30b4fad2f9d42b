#pragma once
// Inside platform/ only: the machine of headless runs — an offscreen GL
// context, scripted input, a virtual clock and no window.
#include <vector>

#include "platform/backend.hpp"

namespace headless_backend {

// 0, or -1 when failInit is set or no GL context can be had.
int open();
void close();
// Starts the next pass and fetches its scripted input; non-zero once
// frameLimit passes have run.
int pump();
void present();
// The input of the current pass (nothing pressed before the first).
const HeadlessInput& passInput();
void recordRumble(int padNumber, int power, int milliseconds);
RumbleRecord rumble(int padNumber);
bool presentedPicture(std::vector<unsigned char>& rgba, int& width, int& height);
// Forgets the input, the rumble log and the kept picture.
void reset();

}  // namespace headless_backend
