// Services of the player subsystem that are not built yet.
#include "player/player.hpp"

void resetForNewGame() {}                            // waits for the play-state resets
void resetScoringState() {}                          // waits for the play-state resets
void addKillScore(CMover*) {}         // waits for the kill score
void spawnMilestonePopup(CMover*) {}  // waits for the BOOST milestone pop-up
void spawnStarBurstOnHit(CMover*) {}  // waits for the kill drops
void dropStarsOnDestroy(CMover*) {}   // waits for the kill drops

int levelCounter = 1;                 // waits for the level counter
double levelFraction = 0.0;           // waits for the level counter
void addLevelProgress(double) {}      // waits for the level counter

double breakGauge = 0.0;                             // waits for break mode
double breakReserve = 0.0;                           // waits for break mode
double breakGaugeLine = BREAK_GAUGE_LINE_START;      // waits for break mode
unsigned char lineBreakActive = 0;                   // waits for break mode
int breakRateWord = 100;                             // waits for break mode
CMover* currentBreakController = nullptr;            // waits for break mode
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

int itemCounters[2] = {0, 0};                        // waits for the star items
void spawnHitStar(bool, CMyShip*, double, double) {}  // waits for the star items
CMover* spawnHomingStar(int, CMover*, double, double, double, double) { return nullptr; }  // waits for the star items

void addBreakScoreTick(int) {}                       // waits for the BOOST counter

int stageScoreLow[6] = {};                           // waits for the per-frame player helpers
int stageScoreHigh[6] = {};                          // waits for the per-frame player helpers

double panelSlide = 0.0;                             // waits for the side panels
void updateBreakLamps() {}                           // waits for the per-frame player helpers
void updateBreakHudAlpha() {}                        // waits for the per-frame player helpers
void updatePlayerBreakIndicator(int) {}              // waits for the per-frame player helpers
void updateBreakWarningCue() {}                      // waits for the per-frame player helpers
void transferBoostPerFrame() {}                      // waits for the BOOST counter
void updatePanelSlide() {}                           // waits for the side panels
void drawGameHud() {}                                // waits for the HUD
