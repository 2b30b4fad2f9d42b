// SCREEN SETTINGS: the display choice edited in its pending copy and tried
// out with APPLY, the rotation within the layout's size group, the stretch
// and offset of full screen; and the resolution confirm that keeps the
// tried mode or reverts it, on its own after 16 seconds.
#include <algorithm>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "frontend/frontend.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/options/options.hpp"
#include "frontend/options/options_parts.hpp"
#include "frontend/windows/windows.hpp"
#include "platform/kit.hpp"
#include "platform/loading.hpp"
#include "replay/replay.hpp"

namespace {

enum ScreenRow : int {
    ROW_RESOLUTION = 0,
    ROW_MODE = 1,
    ROW_FULL_SCREEN_MODE = 2,
    ROW_VSYNC = 3,
    ROW_APPLY = 4,
    ROW_GAP_A = 5,
    ROW_ROTATION = 6,
    ROW_STRETCH_X = 7,
    ROW_STRETCH_Y = 8,
    ROW_MOVE_X = 9,
    ROW_MOVE_Y = 10,
    ROW_SCALING = 11,
    ROW_GAP_B = 12,
    ROW_BACK = 13,
};
constexpr int SCREEN_ROWS = 14;
constexpr double SCREEN_PAGE_RISE = 60;
constexpr int GAME_PANEL_GROUP = 7;
constexpr int CONFIRM_SECONDS = 16;
constexpr int CONFIRM_DEAF_FRAMES = 8;
constexpr int COLOUR_BITS = 32;

// A switch or short list: a new press steps, clamped, ticking on a change.
void stepClamped(int& value, int step, int low, int high) {
    const int next = std::clamp(value + step, low, high);
    if (next == value) return;
    value = next;
    optionsTick();
}

void stepRotation(int step) {
    const int layout = settings.screenLayout;
    const int base = layoutGroupBase(layout);
    const int next = std::clamp(layout + step, base, base + 2);
    if (next == layout) return;
    settings.screenLayout = next;
    optionsTick();
    placeInputDisplay();
    // Between the horizontal layout and an upright one the panel changes shape.
    if (layout == base || next == base) {
        releaseAllGamePanelImages();
        asyncLoadLimit = 256;
        setAsyncLoading(0);
        loadScreenAssetGroup(GAME_PANEL_GROUP);
        applyCharsetDefaults();
    }
}

void stepFullScreenMode(int step) {
    int& index = settings.pendingDisplay[PENDING_DISPLAY_MODE_INDEX];
    const int last = std::max(0, static_cast<int>(settings.displayModes.size()) - 1);
    const int next = index + step;
    if (next < 0) {
        index = 0;
    } else if (next > last) {
        index = last;  // silently
    } else if (next != index) {
        index = next;
        optionsTick();
    }
}

void stepValueRow(CMover* menu, int row, int player) {
    int* pending = settings.pendingDisplay;
    switch (row) {
        case ROW_RESOLUTION: stepClamped(pending[PENDING_SIZE_CLASS], menuSwitchStep(player), 0, 3); break;
        case ROW_MODE: stepClamped(pending[PENDING_FULL_SCREEN], menuSwitchStep(player), 0, 1); break;
        case ROW_FULL_SCREEN_MODE: stepFullScreenMode(menuSwitchStep(player)); break;
        case ROW_VSYNC: stepClamped(pending[PENDING_VSYNC], menuSwitchStep(player), 0, 1); break;
        case ROW_ROTATION: stepRotation(menuSwitchStep(player)); break;
        case ROW_STRETCH_X: stepClamped(settings.stretchX, menuNumericStep(player), 500, 2000); break;
        case ROW_STRETCH_Y: stepClamped(settings.stretchY, menuNumericStep(player), 500, 2000); break;
        case ROW_MOVE_X: stepClamped(settings.moveX, menuNumericStep(player), -1280, 1280); break;
        case ROW_MOVE_Y: stepClamped(settings.moveY, menuNumericStep(player), -1280, 1280); break;
        case ROW_SCALING: stepClamped(settings.scalingFilter, menuSwitchStep(player), 0, 1); break;
        case ROW_APPLY:
            if (!isMenuDecidePressed(player) || !windowRectChanged(settings)) break;
            optionsTick();
            applyDisplayMode(true, true, COLOUR_BITS);
            menu->onUpdate = updateResolutionConfirmPage;
            menu->onDraw = drawResolutionConfirmPage;
            menuDecideStep(menu, ROW_APPLY);
            menu->vx = 1;  // NO
            menu->historyX[0] = frameCounter;
            break;
        default: break;
    }
}

void backToScreenPage(CMover* menu) {
    menu->onUpdate = updateScreenPage;
    menu->onDraw = drawOptionsMenuPages;
    menu->age = 100;  // no opening again
}

void revertDisplayChoice(CMover* menu) {
    menuCancelStep(menu, static_cast<int>(menu->vx));
    backToScreenPage(menu);
    menu->vx = 0;
    settings.screenLayout = settings.savedScreenLayout;
    applyDisplayMode(false, true, COLOUR_BITS);
    menu->kind = 0;
}

void keepDisplayChoice(CMover* menu) {
    menuDecideStep(menu, 0);
    backToScreenPage(menu);
    menu->kind = 1;
    settings.sizeClass = settings.pendingDisplay[PENDING_SIZE_CLASS];
    settings.fullScreen = settings.pendingDisplay[PENDING_FULL_SCREEN];
    settings.displayModeIndex = settings.pendingDisplay[PENDING_DISPLAY_MODE_INDEX];
    settings.vsync = settings.pendingDisplay[PENDING_VSYNC];
    applyDisplayMode(false, false, COLOUR_BITS);
    menu->vx = 0;
    menu->kind = 0;
}

// Whole seconds left of the try-out, counted from APPLY.
int confirmSecondsLeft(const CMover* menu) {
    return CONFIRM_SECONDS - static_cast<int>((frameCounter - menuPageTimer(menu)) / 60);
}

}  // namespace

