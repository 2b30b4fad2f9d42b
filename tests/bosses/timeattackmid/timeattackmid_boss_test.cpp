// The time-attack mid-boss run through the world update in an otherwise
// empty time-attack stage, and its update called a frame at a time: the
// spawn and its retry, the hit points and the untouchable rise, the
// emitters' draws by age, the missile volleys and aimed fans of its cycle,
// and the 200-frame death that ends in the mid-boss wreck.
#include "support/time_attack_boss_fixture.hpp"

namespace {

class TimeAttackMidBoss : public TimeAttackBossTest {
protected:
    TimeAttackMidBoss() : TimeAttackBossTest(3) {}
    CMover* spawn() {
        EXPECT_TRUE(spawnTimeAttackMidBoss(360, 200));
        return find(world.largeEnemyPool, updateTimeAttackMidBoss);
    }
};

TEST_F(TimeAttackMidBoss, ItRisesUntouchableUntilAge180WithItsGaugeAndMountPoint) {
    CMover* b = spawn();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->hp, TIME_ATTACK_MID_BOSS_HIT_POINTS);
    EXPECT_EQ(b->killScore, 100000);
    EXPECT_EQ(b->lockCapacity, 0) << "the mount point takes the locks";
    EXPECT_EQ(live(world.uiTaskPool, updateBossGauge), 1);
    CMover* mount = find(world.largeEnemyPool, mountPointUpdate);
    ASSERT_NE(mount, nullptr);
    EXPECT_EQ(mount->lockCapacity, 64);
    EXPECT_EQ(mount->y - b->y, -50);
    for (int age = 0; age < 180; ++age) {
        ASSERT_EQ(b->noCollision, 1) << age;
        b->onUpdate(b);
    }
    EXPECT_EQ(b->onDraw, drawTimeAttackMidBoss) << "drawn whole from age 165";
    b->onUpdate(b);
    EXPECT_EQ(b->noCollision, 0) << "hittable at age 180";
}

// A full pool makes nothing; the wave object asks again every frame.
TEST_F(TimeAttackMidBoss, AFullPoolDelaysTheMidBossUntilARecordIsFree) {
    for (CEnemy& r : world.largeEnemyPool) r.state = MOVER_LIVE;
    world.stage.bossSpawnRetry = 1;
    for (int f = 0; f < 5; ++f) spawnPendingTimeAttackMidBoss(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    for (const CMover& t : world.uiTaskPool) EXPECT_EQ(t.state, MOVER_FREE) << "no gauge without a body";
    world.largeEnemyPool.records[40].state = MOVER_FREE;
    spawnPendingTimeAttackMidBoss(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 0);
    EXPECT_EQ(world.largeEnemyPool.records[40].onUpdate, updateTimeAttackMidBoss);
    spawnPendingTimeAttackMidBoss(world.stage);  // asked for once
    for (CEnemy& r : world.largeEnemyPool) r.state = MOVER_FREE;
}

// The sparks from age 81 and the flames from 181 draw every frame, in their
// table order, whether or not a sprite record is free.
TEST_F(TimeAttackMidBoss, ItsEmittersDrawTheirNumbersEveryFrameFromAges81And181) {
    struct Case {
        int age;
        int draws;
    };
    // A rising spark draws 5; the flames 5, 5, four times 5, 3 and 3.
    for (const Case& c : {Case{80, 0}, Case{81, 5}, Case{120, 5}, Case{121, 15}, Case{180, 15}, Case{181, 51},
                          Case{199, 51}, Case{200, 36}, Case{201, 36}}) {
        SetUp();
        CMover* b = spawn();
        b->age = c.age;
        for (CMover& r : world.effectPool) r.state = MOVER_LIVE;
        const RandomGenerator before = randomGenerator;
        b->onUpdate(b);
        EXPECT_EQ(drawsSince(before), c.draws) << c.age;
        for (CMover& r : world.effectPool) r.state = MOVER_FREE;
    }
}

// A top flame draws its size and speed first, then y, then x, each range
// between truncated ends, and the animation step last.
TEST_F(TimeAttackMidBoss, AFlameDrawsItsSizeAndSpeedBeforeItsPlace) {
    CMover* b = spawn();
    b->x = 360.5;
    b->y = 200.5;
    clearPool(world.effectPool);
    seedRandom(8);
    emitTimeAttackMidBossSpark(b, EMIT_FLAME_TOP_LEFT);
    const CMover* flame = find(world.effectPool, updateWaterSplash);
    ASSERT_NE(flame, nullptr);
    seedRandom(8);
    const int k = randomUpTo(10) + 10;
    const int j = randomUpTo(4);
    const int py = randomUpTo(20 - 10) + 10;    // trunc(y - 180) - trunc(y - 190), from trunc(y - 190)
    const int px = randomUpTo(344 - 342) + 342;  // trunc(x - 16) - trunc(x - 18), from trunc(x - 18)
    const int n = randomUpTo(1) + 1;
    EXPECT_EQ(flame->x, px);
    EXPECT_EQ(flame->y, py);
    EXPECT_EQ(flame->vx, -0.7);
    EXPECT_EQ(flame->vy, -(j + 8) / 6.0);
    EXPECT_EQ(flame->scale, k / 70.0);
    EXPECT_EQ(flame->animSpeed, n);
    EXPECT_EQ(flame->drawLayer, 3);
}

// The 350-frame cycle: volleys while c < 200 (upper and lower launchers of
// the same index fire in one frame), the three aimed fans at 240, 280, 320.
TEST_F(TimeAttackMidBoss, ItsCycleAlternatesMissileVolleysAndThreeWideningFans) {
    CMover* b = spawn();
    struct Case {
        int age;
        int missiles, bullets;
    };
    for (const Case& c : {Case{359, 0, 0}, Case{360, 4, 0}, Case{362, 4, 0}, Case{386, 4, 0}, Case{387, 0, 0},
                          Case{240, 0, 16}, Case{280, 0, 19}, Case{320, 0, 20}, Case{560, 0, 0}, Case{590, 0, 16}}) {
        clearPool(world.smallEnemyPool);
        clearPool(world.bulletPoolA);
        clearPool(world.bulletPoolB);
        b->age = c.age;
        b->onUpdate(b);
        EXPECT_EQ(live(world.smallEnemyPool, updateHomingMissile), c.missiles) << c.age;
        EXPECT_EQ(bullets(), c.bullets) << c.age;
    }
}

// Destroyed, it pays 100000, burns for 200 frames and leaves a mid-boss
// wreck; the stage phase stays 0 throughout.
TEST_F(TimeAttackMidBoss, DestroyedItBurns200FramesAndLeavesTheMidBossWreck) {
    CMover* b = spawn();
    for (int i = 0; i < 185; ++i) frame();
    damageMover(b, b->hp, 0, 0);
    ASSERT_EQ(b->onUpdate, updateTimeAttackMidBossDeath);
    EXPECT_EQ(b->onDraw, drawTimeAttackMidBossDying);
    EXPECT_EQ(b->noCollision, 1);
    EXPECT_EQ(scoreValue(runningResult.score), 100000);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    int f = 0;
    while (b->state == MOVER_LIVE && f++ < 300) frame();
    EXPECT_EQ(f, TIME_ATTACK_MID_BOSS_DEATH_FRAMES + 1);
    CMover* hub = find(world.wreckPool, updateBossWreck);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->kind, 0) << "a mid-boss wreck: no stage clear";
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
}

}  // namespace
