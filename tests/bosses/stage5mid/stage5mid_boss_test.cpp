// The stage-5 mid-boss run through the world update in an otherwise empty
// stage, and its updates called one at a time: the spawn and its retry, the
// body's draw with and without its hatch, the crush windows, the pattern
// word by mode and age, the second phase's cycles, the hatch's salvos, the
// escape and the death run.
#include "support/boss_fixture.hpp"

#include <cmath>

#include "support/enemy_fixture.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {

class Stage5MidBoss : public BossTest {
protected:
    Stage5MidBoss() : BossTest({.stageNumber = 5, .stageStartCode = 0}) {}
    // The body on screen, past its rise.
    CMover* spawn(GameMode mode, unsigned char novice = 0) {
        playSession.gameMode = mode;
        playSession.noviceFlag = novice;
        EXPECT_TRUE(spawnStage5MidBoss(360, 120, 0, 0));
        return find(world.largeEnemyPool, updateStage5MidBoss);
    }
    static CMover* cannon(const CMover* body, double dx) {
        for (CEnemy& e : world.largeEnemyPool)
            if (e.state == MOVER_LIVE && e.onUpdate == updateStage5MidBossMiniCannon && e.parent == body &&
                e.frictionX == dx)
                return &e;
        return nullptr;
    }
};

TEST_F(Stage5MidBoss, TheSpawnMakesItsPartsAndTheHatchTakesChildSlot2) {
    CMover* b = spawn(GAME_MODE_BOOST);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(world.largeEnemyOrder.items[0], b) << "at the front of the draw list";
    EXPECT_EQ(b->hp, 300000);
    EXPECT_EQ(b->killScore, STAGE5_MID_BOSS_FIRST_SCORE);
    EXPECT_EQ(b->boxLeft, 134);
    EXPECT_EQ(b->drawLayer, 5);
    EXPECT_EQ(b->workValue, 1.0);
    EXPECT_EQ(world.stage.phase, PHASE_MIDBOSS);
    CMover* right = cannon(b, 138);
    CMover* left = cannon(b, -138);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(right->y - b->y, -88);
    EXPECT_EQ(right->hp, 80000);
    EXPECT_EQ(right->killScore, 50000);
    EXPECT_EQ(right->frame, 16);
    EXPECT_EQ(b->children[1], right);
    // The hatch, last, takes slot 2 over the second cannon's link.
    CMover* hatch = find(world.attachedPartPool, updateStage5MidBossHatch);
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(b->children[2], hatch);
    EXPECT_EQ(stage5MidBossHatch(b), hatch);
    EXPECT_EQ(hatch->y - b->y, 100);
    EXPECT_EQ(hatch->hp, b->hp);
    EXPECT_EQ(hatch->killScore, 0);
    EXPECT_EQ(hatch->onDraw, noOperationCallback) << "the body draws it";
    int locks = 0;
    for (const CEnemy& e : world.largeEnemyPool) locks += e.state == MOVER_LIVE && isMountPoint(&e) ? e.lockCapacity : 0;
    EXPECT_EQ(locks, 8 + 16 + 6 + 6 + 6);
    EXPECT_EQ(live(world.largeEnemyPool, mountPointUpdate), 5);
}

// Hit points by mode; TIME ATTACK sets neither hit points, gauge nor marker.
TEST_F(Stage5MidBoss, HitPointsGaugeAndMarkerByMode) {
    struct Case {
        GameMode mode;
        int hp;
        int uiTasks;
    };
    for (const Case& c : {Case{GAME_MODE_BOOST, 300000, 2}, Case{GAME_MODE_ORIGINAL, 300000, 2},
                          Case{GAME_MODE_UNLIMITED, 350000, 2}, Case{GAME_MODE_TIME_ATTACK, 0, 0}}) {
        SetUp();
        CMover* b = spawn(c.mode);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->maxHp, c.hp) << c.mode;
        EXPECT_EQ(liveRecords(world.uiTaskPool), c.uiTasks) << c.mode;
    }
    EXPECT_EQ(stage5MidBossPhaseThreshold(GAME_MODE_ORIGINAL), 150000);
    EXPECT_EQ(stage5MidBossPhaseThreshold(GAME_MODE_UNLIMITED), 180000);
}

