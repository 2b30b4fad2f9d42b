#pragma once
// The stage context every stage script and menu screen receives, the stage
// words beside it, the map-row crossing tests the scripts fire their events
// by, the stage start and the scripts that run outside a stage.
#include "core/records/records.hpp"

class CMover;
struct World;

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
    X(int, bossDeathState, 0)     /* 0 fight, 1 death sequence with parts, 2 over */              \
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

// --- Map rows ---
// A map row mapY is on screen at y = mapY + scroll - MAP_TOP_ROW.
constexpr int MAP_TOP_ROW = 8494;

// The crossing rule: the event at row d fires in the one frame in which
// d <= scroll < d + scrollSpeed (the values the script sees). With a speed
// of 0 or below nothing fires; a rising speed can fire a row twice, a
// falling one skip it.
inline bool crossesMapRow(const StageContext& s, double d) { return d <= s.scroll && s.scroll < d + s.scrollSpeed; }
// The same without the row itself: d < scroll < d + scrollSpeed.
inline bool crossesMapRowStrict(const StageContext& s, double d) { return d < s.scroll && s.scroll < d + s.scrollSpeed; }
// A window on both sides: d - scrollSpeed < scroll < d + scrollSpeed (mostly two frames).
inline bool isAroundMapRow(const StageContext& s, double d) {
    return d - s.scrollSpeed < s.scroll && s.scroll < d + s.scrollSpeed;
}
// Every frame while r1 < scroll < r2.
inline bool isScrollBetween(const StageContext& s, double r1, double r2) { return r1 < s.scroll && s.scroll < r2; }
// The crossing rule on pan offset A with its speed.
inline bool crossesPanOffsetA(const StageContext& s, double a) {
    return a <= s.panOffsetA && s.panOffsetA < a + s.panSpeedA;
}

// --- The stage start and the scripts outside a stage ---
// Ships to their start places, the stage-end reset, the context cleared,
// the in-game scene and the stage's first script (9: time attack, run as
// stage 1; numbers without a script: defaultStageScript).
void startStage(int stage, int entryPoint);
// The first frame's placement of the playing ships (stages 2 to 5, time
// attack, the mode demonstration); pan offset B from ship 2 unless both play.
void placeShipsForStage(unsigned char withShadows);
// A record of middleEnemyPool or bossPool is live (state 1).
bool anyBossAlive();
// A record of smallEnemyPool is live.
bool anyPartAlive();
void defaultStageScript(StageContext& stage);
// Holds ship 1 below the screen behind the staff roll after the true ending.
void postGameBackdropScript(StageContext& stage);

// --- Back to the menus ---
// Ends play: clears the pools, releases the play groups and makes the menus current.
void returnToMenus(bool openTitle, bool stopMusic);
// returnToMenus, then the main menu bound to the player who played (0 or 1).
void returnToMainMenuAfterPlay(int player);
// The same after a replay playback, reopening the replay list.
void returnToReplayListAfterPlayback(int player);
