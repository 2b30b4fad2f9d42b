#pragma once
// Stages: the public names of the subsystem.

// The context record, the stage words, the crossing tests, the stage start
// and the returns to the menus.
#include "stages/context/context.hpp"
// The stage transition and its shutter.
#include "stages/transition/transition.hpp"
// The restart snapshot of the stage start.
#include "stages/snapshot/snapshot.hpp"

class CMover;

// Does nothing; every callback of a new record starts as this.
void noOperationCallback(CMover* self);
// The empty stage script: installed while a transition runs and after a
// section that has nothing left to do.
void noOperationScript(StageContext& stage);

// The stage-4 section between its mid-boss and its boss; enemies compare
// the current screen with it.
void stage4PreBossSection(StageContext& stage);
// The background object of the mode demonstration's stage.
void spawnDemoBackdrop();
// The per-game tallies of the time-attack controllers and the name entry.
void clearTimeAttackTallies();
// The per-stage break statistics that the stage result keeps, back to zero.
void clearStageBreakStatistics();

// --- The stages' first scripts, which startStage installs ---
void stage1Script(StageContext& stage);
void stage2Script(StageContext& stage);
void stage3Script(StageContext& stage);
void stage4Script(StageContext& stage);
void stage5Script(StageContext& stage);
void timeAttackScript(StageContext& stage);

// --- Time attack, as far as the stage result reads it ---
// The script of a time-attack run that ends with its boss destroyed.
void timeAttackFinishScript(StageContext& stage);
// The run time in frames, kept by the run controller.
extern int timeAttackRunFrames;
// The result object's step after a time-attack tally.
void runTimeAttackResults(CMover* result);
// The grade of the running result for the aimed-at ship's type.
const char* timeAttackRankGrade();
// The stage result.
#include "stages/clear/clear.hpp"
// The enemy dispatchers.
#include "stages/dispatch/dispatch.hpp"
