#pragma once
// Player and scoring: the public names of the subsystem.
#include "player/play_record.hpp"
#include "player/ship.hpp"
#include "player/shot.hpp"

struct InputRecord;

void handleStartPress(int player);
void initPlayerShip(CMyShip* ship, int shipType, InputRecord* input);
void updatePlayerShip(CMyShip* ship);
void resetForNewGame();
void resetScoringState();

// Objects destroyed in the stage; raised by destroyMover.
extern int killCount;

void addKillScore(CMover* mover);
void spawnMilestonePopup(CMover* mover);
void spawnStarBurstOnHit(CMover* mover);
void dropStarsOnDestroy(CMover* mover);
