// Frame times in a real window: the kept BOOST slice of stage 1 played back
// from the title through the REPLAY list's start, at the game's own 60-frame
// pacing, in the 640 x 480 window (size class 0) or the 1280 x 768 one (1),
// until the stage-1 boss is down. Needs an X display (Xvfb will do), and
// runs pinned to the cores the driver may use, for example
//     Xvfb :7 -screen 0 1920x1080x24 &
//     DISPLAY=:7 taskset -c 2,3 vantacore_bench --benchmark_filter=WindowFrames
// The goal: 60.0 fps through the boss fight at both sizes, with no frame
// over 16.7 ms of main-thread work (640 x 480 on one core).
//
// Counters per part of the run (early: the first 1,800 passes of stage 1;
// boss: the fight): fps from the mean time between presents, the spread of
// that interval and of the main thread's work in a pass (from the pass start
// until its picture has gone to the window, the driver's wait included), the
// passes whose work passed 16.7 ms, and the CPU time of every thread (the
// driver's rasteriser threads included) per pass.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "child_run.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/backend.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int EARLY_PASSES = 1800;
constexpr double FRAME_MS = 1000.0 / 60.0;

struct Spread {
    int passes = 0;
    double fps = 0;
    double intervalP50 = 0, intervalP99 = 0, intervalMax = 0;
    double workP50 = 0, workP99 = 0, workMax = 0;
    int workOver = 0;  // passes with more than 16.7 ms of work
    double cpuMsPerPass = 0;
};

struct WindowRun {
    bool played = false;
    Spread early;
    Spread boss;
};

double cpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

// The passes of one part of the run.
struct Samples {
    std::vector<double> intervals;
    std::vector<double> works;
    double cpuBegan = -1;
    double cpuEnded = 0;

    void add(double interval, double work) {
        if (cpuBegan < 0) cpuBegan = cpuMs();
        intervals.push_back(interval);
        works.push_back(work);
        cpuEnded = cpuMs();
    }
    Spread spread() const {
        Spread s;
        s.passes = static_cast<int>(works.size());
        if (s.passes == 0) return s;
        double sum = 0;
        for (double v : intervals) sum += v;
        s.fps = 1000.0 * s.passes / sum;
        s.intervalP50 = quantile(intervals, 0.5);
        s.intervalP99 = quantile(intervals, 0.99);
        s.intervalMax = quantile(intervals, 1.0);
        s.workP50 = quantile(works, 0.5);
        s.workP99 = quantile(works, 0.99);
        s.workMax = quantile(works, 1.0);
        s.workOver = static_cast<int>(std::count_if(works.begin(), works.end(), [](double w) { return w > FRAME_MS; }));
        s.cpuMsPerPass = (cpuEnded - cpuBegan) / s.passes;
        return s;
    }
};

bool titleWaits() {
    const CMover* title = findTitleObject();
    return world.scene == menuScene && title != nullptr && title->onUpdate == updatePressStartWait;
}

WindowRun playInWindow(int sizeClass) {
    WindowRun run;
    const std::string name = "stage1_boost";
    std::ifstream file(std::string(VANTACORE_TEST_DATA_DIR) + "/replays/" + name + ".replay", std::ios::binary);
    const std::vector<unsigned char> image((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ReplayHeader header{};
    if (!installReplayEvents(image.data(), image.size(), header)) return run;
    const fs::path folder = fs::temp_directory_path() / ("vantacore-bench-window-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(VANTACORE_STANDIN_DIR))
        if (entry.path().extension() == ".jojo") fs::create_symlink(entry.path(), folder / entry.path().filename());

    bool started = false;
    int firstReplayPass = 0;
    int bossDownPasses = 0;
    Clock::time_point passStart;
    Clock::time_point lastPresent;
    Samples early;
    Samples boss;
    useWindowBackend();
    WindowPassObserver observer;
    observer.started = [&](int) { passStart = Clock::now(); };
    observer.presented = [&](int pass) {
        const Clock::time_point now = Clock::now();
        const double work = std::chrono::duration<double, std::milli>(now - passStart).count();
        const double interval = std::chrono::duration<double, std::milli>(now - lastPresent).count();
        lastPresent = now;
        if (pass > 20000 || bossDownPasses > 60) endWindowRun();  // a deadline, and the fight's end
        if (!started) {
            if (!titleWaits()) return;
            settings.sizeClass = sizeClass;
            settings.fullScreen = 0;
            settings.vsync = 0;
            applyDisplayMode(false, true, 32);
            startReplayPlayback(false);
            started = startReplayGame(header, 0);
            if (!started) endWindowRun();
            return;
        }
        if (firstReplayPass == 0 && replayState.replayFrame >= 1) firstReplayPass = pass;
        if (firstReplayPass == 0 || world.scene != inGameScene) return;
        if (pass - firstReplayPass < EARLY_PASSES) early.add(interval, work);
        if (world.stage.phase == PHASE_BOSS) boss.add(interval, work);
        if (world.stage.phase == PHASE_BOSS_DOWN) ++bossDownPasses;
    };
    observeWindowPasses(observer);
    const fs::path previous = fs::current_path();
    enterFolder(folder.string());
    runStaticInitialisers();
    WinMain();
    useWindowBackend();
    fs::current_path(previous);
    fs::remove_all(folder);
    run.played = started && !boss.works.empty();
    run.early = early.spread();
    run.boss = boss.spread();
    return run;
}

void put(benchmark::State& state, const std::string& part, const Spread& s) {
    state.counters[part + "_passes"] = s.passes;
    state.counters[part + "_fps"] = s.fps;
    state.counters[part + "_interval_p50_ms"] = s.intervalP50;
    state.counters[part + "_interval_p99_ms"] = s.intervalP99;
    state.counters[part + "_interval_max_ms"] = s.intervalMax;
    state.counters[part + "_work_p50_ms"] = s.workP50;
    state.counters[part + "_work_p99_ms"] = s.workP99;
    state.counters[part + "_work_max_ms"] = s.workMax;
    state.counters[part + "_work_over_16_7"] = s.workOver;
    state.counters[part + "_cpu_ms_per_pass"] = s.cpuMsPerPass;
}

void BM_WindowFrames(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs an X display (DISPLAY)");
        return;
    }
    WindowRun run;
    for (auto _ : state) run = runInChild<WindowRun>([&] { return playInWindow(static_cast<int>(state.range(0))); });
    if (!run.played) {
        state.SkipWithError("the replay did not reach the boss in a window");
        return;
    }
    put(state, "early", run.early);
    put(state, "boss", run.boss);
}
BENCHMARK(BM_WindowFrames)->ArgName("size_class")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
