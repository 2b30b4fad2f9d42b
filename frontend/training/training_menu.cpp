// The training page: the cursor over the eighteen rows, the edit of the row
// under it, BACK and cancel back to the main page, and the two pages that
// follow START TRAINING while the stage transition runs.
#include <algorithm>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/input/input.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/mainmenu/mainmenu.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/select/select.hpp"
#include "frontend/training/training.hpp"
#include "frontend/training/training_parts.hpp"
#include "frontend/windows/windows.hpp"
#include "platform/loading.hpp"
#include "player/joining/joining.hpp"

namespace {

// Runs the training page as a chain of update callbacks on one menu record: opening delay, page,
// start wait and closing. On each frame the page moves the cursor, skips the gaps, asks
// isTrainingRowDisabled and lets editRow change the stored set in place through
// currentTrainingSet. The left/right edits end in stepTrainingValue, and the row's own code then
// brings linked values into line. Edits take effect in the settings at once, and leaveTrainingPage
// saves them. Several limits and row numbers are repeated in training_rows.cpp for the arrows, so
// both places must change together.
constexpr int OPENING_FRAMES = 20;
constexpr int START_WAIT_FRAMES = 45;
constexpr int CLOSING_PANEL_AGE = 11;
constexpr int CLOSING_FRAMES = 20;
constexpr int CLOSING_SUB_STATE = 1000;
constexpr int VALUE_REPEAT_FRAMES = 10;
constexpr int FADE_IN_STEP = 10;
// The BOOST break gauge stops short of full while break mode is off.
constexpr int GAUGE_FULL = 4608;
constexpr int GAUGE_FULL_WITHOUT_BREAK = 4603;
// About one percent of the gauge. Since 4608 is no multiple of 47, the last step is shorter: from
// 0 the 98th step gives 4606 and the 99th stops at 4608.
constexpr int GAUGE_STEP = 47;
constexpr int BOMB_LINE_LOWEST = 921;
constexpr int STARS_MOST = 2000000;
constexpr int BOOST_MOST = 216000;
constexpr int BOOST_STEP_WITHOUT_BREAK = 1800;
constexpr int BREAK_TIMER_LOWEST = 26;
constexpr int BREAK_TIMER_MOST = 516;
constexpr int DOUBLE_BREAK_TIMER_MOST = 1032;
constexpr int LOCK_RATE_FIRST = 12;

// The gaps of the page: BOOST has three rows less.
int skipTrainingGaps(int row, int previous, bool boost) {
    const bool gap = boost ? row >= 13 && row <= 15 : row == 15;
    if (!gap) return row;
    const int above = boost ? 12 : 14;
    // The direction comes from comparing the two rows. In BOOST, going down from 12 to 13 lands on
    // BACK, and going up from BACK to 15 lands on 12.
    return previous > row ? above : TRAINING_ROW_BACK;
}

bool shotHeld(int player) {
    const InputRecord& input = inputRecords[player & 1];
    return (input.current & static_cast<std::uint32_t>(input.playButton1)) != 0;
}

// A numeric row: held keys repeat, the step grows while SHOT is held.
void stepNumber(int& value, int step, int heldStep, int min, int max, int player) {
    stepTrainingValue(value, shotHeld(player) ? heldStep : step, min, max, false, true, player);
}

// A short choice: new presses only.
void stepChoice(int& value, int min, int max, bool wrap, int player) {
    stepTrainingValue(value, 1, min, max, wrap, false, player);
}

void editShipType(int* s, int player) {
    const InputRecord& input = inputRecords[player & 1];
    int last = 2;
    // The wrap limit depends on progress and on a held button. At 100 percent, stepping right from
    // ship 3 reaches 4 with playButton3 held and wraps to 0 without it. A stored 4 stays until the
    // next step, even with the button released.
    if (unlockProgressPercent() >= 100) {
        last = (input.current & static_cast<std::uint32_t>(input.playButton3)) != 0 ? 4 : 3;
    }
    stepChoice(s[TRAINING_SET_SHIP], 0, last, true, player);
}

// Stage 1 start, its BOSS, stage 2 start, ... stage 5 BOSS, EX-BOSS.
void editStageAndArea(int* s, int player) {
    int& stage = s[TRAINING_SET_STAGE];
    int& area = s[TRAINING_SET_AREA];
    const int before = area;
    // The area may briefly run one past either end, and the lines below turn that into a stage
    // change. Left from the start of stage 2 gives -1 and becomes the boss of stage 1; right from
    // the boss of stage 2 gives 3 and becomes the start of stage 3. Stage 1 has no stage before
    // it, so its minimum is 0.
    stepChoice(area, stage == 1 ? TRAINING_AREA_STAGE_START : -1, TRAINING_AREA_EX_BOSS, false, player);
    if (area == -1) {
        stage -= 1;
        area = TRAINING_AREA_BOSS;
    } else if (area == TRAINING_AREA_EX_BOSS && stage < 5) {
        stage += 1;
        area = TRAINING_AREA_STAGE_START;
    }
    // The mid-boss is stepped over.
    if (area == TRAINING_AREA_MIDBOSS) {
        if (before == TRAINING_AREA_STAGE_START) area = TRAINING_AREA_BOSS;
        else if (before == TRAINING_AREA_BOSS) area = TRAINING_AREA_STAGE_START;
    }
}

void editLevel(int* s, int player) {
    const int before = s[TRAINING_SET_LEVEL];
    stepChoice(s[TRAINING_SET_LEVEL], 0, 1, false, player);
    // Level 0 offers modes 0 and 1, so a set that drops to it with UNLIMITED would hold a mode its
    // own row cannot reach.
    if (s[TRAINING_SET_LEVEL] == 0 && before != 0 && s[TRAINING_SET_MODE] == GAME_MODE_UNLIMITED)
        s[TRAINING_SET_MODE] = GAME_MODE_ORIGINAL;
}

void editBoostRow(int* s, int row, int player) {
    const bool breakOn = s[TRAINING_SET_BOOST_BREAK] != 0;
    switch (row) {
        case 6:
            // With break mode off, the total on row 10 moves in steps of 1800, so it is rounded
            // down to that grid here: 4000 becomes 3600.
            stepChoice(s[TRAINING_SET_BOOST_BREAK], 0, 1, false, player);
            if (s[TRAINING_SET_BOOST_BREAK] == 0)
                s[TRAINING_SET_BOOST_TOTAL] -= s[TRAINING_SET_BOOST_TOTAL] % BOOST_STEP_WITHOUT_BREAK;
            break;
        case 7:
            stepNumber(s[TRAINING_SET_BREAK_GAUGE], GAUGE_STEP, GAUGE_STEP, 0,
                       breakOn ? GAUGE_FULL : GAUGE_FULL_WITHOUT_BREAK, player);
            break;
        case 8: stepNumber(s[TRAINING_SET_BOMB_LINE], GAUGE_STEP, GAUGE_STEP, BOMB_LINE_LOWEST, GAUGE_FULL, player); break;
        case 9:
            stepNumber(s[TRAINING_SET_STAR_COUNT], 10, 1000, 0, STARS_MOST, player);
            // The best break star count may not exceed the star count. Lowering this row pulls the
            // other down, and raising row 12 pushes this one up. Rows 10 and 11 tie the current
            // boost time to the total in the same way.
            s[TRAINING_SET_MAX_BREAK_STARS] = std::min(s[TRAINING_SET_MAX_BREAK_STARS], s[TRAINING_SET_STAR_COUNT]);
            break;
        case 10:
            if (breakOn) stepNumber(s[TRAINING_SET_BOOST_TOTAL], 10, 600, 0, BOOST_MOST, player);
            else stepNumber(s[TRAINING_SET_BOOST_TOTAL], BOOST_STEP_WITHOUT_BREAK, BOOST_STEP_WITHOUT_BREAK, 0, BOOST_MOST, player);
            s[TRAINING_SET_BOOST_CURRENT] = std::min(s[TRAINING_SET_BOOST_CURRENT], s[TRAINING_SET_BOOST_TOTAL]);
            break;
        case 11:
            stepNumber(s[TRAINING_SET_BOOST_CURRENT], 10, 600, 0, BOOST_MOST, player);
            s[TRAINING_SET_BOOST_TOTAL] = std::max(s[TRAINING_SET_BOOST_TOTAL], s[TRAINING_SET_BOOST_CURRENT]);
            break;
        case 12:
            stepNumber(s[TRAINING_SET_MAX_BREAK_STARS], 10, 1000, 0, STARS_MOST, player);
            s[TRAINING_SET_STAR_COUNT] = std::max(s[TRAINING_SET_STAR_COUNT], s[TRAINING_SET_MAX_BREAK_STARS]);
            break;
        default: break;
    }
}

void editModeRow(int* s, int row, int player) {
    switch (row) {
        case 6: stepNumber(s[TRAINING_SET_BREAK_GAUGE], GAUGE_STEP, GAUGE_STEP, 0, GAUGE_FULL, player); break;
        case 7: stepNumber(s[TRAINING_SET_SUB_GAUGE], GAUGE_STEP, GAUGE_STEP, 0, GAUGE_FULL, player); break;
        case 8: stepNumber(s[TRAINING_SET_BOMB_LINE], GAUGE_STEP, GAUGE_STEP, BOMB_LINE_LOWEST, GAUGE_FULL, player); break;
        case 9: stepNumber(s[TRAINING_SET_STAR_COUNT], 10, 1000, 0, STARS_MOST, player); break;
        case 10: stepNumber(s[TRAINING_SET_BREAK_RATE], 1, 100, 1, 25000, player); break;
        case 11:
            stepChoice(s[TRAINING_SET_BREAK_MODE], 0, 2, false, player);
            // A plain break holds at most half of what a double break does, so a timer of 1032 is
            // cut to 516 when the choice comes to 1. With 0 the timer is left alone, and its row
            // is disabled.
            if (s[TRAINING_SET_BREAK_MODE] == 1)
                s[TRAINING_SET_BREAK_TIMER] = std::min(s[TRAINING_SET_BREAK_TIMER], BREAK_TIMER_MOST);
            break;
        case 12:
            stepNumber(s[TRAINING_SET_BREAK_TIMER], 1, 10, BREAK_TIMER_LOWEST,
                       s[TRAINING_SET_BREAK_MODE] == 2 ? DOUBLE_BREAK_TIMER_MOST : BREAK_TIMER_MOST, player);
            break;
        case 13: {
            // 0 (off) and 12 are neighbours: the rates below 12 are never set.
            int& rate = s[TRAINING_SET_LOCK_RATE];
            const int before = rate;
            stepNumber(rate, 4, 4, 0, 128, player);
            // A step of 4 lands between 0 and 12, and the old value shows the direction: 0 to 4
            // becomes 12, and 12 to 8 becomes 0.
            if (rate > 0 && rate < LOCK_RATE_FIRST) rate = before < rate ? LOCK_RATE_FIRST : 0;
            break;
        }
        case 14: stepNumber(s[TRAINING_SET_LOCK_TIMER], 1, 10, 1, 999, player); break;
        default: break;
    }
}

// The edit of the row under the cursor; true when BACK was decided.
bool editRow(CMover* menu, int row, int player) {
    // This pointer belongs to the slot chosen before the edit. After the SET row changes
    // trainingSlot it still points at the old set, so the caller fetches the set again.
    int* s = currentTrainingSet();
    switch (row) {
        case TRAINING_ROW_SET: stepChoice(trainingSlot, 0, TRAINING_SELECTABLE_SETS - 1, true, player); break;
        case TRAINING_ROW_LEVEL: editLevel(s, player); break;
        case TRAINING_ROW_MODE:
            stepChoice(s[TRAINING_SET_MODE], 0, s[TRAINING_SET_LEVEL] == 0 ? 1 : 2, false, player);
            break;
        case TRAINING_ROW_SHIP: editShipType(s, player); break;
        case TRAINING_ROW_STAGE_AREA: editStageAndArea(s, player); break;
        case TRAINING_ROW_REMAINING: stepChoice(s[TRAINING_SET_REMAINING], 0, 8, true, player); break;
        case TRAINING_ROW_BACK: return isMenuDecidePressed(player);
        case TRAINING_ROW_START:
            if (isMenuDecidePressed(player)) startTrainingRun(menu);
            break;
        default:
            if (s[TRAINING_SET_MODE] == GAME_MODE_BOOST) editBoostRow(s, row, player);
            else editModeRow(s, row, player);
            break;
    }
    return false;
}

// The cursor is a reference into updateTrainingMenuPage, which stores it in the menu afterwards.
// Setting it here therefore places the cursor on the training row of the main page.
void leaveTrainingPage(CMover* menu, int& cursor) {
    menuCancelStep(menu, cursor);
    menu->y = MAIN_MENU_Y;
    menu->onUpdate = updateMainMenuPage;
    menu->age = 0;
    cursor = MAIN_ROW_TRAINING;
    setMenuPanelFlag(menu, PANEL_CLOSING);
    // The main page is no training menu: a pool clear must not keep the record for it.
    trainingMenuObject = nullptr;
    saveSettingsFiles();
}

}  // namespace

