/*
 * Replaces enemy bullets with cancel stars, singly or in a sweep of both pools. startBulletCancel
 * sets up a controller record whose update callback clears the live bullets on each update until
 * its lifetime runs out. The controller also carries the kill details and ship taken from its
 * source, and is passed on as the source of the stars.
 */
#include "assets/groups/groups.hpp"
#include "core/world/world.hpp"
#include "enemies/bullets/bullets.hpp"
#include "enemies/cancel/cancel.hpp"
#include "enemies/framework/framework.hpp"
#include "player/stars/stars.hpp"

// Nothing here resets this when the controller is released, so a non-null value does not prove
// that a sweep is running.
CMover* latestBulletCancel = nullptr;

namespace {

void vanish(CMover* bullet, CMover* source, bool scoring) {
    const double x = bullet->x;
    const double y = bullet->y;
    const double vx = bullet->vx / 4;
    const double vy = bullet->vy / 4;
    bullet->release();
    clearBulletTrail(bullet);
    spawnStarFromCancelledBullet(x, y, vx, vy, source, scoring);
}

bool isShip(const CMover* m) { return m == &world.ship1 || m == &world.ship2; }

void sweep(CMover* controller, bool scoring) {
    // Counting from age 0, a lifetime of 3 sweeps at ages 0, 1 and 2 and releases the controller
    // on the fourth call.
    if (controller->age == controller->pattern) {
        controller->release();
        enemyState.bulletCancelMax = 0;
        return;
    }
    const int strength = static_cast<int>(controller->frictionX);
    // Raised again on each update because another controller that ends sets the maximum to 0.
    if (strength > enemyState.bulletCancelMax) enemyState.bulletCancelMax = strength;
    for (CEnemyBullet& b : world.bulletPoolA)
        if (b.state == MOVER_LIVE) vanish(&b, controller, scoring);
    for (CEnemyBullet& b : world.bulletPoolB)
        if (b.state == MOVER_LIVE) cancelBulletToStars(&b, controller, scoring ? 1 : 0);
    controller->age += 1;
}

}  // namespace

void cancelBulletToStars(CMover* bullet, CMover* source, int n) {
    // A count below 1 still makes one star, a non-scoring one; otherwise n scoring stars start
    // with the same position and velocity.
    if (n < 1) {
        vanish(bullet, source, false);
        return;
    }
    bullet->release();
    clearBulletTrail(bullet);
    for (int i = 0; i < n; ++i)
        spawnStarFromCancelledBullet(bullet->x, bullet->y, bullet->vx / 4, bullet->vy / 4, source, true);
}

void startBulletCancel(CMover* source, int lifetime, unsigned char scoring, int strength) {
    CMover* c = allocateFromPool(false, world, world.breakControllerPool);
    if (c == nullptr) return;
    initMoverAt(c, flashSlots, source->x, source->y, 0, 0);
    c->pattern = lifetime;
    c->lastHitKind = source->lastHitKind;
    c->lastHitValue = source->lastHitValue;
    c->killScore = source->killScore;
    c->onUpdate = scoring != 0 ? sweepBulletsToStarsAlt : sweepBulletsToStars;
    // Takes effect at once, before the controller's first update.
    if (strength > enemyState.bulletCancelMax) enemyState.bulletCancelMax = strength;
    latestBulletCancel = c;
    c->frictionX = strength;
    // A source that is not a ship passes on the ship its targetHolder aims at, or ship1 if there
    // is none.
    if (isShip(source))
        c->aimShip = static_cast<CMyShip*>(source);
    else if (source->targetHolder != nullptr && source->targetHolder->aimShip != nullptr)
        c->aimShip = source->targetHolder->aimShip;
    else
        c->aimShip = &world.ship1;
}

void sweepBulletsToStars(CMover* controller) { sweep(controller, false); }
void sweepBulletsToStarsAlt(CMover* controller) { sweep(controller, true); }
