#pragma once
// Inside platform/ only: where the mixer's frames go. A window plays them
// on the SDL audio device (a feeder thread keeps the streams decoded ahead);
// headless runs, and a window with no audio device, mix as the clock
// advances, once a pass, with the streams fed in step.

namespace sound_output {

void open();
void close();
// At the start of every pass.
void onPass();
// A fresh run: every sound freed, the capture and the clock forgotten.
void reset();

}  // namespace sound_output
