// Middle enemy 08 shot down in the whole world update: sweeping in as the
// stage-4 script sends it, by the ship parked below it holding the shot
// button and pressing the lock-on every second and a half; the frames it
// opens, dies, bursts and pays in, and the same game twice.
#include "assets/groups/groups.hpp"
#include "player/ship/ship.hpp"
#include "support/large_enemy_run.hpp"

namespace {

using MiddleEnemy08Run = LargeEnemyRuns;

struct CarrierRun {
    std::vector<std::uint64_t> digests;
    int openFrame = -1;
    int deathFrame = -1;
    int releaseFrame = -1;
    std::int32_t scoreBeforeOpen = 0;
    std::int32_t scoreAtOpen = 0;
    std::int32_t scoreBeforeDeath = 0;
    std::int32_t scoreAtDeath = 0;
    std::int32_t scoreAtEnd = 0;
    int escortsAtOpen = 0;
};

CarrierRun shootCarrier() {
    startCleanEnemyRun();
    world.ship1.x = 360;
    world.ship1.y = 420;
    // The carrier's rings fill the screen: the ship must last the fight.
    startShipInvulnerability(&world.ship1, 4000);
    seedRandom(2024);
    spawnMiddleEnemy08(-86, 64, 13, 1);
    CMover* e = &world.middleEnemyPool.records[0];
    CarrierRun run;
    for (int f = 1; f <= 3000 && run.releaseFrame < 0; ++f) {
        const std::int32_t before = runningResult.score.low;
        inputRecords[0].previous = inputRecords[0].current;
        // Shots held; the lock-on held for a second and let go every second and a half.
        inputRecords[0].current = SHOT_BUTTON | (f % 90 < 60 ? LOCK_BUTTON : 0);
        updateWorld(world);
        run.digests.push_back(stateDigest(world));
        if (run.openFrame < 0 && !isMiddleEnemy08Armoured(e)) {
            run.openFrame = f;
            run.scoreBeforeOpen = before;
            run.scoreAtOpen = runningResult.score.low;
            for (int v = 0; v < MIDDLE_ENEMY08_ESCORTS; ++v)
                run.escortsAtOpen += e->children[v]->onUpdate == updateEscortTank;
        }
        if (run.deathFrame < 0 && e->onUpdate == updateMiddleEnemy08Wreck) {
            run.deathFrame = f;
            run.scoreBeforeDeath = before;
            run.scoreAtDeath = runningResult.score.low;
        }
        if (run.releaseFrame < 0 && e->state != MOVER_LIVE) run.releaseFrame = f;
    }
    run.scoreAtEnd = runningResult.score.low;
    return run;
}

TEST_F(MiddleEnemy08Run, ItOpensDiesAndBurstsOnItsFramesPaysEachStepAndRunsTheSameTwice) {
    const CarrierRun first = shootCarrier();
    ASSERT_GT(first.openFrame, 0) << "the ship must break the armour";
    ASSERT_GT(first.deathFrame, first.openFrame) << "the ship must destroy the hull";
    EXPECT_EQ(first.escortsAtOpen, MIDDLE_ENEMY08_ESCORTS);
    EXPECT_GE(first.scoreAtOpen - first.scoreBeforeOpen, 16000) << "the hatch pays when it breaks";
    EXPECT_GE(first.scoreAtDeath - first.scoreBeforeDeath, 40000) << "the hull pays when it dies, not at the burst";
    EXPECT_EQ(first.releaseFrame - first.deathFrame, 111) << "the wreck bursts at age 111";
    // The frames this seed and this play come to.
    EXPECT_EQ(first.openFrame, 547);
    EXPECT_EQ(first.deathFrame, 1266);
    EXPECT_EQ(liveRecords(world.middleEnemyPool), 0);
    EXPECT_EQ(liveRecords(world.enemyPartPool), 0) << "the hatch, the turrets and the wreck marks are gone";

    const CarrierRun second = shootCarrier();
    EXPECT_EQ(second.openFrame, first.openFrame);
    EXPECT_EQ(second.deathFrame, first.deathFrame);
    EXPECT_EQ(second.scoreAtEnd, first.scoreAtEnd);
    ASSERT_EQ(second.digests.size(), first.digests.size());
    for (std::size_t i = 0; i < first.digests.size(); ++i)
        ASSERT_EQ(second.digests[i], first.digests[i]) << "the runs part at frame " << i + 1;
}

}  // namespace
