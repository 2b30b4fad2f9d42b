#pragma once
// Enemies: the public names of the subsystem, and its rooms' surfaces.
#include "enemies/bullets/bullets.hpp"
#include "enemies/cancel/cancel.hpp"
#include "enemies/firing/firing.hpp"
#include "enemies/framework/framework.hpp"
#include "enemies/parting/parting.hpp"
#include "enemies/flyers/flyers.hpp"
#include "enemies/routes/routes.hpp"
#include "enemies/tanks/tanks.hpp"

class CMover;

// While 1, no enemy fires.
extern unsigned char holdEnemyFire;
extern int spawnedEnemyCount;

// The ground-cannon hatch that plays its appear animation before the cannon.
void spawnMapCannon01(double x, double y, int pattern);
