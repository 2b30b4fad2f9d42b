/*
 * Gathers the headers of the enemy rooms, so that one include gives a caller the whole subsystem,
 * and adds a few spawner declarations of its own. The includes come first because those
 * declarations use MoverCallback, which is not declared here.
 */
#pragma once
// Enemies: the public names of the subsystem, and its rooms' surfaces.
#include "enemies/bullets/bullets.hpp"
#include "enemies/cancel/cancel.hpp"
#include "enemies/cannons/cannons.hpp"
#include "enemies/firing/firing.hpp"
#include "enemies/framework/framework.hpp"
#include "enemies/parting/parting.hpp"
#include "enemies/flyers/flyers.hpp"
#include "enemies/routes/routes.hpp"
#include "enemies/tanks/tanks.hpp"
#include "enemies/bigtanks/bigtanks.hpp"
#include "enemies/middle/middle.hpp"
#include "enemies/plants/plants.hpp"
#include "enemies/worm/worm.hpp"
#include "enemies/drones/drones.hpp"
#include "enemies/lasers/lasers.hpp"
#include "enemies/ships/ships.hpp"
#include "enemies/spiders/spiders.hpp"
#include "enemies/mines/mines.hpp"
#include "enemies/sinking/sinking.hpp"

// A forward declaration is enough for code that only handles pointers to it.
class CMover;

// --- Spawners the stage dispatchers call that are not built yet ---
void spawnMiddleEnemy03(double x, double y, double vx, double vy);
void spawnMiddleEnemy04(int flag, double x, double y, double vx, double vy);
void spawnMapTank(double x, double y);
// The caller supplies the route as a callback.
void spawnTrain01(MoverCallback route, double x, double y, double heading, double speed);
void spawnTrain02(MoverCallback route, double x, double y, double heading, double speed);
