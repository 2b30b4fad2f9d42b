// Loading the start-up scene's images (the common images) out of the
// stand-in data set: asynchronously, the way the start-up scene does and
// then waits for the pending count, against the same loads done at once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "assets/files/files.hpp"
#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "load_waits.hpp"
#include "platform/backend.hpp"
#include "platform/draw.hpp"
#include "platform/file_layer.hpp"
#include "platform/loading.hpp"
#include "platform/render/renderer.hpp"
#include "platform/sound.hpp"
#include "standin_folder.hpp"

namespace {

void loadStartupImages(benchmark::State& state, bool async) {
    StandinFolder folder;
    double requestSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setAsyncLoading(async ? 1 : 0);
        loadCommonImages();
        setAsyncLoading(0);
        requestSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!loadsFinishWithin(std::chrono::seconds(60))) {
            state.SkipWithError("the loads did not finish within a minute");
            return;
        }
        if (isHandleSlotEmpty(bullet77Slots[0])) {
            state.SkipWithError("the stand-in images did not load");
            return;
        }
        state.PauseTiming();
        deleteAllImages();
        resetImageHandleSlots();
        state.ResumeTiming();
    }
    state.counters["request_ms"] = benchmark::Counter(requestSeconds * 1000.0 / state.iterations());
}

void BM_StartupImagesAsynchronous(benchmark::State& state) { loadStartupImages(state, true); }
void BM_StartupImagesAtOnce(benchmark::State& state) { loadStartupImages(state, false); }

BENCHMARK(BM_StartupImagesAsynchronous)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartupImagesAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
