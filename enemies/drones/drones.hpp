#pragma once
// The small enemies of stage 4 that the scripts spawn directly: Zako04, the
// rolling drone that enters from beyond a side edge, brakes and drifts up,
// firing by whether the ship lies ahead of it or behind it; Zako05, the
// craft that homes at the ship for twenty frames with a growing speed and
// flies on, leaving a parting volley by the game mode.
#include "core/mover/mover.hpp"

// In largeEnemyPool at the back of its list; the scripts pass layers 3, 5,
// 7 or 9 and start it at x 110 or 610. Nothing when the pool is full.
void spawnZako04(int layer, double x, double y, double vx, double vy);
void updateZako04(CMover* drone);
void drawZako04(CMover* drone);
void destroyZako04(CMover* drone);

// In smallEnemyPool at the back of its list; nothing when it is full.
void spawnZako05(double x, double y, double speed);
void updateZako05Homing(CMover* craft);
void updateZako05Straight(CMover* craft);
void destroyZako05(CMover* craft);

// Zako04's phase in its counter.
enum Zako04Phase : int { ZAKO04_BRAKING = 0, ZAKO04_SLOWING_ROLL = 1, ZAKO04_ENTRY = 99 };
