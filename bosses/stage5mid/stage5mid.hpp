#pragma once
// The stage-5 mid-boss: a heavy flying machine that shoots up from below the
// field at 13 pixels a frame, brakes, crushes the enemies of its pool it
// touches in its first 600 frames and then cruises between fixed points of
// the upper field, one leg of every 400-frame cycle heading for the ship.
// Two mini cannons on its front corners are targets of their own (80000 hit
// points, 50000 points each) and carry most of its first phase; the body adds
// charged lasers and, in BOOST, aimed fans. At its phase damage it pays 50000,
// reels for 200 frames, then opens the hatch under its hull (missiles on its
// first two openings, bullets later) and fires its second-phase patterns
// until it is destroyed (70000, a 320-frame death run, the mid-boss wreck) or,
// once its escape counter passes 10000, leaves unpaid below the field.
//
// The body, its mini cannons and its five lock points are in largeEnemyPool
// (the body at the front of the draw list), the hatch in attachedPartPool,
// which shots do not hit. The body's pattern word (pattern) is the fight's
// phase word the parts read: 0 the entrance, 1 and 2 the cannons' first and
// second attacks, 1..200 counting through the stun, 1000 the second phase
// with the hatch open and 1002 while the body's own second-phase attacks
// run. Ages are read after the motion step. The escape counter is the body's
// workValue; the hatch's opening count its own workValue. The hatch takes the
// body's child slot 2 over the second mini cannon's link (the body draws it
// from there); the cannons draw themselves.
class CMover;
struct StageContext;

// Where the stage script spawns it: 360 plus the stage's pan offset B, at y
// 980, rising at 13 pixels a frame.
constexpr double STAGE5_MID_BOSS_SPAWN_X = 360;
constexpr double STAGE5_MID_BOSS_SPAWN_Y = 980;
constexpr double STAGE5_MID_BOSS_SPAWN_VY = -13.0;

constexpr int STAGE5_MID_BOSS_CRUSH_END_AGE = 600;  // crushing, and the wide hit box, below this age
constexpr int STAGE5_MID_BOSS_QUIET_AGE = 200;      // below this age a phase only moves
constexpr int STAGE5_MID_BOSS_STUN_FRAMES = 200;
constexpr int STAGE5_MID_BOSS_DEATH_FRAMES = 320;
constexpr double STAGE5_MID_BOSS_ESCAPE_COUNT = 10000;  // the counter starts at 1 and leaves once above this
constexpr double STAGE5_MID_BOSS_GONE_Y = 880;          // the leaving body is gone below this y
constexpr int STAGE5_MID_BOSS_FIRST_SCORE = 50000;      // paid at the phase change
constexpr int STAGE5_MID_BOSS_SECOND_SCORE = 70000;     // paid at the destruction

// The body's pattern words outside the stun's count.
enum Stage5MidBossPattern : int {
    STAGE5_MID_ENTRANCE = 0,
    STAGE5_MID_FIRST_ATTACK_1 = 1,
    STAGE5_MID_FIRST_ATTACK_2 = 2,
    STAGE5_MID_SECOND_PHASE = 1000,
    STAGE5_MID_SECOND_ATTACK = 1002,
};

// The hit points by game mode (0 in TIME ATTACK, where the stage is not
// played and the spawn sets neither hit points, gauge nor marker) and the
// damage that ends the first phase.
int stage5MidBossHitPoints(int gameMode);
int stage5MidBossPhaseThreshold(int gameMode);

// --- The body ---
// Spawns the body with its shadow, mini cannons, gauge and marker, lock
// points and hatch and enters the mid-boss fight (stage phase 5). False when
// largeEnemyPool had no record: nothing was made and the stage phase is
// unchanged, so the caller spawns again on a later frame.
bool spawnStage5MidBoss(double x, double y, double vx, double vy);
// The spawn a stage script asks for by setting the context's bossSpawnRetry:
// tried at the stage's spawn point on every call while the word is set, which
// a successful spawn clears, so a full pool delays the mid-boss instead of
// leaving the stage in the mid-boss phase with no boss.
void spawnPendingStage5MidBoss(StageContext& stage);
// The body's update callbacks, one at a time.
void updateStage5MidBoss(CMover* boss);
void updateStage5MidBossStunned(CMover* boss);
void stage5MidBossEscape(CMover* boss);
void stage5MidBossDeathUpdate(CMover* boss);
// The phase entry the marker installs at the phase damage; runs once.
void stage5MidBossPhase2Entry(CMover* boss);
// The body, then the hatch from child slot 2 (none while that slot holds no
// live hatch).
void drawStage5MidBoss(CMover* boss);
void stage5MidBossDestroyed(CMover* boss);
// The attacks of the current phase and game mode, with the pattern word they
// set: of the first phase (pattern below 1000), and of the second.
void stage5MidBossFirstPhaseAttacks(CMover* boss);
void stage5MidBossSecondPhaseAttacks(CMover* boss);

// --- The hatch ---
void spawnStage5MidBossHatch(double dx, double dy, CMover* boss);
void updateStage5MidBossHatch(CMover* hatch);
// The hatch of the body (its child slot 2), or null when the slot holds none.
CMover* stage5MidBossHatch(const CMover* boss);

// --- The mini cannons ---
// A cannon in largeEnemyPool (at the back of the draw list) at the boss plus
// (dx, dy), stored in the boss's child slot `slot`; nothing when the pool is
// full. They fire by the boss's pattern word and the game mode, do not share
// the boss's damage, and burn as wrecks on the boss for 111 frames once
// destroyed: shot down (paying, with the break bonus) or with the boss.
void spawnStage5MidBossMiniCannon(CMover* boss, int slot, double dx, double dy);
void updateStage5MidBossMiniCannon(CMover* cannon);
void destroyStage5MidBossMiniCannon(CMover* cannon);
void updateStage5MidBossMiniCannonWreck(CMover* cannon);
