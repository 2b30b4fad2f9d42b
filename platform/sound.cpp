#include "platform/sound.hpp"

// No sound handle is made yet, so there is nothing to free.
void deleteAllSounds() {}
