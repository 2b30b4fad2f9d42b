#pragma once
// Player and scoring: the public names of the subsystem.
#include "player/join_state.hpp"
#include "player/play_record.hpp"
#include "player/score.hpp"
#include "player/ship.hpp"
#include "player/shot.hpp"

struct InputRecord;

void resetForNewGame();
void resetScoringState();

// Objects destroyed in the stage; raised by destroyMover.
extern int killCount;

void addKillScore(CMover* mover);
void spawnMilestonePopup(CMover* mover);
void spawnStarBurstOnHit(CMover* mover);
void dropStarsOnDestroy(CMover* mover);

// --- Level counter ---
extern int levelCounter;       // 1..999,999
extern double levelFraction;   // hundredths of a level toward the next
void addLevelProgress(double amount);

// --- Break mode and gauge ---
constexpr double BREAK_GAUGE_FULL = 4608.0;
constexpr double BREAK_GAUGE_LINE_START = 921.0;
extern double breakGauge;       // 0..4608; full is exactly 4608
extern double breakReserve;     // gain kept while the gauge is full
extern double breakGaugeLine;   // 921..4608
extern unsigned char lineBreakActive;  // 1 from a line break's start to its end
extern int breakRateWord;       // 0..100
extern CMover* currentBreakController;
void updateBreakGauge(CMyShip* ship, double amount);
void startBreakMode(int length, CMyShip* ship);
void startDoubleBreak(int extraLength, CMyShip* ship);
void startLineBreak(CMyShip* ship);

// --- Options ---
void setupShipOptions(COption* option, int index, CMyShip* ship);
void optionFallBack(COption* option);
void fireOptionShot(COption* option);

// --- Lock-on ---
void lockScan(CMyShip* ship);
void fireTypeIVolley(CMyShip* ship);
void fireTypeIIVolley(CMyShip* ship);
void fireTypeIIIVolley(CMyShip* ship);
// The lock-on counter on screen, or null; its lockCount1P is the value.
extern CMover* lockOnCounterObject;

// --- Stars ---
extern int itemCounters[2];  // stars of the stage, of the game
void spawnHitStar(bool big, CMyShip* ship, double x, double y);
CMover* spawnHomingStar(int variant, CMover* source, double x, double y, double vx, double vy);

// --- BOOST ---
void addBreakScoreTick(int shipType);

// --- Per-frame helpers ---
// The running score at the end of each stage, index min(stage, 5).
extern int stageScoreLow[6];
extern int stageScoreHigh[6];

// --- Side panels ---
// x of the compact break timer in the upright layouts (120..212).
extern double panelSlide;
// --- Per-frame steps of the break mode, BOOST and the panels ---
void updateBreakLamps();
void updateBreakHudAlpha();
void updatePlayerBreakIndicator(int player);
void updateBreakWarningCue();
void transferBoostPerFrame();
void updatePanelSlide();
// --- HUD ---
void drawGameHud();
