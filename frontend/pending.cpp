// Services of the front-end subsystem that are not built yet.
#include "frontend/frontend.hpp"
#include "frontend/mainmenu/mainmenu.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/pause/pause.hpp"
#include "frontend/windows/windows.hpp"

namespace {
// A page of a screen not built yet: cancel goes back to the main page, or
// without a parent to the pause list's SETTINGS row.
void backOnCancel(CMover* menu, int row) {
    if (isMenuCancelPressed(menuOwnerPlayer(menu))) {
        menuCancelStep(menu, row);
        menu->onDraw = drawOptionsMenuPages;
        if (menu->parent != nullptr) {
            returnToMainMenuPage(menu, row, PANEL_NONE);
        } else {
            menu->onUpdate = updatePausePage;
            setMenuCursor(menu, pauseSettingsRow(menu));
        }
    }
    menu->age += 1;
}
}  // namespace

CMover* trainingMenuObject = nullptr;    // waits for the training menu
void startTrainingStage() {}             // waits for the training menu
void spawnFighterSelect(int) {}          // waits for the fighter select
void spawnContinueCountdown(int) {}      // waits for the continue countdown
CMover* spawnGameOverMenu(CMyShip*, bool) { return nullptr; }  // waits for the game-over menu
bool isPostGameMenu(const CMover*) { return false; }  // waits for the game-over menu
void updateContinueCountdown(CMover*) {}  // waits for the continue countdown
void updateFighterSelect(CMover*) {}      // waits for the fighter select
void updateOptionsTopPage(CMover* m) { backOnCancel(m, 1); }        // waits for the options pages
void updateScreenPage(CMover* m) { backOnCancel(m, 1); }            // waits for the options pages
void updateResolutionConfirmPage(CMover* m) { backOnCancel(m, 1); } // waits for the options pages
void updateSystemPage(CMover* m) { backOnCancel(m, 1); }            // waits for the options pages
void updateKeyPage(CMover* m) { backOnCancel(m, 1); }               // waits for the key settings pages
void updateControllerPage(CMover* m) { backOnCancel(m, 1); }        // waits for the key settings pages
void updateKeyboardPage(CMover* m) { backOnCancel(m, 1); }          // waits for the key settings pages
void updateSoundPage(CMover* m) { backOnCancel(m, 1); }             // waits for the options pages
void updateTrainingMenuOpening(CMover* m) { backOnCancel(m, 2); }   // waits for the training menu
void updateTrainingMenuPage(CMover* m) { backOnCancel(m, 2); }      // waits for the training menu
void updateTrainingStartWait(CMover* m) { backOnCancel(m, 2); }     // waits for the training menu
void updateTrainingMenuClosing(CMover* m) { backOnCancel(m, 2); }   // waits for the training menu
void drawTrainingMenu(CMover* m) { drawOptionsMenuPages(m); }  // waits for the training menu
void drawResolutionConfirmPage(CMover* m) { drawOptionsMenuPages(m); drawMenuMessageWindow(m); }  // waits for the options pages
bool screenPageRowLocked(const CMover*, int) { return false; }      // waits for the options pages
bool soundPageRowLocked(const CMover*, int) { return false; }       // waits for the options pages
bool keyPageRowLocked(const CMover*, int) { return false; }         // waits for the key settings pages
bool controllerPageRowLocked(const CMover*, int) { return false; }  // waits for the key settings pages
bool isTrainingRowDisabled(int, int) { return false; }              // waits for the training menu
void describeScreenPageRow(CMover*, MenuRowLook&) {}      // waits for the options pages drawing
void describeSystemPageRow(CMover*, MenuRowLook&) {}      // waits for the options pages drawing
void describeControllerPageRow(CMover*, MenuRowLook&) {}  // waits for the options pages drawing
void describeKeyboardPageRow(CMover*, MenuRowLook&) {}    // waits for the options pages drawing
void describeSoundPageRow(CMover*, MenuRowLook&) {}       // waits for the options pages drawing
void describeTrainingPageRow(CMover*, MenuRowLook&) {}    // waits for the training settings drawing
int replayListSavedCursor = 0;              // waits for the replay lists
int replayListSavedScroll = 0;              // waits for the replay lists
unsigned char replayListWasSystem = 0;      // waits for the replay lists
void startStaffRoll(double, double) {}      // waits for the staff roll
void spawnClearFadeToNameEntry() {}  // waits for the endings
void spawnPostGameWait() {}          // waits for the endings
