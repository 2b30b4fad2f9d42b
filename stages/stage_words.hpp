#pragma once
// Stage words outside the stage context.

// 0 for a normal game, above 0 for the training, stage-select and test starts.
extern int stageStartCode;
// The best progress code reached per game mode 0, 1, 2 (kept by keepBestValue).
extern int stageProgressByMode[3];
// The stage being played, 1 to 5, and 6 while the last boss is fought.
extern int stageNumber;
// 0 stage start, 1 boss, 2 extra boss (other values in stage 3).
extern int stageEntryPoint;
// A stage-script word the new game clears.
extern double stageScriptWord;
// The stage-start snapshot of the play globals, for restarts.
void restoreStageSnapshot();
// The per-game tallies of the time-attack controllers and the name entry.
void clearTimeAttackTallies();
// The per-stage break statistics that the stage result keeps, back to zero.
void clearStageBreakStatistics();
