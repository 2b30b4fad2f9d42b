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

// --- Play-state resets and the training start ---
void resetScoringState();
void resetForNewGame();
void resetForTrainingStart();
void startTrainingGame();
void restoreStageStart();
void resetAtStageEnd();
// No record of middleEnemyPool or bossPool is live.
bool isNoBossAlive();
// The extend list of the game mode and rules into extendThresholds.
void applyModeTables();
extern unsigned char stageRetriedFlag;  // 1 after a stage restart outside training
extern int resultItemTotal;             // the item total kept for the name entry
extern int stageItemTotals[8];          // items collected per stage number
extern unsigned char noMissFlag;        // 1 until the ship is hit in the stage

// Objects destroyed in the stage; raised by destroyMover.
extern int killCount;

void spawnMilestonePopup(CMover* mover);
void spawnStarBurstOnHit(CMover* mover);
void dropStarsOnDestroy(CMover* mover);

// --- Level counter ---
extern int levelCounter;       // 1..999,999
extern double levelFraction;   // hundredths of a level toward the next
void addLevelProgress(double amount);
extern int gameBestLevel;       // highest level of the game without continues
extern int stageBestLevels[8];  // the same per stage number
extern int scoreMultiplierWord;  // 4 whenever play runs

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
extern CMover* currentBreakController;  // age, maxHp the length, hp the count left
extern CMyShip* breakStarterShip;       // the ship that started the latest break
// The break word the shot damage scaling reads.
extern int breakDamageWord;
void spawnModeBreakControllerA(CMyShip* ship);
void spawnModeBreakControllerB(CMyShip* ship, int count);
void spawnModeBreakControllerC(CMyShip* ship, int count);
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
// Modes 1-3, below break, while the reserve is not full: reserve += amount, at most 4608.
void addBreakReserve(CMyShip* ship, double amount);
// breakGaugeLine += delta, kept in 921..4608.
void moveBreakGaugeLine(double delta);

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

// --- Stars ---
extern int itemCounters[2];  // stars of the stage, of the game
extern int maxBreakStars;    // BOOST stars taken in break with a full gauge
// The lock-on counter on screen, or null; its lockCount1P is the value.
extern CMover* lockOnCounterObject;
void showLockOnCounter(int hits);
void drawLockOnCounter();

// --- Stars ---
extern int itemCounters[2];  // stars of the stage, of the game
extern int maxBreakStars;  // BOOST stars taken in break with a full gauge
void spawnHitStar(bool big, CMyShip* ship, double x, double y);
CMover* spawnHomingStar(int variant, CMover* source, double x, double y, double vx, double vy);

// A cancel point item where a bullet (or a laser piece) was cancelled;
// waits: the item holds still until the cancel sweep ends.
CMover* spawnStarFromCancelledBullet(double x, double y, double vx, double vy, CMover* source, bool waits);
// --- BOOST ---
extern int boostCount;              // the game's BOOST counter, 0 or more
extern int stageBoostCount;         // gained in the current break run
extern int boostPending;            // banked: positive flows in, negative drains
extern int gameBestBoostCount;
extern int stageBestBoostCounts[8];  // per stage number
constexpr int BOOST_MILESTONE = 1800;
void addBoostCount(int n);
void transferBoostPerFrame();
void addBreakPartBonus(int n);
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
// The alpha of the break lights of the panels; 0 or below: none.
extern int breakHudAlpha;
void drawShipGaugeOverlay();
void drawEnemyBulletTrails(World& world);
void drawBestProgressTable(int player);
void drawInputDisplay(int player);
void awardBoostMilestoneBonus();
void updateMilestoneBanner(CMover* banner);
void drawBoostMilestoneBanner(CMover* banner);
void drawKillMilestoneBanner(CMover* banner);

// --- Per-frame helpers ---
// The running score at the end of each stage, index min(stage, 5).
extern int stageScoreLow[6];
extern int stageScoreHigh[6];
extern double breakLamps[2][8];  // per player, each lamp's level 0..8
extern int breakHudAlpha;        // alpha of the break lights and the BOOST time
extern double breakIndicator[2];  // per player 0..75: how far the shutters stand open
extern double breakWarningCue;   // 0..30: the warning lamps and the cover slide
struct World;
// After-images of enemy bullets while the shown ship is in break.
void drawEnemyBulletTrails(World& world);
// An extend may still be given.
bool canGainLife();
// A better best progress per playing player, with a spark ring and a sound.
void recordBestProgress(int progressCode, int bossFlag);
// The score to beat and the play records at the start of a game; k is the
// ship type, or 4 for a two-player start.
void copyPlayerStats(int k);
void setPlayerStock(int player, int stock);
void recordStageScore(PlayerScoreRecord record);

// --- HUD and side panels ---
// The per-play panel values := 0 (two of them 16 in BOOST).
void resetPlayPanelValues();
// x of the compact break timer in the upright layouts (120..212).
extern double panelSlide;
// 512 when only the second player is in the game: the info panel moves to that side.
extern int infoPanelOffset;
// --- Per-frame steps of the break mode, BOOST and the panels ---
void updateBreakLamps();
void updateBreakHudAlpha();
void updatePlayerBreakIndicator(int player);
void updateBreakWarningCue();
void transferBoostPerFrame();
void updatePanelSlide();
// --- HUD ---
void drawGameHud();
// A HUD word the new game sets to 3.
extern int hudModeWord;
// Per player, the additive alpha of the lock-count glow; the lock scan sets
// it to 255 when a lock is taken and the HUD lets it decay.
extern int lockFlash[2];
