// Services of the stages subsystem that are not built yet.
#include "stages/stages.hpp"

void stage3Script(StageContext&) {}      // waits for the stage-3 script
void stage5Script(StageContext&) {}      // waits for the stage-5 script
void stage3BossSection(StageContext&) {}     // waits for the stage-3 script
void stage5ExtraBossFight(StageContext&) {}        // waits for the stage-5 late sections
void stage5ExtraBossSecondFight(StageContext&) {}  // waits for the stage-5 late sections
void stage5ScrollStopSection(StageContext&) {}      // waits for the stage-5 boss section

