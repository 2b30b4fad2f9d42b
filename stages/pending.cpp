// Services of the stages subsystem that are not built yet.
#include "stages/stages.hpp"

void clearTimeAttackTallies() {}   // waits for the time-attack controllers
void stage5Script(StageContext&) {}      // waits for the stage-5 script
void timeAttackScript(StageContext&) {}  // waits for the time-attack stage
void timeAttackFinishScript(StageContext&) {}  // waits for the time-attack stage
int timeAttackBannerState = 0;                 // waits for the time-attack waves
int timeAttackRunFrames = 0;                   // waits for the time-attack run controller
int timeAttackKillsPerSecond[180] = {};        // waits for the time-attack run controller
void runTimeAttackResults(CMover*) {}          // waits for the time-attack results
const char* timeAttackRankGrade() { return ""; }  // waits for the time-attack results
const char* playRankGradeForScore(std::uint64_t, int) { return ""; }  // waits for the time-attack results
void stage5ExtraBossFight(StageContext&) {}        // waits for the stage-5 late sections
void stage5ExtraBossSecondFight(StageContext&) {}  // waits for the stage-5 late sections
void stage5ScrollStopSection(StageContext&) {}      // waits for the stage-5 boss section
