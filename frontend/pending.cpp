// Services of the front-end subsystem that are not built yet.
#include "frontend/frontend.hpp"

void idleStageScript(StageContext&) {}  // waits for the menu screens
void buildUnlockItemTable() {}         // waits for the unlock item table
void demoStageScript(StageContext&) {}  // waits for the mode demonstration
void spawnFighterSelect(int) {}          // waits for the fighter select
void spawnContinueCountdown(int) {}      // waits for the continue countdown
CMover* spawnGameOverMenu(CMyShip*, bool) { return nullptr; }  // waits for the game-over menu
bool isPostGameMenu(const CMover*) { return false; }  // waits for the game-over menu
void spawnPauseMenu(int) {}              // waits for the pause menu
void drawWindowFrame(double, double, double, double, double, double, double) {}  // waits for the menu windows
int demoSoundHandle = -1;                // waits for the mode demonstration
