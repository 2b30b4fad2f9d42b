// Middle enemy 07: the fire hold it keeps over the other enemies, the cut
// of its hit points, its waves widening with every lost pod, its pods'
// streams and the random draws of its wreck.
#include <cmath>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/sim/sim.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"
#include "support/still_enemy_world.hpp"

namespace {

using MiddleEnemy07 = StillEnemyWorld;

// The 8-record pool's first free record is the gunship's when the pool is empty.
CMover* gunship() { return &world.bossPool.records[0]; }

CMover* pod(CMover* body, int i) { return body->children[MIDDLE_ENEMY07_FIRST_POD_SLOT + i]; }

int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

// A gunship on the field above the fire line of its pods.
CMover* spawnHigh() {
    spawnMiddleEnemy07(360, -300, 0, 0);
    CMover* e = gunship();
    EXPECT_EQ(e->state, MOVER_LIVE);
    return e;
}

TEST_F(MiddleEnemy07, ItSpawnsWithThreeMountPointsAndFourPodsUnderItsWings) {
    spawnMiddleEnemy07(360, -512, 0, 6);
    CMover* e = gunship();
    ASSERT_EQ(e->state, MOVER_LIVE);
    EXPECT_EQ(e->hp, 250000);
    EXPECT_EQ(e->height, 90);
    ASSERT_NE(e->shadow, nullptr);
    // Mount points first, then the pods, all in the small-enemy pool.
    const int locks[3] = {12, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const CEnemy& m = world.smallEnemyPool.records[i];
        EXPECT_TRUE(isMountPoint(&m));
        EXPECT_EQ(m.lockCapacity, locks[i]);
    }
    const struct {
        int frame;
        double dx;
        double dy;
    } places[MIDDLE_ENEMY07_PODS] = {{2, -47, 45}, {3, 47, 45}, {0, -26, 85}, {1, 26, 85}};
    for (int i = 0; i < MIDDLE_ENEMY07_PODS; ++i) {
        SCOPED_TRACE(i);
        CMover* p = pod(e, i);
        ASSERT_EQ(p, &world.smallEnemyPool.records[3 + i]);
        EXPECT_EQ(p->frame, places[i].frame);
        EXPECT_DOUBLE_EQ(p->x, 360 + places[i].dx);
        EXPECT_DOUBLE_EQ(p->y, -512 + places[i].dy);
        EXPECT_EQ(p->hp, 3500);
        EXPECT_EQ(p->killScore, 10000);
    }
    EXPECT_EQ(middleEnemy07LostPods(e), 0);
}

TEST_F(MiddleEnemy07, WhileItLivesTheOtherEnemiesHoldTheirFireEvenWhenTheHoldIsCleared) {
    // A warship cannon in a frame it fires in: five bullets when free.
    for (const bool gunshipOnField : {false, true}) {
        SCOPED_TRACE(gunshipOnField ? "with the gunship" : "alone");
        clearAllPools(world, false);
        enemyFireHold = 0;
        spawnMiddleEnemy12(360, 290 + 13, 0, 0);
        CMover* warship = &world.bossPool.records[0];
        warship->noCollision = 0;
        if (gunshipOnField) {
            spawnMiddleEnemy07(360, -300, 0, 0);
            CMover* e = &world.bossPool.records[1];
            e->onUpdate(e);
            EXPECT_EQ(enemyFireHold, 1);
            // Another object clears the hold; the next frame sets it again.
            enemyFireHold = 0;
            e->onUpdate(e);
        }
        CMover* cannon = warship->children[0];
        cannon->age = 49;
        cannon->onUpdate(cannon);
        EXPECT_EQ(liveBullets(), gunshipOnField ? 0 : 5);
    }
}

// On the screen: the wreck's margins are narrower than the body's.
CMover* spawnOnScreen() {
    spawnMiddleEnemy07(360, 150, 0, 0);
    return gunship();
}

TEST_F(MiddleEnemy07, TheWreckKeepsTheHoldSetUntilItsBurstWhileNothingSetsItAgain) {
    CMover* e = spawnOnScreen();
    e->onUpdate(e);
    damageMover(e, e->hp, 0, 0);
    ASSERT_EQ(e->onUpdate, updateMiddleEnemy07Wreck);
    while (e->state == MOVER_LIVE && e->age < 200) {
        ASSERT_EQ(enemyFireHold, 1) << "at wreck age " << e->age;
        e->onUpdate(e);
    }
    EXPECT_EQ(e->age, 111);
    EXPECT_EQ(enemyFireHold, 0) << "the burst lifts the hold";
    EXPECT_EQ(e->boxLeft, 80) << "widened for the star burst";
    EXPECT_EQ(e->boxRight, 80);
    EXPECT_EQ(e->boxUp, 64);

    // Cleared by someone else during the sinking, the hold stays clear.
    clearAllPools(world, false);
    e = spawnOnScreen();
    e->onUpdate(e);
    damageMover(e, e->hp, 0, 0);
    enemyFireHold = 0;
    for (int n = 0; n < 50; ++n) e->onUpdate(e);
    EXPECT_EQ(enemyFireHold, 0);
}

TEST_F(MiddleEnemy07, LeavingAliveLiftsTheHoldAtOnceButAWreckLeavingBeforeItsBurstKeepsIt) {
    CMover* e = spawnHigh();
    e->onUpdate(e);
    e->x = 1000;
    e->onUpdate(e);
    EXPECT_NE(e->state, MOVER_LIVE);
    EXPECT_EQ(enemyFireHold, 0);

    // Kept as it always was: only the burst lifts the hold of a wreck.
    clearAllPools(world, false);
    spawnMiddleEnemy07(360, 600, 0, 0);
    e = gunship();
    e->onUpdate(e);
    damageMover(e, e->hp, 0, 0);
    ASSERT_EQ(e->onUpdate, updateMiddleEnemy07Wreck);
    while (e->state == MOVER_LIVE && e->age < 200) e->onUpdate(e);
    EXPECT_LT(e->age, 111) << "released by the margins before the burst";
    EXPECT_EQ(enemyFireHold, 1);
}

// The script's pan moves neither the body nor its wreck; the ships' pan does.
TEST_F(MiddleEnemy07, TheBodyAndItsWreckMoveWithTheShipPanOnly) {
    for (const bool wreck : {false, true}) {
        SCOPED_TRACE(wreck ? "wreck" : "body");
        clearAllPools(world, false);
        CMover* e = spawnOnScreen();
        e->onUpdate(e);
        if (wreck) damageMover(e, e->hp, 0, 0);
        e->vx = 0;
        world.stage.panSpeedA = 5;
        world.stage.panSpeedB = 1;
        const double x = e->x;
        e->onUpdate(e);
        world.stage.panSpeedA = world.stage.panSpeedB = 0;
        // The wreck shakes by two pixels: right on even ages.
        const double shake = wreck ? (e->age % 2 == 0 ? 2.0 : -2.0) : 0.0;
        EXPECT_DOUBLE_EQ(e->x, x + 1 + shake);
    }
}

TEST_F(MiddleEnemy07, TheHitPointsDropToATwentiethAtTheCutAgeAndDrainToTwoThousand) {
    struct Case {
        const char* name;
        GameMode mode;
        int age;     // the age of the cut
        int before;  // hit points as the cut comes; -1: untouched since the spawn
        int maxHp;   // after the cut
        int hp;      // after the cut and the frame's drain
    };
    const int untouched = 250000 - 15 * 289;  // 245665: the drain of ages 1..289
    const Case cases[] = {
        {"ORIGINAL, 200000 left", GAME_MODE_ORIGINAL, 290, 200000, 10000, 9985},
        {"ORIGINAL, untouched: a little over 12000", GAME_MODE_ORIGINAL, 290, -1, untouched / 20, untouched / 20 - 15},
        {"UNLIMITED cuts later", GAME_MODE_UNLIMITED, 350, 200000, 10000, 9985},
        {"BOOST", GAME_MODE_BOOST, 290, 200019, 10000, 9985},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        CMover* e = spawnHigh();
        if (c.before < 0) {
            for (int n = 0; n < c.age - 1; ++n) e->onUpdate(e);
        } else {
            e->age = c.age - 1;
            e->hp = c.before;
        }
        ASSERT_EQ(e->maxHp, 250000) << "no cut before its age";
        e->onUpdate(e);
        EXPECT_EQ(e->maxHp, c.maxHp);
        EXPECT_EQ(e->hp, c.hp);
        e->onUpdate(e);
        EXPECT_EQ(e->maxHp, c.maxHp) << "one cut only";
    }
    // The drain stops once 2000 or fewer are left.
    for (const int hp : {2000, 2001}) {
        clearAllPools(world, false);
        CMover* e = spawnHigh();
        e->hp = hp;
        e->onUpdate(e);
        EXPECT_EQ(e->hp, hp == 2000 ? 2000 : 1986);
    }
}

TEST_F(MiddleEnemy07, ACutToNothingSkipsTheDestroyedCallbackUntilTheNextHit) {
    CMover* e = spawnHigh();
    e->age = 289;
    e->hp = 19;
    e->onUpdate(e);
    EXPECT_EQ(e->hp, 0);
    EXPECT_EQ(e->state, MOVER_LIVE);
    EXPECT_EQ(e->onUpdate, updateMiddleEnemy07) << "kept: a direct cut does not destroy it";
    EXPECT_EQ(scoreCounters.killCount, 0);
    damageMover(e, 1, 0, 0);
    EXPECT_EQ(e->onUpdate, updateMiddleEnemy07Wreck);
    EXPECT_EQ(scoreCounters.killCount, 1);
}

// The bullets of the body alone at each age of one period, with no pod lost.
TEST_F(MiddleEnemy07, TheWavesFireTheirVolleysByMode) {
    struct Case {
        const char* name;
        GameMode mode;
        unsigned char novice;
        int period;
        std::vector<int> ages;  // age mod period of the volleys
        int perFan;
    };
    const Case cases[] = {
        {"UNLIMITED", GAME_MODE_UNLIMITED, 0, 90, {70, 72, 74, 76, 78, 80, 82, 84}, 5},
        {"UNLIMITED NOVICE", GAME_MODE_UNLIMITED, 1, 90, {70, 72, 74, 76, 78, 80, 82, 84}, 5},
        {"BOOST", GAME_MODE_BOOST, 0, 120, {70, 75, 80, 85, 90, 95, 100, 105}, 3},
        {"BOOST NOVICE", GAME_MODE_BOOST, 1, 120, {70, 75, 80, 85, 90, 95}, 2},
        {"ORIGINAL", GAME_MODE_ORIGINAL, 0, 90, {70, 72, 74, 76, 78, 80, 82, 84}, 1},
        {"TIME ATTACK NOVICE", GAME_MODE_TIME_ATTACK, 1, 90, {70, 72, 74, 76, 78, 80, 82, 84}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        playSession.noviceFlag = c.novice;
        spawnMiddleEnemy07(360, 150, 0, 0);
        CMover* e = gunship();
        e->age = 2 * c.period;  // the cut is long past
        std::vector<int> ages;
        for (int n = 0; n < c.period; ++n) {
            const int before = liveBullets();
            e->onUpdate(e);
            const int fired = liveBullets() - before;
            if (fired == 0) continue;
            ages.push_back(e->age % c.period);
            EXPECT_EQ(fired, 2 * c.perFan) << "at " << e->age % c.period;
        }
        EXPECT_EQ(ages, c.ages);
    }
}

TEST_F(MiddleEnemy07, EveryLostPodWidensTheNextWaveAndAllFourLostGiveFansOfThirteen) {
    playSession.gameMode = GAME_MODE_UNLIMITED;
    for (int lost = 0; lost <= MIDDLE_ENEMY07_PODS; ++lost) {
        SCOPED_TRACE(testing::Message() << lost << " lost");
        clearAllPools(world, false);
        spawnMiddleEnemy07(360, 150, 0, 0);
        CMover* e = gunship();
        // Released, unlinked, or never spawned: each counts as lost.
        for (int i = 0; i < lost; ++i) {
            CMover* p = pod(e, i);
            if (i == 1) {
                p->parent = nullptr;
            } else if (i == 2) {
                e->children[MIDDLE_ENEMY07_FIRST_POD_SLOT + i] = nullptr;
            } else {
                p->release();
            }
        }
        EXPECT_EQ(middleEnemy07LostPods(e), lost);
        e->age = 90 * 4 + 69;
        e->onUpdate(e);
        EXPECT_EQ(liveBullets(), 2 * (5 + 2 * lost));
    }
    // A pod lost during a wave widens only the next one.
    clearAllPools(world, false);
    spawnMiddleEnemy07(360, 150, 0, 0);
    CMover* e = gunship();
    e->age = 90 * 4 + 69;
    e->onUpdate(e);
    pod(e, 0)->release();
    int before = liveBullets();
    e->onUpdate(e);
    e->onUpdate(e);
    EXPECT_EQ(liveBullets() - before, 2 * 5) << "the volley at 72";
    while (e->age % 90 != 69) e->onUpdate(e);
    before = liveBullets();
    e->onUpdate(e);
    EXPECT_EQ(liveBullets() - before, 2 * 7);
}

TEST_F(MiddleEnemy07, EachPodFiresItsStreamInTurnOnceLowEnough) {
    struct Case {
        const char* name;
        GameMode mode;
        unsigned char novice;
        int period;
        int bullets;  // from the four pods in one period
    };
    const Case cases[] = {
        // Phases 0, 5, 10, 15 of 20, eight shots each: the last pod's burst
        // is cut to five by the period.
        {"ORIGINAL", GAME_MODE_ORIGINAL, 0, 20, 8 + 8 + 8 + 5},
        {"ORIGINAL NOVICE", GAME_MODE_ORIGINAL, 1, 50, 4 * 5},
        {"UNLIMITED crosses", GAME_MODE_UNLIMITED, 0, 20, 4 * (8 + 8 + 8 + 5)},
        {"BOOST", GAME_MODE_BOOST, 0, 96, 4 * 8},
        {"BOOST NOVICE", GAME_MODE_BOOST, 1, 128, 4 * 4},
        {"TIME ATTACK", GAME_MODE_TIME_ATTACK, 0, 20, 8 + 8 + 8 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        playSession.noviceFlag = c.novice;
        spawnMiddleEnemy07(360, 100, 0, 0);
        CMover* e = gunship();
        for (int i = 0; i < MIDDLE_ENEMY07_PODS; ++i) {
            CMover* p = pod(e, i);
            for (int n = 0; n < c.period; ++n) p->onUpdate(p);
        }
        EXPECT_EQ(liveBullets(), c.bullets);
    }
    // Above y 80 no pod fires; a pod the body no longer holds fires at phase 0.
    clearAllPools(world, false);
    spawnMiddleEnemy07(360, 79 - 45, 0, 0);
    CMover* e = gunship();
    for (int n = 0; n < 20; ++n) pod(e, 0)->onUpdate(pod(e, 0));
    EXPECT_EQ(liveBullets(), 0);
    CMover* last = pod(e, 3);
    e->children[MIDDLE_ENEMY07_FIRST_POD_SLOT + 3] = nullptr;
    std::vector<int> ages;
    for (int n = 0; n < 20; ++n) {
        const int before = liveBullets();
        last->onUpdate(last);
        if (liveBullets() > before) ages.push_back(last->age % 20);
    }
    EXPECT_EQ(ages, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0}));
}

TEST_F(MiddleEnemy07, InBoostThePodsFireStraightDownElsewhereAlongTheSwayingAngle) {
    for (const GameMode mode : {GAME_MODE_BOOST, GAME_MODE_ORIGINAL}) {
        SCOPED_TRACE(mode);
        clearAllPools(world, false);
        playSession.gameMode = mode;
        spawnMiddleEnemy07(360, 100, 0, 0);
        CMover* p = pod(gunship(), 0);
        p->age = 479;  // the next update is the first shot of the burst in both modes
        p->onUpdate(p);
        const CMover* b = firstLiveRecord(world.bulletPoolA);
        ASSERT_NE(b, nullptr);
        const double expected =
            mode == GAME_MODE_BOOST ? 1.570796327 : 1.570796327 + 1.5 * std::sin(0.025 * p->age + (p->serial % 4));
        EXPECT_NEAR(std::atan2(b->vy, b->vx), expected, 1e-9);
        EXPECT_DOUBLE_EQ(b->x, p->x);
        EXPECT_DOUBLE_EQ(b->y, p->y + 30) << "shot 0 starts 30 below the pod";
    }
}

TEST_F(MiddleEnemy07, AShotDownPodPaysButPodsTakenWithTheBodyPayNothing) {
    CMover* e = spawnHigh();
    CMover* p = pod(e, 1);
    damageMover(p, 3500, 0, 0);
    EXPECT_NE(p->state, MOVER_LIVE);
    EXPECT_EQ(scoreCounters.killCount, 1);
    EXPECT_EQ(middleEnemy07LostPods(e), 1);
    damageMover(e, e->hp, 0, 0);
    EXPECT_EQ(scoreCounters.killCount, 2) << "the body pays at once";
    for (int i = 0; i < MIDDLE_ENEMY07_PODS; ++i) pod(e, i)->onUpdate(pod(e, i));
    EXPECT_EQ(scoreCounters.killCount, 2);
    for (int i = 0; i < MIDDLE_ENEMY07_PODS; ++i) EXPECT_NE(pod(e, i)->state, MOVER_LIVE);
    EXPECT_EQ(liveBullets(), 0);
}

// Only the wreck's own update: the draws of its sixth frames and its burst.
TEST_F(MiddleEnemy07, TheWreckDrawsOnlyEverySixthFrameUntil78AndAtItsBurst) {
    CMover* e = spawnOnScreen();
    e->onUpdate(e);
    damageMover(e, e->hp, 0, 0);
    seedRandom(7);
    std::vector<int> drawingAges;
    std::vector<std::uint64_t> flareDraws;
    std::uint64_t burstDraws = 0;
    while (e->state == MOVER_LIVE && e->age < 200) {
        const std::uint64_t before = randomGenerator.drawCount;
        e->onUpdate(e);
        const std::uint64_t drawn = randomGenerator.drawCount - before;
        if (drawn == 0) continue;
        drawingAges.push_back(e->age);
        if (e->age < 111) {
            flareDraws.push_back(drawn);
        } else {
            burstDraws = drawn;
        }
    }
    std::vector<int> expectedAges;
    for (int age = 6; age < 80; age += 6) expectedAges.push_back(age);
    expectedAges.push_back(111);
    EXPECT_EQ(drawingAges, expectedAges);
    // Two points of four draws, each spawning a spinning piece, and two sounds.
    for (const std::uint64_t n : flareDraws) EXPECT_EQ(n, 2u * (4 + 1) + 2);
    EXPECT_GT(burstDraws, 20u * 6) << "the burst's twenty sprites and more";
}

}  // namespace
