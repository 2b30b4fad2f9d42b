#pragma once
// The extra boss: the optional last fight after the stage-5 boss, earned by
// a run without continues. Its first form fades in, then loops through four
// patterns (aimed volleys from four points, dives under the aimed-at ship
// with lunges, rings, a dash course), each change waiting for its roll
// animation to close; its only time limit is 16500 frames of the boss clock.
// Destroyed, it makes way for the second form, which transforms for 240
// frames and then either retreats (a run that used continues without the
// true-ending word) or fights a long script by game mode, a final pattern
// once weak or late, and an 860-frame death run that ends the stage. While
// the aimed-at player respawns the boss raises a guard that swallows shots,
// and answers that player's lock-on volleys with interceptors that chase
// the lock-on shots; both forms fire homing missiles.
//
// Both forms are records of middleEnemyPool with a gauge of their own and
// no phase markers. A form keeps its pattern clock in pattern, the fade-in
// (and the death run's tint) in brightness, the counter of the lock-on
// answer in workValue and, in the second form, the body's dimming level in
// frictionX. Missiles are records of bulletPoolA, interceptors of
// smallEnemyPool; both keep the boss in link and trail 8 positions in
// historyX, historyY and workValues (the angles). A full pool at a spawn of
// either form is retried every frame by an invisible record of
// scoreStarPoolB until the form comes.
#include "core/mover/mover.hpp"

// The progress codes the extra boss writes: the best-progress record of the
// game mode, and the code of the first form reached and of the second fought.
constexpr int EXTRA_BOSS_PROGRESS_REACHED = 11;
constexpr int EXTRA_BOSS_PROGRESS_SECOND_FORM = 13;
constexpr int EXTRA_BOSS_BEST_FIRST_FORM = 6001;
constexpr int EXTRA_BOSS_BEST_SECOND_FORM = 6002;
// The stage number while the extra boss is fought.
constexpr int EXTRA_BOSS_STAGE = 6;
// The first form's one time limit, on the boss clock.
constexpr int EXTRA_BOSS_FORM1_LIMIT = 16500;
constexpr int EXTRA_BOSS_FORM1_SCORE = 100000;
constexpr int EXTRA_BOSS_FORM2_SCORE = 200000;
constexpr int EXTRA_BOSS_STARS = 100;
// The transformation fires the sounds at 200 and decides at 241.
constexpr int EXTRA_BOSS_TRANSFORMATION_BLAST = 200;
constexpr int EXTRA_BOSS_TRANSFORMATION_END = 241;
constexpr int EXTRA_BOSS_DEATH_FRAMES = 860;
// The retreating second form's hit points: it cannot be shot down.
constexpr int EXTRA_BOSS_RETREAT_HIT_POINTS = 99999999;

// Hit points of each form by game mode; 0 in game mode 3, which never
// reaches the extra boss.
int extraBossForm1HitPoints(int gameMode);
int extraBossForm2HitPoints(int gameMode);
// The guard window W by game mode and rules, before the final pattern's quartering.
int extraBossGuardWindow(int gameMode, bool novice);

// --- The first form ---
// At (x, y) from the first free record of middleEnemyPool, with its gauge;
// with the pool full the retry record brings it as soon as a record frees.
void spawnExtraBoss(double x, double y);
void extraBossArrival(CMover* boss);
void extraBossVolleyPattern(CMover* boss);
void extraBossDivePattern(CMover* boss);
void extraBossRingPattern(CMover* boss);
void extraBossDashPattern(CMover* boss);
// Every update of both forms runs it first: the guard while the aimed-at
// player respawns, the pan compensation, and the lock-on answer.
void extraBossGuardStep(CMover* boss);
void extraBossForm1Destroyed(CMover* boss);
void drawExtraBossForm1(CMover* boss);
void drawExtraBossBody(CMover* boss);
void drawExtraBossGuard(CMover* boss);
// The retry record's update: tries the form it waits for every frame.
void updateExtraBossSpawnRetry(CMover* retry);

// --- The second form ---
void spawnExtraBossForm2(double x, double y);
void extraBossForm2Update(CMover* boss);
void extraBossForm2Pattern(CMover* boss);
void extraBossFinalPattern(CMover* boss);
void extraBossRetreat(CMover* boss);
void extraBossDestroyed(CMover* boss);
void extraBossDeathUpdate(CMover* boss);
void drawExtraBossDeath(CMover* boss);
// Whether the record is one of the extra boss's forms (any routine).
bool isExtraBoss(const CMover* record);
// The live record of either form, or null.
CMover* findExtraBoss();

// --- Missiles and interceptors ---
// A spread of count missiles toward the aimed-at ship, or with interceptors
// set one interceptor for each lock-on shot it claims.
void fireExtraBossMissiles(CMover* boss, bool interceptors, int count);
// A ring of count missiles.
void fireExtraBossRadial(CMover* boss, int count);
void spawnExtraBossMissile(double x, double y, double angle, double speed, int index, CMover* boss);
void updateExtraBossMissile(CMover* missile);
void moveExtraBossMissile(CMover* missile);
void drawExtraBossMissile(CMover* missile);
void destroyExtraBossMissile(CMover* missile);
// Bound to the claimed lock-on shot (its parent) and the boss (its link);
// released at once without a shot.
void spawnExtraBossInterceptor(int index, CMover* boss, CMyShot* shot, double x, double y, double angle,
                               double speed);
void updateExtraBossInterceptor(CMover* interceptor);
void moveExtraBossInterceptor(CMover* interceptor);
void drawExtraBossInterceptor(CMover* interceptor);
// The heading (angle - pi/2, in 0..2 pi) turned toward the point by at most
// the turn rate along the shorter arc; true when it came onto it.
bool turnTowardTarget(CMover* record, double px, double py);
// The lock-on answer while the aimed-at ship cannot be hit.
void extraBossCounterTrigger(CMover* boss);
