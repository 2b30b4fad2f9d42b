#pragma once
// What the rooms below ask of the front-end: the menu words, the scripts the
// core compares with, the menus shown over play and the window frame.
// Defined in frontend/.
// Part of core/services, included by its public header.
#include "core/records/records.hpp"
#include "core/world/world.hpp"

// --- The menu words (frontend/, frontend/menus) ---
// What the menus and screens hold between frames.
#define MENU_CHOICES_FIELDS(X)                                                                  \
    X(unsigned char, pauseMenuOpen, 0)      /* 1 while the pause menu is open */                 \
    X(unsigned char, keyboardBlocked, 0)    /* the key-rebinding page waits for a key: the */    \
                                            /* keyboard reader leaves the key states cleared */  \
    X(unsigned char, rankingScreenShown, 0) /* the ranking screen shows */                       \
    X(int, rankingCategory, 0)              /* the page the ranking screen opens on: game mode */ \
    X(int, rankingShip, 0)                  /* x 2 (+ 1 stage 1 only), ShipType 0..3 or 4 for */ \
    X(int, rankingView, 0)                  /* two players, 0 local or 1 online */
VANTACORE_RECORD(MenuChoices, MENU_CHOICES_FIELDS)
extern MenuChoices menuChoices;

// The menu words a replay depends on. startBlockWord: while above 0 start
// presses are refused (the logos set 2, the title's reset -1). The pending
// fade: a screen change a page asked for while both fade records were taken
// (kind -1: none).
#define MENU_STATE_FIELDS(X)            \
    X(int, startBlockWord, -1)          \
    X(int, pendingFadeKind, -1)         \
    X(int, pendingFadeColour, 0)        \
    X(int, pendingFadeFrames, 0)        \
    X(int, pendingFadeStyle, 0)         \
    X(int, pendingFadeOwner, 0)
VANTACORE_RECORD(MenuState, MENU_STATE_FIELDS)
extern MenuState menuState;

// --- Scripts and start-up (frontend/title, frontend/demo, frontend/select) ---
// The menus' screen script: the first start-up logo at script frame 1.
void idleStageScript(StageContext& stage);
// The screen script the menus run under (idleStageScript unless the program
// form names its own).
extern ScreenFunction menusScreenScript;
// The stage script of the demonstration (called once per logical frame
// before the world update); compared by identity with the world's screen.
void demoStageScript(StageContext& stage);
// The mode demonstration's sound handle slot; -1 when none.
extern int demoSoundHandle;
// The start-up's unlock check: one computation of the unlock progress.
void buildUnlockItemTable();

// --- The menus over play (frontend/pause, frontend/continue, frontend/fighterselect) ---
// Opens the pause for the player, or does nothing: in the menus, the
// demonstration, a stage transition, stage 1 before its frame 900, while
// another menu holds the play, or with the menu pool full (the caller tries
// again next frame while the button is held).
void spawnPauseMenu(int player);
// Null when the fade pool is full. The post-game variant (after the
// endings) records the run as finished and goes straight to name entry.
CMover* spawnGameOverMenu(CMyShip* ship, bool postGame);
// The "shown" test: the record's draw is drawGameOverMenu (callers pass the
// first record of the fade pool).
bool isPostGameMenu(const CMover* record);
// The countdown of a player whose last ship is lost while the game goes on.
void spawnContinueCountdown(int player);
// The rule of the death sequence: the countdown when the other player is
// joining, playing or offered a continue too, after a join during play or
// when both started; else the game-over menu.
bool continueUsesCountdown(int player);
// A player left offered a continue with neither countdown nor menu (its
// pool was full) gets one as soon as a record is free. Once a logical frame
// of play, before the menu pool's pass.
void retryContinueOffers();
// Called by the start-press handling during play (nothing while the pause
// is open, or when the 8-record menu pool is full).
void spawnFighterSelect(int player);
// A joining player whose panel found no record (or came while the pause
// was open) gets it as soon as a record is free and the pause has closed.
// Once a logical frame of play, before the menu pool's pass.
void retryFighterSelects();

// --- Windows (frontend/windows) ---
// The outline of "consumer/confirmWindowEdge" pieces centred on (x, y):
// corners at cornerScale, edges stretched by edgeScaleX and edgeScaleY.
void drawWindowFrame(double x, double y, double width, double height, double cornerScale, double edgeScaleX,
                     double edgeScaleY);
