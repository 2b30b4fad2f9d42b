// Services of the bosses subsystem that are not built yet.
#include "bosses/bosses.hpp"

void spawnExtraBoss(double, double) {}     // waits for the extra boss
