/*
 * Checks how enemy bullets are turned into blasts or stars, one at a time and by a timed sweep.
 * Starting a cancel puts a controller in its own pool and sets a shared maximum; each controller
 * update then takes the bullets live at that moment, until its lifetime is over and the maximum
 * goes back to zero. The tests call the controller's update directly, so a bullet can be added
 * between two sweeps.
 */
#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"

namespace {

using BulletCancel = EnemyWorld;

// Returns the last live record of the pool, which is the new bullet as long as no earlier slot was
// freed while a later one is still live.
CEnemyBullet* bulletAt(double x, double y) {
    spawnEnemyBulletEx(bullet10BSlots, 1, moveEnemyBulletPlain, 0, x, y, 0, 4.0, 1.0, 0, 0, 4);
    CEnemyBullet* found = nullptr;
    for (CEnemyBullet& b : world.bulletPoolA)
        if (b.state == MOVER_LIVE) found = &b;
    return found;
}

// Blasts and stars may land in any of three pools, so a count of zero has to look at them all.
int cancelItems() {
    return liveRecords(world.muzzleFlashPool) + liveRecords(world.effectOverflowPool) + liveRecords(world.flashPool);
}

TEST_F(BulletCancel, ABulletOutsideTheFieldVanishesWithoutAStar) {
    CEnemyBullet* outside = bulletAt(168, 200);
    // A made-up trail value, so that the zero found after the cancel proves the trail was cleared.
    outside->historyX[3] = 55;
    cancelBulletToStars(outside, &world.ship1, 0);
    EXPECT_EQ(outside->state, MOVER_RELEASED);
    EXPECT_EQ(outside->historyX[3], 0) << "the trail is cleared";
    EXPECT_EQ(cancelItems(), 0);

    CEnemyBullet* inside = bulletAt(300, 200);
    cancelBulletToStars(inside, &world.ship1, 0);
    const CMover* blast = firstLiveRecord(world.muzzleFlashPool);
    ASSERT_NE(blast, nullptr);
    // The bullet was fired at 4.0 along x, so a quarter is 1.0.
    EXPECT_DOUBLE_EQ(blast->vx, 1.0) << "a quarter of the bullet's velocity";
    EXPECT_NE(blast->onUpdate, updateCancelItemWaiting) << "a bullet that hit a ship leaves a blast, never a star";
}

TEST_F(BulletCancel, ScoringSweepStarsTakeTheSourcesValueWithinTheLimit) {
    struct Case {
        int sourceScore;
        int starValue;
    };
    for (const Case c : {Case{2000000, 100}, Case{50000, 50}, Case{300, 10}}) {
        SCOPED_TRACE(c.sourceScore);
        resetEnemyWorld();
        CMover* boss = &world.bossPool.records[0];
        initMoverAt(boss, nullptr, 360, 100, 0, 0);
        boss->killScore = c.sourceScore;
        startBulletCancel(boss, 20, 1, 2);
        EXPECT_EQ(enemyState.bulletCancelMax, 2);
        bulletAt(300, 200);
        bulletAt(320, 220);
        CMover* controller = firstLiveRecord(world.breakControllerPool);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(latestBulletCancel, controller);
        // The first update already sweeps: both bullets are gone after this one call, and each
        // leaves one item.
        controller->onUpdate(controller);
        EXPECT_EQ(liveRecords(world.bulletPoolA), 0);
        ASSERT_EQ(cancelItems(), 2);
        for (const CMover& star : world.muzzleFlashPool) {
            if (star.state != MOVER_LIVE) continue;
            EXPECT_EQ(star.killScore, c.starValue);
        }
    }
}

// The controller driven by hand, sweep by sweep: a bullet that appears
// after one sweep stays until the next sweep takes it.
TEST_F(BulletCancel, ABulletFiredAfterASweepGoesAtTheNextSweepAndTheEndClearsTheMaximum) {
    // Arguments for three sweeps, no scoring and a maximum of 1.
    startBulletCancel(&world.ship1, 3, 0, 1);
    CMover* controller = firstLiveRecord(world.breakControllerPool);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->aimShip, &world.ship1) << "a ship starting a cancel receives its stars";
    controller->onUpdate(controller);  // sweep 1 of 3
    CEnemyBullet* late = bulletAt(300, 200);
    EXPECT_EQ(late->state, MOVER_LIVE) << "fired after sweep 1";
    // Cleared by hand so that the 1 found after the next sweep must have been written by that
    // sweep.
    enemyState.bulletCancelMax = 0;
    controller->onUpdate(controller);  // sweep 2 raises the maximum again
    EXPECT_EQ(late->state, MOVER_RELEASED);
    EXPECT_EQ(enemyState.bulletCancelMax, 1);
    controller->onUpdate(controller);  // sweep 3
    controller->onUpdate(controller);  // its age has reached its lifetime: it ends
    EXPECT_EQ(controller->state, MOVER_RELEASED);
    EXPECT_EQ(enemyState.bulletCancelMax, 0);

    // With no free controller record the start does nothing at all: the maximum stays 0 although 2
    // was asked for.
    fillPool(world.breakControllerPool);
    startBulletCancel(&world.ship1, 3, 0, 2);
    EXPECT_EQ(enemyState.bulletCancelMax, 0) << "no controller, no cancel";
}

}  // namespace