CMover* trainingMenuObject = nullptr;
MoverCallback trainingMenuPages[4] = {updateTrainingMenuOpening, updateTrainingMenuPage, updateTrainingStartWait,
                                      updateTrainingMenuClosing};

// Returns a pointer into the settings record itself, so a write through it changes the stored set
// directly.
int* currentTrainingSet() { return trainingSettings[std::clamp(trainingSlot, 0, TRAINING_RECORD_COUNT - 1)]; }

void stepTrainingValue(int& value, int step, int min, int max, bool wrap, bool heldRepeat, int player) {
    InputRecord& input = inputRecords[player & 1];
    // True when this key should step the value on this frame. A new press reloads the repeat
    // counter, which keeps the held key from stepping again at once.
    const auto fires = [&](unsigned int bit) {
        if (isNewlyPressed(input, bit)) {
            input.repeatDelay = VALUE_REPEAT_FRAMES;
            return true;
        }
        // The counter stays at 0: a held key steps every frame from now on.
        return heldRepeat && isHeld(input, bit) && input.repeatDelay == 0;
    };
    const int before = value;
    if (fires(INPUT_RIGHT)) {
        // Wrapping jumps to the opposite end and drops any remainder. Without it the last step is
        // shortened: 4600 plus 47 stops at 4608. A value already above max is not pulled back by a
        // press to the right.
        if (wrap) {
            value += step;
            if (value > max) value = min;
        } else if (value < max) {
            value = std::min(value + step, max);
        }
    }
    if (fires(INPUT_LEFT)) {
        if (wrap) {
            value -= step;
            if (value < min) value = max;
        } else if (value > min) {
            value = std::max(value - step, min);
        }
    }
    // Comparing with the old value keeps the tick silent at a stop, and also when a right and a
    // left step cancel out.
    if (value != before) playTickSound();
}

