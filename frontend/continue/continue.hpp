#pragma once
// Continue and game over: the game-over menu (fade pool, a full-screen
// count from 9) when nobody plays on, the per-player "CONTINUE? %d"
// countdown (8-record menu pool) when someone does; the run-result snapshot
// and the ship restart that continues and joins share.
class CMover;
class CMyShip;

// --- The game-over menu ---
// Null when the fade pool is full. The post-game variant (after the
// endings) records the run as finished and goes straight to name entry.
CMover* spawnGameOverMenu(CMyShip* ship, bool postGame);
// Its pages: the 42-frame wait, the count, the frame after a continue and
// the game-over page.
void updateGameOverMenuWait(CMover* menu);
void updateGameOverMenuCountdown(CMover* menu);
void updateGameOverMenuContinue(CMover* menu);
void updateGameOverMenuEnd(CMover* menu);
// The continue screen: a darkened screen, the animation and the count.
void drawGameOverMenu(CMover* menu);
// The "shown" test: the record's draw is drawGameOverMenu (callers pass the
// first record of the fade pool).
bool isPostGameMenu(const CMover* record);

// --- The per-player countdown ---
void spawnContinueCountdown(int player);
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

// A player left offered a continue with neither countdown nor menu (its
// pool was full) gets one as soon as a record is free. Once a logical frame
// of play, before the menu pool's pass.
void retryContinueOffers();
// The rule of the death sequence: the countdown when the other player is
// joining, playing or offered a continue too, after a join during play or
// when both started; else the game-over menu.
bool continueUsesCountdown(int player);
