// Draw throughput of the GL renderer on the offscreen context: a frame of
// 5,000 rotated, bilinear sprites into a 640 x 480 back buffer. Each frame
// ends with a read-back, which waits for the rasteriser; ReadBackOnly gives
// that share on its own.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/draw.hpp"
#include "platform/render/renderer.hpp"

namespace {

constexpr int spritesPerFrame = 5000;

struct Scene {
    bool ready = false;
    std::vector<int> cells;
    int otherSheet = -1;
    std::vector<unsigned char> picture;

    Scene() {
        if (!offscreen_gl::open() || !renderer::start(640, 480)) return;
        std::vector<unsigned char> rgba(128 * 128 * 4);
        for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i * 7 + i / 512);
        const int sheet = createImageFromPixels(128, 128, rgba.data());
        for (int i = 0; i < 16; ++i) cells.push_back(createImageCell(sheet, (i % 4) * 32, (i / 4) * 32, 32, 32));
        otherSheet = createImageFromPixels(32, 32, rgba.data());
        ready = true;
    }

    void drawFrame(bool alternateTextures) {
        clearDrawTarget();
        setTextureFilter(1);
        setBlendMode(BLEND_NORMAL, 255);
        for (int i = 0; i < spritesPerFrame; ++i) {
            const int image = alternateTextures && i % 2 == 1 ? otherSheet : cells[static_cast<std::size_t>(i) % cells.size()];
            const float x = static_cast<float>((i * 37) % 640);
            const float y = static_cast<float>((i * 53) % 480);
            setBlendMode(i % 8 == 0 ? BLEND_ADD : BLEND_NORMAL, 128 + i % 128);
            drawImageScaledRotatedF(x, y, 1.0 + (i % 5) * 0.25, i * 0.01, image, 1, i % 3 == 0);
        }
    }
};

Scene& scene() {
    static Scene s;
    return s;
}

void readBack(Scene& s) {
    int width = 0;
    int height = 0;
    renderer::readBackBuffer(s.picture, width, height);
    benchmark::DoNotOptimize(s.picture.data());
}

void BM_FiveThousandSprites(benchmark::State& state) {
    Scene& s = scene();
    if (!s.ready) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    renderer::setRasterise(true);
    for (auto _ : state) {
        s.drawFrame(state.range(0) != 0);
        readBack(s);
    }
    state.SetItemsProcessed(state.iterations() * spritesPerFrame);
}
// 0: sprites of one sheet (blend switches every 8th draw); 1: the texture
// changes on every draw, the worst case for batching.
BENCHMARK(BM_FiveThousandSprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadBackOnly(benchmark::State& state) {
    Scene& s = scene();
    if (!s.ready) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    renderer::setRasterise(true);
    for (auto _ : state) readBack(s);
}
BENCHMARK(BM_ReadBackOnly)->Unit(benchmark::kMillisecond);

// Headless simulation: the same calls with rasterising off.
void BM_FiveThousandSpritesNotRasterised(benchmark::State& state) {
    Scene& s = scene();
    if (!s.ready) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    renderer::setRasterise(false);
    for (auto _ : state) {
        s.drawFrame(false);
        renderer::flush();
    }
    renderer::setRasterise(true);
    state.SetItemsProcessed(state.iterations() * spritesPerFrame);
}
BENCHMARK(BM_FiveThousandSpritesNotRasterised)->Unit(benchmark::kMicrosecond);

}  // namespace
