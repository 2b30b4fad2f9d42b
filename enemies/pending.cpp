// Services of the enemies subsystem that are not built yet.
#include "enemies/enemies.hpp"

void spawnTank01Listed(double, double, double, double) {}  // waits for the ground tanks
void spawnSpiderTank01(unsigned char, MoverCallback, double, double, double, double) {}  // waits for the spider tanks
void spawnSpiderTank02(MoverCallback, double, double, double, double) {}  // waits for the spider tanks
void spawnMiddleEnemy03(double, double, double, double) {}                // waits for the mid-size enemies
void spawnMiddleEnemy04(int, double, double, double, double) {}           // waits for the mid-size enemies
void spawnMiddleEnemy05(int, double, double, double, double) {}           // waits for the mid-size enemies
void spawnMiddleEnemy10(double, double, double, double, int) {}           // waits for the mid-size enemies
void spawnLaserCannon(double, double) {}                                  // waits for the ground cannons
void spawnMiniCannon(double, double) {}                                   // waits for the ground cannons
void spawnBigCannon(double, double) {}                                    // waits for the ground cannons
void spawnMapTank(double, double) {}                                      // waits for the ground tanks
void spawnZakoShip01(MoverCallback, double, double, double, double) {}       // waits for the ships
void spawnZakoShip01Armoured(MoverCallback, double, double, double, double) {}  // waits for the ships
void spawnTrain01(MoverCallback, double, double, double, double) {}          // waits for the trains
void spawnTrain02(MoverCallback, double, double, double, double) {}          // waits for the trains
void spawnRafflesiaSmall(double, double) {}                               // waits for the plants
void spawnRafflesiaMedium(double, double) {}                              // waits for the plants
void spawnRafflesiaLarge(double, double) {}                               // waits for the plants
void spawnPitcherPlant(double, double) {}                                 // waits for the plants
void spawnWorm01(double, double, double, int) {}                          // waits for the worm
