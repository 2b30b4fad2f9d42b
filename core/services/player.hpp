#pragma once
// What the core and the assets ask of the player subsystem: the ship routines
// they call, joining and the resets, the scoring counters and play records,
// the star drops, break mode and the HUD. Defined in player/.
// Part of core/services, included by its public header.
#include <array>

#include "core/records/records.hpp"
#include "core/world/world.hpp"

// --- Ships, shots and locks (player/ship, player/weapons, player/lockon) ---
// Full initialisation for a new game or ship choice; the ship's height is
// kept (whole, at least 30).
void initPlayerShip(CMyShip* ship, int shipType, InputRecord* input);
// The ship callback that does nothing: the shot action of a quiet frame, the
// hit of an invulnerable or dead ship, the draw of a dead one.
void noShipOperation(CMyShip* ship);
// The ship runs its death sequence (hit, waiting for re-entry or continue).
bool isShipInDeathSequence(const CMyShip* ship);
// The ship update of the death sequence, and the draw of a blinking ship.
void runShipDeathSequence(CMyShip* ship);
void drawBlinkingShip(CMyShip* ship);
// A player shot touched an enemy: damage, gauge, score, stars and level.
void hitEnemyWithShot(CMover* enemy, CMyShot* shot);
// Records whose collision kind is 1, 3 or 4 take no lock.
inline bool refusesLocks(const MoverRecord* m) { return m->noCollision == 1 || m->noCollision == 3 || m->noCollision == 4; }

// --- Joining and the play-state resets (player/joining) ---
// The player whose start was taken, or -1.
int handleStartPress(int player);
bool canPlayerStart(int player);
// The scoring state, and everything of a new game, back to their start.
void resetScoringState();
void resetForNewGame();

// --- Scoring and stars (player/scoring, player/stars) ---
// The extend list is here so the state record can hold it.
constexpr int EXTEND_THRESHOLD_COUNT = 9;
constexpr int NO_MORE_EXTENDS = 999999999;
using ExtendThresholds = std::array<int, EXTEND_THRESHOLD_COUNT>;
constexpr ExtendThresholds ARCADE_EXTEND_THRESHOLDS = {100000,          250000,          450000,
                                                       700000,          NO_MORE_EXTENDS, NO_MORE_EXTENDS,
                                                       NO_MORE_EXTENDS, NO_MORE_EXTENDS, NO_MORE_EXTENDS};
using StageBests = std::array<int, 8>;  // per stage number
using StageScoreWords = std::array<int, 6>;  // index min(stage, 5)

// The counters the score rules keep: the kill count and level counter, the
// BOOST counters, the extends and the item counters.
#define SCORE_COUNTERS_FIELDS(X)                                                                  \
    X(int, killCount, 0)               /* objects destroyed in the stage; raised by destroyMover */ \
    X(int, runKillCount, 0)            /* the same over the whole run, for its ranking entry */     \
    X(int, levelCounter, 1)            /* 1..999,999 */                                             \
    X(double, levelFraction, 0.0)      /* hundredths toward the next level; may dip just below 0 */ \
    X(int, levelDisplay, 0)            /* the level the HUD shows, chasing the level counter */     \
    X(int, gameBestLevel, 1)           /* best level of the game while no continue is used */       \
    X(StageBests, stageBestLevels, (StageBests{1, 1, 1, 1, 1, 1, 1, 1}))/* best level per stage number, same condition */            \
    X(int, scoreMultiplierWord, 4)     /* lock hits x this is a lock value; 4 during play */        \
    X(int, boostCount, 0)              /* the game's BOOST counter, 0 or more */                    \
    X(int, stageBoostCount, 0)         /* BOOST gained in the current break run */                  \
    X(int, boostPending, 0)            /* banked for transfer: positive flows in, negative drains */ \
    X(int, gameBestBoostCount, 0)                                                                   \
    X(StageBests, stageBestBoostCounts, {})                                                         \
    X(ExtendThresholds, extendThresholds, ARCADE_EXTEND_THRESHOLDS)                                 \
    X(int, nextExtendIndex, 0)                                                                      \
    X(IntPair, itemCounters, {})       /* items of the stage, of the game */                        \
    X(int, maxBreakStars, 0)           /* BOOST items taken in break with a full gauge */          \
    X(StageScoreWords, stageScoreLow, {}) /* the running score at the end of each stage */         \
    X(StageScoreWords, stageScoreHigh, {})
VANTACORE_RECORD(ScoreCounters, SCORE_COUNTERS_FIELDS)
extern ScoreCounters scoreCounters;

