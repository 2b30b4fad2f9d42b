#pragma once
// A clean world for the effect tests: empty pools, no stage pans, a seeded
// generator, serial 0; helpers to count the numbers a spawn drew, to fill a
// pool and to run a record's update until it is released.
#include <gtest/gtest.h>

#include <cstring>

#include "core/effects/effects.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"

// How many words were drawn since `before` (replays the generator from there).
inline int drawsSince(const RandomGenerator& before) {
    const RandomGenerator now = randomGenerator;
    randomGenerator = before;
    int n = 0;
    while (n < 200000 && (randomGenerator.index != now.index ||
                          std::memcmp(randomGenerator.state, now.state, sizeof now.state) != 0)) {
        nextRandomWord();
        ++n;
    }
    randomGenerator = now;
    return n;
}

template <class T, int N>
int liveCount(Pool<T, N>& pool) {
    int n = 0;
    for (T& r : pool) n += r.state == MOVER_LIVE;
    return n;
}

// Every record but `leaveFree` of them is taken.
template <class T, int N>
void fillPool(Pool<T, N>& pool, int leaveFree = 0) {
    for (int i = 0; i < N - leaveFree; ++i) pool.records[i].state = MOVER_LIVE;
}

template <class T, int N>
CMover* firstLive(Pool<T, N>& pool) {
    for (T& r : pool)
        if (r.state == MOVER_LIVE) return &r;
    return nullptr;
}

// Updates until the record is no longer live; the number of updates it took
// (limit + 1 when it outlived the limit).
inline int updatesUntilReleased(CMover* m, int limit = 1000) {
    for (int n = 1; n <= limit; ++n) {
        m->onUpdate(m);
        if (m->state != MOVER_LIVE) return n;
    }
    return limit + 1;
}

class EffectWorld : public ::testing::Test {
protected:
    void SetUp() override { resetEffectWorld(); }
    void TearDown() override { resetEffectWorld(); }

    static void resetEffectWorld() {
        // Effects read the ships (a ship in break spawns no red shower): an
        // earlier test may have left one in any state.
        world.ship1 = CMyShip{};
        world.ship2 = CMyShip{};
        constructWorldObjects();
        clearAllPools(world, false);
        wipeFreeRecords(world);  // and what the records kept from earlier tests
        clearPool(world.muzzleFlashPool);  // the pool clears spare a transition's shutter pieces
        world.stage = StageContext{};
        // Beams and bullets read the enemies' cancel words: a game run
        // before this test may have left a cancel going.
        enemyState = EnemyState{};
        latestBulletCancel = nullptr;
        serialCounter = 0;
        seedRandom(20240601);
    }
};
