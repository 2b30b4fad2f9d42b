// Services of the player subsystem that are not built yet.
#include "player/player.hpp"

void addKillScore(CMover*) {}         // waits for the kill score
void spawnStarBurstOnHit(CMover*) {}  // waits for the kill drops
void dropStarsOnDestroy(CMover*) {}   // waits for the kill drops

int levelCounter = 1;                 // waits for the level counter
double levelFraction = 0.0;           // waits for the level counter
void addLevelProgress(double) {}      // waits for the level counter
int gameBestLevel = 1;                // waits for the level counter
int stageBestLevels[8] = {1, 1, 1, 1, 1, 1, 1, 1};  // waits for the level counter
int scoreMultiplierWord = 4;          // waits for the kill score

double breakGauge = 0.0;                             // waits for break mode
double breakReserve = 0.0;                           // waits for break mode
double breakGaugeLine = BREAK_GAUGE_LINE_START;      // waits for break mode
unsigned char lineBreakActive = 0;                   // waits for break mode
int breakRateWord = 100;                             // waits for break mode
CMover* currentBreakController = nullptr;            // waits for break mode
CMyShip* breakStarterShip = nullptr;                 // waits for break mode
int breakDamageWord = 0;                             // waits for break mode
void spawnModeBreakControllerA(CMyShip*) {}          // waits for break mode
void spawnModeBreakControllerB(CMyShip*, int) {}     // waits for break mode
void spawnModeBreakControllerC(CMyShip*, int) {}     // waits for break mode
void clearStageBreakStatistics() {}                  // waits for break mode
void updateBreakGauge(CMyShip*, double) {}           // waits for break mode
void startBreakMode(int, CMyShip*) {}                // waits for break mode
void startDoubleBreak(int, CMyShip*) {}              // waits for break mode
void startLineBreak(CMyShip*) {}                     // waits for break mode

void setupShipOptions(COption*, int, CMyShip*) {}     // waits for the options
void optionFallBack(COption*) {}                     // waits for the options
void fireOptionShot(COption*) {}                     // waits for the option shots

void lockScan(CMyShip*) {}                           // waits for lock-on targeting
void fireTypeIVolley(CMyShip*) {}                    // waits for the lock-on volleys
void fireTypeIIVolley(CMyShip*) {}                   // waits for the lock-on volleys
void fireTypeIIIVolley(CMyShip*) {}                  // waits for the lock-on volleys
CMover* lockOnCounterObject = nullptr;               // waits for the lock-on counter
void showLockOnCounter(int) {}                       // waits for the lock-on counter
void drawLockOnCounter() {}                          // waits for the lock-on counter

int itemCounters[2] = {0, 0};                        // waits for the star items
int extendThresholds[EXTEND_THRESHOLD_COUNT] = {};   // waits for the star items
int nextExtendIndex = 0;                             // waits for the star items
int maxBreakStars = 0;                               // waits for the star items
void spawnHitStar(bool, CMyShip*, double, double) {}  // waits for the star items
CMover* spawnHomingStar(int, CMover*, double, double, double, double) { return nullptr; }  // waits for the star items



