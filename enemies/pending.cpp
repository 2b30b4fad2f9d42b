// Services of the enemies subsystem that are not built yet.
#include "enemies/enemies.hpp"

CMover* spawnShipShotFlash(int, int, double, double, double, CMyShip*) { return nullptr; }  // waits for the shooter flashes
void spawnChargeGlow(int, double, double, double, int, CMover*) {}  // waits for the charge glows
void cancelBulletToStars(CMover*, CMover*, int) {}  // waits for the bullet cancel
