#pragma once
// The calls through which enemies, turrets and bosses fire, each bullet
// paired with a muzzle flash at the firing point, and the short-lived
// sprites that decorate shots: muzzle and shooter flashes (the player's ship
// and options use them too), electric sparks and the charge glow of large
// cannons.
#include "core/mover/mover.hpp"

// What the rooms below ask of this room (spawnChargeGlow, spawnAttachedFlash,
// spawnOptionShotFlash, spawnShipShotFlash) is declared with them in
// core/services.
#include "core/services/services.hpp"

// Flash colours: frames of flashSlots.
enum FlashColour : int { FLASH_RED = 0, FLASH_BLUE = 1, FLASH_GREEN = 2 };

// --- Firing calls ---
// Angles in radians (0 right, pi/2 down) unless the name says degrees. The
// bullet and its flash are independent: either may be missing when its
// pool is full.
void fireBullet(const int* images, int interval, unsigned char preferPoolB, int flashColour, CMover* shooter, double x,
                double y, double angle, double speed, double flashScale, double bulletScale, int frames);
void fireBulletEx(const int* images, int interval, MoverCallback movement, unsigned char preferPoolB, int flashColour,
                  CMover* shooter, double x, double y, double angle, double speed, double flashScale,
                  double bulletScale, double extra1, double extra2, int frames);
void fireBulletDeg(int directionDegrees, const int* images, int interval, int flashColour, CMover* shooter, double x,
                   double y, double speed, double flashScale, double bulletScale, int frames);
// A red six-frame bullet toward the shooter's aimed ship (angle 0 without one).
void fireAimedBullet(CMover* shooter, double x, double y, double speed, double flashScale, double bulletScale);
// n bullets spaced evenly about the centre angle, each with its flash; an
// odd fan has one on the centre line, an even one straddles it.
void fireBulletFan(const int* images, int interval, int flashColour, CMover* shooter, unsigned char preferPoolB,
                   double x, double y, double centre, double speed, double spacing, double flashScale,
                   double bulletScale, int frames, int count);
void fireBulletFanEx(const int* images, int interval, int flashColour, CMover* shooter, MoverCallback movement,
                     unsigned char preferPoolB, double x, double y, double centre, double speed, double spacing,
                     double flashScale, double bulletScale, double extra1, double extra2, int frames, int count);
// The first angle of a fan of count (count >= 1).
double fanFirstAngle(double centre, double spacing, int count);

// --- Flashes and sparks ---
// A flash riding with its shooter that shrinks away in ten frames (muzzleFlashPool).
void spawnMuzzleFlash(int flashColour, CMover* shooter, double x, double y, double angle, double scale);
void spawnMuzzleFlashDeg(int directionDegrees, int flashColour, CMover* shooter, double x, double y, double scale);
void updateMuzzleFlash(CMover* flash);
void updateShooterFlash(CMover* flash);
// A 15-frame electric crackle riding with the parent (flashPool): colour 1
// red, 5 yellow, anything else blue.
void spawnElectricSpark(int colour, CMover* parent, double x, double y, double angle, double scale);
void updateChargeSpark(CMover* spark);
void drawChargeSpark(CMover* spark);

// --- Charge glows ---
void updateChargeGlow(CMover* glow);
void drawChargeGlow(CMover* glow);

// Glow offsets of the stage-4 boss cannons by direction frame.
extern const int stage4BossCannonGlowEvenX[32];
extern const int stage4BossCannonGlowEvenY[32];
extern const int stage4BossCannonGlowOddX[32];
extern const int stage4BossCannonGlowOddY[32];
// The two muzzles of the stage-3 mid-boss main cannon by direction frame,
// from the boss's centre: the cannon's y offset on its boss is taken off y.
extern const int stage3MidBossCannonMuzzle1X[32];
extern const int stage3MidBossCannonMuzzle1Y[32];
extern const int stage3MidBossCannonMuzzle2X[32];
extern const int stage3MidBossCannonMuzzle2Y[32];
// The first barrel's upper fire point of the stage-5 mid-boss mini cannon by
// direction frame; the lower lies 18 below, the second barrel mirrors it.
extern const int stage5MidBossMiniCannonMuzzleX[32];
extern const int stage5MidBossMiniCannonMuzzleY[32];
