// The main menu's pages.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "frontend/mainmenu/mainmenu.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/title/title.hpp"
#include "frontend/windows/windows.hpp"
#include "platform/loading.hpp"
#include "player/joining/joining.hpp"
#include "replay/replay.hpp"

namespace {

constexpr int START_GAME_ROWS = 4;
constexpr int START_GAME_GAP = 2;
constexpr int START_GAME_BACK = 3;
constexpr int RANKING_PAGE_ROWS = 6;
constexpr int RANKING_GAP = 4;
constexpr int RANKING_BACK = 5;
constexpr int STATS_BACK_ROW = 18;
constexpr int OPENING_FRAMES = 10;
constexpr int CLOSING_FRAMES = 10;
constexpr int START_FADE_STEP = 3;
constexpr int TITLE_MUSIC_FADE_STEPS = 60;
constexpr int RANKING_FADE_FRAMES = 20;
constexpr int REPLAY_LIST_GROUP = 16;
constexpr int MODE_SELECT_GROUP = 4;

// The cursor is the caller's local copy, changed through the reference because updateMainMenuPage
// stores that copy in the record after decideMainRow returns; a setMenuCursor here would be
// overwritten. Sound and draw callback are left to the caller.
void openPage(CMover* menu, MoverCallback page, int panelFlag, int& cursor, int newCursor) {
    menu->onUpdate = page;
    setMenuPanelFlag(menu, panelFlag);
    cursor = newCursor;
}

void openReplayList(CMover* menu, int row, MoverCallback page, void (*scan)(), int& cursor) {
    // Order matters: async loading is off while scan runs and on again before the list's asset
    // group is requested.
    setAsyncLoading(0);
    menu->onUpdate = page;
    menu->onDraw = drawReplayListPages;
    menuDecideStep(menu, row);
    scan();  // the folder is read while loading runs in the foreground
    setMenuPanelFlag(menu, PANEL_OPENING);
    menu->frictionY = 0;
    cursor = 0;
    asyncLoadLimit = 256;
    setAsyncLoading(1);
    loadScreenAssetGroup(REPLAY_LIST_GROUP);
}

// The row the cursor is on, as what it is; a row the program's menu lists
// but does not act on takes the decide without a sound or a change.
void decideMainRow(CMover* menu, int& cursor) {
    // The cursor counts rows of the active form, so it is translated to a MainMenuRow before the
    // switch. Kind 5, RANKING, tests bit 0x20 of mainMenuActingRows; the test for -1 comes first
    // because a shift by a negative count is undefined.
    const int kind = mainMenuRowKind(cursor);
    if (kind < 0 || (frontendForm().mainMenuActingRows & (1u << kind)) == 0) return;
    switch (kind) {
        case MAIN_ROW_START_GAME:
            menuDecideStep(menu, MAIN_ROW_START_GAME);
            openPage(menu, updateStartGamePage, PANEL_NONE, cursor, 0);
            break;
        case MAIN_ROW_SETTINGS:
            menuDecideStep(menu, MAIN_ROW_SETTINGS);
            openPage(menu, updateOptionsTopPage, PANEL_NONE, cursor, 0);
            break;
        case MAIN_ROW_TRAINING:
            menuDecideStep(menu, MAIN_ROW_TRAINING);
            menu->onDraw = drawTrainingMenu;
            openPage(menu, updateTrainingMenuOpening, PANEL_OPENING, cursor, 0);
            break;
        case MAIN_ROW_REPLAY: openReplayList(menu, cursor, openUserReplayList, scanUserReplays, cursor); break;
        case MAIN_ROW_SUPERPLAY:
            openReplayList(menu, cursor, openSuperPlayReplayList, scanSystemReplays, cursor);
            break;
        case MAIN_ROW_RANKING:
            menuDecideStep(menu, MAIN_ROW_RANKING);
            openPage(menu, updateRankingMenuPage, PANEL_NONE, cursor, 0);
            break;
        case MAIN_ROW_STATS:
            menu->y = STATS_PAGE_Y;
            menu->onUpdate = updateStatsPage;
            menuDecideStep(menu, MAIN_ROW_STATS);
            setMenuPanelFlag(menu, PANEL_OPENING);
            cursor = STATS_BACK_ROW;
            break;
        case MAIN_ROW_QUIT:
            // No question asked; the main loop saves the settings on its way out.
            quitRequested = 1;
            break;
        default: break;
    }
}

}  // namespace

CMover* createMainMenu(CMover* title) {
    CMover* menu = allocateFromPool(false, world, world.menuSpritePool);
    if (menu == nullptr) return nullptr;
    initMoverAt(menu, nullptr, 320, MAIN_MENU_Y, 0, 0);
    menu->onUpdate = updateMainMenuOpening;
    menu->alpha = 255;
    menu->onDraw = drawOptionsMenuPages;
    menu->parent = title;
    // menuOwnerPlayer derives the player from this pointer, so the copy decides whose input the
    // menu's pages read.
    menu->aimShip = title->aimShip;
    setMenuPanelFlag(menu, PANEL_NONE);
    menu->frictionY = 0;
    return menu;
}

// y is restored because the STATS page moves the record up to 220. The draw callback and age are
// left as they are.
void returnToMainMenuPage(CMover* menu, int cursor, int panelFlag) {
    menu->y = MAIN_MENU_Y;
    setMenuCursor(menu, cursor);
    setMenuPanelFlag(menu, panelFlag);
    menu->onUpdate = updateMainMenuPage;
}

void updateMainMenuOpening(CMover* menu) {
    menu->y = MAIN_MENU_Y;
    // Age is tested before it is raised, so a menu entering at age 0 hands over to the main page
    // on the twelfth call, when age is 11.
    if (menu->age > OPENING_FRAMES) menu->onUpdate = updateMainMenuPage;
    menu->age += 1;
}

