#pragma once
// The map cannons fixed to the scrolling ground: the hatch that opens into
// a gun and, once the gun is destroyed, opens again for ever; the hovering
// platform and the ground base that carry the four-barrel turret.
#include "core/mover/mover.hpp"

// What the rooms below ask of this room (spawnMapCannon01, spawnedEnemyCount)
// is declared with them in core/services.
#include "core/services/services.hpp"


void spawnMapCannon01Gun(double x, double y);
// The platform in smallEnemyPool, the base in largeEnemyPool, each with its
// turret; nothing when the pool is full.
void spawnMapCannon02(double x, double y);
void spawnMapCannon03(double x, double y);
// The turret on its parent: in attachedPartPool when inSecondEnemyPool is
// set, else in enemyPartPool; the parent's first child slot holds it.
void spawnMapCannonTurret(CMover* parent, int inSecondEnemyPool);

void updateMapCannon01Hatch(CMover* hatch);
void updateMapCannon01Gun(CMover* gun);
void destroyMapCannon01(CMover* gun);
void updateMapCannon02(CMover* platform);
void drawMapCannon02(CMover* platform);
void destroyMapCannon02(CMover* platform);
void updateMapCannon03(CMover* base);
void destroyMapCannon03(CMover* base);
void updateMapCannonTurret(CMover* turret);
void destroyMapCannonTurret(CMover* turret);

// The gun's muzzle by direction frame.
extern const int mapCannon01MuzzleX[32];
extern const int mapCannon01MuzzleY[32];
// The turret's four barrels by direction frame.
extern const int mapCannonTurretBarrelX[4][32];
extern const int mapCannonTurretBarrelY[4][32];