// A full pool makes nothing and leaves the stage phase alone; the stage
// script asks again every frame and the mid-boss comes, rising from below
// at the stage's pan, in the first frame a record is free.
TEST_F(Stage5MidBoss, AFullPoolDelaysTheMidBossUntilARecordIsFree) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    for (CEnemy& r : world.largeEnemyPool) r.state = MOVER_LIVE;
    world.stage.bossSpawnRetry = 1;
    world.stage.panOffsetB = 12;
    for (int f = 0; f < 10; ++f) spawnPendingStage5MidBoss(world.stage);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    EXPECT_EQ(liveRecords(world.uiTaskPool), 0);
    EXPECT_EQ(liveRecords(world.attachedPartPool), 0);
    world.largeEnemyPool.records[7].state = MOVER_FREE;
    spawnPendingStage5MidBoss(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 0);
    EXPECT_EQ(world.stage.phase, PHASE_MIDBOSS);
    const CMover& b = world.largeEnemyPool.records[7];
    EXPECT_EQ(b.onUpdate, updateStage5MidBoss);
    EXPECT_EQ(b.x, 372);
    EXPECT_EQ(b.y, 980);
    EXPECT_EQ(b.vy, -13.0);
    spawnPendingStage5MidBoss(world.stage);  // asked for once
    EXPECT_EQ(live(world.largeEnemyPool, updateStage5MidBoss), 1);
    world.stage.panOffsetB = 0;
    for (CEnemy& r : world.largeEnemyPool) r.state = MOVER_FREE;
}

// The body draws itself and then its hatch. With no record free for the
// hatch, slot 2 keeps the second cannon (which draws itself), or nothing when
// that found none either: the body then draws only itself.
TEST_F(Stage5MidBoss, TheBodyDrawsItsHatchAndWithoutOneOnlyItself) {
    const int kept[3] = {middleBossMainSlots[1], middleBossOpenSlots[0], mapCannonMiniCannonSlots[16]};
    middleBossMainSlots[1] = 9001;
    middleBossOpenSlots[0] = 9002;
    mapCannonMiniCannonSlots[16] = 9003;
    struct Case {
        int freeRecords;  // of largeEnemyPool, the rest taken
        bool hatchRecord;
        int draws;
    };
    for (const Case& c : {Case{88, true, 2}, Case{88, false, 1}, Case{2, false, 1}}) {
        SetUp();
        for (int i = c.freeRecords; i < 88; ++i) world.largeEnemyPool.records[i].state = MOVER_LIVE;
        if (!c.hatchRecord)
            for (CEnemy& r : world.attachedPartPool) r.state = MOVER_LIVE;
        CMover* b = spawn(GAME_MODE_ORIGINAL);
        ASSERT_NE(b, nullptr);
        KitRecorder recorder;
        b->onDraw(b);
        int draws = 0;
        bool cannonDrawn = false;
        for (const KitCall& call : KitRecorder::calls())
            for (double a : call.args) {
                draws += a == 9001 || a == 9002;
                cannonDrawn = cannonDrawn || a == 9003;
            }
        EXPECT_EQ(draws, c.draws) << c.freeRecords << " " << c.hatchRecord;
        EXPECT_FALSE(cannonDrawn) << c.freeRecords << " " << c.hatchRecord;
        for (CEnemy& r : world.largeEnemyPool) r.state = MOVER_FREE;
        for (CEnemy& r : world.attachedPartPool) r.state = MOVER_FREE;
    }
    middleBossMainSlots[1] = kept[0];
    middleBossOpenSlots[0] = kept[1];
    mapCannonMiniCannonSlots[16] = kept[2];
}

// Below age 600 (after the step), in the first phase and again in the
// second, what the body overlaps in its pool goes down unpaid with a shake;
// its own cannons and lock points are spared. From 600 the box narrows.
TEST_F(Stage5MidBoss, ItCrushesWhatItTouchesBelowAge600InEitherPhase) {
    struct Case {
        int pattern;
        int ageBefore;
        bool crushed;
    };
    for (const Case& c : {Case{STAGE5_MID_ENTRANCE, 0, true}, Case{STAGE5_MID_FIRST_ATTACK_1, 598, true},
                          Case{STAGE5_MID_FIRST_ATTACK_1, 599, false}, Case{STAGE5_MID_SECOND_PHASE, 0, true},
                          Case{STAGE5_MID_SECOND_PHASE, 598, true}, Case{STAGE5_MID_SECOND_ATTACK, 700, false}}) {
        SetUp();
        CMover* b = spawn(GAME_MODE_ORIGINAL);
        b->pattern = c.pattern;
        b->age = c.ageBefore;
        CEnemy* e = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, nullptr, b->x + 100, b->y - 100, 0, 0);
        crushTarget(e);
        const int hp = b->hp;
        updateStage5MidBoss(b);
        SCOPED_TRACE(testing::Message() << c.pattern << " at " << c.ageBefore);
        expectCrushed(e, c.crushed, 700);
        EXPECT_EQ(b->boxLeft, b->age < 600 ? 134 : 44) << c.pattern << " at " << c.ageBefore;
        EXPECT_EQ(cannon(b, 138)->onUpdate, updateStage5MidBossMiniCannon);
        EXPECT_EQ(live(world.largeEnemyPool, mountPointUpdate), 5);
        EXPECT_EQ(b->hp, hp);
    }
}

