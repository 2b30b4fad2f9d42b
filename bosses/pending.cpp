// Services of the bosses subsystem that are not built yet.
#include "bosses/bosses.hpp"

void stage2BossPhase3Update(CMover*) {}  // waits for the stage-2 boss
