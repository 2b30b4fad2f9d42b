#pragma once
// Enemies: the public names of the subsystem.
class CMover;
class CMyShip;

// The strength of the strongest bullet cancel now running; 0 when none runs.
extern int bulletCancelMax;
// The record that started the last bullet cancel.
extern CMover* bulletCancelSource;
extern int spawnedEnemyCount;
// Aimed parting shots fired in the run; the restart snapshot keeps it.
extern int partingShotCounter;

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

// A small tank of smallEnemyPool entered at the front of its order list.
void spawnTank01Listed(double x, double y, double vx, double vy);
// count bullets around the centre angle (odd counts one on it, even counts
// straddling it), each with a muzzle flash bound to the shooter; pool flag
// 0 tries the 512-record pool first. Nothing for a count below 1.
void fireBulletFan(const int* images, int animationInterval, int flashFrame, CMover* shooter, int poolFlag, double x,
                   double y, double centreAngle, double speed, double spacing, double flashScale, double bulletScale,
                   int frameCount, int count);
