// Platform services that are not built yet.
#include "platform/sound.hpp"

int playSoundHandle(int, int, int) { return -1; }  // waits for the mixer
int isSoundPlaying(int) { return 0; }              // waits for the mixer
