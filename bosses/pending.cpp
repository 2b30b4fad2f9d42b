// Services of the bosses subsystem that are not built yet.
#include "bosses/bosses.hpp"

int gaugeSlideOffset = 0;  // waits for the boss gauge
int extraBossWord = 0;     // waits for the extra boss
int bossPhaseWord = 0;     // waits for the boss routines
int bossWreckWord = 0;     // waits for the boss wrecks
void stage2BossPhase3Update(CMover*) {}  // waits for the stage-2 boss
