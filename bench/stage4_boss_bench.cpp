// The busiest frames of the stage-4 boss: UNLIMITED phase-1 step C, when
// every part is on the body and firing (the spray, the wing cannons, the
// main cannons' mine missiles, the pods' missiles, the face), with a carrier
// and its reload turret flying in to each dome, under the boss fight's own
// script (rain streaks, lightning and the falling clouds). Each iteration
// is one frame of the fight, started again from the same state every 200
// frames. Update: the script and the world update; draw: the world draw
// sent to the GL renderer of the offscreen context, rasterised (on
// llvmpipe that is the CPU). Both next to the 16.7 ms frame budget, with
// the allocations the update made (goal: none).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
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
#include "live_counts.hpp"
#include "platform/draw.hpp"
#include "platform/render/renderer.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

namespace {

constexpr double FRAME_BUDGET_MS = 1000.0 / 60.0;
constexpr int RESTART_EVERY = 200;

// The fight's state at the start of its busiest frames, to start again from.
struct BusiestFrames {
    bool ready = false;
    std::unique_ptr<World> world;
    RandomGenerator random;
    BossClock clock;
    int serial = 0;
    int live = 0;
};

BusiestFrames& busiestFrames() {
    static BusiestFrames b;
    static bool tried = false;
    if (tried) return b;
    tried = true;
    if (!offscreen_gl::open() || !renderer::start(640, 480)) return b;
    settings.screenLayout = 0;
    resetLayoutPlacement();
    // One picture in every image slot, so that every draw reaches the renderer.
    std::vector<unsigned char> rgba(64 * 64 * 4, 190);
    const int picture = createImageFromPixels(64, 64, rgba.data());
    for (int a = 0; a < allImageSlotArrayCount; ++a)
        for (int i = 0; i < allImageSlotArrays[a].count; ++i) allImageSlotArrays[a].slots[i] = picture;
    constructWorldObjects();
    clearAllPools(world, false);
    world.stage = StageContext{};
    playSession.gameMode = GAME_MODE_UNLIMITED;
    playSession.joinStates[0] = JOIN_PLAYING;
    playSession.playerStock[0] = 9;
    stageProgress.stageNumber = 4;
    initPlayerShip(&world.ship1, SHIP_TYPE_I, &inputRecords[0]);
    resetShipOptions(&world.ship1);
    world.ship1.shipHit = noShipOperation;  // the fight runs on whatever hits the ship
    seedRandom(4);
    world.stage.phase = PHASE_BOSS;
    world.screen = stage4BossFight;
    if (!spawnStage4Boss(STAGE4_BOSS_START_X, STAGE4_BOSS_START_Y)) return b;
    CMover* body = nullptr;
    for (CEnemy& e : world.smallEnemyPool)
        if (e.state == MOVER_LIVE && e.images == stage04BossMain01Slots) body = &e;
    for (int f = 0; f < 4000 && body->onUpdate != stage4BossPhase1StepC; ++f) {
        world.screen(world.stage);
        updateWorld(world);
    }
    // Into step C, then a carrier towards each dome.
    for (int f = 0; f < 100; ++f) {
        world.screen(world.stage);
        updateWorld(world);
    }
    for (CEnemy& d : world.middleEnemyPool)
        if (d.state == MOVER_LIVE && d.onUpdate == updateStage4BossDome)
            d.link = spawnStage4BossCarrier(&d, d.frictionX > 0 ? 650 : 70, 0, 0, -40);
    b.world = std::make_unique<World>(world);
    b.random = randomGenerator;
    b.clock = bossClock;
    b.serial = serialCounter;
    forEachPool(world, [&](auto& pool) { b.live += liveIn(pool); });
    b.ready = body->onUpdate == stage4BossPhase1StepC;
    return b;
}

void restart(const BusiestFrames& b) {
    world = *b.world;
    randomGenerator = b.random;
    bossClock = b.clock;
    serialCounter = b.serial;
}

void report(benchmark::State& state, double totalMs, int live) {
    const double perFrame = totalMs / static_cast<double>(state.iterations());
    state.counters["live records"] = live;
    state.counters["ms per frame"] = perFrame;
    state.counters["% of frame budget"] = 100.0 * perFrame / FRAME_BUDGET_MS;
}

void BM_Stage4BossBusiestFrameUpdate(benchmark::State& state) {
    BusiestFrames& b = busiestFrames();
    if (!b.ready) {
        state.SkipWithError("no offscreen GL context, or the fight never reached step C");
        return;
    }
    restart(b);
    double totalMs = 0;
    long allocations = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % RESTART_EVERY == 0) {
            state.PauseTiming();
            restart(b);
            state.ResumeTiming();
        }
        const long before = allocationsSoFar();
        const auto start = std::chrono::steady_clock::now();
        world.screen(world.stage);
        updateWorld(world);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        allocations += allocationsSoFar() - before;
    }
    report(state, totalMs, b.live);
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_Stage4BossBusiestFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_Stage4BossBusiestFrameDraw(benchmark::State& state) {
    BusiestFrames& b = busiestFrames();
    if (!b.ready) {
        state.SkipWithError("no offscreen GL context, or the fight never reached step C");
        return;
    }
    renderer::setRasterise(true);
    restart(b);
    std::vector<unsigned char> picture;
    double totalMs = 0;
    int frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (frame++ % RESTART_EVERY == 0) restart(b);
        world.screen(world.stage);
        updateWorld(world);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        clearDrawTarget();
        drawWorld(world);
        int width = 0;
        int height = 0;
        renderer::readBackBuffer(picture, width, height);  // waits for the rasteriser
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        benchmark::DoNotOptimize(picture.data());
    }
    report(state, totalMs, b.live);
}
BENCHMARK(BM_Stage4BossBusiestFrameDraw)->Unit(benchmark::kMicrosecond);

}  // namespace
