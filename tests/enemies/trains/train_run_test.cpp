// A train of an engine and two cars crossing an otherwise empty stage from
// the right, spawned as a script does (one heading, one speed, a car's
// length apart), the ship below it holding the shot button, the whole world
// update run frame by frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "assets/groups/groups.hpp"
#include "support/large_enemy_run.hpp"

namespace {

constexpr double LEFT = 3.141592654;
constexpr int FRAMES = 900;

struct TrainRun {
    std::vector<std::uint64_t> digests;
    std::vector<int> spawnIndex;      // the record each spawn took
    std::vector<int> largeOccupancy;  // live records of largeEnemyPool after each frame
    std::vector<int> partOccupancy;   // live records of attachedPartPool
    std::set<int> tankSerials;
    int mostMines = 0;
    int kills = 0;
};

int indexOf(const CEnemy* record) {
    return record == nullptr ? -1 : static_cast<int>(record - world.largeEnemyPool.records);
}

TrainRun runTrain() {
    startCleanEnemyRun();
    world.ship1.x = 360;
    world.ship1.y = 420;
    seedRandom(2026);
    TrainRun run;
    for (int f = 1; f <= FRAMES; ++f) {
        // Engine and cars 120 pixels apart at speed 1.
        if (f == 1) run.spawnIndex.push_back(indexOf(spawnTrain01(moveTrain01Left, 600, 140, LEFT, 1)));
        if (f == 121 || f == 241) run.spawnIndex.push_back(indexOf(spawnTrain02(moveTrain02Left, 600, 140, LEFT, 1)));
        inputRecords[0].previous = inputRecords[0].current;
        inputRecords[0].current = SHOT_BUTTON;
        updateWorld(world);
        run.digests.push_back(stateDigest(world));
        run.largeOccupancy.push_back(liveRecords(world.largeEnemyPool));
        run.partOccupancy.push_back(liveRecords(world.attachedPartPool));
        int mines = 0;
        for (const CEnemy& r : world.largeEnemyPool)
            if (r.state == MOVER_LIVE && r.images == tank01BaseSlots) run.tankSerials.insert(r.serial);
        for (const CEnemy& r : world.smallEnemyPool) mines += r.state == MOVER_LIVE && r.images == mine01Slots;
        if (mines > run.mostMines) run.mostMines = mines;
    }
    run.kills = scoreCounters.killCount;
    return run;
}

using TrainRuns = LargeEnemyRuns;

TEST_F(TrainRuns, AnEngineAndTwoCarsCrossTheFieldTheSameWayTwice) {
    const TrainRun first = runTrain();
    // The first car's tanks take records 2 and 3 before the second car comes.
    EXPECT_EQ(first.spawnIndex, (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(first.tankSerials.size(), 4u) << "two tanks on each car";
    EXPECT_EQ(first.mostMines, 8) << "the engine opened once on the field";
    EXPECT_EQ(first.largeOccupancy.back(), 0) << "the whole train has gone";
    EXPECT_EQ(first.partOccupancy.back(), 0) << "turrets and break marks went with it";
    const TrainRun second = runTrain();
    EXPECT_EQ(second.spawnIndex, first.spawnIndex);
    EXPECT_EQ(second.largeOccupancy, first.largeOccupancy);
    EXPECT_EQ(second.partOccupancy, first.partOccupancy);
    EXPECT_EQ(second.kills, first.kills);
    ASSERT_EQ(first.digests.size(), second.digests.size());
    for (std::size_t i = 0; i < first.digests.size(); ++i)
        ASSERT_EQ(first.digests[i], second.digests[i]) << "the runs part at frame " << i + 1;
}

}  // namespace
