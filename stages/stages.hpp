#pragma once
// Stages: the public names of the subsystem.

// The context record, the stage words, the crossing tests, the stage start
// and the returns to the menus.
#include "stages/context/context.hpp"
// The stage transition and its shutter.
#include "stages/transition/transition.hpp"
// The restart snapshot of the stage start.
#include "stages/snapshot/snapshot.hpp"
// The stage banner and the boss warning.
#include "stages/banner/banner.hpp"
// The take-off of stage 1 and its skip caption.
#include "stages/takeoff/takeoff.hpp"
// The stage-1 script.
#include "stages/stage1/stage1.hpp"

class CMover;

// Does nothing; every callback of a new record starts as this.
void noOperationCallback(CMover* self);
// The empty stage script: installed while a transition runs and after a
// section that has nothing left to do.
void noOperationScript(StageContext& stage);

// The stage-4 section between its mid-boss and its boss; enemies compare
// the current screen with it.
void stage4PreBossSection(StageContext& stage);
// The per-game tallies of the time-attack controllers and the name entry.
void clearTimeAttackTallies();
// The per-stage break statistics that the stage result keeps, back to zero.
void clearStageBreakStatistics();

// --- The stages' first scripts, which startStage installs ---
void stage2Script(StageContext& stage);
void stage3Script(StageContext& stage);
void stage4Script(StageContext& stage);
void stage5Script(StageContext& stage);
void timeAttackScript(StageContext& stage);

// --- Time attack, as far as the stage result reads it ---
// The script of a time-attack run that ends with its boss destroyed.
void timeAttackFinishScript(StageContext& stage);
// The banner state word of the time-attack waves; a new banner clears it.
extern int timeAttackBannerState;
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

// --- Background layers and strips, as the stage scripts call them ---
// A tiled layer (layer 1); tile size 0 x 0 takes the first image's. Returns the table.
const int* spawnTiledBackgroundLayer(const int* images, int columns, int rows, double x, double y, double vx,
                                     double vy, double parallax, double scale, int tileWidth, int tileHeight);
// A vertical tile strip with the caller's update.
void spawnTileStripLayer(const int* images, int drawLayer, int count, MoverCallback update, double x, double y,
                         double parallax, double scale);
// The same at scale 1.
void spawnUnscaledTileStripLayer(const int* images, int drawLayer, int count, MoverCallback update, double x,
                                 double y, double parallax);
// The scrolling step of a strip, freeing the tiles it has passed.
void updateScrollingTileLayer(CMover* strip);
// Holds still while the take-off runs, then scrolls as updateScrollingTileLayer.
void updateStage1TakeOffStrip(CMover* strip);
