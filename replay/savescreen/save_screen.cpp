// The save-replay screen's pages: the opening frames, the list of the 50
// user slots and the YES/NO question that saves, overwrites or leaves.
#include "assets/audio/audio.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "replay/file/file.hpp"
#include "replay/lists/lists.hpp"
#include "replay/nameentry/nameentry.hpp"
#include "replay/savescreen/savescreen.hpp"

namespace {

constexpr double SCREEN_X = 360;
constexpr double SCREEN_Y = 240;
constexpr int OPENING_FRAMES = 10;
constexpr double SCROLL_STEP = 14;
// With rows of 70 pixels (3150 / 45) the cursor may stand four rows below the scroll position
// before the list follows it.
constexpr double SCROLL_AHEAD = 280;
constexpr double LAST_WRAP_SCROLL = 3150;  // the last entry after a wrap: 45 rows down
constexpr int RETURN_FRAME = 100;
constexpr int LEAVE_FADE_FRAMES = 60;
constexpr int SAVED_SOUND = 41;
constexpr int CANCEL_REPEAT = 10;

void playDecide() { playSoundEffectHandle(soundEffectSlots[SE_CURSOR_CURSOR32]); }
void playCancel() { playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEBOSS01_JYA00]); }

// Returns a reference, so spawnSaveReplayScreen writes the flag through it and saveReplay reads it
// back when leaving.
int& followUpFlag(CMover* screen) { return screen->workA; }
bool isStarted(const CMover* screen) { return screen->kind != 0; }

// Installs the list's update directly, so the opening frames are not run again after a question.
void backToList(CMover* screen) {
    screen->onUpdate = updateSaveReplayList;
    screen->onDraw = drawSaveReplayList;
    screen->age = RETURN_FRAME;
}

// The kind travels as the menu's sub-state, which saveReplay reads back to tell leaving from
// saving. The YES/NO cursor is not set here: it must already be 0.
void askQuestion(CMover* screen, SaveConfirmKind kind) {
    menuDecideStep(screen, kind);  // the decide sound, on cancel too
    screen->onUpdate = saveReplay;
    screen->onDraw = drawSaveReplayConfirm;
    screen->age = 0;
}

void saveIntoSlot(CMover* screen) {
    const int cursor = menuCursor(screen);
    // Rows count from 0 and replay numbers from 1, so the top row writes replay 1.
    if (!writeUserReplay(cursor + 1, lastEntryNames[0], lastEntryNames[1])) {
        // Nothing was written and the old file is as it was: back to the
        // list without the saved sparks and sound.
        playCancel();
        backToList(screen);
        return;
    }
    backToList(screen);
    spawnSparkColumns(screen->x, REPLAY_LIST_ROW_HEIGHT * (cursor + 1) - screen->frictionY);
    // Scanned again after the write, so that the next decide on this row finds a valid header and
    // asks the overwrite question.
    scanUserReplays();
    playNumberedSoundEffect(SAVED_SOUND, 2);
}

}  // namespace

int saveReplayOwner() {
    if (playSession.joinStates[1] == JOIN_GAME_OVER) return 1;
    if (playSession.joinStates[0] == JOIN_GAME_OVER) return 0;
    // Nobody is over (after an all clear): the one who played, the first first.
    if (isPlayerInGame(0)) return 0;
    // Falls back to the first player when neither is in the game, so the result is a usable index
    // in every case.
    return isPlayerInGame(1) ? 1 : 0;
}

void spawnSaveReplayScreen(int followUp) {
    CMover* screen = allocateFromPool(false, world, world.uiTaskPool);
    if (screen == nullptr) return;
    initMoverAt(screen, nullptr, SCREEN_X, SCREEN_Y, 0, 0);
    screen->onUpdate = openSaveReplayList;
    screen->onDraw = drawSaveReplayList;
    screen->alpha = 255;
    followUpFlag(screen) = followUp;
    screen->frictionY = 0;
    screen->vx = 0;
    screen->vy = 0;
    screen->pattern = SAVE_CONFIRM_LEAVE;
    screen->kind = 0;
    scanUserReplays();
    // The owner is kept as a ship pointer; the pages turn it back into a player index with
    // menuOwnerPlayer on each update.
    screen->aimShip = saveReplayOwner() == 1 ? &world.ship2 : &world.ship1;
}

// Reads no input: the cursor and buttons first count in the update after age has reached 10.
void openSaveReplayList(CMover* screen) {
    screen->age += 1;
    if (screen->age >= OPENING_FRAMES) screen->onUpdate = updateSaveReplayList;
}

void updateSaveReplayList(CMover* screen) {
    screen->age += 1;
    const int player = menuOwnerPlayer(screen);
    const int previous = menuCursor(screen);
    const int cursor = menuCursorStep(previous, USER_REPLAY_SLOTS, true, player);
    setMenuCursor(screen, cursor);
    double& scroll = screen->frictionY;
    // Distance of the cursor's row below the scroll position. With 70-pixel rows, moving to row 5
    // at scroll 0 gives 350, so the list moves 14 a frame for five frames and rests at 70, where
    // the distance is exactly 280.
    const double d = cursor * REPLAY_LIST_ROW_HEIGHT - scroll;
    if (d > SCROLL_AHEAD) scroll += SCROLL_STEP;
    if (d < 0) scroll -= SCROLL_STEP;
    // A wrap jumps instead of scrolling, as 3150 pixels at 14 a frame would take 225 frames. The
    // jump comes after the steps above and overrides them. At the last row 3430 - 3150 is 280, so
    // the list is at rest at once.
    if (previous == USER_REPLAY_SLOTS - 1 && cursor == 0) scroll = 0;
    if (previous == 0 && cursor == USER_REPLAY_SLOTS - 1) scroll = LAST_WRAP_SCROLL;

    if (isMenuDecidePressed(player)) {
        askQuestion(screen, replayHeaders[cursor].valid != 0 ? SAVE_CONFIRM_OVERWRITE : SAVE_CONFIRM_EMPTY_SLOT);
    } else if (isMenuCancelPressed(player)) {
        askQuestion(screen, SAVE_CONFIRM_LEAVE);
    }
}

void saveReplay(CMover* screen) {
    if (isStarted(screen)) return;  // the fade away is under way
    screen->age += 1;
    const int player = menuOwnerPlayer(screen);
    // Entry 0 carries the question out and entry 1 declines it. The cursor lives in a double
    // field, hence the cast.
    screen->vx = menuCursorStep(static_cast<int>(screen->vx), 2, false, player);
    const bool decided = isMenuDecidePressed(player);
    if (decided && screen->vx == 0) {
        if (menuSubState(screen) == SAVE_CONFIRM_LEAVE) {
            requestScreenFade(packColour(0, 0, 0), LEAVE_FADE_FRAMES, FADE_FULL,
                              followUpFlag(screen) == 1 ? FADE_TO_GAME_OVER : FADE_TO_TITLE, 0);
            // From here isStarted holds and later updates return at the top, so the fade is
            // requested once and no further input counts.
            screen->kind = 1;
        } else {
            saveIntoSlot(screen);
        }
        playDecide();
        return;
    }
    // Reached by deciding on entry 1 or by cancelling; both return to the list with nothing
    // written.
    if (decided || isMenuCancelPressed(player)) {
        playCancel();
        inputRecords[0].repeatDelay = CANCEL_REPEAT;
        backToList(screen);
        // Makes the next question open on entry 0. The saving path needs no such reset, because it
        // runs only while the cursor is 0.
        screen->vx = 0;
    }
}
