// Services of the player subsystem that are not built yet.
#include "player/lock_on.hpp"
#include "player/player.hpp"





int breakDamageWord = 0;                             // waits for break mode
void clearStageBreakStatistics() {}                  // waits for break mode







void resetPlayPanelValues() {}                       // waits for the HUD and side panels
