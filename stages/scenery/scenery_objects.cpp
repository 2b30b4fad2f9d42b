// Scenery objects: grids of cells placed on the map, with the stage-3 side
// wall and the stage-5 final background as their two large special cases,
// and the stage-3 smoke that drifts once the scroll passes 3000.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "stages/backgrounds/backgrounds.hpp"
#include "stages/scenery/scenery.hpp"
#include "stages/stages.hpp"

namespace {

// Draws grids of 64-pixel cells, each grid being one background record. spawnSceneryObject stores
// columns and rows in the record's friction fields and picks the draw routine by image table; the
// draw routines then walk the cells row by row and skip those outside fixed screen bounds. An
// ordinary grid finds its images through stripTileSlot, while the side wall and the final
// background each draw two fixed sheets side by side through drawSheetCells. Positions are shifted
// by the shared shakeOffset, and an ordinary grid leaves pixelSnap at 1 for whatever is drawn
// next.
constexpr int CELL = 64;
constexpr int SHEET_SIDE = 16;

// The sign is kept, as trunc rounds towards zero: -2.25 gives -0.25, so the positive windows
// tested below never match a negative position.
double fraction(double v) { return v - std::trunc(v); }

bool inside(double v, double low, double high) { return v > low && v < high; }

// Sub-pixel positions at which the smoke's cell seams show in layout 1.
void nudgeSmokeCell(double& X, double& Y) {
    if (settings.screenLayout != LAYOUT_VERTICAL_SMALL_A) return;
    const double fy = fraction(Y);
    // The step carries the fraction out of its window: 100.71395 becomes 100.81395, which lies in
    // none of the three.
    if (inside(fy, 0.9199, 0.92) || inside(fy, 0.2219, 0.222) || inside(fy, 0.7139, 0.714)) Y += 0.1;
    const double fx = fraction(X);
    if (inside(fx, 0.6666, 0.6667) || inside(fx, 0.2066, 0.2067) || inside(fx, 0.7466, 0.7467)) X += 0.1;
}

// The same for the stage-5 floor, by its mapped place on the small upright screen.
void nudgeFloorCell(double& Y, double& scale) {
    const int layout = settings.screenLayout;
    if (layout == LAYOUT_VERTICAL_SMALL_A) {
        const LayoutPlacement& p = layoutPlacement;
        // The test looks at the mapped position, but the step goes to the unmapped Y.
        if (inside(fraction(p.originSmall - Y * p.scaleSmall), 0.319, 0.3204)) Y += 0.1;
    }
    // Enlarges a 64-pixel cell by 0.0064 pixel without moving its centre.
    if (layout == LAYOUT_VERTICAL_LARGE_A) scale += 0.0001;
}

bool extraBossFightRuns() {
    return world.screen == stage5ExtraBossFight || world.screen == stage5ExtraBossSecondFight;
}

// scale spaces the cells and drawScale sizes each image, so images can be drawn slightly larger
// than their spacing. With 32 columns, cell 70 lands in column 6 of row 2.
void drawSheetCells(int* sheet, int cells, int columns, double x, double y, double scale, double drawScale,
                    bool wallNudge) {
    for (int i = 0; i < cells; ++i) {
        const double X = (x + CELL * (i % columns)) * scale;
        double Y = (y + CELL * (i / columns)) * scale;
        if (X < 106 || X > 614 || Y < -64 || Y > 544) continue;
        if (isHandleSlotEmpty(sheet[i])) continue;
        if (wallNudge && settings.screenLayout == LAYOUT_VERTICAL_SMALL_A) {
            if (inside(fraction(Y), 0.1899, 0.19)) Y += 0.1;
            if (inside(fraction(Y), 0.9519, 0.952)) Y += 0.1;
        }
        drawImageRotated(sheet[i], 1, 0, X, Y, drawScale, 0);
    }
}

}  // namespace

