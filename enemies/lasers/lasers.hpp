#pragma once
// The ground turrets that fire lasers: the laser cannon, the stage-5 mini
// cannon and the stage-5 big cannon with its twin barrels. Each turns toward
// the ship between shots, holds its aim while a laser is out and fires on a
// fixed cycle of its age; what it fires depends on the game mode.
#include "core/mover/mover.hpp"

// In largeEnemyPool; null when it is full.
CEnemy* spawnLaserCannon(double x, double y);
CEnemy* spawnMiniCannon(double x, double y);
CEnemy* spawnBigCannon(double x, double y);

void updateLaserCannon(CMover* cannon);
void updateMiniCannon(CMover* cannon);
void updateBigCannon(CMover* cannon);
void destroyLaserCannon(CMover* cannon);
void destroyMiniCannon(CMover* cannon);
void destroyBigCannon(CMover* cannon);

// Muzzles by direction frame. The big cannon's barrel B mirrors barrel A:
// frame f uses (-X[(32 - f) mod 32], Y[(32 - f) mod 32]); each barrel has a
// second firing point 18 pixels lower.
extern const int laserCannonMuzzleX[32];
extern const int laserCannonMuzzleY[32];
extern const int bigCannonCentreMuzzleX[32];
extern const int bigCannonCentreMuzzleY[32];
extern const int bigCannonBarrelX[32];
extern const int bigCannonBarrelY[32];
