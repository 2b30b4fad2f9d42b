// The main loop's own costs: what a pass allocates, and how well real-time
// pacing holds 60 frames a second while sleeping between frames.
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

namespace {

std::string makeScratchFolder(const char* name) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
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
        useHeadlessBackend(options);
        enterFolder(makeScratchFolder("vantacore-bench-alloc"));
        runStaticInitialisers();
        benchmark::DoNotOptimize(WinMain());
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
        useHeadlessBackend(options);
        enterFolder(makeScratchFolder("vantacore-bench-pacing"));
        runStaticInitialisers();
        benchmark::DoNotOptimize(WinMain());
    }
    state.counters["seconds_for_600_frames"] = wall;
    state.counters["core_use_percent"] = wall > 0 ? 100.0 * cpu / wall : 0.0;
}
BENCHMARK(BM_RealTimePacing)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
