// Vertical tile strips and the strip updates the stage scripts combine
// with them: plain scrolling with the release of passed tiles, the glow,
// the stage-1 take-off, and the strips that hide or fade when the scroll
// stops.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"
#include "stages/backgrounds/backgrounds.hpp"
#include "stages/scenery/scenery.hpp"
#include "stages/stages.hpp"

namespace {

// Draws a column of stacked tiles as one background record, moves it with the stage and frees tile
// images that have scrolled away. The spawners build the record through makeTileStrip; its update
// routine moves it, in most cases through updateScrollingTileLayer, and may swap the draw routine.
// The draw routines wrap drawStripTiles and put the blend mode back to normal afterwards. Updates
// and draws share alpha, which the additive draw reads as strength but the faded draw as
// transparency, 0 being opaque. Drawing and releasing must agree on the tile height, so both ask
// stripTileHeight.
constexpr int FALLBACK_TILE = 64;
constexpr int UNKNOWN_HALF_EXTENT = 5;  // initMover's 10 x 10 box without an image size
constexpr int OVERLAY_LAYER = 22;
constexpr double STOPPED_SPEED = 0.05;
constexpr int SIDE_WALL_COLUMNS = 16;

bool sizeWasUnknown(const CMover* r) {
    return r->boxLeft + r->boxRight == 2 * UNKNOWN_HALF_EXTENT && r->boxUp + r->boxDown == 2 * UNKNOWN_HALF_EXTENT;
}

void deleteSlot(int* slot) {
    // stripTileSlot gives null past the end of the registry, hence the test.
    if (slot != nullptr) releaseHandleArray(slot, 1);
}

// Every 8th frame the wall deletes the column of its sheets that has
// passed the left edge for good.
void releasePassedSideWallColumn(const CMover* r) {
    if (r->age % 8 != 0) return;
    const int c = static_cast<int>(std::trunc(r->x + 1024 - 760 - world.stage.panOffsetB + 30));
    // As the wall moves left, c falls and k rises. With r->x 500 and no pan, c is 794, c / 64 is
    // 12 and k is 4: column 4 of the left sheet. From k 16 on, the column belongs to the right
    // sheet.
    int k = 16 - c / 64;
    int* sheet = side01LSlots;
    if (k >= 16) {
        sheet = side01RSlots;
        k -= 16;
    }
    // k is negative until the first column has passed and above 15 once the right sheet is used
    // up.
    if (k < 0 || k > 15) return;
    // The sheets are 16 by 16, so the column constant also serves as the row count and the stride;
    // column 4 is slots 4, 20, 36 and so on.
    for (int row = 0; row < SIDE_WALL_COLUMNS; ++row) deleteSlot(sheet + k + SIDE_WALL_COLUMNS * row);
}

// Tables whose tiles may come back on screen, or that hold no images.
bool isKeptTable(const int* images) {
    if (images == stage033DSmorkSSlots || images == floor02Slots || images == finalBackgroundMarkerSlots) return true;
    const StageContext& s = world.stage;
    // These stage-2 conditions keep whatever strip is asked about, since they do not look at its
    // table.
    if (stageProgress.stageNumber == 2) {
        if (world.screen == stage2Script && s.scroll > 2350) return true;
        if (world.screen == stage2MidBossInterlude) return true;
        if (s.scroll > 7000) return true;
    }
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK)
        return images == roadToLSlots || images == roadToRSlots || images == roadLSlots || images == roadRSlots ||
               images == loopBridgeHSlots || images == loopBridgeVSlots;
    return false;
}

void releasePassedTiles(const CMover* r) {
    if (r->age % 8 != 0) return;
    const int n = r->frameCount;
    const int h = stripTileHeight(r);
    if (h <= 0) return;
    // The first tile that has scrolled below the screen and cannot return.
    const double below = std::trunc(std::trunc(r->y - 480 + static_cast<double>(n) * h - 2.0 * h) / h);
    // With 64 tiles of 64 pixels and y at -3000, below is 7 and k is 56. Tile 56 then starts at
    // 584, well under the 480 edge, and tile 55 at 520 is left for a later call.
    const double k = (n - 1) - below;
    // Written as a negated range so that a NaN position also ends here, before the cast to int.
    if (!(k >= 0 && k < n - 1)) return;
    // Running from k to the end each time also frees tiles that passed between two calls.
    for (int i = static_cast<int>(k); i < n; ++i) deleteSlot(stripTileSlot(r->images, i));
}

void drawStripTiles(CMover* r) {
    if (drawingSkipped()) return;
    const int h = stripTileHeight(r);
    if (h <= 0) return;
    const double Yb = shakeOffset.y + r->y;
    // The first tile that can reach the screen: with Yb -1000 and 64-pixel tiles it is 15, whose
    // top is at -40. The loop then runs to tile 23, at 472.
    const double first = std::trunc(-std::floor(Yb + 0.5) / h);
    // Stops NaN and huge positions, which cannot be converted to int.
    if (!(std::fabs(first) < 1e9)) return;
    const int k0 = static_cast<int>(first);
    const double X = shakeOffset.x + r->x + 290;
    // An image missing at spawn is taken as a 512 x 64 tile about its middle.
    const bool unknown = r->boxLeft == UNKNOWN_HALF_EXTENT;
    const double pivotX = unknown ? 256 : r->boxLeft;
    const double pivotY = unknown ? 32 : r->boxUp;
    for (int i = k0; i <= k0 + 480 / h + 1; ++i) {
        const double Yt = Yb + static_cast<double>(i) * h;
        // Skips rather than ends the loop, because a strip that starts below the top edge gives
        // negative indices before its first real tile.
        if (Yt > 480 || i < 0 || i >= r->frameCount) continue;
        const int* slot = stripTileSlot(r->images, i);
        if (slot == nullptr || isHandleSlotEmpty(*slot)) continue;  // released or never loaded
        // The placement assumes 64-pixel tiles.
        drawImageRotatedXY(X, Yt + 32, pivotX, pivotY, r->scale, r->scale + 0.000001, 0, *slot, 0);
    }
}

