#pragma once
// The stage-4 mid-boss, as far as the stage-4 script calls it in.

// The mid-boss at (x, y) moving at (vx, vy); false when its pool had no
// record and nothing was made.
bool spawnStage4MidBoss(double x, double y, double vx, double vy);
