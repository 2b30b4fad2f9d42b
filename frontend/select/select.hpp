#pragma once
// The mode and ship select: one object of the interface pool that asks the
// joining players for the game mode, then lets each pick a ship on a 2 x 2
// grid, hands the choices to the play session and starts the mode
// demonstration; and its drawing, which is the same callback on every page.
// What the rooms below ask of this room (buildUnlockItemTable) is declared
// with them in core/services.
#include "core/services/services.hpp"

class CMover;

// --- Field roles of the select object ---
// The page frame counter (age), the animation phase (height: + 8 a frame on
// the mode and ship pages, 0 after a cursor move), the mode cursor or the
// first player's ship cursor (vy), the second player's ship cursor (vx), the
// leave countdowns (frictionY: the mode page's and the first player's,
// frictionX: the second player's) and the opening veil (alpha).

// The frames a page runs before time is up, and the countdown after a decision.
constexpr int SELECT_TIME_LIMIT = 1260;
constexpr int SELECT_LEAVE_FRAMES = 45;
// The unlock progress at which TYPE-Z shows on the grid, and at which it can be taken.
constexpr double TYPE_Z_SHOWN_PROGRESS = 10.0;
constexpr double TYPE_Z_UNLOCKED_PROGRESS = 100.0;
// Join states the select and the demonstration use besides the JoinState
// names: an absent player who cannot join this game, and the second player
// held out of the demonstration.
constexpr int JOIN_ABSENT = 1;
constexpr int JOIN_HELD_FOR_DEMO = 4;

// Creates the select object; nothing when the interface pool is full.
void spawnModeSelectScreen();
// NOVICE rules with UNLIMITED or TIME ATTACK.
bool isModeRefusedInNovice();
// lifetimeStarCount / 3,000,000 x 100, capped at 100; below 100 it also
// clears typeZPrimeSelected.
double unlockProgressPercent();
// 0: the current game mode's colour; 1: the second player's gold; other
// values leave the brightness as it is.
void setModeDrawColour(int highlight);

// The pages, in the order they follow each other.
void updateModeSelectOpening(CMover* select);
void updateModePage(CMover* select);
void updateModeToShipPause(CMover* select);
void updateShipPage(CMover* select);
void updateShipSelectClosing(CMover* select);

// --- Drawing ---
// The whole screen, every frame of the draw pass, on every page; it draws
// 100 random numbers each frame (two per scan line, alpha first).
void drawSelectScreen(CMover* select);
// dim 0: the open panel of the chosen mode; dim n > 0: a closed panel under
// n black copies of its plate.
void drawModePanel(int dim, int mode, CMover* select, int alphaCap, double x, double y, double scale);
// kind 0: the cursor cell of player 0 or 1; kind n > 0: a plain cell under n
// black copies of its plate (player -1).
void drawShipPanel(int shipType, int kind, int alphaCap, int player, double x, double y, double scale);
// The countdown the pages show: max(0, (1260 - age) / 60).
int selectCountdownValue(int age);

// --- Texts the drawing shows, per language ---
struct SelectTexts {
    const char* timeLabel;
    int timeShift;
    const char* refusal[2];
    int refusalShift;
    const char* progress[2];  // the second null where one line is shown
};
const SelectTexts& selectTextsOf(int language);
