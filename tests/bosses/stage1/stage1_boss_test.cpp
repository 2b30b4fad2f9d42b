// The stage-1 boss run through the world update in an otherwise empty
// stage: its emergence, the time limit, the breaks and their timeline
// jumps, the damage smoke, and the attacks of its parts.
#include "support/boss_fixture.hpp"

#include <cmath>

namespace {

class Stage1Boss : public BossTest {
protected:
    Stage1Boss() : BossTest({.stageNumber = 1}) {}
    CMover* spawn(GameMode mode) {
        playSession.gameMode = mode;
        EXPECT_TRUE(spawnStage1Boss(362, 260));
        return &world.largeEnemyPool.records[0];
    }
};

TEST_F(Stage1Boss, TheSpawnMakesTheGaugeCannonsMountsAndPartsAndEntersTheFight) {
    CMover* b = spawn(GAME_MODE_UNLIMITED);
    EXPECT_EQ(b->hp, 320000);
    EXPECT_EQ(world.stage.phase, PHASE_BOSS);
    EXPECT_EQ(live(world.attachedPartPool, updateStage1BossSubCannon), 2);
    EXPECT_EQ(live(world.attachedPartPool, updateStage1BossMainCannon), 1);
    EXPECT_EQ(live(world.largeEnemyPool, mountPointUpdate), 3);
    CMover* laser = find(world.largeEnemyPool, updateStage1BossLaserPart);
    CMover* gun = find(world.largeEnemyPool, updateStage1BossGunPart);
    ASSERT_NE(laser, nullptr);
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(laser->hp, 50000);  // both 50000 in UNLIMITED
    EXPECT_EQ(gun->hp, 50000);
    EXPECT_EQ(laser->x - b->x, 95);
    EXPECT_EQ(gun->x - b->x, -90);
    for (GameMode mode : {GAME_MODE_BOOST, GAME_MODE_ORIGINAL}) {
        SetUp();
        CMover* body = spawn(mode);
        EXPECT_EQ(body->hp, mode == GAME_MODE_BOOST ? 200000 : 250000);
        EXPECT_EQ(find(world.largeEnemyPool, updateStage1BossLaserPart)->hp, 35000);
        EXPECT_EQ(find(world.largeEnemyPool, updateStage1BossGunPart)->hp, 30000);
    }
}

TEST_F(Stage1Boss, AFullPoolMakesNothingAndLeavesThePhaseForARetry) {
    for (CEnemy& r : world.largeEnemyPool) r.state = MOVER_LIVE;
    world.stage.phase = PHASE_PLAY;
    EXPECT_FALSE(spawnStage1Boss(362, 260));
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    for (const CMover& t : world.uiTaskPool) EXPECT_EQ(t.state, MOVER_FREE);
    for (const CMover& p : world.attachedPartPool) EXPECT_EQ(p.state, MOVER_FREE);
    for (CEnemy& r : world.largeEnemyPool) r.state = MOVER_FREE;
    world.largeEnemyOrder.clear();
}

// The whole fight of a boss that is never hit: it emerges, fights through
// its timeline and dies of the time limit unpaid, burns for 350 frames and
// leaves a stage-end wreck, whose fall starts the stage clear.
TEST_F(Stage1Boss, NeverHitItDiesAtTheTimeLimitUnpaidThenWrecksAndClearsTheStage) {
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    int visibleAt = -1, hittableAt = -1, firstPatternAt = -1;
    while (b->onUpdate == stage1BossUpdate && b->age < 8000) {
        frame();
        if (visibleAt < 0 && b->onDraw != noOperationCallback) visibleAt = b->age;
        if (hittableAt < 0 && b->noCollision == 0) hittableAt = b->age;
        if (firstPatternAt < 0 && b->pattern != 0) firstPatternAt = b->age;
    }
    // Ages counted after the update's own step.
    EXPECT_EQ(visibleAt, STAGE1_BOSS_VISIBLE_AGE);
    EXPECT_EQ(hittableAt, STAGE1_BOSS_HITTABLE_AGE + 1);
    EXPECT_EQ(firstPatternAt, STAGE1_BOSS_FIGHT_AGE + 1);
    ASSERT_EQ(b->onUpdate, stage1BossDeathRun);
    // The body saw 7201; the gauge then counted the frame.
    EXPECT_EQ(bossFightFrames, STAGE1_BOSS_TIME_LIMIT + 2);
    EXPECT_EQ(world.stage.phase, PHASE_BOSS_DOWN);
    EXPECT_EQ(runningResult.score.low, 0);
    EXPECT_EQ(b->starCount, 0);
    // Every cannon went with the body's hit points; the parts burn without pay.
    EXPECT_EQ(live(world.attachedPartPool, updateStage1BossMainCannon), 0);
    EXPECT_EQ(live(world.largeEnemyPool, updateStage1BossLaserPart), 0);
    int stars = 0;
    while (b->state == MOVER_LIVE) {
        frame();
        stars += live(world.starItemPool, updateStarItemDrift);  // the star items of a full lock-on finish
    }
    EXPECT_EQ(stars, 0);
    EXPECT_EQ(stage1BossState.partsBrokenCounter, 0);
    CMover* hub = find(world.wreckPool, updateBossWreck);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->kind, 1);
    EXPECT_EQ(hub->children[WRECK_LINK_EXTEND], nullptr);  // ARCADE stage-end wrecks never offer it
    int f = 0;
    while (world.stage.phase != PHASE_STAGE_CLEAR && f++ < 1000) frame();
    EXPECT_EQ(world.stage.phase, PHASE_STAGE_CLEAR);
    EXPECT_GT(f, 100);
    EXPECT_EQ(stageProgress.stageProgressByMode[GAME_MODE_ORIGINAL], 0);  // a stage-select start keeps no progress
}

