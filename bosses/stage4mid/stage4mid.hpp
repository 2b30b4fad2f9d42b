#pragma once
// The stage-4 mid-boss: a long flying battleship that comes down from above
// and drifts from side to side, carrying fourteen turrets on an armour
// shell. Its first phase is the turrets' (the hull fans join from age 1251,
// escort flyers from the edges while it is young). Once the hull has lost
// its phase threshold the shell breaks off with every turret but the two
// laser cannons, twelve escort tanks stand on the bare deck and only a thin
// band around the bow core can be hit; the hull reels for 200 frames, then
// fires four-way streams from the core until it is destroyed (a 300-frame
// death run, then a boss wreck at the core) or leaves after age 10500.
//
// The hull is in largeEnemyPool (at the front of its draw list) with its
// five lock points and the laser cannons; the shell and the other turrets
// are in enemyPartPool, which no shot tests: they mirror the hull's damage.
// The hull holds the shell in child slot 0 and the turrets in slots 1 to 14;
// the escort tanks take slots 1 to 12 when the shell breaks. Ages are read
// after the update's motion step. The hull's frame index tells the phases
// apart (1 with the shell, 0 without); its angle is the core streams'
// turning base angle and its angularSpeed holds the stream width.
#include "bosses/parts/parts.hpp"

class CMover;
struct StageContext;

// --- The numbers of the fight ---
// Hit points by game mode (0 BOOST, 1 ORIGINAL, 2 UNLIMITED); the stage is
// not played in TIME ATTACK, where the hull gets none and goes down at the
// first hit.
int stage4MidBossHitPoints(int gameMode);
// The damage that ends the first phase: the turrets' hit points too.
int stage4MidBossPhaseThreshold(int gameMode);
constexpr int STAGE4_MID_BOSS_SCORE = 40000;
constexpr int STAGE4_MID_BOSS_PHASE_SCORE = 60000;
// The hull fires nothing of its own up to this age.
constexpr int STAGE4_MID_BOSS_FANS_START_AGE = 1250;
// Escort flyers come while the hull is younger than this.
constexpr int STAGE4_MID_BOSS_FLYERS_END_AGE = 3000;
// The hull leaves once it is older than this.
constexpr int STAGE4_MID_BOSS_ESCAPE_AGE = 10500;
// The leaving hull is gone below this y.
constexpr double STAGE4_MID_BOSS_GONE_Y = 880;
constexpr int STAGE4_MID_BOSS_STUN_FRAMES = 200;
constexpr int STAGE4_MID_BOSS_DEATH_FRAMES = 300;
// The broken shell bursts once it is older than this; the hull cannot be
// hit until then.
constexpr int STAGE4_MID_BOSS_SHELL_WRECK_AGE = 110;
// What the escape and the death load for the rest of the stage, and the
// music cue both start.
constexpr int STAGE4_MID_BOSS_AFTER_GROUP = 154;
constexpr int STAGE4_MID_BOSS_MUSIC_CUE = 43;

// The hull's child slots.
enum Stage4MidBossSlot : int {
    STAGE4_MID_SHELL_SLOT = 0,
    STAGE4_MID_SPIDER_A_FIRST_SLOT = 1,    // 1, 2
    STAGE4_MID_MINI_CANNON_FIRST_SLOT = 3,  // 3 to 6
    STAGE4_MID_SPIDER_B_FIRST_SLOT = 7,    // 7 to 12
    STAGE4_MID_LASER_FIRST_SLOT = 13,      // 13, 14
    STAGE4_MID_ESCORT_FIRST_SLOT = 1,      // 1 to 12, once the shell is gone
};
constexpr int STAGE4_MID_BOSS_TURRETS = 14;
constexpr int STAGE4_MID_BOSS_ESCORTS = 12;

// --- The hull ---
// Spawns the hull with its gauge, phase marker, lock points, shell and
// turrets at (x, y) moving at (vx, vy), and enters the mid-boss fight. False
// when largeEnemyPool had no record: nothing was made and the stage phase
// is unchanged, so the caller spawns again on a later frame.
bool spawnStage4MidBoss(double x, double y, double vx, double vy);
// The spawn a stage script asks for by setting the context's bossSpawnRetry:
// tried at (360, -256) coming down at 2 pixels a frame on every call while
// the word is set, which a successful spawn clears, so a full pool delays
// the mid-boss instead of leaving the stage in the fight for good.
void spawnPendingStage4MidBoss(StageContext& stage);
// The hull's update callbacks, one at a time.
void updateStage4MidBoss(CMover* hull);
void updateStage4MidBossStunned(CMover* hull);
void stage4MidBossEscape(CMover* hull);
void stage4MidBossPhase2Entry(CMover* hull);
void stage4MidBossDestroyed(CMover* hull);
void stage4MidBossDeathUpdate(CMover* hull);
// Thruster glows, the hull, the core cannon, the shell and what the hull
// carries in its child slots.
void drawStage4MidBoss(CMover* hull);
// The first phase's fan interval at the age (from the fans' start on),
// shrinking a frame every 50 frames to its floor.
int stage4MidBossFanInterval(int age);
// The stream width (bullets per direction) at the hit points.
int stage4MidBossStreamWidth(int hitPoints);
// The rest of the stage's images in the background, unless nobody plays or
// they are loaded already.
void loadStage4MidBossAfterGroup();

// --- The shell ---
// cell 2 of the hull's image over the hull, mirroring its damage: it breaks
// at the threshold, turning the hull into its second phase, and falls away
// as a burning wreck.
void spawnStage4MidBossArmour(CMover* hull);
void stage4MidBossArmourDestroyed(CMover* shell);
void updateStage4MidBossArmourWreck(CMover* shell);

// --- The turrets ---
// Each at the hull plus (dx, dy) in the hull's child slot, turning 2
// degrees a frame over 32 direction frames, drawn by the hull through its
// second draw and destroyed with a sound. Spider cannons A and B and the
// mini cannons are in enemyPartPool with the hit points given (the hull's
// threshold: they break with the shell); the laser cannons are in
// largeEnemyPool with hit points and a score of their own. Nothing when the
// pool is full. Each fires by its own age and the game mode, never in TIME
// ATTACK.
void spawnStage4MidBossSpiderCannonA(CMover* hull, int slot, double dx, double dy, int hitPoints);
void spawnStage4MidBossMiniCannon(CMover* hull, int slot, double dx, double dy, int hitPoints);
// Starts at a random age below 201 and with a random speed bonus q below
// 11, kept as the left side of its hit box (the age drawn first).
void spawnStage4MidBossSpiderCannonB(CMover* hull, int slot, double dx, double dy, int hitPoints);
void spawnStage4MidBossLaserCannon(CMover* hull, int slot, double dx, double dy);
void updateStage4MidBossSpiderCannonA(CMover* turret);
void updateStage4MidBossMiniCannon(CMover* turret);
void updateStage4MidBossSpiderCannonB(CMover* turret);
void updateStage4MidBossLaserCannon(CMover* turret);
constexpr int STAGE4_MID_LASER_CANNON_HIT_POINTS = 9810;
constexpr int STAGE4_MID_LASER_CANNON_SCORE = 4400;
// Spider cannon B's two muzzles by direction frame, from its position.
extern const MuzzleOffset stage4MidBossSpiderCannonBMuzzles[32][2];