// The pattern word of the first phase by mode and age (after the step):
// the cannons' first attack, then the second (ORIGINAL's from 801, set
// after the first); the age goes back to 200 past 1430 and the word holds.
TEST_F(Stage5MidBoss, TheFirstPhasePatternWordFollowsModeAndAge) {
    struct Case {
        GameMode mode;
        int before;  // the word the frame finds
        int age;     // after the step
        int pattern;
        int ageAfter;
    };
    const Case cases[] = {
        {GAME_MODE_BOOST, 0, 200, 0, 200},       {GAME_MODE_BOOST, 0, 201, 1, 201},
        {GAME_MODE_BOOST, 1, 700, 1, 700},       {GAME_MODE_BOOST, 1, 701, 2, 701},
        {GAME_MODE_BOOST, 2, 1430, 2, 1430},     {GAME_MODE_BOOST, 2, 1431, 2, 200},
        {GAME_MODE_BOOST, 2, 201, 1, 201},       {GAME_MODE_ORIGINAL, 1, 800, 1, 800},
        {GAME_MODE_ORIGINAL, 1, 801, 2, 801},    {GAME_MODE_ORIGINAL, 2, 899, 2, 899},
        {GAME_MODE_UNLIMITED, 1, 699, 1, 699},   {GAME_MODE_UNLIMITED, 1, 1399, 2, 1399},
        {GAME_MODE_TIME_ATTACK, 0, 701, 0, 701},
    };
    for (const Case& c : cases) {
        SetUp();
        CMover* b = spawn(c.mode);
        b->pattern = c.before;
        b->age = c.age - 1;
        updateStage5MidBoss(b);
        EXPECT_EQ(b->pattern, c.pattern) << c.mode << " at " << c.age;
        EXPECT_EQ(b->age, c.ageAfter) << c.mode << " at " << c.age;
        clearBullets();
    }
}

