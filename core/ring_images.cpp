// The ring slots that blasts and effect sprites draw; the common asset list fills them.
#include "core/effects.hpp"

int ringImages[RING_IMAGE_COUNT];
