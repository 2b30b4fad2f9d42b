// Services of the enemies subsystem that are not built yet.
#include "enemies/enemies.hpp"

int spawnedEnemyCount = 0;               // waits for the enemy spawners

void spawnMapCannon01(double, double, int) {}      // waits for the ground cannons
