#pragma once
// The pause menu: the object of the 8-record menu pool that holds the play
// on a player's pause button. Its list depends on what is paused (play,
// training, a replay playback) and on the mode and stage; its confirm page
// restarts the stage or the run behind its own black curtain, or quits
// through the screen fade to the title, the training menu or the replay
// list. While it is open the play stands still and no replay frame passes.
// What the rooms below ask of this room (spawnPauseMenu) is declared with them
// in core/services.
#include "core/services/services.hpp"

class CMover;

// What a row of the pause list does. The confirm page's sub-state is the
// restart or quit it asks about.
enum PauseItem : int {
    PAUSE_ITEM_BACK = 0,
    PAUSE_ITEM_RESTART_STAGE = 1,  // "RESTART(THIS STAGE)", and "RESTART" of the short lists
    PAUSE_ITEM_RESTART_GAME = 2,   // "RESTART(STAGE 1)"
    PAUSE_ITEM_SETTINGS = 3,
    PAUSE_ITEM_QUIT = 4,
};
enum PauseConfirm : int { PAUSE_CONFIRM_STAGE = 1, PAUSE_CONFIRM_GAME = 2, PAUSE_CONFIRM_QUIT = 4 };

// Frames the pause button stays refused after the menu closed.
constexpr int PAUSE_BLOCK_FRAMES = 120;
// Stage-1 script frames before which the pause does not open (the take-off).
constexpr int STAGE1_FIRST_PAUSE_FRAME = 900;

bool isTrainingPause(const CMover* pause);
bool isReplayPause(const CMover* pause);
// The list of the pause as it stands now: 5, 4 or 3 rows.
int pauseItemCount(const CMover* pause);
PauseItem pauseItemAt(const CMover* pause, int row);
// The row of "SETTINGS", where the options pages put the cursor back.
int pauseSettingsRow(const CMover* pause);

// Release the continue countdowns and fighter selects of the menu pool
// (a restart ends the run they belong to).
void killContinueCountdowns();
void killFighterSelects();

// The pages, in the order a pause walks through them.
void updatePauseOpening(CMover* menu);
void updatePausePage(CMover* menu);
void updatePauseClosing(CMover* menu);
void updatePauseConfirmPage(CMover* menu);
// Restart from stage 1 (also stage 1 itself and a training run from its
// stage's start), and restart of this stage; the work happens at age 23
// under the closed curtain, the object goes after age 40.
void updatePauseRestartGame(CMover* menu);
void updatePauseRetryStage(CMover* menu);

// The shared menu drawing, then the message window.
void drawPauseConfirmPage(CMover* menu);
// The question and black bars closing over the screen to age 20, then the
// bars opening again to age 40.
void drawPauseCurtain(CMover* menu);
