// A frame of play through drawWorld with every pool full: every record live,
// on a spread of draw layers, drawn by the plain frame callback, both ships
// in break with all options out. Counts the kit draw calls per frame and
// times their submission on the GL renderer of the offscreen context.
// Arg 0: the game side alone (pool walks, layout mapping, kit calls; the
// renderer drops the draws). Arg 1: the draws batched and sent to GL, which
// on llvmpipe includes rasterising them on the CPU.
#include <benchmark/benchmark.h>

#include <vector>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "platform/render/renderer.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"

namespace {

constexpr int LAYERS[] = {1, 2, 3, 4, 5, 6, 7, 9, 14, 15, 16, 17, 18, 19, 20, 22};

long long drawCalls = 0;

int image[1] = {-1};

template <class T, int N>
void fill(Pool<T, N>& pool) {
    int i = 0;
    for (T& r : pool) {
        r.state = MOVER_LIVE;
        r.images = image;
        r.frame = 0;
        r.x = 170 + (i * 37) % 380;
        r.y = (i * 53) % 480;
        r.scale = 1.0;
        r.drawLayer = LAYERS[i % (sizeof LAYERS / sizeof LAYERS[0])];
        r.onDraw = drawMoverFramePlain;
        r.onExtraDraw = drawMoverFramePlain;
        ++i;
    }
}

struct FullWorld {
    bool ready = false;
    FullWorld() {
        if (!offscreen_gl::open() || !renderer::start(640, 480)) return;
        std::vector<unsigned char> rgba(16 * 16 * 4, 200);
        image[0] = createImageFromPixels(16, 16, rgba.data());
        settings.screenLayout = 0;
        resetLayoutPlacement();
        World& w = world;
        fill(w.smallEnemyPool), fill(w.enemyPartPool), fill(w.largeEnemyPool), fill(w.attachedPartPool);
        fill(w.middleEnemyPool), fill(w.bossPool), fill(w.effectPool), fill(w.stageSpritePool);
        fill(w.shadowPool), fill(w.effectOverflowPool), fill(w.shotHitPool), fill(w.flashPool);
        fill(w.shotSparkPool), fill(w.lockMarkerPool), fill(w.scoreStarPoolA), fill(w.scoreStarPoolB);
        fill(w.glowPool), fill(w.screenFlashPool), fill(w.backgroundPool), fill(w.bigBlastPool);
        fill(w.attachedEffectPool), fill(w.bulletPoolB), fill(w.bulletPoolA), fill(w.starItemPool);
        fill(w.wreckPool), fill(w.starPopupPool), fill(w.warningPool), fill(w.hitStarPool);
        fill(w.breakControllerPool), fill(w.deathSequencePool), fill(w.mainShotPool), fill(w.lockShotPool);
        fill(w.trailPool), fill(w.uiTaskPool), fill(w.muzzleFlashPool), fill(w.overlayMenuPool);
        fill(w.menuSpritePool), fill(w.fadePool);
        for (ShotRecord& s : w.mainShotPool) s.shotDraw = drawMoverFramePlain;
        for (ShotRecord& s : w.lockShotPool) s.shotDraw = drawMoverFramePlain;
        w.smallEnemyOrder.clear();
        w.largeEnemyOrder.clear();
        for (CEnemy& e : w.smallEnemyPool) w.smallEnemyOrder.pushBack(&e);
        for (CEnemy& e : w.largeEnemyPool) w.largeEnemyOrder.pushBack(&e);
        playSession.joinStates[0] = playSession.joinStates[1] = JOIN_PLAYING;
        for (CMyShip* ship : {&w.ship1, &w.ship2}) {
            ship->shipDraw = noShipOperation;
            ship->breakState = BREAK_ON;
            ship->auraImages = image;
            ship->frame = 0;
            ship->deployedOptions = SHIP_OPTION_COUNT;
            for (COption& o : ship->options) o.state = MOVER_LIVE, o.images = image, o.onDraw = drawMoverFramePlain;
            ship->lockRadius = 131;
            ship->shipUpdate = nullptr;
        }
        for (int& slot : test6Slots) slot = image[0];
        // Count what reaches the kit.
        layoutDrawKit.drawImageScaledRotatedF = [](float x, float y, double s, double a, int i, int t, int f) {
            ++drawCalls;
            drawImageScaledRotatedF(x, y, s, a, i, t, f);
        };
        ready = true;
    }
};

FullWorld& fullWorld() {
    static FullWorld w;
    return w;
}

void BM_FullPoolFrame(benchmark::State& state) {
    FullWorld& w = fullWorld();
    if (!w.ready) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    renderer::setRasterise(state.range(0) != 0);
    long long frames = 0;
    drawCalls = 0;
    for (auto _ : state) {
        clearDrawTarget();
        drawWorld(world);
        if (state.range(0) != 0) renderer::flush();
        ++frames;
    }
    state.counters["draws/frame"] = static_cast<double>(drawCalls) / static_cast<double>(frames);
    renderer::setRasterise(true);
}
BENCHMARK(BM_FullPoolFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
