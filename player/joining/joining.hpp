#pragma once
// Joining: start presses, credits and continues; the play-state resets of a
// new game, a stage start and a stage end, and the training start. Who plays
// (the join states of playSession and the queries on them) is the world
// room's: core/world.
#include "core/world/world.hpp"

// Credits shown and checked in free play.
constexpr int FREE_PLAY_CREDITS = 9999;

// The player whose start was taken, or -1.
int handleStartPress(int player);
bool canPlayerStart(int player);
// Player 0, 1, or 2 for both.
int creditsOfPlayer(int player);
void useCredit(int player);
// False in the fight, boss-down, clear and intro phases.
bool shotsAllowedInPhase();
bool isExtraModeAvailable();

// --- Play-state resets and the training start ---
void resetScoringState();
void resetForNewGame();
void resetForTrainingStart();
void startTrainingGame();
void restoreStageStart();
void resetAtStageEnd();
// No record of middleEnemyPool or bossPool is live.
bool isNoBossAlive();
// The extend list of the game mode and rules into scoreCounters.extendThresholds.
void applyModeTables();
