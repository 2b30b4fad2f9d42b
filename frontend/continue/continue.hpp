#pragma once
// Continue and game over: the game-over menu (fade pool, a full-screen
// count from 9) when nobody plays on, the per-player "CONTINUE? %d"
// countdown (8-record menu pool) when someone does; the run-result snapshot
// and the ship restart that continues and joins share.
// What the rooms below ask of this room (isPostGameMenu, retryContinueOffers,
// spawnGameOverMenu, spawnContinueCountdown, continueUsesCountdown) is
// declared with them in core/services.
#include "core/services/services.hpp"

class CMover;
class CMyShip;

// --- The game-over menu ---
// Its pages: the 42-frame wait, the count, the frame after a continue and
// the game-over page.
void updateGameOverMenuWait(CMover* menu);
void updateGameOverMenuCountdown(CMover* menu);
void updateGameOverMenuContinue(CMover* menu);
void updateGameOverMenuEnd(CMover* menu);
// The continue screen: a darkened screen, the animation and the count.
void drawGameOverMenu(CMover* menu);

// --- The per-player countdown ---
void updateContinueCountdown(CMover* countdown);
void drawContinueCountdown(CMover* countdown);

// --- Shared with the fighter select ---
enum RunResultVariant : int {
    RUN_RESULT_GAME_OVER,            // the game-over menu appears
    RUN_RESULT_POST_GAME,            // the run was finished
    RUN_RESULT_COUNTDOWN_GAME_OVER,  // the last countdown ran out
    RUN_RESULT_COUNTDOWN_CONTINUE,   // the first continue from a countdown
};
// The run's result into the running record and its copy for the rankings.
void recordRunResult(RunResultVariant variant);
// Brings a ship back after a continue or a join: whole gauge units kept,
// ship and options re-initialised, stock and join state restored, 256
// frames without hits, the partner's running break shared.
void restartPlayerShip(CMyShip* ship, bool startSounds);

