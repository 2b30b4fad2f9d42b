#pragma once
// The world of a fresh run, for the runner's own scenes (the scripted play,
// the boss fights): records and ships as start-up leaves them and the play
// words of a new game, so that a run does not find what an earlier one left.
struct World;

void startCleanPlay(World& world);
