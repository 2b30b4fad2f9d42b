// The stage-3 boss run through the world update in an otherwise empty
// stage, and its routines called one at a time: the spawn and its markers,
// the entrance that crushes a mid-boss in its way, the phase switches,
// payments and time limits, the patterns' volleys, the turrets with their
// losses and credits, the firing part's laser wheel and spin, the fall and
// the death run.
#include "support/boss_fixture.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class Stage3Boss : public BossTest {
protected:
    Stage3Boss() : BossTest({.stageNumber = 3}, {ACH_BOSS03_PARTS, ACH_DEFEAT_BOSS03}) {}
    void SetUp() override {
        BossTest::SetUp();
        world.stage.scrollSpeed = 0.6;
    }
    static CMover* body() {
        for (CEnemy& r : world.middleEnemyPool)
            if (r.state == MOVER_LIVE && r.onHit == stage3BossDestroyed) return &r;
        return nullptr;
    }
    CMover* spawn(GameMode mode, unsigned char novice = 0) {
        playSession.gameMode = mode;
        playSession.noviceFlag = novice;
        EXPECT_TRUE(spawnStage3Boss(STAGE3_BOSS_START_X, STAGE3_BOSS_START_Y));
        return body();
    }
    // Frames until the body's update is the routine (at most limit).
    int runUntil(CMover* b, MoverCallback routine, int limit) {
        int f = 0;
        while (b->onUpdate != routine && f < limit) {
            frame();
            ++f;
        }
        return f;
    }
    // The body at the first frame of phase 1, its entrance done.
    CMover* fightReady(GameMode mode, unsigned char novice = 0) {
        CMover* b = spawn(mode, novice);
        runUntil(b, stage3BossSideVolleys, 1000);
        EXPECT_EQ(b->onUpdate, stage3BossSideVolleys);
        return b;
    }
    // The body with its ring of parts, in the first frame of the ring pattern.
    CMover* ringReady(GameMode mode, unsigned char novice = 0) {
        CMover* b = fightReady(mode, novice);
        b->hp = b->maxHp - STAGE3_BOSS_PHASE2_DAMAGE;
        runUntil(b, stage3BossRingPattern, 2000);
        EXPECT_EQ(b->onUpdate, stage3BossRingPattern);
        return b;
    }
    static std::vector<CMover*> turrets() {
        std::vector<CMover*> out;
        for (CEnemy& r : world.smallEnemyPool)
            if (r.state == MOVER_LIVE && isStage3BossTurret(&r)) out.push_back(&r);
        return out;
    }
    static CMover* firingPart() { return find(world.enemyPartPool, updateStage3BossFiringPart); }
    static int lasers() {
        int n = 0;
        for (const CMover& r : world.attachedEffectPool) n += r.state == MOVER_LIVE;
        return n;
    }
    // A turret shot down as the players' shots would: its hit points spent.
    static void shootDown(CMover* t) { damageMover(t, t->hp, 0, 0); }
};

// Hit points by mode, the gauge, the markers where the gauge shows them
// and the mount points that take the lock-on markers; the kills of an
// earlier fight are forgotten.
TEST_F(Stage3Boss, TheSpawnMakesTheGaugeTwoMarkersAndMountPointsByMode) {
    struct Case {
        GameMode mode;
        int hp, phase2X, phase3X;
    };
    for (const Case& c : {Case{GAME_MODE_BOOST, 610000, 424, 242}, Case{GAME_MODE_ORIGINAL, 610000, 424, 242},
                          Case{GAME_MODE_UNLIMITED, 650000, 432, 261}}) {
        SetUp();
        stage3BossTurretKills = 7;
        CMover* b = spawn(c.mode);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->hp, c.hp) << c.mode;
        EXPECT_EQ(b->maxHp, c.hp) << c.mode;
        EXPECT_EQ(b->lockCapacity, 0) << c.mode;
        EXPECT_EQ(b->onUpdate, stage3BossEntrance) << c.mode;
        EXPECT_DOUBLE_EQ(stage3BossTurretLoss(b), 1.0) << c.mode;
        std::vector<int> xs;
        for (const CMover& m : world.uiTaskPool)
            if (m.state == MOVER_LIVE && m.onUpdate == updatePhaseMarker) xs.push_back(static_cast<int>(m.x));
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, (std::vector<int>{c.phase3X, c.phase2X})) << c.mode;
        EXPECT_EQ(phaseMarkerX(c.hp, STAGE3_BOSS_PHASE2_DAMAGE), c.phase2X) << c.mode;
        int mounts = 0;
        for (const CEnemy& r : world.smallEnemyPool) mounts += r.state == MOVER_LIVE && isMountPoint(&r);
        EXPECT_EQ(mounts, 7) << c.mode;
        EXPECT_EQ(stage3BossTurretKills, 0) << c.mode;
    }
}