// The mover's kill points, multiplied, to the running score (nothing for 0 points).
void addKillScore(CMover* mover);
// Once a frame in BOOST mode: a step of the banked BOOST flows into the
// counter, or drains from it while no break runs.
void transferBoostPerFrame();

// Per-player record of the current game: cleared whole at start-up and when
// its player joins during play.
#define PLAYER_PLAY_RECORD_FIELDS(X)                                                  \
    X(int, itemCount, 0) /* stars collected by this player */                          \
    X(int, playType, 0)  /* game mode + 1 alone, game mode + 11 when both play */      \
    X(int, shipWord, 0)  /* ship type + 1 */
VANTACORE_RECORD(PlayerPlayRecord, PLAYER_PLAY_RECORD_FIELDS)

extern PlayerPlayRecord playerPlayRecords[2];

// Star pickups sounded this frame; the main loop clears it.
extern int starPickupCount;
// The star spray of a hit or destroyed enemy, sized by its star count, the
// lock-on rate and the break state.
void spawnStarBurstOnHit(CMover* enemy);
// The reward of a destroyed enemy with kill points.
void dropStarsOnDestroy(CMover* enemy);
// A point item where a bullet (or a laser piece) was cancelled; with waits
// it stays hidden and pays nothing until the sweep from the source reaches
// it. Null when no record is free or the point lies outside the field.
CMover* spawnStarFromCancelledBullet(double x, double y, double vx, double vy, CMover* source, bool waits);

// --- Break mode and the HUD (player/break, player/hud) ---
// The break or double-break controller started last (the HUD reads it):
// age, maxHp the length, hp the count left; and the ship that started the
// latest break.
#define BREAK_LINKS_FIELDS(X)                        \
    X(CMover*, currentBreakController, nullptr)      \
    X(CMyShip*, breakStarterShip, nullptr)
VANTACORE_RECORD(BreakLinks, BREAK_LINKS_FIELDS)
extern BreakLinks breakLinks;
// The stock icon of a ship: the cell of its shot type on the ship-info sheet;
// an alternative skin (shot types 5 to 7) has a three-cell sheet of its own,
// one cell per ship type. -1 for no icon.
int shipIconImage(const CMyShip* ship);
// After-images of enemy bullets while the shown ship is in break.
void drawEnemyBulletTrails(World& world);

// What only the HUD's drawing reads: its animation and panel positions, and
// the per-frame values the panels draw from. Play never reads it back, so
// the state digest leaves it out.
using BreakLampRows = std::array<std::array<double, 8>, 2>;

#define HUD_STATE_FIELDS(X)                                                                        \
    X(int, hudModeWord, 3)          /* a HUD word the new game sets to 3 */                          \
    X(IntPair, lockFlash, {})       /* per player, the additive alpha of the lock-count glow; the */ \
                                    /* lock scan sets it to 255 when a lock is taken, the HUD lets */ \
                                    /* it decay */                                                   \
    X(int, gaugePanelFade, 0)       /* fades the break-gauge panel while a ship is under it, 0..196 */ \
    X(double, panelSlide, 0.0)      /* x of the compact break timer in the upright layouts (120..212) */ \
    X(int, infoPanelOffset, 0)      /* 512 when only the second player is in the game: the info */   \
                                    /* panel moves to that side */                                   \
    X(BreakLampRows, breakLamps, {}) /* per player, how far each of the eight break lamps is open, 0..8 */ \
    X(int, breakHudAlpha, 0)        /* the break lights of the panels and of the BOOST time; 0 or */ \
                                    /* below: none */                                                \
    X(DoublePair, breakIndicator, {}) /* per player 0..75: how far the shutters stand open */        \
    X(double, breakWarningCue, 0.0) /* 0..30: the warning lamps and the cover slide */
VANTACORE_RECORD(HudState, HUD_STATE_FIELDS)
extern HudState hudState;

// The HUD's draws that the world draw and the upright panels call.
void drawGameHud();
void drawBestProgressTable(int player);
void drawInputDisplay(int player);
// The compact break timer of the upright layouts.
void drawShipGaugeOverlay();
void updatePanelSlide();
// The kill bonus banner of TIME ATTACK, every hundredth destroyed object.
void spawnMilestonePopup(CMover* mover);
// The per-frame values the panels draw from.
void updateBreakLamps();
void updateBreakHudAlpha();
void updatePlayerBreakIndicator(int player);
void updateBreakWarningCue();
// The per-play panel values := 0 (two of them 16 in BOOST).
void resetPlayPanelValues();
