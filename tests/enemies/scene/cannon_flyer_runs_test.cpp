// One enemy at a time in an otherwise empty ORIGINAL stage, shot down by a
// ship that holds still below it and fires: the run must end the same way
// twice, frame for frame, and the enemy must die the way its type does.
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "player/hud/hud.hpp"
#include "replay/replay.hpp"
#include "support/enemy_fixture.hpp"
#include "support/play_words.hpp"

namespace {

class EnemyRuns : public ::testing::Test {
protected:
    void SetUp() override { saved.save(); }
    void TearDown() override {
        resetEnemyWorld();
        saved.restore();
    }
    SavedPlayWords saved;
};

constexpr int RUN_FRAMES = 400;

struct RunResult {
    std::vector<std::uint64_t> digests;
    std::vector<int> killFrames;  // the frames the kill count rose
    int firstPartGone = 0;        // the first frame a live part record was lost
    int firstGunUp = 0;           // the first frame largeEnemyPool had a live gun
    int kills = 0;
    std::int64_t score = 0;
    std::uint64_t draws = 0;
    int liveEnemyRecords = 0;
    int hatchesLeft = 0;
    int gunsLeft = 0;
    int gunsPutUp = 0;  // cannonWords.spawnedEnemyCount
};

int liveEnemyRecords() {
    return liveRecords(world.smallEnemyPool) + liveRecords(world.enemyPartPool) + liveRecords(world.largeEnemyPool) +
           liveRecords(world.attachedPartPool);
}

RunResult runAgainst(const std::function<void()>& spawn) {
    forEachPool(world, [](auto& pool) {
        for (auto& record : pool.records) record = std::remove_reference_t<decltype(record)>{};
    });
    world.ship1 = CMyShip{};
    world.ship2 = CMyShip{};
    serialCounter = 0;
    resetEnemyWorld();
    bossGaugeHudShift = 0;
    replayState.replayFrame = 0;
    scoreCounters.levelDisplay = 0;
    clearSlowMotionState();
    playSession.gameMode = GAME_MODE_ORIGINAL;
    stageProgress.stageNumber = 2;
    seedRandom(515);
    cannonWords.spawnedEnemyCount = 0;
    spawn();
    RunResult r;
    int kills = 0;
    int parts = liveRecords(world.enemyPartPool) + liveRecords(world.attachedPartPool);
    for (int f = 1; f <= RUN_FRAMES; ++f) {
        world.ship1.x = 360;  // the fixed path: straight below the enemy
        world.ship1.y = 420;
        inputRecords[0].previous = inputRecords[0].current;
        inputRecords[0].current = SHOT_BUTTON;
        updateWorld(world);
        r.digests.push_back(stateDigest(world));
        for (; kills < scoreCounters.killCount; ++kills) r.killFrames.push_back(f);
        const int partsNow = liveRecords(world.enemyPartPool) + liveRecords(world.attachedPartPool);
        if (r.firstPartGone == 0 && partsNow < parts) r.firstPartGone = f;
        parts = partsNow;
        for (CEnemy& e : world.largeEnemyPool)
            if (r.firstGunUp == 0 && e.state == MOVER_LIVE && e.onUpdate == updateMapCannon01Gun) r.firstGunUp = f;
    }
    r.kills = scoreCounters.killCount;
    r.score = scoreValue(runningResult.score);
    r.draws = randomGenerator.drawCount;
    r.liveEnemyRecords = liveEnemyRecords();
    r.hatchesLeft = 0;
    for (CEnemy& e : world.attachedPartPool)
        r.hatchesLeft += e.state == MOVER_LIVE && e.onUpdate == updateMapCannon01Hatch;
    for (CEnemy& e : world.largeEnemyPool) r.gunsLeft += e.state == MOVER_LIVE && e.onUpdate == updateMapCannon01Gun;
    r.gunsPutUp = cannonWords.spawnedEnemyCount;
    return r;
}

// Both runs of one enemy, frame for frame.
RunResult runTwice(const std::function<void()>& spawn) {
    const RunResult a = runAgainst(spawn);
    const RunResult b = runAgainst(spawn);
    EXPECT_EQ(a.digests.size(), b.digests.size());
    for (std::size_t i = 0; i < a.digests.size() && i < b.digests.size(); ++i)
        if (a.digests[i] != b.digests[i]) {
            ADD_FAILURE() << "the runs part at frame " << i + 1;
            break;
        }
    EXPECT_EQ(a.killFrames, b.killFrames);
    EXPECT_EQ(a.draws, b.draws);
    EXPECT_EQ(a.score, b.score);
    EXPECT_FALSE(a.killFrames.empty()) << "shot down";
    return a;
}

TEST_F(EnemyRuns, AZakoFly03ShotDownTakesItsCannonWithIt) {
    const RunResult r = runTwice([] { spawnZakoFly03(360, -40, 0, 3.0); });
    ASSERT_EQ(r.killFrames.size(), 1u) << "the cannon pays nothing";
    // The part pool is updated after the flyer's: the cannon mirrors the
    // flyer's lost hit points in the same world update.
    EXPECT_EQ(r.firstPartGone, r.killFrames[0]);
    EXPECT_EQ(r.liveEnemyRecords, 0);
    EXPECT_GE(r.score, 410);
}

TEST_F(EnemyRuns, AZakoFly06ShotDownLeavesNothing) {
    const RunResult r = runTwice([] { spawnZakoFly06(360, -40, 1.570796327, 1.0, 0); });
    EXPECT_EQ(r.killFrames.size(), 1u);
    EXPECT_EQ(r.liveEnemyRecords, 0);
    EXPECT_GE(r.score, 1000);
}

TEST_F(EnemyRuns, AMapCannonSpotPutsUpGunAfterGunAtTheSameRhythm) {
    const RunResult r = runTwice([] { spawnMapCannon01(360, 120, 0); });
    EXPECT_EQ(r.firstGunUp, 31) << "the first hatch opens at once";
    ASSERT_GE(r.killFrames.size(), 3u);
    // Each new hatch waits 20 frames and opens in 30 more, its first update
    // in the frame of the gun's death (the hatch pool is updated after the
    // gun's); each gun then lasts as long under the same fire as the first.
    const int gunLife = r.killFrames[0] - r.firstGunUp;
    for (std::size_t i = 1; i < r.killFrames.size(); ++i)
        EXPECT_EQ(r.killFrames[i] - r.killFrames[i - 1], 49 + gunLife) << "gun " << i + 1;
    EXPECT_GE(r.score, 1100 * static_cast<std::int64_t>(r.killFrames.size()));
    EXPECT_EQ(r.hatchesLeft + r.gunsLeft, 1) << "the spot always holds a hatch or a gun";
    EXPECT_EQ(r.gunsPutUp, static_cast<int>(r.killFrames.size()) + r.gunsLeft) << "one count for every gun";
}

TEST_F(EnemyRuns, ACarrierLosesItsTurretFirstAndThenGoesItself) {
    struct Case {
        const char* name;
        std::function<void()> spawn;
        int killScores;  // turret and carrier
    };
    const Case cases[] = {
        {"platform", [] { spawnMapCannon02(360, 120); }, 400 + 400},
        {"base", [] { spawnMapCannon03(360, 120); }, 400 + 540},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult r = runTwice(c.spawn);
        ASSERT_EQ(r.killFrames.size(), 2u);
        EXPECT_EQ(r.firstPartGone, r.killFrames[0]) << "the first kill is the turret";
        EXPECT_LT(r.killFrames[0], r.killFrames[1]);
        EXPECT_EQ(r.liveEnemyRecords, 0);
        EXPECT_GE(r.score, c.killScores);
    }
}

}  // namespace
