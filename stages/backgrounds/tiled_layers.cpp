// Tiled background layers: blocks of columns x rows tiles repeated over the
// play field, the sea with its glow, the stage-4 view layer, the stage-2
// smoke and the layer that expires after 1500 frames.
#include <algorithm>
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "stages/backgrounds/backgrounds.hpp"

namespace {

constexpr double INIT_ANGLE = 1.570796327;
constexpr double INIT_ANGULAR_SPEED = 0.034906585;
constexpr int EXPIRY_AGE = 1500;
constexpr int SMOKE_FADE_IN_AGES = 700;

int tileWidth(const CMover* r) { return r->boxLeft + r->boxRight; }
int tileHeight(const CMover* r) { return r->boxUp + r->boxDown; }

// A tile size the caller gives replaces the one taken from the image.
void setTileSize(CMover* r, int width, int height) {
    if (width != 0) {
        r->boxLeft = width / 2;
        r->boxRight = width - width / 2;
    }
    if (height != 0) {
        r->boxUp = height / 2;
        r->boxDown = height - height / 2;
    }
}

// A position millions of blocks away is first brought near by a remainder, so
// the wrap loops stay short; nearer ones wrap by repeated steps, as drawn.
double nearWrap(double v, double block) { return std::fabs(v) / block > 1e6 ? std::fmod(v, block) : v; }

void drawGlow(CMover* r, const int* glow) {
    if (drawingSkipped()) return;
    drawTiledBackgroundLayer(r);
    const int w = waveValue(r->age, 1);
    setBlendMode(BLEND_ADD, 64 + w / 4);
    drawImageRotated(glow[0], 1, 0, 460, 305, 1.2, 0);
    setBlendMode(BLEND_NORMAL, 255);
}

}  // namespace

void (*tiledLayerDrawFor(const int* images))(CMover*) {
    if (images == bgSeaChip01Slots) return drawSeaLayerWithGlow01;
    if (images == bgSeaChip02Slots) return drawSeaLayerWithGlow02;
    if (images == bgSeaChip03Slots) return drawSeaLayerWithGlow03;
    return drawTiledBackgroundLayer;
}

const int* spawnTiledBackgroundLayer(const int* images, int columns, int rows, double x, double y, double vx,
                                     double vy, double parallax, double scale, int tileWidthIn, int tileHeightIn) {
    CMover* r = allocateFromPool(false, world, world.backgroundPool);
    if (r == nullptr) return nullptr;
    initMover(r, images, x, y, vx, vy, INIT_ANGLE, INIT_ANGULAR_SPEED, 1.0);
    setTileSize(r, tileWidthIn, tileHeightIn);
    r->frictionX = columns;
    r->frictionY = rows;
    r->speed = parallax;
    r->scale = scale;
    r->drawLayer = 1;
    r->brightness = 255;
    r->onUpdate = updateTiledBackgroundLayer;
    r->onDraw = tiledLayerDrawFor(images);
    return images;
}

void updateTiledBackgroundLayer(CMover* r) {
    r->age += 1;
    moveWithStage(r);
}

void drawTiledLayerBlock(CMover* r, double bx, double by) {
    if (drawingSkipped()) return;
    const double cellW = tileWidth(r) * r->scale;
    const double cellH = tileHeight(r) * r->scale;
    const int rows = static_cast<int>(r->frictionY);
    const int columns = static_cast<int>(r->frictionX);
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < columns; ++c) {
            const int index = static_cast<int>(row * r->frictionX + c);
            const double X = bx + c * cellW;
            const double Y = by + row * cellH;
            if (X < shakeOffset.x - cellW || X > shakeOffset.x + cellW + 550 || Y < shakeOffset.y - cellH) continue;
            if (Y > shakeOffset.y + cellH + 480) break;
            // The position is the tile's centre: neighbouring tiles overlap by half a tile.
            drawImageRotatedXY(X, Y, tileWidth(r) / 2, tileHeight(r) / 2, r->scale, r->scale + 0.000001, 0,
                               r->images[index], 0);
        }
    }
}

