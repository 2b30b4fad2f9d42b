// The middle enemies shot down by a ship parked below them, in the whole
// world update.
#include "assets/groups/groups.hpp"
#include "support/large_enemy_run.hpp"

namespace {

using MiddleEnemyRun = LargeEnemyRuns;

CMover* middleBody() { return &world.middleEnemyPool.records[0]; }

// Compares two runs frame by frame. The sizes are asserted first, so the index stays inside both
// lists, and the loop stops at the first frame that differs, since later ones would differ as a
// result. An ASSERT here leaves only this helper, not the calling test.
void expectSameDigests(const LargeEnemyRun& a, const LargeEnemyRun& b) {
    EXPECT_EQ(a.deathFrame, b.deathFrame);
    ASSERT_EQ(a.digests.size(), b.digests.size());
    for (std::size_t i = 0; i < a.digests.size(); ++i)
        ASSERT_EQ(a.digests[i], b.digests[i]) << "the runs part at frame " << i + 1;
}

// The pod counts as dead as soon as its record is no longer live, for it has no wreck phase to
// wait for.
LargeEnemyRun shootPod() {
    return runLargeEnemy([] { spawnMiddleEnemy01(3, 360, -60, 0, 2.0); }, middleBody,
                         [](const CMover* e) { return e->state != MOVER_LIVE; }, 360, 600);
}

TEST_F(MiddleEnemyRun, ThePodDiesOnlyOnceOpenPaysOnceAndRunsTheSameTwice) {
    const LargeEnemyRun first = shootPod();
    ASSERT_GT(first.deathFrame, 60) << "closed, the pod cannot be destroyed";
    EXPECT_EQ(first.kills, 1);
    EXPECT_GE(first.score, 7600);
    EXPECT_EQ(liveRecords(world.middleEnemyPool), 0);
    // The second run uses the same world, so it comes last, after the kills and pools left by the
    // first have been checked.
    expectSameDigests(first, shootPod());
}

// The fortress stays live while its wreck sinks, so its death is taken from the change to the
// wreck's update. The gap to its release is then the time the wreck burns.
LargeEnemyRun shootFortress() {
    return runLargeEnemy([] { spawnMiddleEnemy02(360, -60, 0, 2.0); }, middleBody,
                         [](const CMover* e) { return e->onUpdate == updateMiddleEnemy02Wreck || e->state != MOVER_LIVE; },
                         360, 1500);
}

TEST_F(MiddleEnemyRun, TheFortressSinksSixtyFourFramesThenLeavesNothingAndRunsTheSameTwice) {
    const LargeEnemyRun first = shootFortress();
    ASSERT_GT(first.deathFrame, 0) << "the ship must destroy the fortress";
    EXPECT_EQ(first.releaseFrame - first.deathFrame, 64) << "the wreck burns 64 frames";
    EXPECT_EQ(first.kills, 1) << "the turret pays nothing and is not counted";
    EXPECT_GE(first.score, 24000);
    EXPECT_EQ(liveRecords(world.middleEnemyPool), 0);
    EXPECT_EQ(liveRecords(world.enemyPartPool), 0) << "the turret is gone";
    int mounts = 0;
    for (CEnemy& r : world.smallEnemyPool) mounts += r.state == MOVER_LIVE;
    EXPECT_EQ(mounts, 0) << "the arms' mount points are gone";
    expectSameDigests(first, shootFortress());
}

}  // namespace
