#pragma once
// Join states, stocks and the continue count: the player words that aiming
// and the HUD read.
class CMyShip;

enum JoinState : int {
    JOIN_OUT = 0,
    JOIN_JOINING = 2,
    JOIN_SHIP_CHOSEN = 3,
    JOIN_PLAYING = 5,
    JOIN_CONTINUE_OFFERED = 6,
    JOIN_GAME_OVER = 7,
};

extern int joinStates[2];   // JoinState, first player first
extern int playerStock[2];  // ships left per player
extern int continueCount;   // continues and mid-game joins used, at most 9

// True while the ship runs its death sequence (hit, waiting for re-entry).
bool isShipInDeathSequence(const CMyShip* ship);
