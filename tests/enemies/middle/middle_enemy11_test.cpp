// Middle enemy 11: the controller's six pods, their ten-fold hit points
// until the controller's age 900, the survivors toughened and spaced evenly
// again after every pod lost, slots the full pool left empty, the pods'
// beat by serial, silence in time attack until the final rings, and two
// runs of a short life in the whole world update.
#include <cmath>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/sim/sim.hpp"
#include "support/large_enemy_run.hpp"
#include "support/still_enemy_world.hpp"

namespace {

using MiddleEnemy11 = StillEnemyWorld;

CMover* controller() { return &world.middleEnemyPool.records[0]; }

int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

void clearBullets() {
    clearPool(world.bulletPoolA);
    clearPool(world.bulletPoolB);
    clearPool(world.muzzleFlashPool);
}

// One pass over the 16-record pool, as the world update makes it.
void stepMiddlePool() {
    for (CEnemy& r : world.middleEnemyPool)
        if (r.state == MOVER_LIVE) r.onUpdate(&r);
}

// The controller spawned and the pool stepped until its age is reached.
CMover* ringAtAge(int age) {
    spawnMiddleEnemy11();
    CMover* c = controller();
    for (int n = 0; n < age + 10 && c->age < age; ++n) stepMiddlePool();
    return c;
}

std::vector<CMover*> survivors(CMover* c) {
    std::vector<CMover*> pods;
    for (int slot = 0; slot < MIDDLE_ENEMY11_PODS; ++slot) {
        CMover* p = c->children[slot];
        if (p != nullptr && p->hp > 0) pods.push_back(p);
    }
    return pods;
}

// Orbit angles fold into [0, 2 pi); each pod's next neighbour round the
// ring lies 360 / n degrees on.
void expectEvenlySpaced(const std::vector<CMover*>& pods) {
    const double step = 2 * 3.141592653589793 / pods.size();
    for (CMover* p : pods) {
        int neighbours = 0;
        for (CMover* q : pods) {
            const double d = std::remainder(q->frictionX - p->frictionX - step, 2 * 3.141592653589793);
            neighbours += std::abs(d) < 1e-4;
        }
        EXPECT_EQ(neighbours, 1) << "the pod of slot " << p->frictionY;
    }
}

TEST_F(MiddleEnemy11, SixPodsComeOutAHundredFramesApartTenTimesAsToughUntilTheControllerIsNineHundred) {
    CMover* c = ringAtAge(520);
    EXPECT_EQ(c->noCollision, 1);
    EXPECT_EQ(c->killScore, 0);
    const std::vector<CMover*> pods = survivors(c);
    ASSERT_EQ(pods.size(), 6u);
    for (int slot = 0; slot < MIDDLE_ENEMY11_PODS; ++slot) {
        const CMover* p = c->children[slot];
        EXPECT_EQ(p->parent, c);
        EXPECT_EQ(p->frictionY, slot);
        EXPECT_EQ(p->age, 520 - 10 - 100 * slot + 1) << "updated in the frame it came out";
        EXPECT_EQ(p->hp, 100000);
        EXPECT_EQ(p->itemKind, 4);
    }
    expectEvenlySpaced(pods);
    for (int n = 0; n < 400 && c->age < 900; ++n) stepMiddlePool();
    for (const CMover* p : pods) {
        EXPECT_EQ(p->hp, 10000);
        EXPECT_EQ(p->maxHp, 10000);
    }
}

TEST_F(MiddleEnemy11, EveryPodLostToughensAndRespacesTheSurvivors) {
    CMover* c = ringAtAge(520);
    // Lost in slot order 2, 0, 5, 3, 1: the respacing runs down from the
    // slot before the lost one and wraps.
    int lost = 0;
    for (int slot : {2, 0, 5, 3, 1}) {
        SCOPED_TRACE(slot);
        std::vector<CMover*> before = survivors(c);
        std::vector<int> hp;
        std::vector<double> speed;
        for (CMover* p : before) {
            hp.push_back(p->hp);
            speed.push_back(p->speed);
        }
        CMover* pod = c->children[slot];
        damageMover(pod, pod->hp, 0, 0);
        ++lost;
        EXPECT_EQ(c->pattern, lost);
        EXPECT_EQ(pod->onUpdate, sinkMiddleEnemy11Pod);
        EXPECT_EQ(pod->noCollision, 1);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            CMover* p = before[i];
            if (p == pod) continue;
            ++kept;
            EXPECT_EQ(p->hp, hp[i] - 1250 * lost + 13500);
            EXPECT_EQ(p->maxHp, p->hp);
            EXPECT_EQ(p->age, 140) << "charges again";
            EXPECT_DOUBLE_EQ(p->speed, speed[i] + 0.20000000298023224);
        }
        EXPECT_EQ(kept, static_cast<std::size_t>(MIDDLE_ENEMY11_PODS - lost));
        expectEvenlySpaced(survivors(c));
        if (lost == 3) {
            // 100000 x 1, less 1250 x 1, 2 and 3, plus 13500 three times.
            for (CMover* p : survivors(c)) EXPECT_EQ(p->hp, 100000 - 1250 - 2500 + 13500 * 2 + 13500 - 3750);
        }
    }
    const std::vector<CMover*> last = survivors(c);
    ASSERT_EQ(last.size(), 1u);
    const double angularSpeed = last[0]->angularSpeed;
    EXPECT_NEAR(angularSpeed, 0.010471975803375244 + 5 * 0.0034906586011250814, 1e-15);
    // The last pod changes nobody, and the controller goes next frame.
    damageMover(last[0], last[0]->hp, 0, 0);
    EXPECT_EQ(c->pattern, 6);
    stepMiddlePool();
    EXPECT_EQ(c->state, MOVER_RELEASED);
}

