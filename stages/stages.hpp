#pragma once
// Stages: the public names of the subsystem.
#include "stages/stage_context.hpp"
// Starts stage transition kind 0..4 (0: play starts, the groups of stage 1 load).
void beginStageTransition(int kind);
// Ends play: clears the pools, releases the play groups and makes the menus current.
void returnToMenus(bool createTitle, bool stopMusic);
// returnToMenus, then the main menu bound to the player who played (0 or 1).
void returnToMainMenuAfterPlay(int player);
// The same after a replay playback, reopening the replay list.
void returnToReplayListAfterPlayback(int player);
