#pragma once
// The small ships: gunboats on the water that sail a straight heading with
// the scrolling ground while their routine steers them, with twin-barrel
// cannons on mount points that turn with the hull. ZakoShip01 carries one
// cannon, the armoured gunboat a front and a rear one. Also the routine the
// time-attack loop gives its ships, which keeps them alive below the field.
#include "core/mover/mover.hpp"

// Hulls in largeEnemyPool at the front of its list, cannons in
// attachedPartPool; heading 0 right, pi/2 down. Null when the hull's pool
// is full; a full cannon pool leaves the hull without that cannon.
CEnemy* spawnZakoShip01(MoverCallback routine, double x, double y, double heading, double speed);
CEnemy* spawnZakoShip01Armoured(MoverCallback routine, double x, double y, double heading, double speed);
void spawnZakoShip01Cannon(CMover* hull);
void spawnZakoShip01ArmouredFrontCannon(CMover* hull);
void spawnZakoShip01ArmouredRearCannon(CMover* hull);

void updateZakoShip01(CMover* hull);
void updateZakoShip01Armoured(CMover* hull);
void destroyZakoShip01(CMover* hull);
void destroyZakoShip01Armoured(CMover* hull);
// The damage-flash draw of the armoured hull's image of its direction, when
// that image exists.
void drawZakoShip01Armoured(CMover* hull);
void updateZakoShip01Cannon(CMover* cannon);
void updateZakoShip01ArmouredFrontCannon(CMover* cannon);
void updateZakoShip01ArmouredRearCannon(CMover* cannon);

// Event callback of the time-attack ships: the hull always shows direction
// 28, and a ship the motion step released while it still has hit points is
// revived at the back of the draw list; it goes only below y 600.
void keepTimeAttackShip(CMover* hull);

// Mount points by the hull's direction frame, barrel muzzles by the
// cannon's.
extern const int zakoShip01CannonMountX[32];
extern const int zakoShip01CannonMountY[32];
extern const int zakoShip01FrontMountX[32];
extern const int zakoShip01FrontMountY[32];
extern const int zakoShip01RearMountX[32];
extern const int zakoShip01RearMountY[32];
extern const int zakoShip01MuzzleAX[32];
extern const int zakoShip01MuzzleAY[32];
extern const int zakoShip01MuzzleBX[32];
extern const int zakoShip01MuzzleBY[32];
