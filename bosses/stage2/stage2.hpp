#pragma once
// The stage-2 boss: a machine body with six arms, each a chain of a root
// fixed to the body, three joints and an armoured fist. It rises from below
// the field, reverses the stage scroll and fights in three phases split by
// two phase markers: ring volleys from six muzzles while the joints sweep;
// aimed triple fans, a fly-off with all six fists relaunched on the return,
// mortars from the joints and a searchlight sequence in which the lower
// fists dive into the ground; then aimed streams from the joints and muzzle
// spirals. Shot-off roots and joints stay on as broken parts: each costs the
// body 1/45 of its hit points and speeds up its arm's muzzle. Destroyed, the
// body burns 410 frames and leaves the stage-end wreck. Stage 5 spawns it
// again as a weaker encore without gauge or phases.
//
// Every record but the body (bossPool) and its mount points (largeEnemyPool)
// is in smallEnemyPool. The body keeps its routine's frame counter in
// pattern and its entrance and death tint in brightness. The arms and fists
// learn what to do from the body's update callback, compared by identity,
// and from its counter; only the fists change the body's routine (the
// return, the slams). A segment's parent is the segment before it (the
// root's is the body) and its link the one after it (the fist's link is its
// root); a link counts as gone when it is empty or its record is not live.
// Segments keep their arm number in workA and their side in workValue (2.0
// right of the body, 0.0 left); a fist keeps its class (0 lower, 30 middle,
// 60 upper) in workB, its dive mark in workFlag and its fly-off volley's
// mark in boxDown (16 armed, 0 fired); a joint keeps a stored aim in
// workAngle.
#include <array>

#include "core/mover/mover.hpp"
#include "core/records/records.hpp"
#include "core/services/services.hpp"

struct StageContext;

constexpr int STAGE2_BOSS_ARMS = 6;
using Stage2BossArmLosses = std::array<int, STAGE2_BOSS_ARMS>;

#define STAGE2_BOSS_STATE_FIELDS(X) \
    X(Stage2BossArmLosses, armLosses, {}) /* roots and joints shot down per arm, 0..4 */
VANTACORE_RECORD(Stage2BossState, STAGE2_BOSS_STATE_FIELDS)
extern Stage2BossState stage2BossState;
inline Stage2BossArmLosses& stage2BossArmLosses = stage2BossState.armLosses;
// The total of the six counters: the segments shot down in this fight.
int stage2BossLossTotal();

// Where the boss comes in stage 2, below the bottom left of the field.
constexpr double STAGE2_BOSS_START_X = 110;
constexpr double STAGE2_BOSS_START_Y = 680;
constexpr int STAGE2_BOSS_DEATH_FRAMES = 410;
constexpr int STAGE2_BOSS_SHORT_DEATH_FRAMES = 240;
// The encore leaves unbeaten once the stage-5 scroll passes this.
constexpr double STAGE2_BOSS_ENCORE_LEAVES_AT = 2200;
// The per-phase time limits.
constexpr int STAGE2_BOSS_PHASE1_LIMIT = 4500;
constexpr int STAGE2_BOSS_PHASE2_LIMIT = 7100;
constexpr int STAGE2_BOSS_PHASE3_LIMIT = 4400;
// Score value of each phase, paid when it ends.
constexpr int STAGE2_BOSS_PHASE1_SCORE = 30000;
constexpr int STAGE2_BOSS_PHASE2_SCORE = 45000;
constexpr int STAGE2_BOSS_PHASE3_SCORE = 60000;
constexpr int STAGE2_BOSS_ENCORE_SCORE = 50000;
// The 22nd segment shot down in a stage-2 fight unlocks the parts achievement.
constexpr int STAGE2_BOSS_PARTS_FOR_ACHIEVEMENT = 22;

// Hit points and the two phase thresholds (cumulative damage) by game mode;
// 0 in game mode 3, which never meets this boss.
int stage2BossHitPoints(int gameMode);
int stage2BossPhase2Threshold(int gameMode);
int stage2BossPhase3Threshold(int gameMode);
// The encore's hit points by game mode and rules.
int stage2BossEncoreHitPoints(int gameMode, bool novice);

// --- The body ---
// The body with its six arms, mount points, gauge and markers from the
// first free record of bossPool (stage 5: the encore, without gauge and
// markers). False when the pool had no record: nothing was made.
bool spawnStage2Boss(double x, double y);
// The spawn a stage script asks for by setting the context's
// bossSpawnRetry: tried at the boss's start point on every call while the
// word is set, which a successful spawn clears, so that a full pool delays
// the boss instead of leaving the stage waiting for one that never comes.
void spawnPendingStage2Boss(StageContext& stage);

