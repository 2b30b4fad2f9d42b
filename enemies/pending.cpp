// Services of the enemies subsystem that are not built yet.
#include "enemies/enemies.hpp"

CMover* spawnShipShotFlash(int, int, double, double, double, CMyShip*) { return nullptr; }  // waits for the shooter flashes
void spawnChargeGlow(int, double, double, double, int, CMover*) {}  // waits for the charge glows
int bulletCancelMax = 0;                           // waits for the bullet cancels
CMover* bulletCancelSource = nullptr;              // waits for the bullet cancels
double bulletRankSpeedFactor(double) { return 1.0; }  // waits for the bullet rank
void spawnMapCannon01(double, double, int) {}      // waits for the ground cannons
