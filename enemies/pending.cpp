// Services of the enemies subsystem that are not built yet.
#include "enemies/enemies.hpp"

void spawnMiddleEnemy03(double, double, double, double) {}                // waits for the mid-size enemies
void spawnMiddleEnemy04(int, double, double, double, double) {}           // waits for the mid-size enemies
void spawnMapTank(double, double) {}                                      // waits for the ground tanks
void spawnTrain01(MoverCallback, double, double, double, double) {}          // waits for the trains
void spawnTrain02(MoverCallback, double, double, double, double) {}          // waits for the trains
