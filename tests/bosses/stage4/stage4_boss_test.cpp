// The stage-4 boss's body run through the world update in an otherwise
// empty stage, and its routines called one at a time: the spawn and its
// retry, the phase switches and time-outs, the pace of the phase-2 fans,
// the step-C spray, and the death run with its draws and its wreck.
#include "bosses/stage4/stage4_fixture.hpp"

#include <algorithm>
#include <cmath>

namespace {

TEST_F(Stage4Boss, TheSpawnMakesElevenPartsAGaugeAndTwoMarkersByMode) {
    struct Case {
        GameMode mode;
        int hp, toPhase2, toPhase3;
    };
    for (const Case& c : {Case{GAME_MODE_BOOST, 520000, 180000, 360000}, Case{GAME_MODE_ORIGINAL, 760000, 250000, 540000},
                          Case{GAME_MODE_UNLIMITED, 800000, 250000, 540000}}) {
        SetUp();
        stage4ReloadKills = 9;  // left from an earlier fight
        CMover* b = spawn(c.mode);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->hp, c.hp) << c.mode;
        EXPECT_EQ(b->maxHp, c.hp) << c.mode;
        EXPECT_EQ(b->onUpdate, stage4BossEnter) << c.mode;
        EXPECT_EQ(all(world.uiTaskPool, updateBossGauge).size(), 1u) << c.mode;
        std::vector<int> thresholds;
        for (const CMover* m : all(world.uiTaskPool, updatePhaseMarker)) thresholds.push_back(m->maxHp);
        std::sort(thresholds.begin(), thresholds.end());
        EXPECT_EQ(thresholds, (std::vector<int>{c.toPhase2, c.toPhase3})) << c.mode;
        EXPECT_EQ(all(world.middleEnemyPool, updateStage4BossDome).size(), 2u) << c.mode;
        EXPECT_EQ(all(world.bossPool, updateStage4BossFace).size(), 1u) << c.mode;
        EXPECT_EQ(all(world.middleEnemyPool, followStage4BossBody).size(), 2u) << c.mode;
        EXPECT_EQ(all(world.smallEnemyPool, updateStage4BossWingCannon).size(), 8u) << c.mode;
        EXPECT_EQ(all(world.attachedPartPool, updateStage4BossMainCannon).size(), 2u) << c.mode;
        EXPECT_EQ(all(world.smallEnemyPool, updateStage4BossMissilePod).size(), 2u) << c.mode;
        // The back plates in the body's first four links, right side first.
        const int* plates[4] = {back01Slots, back02Slots, back01Slots, back02Slots};
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(b->children[i], nullptr);
            EXPECT_EQ(b->children[i]->images, plates[i]) << i;
            EXPECT_EQ(b->children[i]->workA, i < 2 ? 0 : 1) << i;
            EXPECT_EQ(b->children[i]->noCollision, 1) << i;
        }
        // Six mount points on the body, one on each plate.
        EXPECT_EQ(all(world.smallEnemyPool, mountPointUpdate).size(), 10u) << c.mode;
        EXPECT_EQ(stage4ReloadKills, 0) << c.mode;
    }
    // The mode without this boss measures nothing: no gauge, no markers.
    SetUp();
    CMover* b = spawn(GAME_MODE_TIME_ATTACK);
    EXPECT_EQ(b->maxHp, 0);
    EXPECT_TRUE(all(world.uiTaskPool, updateBossGauge).empty());
    EXPECT_TRUE(all(world.uiTaskPool, updatePhaseMarker).empty());
}

// A full pool makes nothing; the stage script asks again every frame and
// the boss comes in the first frame a record is free, once.
TEST_F(Stage4Boss, AFullPoolDelaysTheBossUntilARecordIsFree) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    for (CEnemy& r : world.smallEnemyPool) r.state = MOVER_LIVE;
    world.stage.bossSpawnRetry = 1;
    for (int f = 0; f < 10; ++f) spawnPendingStage4Boss(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    EXPECT_TRUE(all(world.middleEnemyPool, updateStage4BossDome).empty());
    for (const CMover& t : world.uiTaskPool) EXPECT_EQ(t.state, MOVER_FREE);
    world.smallEnemyPool.records[5].state = MOVER_FREE;
    spawnPendingStage4Boss(world.stage);
    spawnPendingStage4Boss(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 0);
    EXPECT_EQ(world.smallEnemyPool.records[5].onUpdate, stage4BossEnter);
    EXPECT_EQ(all(world.middleEnemyPool, updateStage4BossDome).size(), 2u);  // one boss
    for (CEnemy& r : world.smallEnemyPool) r.state = MOVER_FREE;
}

