#pragma once
// The restart snapshot: the play words as they stood when a stage started
// from newly loaded assets, and copies of the break controller and the
// training lock-on counter, so that the pause menu's retry can start the
// stage again from the same state.
#include "core/records/records.hpp"

// What the rooms below ask of this room (restoreStageSnapshot) is declared
// with them in core/services.
#include "core/services/services.hpp"

class CMover;

// 9999: no lock-on counter record was copied.
constexpr int SNAPSHOT_NO_RECORD = 9999;

#define STAGE_SNAPSHOT_FIELDS(X)                                                  \
    X(double, breakGauge, 0.0)                                                    \
    X(double, breakReserve, 0.0)                                                  \
    X(int, serialCounter, 0)                                                      \
    X(int, breakGaugeLine, 0)  /* truncated */                                    \
    X(int, scoreLow, 0)        /* the running result, but for its last words */   \
    X(int, scoreHigh, 0)                                                          \
    X(int, resultBestLevel, 0)                                                    \
    X(int, resultProgressCode, 0)                                                 \
    X(unsigned char, resultEndedInBossFight, 0)                                   \
    X(ResultDateHead, resultDateTime, {})                                         \
    X(int, levelCounter, 0)                                                       \
    X(IntPair, playerStock, {})                                                   \
    X(IntPair, joinStates, {})                                                    \
    X(unsigned char, lateJoinFlag, 0)                                             \
    X(int, totalStars, 0)                                                         \
    X(int, nextExtendIndex, 0)                                                    \
    X(int, continueCount, 0)                                                      \
    X(int, bestLevel, 0)                                                          \
    X(int, bestBoostCounter, 0)                                                   \
    X(int, bulletRankCounter, 0)  /* restored doubled */                          \
    X(int, boostCounter, 0)                                                       \
    X(int, boostRankCounter, 0)                                                   \
    X(int, breakRankCounter, 0)                                                   \
    X(int, aimedShotCount, 0)                                                     \
    X(unsigned char, breakSaved, 0)                                               \
    X(unsigned char, doubleBreakSaved, 0)                                         \
    X(int, breakControllerIndex, 0)                                               \
    X(int, lockOnCounterIndex, SNAPSHOT_NO_RECORD)                                \
    X(int, replayFrame, 0)
using ResultDateHead = std::array<int, 4>;
VANTACORE_RECORD(StageSnapshot, STAGE_SNAPSHOT_FIELDS)
extern StageSnapshot stageSnapshot;
// The record copies, whole (class table aside).
const CMover& snapshotBreakController();
const CMover& snapshotLockOnCounter();

// Called by the transition right after startStage, only when the stage's
// assets were newly loaded.
void saveStageSnapshot();
