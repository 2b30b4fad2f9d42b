// The steps every menu page shares: decide, cancel, the cursor with its key
// repeat, gap rows and value keys.
#include "assets/audio/audio.hpp"
#include "core/input/input.hpp"
#include "core/world/world.hpp"
#include "frontend/menus/menus.hpp"

namespace {

constexpr int FIRST_REPEAT_FRAMES = 13;
constexpr int NEXT_REPEAT_FRAMES = 8;
constexpr int STEP_REPEAT_FRAMES = 10;
constexpr int NUMERIC_FIRST_REPEAT = 10;
constexpr int NUMERIC_NEXT_REPEAT = 1;

// One direction of the cursor step: its press starts the long wait, a held
// key that has waited it out starts the short one.
bool directionFires(InputRecord& input, unsigned int bit) {
    if (isNewlyPressed(input, bit)) {
        input.repeatDelay = FIRST_REPEAT_FRAMES;
        return true;
    }
    if (isHeld(input, bit) && input.repeatDelay == 0) {
        input.repeatDelay = NEXT_REPEAT_FRAMES;
        return true;
    }
    return false;
}

// The row goes into pattern, where menuSubState reads it back.
void stepWithSound(CMover* menu, int subState, int soundSlot) {
    playSoundEffectHandle(soundEffectSlots[soundSlot]);
    inputRecords[0].repeatDelay = STEP_REPEAT_FRAMES;
    menu->age = 0;
    menu->pattern = subState;
}

}  // namespace

// Any owner other than ship2, a null aimShip included, counts as the first player.
int menuOwnerPlayer(const CMover* menu) { return menu->aimShip == &world.ship2 ? 1 : 0; }

InputRecord& menuInput(const CMover* menu) { return inputRecords[menuOwnerPlayer(menu)]; }

bool isNewlyPressed(const InputRecord& input, unsigned int mask) {
    return (input.current & mask) != 0 && (input.previous & mask) == 0;
}

bool isHeld(const InputRecord& input, unsigned int mask) { return (input.current & mask) != 0; }

bool isMenuDecidePressed(int player) {
    // The & 1 keeps the index at 0 or 1 whatever player number comes in.
    const InputRecord& input = inputRecords[player & 1];
    return isNewlyPressed(input, static_cast<unsigned int>(input.decideMask));
}

bool isMenuCancelPressed(int player) {
    const InputRecord& input = inputRecords[player & 1];
    return isNewlyPressed(input, static_cast<unsigned int>(input.cancelMask));
}

void menuDecideStep(CMover* menu, int subState) { stepWithSound(menu, subState, SE_CURSOR_CURSOR32); }

void menuCancelStep(CMover* menu, int subState) { stepWithSound(menu, subState, SE_ENEMY_MIDDLEBOSS01_JYA00); }

// Both directions are tested, so down and up newly pressed in one frame cancel out in mid-list,
// and without a change of row no sound plays. With count 4 and wrap, down from row 3 gives 4, past
// last, and becomes 0; without wrap it stays 3.
int menuCursorStep(int current, int count, bool wrap, int player) {
    InputRecord& input = inputRecords[player & 1];
    const int last = count - 1;
    int row = current;
    if (directionFires(input, INPUT_DOWN)) {
        row += 1;
        if (row > last) row = wrap ? 0 : last;
    }
    if (directionFires(input, INPUT_UP)) {
        row -= 1;
        if (row < 0) row = wrap ? last : 0;
    }
    if (row != current) playCursorMoveSound();
    if (input.current == 0) input.repeatDelay = 0;
    return row;
}

int pauseMenuCursorStep(CMover* menu, int count, int current, bool wrap) {
    return menuCursorStep(current, count, wrap, menuOwnerPlayer(menu));
}

int skipGapRow(int row, int previousRow, int gapRow) {
    if (row != gapRow) return row;
    // The row held before the step tells the direction: with the gap at 4, coming from 3 gives 5
    // and coming from 5 gives 3.
    return previousRow > gapRow ? gapRow - 1 : gapRow + 1;
}

int menuSwitchStep(int player) {
    // No repeat delay is read or set here, so a held key changes the switch once.
    const InputRecord& input = inputRecords[player & 1];
    if (isNewlyPressed(input, INPUT_LEFT)) return -1;
    if (isNewlyPressed(input, INPUT_RIGHT)) return 1;
    return 0;
}

int menuNumericStep(int player) {
    InputRecord& input = inputRecords[player & 1];
    // The counter is shared with the cursor step, so the wait that follows a cursor move also
    // holds back value changes.
    if (input.repeatDelay != 0) return 0;
    int step = 0;
    // Left wins when both are held.
    if (isHeld(input, INPUT_LEFT)) step = -1;
    else if (isHeld(input, INPUT_RIGHT)) step = 1;
    if (step != 0) input.repeatDelay = noButtonHeld(&input) ? NUMERIC_FIRST_REPEAT : NUMERIC_NEXT_REPEAT;
    return step;
}

bool isTrainingMenuPage(const CMover* menu) {
    // Empty slots are skipped, otherwise a menu with a null onUpdate would match one.
    for (MoverCallback page : trainingMenuPages)
        if (page != nullptr && menu->onUpdate == page) return true;
    return false;
}