// The marker of a phase fires once the hit points reach its level:
// ORIGINAL 510000 and 220000, BOOST 340000 and 160000; each entry pays the
// phase behind it, the death the last.
TEST_F(Stage4Boss, DamageToEachMarkerOpensTheNextPhaseAndPaysThePhaseBehind) {
    struct Case {
        GameMode mode;
        int phase2At, phase3At;
    };
    for (const Case& c : {Case{GAME_MODE_ORIGINAL, 510000, 220000}, Case{GAME_MODE_BOOST, 340000, 160000}}) {
        SetUp();
        CMover* b = fightReady(c.mode);
        scoreCounters.levelCounter = c.mode == GAME_MODE_BOOST ? 10 : 1;  // kills paid at their own value
        const long long before = score();
        b->hp = c.phase2At + 1;
        frames(2);
        EXPECT_TRUE(isStage4BossPhase1Step(b->onUpdate)) << c.mode;
        b->hp = c.phase2At;
        frames(2);
        EXPECT_EQ(b->onUpdate, stage4BossPhase2Blowout) << c.mode;
        EXPECT_EQ(score() - before, STAGE4_BOSS_PHASE1_SCORE) << c.mode;
        EXPECT_EQ(b->killScore, STAGE4_BOSS_PHASE2_SCORE) << c.mode;
        runUntil(b, stage4BossPhase2Attack);
        EXPECT_EQ(b->boxUp, 112) << c.mode;
        b->hp = c.phase3At + 1;
        frames(2);
        EXPECT_EQ(b->onUpdate, stage4BossPhase2Attack) << c.mode;
        b->hp = c.phase3At;
        frames(2);
        EXPECT_EQ(b->onUpdate, stage4BossPhase3Blowout) << c.mode;
        EXPECT_DOUBLE_EQ(b->vy, -1.0) << c.mode;
        EXPECT_EQ(score() - before, STAGE4_BOSS_PHASE1_SCORE + STAGE4_BOSS_PHASE2_SCORE) << c.mode;
        damageMover(b, b->hp, 0, 0);
        EXPECT_EQ(b->onUpdate, stage4BossDeathUpdate) << c.mode;
        EXPECT_EQ(score() - before, STAGE4_BOSS_PHASE1_SCORE + STAGE4_BOSS_PHASE2_SCORE + STAGE4_BOSS_PHASE3_SCORE)
            << c.mode;
        EXPECT_EQ(world.stage.phase, PHASE_BOSS_DOWN) << c.mode;
    }
}

// In UNLIMITED step A charges for 101 frames of every 300 and tests no
// limit then; the time-out takes effect in the next frame that tests it,
// sets the phase-2 level, pays nothing, and the phase-2 entry fires the
// seven rings of the time-out blast instead of a bullet cancel.
TEST_F(Stage4Boss, AnUnlimitedPhase1TimeOutWaitsOutTheChargeThenOpensPhase2Unpaid) {
    CMover* b = fightReady(GAME_MODE_UNLIMITED);
    const long long before = score();
    struct Case {
        int counter;  // before the frame's count
        bool tested;
    };
    for (const Case& c : {Case{299, false}, Case{99, false}, Case{100, true}}) {
        b->hp = 700000;
        b->killScore = STAGE4_BOSS_PHASE1_SCORE;
        b->onUpdate = stage4BossPhase1StepA;
        b->pattern = c.counter;
        bossFightFrames = STAGE4_BOSS_PHASE1_LIMIT + 1;
        stage4BossPhase1StepA(b);
        EXPECT_EQ(b->hp, c.tested ? 550000 : 700000) << c.counter;
    }
    frame();
    ASSERT_EQ(b->onUpdate, stage4BossPhase2Entry);
    clearBullets();
    stage4BossPhase2Entry(b);
    EXPECT_EQ(b->onUpdate, stage4BossPhase2Blowout);
    EXPECT_EQ(bullets(), 7 * 48);
    EXPECT_EQ(score(), before);
    EXPECT_EQ(b->killScore, STAGE4_BOSS_PHASE2_SCORE);
}

