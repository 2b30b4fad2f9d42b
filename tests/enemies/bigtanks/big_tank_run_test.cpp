// A big tank shot down by a ship parked below it, in the whole world update.
#include "assets/groups/groups.hpp"
#include "support/large_enemy_run.hpp"

namespace {

using BigTankRun = LargeEnemyRuns;

// The record is taken by position, so this finds the hull just when the pool was empty at the
// spawn and the hull took the first slot.
CMover* hull() { return &world.largeEnemyPool.records[0]; }

LargeEnemyRun shootBigTank() {
    // The second test ends the fight as soon as the hull runs the wreck's update, or when its
    // record stops being live.
    return runLargeEnemy([] { spawnBigTank90(noOperationCallback, 360, 120, 0, 0, 3); }, hull,
                         [](const CMover* h) { return h->onUpdate == updateBigTankWreck || h->state != MOVER_LIVE; },
                         360, 1500);
}

TEST_F(BigTankRun, TheShotDownTankBurnsEightySixFramesThenLeavesNothingAndRunsTheSameTwice) {
    const LargeEnemyRun first = shootBigTank();
    ASSERT_GT(first.deathFrame, 0) << "the ship must destroy the tank";
    EXPECT_EQ(first.releaseFrame - first.deathFrame, 86) << "the wreck burns 86 frames";
    EXPECT_EQ(first.kills, 3) << "two sub-cannons and the hull; the main cannon pays nothing";
    // A lower bound: 24560 for the hull and 500 for each of the two sub-cannons make 25560.
    EXPECT_GE(first.score, 24560 + 2 * 500);
    EXPECT_EQ(liveRecords(world.largeEnemyPool), 0) << "hull and mount points gone";
    EXPECT_EQ(liveRecords(world.attachedPartPool), 0) << "all three turrets gone";
    const LargeEnemyRun second = shootBigTank();
    EXPECT_EQ(second.deathFrame, first.deathFrame);
    // The lengths are asserted first, so the loop can't index past the shorter run.
    ASSERT_EQ(first.digests.size(), second.digests.size());
    for (std::size_t i = 0; i < first.digests.size(); ++i)
        ASSERT_EQ(first.digests[i], second.digests[i]) << "the runs part at frame " << i + 1;
}

}  // namespace
