// The time-attack boss run through the world update in an otherwise empty
// time-attack stage: the spawn with its cannons and retry, the fixed
// heading and the speed rule, the flyers and their interval by script
// frame, the end of its fight at frame 11099, and its 350-frame death that
// installs the finish script and leaves no wreck.
#include "support/time_attack_boss_fixture.hpp"

#include <cmath>
#include <vector>

namespace {

class TimeAttackBoss : public TimeAttackBossTest {
protected:
    TimeAttackBoss() : TimeAttackBossTest(4) {}
    void SetUp() override {
        TimeAttackBossTest::SetUp();
        world.stage.frame = TIME_ATTACK_BOSS_FRAME;
    }
    CMover* spawn(double speed = 3) {
        EXPECT_TRUE(spawnTimeAttackBoss(300, 400, TIME_ATTACK_BOSS_HEADING, speed));
        return find(world.largeEnemyPool, updateTimeAttackBoss);
    }
};

TEST_F(TimeAttackBoss, TheSpawnMakesThreeCannonsWithTheBodysHitPointsAndEntersTheBossFight) {
    CMover* b = spawn();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(world.stage.phase, PHASE_BOSS);
    EXPECT_EQ(b->hp, TIME_ATTACK_BOSS_HIT_POINTS);
    EXPECT_EQ(live(world.attachedPartPool, updateTimeAttackMainCannon), 1);
    EXPECT_EQ(live(world.attachedPartPool, updateTimeAttackSubCannon), 2);
    for (const CEnemy& c : world.attachedPartPool)
        if (c.state == MOVER_LIVE) EXPECT_EQ(c.hp, TIME_ATTACK_BOSS_HIT_POINTS) << "kept as they are: 200000 each";
    EXPECT_EQ(live(world.largeEnemyPool, mountPointUpdate), 3);
    CMover* main = find(world.attachedPartPool, updateTimeAttackMainCannon);
    EXPECT_EQ(main->y, b->y) << "it takes its place on its first update";
    frame();
    EXPECT_EQ(main->y - b->y, -64);
}

TEST_F(TimeAttackBoss, AFullPoolDelaysTheBossUntilARecordIsFree) {
    for (CEnemy& r : world.largeEnemyPool) r.state = MOVER_LIVE;
    world.stage.bossSpawnRetry = 1;
    spawnPendingTimeAttackBoss(world.stage);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    world.largeEnemyPool.records[7].state = MOVER_FREE;
    world.stage.panOffsetB = 12;
    world.stage.panSpeedA = 3;
    world.stage.scrollSpeed = 4;
    spawnPendingTimeAttackBoss(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 0);
    const CMover& b = world.largeEnemyPool.records[7];
    EXPECT_EQ(b.onUpdate, updateTimeAttackBoss);
    EXPECT_EQ(b.x, 42 - 102 + 12.0);
    EXPECT_EQ(b.speed, 6) << "the speed of the frame it came: sqrt(3^2 + 4^2) + 1";
    for (CEnemy& r : world.largeEnemyPool) r.state = MOVER_FREE;
}

TEST_F(TimeAttackBoss, ItKeepsItsHeadingWhileTheSpeedRuleSlowsAndSpeedsItUp) {
    struct Case {
        int age;
        double factor;
    };
    for (const Case& c : {Case{250, 1}, Case{251, 0.9995}, Case{479, 0.9995}, Case{480, 1}, Case{681, 1.00025},
                          Case{1179, 1.00025}, Case{1180, 1}, Case{1261, 0.9996}, Case{1599, 0.9996}, Case{1600, 1}})
        EXPECT_EQ(timeAttackBossSpeedStep(2, c.age), 2 * c.factor) << c.age;
    CMover* b = spawn(2);
    for (int i = 0; i < 300; ++i) frame();
    EXPECT_EQ(b->angle, TIME_ATTACK_BOSS_HEADING);
    EXPECT_NEAR(b->speed, 2 * std::pow(0.9995, 50), 1e-12) << "one step a frame, ages 251 to 300";
    EXPECT_DOUBLE_EQ(b->vx, std::cos(TIME_ATTACK_BOSS_HEADING) * b->speed);
}

// Flyers every n frames of the boss's age from above 200 (one side at 0,
// the other at n / 2): n 30, 20 after script frame 9900 and 10 after 10500,
// at once; none from 11100.
TEST_F(TimeAttackBoss, ItsFlyerIntervalShortensAtOnceAtScriptFrames9900And10500) {
    for (const int f : {9900, 9901, 10500, 10501, 11099}) EXPECT_EQ(timeAttackBossFlyerInterval(f), f <= 9900 ? 30 : f <= 10500 ? 20 : 10) << f;
    struct Case {
        int scriptFrame, age;
        bool flyer;
        double side;  // the flyer's x range: below 300 or from 420
    };
    for (const Case& c : {Case{9900, 210, true, 0}, Case{9900, 225, true, 1}, Case{9900, 220, false, 0},
                          Case{9901, 220, true, 0}, Case{9901, 230, true, 1}, Case{10501, 215, true, 1},
                          Case{10501, 200, false, 0}, Case{11100, 240, false, 0}}) {
        SetUp();
        CMover* b = spawn();
        world.stage.frame = c.scriptFrame;
        b->age = c.age - 1;
        b->onUpdate(b);
        const CMover* flyer = nullptr;
        for (CEnemy& e : world.smallEnemyPool)
            if (e.state == MOVER_LIVE && e.images == zakoFly01Slots) flyer = &e;
        EXPECT_EQ(flyer != nullptr, c.flyer) << c.scriptFrame << " " << c.age;
        if (flyer == nullptr || !c.flyer) continue;
        if (c.side == 0) EXPECT_LT(flyer->x, 300.5) << c.age;
        else EXPECT_GE(flyer->x, 420) << c.age;
    }
}

// From script frame 11099 it cannot be hit and starts a bullet cancel every
// frame; from 11100 the main cannon neither turns nor fires, the sub
// cannons go on.
TEST_F(TimeAttackBoss, FromFrame11099ItIsUntouchableAndCancelsBulletsEveryFrame) {
    CMover* b = spawn();
    frame();
    world.stage.frame = TIME_ATTACK_BOSS_CEASE_FRAME - 1;
    b->onUpdate(b);
    EXPECT_EQ(b->noCollision, 0);
    world.stage.frame = TIME_ATTACK_BOSS_CEASE_FRAME;
    for (int n = 1; n <= 3; ++n) {
        b->onUpdate(b);
        EXPECT_EQ(b->noCollision, 1);
        int cancels = 0;
        for (const CMover& c : world.breakControllerPool) cancels += c.state == MOVER_LIVE;
        EXPECT_EQ(cancels, n) << "one more each frame";
    }
    CMover* main = find(world.attachedPartPool, updateTimeAttackMainCannon);
    world.stage.frame = TIME_ATTACK_BOSS_CANNONS_STOP_FRAME;
    const double angle = main->angle;
    main->age = 449;  // the rotating spray would turn it 5 degrees a frame
    updateTimeAttackMainCannon(main);
    EXPECT_EQ(main->angle, angle);
}

// Destroyed, it pays 200000, the finish script takes over, and after 350
// frames it is gone without a wreck.
TEST_F(TimeAttackBoss, DestroyedItBurns350FramesInstallsTheFinishScriptAndLeavesNoWreck) {
    CMover* b = spawn();
    for (int i = 0; i < 10; ++i) frame();
    world.stage.sectionFrame = 77;
    damageMover(b, b->hp, 0, 0);
    ASSERT_EQ(b->onUpdate, updateTimeAttackBossDeath);
    EXPECT_EQ(b->noCollision, 1);
    EXPECT_EQ(scoreValue(runningResult.score), 200000);
    EXPECT_EQ(world.screen, timeAttackFinishScript);
    EXPECT_EQ(world.stage.sectionFrame, 0);
    world.screen = noOperationScript;
    int f = 0;
    while (b->state == MOVER_LIVE && f++ < 400) frame();
    EXPECT_EQ(f, TIME_ATTACK_BOSS_DEATH_FRAMES);
    EXPECT_EQ(find(world.wreckPool, updateBossWreck), nullptr);
    EXPECT_EQ(live(world.attachedPartPool, updateTimeAttackMainCannon), 0) << "gone with the body";
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
}

}  // namespace