// The last phase's time-out destroys the boss without score and stars; the
// death run and the wreck follow as usual.
TEST_F(Stage4Boss, APhase3TimeOutDestroysTheBossUnpaid) {
    CMover* b = fightReady(GAME_MODE_ORIGINAL);
    b->hp = b->maxHp - stage4BossPhase3Threshold(GAME_MODE_ORIGINAL);
    runUntil(b, stage4BossPhase3Reposition);
    const long long before = score();
    int items = 0;
    bossFightFrames = STAGE4_BOSS_PHASE3_LIMIT + 1;
    frame();
    EXPECT_EQ(b->onUpdate, stage4BossDeathUpdate);
    EXPECT_EQ(b->starCount, 0);
    for (int f = 0; f < STAGE4_BOSS_DEATH_FRAMES && b->state == MOVER_LIVE; ++f) frame();
    for (const CMover& s : world.starItemPool) items += s.state == MOVER_LIVE;
    EXPECT_EQ(score(), before);
    EXPECT_EQ(items, 0);
    EXPECT_FALSE(all(world.wreckPool, updateBossWreck).empty());
}

// By the phase-2 attack the wings and pods are gone, shot or blown off: the
// pace is 1 + 2 x 10 + 2 x 4 and the ORIGINAL fans come every 91 frames
// (NOVICE 151); two domes destroyed in phase 1 add 4 each (83 and 143).
// BOOST fires on its own fixed periods.
TEST_F(Stage4Boss, ThePhase2FansComeSoonerForEveryPartDestroyed) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        bool domesShot;
        double pace;
        int first, second;
    };
    for (const Case& c : {Case{GAME_MODE_ORIGINAL, 0, false, 29, 182, 273}, Case{GAME_MODE_ORIGINAL, 1, false, 29, 151, 302},
                          Case{GAME_MODE_ORIGINAL, 0, true, 37, 166, 249}, Case{GAME_MODE_ORIGINAL, 1, true, 37, 143, 286},
                          Case{GAME_MODE_UNLIMITED, 0, false, 29, 182, 273}, Case{GAME_MODE_BOOST, 0, false, 29, 108, 126},
                          Case{GAME_MODE_BOOST, 1, false, 29, 120, 160}}) {
        SetUp();
        CMover* b = fightReady(c.mode, c.novice);
        if (c.domesShot)
            for (CMover* d : all(world.middleEnemyPool, updateStage4BossDome)) damageMover(d, d->hp, 0, 0);
        b->hp = b->maxHp - stage4BossPhase2Threshold(c.mode);
        runUntil(b, stage4BossPhase2Attack);
        EXPECT_DOUBLE_EQ(b->frictionX, c.pace) << c.mode << " " << int(c.novice);
        std::vector<int> volleys;
        for (int t = 1; t < 400 && volleys.size() < 2; ++t) {
            clearBullets();
            fireStage4BossPhase2Fans(b, t);
            if (bullets() > 0) volleys.push_back(t);
        }
        EXPECT_EQ(volleys, (std::vector<int>{c.first, c.second})) << c.mode << " " << int(c.novice);
    }
}

// Step C's spray: a fan per muzzle (the lower pair only in UNLIMITED), each
// drawing its speed, then its spread, on the rules' period.
TEST_F(Stage4Boss, TheStepCSprayFiresAFanPerMuzzleWithTwoDrawsEach) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int period, bulletsPerVolley, draws;
    };
    for (const Case& c : {Case{GAME_MODE_ORIGINAL, 0, 14, 4, 8}, Case{GAME_MODE_ORIGINAL, 1, 45, 4, 8},
                          Case{GAME_MODE_UNLIMITED, 0, 6, 6, 4}, Case{GAME_MODE_BOOST, 0, 16, 4, 8},
                          Case{GAME_MODE_BOOST, 1, 32, 4, 8}}) {
        SetUp();
        CMover* b = spawn(c.mode, c.novice);
        b->x = 360;
        b->y = 120;
        for (int t : {c.period + 1, c.period}) {
            clearBullets();
            const RandomGenerator before = randomGenerator;
            fireStage4BossSpray(b, t);
            const bool fires = t == c.period;
            EXPECT_EQ(bullets(), fires ? c.bulletsPerVolley : 0) << c.mode << " " << int(c.novice) << " t " << t;
            EXPECT_EQ(drawsSince(before), fires ? c.draws : 0) << c.mode << " " << int(c.novice) << " t " << t;
        }
    }
}