void spawnSceneryObject(const int* images, double columns, double rows, int drawLayer, MoverCallback update,
                        double x, double y, double scale) {
    CMover* r = allocateFromPool(false, world, world.backgroundPool);
    if (r == nullptr) return;
    initMover(r, images, x, y, 0, 0, 1.570796327, 0.034906585, 1.0);
    // Without an image size, half a cell on each side gives the 64-pixel row height that
    // drawSceneryObject takes from the box.
    if (images == nullptr || images[0] == HANDLE_NOT_LOADED) r->boxLeft = r->boxRight = r->boxUp = r->boxDown = 32;
    r->scale = scale;
    // drawSceneryObject reads the column count back from here, so changing a grid's friction would
    // rearrange its cells.
    r->frictionX = columns;
    r->frictionY = rows;
    r->frameCount = static_cast<int>(columns * rows);
    r->drawLayer = drawLayer;
    r->onUpdate = update != nullptr ? update : noOperationCallback;
    r->onDraw = drawSceneryObject;
    // The image table overrides the general draw routine; the final background's table is merely a
    // tag, as its images come from two other sheets.
    if (images == side01RSlots) r->onDraw = drawSideWallScenery;
    if (images == finalBackgroundMarkerSlots) r->onDraw = drawFinalBackgroundScenery;
}

void drawSceneryObject(CMover* r) {
    // Snapping stays off for the whole grid on these two screens and is set back to 1 at the end.
    if (extraBossFightRuns()) pixelSnap = 0;
    const int columns = static_cast<int>(r->frictionX);
    const bool smoke = r->images == stage033DSmorkSSlots;
    const bool floor = r->images == floor02Slots;
    const double h = r->boxUp + r->boxDown;
    if (smoke) setTextureFilter(1);
    // The test on columns guards the remainder and the division below against zero.
    for (int i = 0; columns > 0 && i < r->frameCount; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        double X = (r->x + shakeOffset.x + CELL * column) * r->scale;
        // Kept as drawn: every row is offset down by the column count as well.
        double Y = (r->y + shakeOffset.y + row * h + r->frictionX) * r->scale;
        if (X < 106 || X > 614 || Y < -h || Y > 480 + h) continue;
        const int* slot = stripTileSlot(r->images, i);
        if (slot == nullptr) continue;
        // A copy for each cell, so that the floor's enlargement neither builds up from cell to
        // cell nor reaches the record.
        double scale = r->scale;
        if (smoke) {
            pixelSnap = 0;
            nudgeSmokeCell(X, Y);
        }
        if (floor) nudgeFloorCell(Y, scale);
        drawImageRotated(*slot, 1, 0, X, Y, scale, 0);
    }
    if (smoke) setTextureFilter(0);
    pixelSnap = 1;
}

void drawSceneryObjectAlpha(CMover* r) {
    // Blend mode is shared drawing state, hence the return to full opacity afterwards.
    setBlendMode(BLEND_NORMAL, r->alpha);
    drawSceneryObject(r);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawSideWallScenery(CMover* r) {
    const double x = r->x + shakeOffset.x;
    const double y = r->y + shakeOffset.y;
    drawSheetCells(side01LSlots, SHEET_SIDE * SHEET_SIDE, SHEET_SIDE, x, y, 1, 1, true);
    // 16 cells of 64 pixels make the left sheet 1024 wide, so the right one starts there, one cell
    // lower.
    drawSheetCells(side01RSlots, SHEET_SIDE * SHEET_SIDE, SHEET_SIDE, x + 1024, y + 64, 1, 1, true);
}

void drawFinalBackgroundScenery(CMover* r) {
    const double x = r->x + shakeOffset.x;
    const double y = r->y + shakeOffset.y;
    // At scale 1 a cell is drawn 64.64 pixels wide on a 64-pixel spacing, so neighbours overlap
    // and no seam shows.
    drawSheetCells(finalBGLSlots, 32 * 25, 32, x, y, r->scale, r->scale + 0.01, false);
    drawSheetCells(finalBGRSlots, 8 * 25, 8, x + 2048, y, r->scale, r->scale + 0.01, false);
}

void updateDriftingSmoke(CMover* r) {
    r->speed = 0.5;
    r->alpha = 160 + waveValue(r->age, 1) / 10;
    updateScrollingTileLayer(r);
    // The smoke already scrolls with the stage while hidden; its own drift, 12 pixels left and 3
    // up in 100 frames, begins with its drawing.
    if (world.stage.scroll <= 3000) {
        r->onDraw = noOperationCallback;
        return;
    }
    r->onDraw = drawSceneryObjectAlpha;
    r->x -= 0.12;
    r->y -= 0.03;
}
