#pragma once
// The stage-2 mid-boss: a heavy hovering machine that drops in from above,
// crushing the middle enemies it touches, and drifts between three points
// of the upper field. It carries a main cannon, a six-barrelled gatling
// below and two pods on its flanks. While the gatling stands, ring fans
// come from the pod mounts; once the gatling is gone (shot down, or thrown
// off when the body has lost a quarter of its hit points) the body
// regroups, the pods drop away, unfold and fly loops with cannons of their
// own, and once both are down the body fires denser rings by itself. It
// escapes 7200 frames after it came, unpaid; destroyed, it burns for 201
// frames and leaves a mid-boss wreck.
//
// Every record is in bossPool but the cannons (enemyPartPool). The body's
// pattern word (pattern) is the phase word its parts read: 99 pause,
// entrance and regrouping; 1, 98, 2 the first phase; 11, 98, 12 both pods
// flying; 21, 98, 22 one pod flying; 97 then 31 the last phase. The parts
// follow the phases by comparing the body's update callback with the
// functions below, and set the body's age when they switch it. Ages are
// read as an update finds them, before its own motion step, unless a step
// says "after the step". The gatling and the pods keep their spin counter
// in pattern and their tint in brightness; a pod's cannon is its
// children[0], the body's main cannon the body's.
#include "bosses/parts/parts.hpp"

class CMover;
struct StageContext;

constexpr int STAGE2_MID_BOSS_HIT_POINTS = 230000;
constexpr int STAGE2_MID_BOSS_ENTRANCE_AGE = 45;
constexpr int STAGE2_MID_BOSS_CRUSH_END_AGE = 200;
// The body leaves once its main cannon is older than this.
constexpr int STAGE2_MID_BOSS_ESCAPE_AGE = 7200;
constexpr int STAGE2_MID_BOSS_DEATH_FRAMES = 201;
// The leaving body is gone below this y.
constexpr double STAGE2_MID_BOSS_GONE_Y = 800;

// The body's pattern words.
enum Stage2MidBossPattern : int {
    STAGE2_MID_PAUSE = 99,
    STAGE2_MID_CHARGE = 98,
    STAGE2_MID_FIRST_ATTACK_1 = 1,
    STAGE2_MID_FIRST_ATTACK_2 = 2,
    STAGE2_MID_TWO_PODS_ATTACK_1 = 11,
    STAGE2_MID_TWO_PODS_ATTACK_2 = 12,
    STAGE2_MID_ONE_POD_ATTACK_1 = 21,
    STAGE2_MID_ONE_POD_ATTACK_2 = 22,
    STAGE2_MID_LAST_CHARGE = 97,
    STAGE2_MID_LAST_ATTACK = 31,
};

// The asset groups the fight switches: the flying parts' images at the
// spawn, the train and tunnel images once the boss is gone.
constexpr int STAGE2_MID_BOSS_PART_GROUP = 162;
constexpr int STAGE2_MID_BOSS_AFTER_GROUP = 202;

