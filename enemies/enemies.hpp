#pragma once
// Enemies: the public names of the subsystem.

// While 1, no enemy fires.
extern unsigned char holdEnemyFire;

class CMover;
class CMyShip;
// A muzzle flash riding with the ship; null when the flash pool is full.
CMover* spawnShipShotFlash(int angleDegrees, int frame, double x, double y, double scale, CMyShip* ship);
// A muzzle flash bound to parent; null when the flash pool is full.
CMover* spawnAttachedFlash(int frame, CMover* parent, double x, double y, double angle, double scale);
