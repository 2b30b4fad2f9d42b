#pragma once
// Joining: join states, stocks and playSession.credits, the player words that aiming and
// the HUD read; the play-state resets of a new game, a stage start and a
// stage end, and the training start.
#include "core/records/records.hpp"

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


// The game modes of the mode select.
enum GameMode : int {
    GAME_MODE_BOOST = 0,
    GAME_MODE_ORIGINAL = 1,
    GAME_MODE_UNLIMITED = 2,
    GAME_MODE_TIME_ATTACK = 3,
};

// The choices a game was started with and who is in it: set by the selects
// and the joins, read by every rule that differs by mode or player.
#define PLAY_SESSION_FIELDS(X)                                                              \
    X(GameMode, gameMode, GAME_MODE_BOOST)                                                   \
    X(unsigned char, noviceFlag, 0)       /* 1 NOVICE rules, 0 ARCADE rules */             \
    X(int, shipImageVariant, 0)           /* 0 standard, 1 and 2 the alternative skins */  \
    X(unsigned char, typeZPrimeSelected, 0) /* TYPE-Z was chosen as TYPE-Z' */             \
    X(unsigned char, trainingFlag, 0)     /* a run started from the training menu */       \
    X(int, trainingPlayer, 0)             /* the player who trains: 0 first, 1 second */   \
    X(unsigned char, midGameJoinFlag, 0)  /* a player joined through the fighter select */ \
    X(IntPair, joinStates, (IntPair{JOIN_OUT, JOIN_OUT})) /* JoinState, first player first */ \
    X(IntPair, playerStock, {})           /* ships left per player */                      \
    X(int, playerLineup, 0)               /* 0 the first alone, 1 the second alone, 2 both */ \
    X(IntPair, chosenShipTypes, {})       /* the ShipType each player chose in the select */ \
    X(IntPair, credits, {})                                                                  \
    X(int, continueCount, 0)              /* continues and mid-game joins used, 0..9 */
VANTACORE_RECORD(PlaySession, PLAY_SESSION_FIELDS)
extern PlaySession playSession;

// The player's ship is in play (join state 5).
inline bool isPlayerPlaying(int player) { return playSession.joinStates[player] == JOIN_PLAYING; }
// The player has taken part in this game: joining, playing, offered a continue or over.
inline bool isPlayerInGame(int player) { return playSession.joinStates[player] != JOIN_OUT && playSession.joinStates[player] != 1; }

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

// --- Play-state resets and the training start ---
void resetScoringState();
void resetForNewGame();
void resetForTrainingStart();
void startTrainingGame();
void restoreStageStart();
void resetAtStageEnd();
// No record of middleEnemyPool or bossPool is live.
bool isNoBossAlive();
// The extend list of the game mode and rules into scoreCounters.extendThresholds.
void applyModeTables();
