#pragma once
// Joining: join states, stocks and credits, the player words that aiming and
// the HUD read; the play-state resets of a new game, a stage start and a
// stage end, and the training start.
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

// --- Play-state resets and the training start ---
void resetScoringState();
void resetForNewGame();
void resetForTrainingStart();
void startTrainingGame();
void restoreStageStart();
void resetAtStageEnd();
// No record of middleEnemyPool or bossPool is live.
bool isNoBossAlive();
// The extend list of the game mode and rules into extendThresholds.
void applyModeTables();
extern unsigned char stageRetriedFlag;  // 1 after a stage restart outside training
extern int resultItemTotal;             // the item total kept for the name entry
extern int stageItemTotals[8];          // items collected per stage number
extern unsigned char noMissFlag;        // 1 until the ship is hit in the stage
