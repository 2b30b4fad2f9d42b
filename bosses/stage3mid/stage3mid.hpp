#pragma once
// The stage-3 mid-boss: a large tracked machine that rolls in from the
// right, crushing the small enemies in its way, and crawls between points
// of the upper field while the ground scrolls under it. Its main cannon
// (a part with a timeline of its own: charge, swept lasers, bursts) fights
// the first phase; once the body has lost 175000 hit points the cannon
// breaks, the body reels for 200 frames and a cannon base on its back
// opens and fires rotating 14-way rings. It stops at age 5000, cannot be
// hit from 5981 and escapes unpaid at 6551; destroyed, it burns for 201
// frames under a darkening screen and leaves a mid-boss wreck.
//
// The body is in bossPool, the main cannon in enemyPartPool, the cannon
// base in attachedPartPool and its four lock points in smallEnemyPool. The
// body's pattern word (pattern) carries the phase: 99 during the entrance,
// 1..200 while it reels, 1000 afterwards, when the base opens. Its red
// tint is brightness, the tread-sound count workCount. Ages are read as an
// update finds them, before its own motion step.
#include "bosses/parts/parts.hpp"

class CMover;
struct StageContext;

constexpr int STAGE3_MID_BOSS_HIT_POINTS = 300000;
// The damage of the phase change, which is also the main cannon's hit points.
constexpr int STAGE3_MID_BOSS_PHASE_DAMAGE = 175000;
constexpr int STAGE3_MID_BOSS_PHASE_SCORE = 50000;
constexpr int STAGE3_MID_BOSS_SCORE = 30000;
constexpr double STAGE3_MID_BOSS_START_X = 750;
constexpr double STAGE3_MID_BOSS_START_Y = 200;
constexpr int STAGE3_MID_BOSS_ENTRANCE_AGE = 100;
constexpr int STAGE3_MID_BOSS_CRUSH_END_AGE = 250;
constexpr int STAGE3_MID_BOSS_LEG_CYCLE = 840;
// Left alone: it stops above this age, cannot be hit above the next and
// escapes above the last.
constexpr int STAGE3_MID_BOSS_STOP_AGE = 5000;
constexpr int STAGE3_MID_BOSS_UNTOUCHABLE_AGE = 5980;
constexpr int STAGE3_MID_BOSS_ESCAPE_AGE = 6550;
constexpr int STAGE3_MID_BOSS_STUN_FRAMES = 200;
constexpr int STAGE3_MID_BOSS_DEATH_FRAMES = 201;
// The music cue of the fight's end, escaped or destroyed.
constexpr int STAGE3_MID_BOSS_END_CUE = 3;

// The body's pattern words (the reeling counts 1..200 between them).
enum Stage3MidBossPattern : int {
    STAGE3_MID_ENTRANCE = 99,
    STAGE3_MID_SECOND_PHASE = 1000,
};

// --- The body ---
// Spawns the body with its gauge, cannon base, main cannon, phase marker
// and lock points from the first record of bossPool and enters the mid-boss
// fight. False when the pool had no record: nothing was made and the stage
// phase is unchanged, so the caller spawns again on a later frame.
bool spawnStage3MidBoss(double x, double y);
// The spawn a stage script asks for by setting the context's bossSpawnRetry:
// tried at the start point on every call while the word is set, which a
// successful spawn clears, so a full pool delays the mid-boss instead of
// leaving the stage in the mid-boss phase with no mid-boss.
void spawnPendingStage3MidBoss(StageContext& stage);
// The live body (in any phase, its death run included), or null.
CMover* liveStage3MidBoss();
// The body's update callbacks, one at a time, and the crawl they share:
// the leg table, the tread sounds, the smoke, the motion step and the escape.
void updateStage3MidBoss(CMover* boss);
void updateStage3MidBossStunned(CMover* boss);
void moveStage3MidBoss(CMover* boss);
void stage3MidBossPhase2Entry(CMover* boss);
void stage3MidBossDestroyed(CMover* boss);
void stage3MidBossDeathUpdate(CMover* boss);

// --- The cannon base ---
// Closed on the body's back until the pattern word is 1000, then it opens
// and fires 14-way rings by the game mode; it cannot be shot.
void spawnStage3MidBossCannonBase(double dx, double dy, CMover* boss);
void updateStage3MidBossCannonBase(CMover* base);
// The ring's 14 muzzles from the base's centre.
extern const MuzzleOffset stage3MidBossCannonBaseMuzzles[14];

// --- The main cannon ---
// In enemyPartPool at the body plus (dx, dy), with 175000 hit points that
// mirror the body's damage. It runs its own timeline on its own age: the
// charge, two lasers swept by a scripted turn with fans until age 600,
// then 300-frame cycles of aiming, charging, lasers and bursts.
void spawnStage3MidBossMainCannon(CMover* boss, double dx, double dy);
void updateStage3MidBossMainCannon(CMover* cannon);