bool isTrainingRowDisabled(int row, int set) {
    const int* s = trainingSettings[std::clamp(set, 0, TRAINING_RECORD_COUNT - 1)];
    // The start of stage 1 is the start of a fresh run, with nothing earlier to have filled gauges
    // or counters, so the rows from 6 on are closed there in both branches.
    const bool plainStart = s[TRAINING_SET_STAGE] == 1 && s[TRAINING_SET_AREA] == TRAINING_AREA_STAGE_START;
    if (s[TRAINING_SET_MODE] == GAME_MODE_BOOST) {
        const bool breakOn = s[TRAINING_SET_BOOST_BREAK] != 0;
        if ((row == 11 || row == 12) && !breakOn) return true;
        // The best break star count opens on an exactly full gauge: 4608 passes and 4607 does not.
        if (row == 12 && breakOn && s[TRAINING_SET_BREAK_GAUGE] != GAUGE_FULL) return true;
        return row >= 6 && row <= 12 && plainStart;
    }
    const bool stageStart = s[TRAINING_SET_AREA] == TRAINING_AREA_STAGE_START;
    const int breakMode = s[TRAINING_SET_BREAK_MODE];
    // The rate, break and lock rows close at the start of any stage, while rows 6 to 9 close at
    // stage 1 alone. A start at stage 3 can thus edit gauges and stars but not rows 10 to 14.
    if (row == 10 && stageStart) return true;
    if (row >= 6 && row <= 9 && plainStart) return true;
    if (row >= 11 && row <= 14 && stageStart) return true;
    if (row == 12 && breakMode == 0) return true;
    if (row == 14 && s[TRAINING_SET_LOCK_RATE] == 0) return true;
    if (s[TRAINING_SET_AREA] == TRAINING_AREA_BOSS) {
        if (row == 7 && (breakMode == 1 || breakMode == 2)) return true;
        if (row == 6 && breakMode == 2) return true;
    }
    return false;
}

