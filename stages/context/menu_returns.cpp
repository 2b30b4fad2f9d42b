// The three ways play returns to the menus.
#include "assets/groups/groups.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/loading.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int LOGO_GROUP = 11;
constexpr int MAIN_MENU_GROUP = 3;

// returnToMenus calls this after clearing the pools and before it requests the first menu group,
// so the play images are released before the menu images are asked for.
void releasePlayGroups() {
    releaseStage1Assets();
    releaseStage2Assets();
    releaseStage3Assets();
    releaseStage4Assets();
    releaseStage5Assets();
    releaseTimeAttackAssets();
    releaseEndingImages();
    releaseBreakModeStartImages();
    releaseDoubleBreakImages();
    releaseBossGaugeImages();
    releaseWarningImages();
    releaseStageClearAssets();
    releaseSelectScreenAssets();
    releaseTutorialImages();
    for (int type = 0; type < 4; ++type) releaseShipImages(type);
    releaseAllGamePanelImages();
    releaseRankingViewImages();
    releaseRankingScreenImages();
    releaseGameOverAssets();
    releaseNameEntryImages();
    releaseContinueImages();
}

// The mode and limit must be set before the group is requested. The mode is not switched back
// here: returnToMenus does that itself after the common images.
void loadInBackground(int group) {
    setAsyncLoading(1);
    asyncLoadLimit = 256;
    loadScreenAssetGroup(group);
}

// Identifies a record by the update callback it runs, since the create calls used here hand no
// pointer to the caller. The first live match in pool order wins, and null means none was found.
template <class T, int N>
T* findByUpdate(Pool<T, N>& pool, MoverCallback update) {
    for (T& record : pool)
        if (record.state == MOVER_LIVE && record.onUpdate == update) return &record;
    return nullptr;
}

// The menus as they stand after a play: the title idle behind the main
// menu, bound to the player who played; the menu object it made, ready
// for the caller's page (null when the menus could not be made).
CMover* reopenMainMenu(int player) {
    // This has to come first: it clears the pools and then creates the title screen, whose record
    // the next search looks for by its opening update.
    returnToMenus(true, true);
    CMover* title = findByUpdate(world.attachedPartPool, updateTitleOpening);
    // Replacing the opening update puts the title straight into its idle state. A player value of
    // 1 selects ship2, and any other value selects ship1.
    if (title != nullptr) {
        title->onUpdate = updateTitleIdle;
        title->aimShip = player == 1 ? &world.ship2 : &world.ship1;
        title->alpha = 0;
    }
    createMainMenu(title);
    loadInBackground(MAIN_MENU_GROUP);
    // The menu is found while it still carries its opening update. Both callers then install the
    // update of the page they want, so the search must run before that.
    CMover* menu = findByUpdate(world.menuSpritePool, updateMainMenuOpening);
    if (menu != nullptr) {
        menu->age = 100;
        menu->alpha = 0;
        setMenuPanelFlag(menu, PANEL_OPEN);
    }
    return menu;
}

}  // namespace

void returnToMenus(bool openTitle, bool stopMusic) {
    StageContext& s = world.stage;
    clearAllPools(world, false);
    // Each ship is set up again with the type it already has and with its own input record, 0 for
    // ship1 and 1 for ship2.
    initPlayerShip(&world.ship1, world.ship1.shipType, &inputRecords[0]);
    initPlayerShip(&world.ship2, world.ship2.shipType, &inputRecords[1]);
    releasePlayGroups();
    loadInBackground(LOGO_GROUP);
    lastLoadedStage = 0;
    resetForNewGame();
    resetScoringState();
    if (stopMusic) stopAllMusic();
    setAsyncLoading(1);
    asyncLoadLimit = 256;
    // Both counters restart before the common images are requested, and async loading is switched
    // off only after that request.
    loadWorkCounter = 0;
    loadProgressCounter = 0;
    loadCommonImages();
    setAsyncLoading(0);
    s.inGameFrame = 0;
    s.frame = 0;
    world.scene = menuScene;
    world.screen = menusScreenScript;
    if (openTitle) {
        // When the title screen is created here, the script's frame starts at 2 instead of 0.
        s.frame = 2;
        createTitleScreen();
    }
    playScene.menuOverPlay = 0;
    slowMotion.slowMotionActive = 0;
    bossPractice = 0;
    stageProgress.stageEntryPoint = 0;
    stageProgress.stageStartCode = 0;
}

// The training flag is copied before reopenMainMenu because that call runs resetForNewGame and the
// other resets. Read afterwards, the choice of page would depend on what they leave in the
// session.
void returnToMainMenuAfterPlay(int player) {
    // After a training run the training page comes back instead of the main page.
    const bool training = playSession.trainingFlag != 0;
    CMover* menu = reopenMainMenu(player);
    if (menu != nullptr) menu->onUpdate = training ? updateTrainingMenuOpening : updateMainMenuPage;
    releaseLogoImages();
}

// Reopens the list at the place the player left it. The replaySession fields are read after
// reopenMainMenu, so the resets made there must leave the cursor index, the scroll and the list
// flag alone. A missing menu skips only the menu settings; the logo release and the scan still
// run.
void returnToReplayListAfterPlayback(int player) {
    CMover* menu = reopenMainMenu(player);
    if (menu != nullptr) {
        menu->onDraw = drawReplayListPages;
        setMenuCursor(menu, replaySession.replayListIndex);
        // On this page frictionY carries the scroll position of the list, not a motion value.
        menu->frictionY = replaySession.replayListScroll;
        setMenuPanelFlag(menu, PANEL_OPEN);
    }
    releaseLogoImages();
    if (replaySession.replayFromSuperPlayList != 0) {
        if (menu != nullptr) menu->onUpdate = openSuperPlayReplayList;
        scanSystemReplays();
    } else {
        if (menu != nullptr) menu->onUpdate = openUserReplayList;
        scanUserReplays();
    }
}
