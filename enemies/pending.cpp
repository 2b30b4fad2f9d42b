// Services of the enemies subsystem that are not built yet.
#include "enemies/enemies.hpp"

void spawnMiddleEnemy10(double, double, double, double, int) {}           // waits for the mid-size enemies