CMover* makeTileStrip(const int* images, int drawLayer, int count, MoverCallback update, double x, double y,
                      double parallax, double scale) {
    CMover* r = allocateFromPool(false, world, world.backgroundPool);
    if (r == nullptr) return nullptr;
    initMover(r, images, x, y, 0, 0, 1.570796327, 0.034906585, 1.0);
    r->scale = scale;
    r->frameCount = count;
    // The speed field carries the parallax factor; updateStage1TakeOffStrip multiplies the pan by
    // it.
    r->speed = parallax;
    r->drawLayer = drawLayer;
    r->onUpdate = update != nullptr ? update : noOperationCallback;
    r->onDraw = drawTileStrip;
    return r;
}

}  // namespace

int stripTileHeight(const CMover* r) { return sizeWasUnknown(r) ? FALLBACK_TILE : r->boxUp + r->boxDown; }

void spawnTileStripLayer(const int* images, int drawLayer, int count, MoverCallback update, double x, double y,
                         double parallax, double scale) {
    makeTileStrip(images, drawLayer, count, update, x, y, parallax, scale);
}

void spawnUnscaledTileStripLayer(const int* images, int drawLayer, int count, MoverCallback update, double x,
                                 double y, double parallax) {
    makeTileStrip(images, drawLayer, count, update, x, y, parallax, 1.0);
}

void spawnScrollingTileLayer(const int* images, int drawLayer, int count, double x, double y, double parallax) {
    CMover* r = makeTileStrip(images, drawLayer, count, updateScrollingTileLayer, x, y, parallax, 1.0);
    if (r == nullptr) return;
    // Alpha 0 is fully opaque in this draw routine, and raising alpha later fades the strip
    // without changing the routine.
    r->onDraw = drawTileStripFaded;
    r->alpha = 0;
}

void updateScrollingTileLayer(CMover* r) {
    r->age += 1;
    moveWithStageNoDrift(r);
    // The side wall is a grid that passes sideways, so it frees columns and must not reach the
    // row-wise release below.
    if (r->images == side01RSlots) {
        releasePassedSideWallColumn(r);
        return;
    }
    if (!isKeptTable(r->images)) releasePassedTiles(r);
}

void updateGlowingTileLayer(CMover* r) {
    // Must be tested before updateScrollingTileLayer raises age, or the additive draw would never
    // be set.
    if (r->age == 0) {
        r->onDraw = drawTileStripAdditive;
        r->alpha = 255;
    }
    updateScrollingTileLayer(r);
    // A wave value of 100 gives a strength of 178.
    r->alpha = 128 + waveValue(r->age, 5) / 2;
}

void updateStage1TakeOffStrip(CMover* r) {
    if (world.screen == stage1Script) {
        r->age += 1;
        // During take-off the strip pans sideways only, with no scrolling and no release of tiles.
        r->x += (world.stage.panSpeedB + world.stage.panSpeedA) * r->speed;
    } else if (world.screen == stage1MainSection) {
        // The strip stands still for this one frame; normal scrolling begins with its next update.
        r->onUpdate = updateScrollingTileLayer;
    }
}

void updateStripHideOnStop(CMover* r) {
    updateScrollingTileLayer(r);
    // The strip counts as stopped below 0.05, so a tiny remaining speed does not hold it back.
    if (world.stage.scrollSpeed >= STOPPED_SPEED) return;
    r->drawLayer = OVERLAY_LAYER;
    r->onDraw = drawTileStripFaded;
    // Each stopped frame takes one step of opacity away; from alpha 0 the strip is released on the
    // 256th. From scroll 8300 on it stays in the overlay layer without fading further.
    if (world.stage.scroll < 8300) r->alpha += 1;
    if (r->alpha > 255) r->release();
}

void updateStripFadeOnStop(CMover* r) {
    updateScrollingTileLayer(r);
    // Unlike updateStripHideOnStop, this keeps the strip in its layer and changes nothing from
    // scroll 7900 on.
    if (world.stage.scrollSpeed >= STOPPED_SPEED || world.stage.scroll >= 7900) return;
    r->alpha += 1;
    r->onDraw = drawTileStripFaded;
    if (r->alpha > 255) r->release();
}

void drawTileStrip(CMover* r) {
    drawStripTiles(r);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawTileStripFaded(CMover* r) {
    // Inverted: alpha 0 draws at 255, alpha 200 at 55.
    setBlendMode(BLEND_NORMAL, 255 - r->alpha);
    drawStripTiles(r);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawTileStripAdditive(CMover* r) {
    setBlendMode(BLEND_ADD, r->alpha);
    drawStripTiles(r);
    setBlendMode(BLEND_NORMAL, 255);
}
