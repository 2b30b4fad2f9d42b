#pragma once
// The stage-3 boss: a flying machine that glides in from above the top left
// of the field and fights in three phases split by two phase markers. A
// closed body sways over the upper field with three patterns of its own
// (side volleys, a laser cage with charge rings, sweeping streams); then it
// breaks open and unfolds a ring of twelve turrets, six large and six
// small, around a central cannon, the firing part, and the two fire together
// (aimed rings from the body, spinning volleys from the cannon, then the
// open cannon's turning laser wheel); at last the body falls, the turrets
// burst, the scroll races, the body breaks apart and its bare core fights
// on. Destroyed, the body burns 410 frames and leaves the stage-end wreck.
// The stage-5 background targets reuse the second phase: they install
// stage3BossCannonOpen and spawn the same parts around themselves.
//
// The body is in middleEnemyPool, its mount points in smallEnemyPool, the
// turrets in smallEnemyPool and the firing part in enemyPartPool. The body
// keeps its routine's frame counter in pattern, its tint in brightness, the
// turret-loss factor f (1 + 4 per turret shot down) in frictionX and the
// stream angle of the UNLIMITED sweep in frictionY; it never applies
// friction. The parts learn the body's phase from its update callback,
// compared by identity, and from its counter. A part keeps its offset from
// the body in frictionX and frictionY; a turret's angle on the ring is its
// angle, its turning speed its angularSpeed; the firing part's cannon angle
// and spin are its angle and angularSpeed.
#include "core/mover/mover.hpp"
#include "core/records/records.hpp"

struct StageContext;

#define STAGE3_BOSS_STATE_FIELDS(X) \
    X(int, turretKills, 0) /* turrets shot down in this fight, 0..12 */
VANTACORE_RECORD(Stage3BossState, STAGE3_BOSS_STATE_FIELDS)
extern Stage3BossState stage3BossState;
inline int& stage3BossTurretKills = stage3BossState.turretKills;

// Where the boss section calls the boss in, above the top left of the field.
constexpr double STAGE3_BOSS_START_X = -30;
constexpr double STAGE3_BOSS_START_Y = -200;
constexpr int STAGE3_BOSS_ENTRANCE_HANG = 150;  // frames the body hangs still before it moves
constexpr int STAGE3_BOSS_CRUSH_AGE = 200;      // a live mid-boss it touches before this age is crushed
constexpr int STAGE3_BOSS_DEATH_FRAMES = 410;
constexpr double STAGE3_BOSS_WRECK_RISE = 30;  // the wreck comes this far above the body's last place
// The per-phase time limits.
constexpr int STAGE3_BOSS_PHASE1_LIMIT = 4600;
constexpr int STAGE3_BOSS_PHASE2_LIMIT = 8350;
constexpr int STAGE3_BOSS_PHASE3_LIMIT = 4500;
// Score value of each phase, paid when it ends.
constexpr int STAGE3_BOSS_PHASE1_SCORE = 40000;
constexpr int STAGE3_BOSS_PHASE2_SCORE = 55000;
constexpr int STAGE3_BOSS_PHASE3_SCORE = 70000;
// The phase markers, as damage taken.
constexpr int STAGE3_BOSS_PHASE2_DAMAGE = 200000;
constexpr int STAGE3_BOSS_PHASE3_DAMAGE = 500000;
// Twelve turrets shot down in a stage-3 fight unlock the parts achievement.
constexpr int STAGE3_BOSS_TURRETS = 12;
// The turret-loss factor each turret shot down adds.
constexpr double STAGE3_BOSS_TURRET_LOSS = 4.0;
// Frames of the fall in which the body cannot be hit.
constexpr int STAGE3_BOSS_FALL_UNTOUCHABLE = 250;

// Hit points by game mode; 0 in game mode 3, which never meets this boss.
int stage3BossHitPoints(int gameMode);

// --- The body ---
// The body with its gauge, markers, shadow and mount points from the first
// free record of middleEnemyPool. False when the pool had no record:
// nothing was made.
bool spawnStage3Boss(double x, double y);
// The spawn the boss section asks for by setting the context's
// bossSpawnRetry: tried at the boss's start point on every call while the
// word is set, which a successful spawn clears. True in the call that made
// the boss.
bool spawnPendingStage3Boss(StageContext& stage);

