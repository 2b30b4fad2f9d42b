#pragma once
// Player and scoring: the public names of the subsystem.
#include "player/join_state.hpp"
#include "player/kill_drops.hpp"
#include "player/level_counter.hpp"
#include "player/lock_on_counter.hpp"
#include "player/play_record.hpp"
#include "player/score.hpp"
#include "player/ship.hpp"
#include "player/shot.hpp"
#include "player/stars.hpp"

struct InputRecord;

void resetForNewGame();
void resetScoringState();

// Objects destroyed in the stage; raised by destroyMover.
extern int killCount;

void spawnMilestonePopup(CMover* mover);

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
// Modes 1-3, below break, while the reserve is not full: reserve += amount, at most 4608.
void addBreakReserve(CMyShip* ship, double amount);
// breakGaugeLine += delta, kept in 921..4608.
void moveBreakGaugeLine(double delta);

// --- Options ---
void setupShipOptions(COption* option, int index, CMyShip* ship);
void optionFallBack(COption* option);
void fireOptionShot(COption* option);

// --- Lock-on ---
void lockScan(CMyShip* ship);
void fireTypeIVolley(CMyShip* ship);
void fireTypeIIVolley(CMyShip* ship);
void fireTypeIIIVolley(CMyShip* ship);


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
