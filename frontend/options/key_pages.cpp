// KEY SETTINGS and its two pages: the pad page (each player's pad number and
// the pad buttons of the four actions) and the keyboard page (a key for each
// direction and action of both players, captured after Enter).
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/options/options.hpp"
#include "frontend/options/options_parts.hpp"
#include "platform/input.hpp"

namespace {

enum KeyRow : int { ROW_CONTROLLER = 0, ROW_KEYBOARD = 1, ROW_KEY_GAP = 2, ROW_KEY_BACK = 3 };
constexpr int KEY_ROWS = 4;
// The pad page: rows 0-4 the first player's, 6-10 the second's.
constexpr int PAD_ROWS = 13;
constexpr int PAD_GAP_A = 5;
constexpr int PAD_GAP_B = 11;
constexpr int PAD_BACK = 12;
constexpr int PAD_PLAYER_ROWS = 6;
// The keyboard page: rows 0-7 the first player's, 9-16 the second's.
constexpr int KEYBOARD_ROWS = 19;
constexpr int KEYBOARD_GAP_A = 8;
constexpr int KEYBOARD_GAP_B = 17;
constexpr int KEYBOARD_BACK = 18;
constexpr int KEYBOARD_PLAYER_ROWS = 9;
constexpr int KEY_ENTER = 28;
constexpr int KEY_NUMPAD_ENTER = 156;
// After a capture the cursor waits 15 frames and a new capture 20.
constexpr double CURSOR_WAIT = 15;
constexpr double CAPTURE_WAIT = 20;

constexpr double CONTROLLER_PAGE_RISE = 50;
constexpr double KEYBOARD_PAGE_RISE = 110;
constexpr double KEYBOARD_PAGE_RISE_IN_PLAY = 15;

enum PadAction : int { PAD_SHOT = 1, PAD_LOCK = 2, PAD_BREAK = 3, PAD_PAUSE = 4 };

bool inMenuScene() { return world.scene == menuScene; }

// The keyboard rows' actions in the key table, in row order.
constexpr int KEYBOARD_ROW_ACTIONS[8] = {KEY_ACTION_UP,    KEY_ACTION_DOWN,  KEY_ACTION_LEFT,  KEY_ACTION_RIGHT,
                                         KEY_ACTION_PLAY1, KEY_ACTION_PLAY2, KEY_ACTION_PLAY3, KEY_ACTION_START};

// A new button bit N for a row's action; the menu masks follow SHOT, LOCK
// and PAUSE, and no two masks of a group end up sharing N.
void assignButton(InputRecord& r, int action, int n) {
    switch (action) {
        case PAD_SHOT:
            swapButtonAssignment(&r, &r.decideMask, n, true);
            swapButtonAssignment(&r, &r.playButton1, n, false);
            break;
        case PAD_LOCK:
            swapButtonAssignment(&r, &r.cancelMask, n, true);
            swapButtonAssignment(&r, &r.playButton2, n, false);
            break;
        case PAD_BREAK: swapButtonAssignment(&r, &r.playButton3, n, false); break;
        case PAD_PAUSE: {
            const int oldStart = r.startMask;
            r.startMask = n;
            if (r.decideMask == n) r.decideMask = oldStart;
            else if (r.cancelMask == n) r.cancelMask = oldStart;
            swapButtonAssignment(&r, &r.pauseMask, n, false);
            break;
        }
        default: break;
    }
}

// One button alone, newly down: 2^4 .. 2^27 with nothing the frame before.
bool takesButton(const InputRecord& r) {
    return r.current >= 16 && !isNotSingleButtonMask(static_cast<int>(r.current)) && r.previous == 0;
}

void handOver(CMover* menu) { menu->aimShip = menuOwnerPlayer(menu) == 0 ? &world.ship2 : &world.ship1; }

void stepPadNumber(CMover* menu, int player, int count) {
    const int owner = menuOwnerPlayer(menu);
    const InputRecord& mine = inputRecords[owner];
    const InputRecord& other = inputRecords[1 - owner];
    int delta = 0;
    if (isNewlyPressed(mine, INPUT_RIGHT) && (other.previous & INPUT_RIGHT) == 0) delta = 1;
    else if (isNewlyPressed(mine, INPUT_LEFT) && (other.previous & INPUT_LEFT) == 0) delta = -1;
    if (delta == 0) return;
    const JoypadCycle cycle = cycleJoypadNumber(settings, delta, player, count);
    if (cycle.changed) optionsTick();
    if (cycle.ownerToOtherShip) handOver(menu);
}

void stepKeyboardCursor(CMover* menu, int& cursor) {
    const int previous = cursor;
    cursor = menuCursorStep(previous, KEYBOARD_ROWS, true, menuOwnerPlayer(menu));
    cursor = skipGapRow(skipGapRow(cursor, previous, KEYBOARD_GAP_A), previous, KEYBOARD_GAP_B);
}

bool anyKeyButEnterDown() {
    for (int c = 0; c < KEY_CODE_COUNT; ++c)
        if (keyStates[c] != 0 && c != KEY_ENTER && c != KEY_NUMPAD_ENTER) return true;
    return false;
}

}  // namespace

int* keyboardRowSlot(int row) {
    const int player = row / KEYBOARD_PLAYER_ROWS;
    const int k = row % KEYBOARD_PLAYER_ROWS;
    if (row < 0 || player >= PLAYER_COUNT || k >= 8) return nullptr;
    return &settings.keyCodes[KEYBOARD_ROW_ACTIONS[k]][player];
}

