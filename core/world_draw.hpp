#pragma once
// One frame of play painted from the world's pools, in a fixed order that
// interleaves the pools by their records' draw layers (1..20 back to front,
// 22 above the play field), then the ships, the HUD, the upright layouts'
// panels and the menus. Records draw themselves; this fixes only which are
// drawn when, and with which blend mode and texture filter in force.
#include "core/pool_draws.hpp"
#include "core/world.hpp"

void drawWorld(World& world);
// The ship that leads: with both playing the one with more stock (ties: the
// first), else the one that plays, else the first.
CMyShip* leadingShip(World& world);
// The break afterimage trailing each ship in break.
void drawShipAfterimage();
// The panels above and below the play field of layouts 1, 2, 4 and 5.
void drawVerticalPanels();
void drawVerticalPanelLights();
// The end-of-play message; t frames since it began, x shifts picture and text.
void drawThanksMessage(int alpha, int t, int x);
