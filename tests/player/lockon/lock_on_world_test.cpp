// Lock-on volleys of every ship type through the real world update: locks
// taken, every shot ends and gives its lock back, targets fall to lock-on
// shots, and the same run twice gives the same per-frame digest.
#include <cstdint>

#include "core/input/input.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/lockon/lock_on_fixture.hpp"

namespace {

using LockOnWorld = PlayerState;

// One run boiled down for comparison: digest joins the numbers of all frames in order, so two runs
// agree when length and every element match.
struct RunResult {
    std::vector<double> digest;
    int maxLocks;
    int maxInFlight;
    int kills;
};

// The kill counter is a global that grows across runs, so it is zeroed here. The world stays as
// the last frame left it, and the caller reads the final state from there.
RunResult volleyRun(int type) {
    resetPlayerTestState();
    initPlayerShip(&world.ship1, type, &inputRecords[0]);
    standInGrid(24, 1000);
    standInKills = 0;
    RunResult r{{}, 0, 0, 0};
    for (int f = 0; f < 420; ++f) {
        // Two holds, frames 0 to 79 and 200 to 259; letting go ends each with a volley. The 160
        // frames after the second give its shots time to end.
        std::uint32_t buttons = f < 80 || (f >= 200 && f < 260) ? LOCK_BUTTON : 0;
        if (f % 9 < 2) buttons |= INPUT_LEFT;
        // The old buttons move to previous before current is overwritten, or a press or release
        // would not show as a change.
        inputRecords[0].previous = inputRecords[0].current;
        inputRecords[0].current = buttons;
        updateWorld(world);
        r.maxLocks = std::max(r.maxLocks, world.ship1.lockCount);
        r.maxInFlight = std::max(r.maxInFlight, world.ship1.lockShotsInFlight);
        for (const CMyShot& s : world.lockShotPool)
            if (s.state == MOVER_LIVE) r.digest.insert(r.digest.end(), {s.x, s.y, s.angle, s.speed});
        // Each record adds one value, -1 when not live, so a death alters the digest without
        // shifting what follows.
        for (const CEnemy& e : world.smallEnemyPool) r.digest.push_back(e.state == MOVER_LIVE ? e.hp : -1);
        r.digest.insert(r.digest.end(), {world.ship1.x, double(world.ship1.lockShotsInFlight),
                                         double(randomGenerator.index), double(serialCounter)});
    }
    r.kills = standInKills;
    return r;
}

TEST_F(LockOnWorld, EveryTypesVolleysEndAndTheSameRunRepeats) {
    for (int type = SHIP_TYPE_I; type <= SHIP_TYPE_Z; ++type) {
        const RunResult first = volleyRun(type);
        EXPECT_EQ(first.maxLocks, 24) << type;
        EXPECT_EQ(first.maxInFlight, 24) << type;
        EXPECT_GT(first.kills, 0) << type;
        // Checked before the second run, whose reset wipes the state the first one left.
        EXPECT_EQ(world.ship1.lockShotsInFlight, 0) << type;
        EXPECT_EQ(liveIn(world.lockShotPool), 0) << type;
        for (const CEnemy& e : world.smallEnemyPool)
            if (e.state == MOVER_LIVE) { EXPECT_EQ(e.lockCount1P, 0) << type; }
        const RunResult second = volleyRun(type);
        ASSERT_EQ(first.digest.size(), second.digest.size()) << type;
        for (std::size_t i = 0; i < first.digest.size(); ++i)
            ASSERT_EQ(first.digest[i], second.digest[i]) << type << " " << i;
    }
}

}  // namespace
