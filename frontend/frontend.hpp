#pragma once
// Front-end: the public names of the subsystem.
#include "core/records/records.hpp"
#include "player/joining/joining.hpp"

class CMover;
class CMyShip;
struct StageContext;

// The mode, rules and ship choices live in playSession (player/joining).

// --- Menus and screens ---
// What the menus and screens hold between frames.
#define MENU_CHOICES_FIELDS(X)                                                                  \
    X(unsigned char, pauseMenuOpen, 0)      /* 1 while the pause menu is open */                 \
    X(unsigned char, keyboardBlocked, 0)    /* the key-rebinding page waits for a key: the */    \
                                            /* keyboard reader leaves the key states cleared */  \
    X(int, pressStartPromptWord, -1)        /* above 0 while the title's press-start prompt runs */ \
    X(unsigned char, rankingScreenShown, 0) /* the ranking screen shows */                       \
    X(int, rankingCategory, 0)              /* the page the ranking screen opens on: game mode */ \
    X(int, rankingShip, 0)                  /* x 2 (+ 1 stage 1 only), ShipType 0..3 or 4 for */ \
    X(int, rankingView, 0)                  /* two players, 0 local or 1 online */
VANTACORE_RECORD(MenuChoices, MENU_CHOICES_FIELDS)
extern MenuChoices menuChoices;

// The stage script of the menus.
void idleStageScript(StageContext& stage);
// The stage script of the mode demonstration; compared by identity with the
// world's current screen.
void demoStageScript(StageContext& stage);
// The mode demonstration's sound handle slot; -1 when none.
extern int demoSoundHandle;
void buildUnlockItemTable();

// The FIGHTER SELECT of a player joining during play.
void spawnFighterSelect(int player);
// "CONTINUE? %d" for the player.
void spawnContinueCountdown(int player);
// Null when the fade pool is full.
CMover* spawnGameOverMenu(CMyShip* ship, bool postGame);
// The record is the post-game menu.
bool isPostGameMenu(const CMover* record);

// The window frame of the "consumer/confirmWindowEdge" pieces centred at
// (x, y); corners at the scale, edges stretched by the two factors.
void drawWindowFrame(double x, double y, double width, double height, double scale, double edgeFactorA,
                     double edgeFactorB);
// The in-game pause object for the player.
void spawnPauseMenu(int player);
