// Services of the stages subsystem that are not built yet.
#include "stages/stages.hpp"

void clearTimeAttackTallies() {}   // waits for the time-attack controllers
void timeAttackScript(StageContext&) {}  // waits for the time-attack stage
void timeAttackFinishScript(StageContext&) {}  // waits for the time-attack stage
int timeAttackBannerState = 0;                 // waits for the time-attack waves
int timeAttackRunFrames = 0;                   // waits for the time-attack run controller
int timeAttackKillsPerSecond[180] = {};        // waits for the time-attack run controller
void runTimeAttackResults(CMover*) {}          // waits for the time-attack results
const char* timeAttackRankGrade() { return ""; }  // waits for the time-attack results
const char* playRankGradeForScore(std::uint64_t, int) { return ""; }  // waits for the time-attack results
