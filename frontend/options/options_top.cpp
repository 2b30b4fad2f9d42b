// The options top page and the way back out of it: to the main menu page
// when the options were opened from there, to the pause page otherwise.
#include <algorithm>

#include "assets/audio/audio.hpp"
#include "core/settings/settings.hpp"
#include "frontend/frontend.hpp"
#include "frontend/mainmenu/mainmenu.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/options/options.hpp"
#include "frontend/options/options_parts.hpp"
#include "frontend/texts/texts.hpp"
#include "frontend/windows/windows.hpp"
#include "platform/input.hpp"
#include "platform/kit.hpp"

namespace {

enum TopRow : int { TOP_SCREEN = 0, TOP_SYSTEM = 1, TOP_KEYS = 2, TOP_SOUND = 3, TOP_GAP = 4, TOP_BACK = 5 };
constexpr int TOP_ROWS = 6;
constexpr double SCREEN_PAGE_RISE = 60;
constexpr double SOUND_PAGE_RISE = 30;

int platformJoypadCount() { return isPlatformLayerReady() ? std::max(0, countJoypads()) : 0; }

void openSubPage(CMover* menu, int row, MoverCallback page, int& cursor) {
    menuDecideStep(menu, row);
    menu->onUpdate = page;
    cursor = 0;
}

void leaveOptions(CMover* menu, int cursor) {
    menuCancelStep(menu, cursor);
    menu->onDraw = drawOptionsMenuPages;
    if (!optionsOpenedFromPause(menu)) {
        returnToMainMenuPage(menu, MAIN_ROW_SETTINGS, PANEL_NONE);
        return;
    }
    // The pause list's SETTINGS row is its last but one in every context.
    menu->onUpdate = updatePausePage;
    const MenuTextTable& list = *menuPageStyle(menu).table;
    setMenuCursor(menu, menuRowCount(list, settings.language) - 2);
}

}  // namespace

int (*optionsJoypadCount)() = platformJoypadCount;
int optionsTickCount = 0;

void optionsTick() {
    optionsTickCount += 1;
    playTickSound();
}

void leaveToOptionsTop(CMover* menu, int topRow) {
    menuCancelStep(menu, menuCursor(menu));
    menu->onUpdate = updateOptionsTopPage;
    setMenuCursor(menu, topRow);
    saveSettingsFiles();
}

void updateOptionsTopPage(CMover* menu) {
    const int player = menuOwnerPlayer(menu);
    const int previous = menuCursor(menu);
    int cursor = skipGapRow(menuCursorStep(previous, TOP_ROWS, true, player), previous, TOP_GAP);
    const bool decide = isMenuDecidePressed(player);
    if (decide && cursor != TOP_BACK) {
        switch (cursor) {
            case TOP_SCREEN:
                openSubPage(menu, TOP_SCREEN, updateScreenPage, cursor);
                if (!optionsOpenedFromPause(menu)) menu->y -= SCREEN_PAGE_RISE;
                settings.pendingDisplay[PENDING_SIZE_CLASS] = settings.sizeClass;
                settings.pendingDisplay[PENDING_FULL_SCREEN] = settings.fullScreen;
                settings.pendingDisplay[PENDING_DISPLAY_MODE_INDEX] = settings.displayModeIndex;
                settings.pendingDisplay[PENDING_VSYNC] = settings.vsync;
                break;
            case TOP_SYSTEM: openSubPage(menu, TOP_SYSTEM, updateSystemPage, cursor); break;
            case TOP_KEYS: openSubPage(menu, TOP_KEYS, updateKeyPage, cursor); break;
            case TOP_SOUND:
                openSubPage(menu, TOP_SOUND, updateSoundPage, cursor);
                if (!optionsOpenedFromPause(menu)) menu->y -= SOUND_PAGE_RISE;
                break;
            default: break;
        }
    } else if (isMenuCancelPressed(player) || decide) {
        leaveOptions(menu, cursor);
        menu->age += 1;
        return;
    }
    setMenuCursor(menu, cursor);
    menu->age += 1;
}