bool screenPageRowLocked(const CMover*, int row) {
    const int* pending = settings.pendingDisplay;
    const bool window = pending[PENDING_FULL_SCREEN] == 0;
    switch (row) {
        case ROW_FULL_SCREEN_MODE:
        case ROW_VSYNC: return window;
        case ROW_STRETCH_X:
        case ROW_STRETCH_Y:
        case ROW_MOVE_X:
        case ROW_MOVE_Y:
        case ROW_SCALING: return window || isWindowed() != 0;
        case ROW_APPLY: {
            // A choice the desktop's orientation cannot show.
            const int size = pending[PENDING_SIZE_CLASS];
            if (desktopWidth < desktopHeight) return size == 1 || (size == 0 && !window);
            return size == 3 || (size == 2 && !window);
        }
        default: return false;
    }
}

void updateScreenPage(CMover* menu) {
    const int player = menuOwnerPlayer(menu);
    const int previous = menuCursor(menu);
    int cursor = menuCursorStep(previous, SCREEN_ROWS, true, player);
    cursor = skipGapRow(skipGapRow(cursor, previous, ROW_GAP_A), previous, ROW_GAP_B);
    setMenuCursor(menu, cursor);
    if (cursor == ROW_BACK ? isMenuDecidePressed(player) || isMenuCancelPressed(player)
                           : isMenuCancelPressed(player)) {
        leaveToOptionsTop(menu, 0);
        if (!optionsOpenedFromPause(menu)) menu->y += SCREEN_PAGE_RISE;
    } else if (!screenPageRowLocked(menu, cursor)) {
        stepValueRow(menu, cursor, player);
    }
    menu->age += 1;
}

void updateResolutionConfirmPage(CMover* menu) {
    if (isMenuBusy(menu)) return;
    const int player = menuOwnerPlayer(menu);
    const InputRecord& input = menuInput(menu);
    const int choice = static_cast<int>(menu->vx);
    if (choice != 0 && isNewlyPressed(input, INPUT_UP)) {
        menu->vx = 0;
        playCursorMoveSound();
    } else if (choice != 1 && isNewlyPressed(input, INPUT_DOWN)) {
        menu->vx = 1;
        playCursorMoveSound();
    }
    const bool decide = menu->age > CONFIRM_DEAF_FRAMES && isMenuDecidePressed(player);
    if (decide && menu->vx == 0) {
        keepDisplayChoice(menu);
    } else if ((decide && menu->vx == 1) || isMenuCancelPressed(player) || confirmSecondsLeft(menu) < 1) {
        revertDisplayChoice(menu);
    }
    menu->age += 1;
}

void drawResolutionConfirmPage(CMover* menu) {
    drawOptionsMenuPages(menu);
    drawMenuMessageWindow(menu);
}
