#pragma once
// Enemies: the public names of the subsystem.

// While 1, no enemy fires.
extern unsigned char holdEnemyFire;

class CMover;
class CMyShip;
// A muzzle flash riding with the ship; null when the flash pool is full.
CMover* spawnShipShotFlash(int angleDegrees, int frame, double x, double y, double scale, CMyShip* ship);
// A flickering additive glow that follows the parent (while it is live with
// hp above 0) from attachedEffectPool; nothing when the pool is full.
void spawnChargeGlow(int lifetime, double dx, double dy, double size, int kind, CMover* parent);

// Releases a live enemy bullet and turns it into n stars and cancel point
// items (n below 1: one star).
void cancelBulletToStars(CMover* bullet, CMover* source, int n);
