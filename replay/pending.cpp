// Services of the replays and rankings subsystem that are not built yet.
#include "core/input/input.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/replay.hpp"
#include "frontend/frontend.hpp"

void startNameEntry(int) {}                          // waits for the name entry
void scanUserReplays() {}            // waits for the replay lists
void scanSystemReplays() {}          // waits for the replay lists
// waits for the replay lists: cancel goes back to the main page
void openUserReplayList(CMover* m) {
    if (isMenuCancelPressed(menuOwnerPlayer(m))) {
        menuCancelStep(m, 3);
        m->onDraw = drawOptionsMenuPages;
        returnToMainMenuPage(m, 3, PANEL_CLOSING);
    }
}
// waits for the replay lists: cancel goes back to the main page
void openSuperPlayReplayList(CMover* m) {
    if (isMenuCancelPressed(menuOwnerPlayer(m))) {
        menuCancelStep(m, 4);
        m->onDraw = drawOptionsMenuPages;
        returnToMainMenuPage(m, 4, PANEL_CLOSING);
    }
}
void drawReplayConfirm(CMover* m) { drawOptionsMenuPages(m); }  // waits for the replay lists
void confirmReplayPlayback(CMover*) {}               // waits for the replay lists
void saveReplay(CMover*) {}                          // waits for the save-replay screen
void drawSaveReplayConfirm(CMover* m) { drawMenuMessageWindow(m); }  // waits for the save-replay screen
