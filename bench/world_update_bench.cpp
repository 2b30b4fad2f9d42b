// One world update with every enemy, bullet, effect and star pool full (and
// the shot pools, so the shot-against-enemy tests run at their most): the
// median time of a frame, its share of the 16.67 ms frame (goal: at most
// 3 %), and the allocations made by the passes (goal: none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "allocation_counter.hpp"
#include "core/input/input.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"

namespace {

const int NO_IMAGES[1] = {-1};
constexpr double FRAME_MS = 1000.0 / 60.0;

void moveRecord(CMover* m) { m->update(); }
void moveShot(CMyShot* s) { s->update(); }
void keepShot(CMyShot*) {}
void keepRecord(CMover*) {}

// Every record of every pool live and still: the motion step runs in full but
// nothing leaves the field, so each frame costs the same. Enemies are too
// strong to die; shots lie over the enemies and stay after hitting; bullets
// and stars keep away from the ships.
void fillWorld() {
    constructWorldObjects();
    clearAllPools(world, false);
    world.stage = StageContext{};
    world.stage.panFollowsShips = 1;
    playSession.gameMode = GAME_MODE_ORIGINAL;
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_PLAYING;
    playSession.playerStock[0] = playSession.playerStock[1] = 2;
    initPlayerShip(&world.ship1, SHIP_TYPE_I, &inputRecords[0]);
    initPlayerShip(&world.ship2, SHIP_TYPE_II, &inputRecords[1]);
    resetShipOptions(&world.ship1);
    resetShipOptions(&world.ship2);
    seedRandom(1);
    forEachPool(world, [](auto& pool) {
        for (auto& r : pool.records) {
            const int y = 20 + randomUpTo(280);
            const int x = 180 + randomUpTo(360);
            initMoverAt(&r, NO_IMAGES, x, y, 0, 0);
            r.onUpdate = moveRecord;
            r.onHit = keepRecord;
            r.hp = r.maxHp = 1000000000;
        }
    });
    for (CMyShot& s : world.mainShotPool) {
        s.shotUpdate = moveShot;
        s.shotHit = keepShot;
        s.aimShip = &world.ship1;
        s.damage = 1;
    }
    for (CMyShot& s : world.lockShotPool) {
        s.shotUpdate = moveShot;
        s.shotHit = keepShot;
        s.aimShip = &world.ship2;
        s.killCode = 3;
        s.link = &world.smallEnemyPool.records[0];
    }
    world.smallEnemyPool.records[0].lockCount1P = 1;
    clearSlowMotionState();
}

void BM_UpdateWorldWithFullPools(benchmark::State& state) {
    fillWorld();
    for (int i = 0; i < 30; ++i) updateWorld(world);  // settle (hit flags, ages)
    std::vector<double> frameMs;
    frameMs.reserve(1 << 20);
    const long allocationsBefore = allocationsSoFar();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        updateWorld(world);
        const auto end = std::chrono::steady_clock::now();
        if (frameMs.size() < frameMs.capacity())
            frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    const long allocations = allocationsSoFar() - allocationsBefore;
    std::sort(frameMs.begin(), frameMs.end());
    const double median = frameMs.empty() ? 0.0 : frameMs[frameMs.size() / 2];
    int live = 0;
    forEachPool(world, [&](auto& pool) {
        for (auto& r : pool.records) live += r.state == MOVER_LIVE;
    });
    state.counters["median_ms"] = median;
    state.counters["percent_of_frame"] = 100.0 * median / FRAME_MS;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["live_records"] = live;
}
BENCHMARK(BM_UpdateWorldWithFullPools)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
