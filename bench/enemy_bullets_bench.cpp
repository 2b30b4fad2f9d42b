// The enemy-bullet layer at its busiest: both bullet pools full while a row
// of shooters fires fans every frame (the spawns then find no record), the
// bullets moving with their trails and tested against both ships. Goals: the
// world update at most 0.5 ms, no allocation in the passes; drawing the 768
// bullets with their break trails at most 4 ms on the GL renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "allocation_counter.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "platform/render/renderer.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"

namespace {

constexpr double FRAME_MS = 1000.0 / 60.0;
int bulletImage[6] = {-1, -1, -1, -1, -1, -1};

// A still shooter firing a slow fan of 24 every frame.
void fanShooter(CMover* s) {
    fireBulletFan(bulletImage, 1, FLASH_RED, s, static_cast<unsigned char>(s->serial % 2), s->x, s->y, 1.570796327,
                  0.05, 0.25, 1.0, 1.0, 6, 24);
}

void fillBulletWorld() {
    constructWorldObjects();
    clearAllPools(world, false);
    world.stage = StageContext{};
    playSession.gameMode = GAME_MODE_BOOST;
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_PLAYING;
    playSession.playerStock[0] = playSession.playerStock[1] = 2;
    initPlayerShip(&world.ship1, SHIP_TYPE_I, &inputRecords[0]);
    initPlayerShip(&world.ship2, SHIP_TYPE_II, &inputRecords[1]);
    world.ship1.breakState = world.ship2.breakState = BREAK_ON;
    seedRandom(1);
    for (int i = 0; i < 16; ++i) {
        CEnemy* s = spawnEnemyRecord(ENEMY_POOL_PART, LIST_BACK, nullptr, 190 + 22 * i, 40 + 5 * i, 0, 0);
        s->onUpdate = fanShooter;
    }
    clearSlowMotionState();
}

void BM_BulletPassWithFullPools(benchmark::State& state) {
    fillBulletWorld();
    for (int i = 0; i < 60; ++i) updateWorld(world);  // until both pools are full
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
    int live = 0;
    for (const CEnemyBullet& b : world.bulletPoolA) live += b.state == MOVER_LIVE;
    for (const CEnemyBullet& b : world.bulletPoolB) live += b.state == MOVER_LIVE;
    state.counters["median_ms"] = frameMs.empty() ? 0.0 : frameMs[frameMs.size() / 2];
    state.counters["goal_ms"] = 0.5;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["live_bullets"] = live;
    state.counters["percent_of_frame"] = 100.0 * state.counters["median_ms"] / FRAME_MS;
}
BENCHMARK(BM_BulletPassWithFullPools)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_DrawFullBulletPoolsWithTrails(benchmark::State& state) {
    if (!offscreen_gl::open() || !renderer::start(640, 480)) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    std::vector<unsigned char> rgba(16 * 40 * 4, 200);
    const int image = createImageFromPixels(16, 40, rgba.data());
    for (int& slot : bulletImage) slot = image;
    for (int& slot : afterImageSlots) slot = image;
    settings.screenLayout = 0;
    resetLayoutPlacement();
    fillBulletWorld();
    for (int i = 0; i < 60; ++i) updateWorld(world);
    for (auto _ : state) {
        clearDrawTarget();
        drawEnemyBulletTrails(world);
        drawPool(world.bulletPoolB);
        drawPool(world.bulletPoolA);
        renderer::flush();
    }
    state.counters["goal_ms"] = 4.0;
    for (int& slot : bulletImage) slot = -1;
}
BENCHMARK(BM_DrawFullBulletPoolsWithTrails)->Unit(benchmark::kMillisecond);

}  // namespace