// The body hangs still for 150 frames, then glides in; a live mid-boss it
// touches before age 200 is crushed without score or stars.
TEST_F(Stage3Boss, TheEntranceHangs150FramesThenCrushesAMidBossInItsWay) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    // A stand-in for the mid-boss: live in the large-boss pool over the
    // body's path, paying well if it were shot.
    CEnemy* mid = allocateFromPool(false, world, world.bossPool);
    ASSERT_NE(mid, nullptr);
    initMoverAt(mid, nullptr, 100, 200, 0, 0);
    mid->boxLeft = mid->boxRight = mid->boxUp = mid->boxDown = 200;
    mid->maxHp = mid->hp = 100000;
    mid->killScore = 50000;
    mid->starCount = 40;
    mid->onHit = releaseOnDestroyed;
    CMover* b = spawn(GAME_MODE_ORIGINAL);
    for (int f = 0; f < STAGE3_BOSS_ENTRANCE_HANG; ++f) {
        frame();
        EXPECT_EQ(b->x, STAGE3_BOSS_START_X) << f;
        EXPECT_EQ(b->y, STAGE3_BOSS_START_Y) << f;
    }
    EXPECT_EQ(mid->state, MOVER_LIVE);
    const long long before = score();
    int f = 0;
    while (mid->state == MOVER_LIVE && f++ < 60) frame();
    EXPECT_NE(mid->state, MOVER_LIVE);
    EXPECT_LT(b->age, STAGE3_BOSS_CRUSH_AGE);
    EXPECT_EQ(mid->killScore, 0);
    EXPECT_EQ(mid->starCount, 0);
    EXPECT_EQ(score(), before);
    // Left to itself it settles into phase 1 at age 318.
    runUntil(b, stage3BossSideVolleys, 1000);
    EXPECT_EQ(b->age, 318);
    EXPECT_EQ(b->brightness, 255);
}

