// Services of the bosses subsystem that are not built yet.
#include "bosses/bosses.hpp"

void stage3BossPhase2Entry(CMover*) {}     // waits for the stage-3 boss
void stage3BossPhase3Entry(CMover*) {}     // waits for the stage-3 boss
void stage3BossCannonOpen(CMover*) {}          // waits for the stage-3 boss
void spawnStage3BossTurret(int, CMover*, double, double) {}       // waits for the stage-3 boss
void spawnStage3BossSmallTurret(int, CMover*, double, double) {}  // waits for the stage-3 boss
void spawnStage3BossFiringPart(CMover*, double, double) {}        // waits for the stage-3 boss
