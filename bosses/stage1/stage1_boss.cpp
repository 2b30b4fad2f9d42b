// The stage-1 boss's body: the spawn, the emergence, the 2000-frame
// timelines, the crawl between its points and its damage smoke. Ages are
// read as the update finds them, before its own motion step, unless a
// step says "new age".
#include "assets/groups/groups.hpp"
#include "bosses/framework/framework.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage1/stage1.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

// Outlives the boss record, so each successful spawn clears the counter again.
Stage1BossState stage1BossState;

namespace {

constexpr double BODY_ANGLE = 1.570796327;
constexpr double SPAWN_TURN_RATE = 0.034906585;
// Replaces the slower spawn rate right after initMover: 5 degrees instead of 2.
constexpr double BODY_TURN_RATE = 0.087266463;
constexpr int START_TINT = 16;
constexpr int TYRE_MARK_VALUE = 96;

// The step also advances the age, so code after this call sees the new age.
void stepBody(CMover* b) { b->stepMotion(512, 512, 512, false, true); }

// The two-pixel crawl shake, by the age as found.
void crawlShake(CMover* b) { b->y += b->age % 2 == 0 ? 2 : -2; }

// Two tyre marks behind the tracks once the fight runs, every third frame.
void leaveTyreMarks(CMover* b) {
    // Called after the motion step, so both tests use the new age.
    if (b->age <= STAGE1_BOSS_FIGHT_AGE || b->age % 3 != 0) return;
    spawnTranslucentSprite(TYRE_MARK_VALUE, b->x - 50, b->y + 80);
    spawnTranslucentSprite(TYRE_MARK_VALUE, b->x + 50, b->y + 80);
}

// Steering, smoke and shake come before the step because they work from the age as found. Unlike
// the cruise, this path does not test the time limit.
void moveTo(CMover* b, double px, double py) {
    steerTowardPoint(b, px, py, 1.0, 0.5);
    emitStage1BossDamageSmoke(b);
    crawlShake(b);
    stepBody(b);
}

// Once a part is broken the body cruises through the whole cycle and no longer visits the charge
// and left points. The pattern is chosen after the step, so it follows the new age, whereas the
// first timeline uses the age as found.
void afterBreakUpdate(CMover* b, int breaks) {
    moveStage1BossCruise(b);
    b->pattern = stage1BossBrokenTimelinePattern(b->age % 2000, breaks);
    leaveTyreMarks(b);
}

}  // namespace

int stage1BossHitPoints(int gameMode) {
    switch (gameMode) {
        case GAME_MODE_BOOST: return 200000;
        case GAME_MODE_ORIGINAL: return 250000;
        case GAME_MODE_UNLIMITED: return 320000;
        default: return 200000;
    }
}

// The body starts undrawn and without collision, and its update lifts both by age. Hit points and
// tint are set before the gauge and the parts are made from it.
bool spawnStage1Boss(double x, double y) {
    CEnemy* b = allocateFromPool(false, world, world.largeEnemyPool);
    if (b == nullptr) return false;
    initMover(b, stage01MiddleBossBaseSlots, x, y, 0, 0, BODY_ANGLE, SPAWN_TURN_RATE, 1.0);
    b->shadowImages = stage01MiddleBossBaseShadowSlots;
    b->angularSpeed = BODY_TURN_RATE;
    b->maxHp = b->hp = stage1BossHitPoints(playSession.gameMode);
    b->killScore = 50000;
    b->bonusValue = 500;
    b->starCount = 100;
    b->shakeWithScreen = 1;
    b->drawLayer = 3;
    b->pattern = 0;
    b->lockCapacity = 0;
    // The hit box reaches 70 left, right and down and 80 up; the death run also scatters its last
    // blasts over it.
    b->boxLeft = 70;
    b->boxRight = 70;
    b->boxUp = 80;
    b->boxDown = 70;
    b->onUpdate = stage1BossUpdate;
    b->onDraw = noOperationCallback;
    b->noCollision = 1;
    b->onHit = stage1BossDestroyed;
    b->brightness = START_TINT;

    spawnBossGauge(b);
    spawnStage1BossSubCannon(b, -52, 38);
    spawnMountPoint(b, -52, 40, 2, 0, 1, 24, 24);
    spawnStage1BossSubCannon(b, 52, 38);
    spawnMountPoint(b, 52, 40, 2, 0, 1, 24, 24);
    spawnStage1BossMainCannon(b);
    spawnMountPoint(b, 0, -60, 64, 0, 1, 24, 24);
    spawnStage1BossLaserPart(95, -50, b);
    spawnStage1BossGunPart(-90, -50, b);

    world.stage.phase = PHASE_BOSS;
    b->brightness = START_TINT;
    keepBestValue(1, stageProgress.stageProgressByMode.data());  // the stage-1 boss reached
    recordBossBest(1, 1);
    stage1BossState.partsBrokenCounter = 0;
    return true;
}

// The windows 700..819 and 1400..1449 must match the movement choice in stage1BossUpdate, or the
// body would be elsewhere during the charge. Age 2750 gives t = 750 and so 98. The fight opens at
// age 440, so the first cycle begins inside attack 1.
int stage1BossFirstTimelinePattern(int t) {
    if (t < 80) return 99;
    if (t < 700) return 1;
    if (t < 820) return 98;
    if (t < 1400) return 2;
    if (t < 1450) return 99;
    if (t < 1980) return 3;
    return 99;
}

