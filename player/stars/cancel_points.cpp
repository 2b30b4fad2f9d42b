// Point items of cancelled bullets: hidden until the cancel sweep reaches
// them, then an 11-frame flash that pays a small reward and drops a star.
#include "assets/groups/groups.hpp"
#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "player/weapons/weapons.hpp"

namespace {

// Turns a cancelled bullet into an item that steps through update callbacks. A waiting item
// watches the growing sweep around its source, then switches to the paying update, which gives the
// reward and throws a small star. An item that does not wait shows the flash at once and pays
// nothing. The hit data is copied from the source at the start, so the reward depends on how that
// source was last hit.
constexpr int CANCEL_ITEM_FRAMES = 11;
// An item 150 pixels from its source is reached at age 8, when the radius is 160; at age 7 it is
// still 140.
constexpr int SWEEP_SPEED = 20;  // pixels of sweep radius per frame of age

// Borrows a record from three effect pools in a fixed order; the later ones are tried only when
// the earlier give none.
CMover* freeCancelItemRecord() {
    if (CMover* r = allocateFromPool(false, world, world.muzzleFlashPool)) return r;
    if (CMover* r = allocateFromPool(false, world, world.effectOverflowPool)) return r;
    return allocateFromPool(false, world, world.flashPool);
}

bool outsideField(double x, double y) { return x < 170 || x > 550 || y < 0 || y > 480; }

// The standard step; released when the flash has played.
void moveItem(CMover* item) {
    item->update();
    item->x -= world.stage.panSpeedA;
    // May release the item, so the callers do this step last and do not touch the item afterwards.
    if (animationEnded(item)) item->release();
}

void showFlash(CMover* item) {
    item->framesPerCycle = CANCEL_ITEM_FRAMES;
    item->frameCount = CANCEL_ITEM_FRAMES;
    item->onDraw = drawAdditiveMoverFrame;
}

int pointsOfSource(const CMover* source) {
    // The integer division comes first, so points move in tens: a score of 57000 gives 50. The
    // result is held between 10 and 100.
    int points = source->killScore / 10000 * 10;
    if (points > 100) points = 100;
    if (points < 10) points = 10;
    return points;
}

double gaugeGainOfCancel() {
    // The lower gains apply to PHASE_BOSS alone; a midboss phase pays the normal rate.
    if (world.stage.phase == PHASE_BOSS) return playSession.gameMode == GAME_MODE_UNLIMITED ? 0.2 : 0.4;
    return playSession.gameMode == GAME_MODE_UNLIMITED ? 0.5 : 1.0;
}

}  // namespace

CMover* spawnStarFromCancelledBullet(double x, double y, double vx, double vy, CMover* source, bool waits) {
    CMover* item = freeCancelItemRecord();
    if (item == nullptr || outsideField(x, y)) return nullptr;
    initMoverAt(item, bulletBlast01Slots, x, y, vx, vy);
    item->killScore = pointsOfSource(source);
    item->lastHitKind = source->lastHitKind;
    item->lastHitValue = source->lastHitValue;
    // The sweep is measured from this pointer on each waiting frame, so the source's record is
    // still read after the spawn.
    item->parent = source;
    item->noCollision = 1;
    item->animSpeed = 2.0;
    // One frame only while waiting; showFlash later widens the cycle to the full flash.
    item->framesPerCycle = 1;
    item->frameCount = 1;
    item->angularSpeed = 0.1;
    item->brightness = 255;
    if (source->aimShip != nullptr) item->aimShip = source->aimShip;
    if (waits) {
        item->onUpdate = updateCancelItemWaiting;
    } else {
        showFlash(item);
        item->onUpdate = updateCancelItemShown;
    }
    return item;
}

void updateCancelItemWaiting(CMover* item) {
    if (isWithinRadius(item, item->parent, item->age * SWEEP_SPEED)) {
        showFlash(item);
        // Restarts the count for the paying update, which rewards on its second frame.
        item->pattern = 0;
        item->onUpdate = updateCancelItemPaying;
    }
    moveItem(item);
}

void updateCancelItemPaying(CMover* item) {
    item->pattern += 1;
    if (item->pattern == 2) {
        rewardCancelledBullet(item);
        addKillScore(item);
    } else if (item->pattern == 16) {
        const double vy = (randomUpTo(20) - 80) / 10.0;
        const double vx = (randomUpTo(40) - 20) / 10.0;
        spawnSmallStar(item, item->x, item->y, vx, vy, 0, 0.15);
    }
    moveItem(item);
}

void updateCancelItemShown(CMover* item) { moveItem(item); }

void rewardCancelledBullet(CMover* item) {
    // Without a ship taken over from the source, the reward goes to the current target ship.
    CMyShip* ship = item->aimShip != nullptr ? item->aimShip : targetShip();
    updateBreakGauge(ship, gaugeGainOfCancel());
    const int count = item->lastHitValue;
    switch (item->lastHitKind) {
        case 0:
        case 1:
            addLevelProgress(20);
            spawnRatePopup(item, false, true, 0);
            break;
        case LOCK_SHOT_KILL_CODE:
            // A count of 8 adds 28 level progress, 0.8 more gauge and 1.4 reserve. Kinds without a
            // case get only the basic gauge gain and the timer extension.
            addLevelProgress(count + 20);
            spawnRatePopup(item, true, true, count);
            updateBreakGauge(ship, count / 10.0);
            addBreakReserve(ship, count / 20.0 + 1);
            break;
        default: break;
    }
    // In UNLIMITED an odd serialCounter skips the extension; the other modes extend the timer for
    // every rewarded item.
    if (!(playSession.gameMode == GAME_MODE_UNLIMITED && serialCounter % 2 != 0)) extendLockOnTimer(1);
}
