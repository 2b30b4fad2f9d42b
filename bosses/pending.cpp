// Services of the bosses subsystem that are not built yet.
#include "bosses/bosses.hpp"

void stage3BossPhase2Entry(CMover*) {}     // waits for the stage-3 boss
void stage3BossPhase3Entry(CMover*) {}     // waits for the stage-3 boss
void spawnExtraBoss(double, double) {}     // waits for the extra boss
