// The stage-2 mid-boss run through the world update in an otherwise empty
// stage, and its updates called one at a time: the spawn and its retry, the
// entrance's crushing, the gatling's end, the ring fans, the pods' bursts
// and kills, the escape, the death run and the cannons' draws.
#include "support/boss_fixture.hpp"

#include <cmath>
#include <vector>

namespace {

class Stage2MidBoss : public BossTest {
protected:
    Stage2MidBoss() : BossTest({.stageNumber = 2, .noStageGroup = true}) {}
    // The body on screen, its parts below the top edge.
    CMover* spawn(GameMode mode, unsigned char novice = 0) {
        playSession.gameMode = mode;
        playSession.noviceFlag = novice;
        EXPECT_TRUE(spawnStage2MidBoss(360, 100));
        return find(world.bossPool, updateStage2MidBoss);
    }
    // A flying pod, as its unfolding leaves it, with its cannon.
    static void makeFlying(CMover* pod, MoverCallback fly, int variant) {
        pod->onUpdate = fly;
        pod->onDraw = drawStage2MidBossFlyingPod;
        pod->noCollision = 0;
        spawnStage2MidBossCannon(pod, variant, 0, -26);
    }
};

TEST_F(Stage2MidBoss, TheSpawnMakesItsPartsAndEntersTheMidBossFight) {
    CMover* b = spawn(GAME_MODE_BOOST);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->hp, STAGE2_MID_BOSS_HIT_POINTS);
    EXPECT_EQ(b->vy, 6.0);
    EXPECT_EQ(world.stage.phase, PHASE_MIDBOSS);
    EXPECT_EQ(currentStageAssetGroup, STAGE2_MID_BOSS_PART_GROUP);
    EXPECT_EQ(asyncLoadLimit, 256);
    CMover* gatling = find(world.bossPool, updateStage2MidBossGatling);
    CMover* right = find(world.bossPool, updateStage2MidBossRightPod);
    CMover* left = find(world.bossPool, updateStage2MidBossLeftPod);
    ASSERT_NE(gatling, nullptr);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(gatling->y - b->y, 100);
    EXPECT_EQ(right->x - b->x, 116);
    EXPECT_EQ(left->x - b->x, -115);
    EXPECT_EQ(right->noCollision, 1);  // not hittable while attached
    // The main cannon is the body's child, with the body's hit points.
    CMover* cannon = find(world.enemyPartPool, updateStage2MidBossMainCannon);
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(b->children[0], cannon);
    EXPECT_EQ(cannon->hp, b->hp);
    EXPECT_EQ(cannon->frame, 16);
    // 6 mount points of the body, 2 of the gatling, 3 of each pod.
    EXPECT_EQ(live(world.smallEnemyPool, mountPointUpdate), 14);
}

// A full pool makes nothing; the stage script asks again every frame and
// the mid-boss comes in the first frame a record is free.
TEST_F(Stage2MidBoss, AFullPoolDelaysTheMidBossUntilARecordIsFree) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    for (CEnemy& r : world.bossPool) r.state = MOVER_LIVE;
    world.stage.bossSpawnRetry = 1;
    for (int f = 0; f < 10; ++f) spawnPendingStage2MidBoss(world.stage);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    for (const CMover& t : world.uiTaskPool) EXPECT_EQ(t.state, MOVER_FREE);
    for (const CEnemy& p : world.enemyPartPool) EXPECT_EQ(p.state, MOVER_FREE);
    world.bossPool.records[5].state = MOVER_FREE;
    spawnPendingStage2MidBoss(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 0);
    EXPECT_EQ(world.stage.phase, PHASE_MIDBOSS);
    EXPECT_EQ(world.bossPool.records[5].onUpdate, updateStage2MidBoss);
    EXPECT_EQ(world.bossPool.records[5].x, 360);
    EXPECT_EQ(world.bossPool.records[5].y, -200);
    spawnPendingStage2MidBoss(world.stage);  // asked for once
    EXPECT_EQ(live(world.bossPool, updateStage2MidBoss), 1);
    for (CEnemy& r : world.bossPool) r.state = MOVER_FREE;
}