bool keyPageRowLocked(const CMover*, int row) { return row == ROW_CONTROLLER && optionsJoypadCount() == 0; }

bool controllerPageRowLocked(const CMover*, int row) {
    if (row >= PAD_BACK) return false;
    const int count = optionsJoypadCount();
    if (count == 0) return true;
    const int player = row / PAD_PLAYER_ROWS;
    const int k = row % PAD_PLAYER_ROWS;
    if (k < PAD_SHOT || k > PAD_PAUSE) return false;
    const int pad = settings.joypadNumber[player];
    return pad == 0 || pad > count;
}

void updateKeyPage(CMover* menu) {
    const int player = menuOwnerPlayer(menu);
    const int previous = menuCursor(menu);
    int cursor = skipGapRow(menuCursorStep(previous, KEY_ROWS, true, player), previous, ROW_KEY_GAP);
    const bool decide = isMenuDecidePressed(player);
    if (decide && cursor == ROW_CONTROLLER) {
        if (!keyPageRowLocked(menu, ROW_CONTROLLER)) {
            menuDecideStep(menu, ROW_CONTROLLER);
            menu->onUpdate = updateControllerPage;
            if (inMenuScene()) menu->y -= CONTROLLER_PAGE_RISE;
            // Keys that pressed decide must not count on the pad page's first frame.
            menuChoices.keyboardBlocked = 1;
            cursor = 0;
        }
    } else if (decide && cursor == ROW_KEYBOARD) {
        menuDecideStep(menu, ROW_KEYBOARD);
        menu->onUpdate = updateKeyboardPage;
        menu->y -= inMenuScene() ? KEYBOARD_PAGE_RISE : KEYBOARD_PAGE_RISE_IN_PLAY;
        cursor = 0;
    } else if (isMenuCancelPressed(player) || decide) {
        setMenuCursor(menu, cursor);
        leaveToOptionsTop(menu, 2);
        menu->age += 1;
        return;
    }
    setMenuCursor(menu, cursor);
    menu->age += 1;
}

void updateControllerPage(CMover* menu) {
    menuChoices.keyboardBlocked = 0;
    const int owner = menuOwnerPlayer(menu);
    const int previous = menuCursor(menu);
    int cursor = menuCursorStep(previous, PAD_ROWS, true, owner);
    cursor = skipGapRow(skipGapRow(cursor, previous, PAD_GAP_A), previous, PAD_GAP_B);
    setMenuCursor(menu, cursor);
    if (cursor == PAD_BACK) {
        // No cancel here: only BACK leaves.
        if (isMenuDecidePressed(owner)) {
            menuDecideStep(menu, PAD_BACK);
            menu->onUpdate = updateKeyPage;
            setMenuCursor(menu, 0);
            saveSettingsFiles();
            if (inMenuScene()) menu->y += CONTROLLER_PAGE_RISE;
            menuChoices.keyboardBlocked = 0;
        }
    } else if (!controllerPageRowLocked(menu, cursor)) {
        const int player = cursor / PAD_PLAYER_ROWS;
        const int k = cursor % PAD_PLAYER_ROWS;
        InputRecord& record = inputRecords[player];
        if (k == 0) {
            stepPadNumber(menu, player, optionsJoypadCount());
        } else if (takesButton(record)) {
            assignButton(record, k, static_cast<int>(record.current));
            optionsTick();
        }
    }
    menu->age += 1;
}

void updateKeyboardPage(CMover* menu) {
    int cursor = menuCursor(menu);
    double& timer = menu->historyX[0];
    if (!isMenuBusy(menu) && timer > CURSOR_WAIT) {
        stepKeyboardCursor(menu, cursor);
        if (cursor == KEYBOARD_BACK) {
            if (isMenuDecidePressed(menuOwnerPlayer(menu))) {
                menuDecideStep(menu, KEYBOARD_BACK);
                menu->onUpdate = updateKeyPage;
                cursor = 1;
                saveSettingsFiles();
                menu->y += inMenuScene() ? KEYBOARD_PAGE_RISE : KEYBOARD_PAGE_RISE_IN_PLAY;
            }
        } else if (keyStates[KEY_ENTER] != 0 || keyStates[KEY_NUMPAD_ENTER] != 0) {
            timer = 0;
            menu->kind = 1;
            setMenuCursor(menu, cursor);
            keyStates[KEY_ESCAPE] = 0;  // the exit prompt stays shut on this frame too
            return;
        }
    }
    timer += 1;
    if (isMenuBusy(menu) && timer > CAPTURE_WAIT) {
        if (keyStates[KEY_ESCAPE] != 0) {
            menu->kind = 0;
            keyStates[KEY_ESCAPE] = 0;
            timer = 0;
            return;
        }
        int* slot = keyboardRowSlot(cursor);
        if (slot != nullptr && anyKeyButEnterDown()) {
            // The lowest key down wins, so Enter still held binds Enter.
            rebindKey(settings, *slot);
            menu->kind = 0;
            timer = 0;
            optionsTick();
        }
    }
    menu->age += 1;
    setMenuCursor(menu, cursor);
    keyStates[KEY_ESCAPE] = 0;  // Escape here never opens the exit prompt
}
