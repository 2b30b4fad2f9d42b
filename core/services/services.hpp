#pragma once
// What the core, the assets and the player call and read of the subsystems
// above them. These names are declared here, below their owners, so that
// every include points down: platform, assets, core, player, the rest. Each
// is defined by the subsystem its part names, whose own public header
// includes this one.

// The ships, joining and the resets, scoring and stars, break mode and the HUD.
#include "core/services/player.hpp"
// The enemies' words, bullet cancels, flashes and the ground-cannon hatch.
#include "core/services/enemies.hpp"
// The stage transition, the returns to the menus, the snapshot and the tallies.
#include "core/services/stages.hpp"
// The boss clock and wreck words.
#include "core/services/bosses.hpp"
// The menu words, the menus over play and the scripts compared with.
#include "core/services/frontend.hpp"
// The replay words, achievements, rankings, leaderboards and their screens.
#include "core/services/replays.hpp"