int stage1BossBrokenTimelinePattern(int t, int breaks) {
    // Any count other than 1 is treated as both parts broken. With two breaks, t = 800 gives 22.
    const int level = breaks == 1 ? 10 : 20;
    if (t < 80) return 99;
    if (t < 700) return level + 1;
    if (t < 760) return 98;
    if (t < 1400) return level + 2;
    if (t < 1420) return 99;
    if (t < 1980) return level + 3;
    return 99;
}

// Three stages by age: below 400 it emerges, from 400 to 439 it moves into place, and from 440 the
// timeline runs. The pattern stays 0 until then, so the cannons have no attack to fire.
void stage1BossUpdate(CMover* b) {
    const int age = b->age;
    if (age == 300) spawnFollowerSprite(b, 0, -40);
    if (age < STAGE1_BOSS_HITTABLE_AGE) {
        // Rising out of the dark, trembling by a pixel.
        stepBody(b);
        // Reads the new age, since the step has just run. Opposite signs on alternate frames keep
        // the tremble from drifting.
        const double tremble = b->age % 2 == 0 ? 1 : -1;
        b->x += tremble;
        b->y += tremble;
        // Brightening starts shortly before the body is first drawn at 115.
        if (b->age > 100) stepMoverBrightness(b, 1);
        if (b->age == STAGE1_BOSS_VISIBLE_AGE) {
            b->onDraw = drawStage1BossEmerging;
            b->height = 0;
            spawnShadow(b, 3, 0, 1.0);
        }
        return;
    }
    // No return here: the same frame goes on to the steering below.
    if (age == STAGE1_BOSS_HITTABLE_AGE) {
        b->onDraw = drawDamageFlash;
        b->noCollision = 0;
    }
    if (age < STAGE1_BOSS_FIGHT_AGE) {
        steerTowardPoint(b, 260, 115, 2.0, 0.005);
        crawlShake(b);
        stepBody(b);
        return;
    }
    const int t = age % 2000;
    // The limit is tested only in the cruise branch. Age 7200 gives t = 1200, a cruising frame, so
    // these two windows do not delay it.
    if (t >= 700 && t < 820) moveStage1BossToChargePoint(b);
    else if (t >= 1400 && t < 1450) moveStage1BossToLeftPoint(b);
    else moveStage1BossCruise(b);
    b->pattern = stage1BossFirstTimelinePattern(t);
    leaveTyreMarks(b);
}

void stage1BossUpdateAfterFirstBreak(CMover* b) { afterBreakUpdate(b, 1); }
void stage1BossUpdateAfterSecondBreak(CMover* b) { afterBreakUpdate(b, 2); }

// A loop of 300 frames: a short lunge at the ship, then three fixed points. As 300 does not divide
// 2000, the points drift against the attack windows and line up again only after 6000 frames.
void moveStage1BossCruise(CMover* b) {
    const int u = b->age % 300;
    if (u < 10) {
        const CMyShip* ship = targetShip();
        steerTowardPoint(b, ship->x, ship->y, 1.0, 0.05);
    } else if (u < 100) {
        steerTowardPoint(b, 360, 165, 1.0, 0.01);
    } else if (u < 200) {
        steerTowardPoint(b, 260, 140, 1.0, 0.01);
    } else {
        steerTowardPoint(b, 460, 115, 1.0, 0.01);
    }
    emitStage1BossDamageSmoke(b);
    crawlShake(b);
    stepBody(b);
    // No warning and no levels: past the limit the boss dies unpaid.
    bossPatternTimeout(b, STAGE1_BOSS_TIME_LIMIT, 0, 0, 0);
}

void moveStage1BossToChargePoint(CMover* b) { moveTo(b, 470, 115); }
void moveStage1BossToLeftPoint(CMover* b) { moveTo(b, 250, 90); }

void emitStage1BossDamageSmoke(CMover* b) {
    static const SmokePuff HALF[4] = {{15, 23, 0.15000000596046448}, {15, 30, 0.15000000596046448},
                                      {15, 38, 0.15000000596046448}, {-40, 2, 0.25}};
    static const SmokePuff QUARTER[3] = {{58, -75, 0.20000000298023224}, {45, 10, 0.20000000298023224},
                                         {-60, 25, 0.20000000298023224}};
    static const SmokePuff SIXTH[3] = {{58, -10, 0.20000000298023224}, {-15, 35, 0.25}, {-55, -50, 0.25}};
    // The number beside each array must match its length.
    static const DamageSmoke SMOKE = {3, 17, {{HALF, 4}, {QUARTER, 3}, {SIXTH, 3}}};
    emitDamageSmoke(b, SMOKE);
}

void drawStage1BossEmerging(CMover* b) {
    // The draw brightness is shared state; without the reset to 255 below, whatever is drawn next
    // would take the body's tint.
    setDrawBrightness(b->brightness, b->brightness, b->brightness);
    drawDamageFlash(b);
    setDrawBrightness(255, 255, 255);
}
