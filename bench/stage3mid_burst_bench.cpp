// The stage-3 mid-boss's heaviest frame: in UNLIMITED its main cannon opens
// its cycle's lasers and fires the burst of 128 groups of four, 512 bullets
// with their muzzle flashes and three draws each, in one world update. The
// frame before is set up again for every iteration (the bullets, flashes
// and lasers of the last burst cleared, the cannon one frame before t =
// 80). Goals: the burst frame's world update at most 1.5 ms (9 % of the
// 16.67 ms frame) with no allocation; drawing the world it leaves (the
// bullets, their flashes, the body and its parts) at most 4 ms on the GL
// renderer.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "allocation_counter.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "live_counts.hpp"
#include "platform/draw.hpp"
#include "platform/render/renderer.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"

namespace {

constexpr double FRAME_MS = 1000.0 / 60.0;
constexpr int BURST_EVE = 1279;  // the cannon's age the frame before t = 80

CMover* body = nullptr;
CMover* cannon = nullptr;

void setUpFight() {
    constructWorldObjects();
    clearAllPools(world, false);
    world.stage = StageContext{};
    playSession.gameMode = GAME_MODE_UNLIMITED;
    playSession.noviceFlag = 0;
    playSession.joinStates[0] = JOIN_PLAYING;
    playSession.joinStates[1] = JOIN_OUT;
    playSession.playerStock[0] = 9;
    stageProgress.stageNumber = 3;
    initPlayerShip(&world.ship1, SHIP_TYPE_I, &inputRecords[0]);
    world.ship1.x = 200;
    world.ship1.y = 460;
    seedRandom(1);
    spawnStage3MidBoss(400, 150);
    body = liveStage3MidBoss();
    for (CEnemy& c : world.enemyPartPool)
        if (c.state == MOVER_LIVE && c.onUpdate == updateStage3MidBossMainCannon) cannon = &c;
    clearSlowMotionState();
}

// The frame before the burst: last burst's bullets, flashes and lasers
// gone, the body back where it was, the cannon about to reach t = 80.
void eveOfBurst() {
    clearPool(world.bulletPoolA);
    clearPool(world.bulletPoolB);
    clearPool(world.muzzleFlashPool);
    clearPool(world.attachedEffectPool);
    clearPool(world.bigBlastPool);
    body->x = 400;
    body->y = 150;
    body->age = 1000;
    body->hp = body->maxHp;
    cannon->age = BURST_EVE;
    cannon->hp = cannon->maxHp;
}

// The images the frame draws, every cell of each.
void setImages(int image) {
    struct Table {
        int* slots;
        int cells;
    };
    for (const Table& t : {Table{bullet33Slots, 4}, Table{bullet59Slots, 4}, Table{flashSlots, 3},
                           Table{stage03MiddleBossBaseSlots, 8}, Table{stage03MiddleBossMainCannonSlots, 32},
                           Table{cannonBaseSlots, 9}})
        for (int i = 0; i < t.cells; ++i) t.slots[i] = image;
}

void BM_Stage3MidBossBurstFrame(benchmark::State& state) {
    setUpFight();
    if (body == nullptr || cannon == nullptr) {
        state.SkipWithError("no mid-boss");
        return;
    }
    std::vector<double> frameMs;
    frameMs.reserve(1 << 16);
    long allocations = 0;
    int bullets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        eveOfBurst();
        const long before = allocationsSoFar();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        updateWorld(world);
        const auto end = std::chrono::steady_clock::now();
        state.PauseTiming();
        allocations += allocationsSoFar() - before;
        bullets = liveBullets();
        if (frameMs.size() < frameMs.capacity())
            frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        state.ResumeTiming();
    }
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = frameMs.empty() ? 0.0 : frameMs[frameMs.size() / 2];
    state.counters["goal_ms"] = 1.5;
    state.counters["percent_of_frame"] = 100.0 * state.counters["median_ms"] / FRAME_MS;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["burst_bullets"] = bullets;
}
BENCHMARK(BM_Stage3MidBossBurstFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_DrawStage3MidBossBurstFrame(benchmark::State& state) {
    if (!offscreen_gl::open() || !renderer::start(640, 480)) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    // One picture for every image the frame draws, so that nothing is skipped.
    std::vector<unsigned char> rgba(32 * 32 * 4, 200);
    const int image = createImageFromPixels(32, 32, rgba.data());
    setImages(image);
    settings.screenLayout = 0;
    resetLayoutPlacement();
    setUpFight();
    eveOfBurst();
    updateWorld(world);
    const int bullets = liveBullets();
    std::vector<double> frameMs;
    frameMs.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        clearDrawTarget();
        drawWorld(world);
        renderer::flush();
        const auto end = std::chrono::steady_clock::now();
        if (frameMs.size() < frameMs.capacity())
            frameMs.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["median_ms"] = frameMs.empty() ? 0.0 : frameMs[frameMs.size() / 2];
    state.counters["goal_ms"] = 4.0;
    state.counters["percent_of_frame"] = 100.0 * state.counters["median_ms"] / FRAME_MS;
    state.counters["burst_bullets"] = bullets;
    setImages(-1);
}
BENCHMARK(BM_DrawStage3MidBossBurstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
