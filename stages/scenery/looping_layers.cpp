// Looping layers of the boss areas, which repeat their tiles down the
// screen and wrap up as they scroll, and the time-attack bridges, one strip
// drawn as many diagonal copies.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "stages/scenery/scenery.hpp"
#include "stages/stages.hpp"

namespace {

// Tile height times tile count: a box of 24 up and 24 down with 10 tiles loops every 480 pixels.
// Both the wrap and the draw use it, so they stay in step.
int loopLength(const CMover* r) { return (r->boxUp + r->boxDown) * r->frameCount; }

// Both bridges are ordinary scrolling strips that differ in table, tile count, layer and draw.
// Null means that the pool had no room, and then no bridge appears.
CMover* makeBridge(const int* images, int count, int layer, MoverCallback draw, double x, double y) {
    CMover* r = allocateFromPool(false, world, world.backgroundPool);
    if (r == nullptr) return nullptr;
    initMover(r, images, x, y, 0, 0, 1.570796327, 0.034906585, 1.0);
    r->frameCount = count;
    r->drawLayer = layer;
    r->onUpdate = updateScrollingTileLayer;
    r->onDraw = draw;
    return r;
}

}  // namespace

void spawnLoopingLayer(const int* images, int count, unsigned char startHidden, double x, double y) {
    CMover* r = allocateFromPool(false, world, world.backgroundPool);
    if (r == nullptr) return;
    initMover(r, images, x, y, 0, 0, 1.570796327, 0.034906585, 1.0);
    r->frameCount = count;
    r->drawLayer = images == bossLoopBgSlots || images == bossLoopBG01Slots ? 1 : 2;
    // A sheet still loading has no height yet (or only the box of an
    // unknown size): its tiles are 512 x 48.
    const bool unknown = r->boxUp + r->boxDown == 0 || (r->boxUp == 5 && r->boxDown == 5 && r->boxLeft == 5);
    // The box must be right before the first update, because the loop length comes from it. A
    // height of 0 would give a loop of 0, for which drawScrollLayerTiles draws nothing.
    if (images == bossLoopBG01Slots && unknown) {
        r->boxLeft = r->boxRight = 256;
        r->boxUp = r->boxDown = 24;
    }
    r->onUpdate = updateLoopingLayer;
    r->onDraw = drawScrollLayerTiles;
    if (startHidden != 0) {
        // Alpha counts as transparency here: the draw blends with 255 - alpha, so 255 is
        // invisible. The first update clears it and installs the normal callbacks.
        r->alpha = 255;
        r->onUpdate = updateLoopingLayerFirstFrame;
        r->onDraw = drawLoopingLayerFaded;
    }
}

void updateLoopingLayer(CMover* r) {
    r->stepMotion(200, 512, 512, true, true);
    const double L = loopLength(r);
    // The tiles repeat every L pixels, so the picture at y = -L matches the one at y = 0 and the
    // jump does not show. With L = 480, a layer that reaches y = 2 goes to -480. After both tests
    // y lies between -L and 0.
    if (r->y > 0) r->y = -L;
    // Kept as it moves: a layer scrolled above its loop is held there, not
    // wrapped down; the stages only scroll these layers downward.
    if (r->y < -L) r->y = -L;
}

void updateLoopingLayerFirstFrame(CMover* r) {
    // The layer moves and wraps once before it is made visible, so its first drawn position is
    // already an updated one.
    updateLoopingLayer(r);
    r->alpha = 0;
    r->onUpdate = updateLoopingLayer;
    r->onDraw = drawScrollLayerTiles;
}

void drawScrollLayerTiles(CMover* r) {
    const int h = r->boxUp + r->boxDown;
    const int L = loopLength(r);
    // Also guards the division by L in the loop below.
    if (L <= 0) return;
    const int savedFilter = getTextureFilter();
    setBlendMode(BLEND_NORMAL, 255 - r->alpha);
    setTextureFilter(0);
    const double X = shakeOffset.x + r->x;
    const double Y = shakeOffset.y + r->y;
    // Since y may be as low as -L, one copy can lie wholly above the screen, and the division
    // drops a remainder, so extra copies are needed. With L = 100 the six copies 0 to 5 reach from
    // -100 to 500, past the bottom at 480.
    for (int copy = 0; copy <= 480 / L + 1; ++copy) {
        for (int j = 0; j < r->frameCount; ++j) {
            const double top = Y + static_cast<double>(copy) * L + static_cast<double>(j) * h;
            if (top >= 480) continue;
            const int* slot = stripTileSlot(r->images, j);
            if (slot != nullptr) drawImageAtLayoutF(static_cast<float>(X), static_cast<float>(top), *slot, 0);
        }
    }
    // The blend mode goes back to normal, while the texture filter returns to whatever the caller
    // had set.
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(savedFilter);
}

// Hidden until the first update shows it.
void drawLoopingLayerFaded(CMover* r) {
    if (r->alpha >= 255) return;
    drawScrollLayerTiles(r);
}

void spawnLoopBridgeH(double x, double y) { makeBridge(loopBridgeHSlots, 16, 4, drawLoopBridgeH, x, y); }

void spawnLoopBridgeV(double x, double y) { makeBridge(loopBridgeVSlots, 18, 2, drawLoopBridgeV, x, y); }

// Copy k lies 325 pixels higher and 1401 further left than the bridge's own position, which makes
// the diagonal. Yb falls with each k, so a copy below the screen is skipped but the first one
// above -1024 ends the loop. With y = 400 and no shake, copies 0 to 4 (400 down to -900) are
// processed and copy 5 at -1225 stops it.
void drawLoopBridgeH(CMover* r) {
    const int h = stripTileHeight(r);
    for (int k = 0; k < 10; ++k) {
        const double Yb = shakeOffset.y + r->y - 325 * k;
        if (Yb < -1024) break;
        if (Yb > 480) continue;
        const double X = shakeOffset.x + r->x - 1401 * k + 290;
        for (int i = 0; i < 16 && i < r->frameCount; ++i) {
            const double Yt = Yb + static_cast<double>(i) * h;
            if (Yt > 480 + h) break;
            drawImageRotatedXY(X, Yt + 32, r->boxLeft, r->boxUp, 1, 1, 0, loopBridgeHSlots[i], 0);
        }
    }
}

// Here the copies climb to the right, 1080 pixels up and 488 across each time. The same order of
// tests applies: break above the screen, continue below it.
void drawLoopBridgeV(CMover* r) {
    const int h = stripTileHeight(r);
    for (int k = 0; k < 40; ++k) {
        const double Yb = shakeOffset.y + r->y - 1080 * k;
        if (Yb < -1080) break;
        if (Yb > 480) continue;
        const double X = shakeOffset.x + r->x + 488 * k;
        for (int i = 0; i < 17; ++i) {
            const double y = Yb + 32 + static_cast<double>(i) * h;
            // Each tile is tested by itself. y lies 32 below the tile's top, so the limits -32 and
            // 512 leave a margin of 32 pixels around the 480-line screen.
            if (y > -32 && y < 512) drawImageRotatedXY(X, y, r->boxLeft, r->boxUp, 1, 1, 0, loopBridgeVSlots[i], 0);
        }
    }
}
