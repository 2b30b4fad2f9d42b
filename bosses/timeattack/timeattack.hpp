#pragma once
// The time-attack boss: the big craft that closes the time-attack stage.
// It comes in from the lower field and drifts up along a fixed heading
// while its speed changes slowly, with a main cannon and two sub cannons,
// three lock-on mount points and a life gauge, and it sends small flyers
// down both sides of the field. It has no phases and no time limit: from
// script frame 11099 it stops shooting, cannot be hit and cancels bullets
// every frame, and the stage script ends the stage by its own clock.
// Destroyed, it burns for 350 frames (no wreck) and installs the finish
// script, which brings the stage clear.
//
// The body is a record of largeEnemyPool at the front of its list; the
// cannons are attachedPartPool parts with the body's hit points. Ages are
// read after the motion step. The body keeps its heading in angle and its
// speed in speed; during the death run its pattern word goes on counting
// the age it had, for the speed rule.
#include "core/mover/mover.hpp"

struct StageContext;

constexpr int TIME_ATTACK_BOSS_HIT_POINTS = 200000;
// The script frame at which the boss stops shooting and is made untouchable
// (the cannons stop turning and firing one frame later).
constexpr int TIME_ATTACK_BOSS_CEASE_FRAME = 11099;
constexpr int TIME_ATTACK_BOSS_CANNONS_STOP_FRAME = 11100;
constexpr int TIME_ATTACK_BOSS_DEATH_FRAMES = 350;
constexpr double TIME_ATTACK_BOSS_HEADING = 5.136504131555557;

// Muzzle offsets by direction frame: the main cannon's three from its
// position plus (0, 60), the sub cannons' one from theirs plus (0, 12).
struct CannonMuzzle {
    int dx, dy;
};
extern const CannonMuzzle timeAttackMainCannonMuzzles[3][32];
extern const CannonMuzzle timeAttackSubCannonMuzzles[32];

// The body with its shadow, gauge, cannons and mount points; the stage
// phase becomes the boss fight. False when the pool had no record: nothing
// was made, and the caller asks again on a later frame.
bool spawnTimeAttackBoss(double x, double y, double angle, double speed);
// The spawn the loop section asks for by setting the context's
// bossSpawnRetry (at the place and speed of that frame), retried on every
// call while the word is set.
void spawnPendingTimeAttackBoss(StageContext& stage);
// The speed after one frame of the speed rule at age a.
double timeAttackBossSpeedStep(double speed, int age);
// The flyer interval at script frame F.
int timeAttackBossFlyerInterval(int scriptFrame);
void updateTimeAttackBoss(CMover* boss);
void drawTimeAttackBoss(CMover* boss);
void updateTimeAttackMainCannon(CMover* cannon);
void updateTimeAttackSubCannon(CMover* cannon);
void timeAttackBossDestroyed(CMover* boss);
void updateTimeAttackBossDeath(CMover* boss);
