#pragma once
// Joining: start presses, credits and continues; the play-state resets of a
// new game, a stage start and a stage end, and the training start. Who plays
// (the join states of playSession and the queries on them) is the world
// room's: core/world.
#include "core/world/world.hpp"

// What the rooms below ask of this room (handleStartPress, canPlayerStart,
// resetScoringState, resetForNewGame) is declared with them in core/services.
#include "core/services/services.hpp"

// Credits shown and checked in free play.
constexpr int FREE_PLAY_CREDITS = 9999;

// Player 0, 1, or 2 for both.
int creditsOfPlayer(int player);
void useCredit(int player);
// False in the fight, boss-down, clear and intro phases.
bool shotsAllowedInPhase();
bool isExtraModeAvailable();

// --- Play-state resets and the training start ---
void resetForTrainingStart();
void startTrainingGame();
void restoreStageStart();
void resetAtStageEnd();
// No record of middleEnemyPool or bossPool is live.
bool isNoBossAlive();
// The extend list of the game mode and rules into scoreCounters.extendThresholds.
void applyModeTables();