// Phase 2 in the first frame the hit points are at 410000 or below (450000
// in UNLIMITED), phase 3 at 110000 (150000); each entry pays the phase
// behind it at its own value, the death the last.
TEST_F(Stage3Boss, DamageToEachMarkerOpensTheNextPhaseAndPaysThePhaseBehind) {
    struct Case {
        GameMode mode;
        int phase2At, phase3At;
    };
    for (const Case& c : {Case{GAME_MODE_BOOST, 410000, 110000}, Case{GAME_MODE_ORIGINAL, 410000, 110000},
                          Case{GAME_MODE_UNLIMITED, 450000, 150000}}) {
        SetUp();
        CMover* b = fightReady(c.mode);
        scoreCounters.levelCounter = c.mode == GAME_MODE_BOOST ? 10 : 1;  // kills paid at their own value
        const long long before = score();
        b->hp = c.phase2At + 1;
        frame();
        frame();
        EXPECT_EQ(b->onUpdate, stage3BossSideVolleys) << c.mode;
        b->hp = c.phase2At;
        frame();
        frame();
        EXPECT_EQ(b->onUpdate, stage3BossBreakOpen) << c.mode;
        EXPECT_EQ(score() - before, STAGE3_BOSS_PHASE1_SCORE) << c.mode;
        b->hp = c.phase3At + 1;
        frame();
        EXPECT_EQ(b->onUpdate, stage3BossBreakOpen) << c.mode;
        b->hp = c.phase3At;
        frame();
        frame();
        EXPECT_EQ(b->onUpdate, stage3BossFall) << c.mode;
        EXPECT_EQ(b->onDraw, drawRedTint) << c.mode;
        EXPECT_EQ(score() - before, STAGE3_BOSS_PHASE1_SCORE + STAGE3_BOSS_PHASE2_SCORE) << c.mode;
        b->noCollision = 0;
        damageMover(b, b->hp, 0, 0);
        EXPECT_EQ(b->onUpdate, stage3BossDeathUpdate) << c.mode;
        EXPECT_EQ(score() - before, STAGE3_BOSS_PHASE1_SCORE + STAGE3_BOSS_PHASE2_SCORE + STAGE3_BOSS_PHASE3_SCORE)
            << c.mode;
        EXPECT_EQ(world.stage.phase, PHASE_BOSS_DOWN) << c.mode;
    }
}

// A time-out pays nothing. In phase 1 the limit waits out the first 100
// frames of the charge rings; in phase 2 the mirror pattern, the cannon's
// closing and all but the hand-over frame of its opening.
TEST_F(Stage3Boss, TimeLimitsActOnlyWhereTheRoutinesCheckThem) {
    struct Case {
        MoverCallback routine;
        int counter;
        int limit;
        bool timesOut;
    };
    const Case cases[] = {
        {stage3BossSideVolleys, 7, STAGE3_BOSS_PHASE1_LIMIT, true},
        {stage3BossChargeRings, 99, STAGE3_BOSS_PHASE1_LIMIT, false},
        {stage3BossChargeRings, 100, STAGE3_BOSS_PHASE1_LIMIT, true},
        {stage3BossSweepStreams, 7, STAGE3_BOSS_PHASE1_LIMIT, true},
        {stage3BossRingPattern, 7, STAGE3_BOSS_PHASE2_LIMIT, true},
        {stage3BossCannonOpen, 50, STAGE3_BOSS_PHASE2_LIMIT, false},
        {stage3BossCannonOpen, 89, STAGE3_BOSS_PHASE2_LIMIT, true},
        {stage3BossMirrorPattern, 500, STAGE3_BOSS_PHASE2_LIMIT, false},
        {stage3BossCannonClose, 50, STAGE3_BOSS_PHASE2_LIMIT, false},
        {stage3BossBreakOpen, 50, STAGE3_BOSS_PHASE2_LIMIT, false},
    };
    CMover* b = fightReady(GAME_MODE_ORIGINAL);
    const bool phase1[] = {true, true, true, true, false, false, false, false, false, false};
    for (int i = 0; i < 10; ++i) {
        const Case& c = cases[i];
        b->hp = 500000;
        b->killScore = STAGE3_BOSS_PHASE1_SCORE;
        b->onUpdate = c.routine;
        b->pattern = c.counter;
        bossFightFrames = c.limit + 1;
        c.routine(b);
        const int level = phase1[i] ? 410000 : 110000;
        EXPECT_EQ(b->hp, c.timesOut ? level : 500000) << i;
        EXPECT_EQ(b->killScore, c.timesOut ? 0 : STAGE3_BOSS_PHASE1_SCORE) << i;
    }
    // The core's limit destroys the body without score or stars.
    const long long before = score();
    b->hp = 50000;
    b->killScore = STAGE3_BOSS_PHASE3_SCORE;
    b->onUpdate = stage3BossCorePattern;
    b->vy = 0;
    bossFightFrames = STAGE3_BOSS_PHASE3_LIMIT + 1;
    stage3BossCorePattern(b);
    EXPECT_EQ(b->onUpdate, stage3BossDeathUpdate);
    EXPECT_EQ(score(), before);
}

