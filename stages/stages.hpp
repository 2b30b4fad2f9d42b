#pragma once
// Stages: the public names of the subsystem.

// The context record every stage script and menu screen receives.
#include "stages/stage_context.hpp"

#include <array>

#include "core/records/records.hpp"

class CMover;

// Does nothing; every callback of a new record starts as this.
void noOperationCallback(CMover* self);

// --- Stage progress outside the stage context ---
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

// The stage-start snapshot of the play globals, for restarts.
void restoreStageSnapshot();
// The per-game tallies of the time-attack controllers and the name entry.
void clearTimeAttackTallies();
// The per-stage break statistics that the stage result keeps, back to zero.
void clearStageBreakStatistics();

// --- Stage transitions and the returns to the menus ---
// Starts stage transition kind 0..4 (0: play starts, the groups of stage 1 load).
void beginStageTransition(int kind);
// The draw of the stage transition's shutter pieces; clearAllPools spares
// the records that carry it, so the shutter survives the pool clear.
void drawShutterPiece(CMover* piece);
// Ends play: clears the pools, releases the play groups and makes the menus current.
void returnToMenus(bool createTitle, bool stopMusic);
// returnToMenus, then the main menu bound to the player who played (0 or 1).
void returnToMainMenuAfterPlay(int player);
// The same after a replay playback, reopening the replay list.
void returnToReplayListAfterPlayback(int player);
