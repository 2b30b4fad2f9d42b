// The stage-5 boss's heaviest frames on the stand-in images, each against
// the 16.7 ms frame: the UNLIMITED bounce whose fountain throws 320 bullets
// in one frame, and the 511 frames of the death run with every effect pool
// busy. The update and the draw of a frame timed apart (median and the
// slowest frame); the draw as the game side alone (Arg 0: the renderer
// drops the draws) or rasterised (Arg 1, the bounce only); and the
// allocations the updates make (goal: none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "allocation_counter.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "live_counts.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"
#include "platform/render/renderer.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"
#include "standin_folder.hpp"

namespace {

constexpr double FRAME_MS = 1000.0 / 60.0;

// The play as a fight leaves it, kept to start every run from.
struct Snapshot {
    World world;
    RandomGenerator random;
    BossClock clock;
    SlowMotionState slow;
    ScoreCounters counters;
    EnemyState enemies;
    StageProgress progress;
    int serial = 0;
    CMover* cancel = nullptr;
    int extraBoss = 0;
    void take() {
        world = ::world;
        random = randomGenerator;
        clock = bossClock;
        slow = slowMotion;
        counters = scoreCounters;
        enemies = enemyState;
        progress = stageProgress;
        serial = serialCounter;
        cancel = latestBulletCancel;
        extraBoss = extraBossWord;
    }
    void restore() const {
        ::world = world;
        randomGenerator = random;
        bossClock = clock;
        slowMotion = slow;
        scoreCounters = counters;
        enemyState = enemies;
        stageProgress = progress;
        serialCounter = serial;
        latestBulletCancel = cancel;
        extraBossWord = extraBoss;
    }
};

Snapshot& snapshot() {
    static Snapshot s;
    return s;
}

void startPlay(GameMode mode) {
    setAsyncLoading(0);
    loadCommonImages();
    loadStage5BossImages();
    loadBossGaugeImages();
    constructWorldObjects();
    clearAllPools(world, false);
    world.stage = StageContext{};
    world.stage.panFollowsShips = 1;
    world.scene = inGameScene;
    world.screen = noOperationScript;
    playSession.gameMode = mode;
    playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
    playSession.playerStock = {9, 0};
    initPlayerShip(&world.ship1, SHIP_TYPE_I, &inputRecords[0]);
    resetShipOptions(&world.ship1);
    stageProgress.stageNumber = 5;
    settings.screenLayout = 0;
    resetLayoutPlacement();
    clearSlowMotionState();
    seedRandom(5);
}

// The open core just above the bounce line, falling, its markers passed.
CMover* fallingCore(int hp) {
    spawnStage5Boss(360, STAGE5_BOSS_START_Y);
    CMover* b = findStage5Boss();
    if (b == nullptr) return nullptr;
    for (CMover& m : world.uiTaskPool)
        if (m.state == MOVER_LIVE && m.onUpdate == updatePhaseMarker) m.release();
    b->hp = hp;
    b->onUpdate = stage5BossPattern4;
    b->onDraw = drawStage5BossFlames;
    b->images = main0402Slots;
    b->framesPerCycle = b->frameCount = 21;
    b->noCollision = 0;
    b->x = 360;
    b->y = 379;
    b->vy = 2;
    world.stage.bossDeathState = 0;
    return b;
}

void stillEffect(CMover*) {}

// Three quarters of every effect pool held by sprites that stay, drawn with
// a blast sheet on the layers of the death's explosions.
template <class T, int N>
void keepBusy(Pool<T, N>& pool) {
    int i = 0;
    for (T& r : pool) {
        if (i * 4 >= N * 3) break;
        initMoverAt(&r, blast30Slots, 180 + (i * 37) % 360, 20 + (i * 53) % 440, 0, 0);
        r.onUpdate = stillEffect;
        r.onDraw = drawMoverFrame;
        r.drawLayer = 17 + i % 3;
        ++i;
    }
}

struct FrameTimes {
    std::vector<double> update, draw;
    long allocations = 0;
    void reserve(std::size_t n) {
        update.reserve(n);
        draw.reserve(n);
    }
};

// One frame: the world update, then the world draw.
void timedFrame(FrameTimes& times, bool rasterise) {
    const long before = allocationsSoFar();
    const auto start = std::chrono::steady_clock::now();
    updateWorld(world);
    const auto updated = std::chrono::steady_clock::now();
    times.allocations += allocationsSoFar() - before;
    clearDrawTarget();
    drawWorld(world);
    if (rasterise) renderer::flush();
    const auto drawn = std::chrono::steady_clock::now();
    if (times.update.size() < times.update.capacity()) {
        times.update.push_back(std::chrono::duration<double, std::milli>(updated - start).count());
        times.draw.push_back(std::chrono::duration<double, std::milli>(drawn - updated).count());
    }
}

void report(benchmark::State& state, FrameTimes& t) {
    auto summary = [&](std::vector<double>& v, const char* name) {
        if (v.empty()) return;
        std::sort(v.begin(), v.end());
        const double median = v[v.size() / 2];
        state.counters[std::string(name) + "_median_ms"] = median;
        state.counters[std::string(name) + "_slowest_ms"] = v.back();
        state.counters[std::string(name) + "_percent_of_frame"] = 100.0 * median / FRAME_MS;
    };
    summary(t.update, "update");
    summary(t.draw, "draw");
    state.counters["update_allocations"] = static_cast<double>(t.allocations);
}

// A bench's start: rasterised or not by its argument, play started in mode
// and the core falling at hp; null, with the bench skipped, without a GL
// context or a core.
CMover* startCoreBench(benchmark::State& state, const StandinFolder& folder, GameMode mode, int hp) {
    if (!folder.gl) {
        state.SkipWithError("no offscreen GL context");
        return nullptr;
    }
    renderer::setRasterise(state.range(0) != 0);
    startPlay(mode);
    CMover* b = fallingCore(hp);
    if (b == nullptr) state.SkipWithError("no boss");
    return b;
}

// A bench's end: the frame times reported, rasterising on again, the pools emptied.
void finishCoreBench(benchmark::State& state, FrameTimes& times) {
    report(state, times);
    renderer::setRasterise(true);
    clearAllPools(world, false);
}

void BM_Stage5BossFountainFrame(benchmark::State& state) {
    StandinFolder folder(640, 480);
    if (startCoreBench(state, folder, GAME_MODE_UNLIMITED, 200000) == nullptr) return;
    const bool rasterise = state.range(0) != 0;
    Snapshot& s = snapshot();
    s.take();
    FrameTimes times;
    times.reserve(1 << 16);
    int bullets = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.restore();
        state.ResumeTiming();
        timedFrame(times, rasterise);
        bullets = liveBullets();
    }
    state.counters["bullets"] = bullets;
    finishCoreBench(state, times);
}
BENCHMARK(BM_Stage5BossFountainFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Stage5BossDeathRun(benchmark::State& state) {
    StandinFolder folder(640, 480);
    CMover* b = startCoreBench(state, folder, GAME_MODE_ORIGINAL, 10);
    if (b == nullptr) return;
    const bool rasterise = state.range(0) != 0;
    b->y = 200;
    extraBossWord = 1;
    keepBusy(world.effectPool);
    keepBusy(world.effectOverflowPool);
    keepBusy(world.stageSpritePool);
    keepBusy(world.flashPool);
    keepBusy(world.muzzleFlashPool);
    keepBusy(world.shadowPool);
    damageMover(b, 100, 0, 0);
    Snapshot& s = snapshot();
    s.take();
    FrameTimes times;
    times.reserve(1 << 20);
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.restore();
        state.ResumeTiming();
        CMover* boss = findStage5Boss();
        frames = 0;
        while (boss != nullptr && boss->state == MOVER_LIVE && frames < 600) {
            timedFrame(times, rasterise);
            ++frames;
        }
    }
    state.counters["frames"] = frames;
    finishCoreBench(state, times);
}
// Rasterised on the CPU a frame of the run's full-screen blasts takes
// seconds: the run is timed on the game side only.
BENCHMARK(BM_Stage5BossDeathRun)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
