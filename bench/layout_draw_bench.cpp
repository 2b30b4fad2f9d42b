// The layout layer runs for every sprite of every frame: the cost of a mapped
// draw per layout, and how many kit calls each one makes (one; two for the
// size-reading placement draw).
#include <benchmark/benchmark.h>

#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"

namespace {

long kitCalls = 0;

// A kit that only counts, so the figure is the layer's own cost.
LayoutDrawKit countingKit() {
    LayoutDrawKit kit = PLATFORM_LAYOUT_DRAW_KIT;
    kit.drawImageAt = [](int, int, int, int) { ++kitCalls; };
    kit.drawImageScaledRotated = [](int, int, double, double, int, int, int) { ++kitCalls; };
    kit.drawImageScaledRotatedF = [](float, float, double, double, int, int, int) { ++kitCalls; };
    kit.getImageSize = [](int, int* w, int* h) {
        ++kitCalls;
        *w = 32;
        *h = 32;
        return 0;
    };
    return kit;
}

template <typename Draw>
void runLayouts(benchmark::State& state, Draw draw) {
    const int savedLayout = settings.screenLayout;
    const LayoutDrawKit savedKit = layoutDrawKit;
    settings.screenLayout = static_cast<int>(state.range(0));
    resetLayoutPlacement();
    layoutDrawKit = countingKit();
    kitCalls = 0;
    double x = 170.25;
    for (auto _ : state) {
        draw(x);
        x = x < 550 ? x + 1.5 : 170.25;
    }
    state.counters["kit calls per draw"] = static_cast<double>(kitCalls) / static_cast<double>(state.iterations());
    layoutDrawKit = savedKit;
    settings.screenLayout = savedLayout;
    resetLayoutPlacement();
}

void BM_DrawImageRotated(benchmark::State& state) {
    runLayouts(state, [](double x) { drawImageRotated(7, 1, 0, x, 240.5, 1.25, 0.3); });
}
BENCHMARK(BM_DrawImageRotated)->DenseRange(0, 5);

void BM_DrawImageAtLayout(benchmark::State& state) {
    runLayouts(state, [](double x) { drawImageAtLayout(static_cast<int>(x), 240, 7, 1); });
}
BENCHMARK(BM_DrawImageAtLayout)->DenseRange(0, 5);

}  // namespace
