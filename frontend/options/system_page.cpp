// SYSTEM SETTINGS: language, vibration, the panel type and the display
// switches of the play screen.
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/options/options.hpp"
#include "frontend/options/options_parts.hpp"
#include "frontend/texts/texts.hpp"
#include "platform/loading.hpp"

namespace {

enum SystemRow : int {
    ROW_LANGUAGE = 0,
    ROW_VIBRATION = 1,
    ROW_PANEL_TYPE = 2,
    ROW_MEDALS = 3,
    ROW_FPS = 4,
    ROW_FPS_GAUGE = 5,
    ROW_KEY_INPUT = 6,
    ROW_GAP = 7,
    ROW_BACK = 8,
};
constexpr int SYSTEM_ROWS = 9;
constexpr int GAME_PANEL_GROUP = 7;

template <class T>
void setSwitch(T& value, int next) {
    if (static_cast<int>(value) == next) return;
    value = static_cast<T>(next);
    optionsTick();
}

template <class T>
void stepSwitch(T& value, int step) {
    setSwitch(value, std::clamp(static_cast<int>(value) + step, 0, 1));
}

void stepPanelType(int step) {
    // Right goes from type "1" (word 1) to type "2" (word 0).
    const int next = std::clamp(panelType - step, 0, 1);
    if (next == panelType) return;
    panelType = next;
    optionsTick();
    releaseAllGamePanelImages();
    // In the menus the panel is loaded when play starts.
    if (world.scene == inGameScene) {
        asyncLoadLimit = 256;
        setAsyncLoading(0);
        loadScreenAssetGroup(GAME_PANEL_GROUP);
    }
}

void stepRow(int row, int player) {
    const int step = menuSwitchStep(player);
    const InputRecord& input = inputRecords[player & 1];
    switch (row) {
        case ROW_LANGUAGE:
            if (step == 0) break;
            settings.language = (textLanguage(settings.language) + step + LANGUAGE_COUNT) % LANGUAGE_COUNT;
            optionsTick();
            break;
        case ROW_VIBRATION:
            if (isHeld(input, INPUT_RIGHT)) setSwitch(settings.vibrationOn, 1);
            else if (isHeld(input, INPUT_LEFT)) setSwitch(settings.vibrationOn, 0);
            break;
        case ROW_PANEL_TYPE: stepPanelType(step); break;
        case ROW_MEDALS: stepSwitch(settings.medalDisplay, step); break;
        case ROW_FPS: stepSwitch(settings.showFps, step); break;
        case ROW_FPS_GAUGE: stepSwitch(settings.showFpsGauge, step); break;
        case ROW_KEY_INPUT: stepSwitch(settings.keyInputDisplay, step); break;
        default: break;
    }
}

}  // namespace

void updateSystemPage(CMover* menu) {
    const int player = menuOwnerPlayer(menu);
    const int previous = menuCursor(menu);
    const int cursor = skipGapRow(menuCursorStep(previous, SYSTEM_ROWS, true, player), previous, ROW_GAP);
    setMenuCursor(menu, cursor);
    if (isMenuCancelPressed(player) || (cursor == ROW_BACK && isMenuDecidePressed(player))) {
        leaveToOptionsTop(menu, 1);
    } else {
        stepRow(cursor, player);
    }
    menu->age += 1;
}