TEST_F(Stage2MidBoss, MiddleEnemiesItTouchesFromAge45To199GoDownUnpaid) {
    struct Case {
        int age;
        bool crushed;
    };
    for (const Case& c : {Case{44, false}, Case{45, true}, Case{199, true}, Case{200, false}}) {
        SetUp();
        CMover* b = spawn(GAME_MODE_ORIGINAL);
        b->age = c.age;
        CEnemy* e = allocateFromPool(false, world, world.middleEnemyPool);
        initMover(e, nullptr, b->x + 100, b->y, 0, 0, 1.570796327, 0.034906585, 1.0);
        crushTarget(e);
        updateStage2MidBoss(b);
        SCOPED_TRACE(c.age);
        expectCrushed(e, c.crushed, 700);
    }
}

// The gatling shot down pays; a body below three quarters throws it off
// unpaid. Either way the body loses a quarter of what it has and regroups,
// and the burst 128 frames later starts the pods' phase.
TEST_F(Stage2MidBoss, TheGatlingsEndCostsTheBodyAQuarterAndStartsTheRegrouping) {
    struct Case {
        int bodyHp;
        bool shot;
        long long paid;
    };
    const int threeQuarters = 3 * (STAGE2_MID_BOSS_HIT_POINTS / 4);
    for (const Case& c : {Case{STAGE2_MID_BOSS_HIT_POINTS, true, 25000}, Case{threeQuarters, true, 25000},
                          Case{threeQuarters - 1, false, 0}}) {
        SetUp();
        CMover* b = spawn(GAME_MODE_ORIGINAL);
        for (int i = 0; i < 60; ++i) frame();
        CMover* g = find(world.bossPool, updateStage2MidBossGatling);
        ASSERT_NE(g, nullptr);
        b->hp = c.bodyHp;
        if (c.shot) damageMover(g, g->hp, 0, 0);
        else frame();
        EXPECT_EQ(g->onUpdate, updateStage2MidBossBrokenGatling) << c.bodyHp;
        EXPECT_EQ(scoreValue(runningResult.score), c.paid) << c.bodyHp;
        EXPECT_EQ(b->hp, c.bodyHp - c.bodyHp / 4) << c.bodyHp;
        EXPECT_EQ(b->onUpdate, updateStage2MidBossRegrouping) << c.bodyHp;
        int f = 0;
        while (g->state == MOVER_LIVE && f++ < 200) frame();
        EXPECT_EQ(f, 128) << c.bodyHp;
        EXPECT_EQ(b->onUpdate, updateStage2MidBossNoGatling) << c.bodyHp;
        EXPECT_EQ(b->age, 0) << c.bodyHp;  // set after the body's own update
    }
}

