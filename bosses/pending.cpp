// Services of the bosses subsystem that are not built yet.
#include "bosses/bosses.hpp"

int extraBossWord = 0;     // waits for the extra boss
void stage3BossPhase2Entry(CMover*) {}     // waits for the stage-3 boss
void stage3BossPhase3Entry(CMover*) {}     // waits for the stage-3 boss
void stage4BossPhase2Entry(CMover*) {}     // waits for the stage-4 boss
void stage4BossPhase3Entry(CMover*) {}     // waits for the stage-4 boss
void stage5BossPhase2Entry(CMover*) {}     // waits for the stage-5 boss
void stage5BossPhase3Entry(CMover*) {}     // waits for the stage-5 boss
void stage5BossPhase4Entry(CMover*) {}     // waits for the stage-5 boss
