// Middle enemy 07 descending into an empty stage as the scripts send it and
// shot down by a ship parked below it, in the whole world update: when its
// hit points are cut, when it dies, pays and bursts, how long it holds the
// other enemies' fire, and a second run playing the same game.
#include <cstdint>
#include <vector>

#include "assets/groups/groups.hpp"
#include "stages/stages.hpp"
#include "support/large_enemy_run.hpp"

namespace {

using MiddleEnemy07Run = LargeEnemyRuns;

constexpr int MAX_FRAMES = 1100;

// Frames are counted from 1 and -1 means the event was not seen, so a test for a value above 0
// asks whether it has happened yet.
struct GunshipRun {
    std::vector<std::uint64_t> digests;
    int cutFrame = -1;    // maxHp left 250000
    int deathFrame = -1;  // the wreck took over
    int burstFrame = -1;  // the record was released
    std::int32_t scoreBeforeDeath = 0;
    std::int32_t scoreAtDeath = 0;
    int killsBeforeDeath = 0;
    int killsAtDeath = 0;
    int firstFrameWithoutHold = -1;
    int holdFramesAfterBurst = 0;
    std::uint64_t draws = 0;
    std::uint64_t drawsAtDeath = 0;
};

GunshipRun shootGunship() {
    startCleanEnemyRun();
    world.ship1.x = 360;
    world.ship1.y = 420;
    // The fixed seed gives both runs the same random numbers, without which their digests could
    // not be compared.
    seedRandom(2024);
    spawnMiddleEnemy07(360, -512, 0, 6);
    CMover* e = &world.bossPool.records[0];
    GunshipRun run;
    for (int f = 1; f <= MAX_FRAMES; ++f) {
        inputRecords[0].previous = inputRecords[0].current;
        inputRecords[0].current = SHOT_BUTTON;
        // Score and kills are read before the update, so the difference in the frame of death is
        // what that one frame paid.
        const std::int32_t score = runningResult.score.low;
        const int kills = scoreCounters.killCount;
        updateWorld(world);
        run.digests.push_back(stateDigest(world));
        // The maximum stays at 250000 until the cut, while the hit points also fall by damage, so
        // only the maximum marks the frame of the cut.
        if (run.cutFrame < 0 && e->maxHp != 250000) run.cutFrame = f;
        if (run.deathFrame < 0 && e->onUpdate == updateMiddleEnemy07Wreck) {
            run.deathFrame = f;
            run.scoreBeforeDeath = score;
            run.scoreAtDeath = runningResult.score.low;
            run.killsBeforeDeath = kills;
            run.killsAtDeath = scoreCounters.killCount;
            run.drawsAtDeath = randomGenerator.drawCount;
        }
        if (run.firstFrameWithoutHold < 0 && enemyFireHold == 0) run.firstFrameWithoutHold = f;
        if (run.burstFrame < 0 && e->state != MOVER_LIVE) run.burstFrame = f;
        // The burst frame itself is counted, since burstFrame is set just above. The hold must be
        // clear in that frame and in the ten after it.
        if (run.burstFrame > 0 && enemyFireHold != 0) ++run.holdFramesAfterBurst;
        if (run.burstFrame > 0 && f >= run.burstFrame + 10) break;
    }
    run.draws = randomGenerator.drawCount;
    return run;
}

TEST_F(MiddleEnemy07Run, ShotDownAfterItsCutItPaysSinks111FramesAndLiftsTheHoldAtTheBurst) {
    const GunshipRun first = shootGunship();
    // The gunship spawns at age 0 and is updated once a frame, so the frame number equals its age.
    EXPECT_EQ(first.cutFrame, 290) << "the cut comes at age 290 in ORIGINAL";
    ASSERT_GT(first.deathFrame, first.cutFrame) << "out of reach before the cut";
    EXPECT_EQ(first.killsAtDeath - first.killsBeforeDeath, 1);
    EXPECT_GE(first.scoreAtDeath - first.scoreBeforeDeath, 15000) << "paid in the frame it dies";
    EXPECT_EQ(first.burstFrame - first.deathFrame, 111) << "the wreck bursts on its 111th frame";
    // The first frame without the hold would be 1 if the gunship did not set it in its first
    // update.
    EXPECT_EQ(first.firstFrameWithoutHold, first.burstFrame) << "held from the first frame until the burst";
    EXPECT_EQ(first.holdFramesAfterBurst, 0);
    // The wreck draws random numbers too, so the count must grow after the death.
    EXPECT_GT(first.draws, first.drawsAtDeath);
    EXPECT_EQ(liveRecords(world.bossPool), 0);
    int pods = 0;
    // The pool can hold other small enemies, so only live records that run the pod's update are
    // counted.
    for (const CEnemy& r : world.smallEnemyPool) pods += r.state == MOVER_LIVE && r.onUpdate == updateMiddleEnemy07Pod;
    EXPECT_EQ(pods, 0) << "the pods died with the body";

    const GunshipRun second = shootGunship();
    EXPECT_EQ(second.deathFrame, first.deathFrame);
    EXPECT_EQ(second.burstFrame, first.burstFrame);
    EXPECT_EQ(second.draws, first.draws) << "the same random draws";
    ASSERT_EQ(second.digests.size(), first.digests.size());
    // Stopping at the first difference names the frame where the runs part; every later digest
    // would most likely differ as well.
    for (std::size_t i = 0; i < first.digests.size(); ++i)
        ASSERT_EQ(second.digests[i], first.digests[i]) << "the runs part at frame " << i + 1;
}

}  // namespace
