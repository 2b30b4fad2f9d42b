#pragma once
// The stage-5 boss: a shelled machine that rises with the stage scroll as a
// dark silhouette and fights in four phases split by three phase markers.
// The closed shell fires centre fans, flank volleys, a long red laser and
// cannon rings; then the shell bursts away and the body flies on burning
// exhausts with volleys, rings of aimed fans and spiral rings; then the
// bare core carries twelve arms, each holding a laser bit, whose sockets
// fire while their arms are gone and grow them back; last the core opens,
// falls and bounces under gravity. Destroyed, it burns 510 frames in slow
// motion and hands over to the extra boss or to the stage clear.
//
// The body is a record of bossPool; its mount points, arms and bits are in
// smallEnemyPool. The body keeps its routine's frame counter in pattern,
// the entrance brightness and the death's red tint in brightness, and its
// arms in children[0..11] by socket. An arm keeps its socket in pattern,
// its offset from the body in frictionX and frictionY and its bit in
// children[0]; a bit's parent is its arm, the arm's the body. A link
// counts as gone when it is empty or its record is not live. The arms and
// bits learn the phase from the body's update callback, compared by
// identity.
#include "core/mover/mover.hpp"

struct StageContext;

// Where the boss section spawns the boss: 360 plus the two pan offsets
// across, this far down (below the field).
constexpr double STAGE5_BOSS_START_Y = 490;
constexpr int STAGE5_BOSS_HIT_POINTS = 1190000;
// Damage thresholds of the three phase markers.
constexpr int STAGE5_BOSS_PHASE2_THRESHOLD = 200000;
constexpr int STAGE5_BOSS_PHASE3_THRESHOLD = 600000;
constexpr int STAGE5_BOSS_PHASE4_THRESHOLD = 945000;
// The per-phase time limits in boss-fight frames, counted from the spawn
// for phase 1 (the entrance included) and from each phase entry after.
constexpr int STAGE5_BOSS_PHASE1_LIMIT = 7500;
constexpr int STAGE5_BOSS_PHASE2_LIMIT = 8300;
constexpr int STAGE5_BOSS_PHASE3_LIMIT = 7500;
constexpr int STAGE5_BOSS_PHASE4_LIMIT = 5000;
// Score value of each phase, paid when it ends.
constexpr int STAGE5_BOSS_PHASE1_SCORE = 45000;
constexpr int STAGE5_BOSS_PHASE2_SCORE = 60000;
constexpr int STAGE5_BOSS_PHASE3_SCORE = 75000;
constexpr int STAGE5_BOSS_PHASE4_SCORE = 90000;
// The entrance ends as the brightness reaches 255, at this age.
constexpr int STAGE5_BOSS_ENTRANCE_FRAMES = 2407;
constexpr int STAGE5_BOSS_DEATH_FRAMES = 510;
constexpr int STAGE5_BOSS_SOCKETS = 12;
constexpr int STAGE5_BOSS_BIT_HIT_POINTS = 240;
// What a bit's destruction takes from the body: 600, and 2400 more under
// the NOVICE rules.
constexpr int STAGE5_BOSS_BIT_COST = 600;
constexpr int STAGE5_BOSS_BIT_NOVICE_COST = 2400;
// The best-progress code of the stage-5 boss reached.
constexpr int STAGE5_BOSS_PROGRESS = 9;

// --- The body ---
// The boss with its thirteen mount points, gauge and markers from the first
// free record of bossPool, at (x, y). With the pool full nothing is made,
// and the context's bossSpawnRetry is set instead: the boss section then
// calls spawnPendingStage5Boss every frame until a record is free (a
// successful spawn clears the word), so that a full pool delays the boss
// rather than leaving the stage waiting for one that never comes.
void spawnStage5Boss(double x, double y);
void spawnPendingStage5Boss(StageContext& stage);

// The body's routines, one at a time as its update.
void updateStage5BossEntrance(CMover* boss);
void stage5BossPattern1A(CMover* boss);
void stage5BossPattern1B(CMover* boss);
void stage5BossShellBurst(CMover* boss);
void stage5BossPattern2A(CMover* boss);
void stage5BossPattern2B(CMover* boss);
void stage5BossPattern2Rest(CMover* boss);
void stage5BossPhase3Opening(CMover* boss);
void stage5BossPattern3(CMover* boss);
void stage5BossPhase4Opening(CMover* boss);
void stage5BossPattern4(CMover* boss);
void stage5BossDeathUpdate(CMover* boss);
// The time limit of the routine the body runs; its patterns call it last.
void forceStage5BossPhaseOnTimeout(CMover* boss);
void stage5BossDestroyed(CMover* boss);

// The shell, its lights and pipes over the body, all at the entrance
// brightness; from the shell burst on, the body with its five exhaust flames.
void drawStage5Boss(CMover* boss);
void drawStage5BossFlames(CMover* boss);

// The body record of a live stage-5 boss, or null.
CMover* findStage5Boss();

// --- The arms and their laser bits ---
// The twelve sockets on the core: offsets, the arm's image table and frame,
// and the first direction of the bit it carries.
struct Stage5BossSocket {
    int dx, dy;
    const int* images;
    int frame;
    int bitDirection;
};
extern const Stage5BossSocket stage5BossSockets[STAGE5_BOSS_SOCKETS];
// An arm at the body plus (dx, dy) in the socket's child link, with its
// bit; nothing when smallEnemyPool is full.
void spawnStage5BossArm(const int* images, CMover* boss, int socket, double dx, double dy);
// The bit at the tip of the arm, in its first child link; nothing when the
// pool is full.
void spawnStage5BossBit(CMover* arm);
void updateStage5BossArm(CMover* arm);
void drawStage5BossArm(CMover* arm);
void updateStage5BossBit(CMover* bit);
void stage5BossBitDestroyed(CMover* bit);
// A link that is empty or whose record is no longer live.
bool isStage5BossLinkGone(const CMover* link);
