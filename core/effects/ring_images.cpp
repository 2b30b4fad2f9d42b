// The ring slots that blasts and effect sprites draw, one image each; the
// common asset list loads its five ring rows straight into them.
#include "core/effects/effects.hpp"

int ringImages[RING_IMAGE_COUNT];
