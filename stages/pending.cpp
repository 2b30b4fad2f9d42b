// Services of the stages subsystem that are not built yet.
#include "stages/stages.hpp"

void drawShutterPiece(CMover*) {}  // waits for the stage transition
void restoreStageSnapshot() {}     // waits for the stage-start snapshot
void clearTimeAttackTallies() {}   // waits for the time-attack controllers
void beginStageTransition(int) {}              // waits for the stage transition
void returnToMenus(bool, bool) {}              // waits for the returns to the menus
void returnToMainMenuAfterPlay(int) {}         // waits for the returns to the menus
void returnToReplayListAfterPlayback(int) {}   // waits for the returns to the menus
void clearStageBreakStatistics() {}  // waits for the stage result, which keeps them
