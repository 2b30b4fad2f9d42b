#pragma once
// Inside the room only: what the select drawing's parts share.
#include "core/input/input.hpp"

class CMover;

// The input record bound to the player's ship (the player's own before any is bound).
InputRecord& selectPlayerInput(int player);
// The live select object, found by its draw callback; null when none lives.
CMover* findSelectObject();
