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
// The break or double-break controller started last (the HUD reads it).
extern CMover* currentBreakController;
// The ship that started the latest break.
extern CMyShip* breakStarterShip;
void updateBreakGauge(CMyShip* ship, double amount);
void addBreakReserve(CMyShip* ship, double amount);
void moveBreakGaugeLine(double delta);
void startBreakMode(int length, CMyShip* ship);
void startDoubleBreak(int extraLength, CMyShip* ship);
void startLineBreak(CMyShip* ship);
// Training starts: a break (A: open-ended, B: with the count) or a double
// break (C) already past its start phase.
void spawnModeBreakControllerA(CMyShip* ship);
void spawnModeBreakControllerB(CMyShip* ship, int count);
void spawnModeBreakControllerC(CMyShip* ship, int count);
void updateBreakController(CMover* controller);
void updateDoubleBreakController(CMover* controller);
void updateLineBreak(CMover* controller);
void drawBreakController(CMover* controller);
void updateBreakCaption(CMover* caption);
void drawBreakCaption(CMover* caption);
// Rising glows at the top right of the field; nothing in TIME ATTACK.
void spawnBreakSparkColumns();
// A rising glow band centred on (x, y).
void spawnSparkColumns(double x, double y);

// --- Options ---
void setupShipOptions(COption* option, int index, CMyShip* ship);
// Deploys the option as the owner's next one (at most six).
void spawnShipOption(COption* option);
void formationUpdate(COption* option);
void trailUpdate(COption* option);
void optionFallBack(COption* option);
void moveOptionToward(COption* option, double tx, double ty, double maxSpeed);
void fireOptionShot(COption* option);
void spawnOptionShot(double x, double y, double angleRadians, double speed, CMyShip* ship);

// --- Lock-on ---
void lockScan(CMyShip* ship);
void fireTypeIVolley(CMyShip* ship);
void fireTypeIIVolley(CMyShip* ship);
void fireTypeIIIVolley(CMyShip* ship);
// The lock-on counter on screen, or null; its lockCount1P is the value.
extern CMover* lockOnCounterObject;

// --- Stars ---
extern int itemCounters[2];  // stars of the stage, of the game
extern int maxBreakStars;    // BOOST stars taken in break with a full gauge
void spawnHitStar(bool big, CMyShip* ship, double x, double y);
CMover* spawnHomingStar(int variant, CMover* source, double x, double y, double vx, double vy);

// --- BOOST ---
void addBreakScoreTick(int shipType);
extern int boostCount;       // the BOOST counter of the game
extern int stageBoostCount;  // BOOST gained in the current break run
extern int boostPending;     // BOOST banked for transfer; negative drains
void addBoostCount(int n);

// --- HUD and side panels ---
struct World;
// Per player, the additive alpha of the lock-count glow; decays as it is drawn.
extern int lockFlash[2];
// Per player, how far each of the eight break lamps is open.
extern int breakLamps[2][8];
// The alpha of the break lights of the panels; 0 or below: none.
extern int breakHudAlpha;
void drawShipGaugeOverlay();
void drawEnemyBulletTrails(World& world);
void drawBestProgressTable(int player);
void drawInputDisplay(int player);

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