TEST_F(Stage1Boss, ABreakCostsAFifthJumpsTheTimelineAndHardensIt) {
    struct Case {
        int age;
        int ageAfter;
        int patternAfterStep;
    };
    const Case cases[] = {{500, 700, 98}, {1000, 1400, 99}, {1500, 2000, 99}, {2500, 700, 98}};
    for (const Case& c : cases) {
        SetUp();
        CMover* b = spawn(GAME_MODE_ORIGINAL);
        for (int i = 0; i < 401; ++i) frame();
        b->age = c.age;
        CMover* laser = find(world.largeEnemyPool, updateStage1BossLaserPart);
        damageMover(laser, laser->hp, 0, 0);
        EXPECT_EQ(b->age, c.ageAfter) << c.age;
        EXPECT_EQ(b->hp, 250000 - 50000) << c.age;
        EXPECT_EQ(b->onUpdate, stage1BossUpdateAfterFirstBreak) << c.age;
        EXPECT_EQ(laser->onUpdate, updateStage1BossBrokenPart);
        EXPECT_EQ(runningResult.score.low, 40000 * scoreCounters.levelCounter) << c.age;
        frame();
        EXPECT_EQ(b->pattern, c.patternAfterStep) << c.age;
    }
    // The second break installs the last timeline and counts the pair.
    CMover* b = &world.largeEnemyPool.records[0];
    CMover* gun = find(world.largeEnemyPool, updateStage1BossGunPart);
    const int hp = b->hp;
    damageMover(gun, gun->hp, 0, 0);
    EXPECT_EQ(b->onUpdate, stage1BossUpdateAfterSecondBreak);
    EXPECT_EQ(b->hp, hp - hp / 5);
    EXPECT_EQ(stage1BossState.partsBrokenCounter, 2);
    // A broken part reddens, bursts after 128 frames and is gone.
    for (int i = 0; i < 140; ++i) frame();
    EXPECT_EQ(live(world.largeEnemyPool, updateStage1BossBrokenPart), 0);
    EXPECT_EQ(b->state, MOVER_LIVE);
}

TEST_F(Stage1Boss, SmokeSetsComeBelowAHalfAQuarterAndASixth) {
    CMover* b = spawn(GAME_MODE_BOOST);
    b->age = 300;
    struct Case {
        int hp, puffs;
    };
    for (const Case& c : {Case{100000, 0}, Case{99999, 4}, Case{49999, 7}, Case{33334, 7}, Case{33332, 10}, Case{1, 10}}) {
        clearPool(world.effectPool);
        for (CMover& e : world.effectPool) e.state = MOVER_FREE;
        b->hp = c.hp;
        const RandomGenerator before = randomGenerator;
        emitStage1BossDamageSmoke(b);
        int puffs = 0;
        for (const CMover& e : world.effectPool) puffs += e.state == MOVER_LIVE;
        EXPECT_EQ(puffs, c.puffs) << c.hp;
        EXPECT_EQ(drawsSince(before), c.puffs) << c.hp;
    }
    b->age = 301;
    emitStage1BossDamageSmoke(b);
    int puffs = 0;
    for (const CMover& e : world.effectPool) puffs += e.state == MOVER_LIVE;
    EXPECT_EQ(puffs, 10);  // nothing new off the multiples of 3
}