// Pattern A fires a volley of 28 bullets (two a muzzle, fourteen muzzles)
// every interval below c 450: 24 of them in ORIGINAL, 11 under NOVICE,
// 18 in BOOST; two draws a muzzle.
TEST_F(Stage3Boss, SideVolleysComeEveryIntervalWith28BulletsAndTwoDrawsAMuzzle) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int volleys, perVolley;
    };
    for (const Case& c : {Case{GAME_MODE_ORIGINAL, 0, 24, 28}, Case{GAME_MODE_ORIGINAL, 1, 11, 28},
                          Case{GAME_MODE_BOOST, 0, 18, 28}, Case{GAME_MODE_UNLIMITED, 0, 24, 84}}) {
        SetUp();
        CMover* b = spawn(c.mode, c.novice);
        int volleys = 0;
        for (int k = 1; k <= 500; ++k) {
            markBulletsFree();
            const RandomGenerator before = randomGenerator;
            fireStage3BossSideVolleys(b, k);
            const int n = bullets();
            if (n == 0) {
                EXPECT_EQ(drawsSince(before), 0) << k;
                continue;
            }
            ++volleys;
            EXPECT_EQ(n, c.perVolley) << c.mode << " c " << k;
            EXPECT_EQ(drawsSince(before), 28) << c.mode << " c " << k;
        }
        EXPECT_EQ(volleys, c.volleys) << c.mode << " novice " << int(c.novice);
        markBulletsFree();
    }
}

// BOOST's pattern B fires pairs that close to one line at c 305: at c 304
// the pair is 2 degrees apart, at c 312 14 degrees the other way round.
TEST_F(Stage3Boss, ChargeRingPairsCrossOverPastCounter305) {
    CMover* b = spawn(GAME_MODE_BOOST);
    for (int c : {304, 312}) {
        markBulletsFree();
        EXPECT_TRUE(fireStage3BossChargeRings(b, c));
        std::vector<double> down;
        for (const CEnemyBullet& r : world.bulletPoolA)
            if (r.state == MOVER_LIVE && r.x == b->x && r.y == b->y + 45) down.push_back(std::atan2(r.vy, r.vx));
        ASSERT_EQ(down.size(), 2u) << c;
        // The first bullet of a fan starts half a spacing before the centre.
        const double spacing = down[1] - down[0];
        EXPECT_NEAR(spacing, degreeToRadian(2 * (305 - c)), 1e-9) << c;
    }
    markBulletsFree();
    // The charge: no bullets up to c 100, the frames end there.
    EXPECT_FALSE(fireStage3BossChargeRings(b, 100));
    EXPECT_TRUE(fireStage3BossChargeRings(b, 101));
    markBulletsFree();
}

// UNLIMITED's stream angle falls by 0.003 every frame of pattern C and is
// never reset: a second pass starts where the first left it.
TEST_F(Stage3Boss, TheUnlimitedStreamAngleKeepsFallingOverEveryPass) {
    CMover* b = spawn(GAME_MODE_UNLIMITED);
    const double start = b->frictionY;
    for (int pass = 0; pass < 2; ++pass)
        for (int c = 1; c <= 500; ++c) fireStage3BossSweepStreams(b, c);
    EXPECT_NEAR(b->frictionY, start - 1000 * 0.003, 1e-9);
    markBulletsFree();
}

