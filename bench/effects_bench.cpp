// A frame with effectPool and effectOverflowPool full of live effects (big
// explosions, spark showers, flame puffs): the update pass and the draw pass,
// each next to the 16.7 ms frame budget. The draw figure covers what the
// effects draw themselves (rings, flames, electric sparks); the sheet frames
// go through the object draw callbacks.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "live_counts.hpp"
#include "platform/draw.hpp"
#include "platform/render/renderer.hpp"

namespace {

constexpr double FRAME_BUDGET_MS = 1000.0 / 60.0;

// A snapshot of both pools and the random generator. The sizes go with the world pools, as the
// copies below run over 512 and 768 records by index.
struct FullPools {
    Pool<CMover, 512> effect;
    Pool<CMover, 768> overflow;
    RandomGenerator random;
    int live = 0;
};

// Fills both pools through the spawners, then keeps a copy to start every frame from.
FullPools& fullPools() {
    // Only the first call fills the world. Later calls return the snapshot and leave the world as
    // it is, so the benchmarks run restore before they measure.
    static FullPools saved;
    static bool made = false;
    if (made) return saved;
    constructWorldObjects();
    clearAllPools(world, false);
    world.stage = StageContext{};
    seedRandom(777);
    // Ends at 512 live effects or after 64 rounds, whichever comes first. The multipliers spread
    // the explosions: round 7 gives x = 200 + 329 % 300 = 229 and y = 100 + 217 = 317.
    for (int i = 0; i < 64 && liveIn(world.effectPool) < 512; ++i) {
        spawnBigExplosion(200 + (i * 47) % 300, 100 + (i * 31) % 300, 18);
        spawnSmokePuff(18, 250 + i % 100, 300, 0, -1, 1);
    }
    for (int i = 0; i < 8 && liveIn(world.effectOverflowPool) < 768; ++i)
        spawnSparkShower(128, particleRedSlots, 0, 0, 360, 240, 0.98, 0.98, 1.0);
    for (int i = 0; i < 512; ++i) saved.effect.records[i] = world.effectPool.records[i];
    for (int i = 0; i < 768; ++i) saved.overflow.records[i] = world.effectOverflowPool.records[i];
    // Taken after the spawning, so updates that draw on this generator get the same numbers in
    // each iteration.
    saved.random = randomGenerator;
    saved.live = liveIn(world.effectPool) + liveIn(world.effectOverflowPool);
    made = true;
    return saved;
}

// Copies the records that are not live too, so effects that ended or appeared during a pass are
// undone as well.
void restore(FullPools& s) {
    for (int i = 0; i < 512; ++i) world.effectPool.records[i] = s.effect.records[i];
    for (int i = 0; i < 768; ++i) world.effectOverflowPool.records[i] = s.overflow.records[i];
    randomGenerator = s.random;
}

template <class T, int N>
void updateLive(Pool<T, N>& pool) {
    // The state is tested when the loop reaches a record, so one ended by an earlier update in the
    // same pass is skipped.
    for (T& r : pool)
        if (r.state == MOVER_LIVE) r.onUpdate(&r);
}

template <class T, int N>
void drawLive(Pool<T, N>& pool) {
    for (T& r : pool)
        if (r.state == MOVER_LIVE) r.onDraw(&r);
}

void reportBudget(benchmark::State& state, double totalMs, int live) {
    // For example, 100 ms over 50 iterations is 2 ms per frame, 12% of the budget.
    const double perFrame = totalMs / static_cast<double>(state.iterations());
    state.counters["live effects"] = live;
    state.counters["ms per frame"] = perFrame;
    state.counters["% of frame budget"] = 100.0 * perFrame / FRAME_BUDGET_MS;
}

void BM_UpdateFullEffectPools(benchmark::State& state) {
    FullPools& s = fullPools();
    double totalMs = 0;
    for (auto _ : state) {
        // Updating changes the pools, so each iteration starts from the snapshot, copied with the
        // library's clock stopped. The separate clock starts after the copy and feeds the
        // counters.
        state.PauseTiming();
        restore(s);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        updateLive(world.effectPool);
        updateLive(world.effectOverflowPool);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    reportBudget(state, totalMs, s.live);
}
BENCHMARK(BM_UpdateFullEffectPools)->Unit(benchmark::kMicrosecond);

// Stand-in pictures in the slots the effects draw from.
bool loadStandInImages() {
    std::vector<unsigned char> rgba(128 * 128 * 4);
    // A row of the large picture is 128 x 4 = 512 bytes, so i / 512 is its row number and varies
    // the pattern down the picture. The 64 x 64 picture takes the first 16,384 bytes of the same
    // buffer.
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>((i * 13) ^ (i / 512));
    const int ring = createImageFromPixels(128, 128, rgba.data());
    const int small = createImageFromPixels(64, 64, rgba.data());
    if (ring == -1 || small == -1) return false;
    for (int& slot : ringImages) slot = ring;
    for (int& slot : fire01AcSlots) slot = small;
    for (int* table : {biribiri01RedSlots, biribiri01GreenSlots, biribiri01BlueSlots, biribiri01YellowSlots})
        for (int i = 0; i < 14; ++i) table[i] = small;
    for (int* table : {biribiri02RedSlots, biribiri02GreenSlots, biribiri02BlueSlots, biribiri02YellowSlots})
        for (int i = 0; i < 15; ++i) table[i] = small;
    return true;
}

void BM_DrawFullEffectPools(benchmark::State& state) {
    // The || chain stops at the first failure, so the images are made only once the context and
    // the renderer are up.
    if (!offscreen_gl::open() || !renderer::start(640, 480) || !loadStandInImages()) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    renderer::setRasterise(true);
    FullPools& s = fullPools();
    // The update benchmark may have left the pools changed. One restore is enough here, as no
    // update pass runs in the loop.
    restore(s);
    std::vector<unsigned char> picture;
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        clearDrawTarget();
        drawLive(world.effectPool);
        drawLive(world.effectOverflowPool);
        int width = 0;
        int height = 0;
        renderer::readBackBuffer(picture, width, height);  // waits for the rasteriser
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(picture.data());
    }
    reportBudget(state, totalMs, s.live);
}
BENCHMARK(BM_DrawFullEffectPools)->Unit(benchmark::kMicrosecond);

}  // namespace
