#pragma once
// The small flyers of the stage scripts: ZakoFly01, the gunship that swoops
// in braking and firing and climbs away; ZakoFly02, the rolling fighter
// that homes at the ship for fifty frames and flies on; ZakoFly03, the
// gunship whose separate cannon tracks the ship while it brakes, before it
// leaves for a random upper corner; ZakoFly06, the fighter that rolls along
// a bending course and sprays aimed shots in UNLIMITED.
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

// Both in smallEnemyPool at the back of its list, ZakoFly03's cannon in
// enemyPartPool; nothing when the pool is full (a ZakoFly03 without its
// cannon flies and scores but never fires). Both follow only the ship pan.
void spawnZakoFly03(double x, double y, double vx, double vy);
// Angle and turn rate in radians, the turn rate per frame.
void spawnZakoFly06(double x, double y, double angle, double speed, double turnRate);

void updateZakoFly03(CMover* flyer);
void drawZakoFly03(CMover* flyer);
void destroyZakoFly03(CMover* flyer);
void spawnZakoFly03Cannon(CMover* flyer);
void updateZakoFly03Cannon(CMover* cannon);
void destroyZakoFly03Cannon(CMover* cannon);
void updateZakoFly06(CMover* flyer);
void drawZakoFly06(CMover* flyer);
void destroyZakoFly06(CMover* flyer);

// The gun of ZakoFly01 by direction frame.
extern const int zakoFly01MuzzleX[32];
extern const int zakoFly01MuzzleY[32];
// The three exhaust flares of ZakoFly01 (and, scaled, ZakoFly03) by direction frame.
extern const int zakoFly03FlareX[3][32];
extern const int zakoFly03FlareY[3][32];
