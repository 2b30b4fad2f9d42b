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
#include "enemies/mines/mines.hpp"
#include "enemies/sinking/sinking.hpp"

class CMover;

// A small tank of smallEnemyPool entered at the front of its order list.
void spawnTank01Listed(double x, double y, double vx, double vy);

// --- Spawners the stage dispatchers call that are not built yet ---
void spawnSpiderTank01(unsigned char alternativeImages, MoverCallback routine, double x, double y, double heading,
                       double speed);
void spawnSpiderTank02(MoverCallback routine, double x, double y, double heading, double speed);
void spawnMiddleEnemy03(double x, double y, double vx, double vy);
void spawnMiddleEnemy04(int flag, double x, double y, double vx, double vy);
void spawnMiddleEnemy05(int flag, double x, double y, double vx, double vy);
void spawnMiddleEnemy10(double x, double y, double vx, double vy, int firstFrame);
void spawnLaserCannon(double x, double y);
void spawnMiniCannon(double x, double y);
void spawnBigCannon(double x, double y);
void spawnMapTank(double x, double y);
void spawnZakoShip01(MoverCallback routine, double x, double y, double heading, double speed);
void spawnZakoShip01Armoured(MoverCallback routine, double x, double y, double heading, double speed);
void spawnTrain01(MoverCallback route, double x, double y, double heading, double speed);
void spawnTrain02(MoverCallback route, double x, double y, double heading, double speed);
void spawnRafflesiaSmall(double x, double y);
void spawnRafflesiaMedium(double x, double y);
void spawnRafflesiaLarge(double x, double y);
void spawnPitcherPlant(double x, double y);
void spawnWorm01(double x, double y, double speed, int route);
