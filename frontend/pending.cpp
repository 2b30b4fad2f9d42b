// Services of the front-end subsystem that are not built yet.
#include "frontend/frontend.hpp"

void idleStageScript(StageContext&) {}  // waits for the menu screens
void buildUnlockItemTable() {}         // waits for the unlock item table
void demoStageScript(StageContext&) {}  // waits for the mode demonstration
int shipSkinChoice = 0;                  // waits for the ship select
unsigned char typeZVariantFlag = 0;      // waits for the ship select
unsigned char trainingFlag = 0;          // waits for the training menu
CMover* trainingMenuObject = nullptr;    // waits for the training menu
void startTrainingStage() {}             // waits for the training menu
int trainingPlayer = 0;                  // waits for the training menu
unsigned char midGameJoinFlag = 0;       // waits for the fighter select
int pressStartPromptWord = -1;           // waits for the title
void spawnFighterSelect(int) {}          // waits for the fighter select
void spawnContinueCountdown(int) {}      // waits for the continue countdown
CMover* spawnGameOverMenu(CMyShip*, bool) { return nullptr; }  // waits for the game-over menu
bool isPostGameMenu(const CMover*) { return false; }  // waits for the game-over menu
void spawnPauseMenu(int) {}              // waits for the pause menu
void drawWindowFrame(double, double, double, double, double, double, double) {}  // waits for the menu windows
int demoSoundHandle = -1;                // waits for the mode demonstration
void createTitleScreen() {}                 // waits for the title
void createMainMenu(CMover*) {}             // waits for the main menu
void updateTitleOpening(CMover*) {}         // waits for the title
void updateTitleIdle(CMover*) {}            // waits for the title
void updateMainMenuOpening(CMover*) {}      // waits for the main menu
void updateMainMenuPage(CMover*) {}         // waits for the main menu
void updateTrainingMenuOpening(CMover*) {}  // waits for the training menu
void updateReplayListOpening(CMover*) {}    // waits for the replay lists
void updateSystemReplayListOpening(CMover*) {}  // waits for the replay lists
void drawReplayConfirm(CMover*) {}          // waits for the replay lists
int replayListSavedCursor = 0;              // waits for the replay lists
int replayListSavedScroll = 0;              // waits for the replay lists
unsigned char replayListWasSystem = 0;      // waits for the replay lists
void startStaffRoll(double, double) {}      // waits for the staff roll
void spawnClearFadeToNameEntry() {}  // waits for the endings
void spawnPostGameWait() {}          // waits for the endings