void updateMainMenuPage(CMover* menu) {
    if (isMenuBusy(menu)) return;
    const int player = menuOwnerPlayer(menu);
    int cursor = menuCursorStep(menuCursor(menu), frontendForm().mainMenuRowCount, true, player);
    if (isMenuDecidePressed(player)) decideMainRow(menu, cursor);
    if (isMenuCancelPressed(player)) {
        menuCancelStep(menu, cursor);
        menu->onUpdate = updateMainMenuClosing;
        menu->age = 0;
        setMenuPanelFlag(menu, PANEL_NONE);
    }
    menu->age += 1;
    setMenuCursor(menu, cursor);
}

// Age enters as 1, since updateMainMenuPage zeroes it and then adds one, so the tenth call finds
// 11 and releases the menu. Control then returns to the title's PRESS START wait with both players
// out.
void updateMainMenuClosing(CMover* menu) {
    menu->age += 1;
    if (menu->age <= CLOSING_FRAMES) return;
    menu->release();
    if (menu->parent != nullptr) menu->parent->onUpdate = updatePressStartWait;
    playScene.menuOverPlay = 0;
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
}

void updateStartGamePage(CMover* menu) {
    const int player = menuOwnerPlayer(menu);
    const int previous = menuCursor(menu);
    int cursor = skipGapRow(menuCursorStep(previous, START_GAME_ROWS, true, player), previous, START_GAME_GAP);
    bool starting = false;
    if (isMenuDecidePressed(player)) {
        if (cursor == 0 || cursor == 1) {
            playSession.noviceFlag = cursor == 0 ? 1 : 0;
            menu->onUpdate = updateStartGameFade;
            playStartSound();
            // The mode select's assets start loading now so that they can arrive while the fade
            // runs; updateStartGameFade waits for them.
            asyncLoadLimit = 256;
            setAsyncLoading(1);
            loadScreenAssetGroup(MODE_SELECT_GROUP);
            playSession.joinStates[player] = JOIN_JOINING;
            starting = true;  // the game starts even with cancel pressed too
        } else if (cursor == START_GAME_BACK) {
            menuCancelStep(menu, START_GAME_BACK);
            cursor = 0;
            menu->onUpdate = updateMainMenuPage;
        }
    }
    if (!starting && isMenuCancelPressed(player)) {
        menuCancelStep(menu, cursor);
        cursor = 0;
        menu->onUpdate = updateMainMenuPage;
    }
    menu->age += 1;
    setMenuCursor(menu, cursor);
}

// Ends when two conditions meet: alpha has gone from 255 to 0 in steps of 3, which takes 85 calls,
// and no load is pending. With slow loading the menu stays at alpha 0. Menu, title and title
// assets are released before the mode select is spawned.
void updateStartGameFade(CMover* menu) {
    menu->alpha -= START_FADE_STEP;
    if (menu->alpha < 0) menu->alpha = 0;
    menu->age += 1;
    // Once channel 0's level has reached 0 the fade is not requested again, however long the loads
    // take.
    if (world.stage.musicChannelLevels[0].current != 0) fadeOutMusic(0, TITLE_MUSIC_FADE_STEPS);
    if (menu->alpha != 0 || countPendingLoads() != 0) return;
    menu->release();
    if (menu->parent != nullptr) menu->parent->release();
    releaseTitleAssets();
    spawnModeSelectScreen();
    playSession.trainingFlag = 0;
}

void updateRankingMenuPage(CMover* menu) {
    const int player = menuOwnerPlayer(menu);
    const int previous = menuCursor(menu);
    int cursor = skipGapRow(menuCursorStep(previous, RANKING_PAGE_ROWS, true, player), previous, RANKING_GAP);
    const bool decided = isMenuDecidePressed(player);
    // Rows 0 and 1 lead to the local ranking, 2 and 3 to the online one, and the even rows choose
    // novice: row 2 gives noviceFlag 1 with FADE_TO_ONLINE_RANKING.
    if (decided && cursor >= 0 && cursor <= 3) {
        playSession.noviceFlag = cursor == 0 || cursor == 2 ? 1 : 0;
        const int kind = cursor <= 1 ? FADE_TO_LOCAL_RANKING : FADE_TO_ONLINE_RANKING;
        // The result can be ignored, because a request that finds no free fade record is kept and
        // retried.
        requestScreenFade(0, RANKING_FADE_FRAMES, FADE_FULL, kind, 0);
        playTickSound();
        // Marks the menu busy: if the player cancels back while the fade is under way,
        // updateMainMenuPage sees the flag and ignores input.
        menu->kind = 1;
    }
    if ((decided && cursor == RANKING_BACK) || isMenuCancelPressed(player)) {
        menuCancelStep(menu, cursor);
        // Row 5 is the back row here and RANKING on the main page under GAME_FRONTEND, so the
        // cursor lands on the entry this page was opened from.
        cursor = RANKING_BACK;
        menu->onUpdate = updateMainMenuPage;
    }
    menu->age += 1;
    setMenuCursor(menu, cursor);
}

void updateStatsPage(CMover* menu) {
    const int player = menuOwnerPlayer(menu);
    // returnToMainMenuPage stores the cursor itself, so the pinning to row 18 sits in the other
    // branch; done afterwards, it would hand the main page a row outside its eight.
    if (isMenuDecidePressed(player) || isMenuCancelPressed(player)) {
        menuCancelStep(menu, STATS_BACK_ROW);
        returnToMainMenuPage(menu, MAIN_ROW_STATS, PANEL_CLOSING);
    } else {
        setMenuCursor(menu, STATS_BACK_ROW);
    }
    menu->age += 1;
}
