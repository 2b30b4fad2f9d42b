#pragma once
// What the rooms below ask of the stages: the stage transition and its
// shutter, the returns to the menus, the restart snapshot and the stage
// tallies of a new game. Defined in stages/.
// Part of core/services, included by its public header.
#include "core/world/world.hpp"

// --- The stage transition (stages/transition) ---
// Kinds: 0 new play (assets loaded at once, shutter closed at once), 1 the
// next stage after a result (tiles slide in, nothing loaded at the start),
// 2 and 3 pools cleared at the start (3: shutter closed at once), 4 the
// time-attack restart (pools cleared, assets loaded, tiles slide in).
void beginStageTransition(int kind);
// The tiles' draw; clearAllPools spares the records that carry it, so the
// shutter survives the pool clears it covers.
void drawShutterPiece(CMover* piece);

// --- Back to the menus, the restart snapshot and the tallies (stages/) ---
// Ends play: clears the pools, releases the play groups and makes the menus current.
void returnToMenus(bool openTitle, bool stopMusic);
// returnToMenus, then the main menu bound to the player who played (0 or 1).
void returnToMainMenuAfterPlay(int player);
// The same after a replay playback, reopening the replay list.
void returnToReplayListAfterPlayback(int player);
// Called by the stage-start restore of the pause menu's retry.
void restoreStageSnapshot();
// The per-game tallies of the time-attack controllers and the name entry.
void clearTimeAttackTallies();
// The break-count tally the result pays for the stage (the scoring kills of
// the stage), back to zero for a new game.
void clearStageBreakStatistics();