TEST_F(Stage1Boss, TheLaserPartFiresOncePerCharge) {
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    CMover* laser = find(world.largeEnemyPool, updateStage1BossLaserPart);
    b->age = 1000;
    auto roots = [] { return live(world.attachedEffectPool, updateLaserRoot); };
    struct Step {
        int pattern, roots;
    };
    // Out on the first frame of an attack 2, not again until a charge re-arms it.
    for (const Step& s : {Step{2, 2}, Step{2, 2}, Step{12, 2}, Step{98, 2}, Step{12, 4}, Step{12, 4}, Step{99, 4},
                          Step{22, 4}, Step{98, 4}, Step{22, 6}}) {
        b->pattern = s.pattern;
        updateStage1BossLaserPart(laser);
        EXPECT_EQ(roots(), s.roots) << s.pattern;
    }
}

TEST_F(Stage1Boss, TheGunPartDrawsTwiceEveryFrameOfAttack3FromItsAge750) {
    struct Case {
        GameMode mode;
        int age;
        int draws;  // over 8 frames from that age on
    };
    // UNLIMITED adds one speed draw before each of its two bullets of a frame.
    for (const Case& c : {Case{GAME_MODE_ORIGINAL, 742, 0}, Case{GAME_MODE_ORIGINAL, 750, 16},
                          Case{GAME_MODE_UNLIMITED, 750, 32}, Case{GAME_MODE_BOOST, 800, 0},
                          Case{GAME_MODE_TIME_ATTACK, 800, 0}}) {
        SetUp();
        CMover* b = spawn(c.mode);
        CMover* gun = find(world.largeEnemyPool, updateStage1BossGunPart);
        b->pattern = 13;
        gun->age = c.age - 1;  // its step comes first
        const RandomGenerator before = randomGenerator;
        int bullets = 0;
        for (int f = 0; f < 8; ++f) {
            b->age = 1600 + f;
            updateStage1BossGunPart(gun);
        }
        for (const CEnemyBullet& r : world.bulletPoolA) bullets += r.state == MOVER_LIVE;
        EXPECT_EQ(drawsSince(before), c.draws) << c.mode << " " << c.age;
        // ARCADE ORIGINAL fires on even frames only, UNLIMITED on every frame: two bullets each.
        const int expected = c.draws == 0 ? 0 : c.mode == GAME_MODE_UNLIMITED ? 16 : 8;
        EXPECT_EQ(bullets, expected) << c.mode << " " << c.age;
    }
}

TEST_F(Stage1Boss, TheGunPartsVolleysComeEvery40FramesOr70UnderNovice) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int volleys;  // in 280 frames of attack 1
    };
    for (const Case& c : {Case{GAME_MODE_ORIGINAL, 0, 7}, Case{GAME_MODE_ORIGINAL, 1, 4},
                          Case{GAME_MODE_UNLIMITED, 1, 7}, Case{GAME_MODE_BOOST, 0, 0}}) {
        SetUp();
        playSession.noviceFlag = c.novice;
        CMover* b = spawn(c.mode);
        CMover* gun = find(world.largeEnemyPool, updateStage1BossGunPart);
        b->pattern = 11;
        gun->age = 800;
        int bullets = 0;
        for (int a = 1120; a < 1400; ++a) {
            b->age = a;
            updateStage1BossGunPart(gun);
        }
        for (const CEnemyBullet& r : world.bulletPoolA) bullets += r.state == MOVER_LIVE;
        EXPECT_EQ(bullets, 8 * c.volleys) << c.mode << " " << int(c.novice);
    }
}

TEST_F(Stage1Boss, APartShotAsTheBodyDiesLeavesTheDeathRunToItsEnd) {
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    for (int i = 0; i < 401; ++i) frame();
    CMover* laser = find(world.largeEnemyPool, updateStage1BossLaserPart);
    damageMover(b, b->hp, 0, 0);
    ASSERT_EQ(b->onUpdate, stage1BossDeathRun);
    damageMover(laser, laser->hp, 0, 0);  // later in the same collision pass
    EXPECT_EQ(b->age, 0);
    int f = 0;
    while (b->state == MOVER_LIVE && f++ < 1000) frame();
    EXPECT_EQ(f, STAGE1_BOSS_DEATH_FRAMES);
    EXPECT_NE(find(world.wreckPool, updateBossWreck), nullptr);
}

}  // namespace
