// The state digest over the scripted play: the same run twice gives the same
// digest after every pass, the play really fills the pools, and the digest
// notices a change of one bit in any of the places it covers from the pass
// of the change on.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "support/headless_run_fixture.hpp"
#include "tools/scripted_play.hpp"

namespace {

constexpr int PASSES = 700;

template <class T, int N>
int liveCount(const Pool<T, N>& pool) {
    int n = 0;
    for (const T& r : pool.records) n += r.state == MOVER_LIVE;
    return n;
}

struct Busiest {
    int smallEnemies = 0, middleEnemies = 0, largeEnemies = 0, bulletsA = 0, bulletsB = 0, effects = 0, stars = 0,
        blasts = 0, shots = 0, slowFrames = 0, shipDownFrames = 0;
};

class StateDigest : public HeadlessRun {
protected:
    // The digest after every pass of the scripted play, which starts once the
    // menus are up (the passes before depend on what earlier runs in this
    // process left behind). change(pass) may alter the state after a pass of
    // the play, before that pass's digest.
    std::vector<std::uint64_t> runScripted(const std::function<void(int)>& change = {}) {
        std::vector<std::uint64_t> digests;
        bool started = false;
        runGame(PASSES, [&](int pass) {
            if (started) {
                if (change) change(pass);
                Busiest& b = busiest;
                b.smallEnemies = std::max(b.smallEnemies, liveCount(world.smallEnemyPool));
                b.middleEnemies = std::max(b.middleEnemies, liveCount(world.middleEnemyPool));
                b.largeEnemies = std::max(b.largeEnemies, liveCount(world.largeEnemyPool));
                b.bulletsA = std::max(b.bulletsA, liveCount(world.bulletPoolA));
                b.bulletsB = std::max(b.bulletsB, liveCount(world.bulletPoolB));
                b.effects = std::max(b.effects, liveCount(world.effectPool));
                b.stars = std::max(b.stars, liveCount(world.starItemPool));
                b.blasts = std::max(b.blasts, liveCount(world.bigBlastPool));
                b.shots = std::max(b.shots, liveCount(world.mainShotPool));
                b.slowFrames += slowMotion.slowMotionActive;
                b.shipDownFrames += isShipInDeathSequence(&world.ship1) || isShipInDeathSequence(&world.ship2);
            }
            if (started) digests.push_back(stateDigest(world));
            if (!started && world.scene == menuScene) {
                startPass = pass;
                startScriptedPlay(world);
                started = true;
            }
        });
        return digests;
    }

    Busiest busiest;
    int startPass = 0;
};

TEST_F(StateDigest, TheSameScriptedRunTwiceGivesTheSameDigestAfterEveryPass) {
    const std::vector<std::uint64_t> first = runScripted();
    const Busiest busy = busiest;
    const std::vector<std::uint64_t> second = runScripted();
    ASSERT_EQ(first.size(), static_cast<std::size_t>(PASSES - startPass));
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "play pass " << i + 1;

    // The play is busy enough to mean something: every kind of record it
    // spawns is alive at some point, shots hit, stars are taken, the ships
    // are hit and slow motion comes on.
    EXPECT_GT(busy.smallEnemies, 5);
    EXPECT_GT(busy.middleEnemies, 0);
    EXPECT_GT(busy.largeEnemies, 0);
    EXPECT_GT(busy.bulletsA, 5);
    EXPECT_GT(busy.bulletsB, 5);
    EXPECT_GT(busy.effects, 0);
    EXPECT_GT(busy.stars, 0);
    EXPECT_GT(busy.blasts, 0);
    EXPECT_GT(busy.shots, 5);
    EXPECT_GT(busy.slowFrames, 0);
    EXPECT_GT(runningResult.score.low, 0);
    EXPECT_GT(busy.shipDownFrames, 0);
    // Every pass of the play leaves a state of its own.
    for (std::size_t i = 1; i < first.size(); ++i) EXPECT_NE(first[i], first[i - 1]) << "play pass " << i + 1;
}

TEST_F(StateDigest, OneChangedBitAnywhereItLooksChangesTheDigestFromThatPassOn) {
    const std::vector<std::uint64_t> base = runScripted();
    constexpr int CHANGE_AT = 500;  // a pass of the main loop
    const int changed_index = CHANGE_AT - startPass - 1;
    struct Case {
        const char* what;
        bool lasting;  // the change cannot wash out later
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a bullet's x by one unit in the last place", false,
         [] {
             for (CEnemyBullet& b : world.bulletPoolA.records)
                 if (b.state == MOVER_LIVE) {
                     b.x = std::nextafter(b.x, 1e9);
                     return;
                 }
         }},
        {"one more random draw", true, [] { randomUpTo(1); }},
        {"the serial counter", true, [] { serialCounter += 1; }},
        {"the score", true, [] { runningResult.score.low += 10; }},
        {"a ship's path history", false, [] { world.ship2.pathY[17] += 1; }},
        {"an effect's reference to another record", false,
         [] {
             for (CMover& e : world.effectPool.records)
                 if (e.state == MOVER_LIVE) {
                     e.parent = &world.smallEnemyPool.records[3];
                     return;
                 }
         }},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint64_t> changed = runScripted([&](int pass) {
            if (pass == CHANGE_AT) c.change();
        });
        ASSERT_EQ(changed.size(), base.size());
        for (int i = 0; i < changed_index; ++i) ASSERT_EQ(changed[i], base[i]) << c.what << ", play pass " << i + 1;
        EXPECT_NE(changed[changed_index], base[changed_index]) << c.what;
        if (c.lasting) {
            EXPECT_NE(changed.back(), base.back()) << c.what;
        }
    }
}

}  // namespace
