#pragma once
// The stage-1 boss: a ground machine that rises out of the dark in the
// middle of the field, crawls between points of the upper field and fights
// with a main cannon, two sub cannons and two breakable parts on its deck.
// Its pattern word (pattern) tells the parts the attack: 99 a pause, 98 the
// laser charge, 1..3 the attacks of the first timeline, 11..13 after one
// part is broken, 21..23 after both. Its tint (brightness) brightens it as
// it emerges and reddens it as it dies.
//
// The parts learn the body's phase from its update callback, by identity.
#include "core/records/records.hpp"

class CMover;

#define STAGE1_BOSS_STATE_FIELDS(X) \
    X(int, partsBrokenCounter, 0) /* breakable parts destroyed by damage in this fight */
VANTACORE_RECORD(Stage1BossState, STAGE1_BOSS_STATE_FIELDS)
extern Stage1BossState stage1BossState;

// Ages of the fight.
constexpr int STAGE1_BOSS_VISIBLE_AGE = 115;
constexpr int STAGE1_BOSS_HITTABLE_AGE = 400;
constexpr int STAGE1_BOSS_FIGHT_AGE = 440;
constexpr int STAGE1_BOSS_TIME_LIMIT = 7200;
constexpr int STAGE1_BOSS_DEATH_FRAMES = 350;

// The hit points of the game mode.
int stage1BossHitPoints(int gameMode);

// Spawns the boss with its gauge, cannons, mount points and breakable parts
// from the first record of largeEnemyPool and enters the boss fight. False
// when the pool had no record: nothing was made and the stage phase is
// unchanged, so the caller spawns again on a later frame.
bool spawnStage1Boss(double x, double y);

// The body's update callbacks, one at a time.
void stage1BossUpdate(CMover* boss);
void stage1BossUpdateAfterFirstBreak(CMover* boss);
void stage1BossUpdateAfterSecondBreak(CMover* boss);
void stage1BossDeathRun(CMover* boss);
// The movement steps; each also smokes, shakes and steps the motion. The
// cruise also tests the time limit.
void moveStage1BossCruise(CMover* boss);
void moveStage1BossToChargePoint(CMover* boss);
void moveStage1BossToLeftPoint(CMover* boss);
void emitStage1BossDamageSmoke(CMover* boss);
// The timelines: the pattern word for a cycle position (age mod 2000).
int stage1BossFirstTimelinePattern(int t);
int stage1BossBrokenTimelinePattern(int t, int breaks);
void drawStage1BossEmerging(CMover* boss);
void stage1BossDestroyed(CMover* boss);

// --- The breakable parts ---
void spawnStage1BossLaserPart(double dx, double dy, CMover* boss);
void spawnStage1BossGunPart(double dx, double dy, CMover* boss);
void updateStage1BossLaserPart(CMover* part);
void updateStage1BossGunPart(CMover* part);
void stage1BossLaserPartDestroyed(CMover* part);
void stage1BossGunPartDestroyed(CMover* part);
void updateStage1BossBrokenPart(CMover* part);
// The age a break moves the body to: the start of its next attack window.
int stage1BossAgeAfterBreak(int age);
