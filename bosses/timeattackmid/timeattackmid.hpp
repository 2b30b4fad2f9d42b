#pragma once
// The time-attack mid-boss: a tall launcher craft that the waves bring up
// out of the sea in a spray of sparks. It can be hit from age 180 and from
// age 200 alternates in a 350-frame cycle between volleys of homing missiles
// from twelve launchers and three widening aimed fans, swaying in place.
// It has no phases and no time limit. Destroyed, it burns for 200 frames
// and leaves a mid-boss wreck.
//
// The body is a record of largeEnemyPool at the front of its list; its
// base and shadow images are drawn by its own draws. Ages are read as the
// update finds them; the age advances in its motion step. The spark and
// flame emitters draw from the random generator every frame from age 81
// and 181, in their table order, whether or not a sprite record is free.
#include "core/mover/mover.hpp"

struct StageContext;

constexpr int TIME_ATTACK_MID_BOSS_HIT_POINTS = 60000;
constexpr int TIME_ATTACK_MID_BOSS_HITTABLE_AGE = 180;
constexpr int TIME_ATTACK_MID_BOSS_ATTACK_AGE = 200;
constexpr int TIME_ATTACK_MID_BOSS_CYCLE = 350;
constexpr int TIME_ATTACK_MID_BOSS_DEATH_FRAMES = 200;

// One launcher: its offset from the body, heading in whole degrees, the two
// missile speeds and the frame of the 60-frame sub-cycle at which it fires.
struct MidBossLauncher {
    int dx, dy;
    int degrees;
    double speeds[2];
    int frame;
};
// Upper launchers 1..6, then lower 1..6.
extern const MidBossLauncher timeAttackMidBossLaunchers[12];

// The body with its shadow, gauge and mount point. False when the pool had
// no record: nothing was made, and the caller asks again on a later frame.
bool spawnTimeAttackMidBoss(double x, double y);
// The spawn a stage asks for by setting the context's bossSpawnRetry: tried
// on every call while the word is set, which a successful spawn clears.
void spawnPendingTimeAttackMidBoss(StageContext& stage);
void updateTimeAttackMidBoss(CMover* boss);
void drawTimeAttackMidBossEntry(CMover* boss);
void drawTimeAttackMidBoss(CMover* boss);
void drawTimeAttackMidBossDying(CMover* boss);
void timeAttackMidBossDestroyed(CMover* boss);
void updateTimeAttackMidBossDeath(CMover* boss);

// The emitters, each one flash sprite with its draws in table order.
enum MidBossEmitter : int {
    EMIT_RISING_CENTRE,
    EMIT_RISING_RIGHT,
    EMIT_RISING_LEFT,
    EMIT_FLAME_TOP_LEFT,
    EMIT_FLAME_TOP_RIGHT,
    EMIT_FLAME_SIDE_LEFT,
    EMIT_FLAME_SIDE_RIGHT,
    EMIT_FLAME_LOW_RIGHT,
    EMIT_FLAME_LOW_LEFT,
};
void emitTimeAttackMidBossSpark(const CMover* boss, MidBossEmitter emitter);
// The flames of every frame from age 181, in their order: top left, top
// right, twice both sides, low right, low left.
void emitTimeAttackMidBossFlames(const CMover* boss);
