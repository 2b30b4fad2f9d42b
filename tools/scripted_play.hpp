#pragma once
// A scripted two-player play for determinism checks: a small stage script
// that fills the enemy, bullet, effect, blast and star pools from the random
// generator, with both ships flown by a fixed autopilot (or by the players'
// input, for runs that script it), so a run needs no data files. Its records use trigonometry, square roots and
// the real ships, shots and hit rules, so two builds or two runs that differ
// anywhere in the simulation soon give different state digests.
#include <cstdint>

struct World;

// Who flies the ships: the autopilot needs no input; with SHIPS_FROM_INPUT
// the buttons the game reads (an input script's pads and keys) steer, lock,
// fire and break as in a real game.
enum ScriptedShips { SHIPS_AUTOPILOT, SHIPS_FROM_INPUT };

// Clears the pools and starts the script in the in-game scene.
void startScriptedPlay(World& world, ScriptedShips ships = SHIPS_AUTOPILOT);
