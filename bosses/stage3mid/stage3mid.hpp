#pragma once
// The stage-3 mid-boss, as far as the stage-3 script needs it: it comes in
// at (x, y) from the right of the passage, sets the stage phase to 5 while
// it fights and back to 0 when it leaves or dies. Nothing comes when the
// large-boss pool is full.
void spawnStage3MidBoss(double x, double y);