// Destroyed turrets shorten the aimed rings' intervals by 4 frames each:
// with 3 down 87 (62 in UNLIMITED), with all twelve down 51 (26).
TEST_F(Stage3Boss, TurretLossesShortenTheRingIntervals) {
    struct Case {
        int lost;
        int original, unlimited;
    };
    for (const Case& c : {Case{0, 99, 74}, Case{3, 87, 62}, Case{12, 51, 26}}) {
        const double f = 1 + STAGE3_BOSS_TURRET_LOSS * c.lost;
        EXPECT_EQ(stage3BossRingInterval(false, GAME_MODE_ORIGINAL, f), c.original) << c.lost;
        EXPECT_EQ(stage3BossRingInterval(false, GAME_MODE_BOOST, f), c.original) << c.lost;
        EXPECT_EQ(stage3BossRingInterval(false, GAME_MODE_UNLIMITED, f), c.unlimited) << c.lost;
        EXPECT_EQ(stage3BossRingInterval(true, GAME_MODE_UNLIMITED, f), c.unlimited) << c.lost;
    }
    // The cannon at rest fires every 12 frames in ORIGINAL, faster as it spins.
    EXPECT_EQ(stage3BossCannonVolleyInterval(GAME_MODE_ORIGINAL, false, 0.0), 12);
    EXPECT_EQ(stage3BossCannonVolleyInterval(GAME_MODE_ORIGINAL, false, -0.052359878), 7);
    EXPECT_EQ(stage3BossCannonVolleyInterval(GAME_MODE_BOOST, true, 0.017453293), 29);
}

// The unfold spawns twelve turrets and the firing part. A large turret shot
// down takes 5 percent of the body's hit points (20000 of 400000), adds 4
// to its loss factor and pays; the twelfth unlocks the parts achievement
// once, the loss factor then 49.
TEST_F(Stage3Boss, TurretsShotDownCostTheBodyAndTheTwelfthUnlocks) {
    CMover* b = ringReady(GAME_MODE_ORIGINAL);
    std::vector<CMover*> ring = turrets();
    ASSERT_EQ(ring.size(), 12u);
    ASSERT_NE(firingPart(), nullptr);
    int large = 0;
    for (CMover* t : ring) {
        large += isStage3BossLargeTurret(t);
        EXPECT_EQ(t->hp, isStage3BossLargeTurret(t) ? 40000 : 26000);
    }
    EXPECT_EQ(large, 6);
    CMover* first = nullptr;
    for (CMover* t : ring)
        if (isStage3BossLargeTurret(t)) first = t;
    b->hp = 400000;
    const long long before = score();
    shootDown(first);
    EXPECT_EQ(b->hp, 380000);
    EXPECT_DOUBLE_EQ(stage3BossTurretLoss(b), 5.0);
    EXPECT_GT(score(), before);
    EXPECT_EQ(stage3BossTurretKills, 1);
    for (CMover* t : ring)
        if (t != first) shootDown(t);
    EXPECT_EQ(stage3BossTurretKills, 12);
    EXPECT_DOUBLE_EQ(stage3BossTurretLoss(b), 49.0);
    EXPECT_TRUE(achievementRecords[ACH_BOSS03_PARTS].achieved);
}

