#pragma once
// The play state every subsystem reads: who plays in which mode and rules
// (the join states and the queries on them), the stage context the world
// carries and the stage words beside it. Part of the world room's surface.
#include <array>

#include "core/records/records.hpp"

class CMyShip;

// --- Who plays ---
enum JoinState : int {
    JOIN_OUT = 0,
    JOIN_JOINING = 2,
    JOIN_SHIP_CHOSEN = 3,
    JOIN_PLAYING = 5,
    JOIN_CONTINUE_OFFERED = 6,
    JOIN_GAME_OVER = 7,
};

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
// Both players' ships are in play.
bool areBothPlayersPlaying();
// The player is in any join state but out.
bool isPlayerActive(int player);
// One player is over and the other over or out.
bool isNoPlayerInGame();
// The ship enemies aim at and the HUD shows: with both playing the one with
// more ships left (the first on a tie), else the one playing.
CMyShip* targetShip();
// The second player's ship for 1, else the first player's.
CMyShip* shipOfPlayer(int player);
CMyShip* partnerShip(const CMyShip* ship);
// 0 for the first player's ship, 1 for the second's.
int playerOfShip(const CMyShip* ship);

// --- The stage ---
enum StagePhase : int {
    PHASE_PLAY = 0,
    // 1 to 4: markers a stage script keeps for itself between its sections.
    PHASE_MIDBOSS = 5,
    PHASE_BOSS = 8,
    PHASE_BOSS_DOWN = 9,
    PHASE_STAGE_CLEAR = 10,
    PHASE_STAGE_INTRO = 11,
};

// The fade state of one music channel, in volume units.
#define MUSIC_CHANNEL_LEVEL_FIELDS(X) \
    X(double, current, 0.0)           \
    X(double, start, 0.0)  /* the volume last applied to the channel's track */ \
    X(double, target, 0.0) /* of the fade-in */
VANTACORE_RECORD(MusicChannelLevel, MUSIC_CHANNEL_LEVEL_FIELDS)
using MusicChannelLevels = std::array<MusicChannelLevel, 2>;

// Fields in their fixed order; the last four are words of the game core
// kept with the context.
#define STAGE_CONTEXT_FIELDS(X)                                                                     \
    X(int, frame, 0)              /* script frame: 1 on the script's first call after a start */    \
    X(int, sectionFrame, 0)       /* kept by the script sections that use it */                     \
    X(double, panOffsetA, 0.0)    /* += panSpeedA each frame */                                     \
    X(double, panOffsetB, 0.0)    /* += panSpeedB each frame; follows the ships */                  \
    X(double, scroll, 0.0)        /* map pixels scrolled since the stage started */                 \
    X(double, panSpeedA, 0.0)     /* added to every moving object's x */                            \
    X(double, panSpeedB, 0.0)     /* recomputed by the world update each frame */                   \
    X(double, scrollSpeed, 0.0)   /* added to scroll and to scroll-bound objects' y */              \
    X(StagePhase, phase, PHASE_PLAY)                                                                  \
    X(unsigned char, panFollowsShips, 0) /* 1: panSpeedB follows the ships */                       \
    X(int, inGameFrame, 0)        /* frames since the stage or screen began */                      \
    X(int, overlayAlpha, 0)       /* whole-screen overlay of the upright layouts, 0 = none */       \
    X(int, overlayColour, 0)                                                                        \
    X(int, overlayOnce, 0)        /* 0: the overlay is drawn twice */                               \
    X(MusicChannelLevels, musicChannelLevels, {})                                                   \
    X(int, musicFadeOutSpeed, 0)  /* volume units taken from both channels each frame; 0: none */   \
    X(int, pauseLockFrames, 0)    /* the pause menu opens only while this is 0 */                   \
    X(int, sceneFrame, 0)                                                                           \
    X(int, breakCounter, 0)                                                                         \
    X(unsigned char, titleFlag, 0)                                                                  \
    X(int, bossDeathState, 0)     /* extra update passes: 0 every pool, 1 but bossPool, 2 none */   \
    X(unsigned char, bossSpawnRetry, 0) /* 1 while the boss found its pool full; the script retries */
VANTACORE_RECORD(StageContext, STAGE_CONTEXT_FIELDS)

// The words of the stage being played, outside the context.
#define STAGE_WORDS_FIELDS(X)                                                                       \
    X(int, bossPractice, 0)      /* 1 in a training run from any column but the first */            \
    X(unsigned char, enemyFireHold, 0) /* while 1, no enemy fires */                                \
    X(int, lastLoadedStage, 0)   /* the stage whose group a transition loaded last; 0 none */
VANTACORE_RECORD(StageWords, STAGE_WORDS_FIELDS)
extern StageWords stageWords;

// The progress of the game through its stages, outside the context.
using StageModeCodes = std::array<int, 3>;
using PerStageInts = std::array<int, 8>;  // indexed by stage number

#define STAGE_PROGRESS_FIELDS(X)                                                                  \
    X(int, stageStartCode, 0)      /* 0 a normal game, above 0 training, stage-select and test starts */ \
    X(StageModeCodes, stageProgressByMode, {}) /* best progress code per game mode 0, 1, 2 */       \
    X(int, stageNumber, 0)         /* 1 to 5, and 6 while the last boss is fought */               \
    X(int, stageEntryPoint, 0)     /* 0 stage start, 1 boss, 2 extra boss (other values in stage 3) */ \
    X(double, stageScriptWord, 0.0) /* a stage-script word the new game clears */                  \
    X(unsigned char, stageRetriedFlag, 0) /* 1 after a stage restart outside training */           \
    X(int, resultItemTotal, 0)     /* the item total kept for the name entry */                   \
    X(PerStageInts, stageItemTotals, {}) /* items collected per stage number */                   \
    X(unsigned char, noMissFlag, 1) /* 1 until the ship is hit in the stage */
VANTACORE_RECORD(StageProgress, STAGE_PROGRESS_FIELDS)
extern StageProgress stageProgress;
// The words under their own names.
inline int& bossPractice = stageWords.bossPractice;
inline unsigned char& enemyFireHold = stageWords.enemyFireHold;
inline int& lastLoadedStage = stageWords.lastLoadedStage;
