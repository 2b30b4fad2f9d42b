// The ground enemies of the laser, ship and walker rooms shot down by a ship
// parked below them, in the whole world update: each dies with its turrets
// paid, leaves nothing behind and runs the same twice, frame for frame.
#include <functional>

#include "assets/groups/groups.hpp"
#include "support/large_enemy_run.hpp"

namespace {

using GroundEnemyRuns = LargeEnemyRuns;

CMover* body() { return &world.largeEnemyPool.records[0]; }

bool gone(const CMover* e) { return e->state != MOVER_LIVE; }

TEST_F(GroundEnemyRuns, ShotDownWithTheirTurretsAndTheSameTwice) {
    constexpr double DOWN = 1.570796327;
    struct Case {
        const char* name;
        std::function<void()> spawn;
        int kills;  // turrets and body
    };
    const Case cases[] = {
        {"SpiderTank02", [] { spawnSpiderTank02(noOperationCallback, 360, 110, DOWN, 0); }, 2},
        {"\"V\" SpiderTank01", [] { spawnSpiderTank01(noOperationCallback, 360, 110, DOWN, 0, 1); }, 2},
        {"armoured ship", [] { spawnZakoShip01Armoured(noOperationCallback, 360, 110, DOWN, 0); }, 3},
        {"big cannon", [] { spawnBigCannon(360, 110); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LargeEnemyRun first = runLargeEnemy(c.spawn, body, gone, 360, 900);
        ASSERT_GT(first.deathFrame, 0) << "the ship must destroy it";
        EXPECT_EQ(first.kills, c.kills);
        EXPECT_EQ(liveRecords(world.largeEnemyPool), 0);
        EXPECT_EQ(liveRecords(world.attachedPartPool), 0) << "no turret left";
        const LargeEnemyRun second = runLargeEnemy(c.spawn, body, gone, 360, 900);
        EXPECT_EQ(second.deathFrame, first.deathFrame);
        ASSERT_EQ(first.digests.size(), second.digests.size());
        for (std::size_t i = 0; i < first.digests.size(); ++i)
            ASSERT_EQ(first.digests[i], second.digests[i]) << "the runs part at frame " << i + 1;
    }
}

}  // namespace
