#pragma once
// The stage-4 boss: an armoured flying machine that comes in from the upper
// left and fights in three phases split by two phase markers. In phase 1 it
// loops through three 800-frame steps while its armour shoots: a face
// plate, two wings with four small cannons and a main cannon each, two
// missile pods and two domes. Phase 2 opens with the hull bursting, the
// wings and pods blown off and the domes opened; the body then fires aimed
// fans that come faster for every part the players destroyed, while carrier
// drones bring reload turrets to the domes. In phase 3 it alternates a
// repositioning step (the domes lay mines) with a long attack in which the
// four back plates open and fire thruster lasers that shove the body about.
// Destroyed, it burns 410 frames and leaves the stage-end wreck.
//
// The body is a record of smallEnemyPool, at the back of its draw order.
// It keeps its routine's frame counter in pattern, its tint in brightness
// and its pace in frictionX: every destroyed part adds to the pace, which
// shortens the phase-2 fire period. Its first four child links hold the
// back plates (right back01, right back02, left back01, left back02).
//
// The parts learn the body's phase by comparing its update callback with
// the routines below, and read its counter. A part keeps its offset from
// its parent in frictionX, frictionY, its side in workA (0 right, 1 left;
// it mirrors the sprite) and a counter of its own in workCount. A link
// counts as gone when it is empty or its record is no longer live.
#include "core/mover/mover.hpp"
#include "core/records/records.hpp"
#include "core/services/services.hpp"

struct StageContext;

#define STAGE4_BOSS_STATE_FIELDS(X) \
    X(int, reloadKills, 0) /* reload turrets destroyed in this fight, self-destructed ones included */
VANTACORE_RECORD(Stage4BossState, STAGE4_BOSS_STATE_FIELDS)
extern Stage4BossState stage4BossState;
inline int& stage4ReloadKills = stage4BossState.reloadKills;

// Where the boss section calls the boss in, above the upper left.
constexpr double STAGE4_BOSS_START_X = -30;
constexpr double STAGE4_BOSS_START_Y = -200;
constexpr int STAGE4_BOSS_DEATH_FRAMES = 410;
// The per-phase time limits.
constexpr int STAGE4_BOSS_PHASE1_LIMIT = 7200;
constexpr int STAGE4_BOSS_PHASE2_LIMIT = 18000;
constexpr int STAGE4_BOSS_PHASE3_LIMIT = 7200;
// Score value of each phase, paid when it ends.
constexpr int STAGE4_BOSS_PHASE1_SCORE = 50000;
constexpr int STAGE4_BOSS_PHASE2_SCORE = 65000;
constexpr int STAGE4_BOSS_PHASE3_SCORE = 80000;
// The reload turret kill from which the parts achievement is asked for.
constexpr int STAGE4_BOSS_RELOAD_KILLS_FOR_ACHIEVEMENT = 15;
// The mines a dome lays over all its repositioning steps before it turns to bullets.
constexpr int STAGE4_BOSS_DOME_MINES = 116;

// Hit points and the two phase thresholds (cumulative damage) by game mode;
// 0 in game mode 3, which never meets this boss.
int stage4BossHitPoints(int gameMode);
int stage4BossPhase2Threshold(int gameMode);
int stage4BossPhase3Threshold(int gameMode);

// --- The body ---
// The body with its eleven parts, gauge, markers and mount points from the
// first free record of smallEnemyPool. False when the pool had no record:
// nothing was made.
bool spawnStage4Boss(double x, double y);
// The spawn a stage script asks for by setting the context's
// bossSpawnRetry: tried at the boss's start point on every call while the
// word is set, which a successful spawn clears, so that a full pool delays
// the boss instead of leaving the stage waiting in the boss phase for good.
void spawnPendingStage4Boss(StageContext& stage);

// The body's routines, one at a time as its update.
void stage4BossEnter(CMover* boss);
void stage4BossPhase1StepA(CMover* boss);
void stage4BossPhase1StepB(CMover* boss);
void stage4BossPhase1StepC(CMover* boss);
void stage4BossPhase2Entry(CMover* boss);
void stage4BossPhase2Blowout(CMover* boss);
void stage4BossPhase2Drop(CMover* boss);
void stage4BossPhase2Attack(CMover* boss);
void stage4BossPhase3Entry(CMover* boss);
void stage4BossPhase3Blowout(CMover* boss);
void stage4BossPhase3Reposition(CMover* boss);
void stage4BossPhase3Attack(CMover* boss);
void stage4BossDeathUpdate(CMover* boss);
// Whether the body runs one of the three steps of phase 1.
bool isStage4BossPhase1Step(MoverCallback update);

