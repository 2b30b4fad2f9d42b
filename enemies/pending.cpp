// Services of the enemies subsystem that are not built yet.
#include "enemies/enemies.hpp"

void spawnMiddleEnemy03(double, double, double, double) {}                // waits for the mid-size enemies
void spawnMiddleEnemy04(int, double, double, double, double) {}           // waits for the mid-size enemies
void spawnMiddleEnemy10(double, double, double, double, int) {}           // waits for the mid-size enemies
