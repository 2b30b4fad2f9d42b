#pragma once
// Stand-in targets and a small world frame for the lock-on tests: the ship,
// the enemy pools with the lock-on shots' contact rule (a lock-on shot hits
// only the record it is linked to), then the shot, trail and marker pools,
// in the order the world update runs them.
#include <cstring>
#include <utility>
#include <vector>

#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/lockon/lockon.hpp"
#include "support/player_fixture.hpp"

inline int standInKills = 0;
inline void killStandIn(CMover* m) {
    standInKills += 1;
    destroyMover(m, true);
}

template <class T, int N>
T* spawnStandInIn(Pool<T, N>& pool, double x, double y, int hp) {
    T* e = allocateFromPool(false, world, pool);
    if (e == nullptr) return nullptr;
    initMoverAt(e, nullptr, x, y, 0, 0);
    e->hp = e->maxHp = hp;
    e->onHit = killStandIn;
    return e;
}

inline CEnemy* spawnStandIn(double x, double y, int hp) { return spawnStandInIn(world.smallEnemyPool, x, y, hp); }

template <class T, int N>
void updatePlainPool(Pool<T, N>& pool) {
    for (T& r : pool) {
        if (r.state == MOVER_RELEASED) r.state = MOVER_FREE;
        else if (r.state == MOVER_LIVE) r.onUpdate(&r);
    }
}

inline void updateLockShots() {
    for (CMyShot& s : world.lockShotPool) {
        if (s.state == MOVER_RELEASED) s.state = MOVER_FREE;
        else if (s.state == MOVER_LIVE) s.shotUpdate(&s);
    }
}

template <class T, int N>
void updateEnemiesWithLockShots(Pool<T, N>& pool) {
    for (T& e : pool) {
        if (e.state == MOVER_RELEASED) {
            e.state = MOVER_FREE;
            continue;
        }
        if (e.state != MOVER_LIVE) continue;
        e.onUpdate(&e);
        if (e.lockCount1P + e.lockCount2P <= 0) continue;
        for (CMyShot& s : world.lockShotPool)
            if (e.state == MOVER_LIVE && s.state == MOVER_LIVE && s.link == &e && boxesOverlap(&s, &e))
                hitEnemyWithShot(&e, &s);
    }
}

// One logical frame of the first ship with the buttons and of the pools.
inline void runLockWorldFrame(std::uint32_t buttons) {
    runFrame(&world.ship1, buttons);
    updateEnemiesWithLockShots(world.largeEnemyPool);
    updateEnemiesWithLockShots(world.smallEnemyPool);
    updateLockShots();
    updatePlainPool(world.trailPool);
    updatePlainPool(world.lockMarkerPool);
}

// How many words were drawn since the copy was taken.
inline int drawsSince(const RandomGenerator& before) {
    static RandomGenerator probe;
    probe = before;
    for (int n = 0; n < 100000; ++n) {
        if (probe.index == randomGenerator.index &&
            std::memcmp(probe.state, randomGenerator.state, sizeof probe.state) == 0)
            return n;
        std::swap(probe, randomGenerator);
        nextRandomWord();
        std::swap(probe, randomGenerator);
    }
    return -1;
}

template <class T, int N>
int liveIn(Pool<T, N>& pool) {
    int n = 0;
    for (const T& r : pool) n += r.state == MOVER_LIVE;
    return n;
}

// A grid of stand-ins in front of the ship.
inline std::vector<CEnemy*> standInGrid(int count, int hp) {
    std::vector<CEnemy*> out;
    for (int i = 0; i < count; ++i) out.push_back(spawnStandIn(220 + (i % 8) * 40, 160 + (i / 8) * 40, hp));
    return out;
}

// A TYPE-III gun of the first ship on the target, counted as in flight.
inline CMyShot* spawnTypeIIIGunFor(CMover* target) {
    CMyShot* g = spawnLockOnGun(world.ship1.x, world.ship1.y - 20, 4.5, 14, 1.2, 1.2, target, &world.ship1);
    if (g == nullptr) return nullptr;
    lockCountOfShip(target, &world.ship1) += 1;
    world.ship1.lockShotsInFlight += 1;
    return g;
}
