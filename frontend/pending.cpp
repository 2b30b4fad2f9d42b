// Services of the front-end subsystem that are not built yet.
#include "frontend/frontend.hpp"
#include "frontend/play_mode_words.hpp"

void idleStageScript(StageContext&) {}  // waits for the menu screens
void buildUnlockItemTable() {}         // waits for the unlock item table
void demoStageScript(StageContext&) {}  // waits for the mode demonstration
