// Services of the bosses subsystem that are not built yet.
#include "bosses/bosses.hpp"

int gaugeSlideOffset = 0;  // waits for the boss gauge