TEST_F(Stage2MidBoss, RingFansComeByModeAndRulesAndNeverInModes2And3) {
    struct Case {
        bool last;
        GameMode mode;
        unsigned char novice;
        int ages;
        int bullets;  // both mounts
    };
    const Case cases[] = {
        {false, GAME_MODE_ORIGINAL, 0, 210, 2 * 2 * (10 + 13 + 16)},  // every 35 frames
        {false, GAME_MODE_ORIGINAL, 1, 210, 2 * (5 + 8 + 11)},        // every 70, five fewer
        {false, GAME_MODE_BOOST, 0, 240, 2 * 2 * (8 + 9 + 10)},
        {false, GAME_MODE_BOOST, 1, 240, 2 * (8 + 9 + 10)},
        {true, GAME_MODE_ORIGINAL, 0, 240, 2 * 2 * (20 + 24 + 28)},
        {true, GAME_MODE_ORIGINAL, 1, 240, 2 * (10 + 12 + 14)},  // half the rate and half the bullets
        {true, GAME_MODE_BOOST, 1, 240, 2 * (10 + 14 + 18)},
        {false, GAME_MODE_UNLIMITED, 0, 240, 0},
        {true, GAME_MODE_UNLIMITED, 0, 240, 0},
        {false, GAME_MODE_TIME_ATTACK, 0, 240, 0},
        {true, GAME_MODE_TIME_ATTACK, 0, 240, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        CMover* b = spawn(c.mode, c.novice);
        clearBullets();
        for (int a = 0; a < c.ages; ++a) {
            b->age = a;
            if (c.last) stage2MidBossLastFirePattern(b);
            else stage2MidBossFirePattern(b);
        }
        EXPECT_EQ(bullets(), c.bullets) << c.last << " " << c.mode << " " << int(c.novice);
    }
}

// The streams of the body's attack 2 speed up through it: u = (A mod 1000) / 100.
TEST_F(Stage2MidBoss, GatlingStreamsSpeedUpThroughAttack2AndComeOnlyThen) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int pattern;
        int age;
        int bullets;
        double speed;
    };
    const Case cases[] = {
        {GAME_MODE_ORIGINAL, 0, 2, 600, 6, 4.0},      {GAME_MODE_ORIGINAL, 0, 2, 999, 6, 7.99},
        {GAME_MODE_ORIGINAL, 1, 2, 999, 6, 3.995},    {GAME_MODE_UNLIMITED, 0, 2, 600, 30, 4.0},
        {GAME_MODE_ORIGINAL, 0, 2, 601, 0, 0},        {GAME_MODE_ORIGINAL, 0, 1, 600, 0, 0},
        {GAME_MODE_ORIGINAL, 0, 98, 600, 0, 0},       {GAME_MODE_TIME_ATTACK, 0, 2, 600, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        CMover* b = spawn(c.mode, c.novice);
        CMover* g = find(world.bossPool, updateStage2MidBossGatling);
        clearBullets();
        b->pattern = c.pattern;
        b->age = c.age;
        updateStage2MidBossGatling(g);
        EXPECT_EQ(bullets(), c.bullets) << c.mode << " " << c.age << " " << c.pattern;
        if (c.bullets == 0) continue;
        const CEnemyBullet& first = world.bulletPoolA.records[0];
        EXPECT_NEAR(first.speed, c.speed, 1e-9) << c.mode << " " << c.age;
    }
}

TEST_F(Stage2MidBoss, AttachedPodsTakeTurnsWithTwinBurstsAndNeverFireAt20) {
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    CMover* right = find(world.bossPool, updateStage2MidBossRightPod);
    CMover* left = find(world.bossPool, updateStage2MidBossLeftPod);
    b->pattern = 1;
    std::vector<int> rightAges, leftAges;
    for (int a = 80; a < 120; ++a) {
        b->age = a;
        int n = bullets();
        updateStage2MidBossRightPod(right);
        if (bullets() > n) rightAges.push_back(a % 40);
        EXPECT_EQ((bullets() - n) % 3, 0);
        n = bullets();
        updateStage2MidBossLeftPod(left);
        if (bullets() > n) leftAges.push_back(a % 40);
    }
    EXPECT_EQ(rightAges, (std::vector<int>{24, 28, 32, 36}));
    EXPECT_EQ(leftAges, (std::vector<int>{0, 4, 8, 12, 16}));
    // Only in ORIGINAL under the ARCADE rules.
    SetUp();
    b = spawn(GAME_MODE_ORIGINAL, 1);
    b->pattern = 1;
    b->age = 24;
    updateStage2MidBossRightPod(find(world.bossPool, updateStage2MidBossRightPod));
    EXPECT_EQ(bullets(), 0);
}

// A flying pod shot down takes 40 percent of the body's hit points and pays;
// the first loss moves the body to its one-pod timeline, to the charge at
// t = 500 or to the next cycle; the second to the last phase.
TEST_F(Stage2MidBoss, APodLostBeforeT500JumpsTheBodyTo500ElseToTheNextCycle) {
    struct Case {
        int age, ageAfter;
    };
    for (const Case& c : {Case{0, 500}, Case{499, 500}, Case{500, 1200}, Case{1199, 1200}, Case{1300, 500}}) {
        SetUp();
        CMover* b = spawn(GAME_MODE_ORIGINAL);
        CMover* right = find(world.bossPool, updateStage2MidBossRightPod);
        CMover* left = find(world.bossPool, updateStage2MidBossLeftPod);
        makeFlying(right, flyStage2MidBossRightPod, 0);
        makeFlying(left, flyStage2MidBossLeftPod, 1);
        b->onUpdate = updateStage2MidBossNoGatling;
        b->age = c.age;
        const int hp = b->hp;
        damageMover(right, right->hp, 0, 0);
        EXPECT_EQ(right->onUpdate, updateStage2MidBossBrokenPod);
        EXPECT_EQ(b->onUpdate, updateStage2MidBossOnePodLeft) << c.age;
        EXPECT_EQ(b->age, c.ageAfter) << c.age;
        EXPECT_EQ(b->hp, hp - 40 * (hp / 100));
        EXPECT_EQ(scoreValue(runningResult.score), 40000);
        const int hp2 = b->hp;
        damageMover(left, left->hp, 0, 0);
        EXPECT_EQ(b->onUpdate, updateStage2MidBossNoPods);
        EXPECT_EQ(b->age, 0);
        EXPECT_EQ(b->hp, hp2 - 40 * (hp2 / 100));
        EXPECT_EQ(scoreValue(runningResult.score), 80000);
    }
}

