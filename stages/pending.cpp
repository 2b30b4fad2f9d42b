// Services of the stages subsystem that are not built yet.
#include "stages/stages.hpp"

void clearTimeAttackTallies() {}   // waits for the time-attack controllers
void clearStageBreakStatistics() {}  // waits for the stage result, which keeps them
void stage1Script(StageContext&) {}      // waits for the stage-1 script
void stage2Script(StageContext&) {}      // waits for the stage-2 script
void stage3Script(StageContext&) {}      // waits for the stage-3 script
void stage4Script(StageContext&) {}      // waits for the stage-4 script
void stage5Script(StageContext&) {}      // waits for the stage-5 script
void timeAttackScript(StageContext&) {}  // waits for the time-attack stage
void timeAttackFinishScript(StageContext&) {}  // waits for the time-attack stage
int timeAttackRunFrames = 0;                   // waits for the time-attack run controller
void runTimeAttackResults(CMover*) {}          // waits for the time-attack results
const char* timeAttackRankGrade() { return ""; }  // waits for the time-attack results
void stage4PreBossSection(StageContext&) {}  // waits for the stage-4 script
void spawnDemoBackdrop() {}  // waits for the demonstration stage's background
