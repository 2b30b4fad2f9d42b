// The points that rise from a collected star and fade.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"

namespace {

// Shows the points of a collected star as a short-lived mover from the pop-up pool. The update
// raises alpha, which here measures transparency, and the draw turns it into opacity. The number
// is followed by a mark image, and a second additive pass adds a glint during break.
constexpr int ITEM_DIGIT_MARK = 12;

bool firstShipBreaking() { return world.ship1.breakState >= BREAK_ON; }

void drawPopupPass(const CMover* p) {
    drawNumber(p->killScore, itemGetDigitSlots, p->x, p->y, 0.45, 4);
    drawImageRotated(itemGetDigitSlots[ITEM_DIGIT_MARK], 1, 0, p->x + 11, p->y, 0.55, 0);
}

}  // namespace

void spawnPickupPopup(int points, double x, double y, double vx, double vy, double scale) {
    CMover* p = allocateFromPool(false, world, world.starPopupPool);
    // With no free record the figure is simply not shown; no score is added here.
    if (p == nullptr) return;
    initMoverScaled(p, itemGetDigitSlots, x, y, vx, vy, scale);
    p->killScore = points;
    p->onUpdate = updatePickupPopup;
    p->onDraw = drawPickupPopup;
}

void updatePickupPopup(CMover* p) {
    // In break half the pop-ups (by serial) go at once to keep the field clear.
    if (firstShipBreaking() && p->serial % 2 == 0) {
        p->release();
        return;
    }
    if (p->age > 25) {
        // Fading takes 13 steps, since 12 reach only 240; the capped thirteenth releases the
        // record before it is updated again.
        p->alpha += 20;
        if (p->alpha > 255) p->alpha = 255;
        if (p->alpha == 255) {
            p->release();
            return;
        }
    }
    if (p->age >= 10 && p->age <= 15) p->vy = 0;
    p->update();
}

void drawPickupPopup(CMover* p) {
    if (drawingSkipped()) return;
    const int opacity = 255 - p->alpha;
    // Halving the opacity on even ages makes the figure flicker.
    setBlendMode(BLEND_NORMAL, p->age % 2 == 0 ? opacity / 2 : opacity);
    drawPopupPass(p);
    if (firstShipBreaking() && p->age % 3 == 0) {
        setBlendMode(BLEND_ADD, opacity);
        drawPopupPass(p);
    }
    // Restores the normal state so that later draws do not inherit the fade or the additive mode.
    setBlendMode(BLEND_NORMAL, 255);
}
