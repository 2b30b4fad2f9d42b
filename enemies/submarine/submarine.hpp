#pragma once
// The submarine of the time-attack sea: it surfaces out of reach, then
// holds its place bobbing on the waves and fires a fixed 120-frame cycle:
// fans to both sides, pairs of bullets straight down and a salvo of homing
// missiles from its six tubes. Its splashes and wakes draw from the game's
// random generator every frame of its life, whether or not an effect
// record is free, so a submarine shifts every later draw of the game.
//
// A record of largeEnemyPool at the front of its list, out of collision
// until age 60 and drawn half-submerged until then; the bobbing and firing
// read the age as the steps below say.
#include "core/mover/mover.hpp"

constexpr int SUBMARINE_HIT_POINTS = 15000;
// It can be hit, and is drawn whole, from this age; it fires after it.
constexpr int SUBMARINE_SURFACED_AGE = 60;
// The splashes and their sounds last this long.
constexpr int SUBMARINE_SURFACING_AGE = 40;
constexpr int SUBMARINE_FIRE_CYCLE = 120;
constexpr int SUBMARINE_TUBES = 6;

// The tubes, j = 0..5: the launch angle in whole degrees and the offset.
struct SubmarineTube {
    int degrees;
    int dx, dy;
};
extern const SubmarineTube submarineTubes[SUBMARINE_TUBES];
// The tube of the i-th missile of a salvo: from the tube nearer the middle
// of the field (the first for a submarine left of the ships' pan plus 360).
int submarineTubeOf(double x, double shipPan, int i);

// angle: the heading (4.712388981, upward, for the time-attack waves).
// Nothing when the pool is full.
void spawnSubmarine(double x, double y, double angle, double speed);
void updateSubmarine(CMover* submarine);
void drawSubmergedSubmarine(CMover* submarine);
void drawSurfacedSubmarine(CMover* submarine);
void destroySubmarine(CMover* submarine);
