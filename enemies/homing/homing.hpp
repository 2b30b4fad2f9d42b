#pragma once
// The homing missile that launchers throw out at an angle: it brakes while
// it drifts, spins, swings its nose toward the ship, then locks its course
// onto where the ship is and accelerates along that line. It can be shot
// down (10 hit points) but never locked on. Shot down, it bursts and sends
// one slow aimed bullet unless a ship is close or it is low on the screen.
//
// A record of smallEnemyPool, at the back of its list. Ages are read after
// the frame's motion step.
#include "core/mover/mover.hpp"

// The ages of its flight: braking up to SPIN, spinning up to AIM, turning
// toward the ship up to LOCK, where it takes its course.
constexpr int HOMING_MISSILE_SPIN_AGE = 14;
constexpr int HOMING_MISSILE_AIM_AGE = 40;
constexpr int HOMING_MISSILE_LOCK_AGE = 48;
constexpr double HOMING_MISSILE_BRAKE = 0.92;
constexpr double HOMING_MISSILE_TOP_SPEED = 18;

// angle in radians (0 right, pi/2 down) and speed of the throw. Nothing when
// the pool is full.
void spawnHomingMissile(double x, double y, double angle, double speed);
void updateHomingMissile(CMover* missile);
void drawHomingMissile(CMover* missile);
void destroyHomingMissile(CMover* missile);
