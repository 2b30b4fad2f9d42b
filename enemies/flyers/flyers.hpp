#pragma once
// The small flyers of the stage scripts: ZakoFly01, the gunship that swoops
// in braking and firing and climbs away, and ZakoFly02, the rolling fighter
// that homes at the ship for fifty frames and flies on.
#include "core/mover/mover.hpp"

// Both in smallEnemyPool at the back of its list; nothing when it is full.
void spawnZakoFly01(double x, double y, double vx, double vy);
void spawnZakoFly02(double x, double y, double speed);

void updateZakoFly01(CMover* flyer);
void leaveZakoFly01(CMover* flyer);
void drawZakoFly01(CMover* flyer);
void destroyZakoFly01(CMover* flyer);
void updateZakoFly02(CMover* flyer);
void cruiseZakoFly02(CMover* flyer);
void destroyZakoFly02(CMover* flyer);

// The gun of ZakoFly01 by direction frame.
extern const int zakoFly01MuzzleX[32];
extern const int zakoFly01MuzzleY[32];
// The three exhaust flares of ZakoFly01 (and, scaled, ZakoFly03) by direction frame.
extern const int zakoFly03FlareX[3][32];
extern const int zakoFly03FlareY[3][32];