// The per-phase time limit, by the routine the body runs.
void stage4BossPatternDispatch(CMover* boss);
void emitStage4BossSmoke(CMover* boss);
void emitStage4BossHeavySmoke(CMover* boss);
void drawStage4Boss(CMover* boss);
void drawStage4BossFlames(CMover* boss);
void stage4BossDestroyed(CMover* boss);

// --- The body's bullets, with t the routine's counter after this frame's count ---
// Step C's spray from four muzzles (two in UNLIMITED).
void fireStage4BossSpray(CMover* boss, int t);
// The aimed fans of the phase-2 attack, from counter 101 on.
void fireStage4BossPhase2Fans(CMover* boss, int t);
// The fans of the phase-3 attack.
void fireStage4BossPhase3Volleys(CMover* boss, int t);
// The phase-2 fire period at pace k (the trunc of the body's pace) under
// the current mode and rules.
int stage4BossPhase2Period(int pace);

// --- Armour and cannons ---
CMover* spawnStage4BossFace(CMover* boss);
CMover* spawnStage4BossWingLeft(double dx, double dy, CMover* boss);
CMover* spawnStage4BossWingRight(double dx, double dy, CMover* boss);
CMover* spawnStage4BossWingCannon(CMover* wing, double dx, double dy);
CMover* spawnStage4BossMainCannon(CMover* wing, double dx, double dy);
// A plate of the image on the side (0 right, 1 left), or null.
CMover* spawnStage4BossBackPlate(CMover* boss, const int* images, int side, double dx, double dy);
CMover* spawnStage4BossMissilePod(CMover* boss, double dx, double dy);
CMover* spawnStage4BossFinLeg(CMover* boss, const int* images, int side, double dx, double dy);

// The shared follow step of the parts on the body (and the wings' whole
// update): at the parent plus the offset, its hit flag, and the wings and
// pods blown off at the phase-2 opening.
void followStage4BossBody(CMover* part);
// The shared destroyed callback of the wings, back plates and pods.
void destroyStage4BossPart(CMover* part);
// A destroyed part (and the face blown off) burns, then explodes.
void updateStage4BossPartWreck(CMover* part);
void updateStage4BossFace(CMover* face);
void updateStage4BossWingCannon(CMover* cannon);
void updateStage4BossMainCannon(CMover* cannon);
void updateStage4BossBackPlate(CMover* plate);
void updateStage4BossMissilePod(CMover* pod);
void updateStage4BossFinLeg(CMover* leg);
void drawStage4BossPartWreck(CMover* part);
void drawStage4BossBackPlate(CMover* plate);
void drawStage4BossFace(CMover* face);
void drawStage4BossFinLeg(CMover* leg);

// Muzzle tables by direction frame: the wing cannons' one muzzle and the
// main cannons' two barrels (the laser reload turret uses them too).
extern const int stage4BossWingCannonMuzzleX[32];
extern const int stage4BossWingCannonMuzzleY[32];
extern const int* const stage4BossMainCannonBarrel1X;
extern const int* const stage4BossMainCannonBarrel1Y;
extern const int* const stage4BossMainCannonBarrel2X;
extern const int* const stage4BossMainCannonBarrel2Y;

// --- Domes, carriers and reload turrets ---
void spawnStage4BossDome(CMover* boss, double dx, double dy);
void updateStage4BossDome(CMover* dome);
void destroyStage4BossDome(CMover* dome);
// A carrier from (x, y) bound for the dome plus the offset, with a reload
// turret of a random kind; null when the pool is full.
CMover* spawnStage4BossCarrier(CMover* dome, double x, double y, double dx, double dy);
void updateStage4BossCarrier(CMover* carrier);
// A reload turret of the kind the image names on the carrier; null when the pool is full.
CMover* spawnStage4BossReloadTurret(CMover* carrier, const int* images, double dx, double dy);
// The follow step of every reload turret; false when it self-destructed.
bool followStage4BossReloadTurret(CMover* turret);
void updateReloadTurretTwin(CMover* turret);
void updateReloadTurretScatter(CMover* turret);
void updateReloadTurretRing(CMover* turret);
void updateReloadTurretLaser(CMover* turret);
void destroyStage4BossReloadTurret(CMover* turret);

extern const int stage4BossTwinMuzzleX[32];
extern const int stage4BossTwinMuzzleY[32];
extern const int stage4BossScatterMuzzleX[32];
extern const int stage4BossScatterMuzzleY[32];
