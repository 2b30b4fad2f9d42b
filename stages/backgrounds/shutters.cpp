// The two stage-5 shutters: closed set pieces that shake when the scroll
// reaches them and then part, the vertical one ending on the overlay layer
// or as a single moving cell, the horizontal one in two columns that slide
// apart.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/world/world.hpp"
#include "enemies/cancel/cancel.hpp"
#include "platform/draw.hpp"
#include "stages/backgrounds/backgrounds.hpp"

namespace {

constexpr int FAR_MARGIN = 65536;
constexpr int SOUND_SLAM = 86;
constexpr int SOUND_GRIND = 85;
constexpr int SOUND_LIMIT = 2;
constexpr double VERTICAL_OPEN_LIMIT = 145;
constexpr double HORIZONTAL_OPEN_LIMIT = 265;
constexpr double HORIZONTAL_COVER_LIMIT = 210;
constexpr int OVERLAY_LAYER = 22;
constexpr int FINISHED = 1;
// The horizontal shutter's sheet: twelve cells, two across.
constexpr int HORIZONTAL_CELLS = 12;
constexpr int HORIZONTAL_ROWS = 10;

void slam() {
    startShakeAndVibration(700, 30, 3, 1.5);
    playNumberedSoundEffect(SOUND_SLAM, SOUND_LIMIT);
}

// Every 4th frame of the opening grinds and shakes a little.
void grind(const CMover* r) {
    if (r->age % 4 != 0) return;
    playNumberedSoundEffect(SOUND_GRIND, SOUND_LIMIT);
    startShakeAndVibration(700, 1, 1, 1.5);
}

CMover* spawnShutter(const int* images, int layer, double x, double y) {
    CMover* r = allocateFromPool(false, world, world.backgroundPool);
    if (r == nullptr) return nullptr;
    initMover(r, images, x, y, 0, 0, 1.570796327, 0.034906585, 1.0);
    r->drawLayer = layer;
    r->frictionX = 0;
    r->frictionY = 0;
    r->brightness = 255;
    return r;
}

}  // namespace

void spawnScrollTriggeredSetPiece(int finalLayer, double x, double y) {
    CMover* r = spawnShutter(bigShutterVSlots, 1, x, y);
    if (r == nullptr) return;
    r->noCollision = finalLayer;
    r->onUpdate = updateScrollTriggeredSetPiece;
    r->onDraw = drawScrollTriggeredSetPiece;
}

void updateScrollTriggeredSetPiece(CMover* r) {
    const StageContext& s = world.stage;
    r->stepMotion(0, FAR_MARGIN, FAR_MARGIN, true, true);
    if (r->pattern == FINISHED) return;
    if (VERTICAL_SHUTTER_SHAKE_SCROLL < s.scroll && s.scroll < VERTICAL_SHUTTER_SHAKE_SCROLL + s.scrollSpeed) slam();
    if (r->frictionX < VERTICAL_OPEN_LIMIT && s.scroll > VERTICAL_SHUTTER_OPEN_SCROLL) {
        grind(r);
        r->frictionX += 0.3;
        r->frictionY += 0.26;
        // Faster once the stage has scrolled on past the shutter area.
        if (s.scroll > 6000) {
            r->frictionX += 0.3;
            r->frictionY += 0.26;
        }
    }
    if (r->frictionX > VERTICAL_OPEN_LIMIT) {
        slam();
        r->drawLayer = r->noCollision;
        r->pattern = FINISHED;
        if (r->serial % 6 == 0) startBulletCancel(r, 256, 0, 1);
    }
}

void drawScrollTriggeredSetPiece(CMover* r) {
    const float X = static_cast<float>(shakeOffset.x + r->x);
    const float Y = static_cast<float>(shakeOffset.y + r->y);
    const double a = r->frictionX;
    const double b = r->frictionY;
    const int savedFilter = getTextureFilter();
    setTextureFilter(0);
    if (r->noCollision == OVERLAY_LAYER) {
        setBlendMode(BLEND_NORMAL, 128 - r->alpha / 2);
        drawImageRotated(r->images[1], 1, 0, X, Y + b - 168, 1, 0);
        setBlendMode(BLEND_NORMAL, 255 - r->alpha);
        drawImageRotated(r->images[0], 1, 0, X, Y - a - 168, 1, 0);
    } else {
        drawImageRotated(r->images[2], 1, 0, X, Y + a - 32, 1, 0);
    }
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(savedFilter);
}

void spawnShakingSetPiece(double x, double y) {
    CMover* r = spawnShutter(bigShutterHSlots, 4, x, y);
    if (r == nullptr) return;
    r->onUpdate = updateShakingSetPiece;
    r->onDraw = drawShakingSetPiece;
}

void updateShakingSetPiece(CMover* r) {
    const StageContext& s = world.stage;
    r->stepMotion(256, FAR_MARGIN, 512, true, true);
    if (r->pattern == FINISHED) return;
    if (HORIZONTAL_SHUTTER_SHAKE_SCROLL < s.scroll && s.scroll < HORIZONTAL_SHUTTER_SHAKE_SCROLL + s.scrollSpeed)
        slam();
    if (r->frictionX < HORIZONTAL_OPEN_LIMIT && s.scroll > HORIZONTAL_SHUTTER_OPEN_SCROLL) {
        grind(r);
        r->frictionX += 0.3;
        r->frictionY += 0.26;
    }
    if (r->frictionX > HORIZONTAL_OPEN_LIMIT) {
        slam();
        r->pattern = FINISHED;
    }
}

void drawShakingSetPiece(CMover* r) {
    const double X = r->x + 300 + shakeOffset.x;
    const double Y = r->y - 480 + shakeOffset.y;
    const double spread = 110 + r->frictionX;
    drawImageRotated(r->images[0], 1, 0, X - spread, Y, 1, 0);
    drawImageRotated(r->images[1], 1, 0, X + spread, Y, 1, 0);
    // Ten rows of cells 2 + 2k and 3 + 2k, but the sheet holds twelve
    // cells: the rows past its end are not drawn rather than read beyond it.
    for (int k = 0; k < HORIZONTAL_ROWS && 3 + 2 * k < HORIZONTAL_CELLS; ++k) {
        drawImageRotated(r->images[2 + 2 * k], 1, 0, X - spread, Y + 58 + 46 * k, 1, 0);
        drawImageRotated(r->images[3 + 2 * k], 1, 0, X + spread, Y + 58 + 46 * k, 1, 0);
    }
    if (r->frictionX <= HORIZONTAL_COVER_LIMIT) drawImageRotated(bigShutterHCoverSlots[0], 1, 0, X, Y + 480, 1, 0);
}
