#pragma once
// Enemies: the public names of the subsystem.
class CMover;
class CMyShip;

// While 1, no enemy fires.
extern unsigned char holdEnemyFire;
// The strength of the strongest bullet cancel now running; 0 when none runs.
extern int bulletCancelMax;
// The record that started the last bullet cancel.
extern CMover* bulletCancelSource;
extern int spawnedEnemyCount;

// A muzzle flash riding with the ship; null when the flash pool is full.
CMover* spawnShipShotFlash(int angleDegrees, int frame, double x, double y, double scale, CMyShip* ship);
// A muzzle flash bound to parent; null when the flash pool is full.
CMover* spawnAttachedFlash(int frame, CMover* parent, double x, double y, double angle, double scale);
// The muzzle flash of an option shot; null when the flash pool is full.
CMover* spawnOptionShotFlash(int frame, double x, double y, double angle, double scale, CMyShip* shooter);
// A flickering additive glow that follows the parent (while it is live with
// hp above 0) from attachedEffectPool; nothing when the pool is full.
void spawnChargeGlow(int lifetime, double dx, double dy, double size, int kind, CMover* parent);

// Releases a live enemy bullet and turns it into n stars and cancel point
// items (n below 1: one star).
void cancelBulletToStars(CMover* bullet, CMover* source, int n);
// A bullet-cancel controller at the source (breakControllerPool); nothing
// when the pool is full.
void startBulletCancel(CMover* source, int lifetime, unsigned char alternateSweep, int strength);
// The speed factor of enemy bullets for the current play.
double bulletRankSpeedFactor(double speed);
// The ground-cannon hatch that plays its appear animation before the cannon.
void spawnMapCannon01(double x, double y, int pattern);