void drawTiledBackgroundLayer(CMover* r) {
    if (drawingSkipped()) return;
    const double blockW = tileWidth(r) * r->scale * r->frictionX;
    const double blockH = tileHeight(r) * r->scale * r->frictionY;
    double X = shakeOffset.x + 170 + r->x;
    double Y = shakeOffset.y + r->y;
    // An empty or endless block, or a position past all numbers, would never
    // leave the wrap loops below: such a layer draws nothing.
    if (!(blockW > 0 && blockH > 0 && std::isfinite(blockW) && std::isfinite(blockH) && std::isfinite(X) &&
          std::isfinite(Y)))
        return;
    const int savedFilter = getTextureFilter();
    setTextureFilter(0);
    setBlendMode(BLEND_NORMAL, r->brightness);
    // Only a drifting layer wraps sideways; one without drift stays one column.
    if (r->vx != 0) {
        X = nearWrap(X, blockW);
        while (X > 170) X -= blockW;
        while (X < 170 - blockW) X += blockW;
    }
    Y = nearWrap(Y, blockH);
    while (Y > 0) Y -= blockH;
    while (Y < -blockH) Y += blockH;
    const int nRows = 2 + static_cast<int>(480 / blockH);
    if (r->vx == 0) {
        for (int i = 0; i < nRows; ++i) drawTiledLayerBlock(r, X, Y + i * blockH);
    } else {
        const int nColumns = 2 + static_cast<int>(380 / blockW);
        for (int c = 0; c < nColumns; ++c)
            for (int i = 0; i < nRows; ++i) drawTiledLayerBlock(r, X + c * blockW, Y + i * blockH);
    }
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(savedFilter);
}

void drawSeaLayerWithGlow01(CMover* r) { drawGlow(r, bgSea01FlearSlots); }
void drawSeaLayerWithGlow02(CMover* r) { drawGlow(r, bgSea02FlearStage2Slots); }
void drawSeaLayerWithGlow03(CMover* r) { drawGlow(r, bgSea02FlearSlots); }

void updateExpiringTiledLayer(CMover* r) {
    r->age += 1;
    r->x += world.stage.panSpeedA * r->speed;
    r->y += world.stage.scrollSpeed * r->speed;
    if (r->age == EXPIRY_AGE) r->release();
}

void spawnStage4ViewLayer(const int* images, int rows, double x, double y, double vx, double vy, double parallax) {
    CMover* r = allocateFromPool(false, world, world.backgroundPool);
    if (r == nullptr) return;
    initMover(r, images, x, y, vx, vy, INIT_ANGLE, INIT_ANGULAR_SPEED, 1.0);
    if (images == nullptr || isHandleSlotEmpty(images[0]) || tileWidth(r) == 0) {
        r->boxLeft = r->boxRight = 256;
        r->boxUp = r->boxDown = 32;
    }
    r->frictionX = 1;
    r->frictionY = rows;
    r->speed = parallax;
    r->scale = 0.5;
    r->drawLayer = 1;
    r->alpha = 0;
    r->brightness = 255;
    r->onUpdate = updateTiledBackgroundLayer;
    r->onDraw = drawFadedTiledLayer;
}

void drawFadedTiledLayer(CMover* r) {
    // Kept as it is drawn: the tiled draw sets its own blend (the blend
    // parameter, 255), so the fade set here never shows on the tiles.
    setBlendMode(BLEND_NORMAL, 255 - r->alpha);
    drawTiledBackgroundLayer(r);
    setBlendMode(BLEND_NORMAL, 255);
}

void spawnFadingBackgroundLayer(double x, double y, double vx, double vy) {
    CMover* r = allocateFromPool(false, world, world.backgroundPool);
    if (r == nullptr) return;
    initMover(r, darkSmorkSlots, x, y, vx, vy, INIT_ANGLE, INIT_ANGULAR_SPEED, 1.0);
    r->frictionX = 16;
    r->frictionY = 8;
    r->drawLayer = 2;
    r->brightness = 0;
    r->onUpdate = updateFadingBackgroundLayer;
    r->onDraw = drawFadingBackgroundLayer;
}

void updateFadingBackgroundLayer(CMover* r) {
    if (r->age < SMOKE_FADE_IN_AGES) {
        // One step every 10 frames: 70 at age 690.
        if (r->age % 10 == 0) r->brightness = std::clamp(r->brightness + 1, 0, 255);
    } else {
        r->brightness = 32 + static_cast<int>(0.2 * waveValue(r->age + 413, 1));
    }
    r->age += 1;
    moveWithStage(r);
}

void drawFadingBackgroundLayer(CMover* r) {
    drawTiledBackgroundLayer(r);
    setBlendMode(BLEND_NORMAL, 255);
}
