#pragma once
// A scripted two-player play for determinism checks: a small stage script
// that fills the enemy, bullet, effect, blast and star pools from the random
// generator, with both ships flown by a fixed autopilot, so a run needs no
// input and no data files. Its records use trigonometry, square roots and
// the real ships, shots and hit rules, so two builds or two runs that differ
// anywhere in the simulation soon give different state digests.
struct World;

// Clears the pools and starts the script in the in-game scene.
void startScriptedPlay(World& world);