// A broken pod bursts 86 frames after its break; where the ground lies
// close below it throws 20 sparks.
TEST_F(Stage2MidBoss, ABrokenPodThrowsSparksOnlyWhereTheGroundIsCloseBelow) {
    EXPECT_FALSE(stage2MidBossPodLandsOnGround(3170, 0));
    EXPECT_TRUE(stage2MidBossPodLandsOnGround(3169, 0));
    EXPECT_FALSE(stage2MidBossPodLandsOnGround(3850, 680));
    EXPECT_TRUE(stage2MidBossPodLandsOnGround(3850, 681));
    struct Case {
        double scroll;
        int sparks;
    };
    int burstDraws[2] = {0, 0};
    const Case cases[2] = {{3850, 0}, {3000, 20}};
    for (int k = 0; k < 2; ++k) {
        const Case& c = cases[k];
        SetUp();
        spawn(GAME_MODE_ORIGINAL);
        world.stage.scroll = c.scroll;
        CMover* pod = find(world.bossPool, updateStage2MidBossRightPod);
        breakStage2MidBossPod(pod);
        int frames = 0;
        RandomGenerator before = randomGenerator;
        while (pod->state == MOVER_LIVE && frames++ < 200) {
            before = randomGenerator;
            updateStage2MidBossBrokenPod(pod);
        }
        EXPECT_EQ(frames, 86) << c.scroll;
        int sparks = 0;
        for (const CMover& e : world.effectPool) sparks += e.state == MOVER_LIVE && e.images == waterBlast02Slots;
        EXPECT_EQ(sparks, c.sparks) << c.scroll;
        burstDraws[k] = drawsSince(before);
    }
    // Each spark draws four words; the burst's other draws are the same.
    EXPECT_EQ(burstDraws[1], burstDraws[0] + 80);
}

// The escape comes once the main cannon is older than 7200 frames: the body
// heads down and off, unpaid and without a wreck, and the stage goes on to
// its trains and tunnel.
TEST_F(Stage2MidBoss, AnEscapePaysNothingLeavesNoWreckAndStillSwitchesTheImages) {
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    for (int i = 0; i < 60; ++i) frame();
    CMover* flying = find(world.bossPool, updateStage2MidBossLeftPod);
    makeFlying(flying, flyStage2MidBossLeftPod, 1);
    b->children[0]->age = STAGE2_MID_BOSS_ESCAPE_AGE + 1;
    frame();
    EXPECT_EQ(b->onUpdate, updateStage2MidBossLeaving);
    // A flying pod flees sideways out of reach.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(flying->noCollision, 1);
    EXPECT_LT(flying->vx, 0);
    int f = 0;
    while (b->state == MOVER_LIVE && f++ < 1000) frame();
    EXPECT_LT(f, 1000);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    EXPECT_EQ(scoreValue(runningResult.score), 0);
    EXPECT_EQ(find(world.wreckPool, updateBossWreck), nullptr);
    EXPECT_EQ(currentStageAssetGroup, STAGE2_MID_BOSS_AFTER_GROUP);
    // The attached pod went with it, the flying one off the side.
    EXPECT_EQ(live(world.bossPool, updateStage2MidBossRightPod), 0);
    EXPECT_EQ(live(world.bossPool, flyStage2MidBossLeftPod), 0);
}

