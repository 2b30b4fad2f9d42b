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
void startNarrationMessage() {}          // waits for the narration
void updateTrainingMenuOpening(CMover* m) { backOnCancel(m, 2); }   // waits for the training menu
void updateTrainingMenuPage(CMover* m) { backOnCancel(m, 2); }      // waits for the training menu
void updateTrainingStartWait(CMover* m) { backOnCancel(m, 2); }     // waits for the training menu
void updateTrainingMenuClosing(CMover* m) { backOnCancel(m, 2); }   // waits for the training menu
void drawTrainingMenu(CMover* m) { drawOptionsMenuPages(m); }  // waits for the training menu
bool isTrainingRowDisabled(int, int) { return false; }              // waits for the training menu
void describeTrainingPageRow(CMover*, MenuRowLook&) {}    // waits for the training settings drawing
void startStaffRoll(double, double) {}      // waits for the staff roll
void spawnClearFadeToNameEntry() {}  // waits for the endings
void spawnPostGameWait() {}          // waits for the endings