TEST_F(MiddleEnemy11, SlotsAFullPoolLeftEmptyAreSkippedWhenRespacing) {
    spawnMiddleEnemy11();
    CMover* c = controller();
    // Only two pods find a record: the rest of the pool is taken.
    for (int n = 0; n < 120; ++n) stepMiddlePool();
    ASSERT_NE(c->children[1], nullptr);
    for (CEnemy& r : world.middleEnemyPool)
        if (r.state == MOVER_FREE) initMover(&r, middleEnemy11MainSlots, 900, 900, 0, 0, 0, 0, 1.0);
    for (int n = 0; n < 420; ++n) {
        c->onUpdate(c);
        c->children[0]->onUpdate(c->children[0]);
        c->children[1]->onUpdate(c->children[1]);
    }
    for (int slot = 2; slot < MIDDLE_ENEMY11_PODS; ++slot) EXPECT_EQ(c->children[slot], nullptr);
    CMover* survivor = c->children[1];
    const int hp = survivor->hp;
    damageMover(c->children[0], c->children[0]->hp, 0, 0);
    EXPECT_EQ(survivor->hp, hp - 1250 + 13500);
    EXPECT_EQ(c->pattern, 1);
}

TEST_F(MiddleEnemy11, EachPodFiresOnItsOwnBeatOfTheSerial) {
    struct Case {
        GameMode mode;
        int period;  // with no pod lost
        bool byPhase;
    };
    for (const Case k : {Case{GAME_MODE_BOOST, 120, true}, Case{GAME_MODE_ORIGINAL, 100, true},
                         Case{GAME_MODE_UNLIMITED, 40, false}}) {
        SCOPED_TRACE(k.mode);
        clearAllPools(world, false);
        playSession.gameMode = k.mode;
        CMover* c = ringAtAge(20);
        CMover* pod = c->children[0];
        std::vector<int> ages;
        for (int n = 0; n < 2 * k.period; ++n) {
            clearBullets();
            c->onUpdate(c);
            pod->onUpdate(pod);
            if (liveBullets() > 0) ages.push_back(pod->age);
        }
        ASSERT_EQ(ages.size(), 2u);
        EXPECT_EQ(ages[1] - ages[0], k.period);
        EXPECT_EQ(ages[0] % k.period, k.byPhase ? pod->serial % 10 : 0);
    }
}

TEST_F(MiddleEnemy11, ACountThatMakesAPeriodOfZeroFiresNothingInsteadOfDividingByIt) {
    // The controller's record read as another enemy's: its counter can be anything.
    struct Case {
        GameMode mode;
        unsigned char novice;
        int count;
    };
    for (const Case k : {Case{GAME_MODE_BOOST, 0, 6}, Case{GAME_MODE_BOOST, 1, 9}, Case{GAME_MODE_ORIGINAL, 1, 50}}) {
        SCOPED_TRACE(k.count);
        clearAllPools(world, false);
        playSession.gameMode = k.mode;
        playSession.noviceFlag = k.novice;
        CMover* c = ringAtAge(20);
        CMover* pod = c->children[0];
        c->pattern = k.count;
        int fired = 0;
        for (int n = 0; n < 60; ++n) {
            clearBullets();
            pod->onUpdate(pod);
            fired += liveBullets();
        }
        EXPECT_EQ(fired, 0);
    }
}

TEST_F(MiddleEnemy11, InTimeAttackThePodsAreSilentUntilTheFinalRings) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    CMover* c = ringAtAge(20);
    CMover* pod = c->children[0];
    int fired = 0;
    for (int n = 0; n < 300; ++n) {
        clearBullets();
        stepMiddlePool();
        fired += liveBullets();
    }
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(liveRecords(world.attachedEffectPool), 0) << "no charge and no laser";
    // Late in the controller's life: six rings of 24 on every sixtieth age.
    c->age = 4841;
    while (pod->age % 60 != 59) pod->onUpdate(pod);
    clearBullets();
    pod->onUpdate(pod);
    EXPECT_EQ(liveBullets(), 6 * 24);
    EXPECT_EQ(pod->noCollision, 1);
}

using MiddleEnemy11Run = LargeEnemyRuns;

LargeEnemyRun shortRingLife() {
    return runLargeEnemy([] { spawnMiddleEnemy11(); }, controller,
                         [](const CMover* e) { return e->state != MOVER_LIVE; }, 360, 320);
}

TEST_F(MiddleEnemy11Run, AShortLifeOfTheRingRunsTheSameTwice) {
    const LargeEnemyRun first = shortRingLife();
    EXPECT_EQ(first.deathFrame, -1) << "the controller outlives the run";
    EXPECT_GE(liveRecords(world.middleEnemyPool), 1 + 3);
    EXPECT_GT(liveRecords(world.attachedEffectPool), 0) << "the first pod's laser is out";
    const LargeEnemyRun second = shortRingLife();
    ASSERT_EQ(first.digests.size(), second.digests.size());
    for (std::size_t i = 0; i < first.digests.size(); ++i)
        ASSERT_EQ(first.digests[i], second.digests[i]) << "the runs part at frame " << i + 1;
}

}  // namespace
