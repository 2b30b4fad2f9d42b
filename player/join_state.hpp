#pragma once
// Join states, stocks and the continue count: the player words that aiming
// and the HUD read.
#include "player/score.hpp"

class CMyShip;

enum JoinState : int {
    JOIN_OUT = 0,
    JOIN_JOINING = 2,
    JOIN_SHIP_CHOSEN = 3,
    JOIN_PLAYING = 5,
    JOIN_CONTINUE_OFFERED = 6,
    JOIN_GAME_OVER = 7,
};

// Credits shown and checked in free play.
constexpr int FREE_PLAY_CREDITS = 9999;

extern int joinStates[2];   // JoinState, first player first
extern int playerStock[2];  // ships left per player
// Which players started the game: 0 the first alone, 1 the second alone, 2 both.
extern int startedPlayers;

// The player's ship is in play (join state 5).
inline bool isPlayerPlaying(int player) { return joinStates[player] == JOIN_PLAYING; }
// The player has taken part in this game: joining, playing, offered a continue or over.
inline bool isPlayerInGame(int player) { return joinStates[player] != JOIN_OUT && joinStates[player] != 1; }

// The player whose start was taken, or -1.
int handleStartPress(int player);
bool canPlayerStart(int player);
// Player 0, 1, or 2 for both.
int creditsOfPlayer(int player);
void useCredit(int player);
bool areBothPlayersPlaying();
bool isPlayerActive(int player);
// One player is over and the other over or out.
bool isNoPlayerInGame();
// The ship enemies aim at and the HUD shows.
CMyShip* targetShip();
// False in the fight, boss-down, clear and intro phases.
bool shotsAllowedInPhase();
bool isExtraModeAvailable();