// The body's routines, one at a time as its update.
void stage2BossRise(CMover* boss);
void stage2BossSettle(CMover* boss);
void stage2BossApproach(CMover* boss);
void stage2BossHover(CMover* boss);
void stage2BossRingVolley(CMover* boss);
void stage2BossPhase2Entry(CMover* boss);
void stage2BossPhase2Opening(CMover* boss);
void stage2BossTripleFans(CMover* boss);
void stage2BossFlyOff(CMover* boss);
void stage2BossReturn(CMover* boss);
void stage2BossMortarHover(CMover* boss);
void stage2BossSearchlightHub(CMover* boss);
void stage2BossSlamRight(CMover* boss);
void stage2BossSlamLeft(CMover* boss);
void stage2BossSlamBoth(CMover* boss);
void stage2BossPhase3Entry(CMover* boss);
void stage2BossArmStreams(CMover* boss);
void stage2BossMuzzleSpirals(CMover* boss);
void stage2BossDeathUpdate(CMover* boss);
void stage2BossShortDeathUpdate(CMover* boss);
// Whether the body runs a routine of phase 2, or one of the three slams.
bool isStage2BossPhase2Routine(MoverCallback update);
bool isStage2BossSlam(MoverCallback update);

// The per-phase time limit, by the routine the body runs.
void stage2BossPatternDispatch(CMover* boss);
// The body's destroyed callback (also the stage-5 background targets').
void stage2BossDestroyed(CMover* record);
void drawStage2BossEntrance(CMover* boss);
void drawStage2Boss(CMover* boss);
void emitStage2BossDamageSmoke(CMover* record);
void emitStage2BossHeavySmoke(CMover* record);

// --- The body's bullets ---
// The six muzzles on the body, offsets from its position; muzzle k belongs
// to arm k, the odd ones lie on the left.
struct Stage2BossMuzzle {
    double dx, dy;
};
extern const Stage2BossMuzzle stage2BossMuzzles[STAGE2_BOSS_ARMS];
// From the muzzles of damaged arms, faster the more their arms lost.
void stage2BossMuzzleFire(CMover* boss);
// The pattern content of the routines, with c the routine's counter as
// each pattern reads it.
void fireStage2BossApproachBarrage(CMover* boss, int c);
void fireStage2BossRingVolley(CMover* boss, int c);
// The muzzle of the triple fans at c, or -1 in a frame without a volley.
int stage2BossTripleFanMuzzle(int c);
void fireStage2BossTripleFans(CMover* boss, int muzzle);
void fireStage2BossSlamFans(CMover* boss, int c);
void fireStage2BossMuzzleSpirals(CMover* boss, int t);
// The ring volley's fire frames of muzzle i: F(i, k) = 200 + 40 i + step k
// for k = 0 .. i + 2; true with k when c is one of them.
bool stage2BossRingVolleyShot(int muzzle, int c, int& k);

// --- The arms ---
// A root at the body plus the offset, folded until the approach unfolds it.
void spawnStage2BossArmRoot(CMover* boss, int initialDegrees, int arm, double dx, double dy, int unfoldCounter);
// The fist with its three joints behind it, unfolded from the root. A
// joint that finds no record leaves the chain a segment shorter: the next
// one follows the last that was made, so every link of a chain is there.
void spawnStage2BossFist(CMover* root, int fistClass, int arm, double angle);
// A joint after the segment; null when the pool is full.
CMover* spawnStage2BossArmJoint(CMover* previous, int arm);
void stage2BossArmRootEntrance(CMover* root);
void stage2BossArmRootUpdate(CMover* root);
// The chain step every joint routine starts with: the joint between its
// neighbours, its next routine by the body's. False when the joint is gone.
bool updateStage2BossJointBase(CMover* joint);
void stage2BossJointIdle(CMover* joint);
void stage2BossJointSweep(CMover* joint);
void stage2BossJointMortars(CMover* joint);
void stage2BossJointStreams(CMover* joint);
void stage2BossJointRain(CMover* joint);
void openStage2BossJoint(CMover* joint);
void closeStage2BossJoint(CMover* joint);
void stage2BossArmRootDestroyed(CMover* root);
void stage2BossArmSegmentDestroyed(CMover* segment);
void stage2BossArmSegmentFall(CMover* segment);
void drawStage2BossArmSegment(CMover* segment);
void drawStage2BossThrusters(CMover* root);
// The body, by the segment's parents; null when a link on the way is gone.
CMover* findStage2BossBody(CMover* segment);
// The root of a joint, by its parents; null when a link on the way is gone.
CMover* findStage2BossArmRoot(CMover* joint);
// A link that is empty or whose record is no longer live.
bool isStage2BossLinkGone(const CMover* link);
// Shot down or not: a root or joint showing the broken image.
bool isStage2BossSegmentBroken(const CMover* segment);

// --- The fists ---
void stage2BossFistPunch(CMover* fist);
void stage2BossFistHold(CMover* fist);
void stage2BossFistControl(CMover* fist);
void stage2BossFistSlam(CMover* fist);
void stage2BossFistSwingLeft(CMover* fist);
void stage2BossFistSwingRight(CMover* fist);
void stage2BossFistFall(CMover* fist);
void stage2BossFistDestroyed(CMover* fist);
// What every fist routine ends with: the phase-3 return of the lower
// fists, the phase-2 hold and the fall at the body's death. False when the
// fist was released (the encore gone).
bool checkStage2BossFist(CMover* fist);
// The live fists of the body of a class (side 1 right, 0 left, -1 either).
int countStage2BossFists(CMover* body, int fistClass, int side);
// The fist's class from the sine of its root's angle.
int stage2BossFistClass(double rootAngle);
// The searchlight markers and beams of the hub at counter 150, 300 or 450.
void spawnStage2BossSearchlights(CMover* boss, int counter);
