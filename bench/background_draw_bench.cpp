// The background draw of the busiest stage-1 frame: the sea with its glow,
// the take-off strips, the boss-area strips and hatch cover, and the boss
// backdrop grid all live at once, drawn by the world's background layer
// passes (1, 2, 4, 6, 16 and the overlay 22) and submitted to the GL
// renderer of the offscreen context that the window backend draws with.
// Goal: at most 4 ms per frame for the whole world draw, of which this is a
// part. Arg 0: the game side alone (the renderer drops the draws); arg 1:
// batched and sent to GL (on llvmpipe that includes rasterising).
#include <benchmark/benchmark.h>

#include <vector>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "platform/render/renderer.hpp"
#include "stages/stages.hpp"

namespace {

long long tileDraws = 0;

int image(int width, int height) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4, 180);
    return createImageFromPixels(width, height, rgba.data());
}

void fillSheet(int* slots, int count, int width, int height) {
    const int handle = image(width, height);
    for (int i = 0; i < count; ++i) slots[i] = handle;
}

struct Stage1Backgrounds {
    bool ready = false;
    Stage1Backgrounds() {
        if (!offscreen_gl::open() || !renderer::start(640, 480)) return;
        settings.screenLayout = 0;
        resetLayoutPlacement();
        constructWorldObjects();
        clearAllPools(world, false);
        world.stage = StageContext{};
        fillSheet(bgSeaChip01Slots, 50, 512, 16);
        fillSheet(bgSea01FlearSlots, 1, 512, 256);
        fillSheet(bgBuilding11Slots, 32, 512, 64);
        fillSheet(bgBuilding12Slots, 32, 512, 64);
        fillSheet(bgBuilding2Slots, 32, 512, 64);
        fillSheet(bgBuilding2BossHatchCoverSlots, 6, 512, 64);
        fillSheet(stage01BgBossSlots, 100, 58, 48);
        // As the stage-1 script lays them out, with every strip on screen.
        spawnTiledBackgroundLayer(bgSeaChip01Slots, 1, 50, 170, 0, 0.1, 0.05, 1, 0.625, 512, 16);
        spawnUnscaledTileStripLayer(bgBuilding11Slots, 4, 64, updateScrollingTileLayer, 70, -1500, 1);
        spawnTileStripLayer(bgBuilding12Slots, 4, 32, updateScrollingTileLayer, 70, -1000, 1, 1);
        spawnUnscaledTileStripLayer(bgBuilding2Slots, 2, 32, updateScrollingTileLayer, 70, -1200, 1);
        spawnTileStripLayer(bgBuilding2Slots, 2, 32, updateScrollingTileLayer, 70, -1200, 1, 1);
        spawnTileStripLayer(bgBuilding2BossHatchCoverSlots, 4, 6, updateScrollingTileLayer, 70, 100, 1, 1);
        spawnTiledBackgroundLayer(stage01BgBossSlots, 10, 10, -70, 30, 0, 0, 1, 1, 0, 0);
        layoutDrawKit.drawImageAboutPivotXYF = [](float x, float y, float px, float py, double sx, double sy, double a,
                                                  int i, int t, int f) {
            ++tileDraws;
            drawImageAboutPivotXYF(x, y, px, py, sx, sy, a, i, t, f);
        };
        layoutDrawKit.drawImageScaledRotatedF = [](float x, float y, double s, double a, int i, int t, int f) {
            ++tileDraws;
            drawImageScaledRotatedF(x, y, s, a, i, t, f);
        };
        ready = true;
    }
};

Stage1Backgrounds& stage1Backgrounds() {
    static Stage1Backgrounds b;
    return b;
}

void BM_Stage1BackgroundDraw(benchmark::State& state) {
    if (!stage1Backgrounds().ready) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    renderer::setRasterise(state.range(0) != 0);
    long long frames = 0;
    tileDraws = 0;
    for (auto _ : state) {
        clearDrawTarget();
        for (int layer : {1, 2, 4, 6, 16, 22}) drawPoolLayer(world.backgroundPool, layer);
        if (state.range(0) != 0) renderer::flush();
        ++frames;
    }
    state.counters["draws/frame"] = static_cast<double>(tileDraws) / static_cast<double>(frames);
    state.counters["goal_ms"] = 4.0;
    renderer::setRasterise(true);
}
BENCHMARK(BM_Stage1BackgroundDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
