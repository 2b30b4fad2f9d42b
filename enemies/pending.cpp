// Services of the enemies subsystem that are not built yet.
#include "enemies/enemies.hpp"

int bulletCancelMax = 0;                 // waits for the bullet cancel
CMover* bulletCancelSource = nullptr;    // waits for the bullet cancel
int spawnedEnemyCount = 0;               // waits for the enemy spawners
int partingShotCounter = 0;              // waits for the parting shots

CMover* spawnShipShotFlash(int, int, double, double, double, CMyShip*) { return nullptr; }  // waits for the shooter flashes
CMover* spawnAttachedFlash(int, CMover*, double, double, double, double) { return nullptr; }  // waits for the shooter flashes
void spawnChargeGlow(int, double, double, double, int, CMover*) {}  // waits for the charge glows
void cancelBulletToStars(CMover*, CMover*, int) {}  // waits for the bullet cancel
void startBulletCancel(CMover*, int, unsigned char, int) {}  // waits for the bullet cancel
CMover* spawnOptionShotFlash(int, double, double, double, double, CMyShip*) { return nullptr; }  // waits for the shooter flashes
double bulletRankSpeedFactor(double) { return 1.0; }  // waits for the bullet rank
void spawnMapCannon01(double, double, int) {}      // waits for the ground cannons
void spawnTank01Listed(double, double, double, double) {}  // waits for the ground tanks
void fireBulletFan(const int*, int, int, CMover*, int, double, double, double, double, double, double, double, int, int) {}  // waits for the bullet fans