// Destroyed, the body pays 40000 and burns for 201 frames; the parts that
// stand go down unpaid; the mid-boss wreck ends it and the phase returns to 0.
TEST_F(Stage2MidBoss, DestroyedItBurns201FramesWithEveryPuffAndLeavesTheWreck) {
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    for (int i = 0; i < 60; ++i) frame();
    damageMover(b, b->hp, 0, 0);
    ASSERT_EQ(b->onUpdate, stage2MidBossDeathRun);
    EXPECT_EQ(scoreValue(runningResult.score), 40000);
    EXPECT_EQ(world.stage.phase, PHASE_MIDBOSS);
    EXPECT_EQ(currentStageAssetGroup, STAGE2_MID_BOSS_AFTER_GROUP);
    // All thirteen puffs on the multiples of 8, whatever the hit points.
    b->hp = b->maxHp;
    for (int age : {7, 8}) {
        b->age = age;
        const int before = live(world.effectPool, updateFlamePuff);
        stage2MidBossDeathRun(b);
        EXPECT_EQ(live(world.effectPool, updateFlamePuff) - before, b->age % 8 == 0 ? 13 : 0) << age;
    }
    b->age = 0;
    b->hp = 0;
    int f = 0;
    while (b->state == MOVER_LIVE && f++ < 300) frame();
    EXPECT_EQ(f, STAGE2_MID_BOSS_DEATH_FRAMES);
    EXPECT_EQ(live(world.bossPool, updateStage2MidBossRightPod), 0);
    EXPECT_EQ(live(world.bossPool, updateStage2MidBossGatling), 0);
    EXPECT_EQ(scoreValue(runningResult.score), 40000);  // the parts went unpaid
    CMover* hub = find(world.wreckPool, updateBossWreck);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->kind, 0);  // a mid-boss wreck
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
}

// The extra angle of an aimed fan is (r - 4) degrees for r = randomUpTo(8)
// of 4 or more, none below: never negative.
TEST_F(Stage2MidBoss, TheFansExtraAngleIsNeverNegative) {
    for (int i = 0; i < 300; ++i) {
        const RandomGenerator before = randomGenerator;
        const int r = randomUpTo(8);
        randomGenerator = before;
        const double extra = stage2MidBossCannonExtraAngle();
        EXPECT_EQ(extra, r >= 4 ? degreeToRadian(r - 4) : 0.0) << r;
        EXPECT_GE(extra, 0.0);
    }
}

// The main cannon's aimed pair: r10 then o8 for each fan, b first; nothing
// at all, not even a draw, while the cannon is above the top edge.
TEST_F(Stage2MidBoss, TheMainCannonDrawsSpeedThenAngleAndNeverFiresAboveTheTop) {
    struct Case {
        double bodyY;
        int bullets;
        int draws;
    };
    for (const Case& c : {Case{59, 0, 0}, Case{60, 7 + 8, 4}}) {
        SetUp();
        CMover* b = spawn(GAME_MODE_ORIGINAL);
        CMover* cannon = b->children[0];
        clearBullets();
        b->y = c.bodyY;
        b->pattern = 1;
        b->age = 450;
        RandomGenerator copy = randomGenerator;
        updateStage2MidBossMainCannon(cannon);
        EXPECT_EQ(bullets(), c.bullets) << c.bodyY;
        EXPECT_EQ(drawsSince(copy), c.draws) << c.bodyY;
        if (c.bullets == 0) continue;
        std::swap(copy, randomGenerator);
        const int r10 = randomUpTo(10);
        std::swap(copy, randomGenerator);
        EXPECT_NEAR(world.bulletPoolA.records[0].speed, 3 + r10 / 10.0, 1e-12);
    }
}

