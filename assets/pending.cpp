// Services of the assets subsystem that are not built yet.
#include "assets/assets.hpp"

void resetImageHandleSlots() {}        // waits for the asset lists' image slots
void resetMusicHandleSlots() {}        // waits for the music tracks
void resetSoundEffectHandleSlots() {}  // waits for the sound-effect table