// The body's routines, one at a time as its update.
void stage3BossEntrance(CMover* boss);
void stage3BossSideVolleys(CMover* boss);
void stage3BossChargeRings(CMover* boss);
void stage3BossSweepStreams(CMover* boss);
void stage3BossPhase2Entry(CMover* boss);
void stage3BossBreakOpen(CMover* boss);
void stage3BossUnfold(CMover* boss);
void stage3BossRingPattern(CMover* boss);
void stage3BossCannonOpen(CMover* boss);
void stage3BossMirrorPattern(CMover* boss);
void stage3BossCannonClose(CMover* boss);
void stage3BossPhase3Entry(CMover* boss);
void stage3BossFall(CMover* boss);
void stage3BossCorePattern(CMover* boss);
void stage3BossDeathUpdate(CMover* boss);

// The per-phase time limit, by the routine the body runs at the call.
void stage3BossPatternDispatch(CMover* boss);
void stage3BossDestroyed(CMover* boss);
// The body until its break-apart: dimmed to its brightness with its flares.
void drawStage3Boss(CMover* boss);
// The five thruster flares, then the record itself.
void drawStage3BossFanPieces(CMover* record);
void emitStage3BossDamageSmoke(CMover* boss);
void emitStage3BossHeavySmoke(CMover* boss);

// The turret-loss factor f of a body: 1 + 4 for each turret shot down.
inline double stage3BossTurretLoss(const CMover* boss) { return boss->frictionX; }

// --- The body's bullets ---
// Each reads the counter its routine hands it, after that frame's increment.
void fireStage3BossSideVolleys(CMover* boss, int c);
// False in the frames (c <= 100) that end the routine after the charge.
bool fireStage3BossChargeRings(CMover* boss, int c);
void fireStage3BossSweepStreams(CMover* boss, int c);
void fireStage3BossRingPatternRings(CMover* boss, int c);
void fireStage3BossMirrorPatternRings(CMover* boss, int c);
// The interval of the aimed rings of the ring and mirror patterns; 0 for a
// pattern that keeps a fixed one.
int stage3BossRingInterval(bool mirror, int gameMode, double turretLoss);

// The fourteen muzzle points of the side volleys and sweeps, offsets from
// the body, each fired once as it is and once mirrored (x negated, the
// direction pi - angle); the angles in whole degrees.
struct Stage3BossSideMuzzle {
    int dx, dy;
    int sideDegrees, sweepDegrees;
};
constexpr int STAGE3_BOSS_SIDE_MUZZLES = 14;
extern const Stage3BossSideMuzzle stage3BossSideMuzzles[STAGE3_BOSS_SIDE_MUZZLES];

// --- The ring of parts ---
// The twelve turrets on their ring about (0, -72) and the firing part at
// (0, -68), around any body: the stage-3 boss at the end of its unfold, a
// stage-5 background target when it opens.
void spawnStage3BossRing(CMover* body);
// One turret bound to the parent at ring angle angleDegrees about the
// centre (offsetX, offsetY); nothing when smallEnemyPool is full.
void spawnStage3BossTurret(int angleDegrees, CMover* parent, double offsetX, double offsetY);
void spawnStage3BossSmallTurret(int angleDegrees, CMover* parent, double offsetX, double offsetY);
// The central cannon; nothing when enemyPartPool is full.
void spawnStage3BossFiringPart(CMover* parent, double offsetX, double offsetY);
void updateStage3BossTurret(CMover* turret);
void stage3BossTurretDestroyed(CMover* turret);
void updateStage3BossFiringPart(CMover* part);
void drawStage3BossFiringPart(CMover* part);
void drawStage3BossCore(CMover* part);
void drawStage3BossFiringPartDying(CMover* part);
// Whether a record is one of the ring's turrets, large or small.
bool isStage3BossTurret(const CMover* record);
bool isStage3BossLargeTurret(const CMover* record);
// The closed cannon's and the core's spin frame for a cannon angle: the
// five frames turned backwards as the angle grows. Angles below 0 (the
// core's backward spin after the fall) wrap onto the same five frames.
int stage3BossCannonSpinFrame(double angle);

// The firing part's volleys: the spinning ring-pattern volley of its age
// g, and the core's volleys and spinning rings for the body counter c.
void fireStage3BossCannonVolley(CMover* part, const CMover* body);
void fireStage3BossCoreVolleys(CMover* part, const CMover* body);
// The interval of the ring-pattern volley at the cannon's turning speed.
int stage3BossCannonVolleyInterval(int gameMode, bool novice, double spin);
