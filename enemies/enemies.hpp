#pragma once
// Enemies: the public names of the subsystem.

// While 1, no enemy fires.
extern unsigned char holdEnemyFire;

class CMover;
class CMyShip;
// A muzzle flash riding with the ship; null when the flash pool is full.
CMover* spawnShipShotFlash(int angleDegrees, int frame, double x, double y, double scale, CMyShip* ship);
// A bullet-cancel controller at the source (breakControllerPool); nothing
// when the pool is full.
void startBulletCancel(CMover* source, int lifetime, unsigned char alternateSweep, int strength);
// The muzzle flash of an option shot; null when the flash pool is full.
CMover* spawnOptionShotFlash(int frame, double x, double y, double angle, double scale, CMyShip* shooter);