// The second phase: BOOST and UNLIMITED set 1002 from age 401 and fire from
// then on; ORIGINAL fires its streams at once, its rings from 801 (1002),
// and past 2100 starts its cycle again with the hatch's word. UNLIMITED's
// rings speed up with the age: d = age / 2100.
TEST_F(Stage5MidBoss, TheSecondPhaseSetsItsWordsByModeAndItsRingsQuicken) {
    struct Case {
        GameMode mode;
        int age;  // after the step
        int pattern;
        int ageAfter;
        bool fires;
    };
    const Case cases[] = {
        {GAME_MODE_BOOST, 400, 1000, 400, false},     {GAME_MODE_BOOST, 404, 1002, 404, true},
        {GAME_MODE_UNLIMITED, 400, 1000, 400, false}, {GAME_MODE_UNLIMITED, 404, 1002, 404, true},
        {GAME_MODE_ORIGINAL, 210, 1000, 210, true},   {GAME_MODE_ORIGINAL, 800, 1000, 800, false},
        {GAME_MODE_ORIGINAL, 810, 1002, 810, true},   {GAME_MODE_ORIGINAL, 2101, 1000, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        CMover* b = spawn(c.mode);
        b->pattern = c.age > 2100 ? STAGE5_MID_SECOND_ATTACK : STAGE5_MID_SECOND_PHASE;
        b->age = c.age - 1;
        clearBullets();
        updateStage5MidBoss(b);
        EXPECT_EQ(b->pattern, c.pattern) << c.mode << " at " << c.age;
        EXPECT_EQ(b->age, c.ageAfter) << c.mode << " at " << c.age;
        EXPECT_EQ(bullets() > 0, c.fires) << c.mode << " at " << c.age;
    }
    // Ring A (the first ring of 45 frames) at two ages of the phase.
    double speeds[2] = {0, 0};
    const int ages[2] = {540, 4545};  // no fans on these frames
    for (int k = 0; k < 2; ++k) {
        SetUp();
        CMover* b = spawn(GAME_MODE_UNLIMITED);
        b->pattern = STAGE5_MID_SECOND_ATTACK;
        clearBullets();
        b->age = ages[k];
        stage5MidBossSecondPhaseAttacks(b);
        ASSERT_EQ(bullets(), 7 * 6) << ages[k];
        speeds[k] = world.bulletPoolB.records[0].speed;
    }
    EXPECT_NEAR(speeds[0], 540 / 2100.0 + 3.0, 1e-12);
    EXPECT_NEAR(speeds[1], 4545 / 2100.0 + 3.0, 1e-12);
}

// The hatch opens at age 5 of each second-phase cycle and, open, fires a
// salvo every 10 frames from 18 points: missiles on its first two openings,
// bullets from the third. It closes when the body's rings start (1002).
TEST_F(Stage5MidBoss, TheHatchLaunchesMissilesOnItsFirstTwoOpeningsAndBulletsAfter) {
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    CMover* hatch = stage5MidBossHatch(b);
    ASSERT_NE(hatch, nullptr);
    b->onUpdate = noOperationCallback;  // the body held in place; the test drives its clock
    b->pattern = STAGE5_MID_SECOND_PHASE;
    for (int opening = 1; opening <= 3; ++opening) {
        b->pattern = STAGE5_MID_SECOND_PHASE;
        b->age = 0;
        int missiles = 0, salvoBullets = 0, openedAt = -1;
        for (int a = 1; a <= 200; ++a) {
            b->age = a;
            clearBullets();
            const int before = live(world.smallEnemyPool, updatePodMissile);
            updateStage5MidBossHatch(hatch);
            missiles += live(world.smallEnemyPool, updatePodMissile) - before;
            salvoBullets += bullets();
            if (openedAt < 0 && hatch->frame == 6) openedAt = a;
            clearPool(world.smallEnemyPool);
        }
        EXPECT_EQ(hatch->workValue, opening);
        EXPECT_EQ(openedAt, 5 + 6 * 4) << opening;  // six cells of four frames each
        // Salvos on the tens from 30 to 200: 18 shots each.
        EXPECT_EQ(missiles, opening <= 2 ? 18 * 18 : 0) << opening;
        EXPECT_EQ(salvoBullets, opening <= 2 ? 0 : 18 * 18) << opening;
        // The rings close it.
        b->pattern = STAGE5_MID_SECOND_ATTACK;
        for (int a = 801; a < 850; ++a) {
            b->age = a;
            updateStage5MidBossHatch(hatch);
        }
        EXPECT_EQ(hatch->frame, 0) << opening;
        EXPECT_EQ(hatch->animSpeed, 1.0) << opening;
    }
}

// After its counter has passed 10000 the body leaves: untouchable, down and
// out below y 880, paying nothing more, with no wreck; its parts go with it.
TEST_F(Stage5MidBoss, AnEscapePaysNothingMoreAndLeavesNoWreck) {
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    b->pattern = STAGE5_MID_SECOND_PHASE;
    b->age = 300;
    b->workValue = STAGE5_MID_BOSS_ESCAPE_COUNT - 1;
    frame();
    ASSERT_NE(b->onUpdate, stage5MidBossEscape);
    frame();
    EXPECT_EQ(b->onUpdate, stage5MidBossEscape);
    EXPECT_EQ(b->noCollision, 1);
    const long long score = scoreValue(runningResult.score);
    int f = 0;
    while (b->state == MOVER_LIVE && f++ < 2000) frame();
    EXPECT_LT(f, 2000);
    EXPECT_GT(b->y, STAGE5_MID_BOSS_GONE_Y);
    frame();
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    EXPECT_EQ(scoreValue(runningResult.score), score);
    EXPECT_EQ(find(world.wreckPool, updateBossWreck), nullptr);
    EXPECT_EQ(live(world.largeEnemyPool, updateStage5MidBossMiniCannon), 0);
    EXPECT_EQ(live(world.largeEnemyPool, mountPointUpdate), 0);
    EXPECT_EQ(live(world.attachedPartPool, updateStage5MidBossHatch), 0);
    EXPECT_EQ(world.largeEnemyOrder.count, 0);
}

// Destroyed, the body pays 70000 and the stage goes back to play at once;
// it burns for 320 frames, its cannons wrecked unpaid beside it, and the
// mid-boss wreck ends it.
TEST_F(Stage5MidBoss, DestroyedItBurns320FramesAndLeavesTheMidBossWreck) {
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    b->killScore = STAGE5_MID_BOSS_SECOND_SCORE;
    for (int i = 0; i < 10; ++i) frame();
    damageMover(b, b->hp, 0, 0);
    ASSERT_EQ(b->onUpdate, stage5MidBossDeathUpdate);
    EXPECT_EQ(scoreValue(runningResult.score), 70000);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    EXPECT_EQ(b->noCollision, 1);
    EXPECT_EQ(b->boxUp, 200);
    damageMover(b, 10, 0, 0);  // a second report of the spent hit points
    EXPECT_EQ(scoreValue(runningResult.score), 70000);
    frame();
    EXPECT_EQ(live(world.largeEnemyPool, updateStage5MidBossMiniCannonWreck), 2);
    EXPECT_EQ(live(world.attachedPartPool, updateStage5MidBossHatch), 0);
    EXPECT_EQ(live(world.largeEnemyPool, mountPointUpdate), 0);
    int f = 1;
    while (b->state == MOVER_LIVE && f++ < 400) frame();
    EXPECT_EQ(f, STAGE5_MID_BOSS_DEATH_FRAMES);
    EXPECT_EQ(scoreValue(runningResult.score), 70000) << "the cannons went unpaid";
    CMover* hub = find(world.wreckPool, updateBossWreck);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->kind, 0);  // a mid-boss wreck
}

}  // namespace
