#pragma once
// The spider tanks: six-legged walkers that stride over the scrolling ground
// with a gun turret on the back. SpiderTank01 comes in a normal and a larger
// "V" image set, SpiderTank02 is the heavy walker with a twin-barrel turret.
// The body never fires; a body whose turret is gone walks on and smokes.
#include "core/mover/mover.hpp"

// Bodies in largeEnemyPool at the front of its list, turrets in
// attachedPartPool; heading 0 right, pi/2 down. imageSetFlag 0: the normal
// set, anything else the "V" set. Null when the body's pool is full; a
// full turret pool leaves the body without a turret.
CEnemy* spawnSpiderTank01(MoverCallback routine, double x, double y, double heading, double speed,
                          unsigned char imageSetFlag);
CEnemy* spawnSpiderTank02(MoverCallback routine, double x, double y, double heading, double speed);
void spawnSpiderTank01Cannon(CMover* body);
void spawnSpiderTank01VCannon(CMover* body);
void spawnSpiderTank02Cannon(CMover* body);

void updateSpiderTank01(CMover* body);
void updateSpiderTank02(CMover* body);
void destroySpiderTank01(CMover* body);
void destroySpiderTank02(CMover* body);
// The walkers' draws: the start frame of the walk may lie one row past the
// sheet until the first animation step, so they draw it wrapped into the
// sheet (the stored frame is kept). The "V" body draws its turret too.
void drawSpiderTank(CMover* body);
void drawSpiderTank01V(CMover* body);
void updateSpiderTank01Cannon(CMover* turret);
void updateSpiderTank01VCannon(CMover* turret);
void updateSpiderTank02Cannon(CMover* turret);
// Pays, counts a lost turret on the body, a small explosion and pieces.
void destroySpiderCannon(CMover* turret);

// The walk sheets: 6 rows of 32 directions.
constexpr int SPIDER_WALK_FRAMES = 192;
// The "V" body keeps its turret in this child slot.
constexpr int SPIDER_TURRET_SLOT = 0;

extern const int spiderTank01VMuzzleX[32];
extern const int spiderTank01VMuzzleY[32];
extern const int spiderCannonMuzzleAX[32];
extern const int spiderCannonMuzzleAY[32];
extern const int spiderCannonMuzzleBX[32];
extern const int spiderCannonMuzzleBY[32];
