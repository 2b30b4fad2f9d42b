// Services of the player subsystem that are not built yet.
#include "player/lock_on.hpp"
#include "player/player.hpp"

void resetForNewGame() {}                            // waits for the play-state resets
void resetScoringState() {}                          // waits for the play-state resets
void spawnMilestonePopup(CMover*) {}  // waits for the BOOST milestone pop-up





void addBreakScoreTick(int) {}                       // waits for the BOOST counter
int boostCount = 0;                                  // waits for the BOOST counter
int stageBoostCount = 0;                             // waits for the BOOST counter
int boostPending = 0;                                // waits for the BOOST counter
void addBoostCount(int) {}                           // waits for the BOOST counter

int stageScoreLow[6] = {};                           // waits for the per-frame player helpers
int stageScoreHigh[6] = {};                          // waits for the per-frame player helpers

int lockFlash[2] = {0, 0};                           // waits for the HUD
int breakLamps[2][8] = {};                           // waits for the per-frame player helpers
int breakHudAlpha = 0;                               // waits for the per-frame player helpers
void drawShipGaugeOverlay() {}                       // waits for the side panels
void drawEnemyBulletTrails(World&) {}                // waits for the per-frame player helpers
void drawBestProgressTable(int) {}                   // waits for the side panels
void drawInputDisplay(int) {}                        // waits for the side panels
double panelSlide = 0.0;                             // waits for the side panels
void updateBreakLamps() {}                           // waits for the per-frame player helpers
void updateBreakHudAlpha() {}                        // waits for the per-frame player helpers
void updatePlayerBreakIndicator(int) {}              // waits for the per-frame player helpers
void updateBreakWarningCue() {}                      // waits for the per-frame player helpers
void transferBoostPerFrame() {}                      // waits for the BOOST counter
void updatePanelSlide() {}                           // waits for the side panels
void drawGameHud() {}                                // waits for the HUD
