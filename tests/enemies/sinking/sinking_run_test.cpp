// The sinking wreck of middle enemy 12 after a scripted kill, run through
// the whole world update: when it explodes, when it is quiet, when it
// bursts, how many numbers it draws, and that two runs are the same.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "support/large_enemy_run.hpp"

namespace {

using SinkingRun = LargeEnemyRuns;

struct WreckFrame {
    int age = 0;             // the wreck's age after the frame
    std::uint64_t draws = 0;  // numbers drawn in the frame
    int sprites = 0;         // new small explosion sprites of the flare layer
    int blasts = 0;          // new plain blasts
};

struct Wreck {
    std::vector<WreckFrame> frames;  // until the frame it is released in
    std::vector<std::uint64_t> digests;
    std::uint64_t draws = 0;  // over the whole run
    int burstAge = -1;
};

Wreck sinkMiddleEnemy12() {
    forEachPool(world, [](auto& pool) {
        for (auto& record : pool.records) record = std::remove_reference_t<decltype(record)>{};
    });
    world.ship1 = CMyShip{};
    world.ship2 = CMyShip{};
    serialCounter = 0;
    resetEnemyWorld();
    shakeOffset = ShakeOffset{};
    shakeMaxPower = 0;
    clearSlowMotionState();
    world.ship1.x = 200;
    world.ship1.y = 440;
    seedRandom(2024);
    spawnMiddleEnemy12(360, 200, 0, 0);
    CMover* e = &world.bossPool.records[0];
    updateWorld(world);  // it turns to its cruise at once
    damageMover(e, 30000, 0, 0);
    Wreck w;
    if (e->onUpdate != runEnemySinkingDeath) return w;
    // What the kill left behind draws numbers of its own: the death
    // explosion's sprites and pieces, the stars, the bullet cancel, the
    // screen shake.
    clearPool(world.effectPool);
    clearPool(world.effectOverflowPool);
    clearPool(world.stageSpritePool);
    clearPool(world.scoreStarPoolA);
    clearPool(world.scoreStarPoolB);
    clearPool(world.starItemPool);
    clearPool(world.hitStarPool);
    clearPool(world.breakControllerPool);
    clearPool(world.deathSequencePool);
    const std::uint64_t start = randomGenerator.drawCount;
    for (int f = 0; f < 130 && w.burstAge < 0; ++f) {
        const int serial = serialCounter;
        const std::uint64_t before = randomGenerator.drawCount;
        updateWorld(world);
        w.digests.push_back(stateDigest(world));
        WreckFrame frame;
        frame.age = e->age;
        frame.draws = randomGenerator.drawCount - before;
        for (const CMover& r : world.effectPool) {
            if (r.state != MOVER_LIVE || r.serial <= serial) continue;
            frame.sprites += r.onUpdate == updateEffectSprite && r.images == blast30Slots && r.drawLayer == 18;
            frame.blasts += r.onUpdate == updateBlast;
        }
        w.frames.push_back(frame);
        if (e->state != MOVER_LIVE) w.burstAge = e->age;
    }
    w.draws = randomGenerator.drawCount - start;
    return w;
}

TEST_F(SinkingRun, TheWreckExplodesEverySixthFrameIsQuietFromEightyAndBurstsAt111) {
    const Wreck w = sinkMiddleEnemy12();
    ASSERT_FALSE(w.frames.empty()) << "the kill must make the wreck";
    EXPECT_EQ(w.burstAge, 111);
    // Each explosion frame: two points of four draws (x, y, size, one
    // unused), two sound draws and one draw of each sprite's particle.
    constexpr std::uint64_t FLARE_DRAWS = 2 * 4 + 2 + 2;
    int flares = 0;
    for (const WreckFrame& f : w.frames) {
        SCOPED_TRACE(f.age);
        if (f.age == 111) continue;
        const bool flare = f.age < 80 && f.age % 6 == 0;
        flares += flare;
        EXPECT_EQ(f.draws, flare ? FLARE_DRAWS : 0);
        EXPECT_EQ(f.sprites, flare ? 2 : 0);
        EXPECT_EQ(f.blasts, flare ? 1 : 0);
    }
    EXPECT_EQ(flares, 13) << "ages 6 to 78";
    const WreckFrame& last = w.frames.back();
    EXPECT_EQ(last.age, 111);
    // The burst: its own 20 x 6 draws (five and an unused one a sprite),
    // then what it spawns draws too: the sprites' particles, the debris
    // rings, 62 explosion pieces, the star burst and the shake. Pinned:
    // a replay needs every one of them.
    EXPECT_EQ(last.draws, 1177u);
    EXPECT_EQ(w.draws, 13 * FLARE_DRAWS + 1177);
    EXPECT_GT(shakeMaxPower, 0);
    EXPECT_EQ(liveRecords(world.bossPool), 0);
    EXPECT_EQ(liveRecords(world.enemyPartPool), 0) << "the cannons went with it";
}

TEST_F(SinkingRun, TwoRunsOfTheWreckAreTheSame) {
    const Wreck a = sinkMiddleEnemy12();
    const Wreck b = sinkMiddleEnemy12();
    ASSERT_FALSE(a.digests.empty());
    ASSERT_EQ(a.digests.size(), b.digests.size());
    for (std::size_t i = 0; i < a.digests.size(); ++i) ASSERT_EQ(a.digests[i], b.digests[i]) << "frame " << i + 1;
    EXPECT_EQ(a.draws, b.draws);
}

}  // namespace
