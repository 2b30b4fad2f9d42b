// The main loop's own costs: what a pass allocates, how well real-time
// pacing holds 60 frames a second while sleeping between frames, and what a
// frame costs in a game folder without its data.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "allocation_counter.hpp"
#include "core/loop/loop.hpp"
#include "platform/backend.hpp"
#include "platform/files/folded_paths.hpp"

namespace {

namespace fs = std::filesystem;

std::string makeScratchFolder(const char* name) {
    const fs::path dir = fs::temp_directory_path() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

// A scratch folder with the stand-in data archives linked in, so that the
// start-up loads succeed once, as with the real data.
std::string makeStandinFolder(const char* name) {
    const fs::path dir = makeScratchFolder(name);
    for (const auto& entry : fs::directory_iterator(VANTACORE_STANDIN_DIR))
        if (entry.path().extension() == ".jojo") fs::create_symlink(entry.path(), dir / entry.path().filename());
    return dir.string();
}

// Runs the game in the folder, then puts the working folder and the backend
// back for the benchmarks that follow.
int runGameIn(const std::string& folder, const HeadlessOptions& options) {
    const fs::path previous = fs::current_path();
    useHeadlessBackend(options);
    enterFolder(folder);
    runStaticInitialisers();
    const int result = WinMain();
    useWindowBackend();
    fs::current_path(previous);
    fs::remove_all(folder);
    return result;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

// Allocations made by passes after the loop has settled; the goal is 0.
void BM_AllocationsPerPass(benchmark::State& state) {
    const int passes = 300;
    const int settledFrom = 30;
    long atSettled = 0;
    long atEnd = 0;
    for (auto _ : state) {
        HeadlessOptions options;
        options.frameLimit = passes;
        options.afterPresent = [&](int pass) {
            if (pass == settledFrom) atSettled = allocationsSoFar();
            if (pass == passes) atEnd = allocationsSoFar();
        };
        benchmark::DoNotOptimize(runGameIn(makeStandinFolder("vantacore-bench-alloc"), options));
    }
    state.counters["allocations_per_pass"] =
        static_cast<double>(atEnd - atSettled) / static_cast<double>(passes - settledFrom);
}
BENCHMARK(BM_AllocationsPerPass)->Iterations(1)->Unit(benchmark::kMillisecond);

// 600 frames on the real clock: 10.0 s within 1 %, under 10 % of a core.
void BM_RealTimePacing(benchmark::State& state) {
    double wall = 0.0;
    double cpu = 0.0;
    for (auto _ : state) {
        HeadlessOptions options;
        options.realTime = true;
        options.noDraw = true;
        int startPass = 0;
        std::chrono::steady_clock::time_point startWall;
        double startCpu = 0.0;
        // Measured from the second pass on: the first pass's wait starts the
        // pacing's first block, and from its end the next 600 frames should
        // take 10.0 s. Each mark is taken at a present, just before that
        // pass's wait.
        options.afterPresent = [&](int pass) {
            if (pass == 1) return;
            if (startPass == 0) {
                startPass = pass;
                startWall = std::chrono::steady_clock::now();
                startCpu = cpuSeconds();
            } else if (pass == startPass + 600) {
                wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - startWall).count();
                cpu = cpuSeconds() - startCpu;
            }
        };
        options.frameLimit = 602;
        benchmark::DoNotOptimize(runGameIn(makeStandinFolder("vantacore-bench-pacing"), options));
    }
    state.counters["seconds_for_600_frames"] = wall;
    state.counters["core_use_percent"] = wall > 0 ? 100.0 * cpu / wall : 0.0;
}
BENCHMARK(BM_RealTimePacing)->Iterations(1)->Unit(benchmark::kSecond);

// A frame of the start-up scene in an empty game folder, where every image is
// missing and asked for again each frame: the CPU time of a settled frame and
// the disk probes it makes (the goal: well under 1 ms, and no probe).
void BM_FrameWithEmptyGameFolder(benchmark::State& state) {
    const int passes = 240;
    const int settledFrom = 60;
    double cpuAtSettled = 0.0, cpuAtEnd = 0.0;
    long long probesAtSettled = 0, probesAtEnd = 0;
    for (auto _ : state) {
        HeadlessOptions options;
        options.frameLimit = passes;
        options.noDraw = true;
        options.afterPresent = [&](int pass) {
            if (pass == settledFrom) {
                cpuAtSettled = cpuSeconds();
                probesAtSettled = folderProbeCount();
            }
            if (pass == passes) {
                cpuAtEnd = cpuSeconds();
                probesAtEnd = folderProbeCount();
            }
        };
        benchmark::DoNotOptimize(runGameIn(makeScratchFolder("vantacore-bench-empty"), options));
    }
    const double frames = passes - settledFrom;
    state.counters["cpu_ms_per_frame"] = (cpuAtEnd - cpuAtSettled) * 1000.0 / frames;
    state.counters["disk_probes_per_frame"] = static_cast<double>(probesAtEnd - probesAtSettled) / frames;
}
BENCHMARK(BM_FrameWithEmptyGameFolder)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