// The two pods' cannons turn their stored angles by the same step the
// opposite ways in the rotating attacks, and fire alike.
TEST_F(Stage2MidBoss, ThePodCannonVariantsRotateMirroredAndFireAlike) {
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    CMover* right = find(world.bossPool, updateStage2MidBossRightPod);
    CMover* left = find(world.bossPool, updateStage2MidBossLeftPod);
    makeFlying(right, flyStage2MidBossRightPod, 0);
    makeFlying(left, flyStage2MidBossLeftPod, 1);
    CMover* c0 = right->children[0];
    CMover* c1 = left->children[0];
    ASSERT_NE(c0, nullptr);
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->kind, 1);
    b->pattern = STAGE2_MID_TWO_PODS_ATTACK_2;
    int fired[2] = {0, 0};
    for (int a = 600; a < 640; ++a) {
        b->age = a;
        int n = bullets();
        updateStage2MidBossCannon(c0);
        fired[0] += bullets() - n;
        n = bullets();
        updateStage2MidBossCannon(c1);
        fired[1] += bullets() - n;
        // pi / 2 plus and minus the same turn: the two add up to pi.
        EXPECT_NEAR(std::fmod(c0->angle + c1->angle, 6.283185307), 3.1415926535, 1e-5) << a;
    }
    EXPECT_NE(c0->angle, 1.570796327);
    EXPECT_EQ(fired[0], fired[1]);
    EXPECT_EQ(fired[0], 5 * (4 + 2 + 3 + 2));  // five volleys of attack 12 in 40 frames
}

// The damage smoke comes every 4 frames, a set more below a half, a quarter
// and a sixth of the maximum (integer division): 4, 3 and 4 puffs. The
// stage-3 mid-boss shares it.
TEST_F(Stage2MidBoss, DamageSmokeAddsASetBelowAHalfAQuarterAndASixth) {
    struct Case {
        int hp, age, puffs;
    };
    const int m = STAGE2_MID_BOSS_HIT_POINTS;
    const Case cases[] = {{m / 2, 8, 0},     {m / 2 - 1, 8, 4}, {m / 4, 8, 4}, {m / 4 - 1, 8, 7},
                          {m / 6, 8, 7},     {m / 6 - 1, 8, 11}, {1, 8, 11},    {1, 6, 0}};
    for (const Case& c : cases) {
        SetUp();
        CMover* b = spawn(GAME_MODE_ORIGINAL);
        b->hp = c.hp;
        b->age = c.age;
        const int before = live(world.effectPool, updateFlamePuff);
        emitStage2MidBossDamageSmoke(b);
        EXPECT_EQ(live(world.effectPool, updateFlamePuff) - before, c.puffs) << c.hp << " at " << c.age;
    }
}

// The barrel spins up a step at a time through attack 2, each change on its
// first cell, to a cell a frame, and winds back down to 5 frames a cell
// after it. Game mode 3 never changes the spin.
TEST_F(Stage2MidBoss, TheGatlingSpinsUpInAttack2AndDownAfterButNeverInMode3) {
    struct Case {
        GameMode mode;
        double fastest;
    };
    for (const Case& c : {Case{GAME_MODE_ORIGINAL, -1.0}, Case{GAME_MODE_BOOST, -1.0},
                          Case{GAME_MODE_UNLIMITED, -1.0}, Case{GAME_MODE_TIME_ATTACK, -5.0}}) {
        SetUp();
        CMover* b = spawn(c.mode);
        b->vx = b->vy = 0;  // the gatling rides the body's speed
        CMover* g = find(world.bossPool, updateStage2MidBossGatling);
        ASSERT_NE(g, nullptr);
        const auto run = [&](int pattern, int from, int to, double step) {
            b->pattern = pattern;
            for (int a = from; a < to; ++a) {
                b->age = a;
                const double before = g->animSpeed;
                updateStage2MidBossGatling(g);
                if (g->animSpeed != before) {
                    EXPECT_EQ(g->animSpeed - before, step) << c.mode << " at " << a;
                    EXPECT_EQ(g->frame, 0) << c.mode << " at " << a;
                }
                if (a % 30 == 0) clearBullets();
            }
        };
        run(STAGE2_MID_FIRST_ATTACK_2, 600, 1000, 1.0);
        EXPECT_EQ(g->animSpeed, c.fastest) << c.mode;
        run(STAGE2_MID_FIRST_ATTACK_1, 1090, 1400, -1.0);
        EXPECT_EQ(g->animSpeed, -5.0) << c.mode;
        clearBullets();
    }
}