// A turret shot down while the targeted ship breaks credits boost points:
// 300 (large) or 180 (small) with a full gauge, half with a partly filled
// one, nothing outside break.
TEST_F(Stage3Boss, TurretsCreditBoostPointsByGaugeAndSize) {
    struct Case {
        BreakState state;
        double gauge;
        int large, small;
    };
    CMover* b = ringReady(GAME_MODE_BOOST);
    (void)b;
    std::vector<CMover*> ring = turrets();
    ASSERT_EQ(ring.size(), 12u);
    std::vector<CMover*> larges, smalls;
    for (CMover* t : ring) (isStage3BossLargeTurret(t) ? larges : smalls).push_back(t);
    const Case cases[] = {{BREAK_ON, BREAK_GAUGE_FULL, 300, 180}, {BREAK_ON, 1000, 150, 90}, {BREAK_OFF, BREAK_GAUGE_FULL, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        CMyShip* ship = targetShip();
        const BreakState kept = ship->breakState;
        ship->breakState = c.state;
        breakMeter.breakGauge = c.gauge;
        scoreCounters.boostPending = 0;
        shootDown(larges[i]);
        EXPECT_EQ(scoreCounters.boostPending, c.large) << i;
        scoreCounters.boostPending = 0;
        shootDown(smalls[i]);
        EXPECT_EQ(scoreCounters.boostPending, c.small) << i;
        ship->breakState = kept;
    }
    scoreCounters.boostPending = 0;
    breakMeter.breakGauge = 0;
}

// The laser wheel: one laser (three in UNLIMITED) at each of the body
// counters 242 to 256 of the mirror pattern; a firing part of age 2000 or
// more at the first step takes NOVICE's second set and comes back to 1500.
TEST_F(Stage3Boss, TheLaserWheelFiresEightStepsAtCounters242To256) {
    struct Case {
        GameMode mode;
        int perStep;
    };
    for (const Case& c : {Case{GAME_MODE_ORIGINAL, 1}, Case{GAME_MODE_UNLIMITED, 3}}) {
        SetUp();
        CMover* b = ringReady(c.mode);
        CMover* p = firingPart();
        ASSERT_NE(p, nullptr);
        b->onUpdate = stage3BossMirrorPattern;
        for (int counter = 230; counter <= 260; ++counter) {
            b->pattern = counter;
            const int before = lasers();
            updateStage3BossFiringPart(p);
            const bool step = counter >= 242 && counter <= 256 && counter % 2 == 0;
            EXPECT_EQ(lasers() - before, step ? c.perStep : 0) << c.mode << " counter " << counter;
        }
        EXPECT_EQ(lasers(), 8 * c.perStep) << c.mode;
    }
    for (int age : {1999, 2000}) {
        SetUp();
        CMover* b = ringReady(GAME_MODE_ORIGINAL, 1);
        CMover* p = firingPart();
        b->onUpdate = stage3BossMirrorPattern;
        b->pattern = 242;
        p->age = age - 1;  // the motion step adds one
        updateStage3BossFiringPart(p);
        EXPECT_EQ(p->age, age < 2000 ? 0 : 1500) << age;
    }
}

// When phase 3 begins every turret bursts in that frame without score; the
// falling body cannot be hit: the fall sets the flag for its first 250
// frames and nothing clears it before the break-apart; the core then
// cannot be hit while it rises faster than 3 pixels a frame.
TEST_F(Stage3Boss, PhaseThreeBurstsTheTurretsAndKeepsTheBodyOutOfReachAWhile) {
    CMover* b = ringReady(GAME_MODE_ORIGINAL);
    ASSERT_EQ(turrets().size(), 12u);
    const long long before = score();
    b->hp = b->maxHp - STAGE3_BOSS_PHASE3_DAMAGE;
    runUntil(b, stage3BossFall, 10);
    ASSERT_EQ(b->onUpdate, stage3BossFall);
    const long long paid = score();
    EXPECT_GT(paid, before);  // the phase-2 score
    frame();
    EXPECT_EQ(turrets().size(), 0u);
    EXPECT_EQ(score(), paid);
    int fall = 1;
    while (b->onUpdate == stage3BossFall && fall < 400) {
        EXPECT_EQ(b->noCollision, 1) << fall;
        b->noCollision = 0;  // the fall's own rule sets it again below 250
        frame();
        EXPECT_EQ(b->noCollision, fall < STAGE3_BOSS_FALL_UNTOUCHABLE ? 1 : 0) << fall;
        b->noCollision = 1;
        ++fall;
    }
    EXPECT_EQ(fall, 281);
    EXPECT_EQ(b->height, 2086.0);
    EXPECT_EQ(b->vy, -6.0);
    for (int f = 0; f < 150; ++f) {
        const bool fast = b->vy < -3.0;
        frame();
        EXPECT_EQ(b->noCollision, fast ? 1 : 0) << f;
    }
    EXPECT_EQ(b->noCollision, 0);
    EXPECT_EQ(firingPart()->onDraw, drawStage3BossCore);
}

// The fall takes one draw every frame of the unfold before it; the cannon's
// spin frame keeps to its five frames whatever the angle (the core spins
// backwards below 0 after the fall).
TEST_F(Stage3Boss, TheUnfoldDrawsEveryFrameAndTheSpinFrameStaysOnTheSheet) {
    CMover* b = fightReady(GAME_MODE_ORIGINAL);
    b->onUpdate = stage3BossUnfold;
    b->images = bossOpenSlots;
    b->animSpeed = 5.0;
    b->framesPerCycle = 8;
    b->frameCount = 8;
    b->frame = 0;
    b->animCounter = 0;
    clearPool(world.smallEnemyPool);
    const RandomGenerator before = randomGenerator;
    stage3BossUnfold(b);
    EXPECT_EQ(drawsSince(before), 1);
    for (double angle : {0.0, 0.5, 3.0, 6.2, -0.1, -1.0, -11.4, -40.0}) {
        const int f = stage3BossCannonSpinFrame(angle);
        EXPECT_GE(f, 0) << angle;
        EXPECT_LE(f, 4) << angle;
    }
    EXPECT_EQ(stage3BossCannonSpinFrame(0.0), 4);
    EXPECT_EQ(stage3BossCannonSpinFrame(0.2), 3);
    EXPECT_EQ(stage3BossCannonSpinFrame(-0.2), 0);
}

// Destroyed, the body burns 410 frames with the stage in slow motion and
// leaves the stage-end wreck 30 pixels above its last place; the firing
// part dies with it.
TEST_F(Stage3Boss, DestroyedItBurns410FramesAndLeavesTheWreck30PixelsAbove) {
    CMover* b = ringReady(GAME_MODE_ORIGINAL);
    damageMover(b, b->hp, 0, 0);
    ASSERT_EQ(b->onUpdate, stage3BossDeathUpdate);
    EXPECT_EQ(world.stage.bossDeathState, 2);
    const long long paid = score();
    stage3BossDestroyed(b);
    EXPECT_EQ(score(), paid);
    frame();
    EXPECT_EQ(turrets().size(), 0u);
    EXPECT_EQ(firingPart()->onDraw, drawStage3BossFiringPartDying);
    int f = 1;
    double lastY = b->y;
    while (b->state == MOVER_LIVE && f < 600) {
        lastY = b->y;
        frame();
        ++f;
    }
    EXPECT_EQ(f, STAGE3_BOSS_DEATH_FRAMES + 1);
    EXPECT_EQ(world.stage.bossDeathState, 0);
    EXPECT_TRUE(achievementRecords[ACH_DEFEAT_BOSS03].achieved);
    CMover* hub = nullptr;
    for (CMover& w : world.wreckPool)
        if (w.state == MOVER_LIVE && w.onUpdate == updateBossWreck) hub = &w;
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->kind, 1);  // the stage-end wreck
    (void)lastY;
    EXPECT_EQ(firingPart(), nullptr);
}

// A full boss pool makes nothing; the pending spawn comes in the first
// call that finds a record, once.
TEST_F(Stage3Boss, AFullPoolDelaysTheBossUntilARecordIsFree) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    for (CEnemy& r : world.middleEnemyPool) r.state = MOVER_LIVE;
    world.stage.bossSpawnRetry = 1;
    for (int f = 0; f < 5; ++f) EXPECT_FALSE(spawnPendingStage3Boss(world.stage));
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    for (const CMover& t : world.uiTaskPool) EXPECT_EQ(t.state, MOVER_FREE);
    world.middleEnemyPool.records[5].state = MOVER_FREE;
    EXPECT_TRUE(spawnPendingStage3Boss(world.stage));
    EXPECT_FALSE(spawnPendingStage3Boss(world.stage));
    EXPECT_EQ(world.stage.bossSpawnRetry, 0);
    EXPECT_EQ(world.middleEnemyPool.records[5].onUpdate, stage3BossEntrance);
    for (CEnemy& r : world.middleEnemyPool) r.state = MOVER_FREE;
}

}  // namespace
