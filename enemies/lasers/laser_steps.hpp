#pragma once
// Inside the room only: what the three laser turrets share.
#include "core/mover/mover.hpp"

struct LaserTurretLook {
    int hp;
    int killScore;
    int starCount;
    int layer;
    int box;  // every side
};

// A record of largeEnemyPool at (x, y), standing, facing down, turning
// 4 degrees a frame over 32 direction frames; null when the pool is full.
CEnemy* spawnLaserTurret(const int* images, double x, double y, const LaserTurretLook& look);
// The direction frame one step toward the last turn, then the motion step
// with the scroll.
void moveLaserTurret(CMover* turret);
// The turrets neither fire nor turn below the fire line or while fire is
// held; there is no side test and no test of the ships' distance.
bool laserFireGateOpen(const CMover* turret);