// --- The body ---
// Spawns the body with its gauge, main cannon, gatling, pods, mount points
// and shadow from the first record of bossPool and enters the mid-boss
// fight. False when the pool had no record: nothing was made and the stage
// phase is unchanged, so the caller spawns again on a later frame.
bool spawnStage2MidBoss(double x, double y);
// The spawn a stage script asks for by setting the context's bossSpawnRetry:
// tried (at (360, -200)) on every call while the word is set, which a
// successful spawn clears, so a full pool delays the mid-boss instead of
// losing it.
void spawnPendingStage2MidBoss(StageContext& stage);
// The body's update callbacks, one at a time.
void updateStage2MidBoss(CMover* boss);
void updateStage2MidBossRegrouping(CMover* boss);
void updateStage2MidBossNoGatling(CMover* boss);
void updateStage2MidBossOnePodLeft(CMover* boss);
void updateStage2MidBossNoPods(CMover* boss);
void updateStage2MidBossLeaving(CMover* boss);
void stage2MidBossDeathRun(CMover* boss);
// The drift between the three points (and toward the ship), with the smoke,
// the motion step and the escape test; every phase but the entrance,
// regrouping and leaving.
void stage2MidBossMoveStep(CMover* boss);
// The damage smoke by hit points, every 4 frames; the stage-3 mid-boss's too.
void emitStage2MidBossDamageSmoke(CMover* record);
// Its three sets of puffs, for the death run's all-at-once smoke.
extern const DamageSmoke stage2MidBossDamageSmoke;
// The ring fans from the two pod mounts: of the first phase, and of the last.
void stage2MidBossFirePattern(CMover* boss);
void stage2MidBossLastFirePattern(CMover* boss);
void stage2MidBossDestroyed(CMover* boss);
// The pattern words of the first phase's 1000-frame cycle and of the
// 1200-frame cycles while pods fly (onePodLeft: one pod), for t after the step.
int stage2MidBossFirstPhasePattern(int t);
int stage2MidBossPodPhasePattern(int t, bool onePodLeft);
// The body's age after a flying pod is lost while both flew: the charge at
// 500 in the first part of the cycle, else the start of the next.
int stage2MidBossAgeAfterPodLoss(int age);
// The stage's asset group switch of the fight: unless nobody plays or the
// group is already loaded, the group's images in the background.
void switchStage2MidBossAssetGroup(int group);

// --- The gatling ---
void spawnStage2MidBossGatling(double dx, double dy, CMover* boss);
void updateStage2MidBossGatling(CMover* gatling);
void stage2MidBossGatlingDestroyed(CMover* gatling);
void updateStage2MidBossBrokenGatling(CMover* gatling);
// The six muzzles' offsets from the gatling for each of its 10 cells.
struct GatlingBarrels {
    int dx[6][10];
    int dy[6][10];
};
extern const GatlingBarrels stage2MidBossGatlingBarrels;

// --- The pods ---
void spawnStage2MidBossRightPod(double dx, double dy, CMover* boss);
void spawnStage2MidBossLeftPod(double dx, double dy, CMover* boss);
void updateStage2MidBossRightPod(CMover* pod);
void updateStage2MidBossLeftPod(CMover* pod);
void unfoldStage2MidBossRightPod(CMover* pod);
void unfoldStage2MidBossLeftPod(CMover* pod);
void flyStage2MidBossRightPod(CMover* pod);
void flyStage2MidBossLeftPod(CMover* pod);
void drawStage2MidBossFlyingPod(CMover* pod);
void stage2MidBossPodDestroyed(CMover* pod);
// A pod turned into a falling wreck (by its destroyed callback, or at once
// when the body dies).
void breakStage2MidBossPod(CMover* pod);
void updateStage2MidBossBrokenPod(CMover* pod);
// A bursting broken pod throws sparks where the ground lies close below it.
bool stage2MidBossPodLandsOnGround(double scroll, double y);

// --- The cannons ---
// The main cannon on the body and the smaller cannon each flying pod
// carries, in enemyPartPool, drawn by their owner right after itself. Both
// mirror their owner's damage, turn one degree a frame and choose their
// attack from the body's pattern word and age; the pod's cannon keeps its
// variant in kind, the sign of its rotation.
void spawnStage2MidBossMainCannon(CMover* boss, double dx, double dy);
void spawnStage2MidBossCannon(CMover* part, int variant, double dx, double dy);
void updateStage2MidBossMainCannon(CMover* cannon);
void updateStage2MidBossCannon(CMover* cannon);
// The random extra angle of an aimed fan: (r - 4) degrees for a draw r =
// randomUpTo(8) of 4 or more, none below (one draw).
double stage2MidBossCannonExtraAngle();
// The small random turn of the mode-2 barrage: (randomUpTo(-40) + 20) / 10
// degrees (one draw).
double stage2MidBossCannonJitter();
// Muzzle offsets by direction frame from the cannon's position: the main
// cannon's four (a, b, c, d), the pod cannon's two (m1, m2).
extern const MuzzleOffset stage2MidBossMainCannonMuzzles[32][4];
extern const MuzzleOffset stage2MidBossCannonMuzzles[32][2];