// The UNLIMITED barrage draws for each fan its small turn, then its speed
// (j40 then r10), the fan from b first.
TEST_F(Stage2MidBoss, TheUnlimitedBarrageDrawsEachFansTurnBeforeItsSpeed) {
    CMover* b = spawn(GAME_MODE_UNLIMITED);
    CMover* cannon = b->children[0];
    clearBullets();
    b->pattern = STAGE2_MID_LAST_ATTACK;
    b->age = 400;
    RandomGenerator copy = randomGenerator;
    updateStage2MidBossMainCannon(cannon);
    EXPECT_EQ(bullets(), 11 + 12);
    EXPECT_EQ(drawsSince(copy), 4);
    std::swap(copy, randomGenerator);
    randomUpTo(-40);
    const int r10 = randomUpTo(10);
    std::swap(copy, randomGenerator);
    EXPECT_NEAR(world.bulletPoolA.records[0].speed, 6 + r10 / 10.0, 1e-12);
    // Off the barrage's frames nothing is drawn.
    clearBullets();
    b->age = 401;
    copy = randomGenerator;
    updateStage2MidBossMainCannon(cannon);
    EXPECT_EQ(bullets(), 0);
    EXPECT_EQ(drawsSince(copy), 0);
}

// The charge of the last phase throws one spark a frame, its direction one
// draw, and fires nothing.
TEST_F(Stage2MidBoss, TheChargeDrawsOneSparkDirectionAFrameAndFiresNothing) {
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    CMover* cannon = b->children[0];
    clearBullets();
    b->pattern = STAGE2_MID_LAST_CHARGE;
    for (int a = 0; a < 40; ++a) {
        b->age = a;
        const RandomGenerator copy = randomGenerator;
        updateStage2MidBossMainCannon(cannon);
        EXPECT_EQ(drawsSince(copy), 1) << a;
    }
    EXPECT_EQ(bullets(), 0);
}

// A pod's cannon 26 pixels above the pod fires only once it is inside the
// field: UNLIMITED's attack 22 fires a bullet every frame.
TEST_F(Stage2MidBoss, APodCannonAboveTheTopEdgeNeverFires) {
    struct Case {
        double podY;
        int bullets;
    };
    for (const Case& c : {Case{25, 0}, Case{26, 1}}) {
        SetUp();
        CMover* b = spawn(GAME_MODE_UNLIMITED);
        CMover* right = find(world.bossPool, updateStage2MidBossRightPod);
        makeFlying(right, flyStage2MidBossRightPod, 0);
        clearBullets();
        b->pattern = STAGE2_MID_ONE_POD_ATTACK_2;
        b->age = 601;
        right->y = c.podY;
        updateStage2MidBossCannon(right->children[0]);
        EXPECT_EQ(bullets(), c.bullets) << c.podY;
    }
}

// A pod shot down takes its cannon with it in a burst of copper pieces; a
// pod that breaks because the body dies loses its cannon without one.
TEST_F(Stage2MidBoss, APodsCannonExplodesWithAShotPodAndVanishesWhenTheBodyDies) {
    struct Case {
        bool bodyDies;
        int copperPieces;
    };
    for (const Case& c : {Case{false, 10}, Case{true, 0}}) {
        SetUp();
        CMover* b = spawn(GAME_MODE_ORIGINAL);
        CMover* right = find(world.bossPool, updateStage2MidBossRightPod);
        makeFlying(right, flyStage2MidBossRightPod, 0);
        b->onUpdate = updateStage2MidBossNoGatling;
        CMover* cannon = right->children[0];
        ASSERT_NE(cannon, nullptr);
        if (c.bodyDies) damageMover(b, b->hp, 0, 0);
        else damageMover(right, right->hp, 0, 0);
        // Before the death run's own explosions, which throw copper too.
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(right->onUpdate, updateStage2MidBossBrokenPod) << c.bodyDies;
        EXPECT_NE(cannon->state, MOVER_LIVE) << c.bodyDies;
        int copper = 0;
        for (const CMover& p : world.stageSpritePool) copper += p.state == MOVER_LIVE && p.images == hahenCopperSlots;
        EXPECT_EQ(copper, c.copperPieces) << c.bodyDies;
    }
}

}  // namespace