void updateTrainingMenuOpening(CMover* menu) {
    // The test comes before the count, so with age starting at 0 the switch happens on the 22nd
    // call. The record becomes the training menu object at that moment and not earlier.
    if (menu->age > OPENING_FRAMES) {
        menu->onUpdate = updateTrainingMenuPage;
        trainingMenuObject = menu;
    }
    menu->age += 1;
}

void updateTrainingMenuPage(CMover* menu) {
    // A long load holds the page still, without a time limit.
    if (countPendingLoads() != 0) return;
    // Starting from 0, the fade needs 26 frames to reach 255, which is the value cancel waits for
    // below.
    menu->alpha = std::min(menu->alpha + FADE_IN_STEP, 255);
    const int player = menuOwnerPlayer(menu);
    const int previous = menuCursor(menu);
    const bool boost = currentTrainingSet()[TRAINING_SET_MODE] == GAME_MODE_BOOST;
    int cursor = skipTrainingGaps(menuCursorStep(previous, TRAINING_ROWS, true, player), previous, boost);
    bool back = false;
    const int set = std::clamp(trainingSlot, 0, TRAINING_RECORD_COUNT - 1);
    // A disabled row still takes the cursor and still allows cancel; just the edit is skipped.
    if (!isTrainingRowDisabled(cursor, set)) {
        back = editRow(menu, cursor, player);
        // Fetched again because the edit may have switched to another set. The gauge check then
        // applies to the set now shown: a full 4608 drops to 4603 while break mode is off.
        int* s = currentTrainingSet();
        if (s[TRAINING_SET_MODE] == GAME_MODE_BOOST && s[TRAINING_SET_BOOST_BREAK] == 0 &&
            s[TRAINING_SET_BREAK_GAUGE] == GAUGE_FULL)
            s[TRAINING_SET_BREAK_GAUGE] = GAUGE_FULL_WITHOUT_BREAK;
    }
    // Cancel waits for the page to have faded in; BACK works at once.
    if ((isMenuCancelPressed(player) && menu->alpha == 255) || back) leaveTrainingPage(menu, cursor);
    menu->age += 1;
    // Stored last, because both the gap skip and leaving the page may have replaced the cursor.
    setMenuCursor(menu, cursor);
}

void updateTrainingStartWait(CMover* menu) {
    menu->age += 1;
    if (menu->age < START_WAIT_FRAMES) return;
    menu->onUpdate = updateTrainingMenuClosing;
    menu->pattern = CLOSING_SUB_STATE;
    // The closing page counts its own frames from 0, so its limits of 11 and 20 do not include the
    // wait.
    menu->age = 0;
    setMenuPanelFlag(menu, PANEL_CLOSING);
    playSession.playerLineup = playSession.trainingPlayer;
}

void updateTrainingMenuClosing(CMover* menu) {
    menu->age += 1;
    // From age 11 the rows are gone and the panel background alone is drawn, until the record is
    // released at age 21.
    if (menu->age >= CLOSING_PANEL_AGE) menu->onDraw = drawMenuPanelBackground;
    if (menu->age <= CLOSING_FRAMES) return;
    menu->release();
    // The record is free for others now: no pool clear keeps it any more.
    if (trainingMenuObject == menu) trainingMenuObject = nullptr;
    releaseTutorialImages();
}

void drawTrainingMenu(CMover* menu) { drawOptionsMenuPages(menu); }
