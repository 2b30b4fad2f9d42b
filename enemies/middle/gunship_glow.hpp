#pragma once
// Inside the room only: the engine flames and the pulsing magenta outline
// glow the two flat gunships (middle enemies 03 and 14) share.
#include "core/mover/mover.hpp"

// Eight blue flames about the hull, flickering with the age (additive at 200).
void drawGunshipFlames(const CMover* gunship);
// The shadow's outline in magenta three times around the hull, pulsing with
// the age (blend 10 at 128..255).
void drawGunshipGlow(const CMover* gunship);
