#pragma once
// Enemies: the public names of the subsystem.

// While 1, no enemy fires.
extern unsigned char holdEnemyFire;

class CMover;
class CMyShip;
// A muzzle flash riding with the ship; null when the flash pool is full.
CMover* spawnShipShotFlash(int angleDegrees, int frame, double x, double y, double scale, CMyShip* ship);
// Releases a live enemy bullet and turns it into n stars and point items
// (one star when n is below 1) for the source.
void cancelBulletToStars(CMover* bullet, CMover* source, int n);