// Destroyed, the body keeps its sideways speed, rises at 0.5, burns 410
// frames in slow motion and leaves the stage-end wreck; its own draws end
// at frame 379, which a stage 5 that does not re-seed inherits.
TEST_F(Stage4Boss, DestroyedItBurns410FramesItsDrawsEndingAt379) {
    CMover* b = fightReady(GAME_MODE_ORIGINAL);
    b->vx = 1.25;
    damageMover(b, b->hp, 0, 0);
    ASSERT_EQ(b->onUpdate, stage4BossDeathUpdate);
    EXPECT_DOUBLE_EQ(b->vx, 1.25);
    EXPECT_DOUBLE_EQ(b->vy, -0.5);
    EXPECT_EQ(world.stage.bossDeathState, 2);
    const long long paid = score();
    stage4BossDestroyed(b);
    EXPECT_EQ(score(), paid);
    // The parts go with the body's first dying frame.
    frame();
    EXPECT_TRUE(all(world.middleEnemyPool, updateStage4BossDome).empty());
    // The body alone from here: its own draws only.
    for (CMover& r : world.middleEnemyPool)
        if (r.state == MOVER_LIVE) r.release();
    int f = 1;
    while (b->state == MOVER_LIVE && f < 600) {
        const RandomGenerator before = randomGenerator;
        stage4BossDeathUpdate(b);
        const int a = b->age;
        const int draws = drawsSince(before);
        if (a < 380 && a % 3 == 0) EXPECT_GT(draws, 0) << a;
        if (a >= 380 && a < STAGE4_BOSS_DEATH_FRAMES && a % 8 != 0) EXPECT_EQ(draws, 0) << a;
        ++f;
    }
    EXPECT_EQ(f, STAGE4_BOSS_DEATH_FRAMES);
    EXPECT_EQ(world.stage.bossDeathState, 0);
    EXPECT_TRUE(achievementRecords[ACH_DEFEAT_BOSS04].achieved);
    CMover* hub = nullptr;
    for (CMover* w : all(world.wreckPool, updateBossWreck)) hub = w;
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->kind, 1);  // the stage-end wreck
}

// A fight in every mode and rules from the entry to the wreck leaves no
// part of the boss behind.
TEST_F(Stage4Boss, AWholeFightLeavesNoPartBehind) {
    for (GameMode mode : {GAME_MODE_BOOST, GAME_MODE_ORIGINAL, GAME_MODE_UNLIMITED}) {
        for (unsigned char novice : {0, 1}) {
            SetUp();
            CMover* b = fightReady(mode, novice);
            frames(2600);
            b->hp = b->maxHp - stage4BossPhase2Threshold(mode);
            runUntil(b, stage4BossPhase2Attack);
            frames(1500);
            b->hp = b->maxHp - stage4BossPhase3Threshold(mode);
            runUntil(b, stage4BossPhase3Attack);
            frames(1100);
            damageMover(b, b->hp, 0, 0);
            for (int f = 0; f < 700; ++f) frame();
            EXPECT_NE(b->state, MOVER_LIVE) << mode;
            int left = 0;
            auto ours = [](const CMover& r) {
                return r.state == MOVER_LIVE &&
                       (r.onHit == destroyStage4BossPart || r.onHit == destroyStage4BossDome ||
                        r.onHit == destroyStage4BossReloadTurret || r.onUpdate == updateStage4BossCarrier ||
                        r.onUpdate == updateStage4BossWingCannon || r.onUpdate == updateStage4BossMainCannon);
            };
            for (const CEnemy& r : world.smallEnemyPool) left += ours(r);
            for (const CEnemy& r : world.middleEnemyPool) left += ours(r);
            for (const CEnemy& r : world.bossPool) left += ours(r);
            for (const CEnemy& r : world.attachedPartPool) left += ours(r);
            EXPECT_EQ(left, 0) << mode << " " << int(novice);
        }
    }
}

}  // namespace
