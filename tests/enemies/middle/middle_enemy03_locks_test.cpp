// The twin-cannon gunship takes lock-ons only on its three mount points.
#include <vector>

#include "enemies/enemies.hpp"
#include "player/lockon/lock_on_fixture.hpp"

namespace {

class Gunship03Locks : public PlayerState {};

// The lock button is held for 200 frames, long enough for the mount points to fill as far as they
// will.
TEST_F(Gunship03Locks, LocksLandOnTheMountPointsOnlyUpToTheirLimits) {
    spawnMiddleEnemy03(360, 150, 0, 0);
    CMover* body = &world.middleEnemyPool.records[0];
    ASSERT_EQ(liveIn(world.smallEnemyPool), 3) << "three mount points";
    for (int f = 0; f < 200; ++f) runLockWorldFrame(LOCK_BUTTON);
    EXPECT_EQ(body->lockCount1P, 0) << "the hull itself is never locked";
    // The value -1 is never a lock count, so the checks fail if no hull point is found.
    int hull = -1;
    std::vector<int> turrets;
    for (const CEnemy& m : world.smallEnemyPool) {
        if (m.state != MOVER_LIVE) continue;
        ASSERT_EQ(m.parent, body);
        // The capacity tells the points apart: the one with 64 belongs to the hull, the other two
        // to the turrets.
        if (m.lockCapacity == 64)
            hull = m.lockCount1P;
        else
            turrets.push_back(m.lockCount1P);
    }
    EXPECT_EQ(turrets, (std::vector<int>{1, 1})) << "one lock on each turret point";
    // The two locks on the turrets are taken off the ship's total.
    EXPECT_EQ(hull, world.ship1.lockCount - 2) << "the rest on the hull point";
    EXPECT_GT(hull, 1);
    clearAllPools(world, false);
}

}  // namespace
