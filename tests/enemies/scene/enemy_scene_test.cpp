// A BOOST scene of the real small enemies: flyers and tank pairs on the
// stage-1 paths against a ship that weaves and fires, held in break so that
// destroyed enemies answer with parting shots. The world digest after every
// frame must come out the same on a second run.
#include <cstring>
#include <type_traits>
#include <vector>

#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "player/break/break.hpp"
#include "player/scoring/scoring.hpp"
#include "player/hud/hud.hpp"
#include "replay/replay.hpp"
#include "support/enemy_fixture.hpp"

namespace {

constexpr int SCENE_FRAMES = 900;

// The play words a BOOST scene moves and other tests' pictures show: kept
// before the scene and put back after it, so the scene leaves what it found.
#define SCENE_WORDS(X)                                                                                       \
    X(playSession)                                                                                           \
    X(stageProgress) X(scoreCounters) X(breakMeter) X(slowMotion) X(replayState) X(menuChoices) X(hudState)  \
        X(enemyState) X(runningResult) X(resultCopy) X(randomGenerator) X(serialCounter) X(bossGaugeHudShift) \
            X(shakeOffset) X(shakeMaxPower)

struct SavedWords {
#define SAVED_WORD(name) unsigned char name##Bytes[sizeof(name)];
    SCENE_WORDS(SAVED_WORD)
#undef SAVED_WORD
    void save() {
#define SAVE_WORD(name) std::memcpy(name##Bytes, &name, sizeof(name));
        SCENE_WORDS(SAVE_WORD)
#undef SAVE_WORD
    }
    void restore() const {
#define RESTORE_WORD(name) std::memcpy(&name, name##Bytes, sizeof(name));
        SCENE_WORDS(RESTORE_WORD)
#undef RESTORE_WORD
    }
};

class EnemyScene : public ::testing::Test {
protected:
    void SetUp() override { saved.save(); }
    void TearDown() override {
        resetEnemyWorld();
        saved.restore();
    }
    SavedWords saved;
};

struct SceneTally {
    int kills = 0;
    int partingShots = 0;
    int mostBullets = 0;
    int tanksSeen = 0;
    std::uint64_t draws = 0;
};

std::vector<std::uint64_t> runScene(SceneTally& tally) {
    // Fields initMover leaves alone start blank, as in a fresh run.
    forEachPool(world, [](auto& pool) {
        for (auto& record : pool.records) record = std::remove_reference_t<decltype(record)>{};
    });
    world.ship1 = CMyShip{};
    world.ship2 = CMyShip{};
    serialCounter = 0;  // the ships' serials too
    resetEnemyWorld();
    scoreCounters.killCount = 0;
    breakMeter.breakReserve = 0;
    hudState.breakWarningCue = 0;  // the break cue shakes the screen once it starts
    bossGaugeHudShift = 0;
    replayState.replayFrame = 0;
    scoreCounters.levelDisplay = 0;
    clearSlowMotionState();
    playSession.gameMode = GAME_MODE_BOOST;
    stageProgress.stageNumber = 1;
    seedRandom(4242);
    std::vector<std::uint64_t> digests;
    static const MovementRoutine paths[5] = {stage1EnemyMove2, stage1EnemyMove3, stage1EnemyMove4, stage1EnemyMove5,
                                             stage1EnemyMove6};
    for (int f = 0; f < SCENE_FRAMES; ++f) {
        // The break is held from outside: a full gauge and a high boost count.
        world.ship1.breakState = BREAK_ON;
        breakMeter.breakGauge = 4608;
        scoreCounters.stageBoostCount = 4000;
        scoreCounters.maxBreakStars = 20000;
        const std::uint32_t weave = (f / 50) % 2 == 0 ? INPUT_LEFT : INPUT_RIGHT;
        inputRecords[0].previous = inputRecords[0].current;
        inputRecords[0].current = SHOT_BUTTON | weave;
        if (f % 40 == 5) spawnZakoFly01(220 + (f * 37) % 280, -30, 0, 3.0);
        if (f % 90 == 45) spawnZakoFly02(200 + (f * 53) % 320, -30, 2.9);
        if (f % 150 == 20) {
            const MovementRoutine path = paths[(f / 150) % 5];
            spawnTank01(path, 260 + (f % 7) * 20, -40, 1.570796327, 0.8, 5);
            spawnTank02(stage1EnemyMove1, 440 - (f % 5) * 20, -60, 1.570796327, 0.6, 5);
        }
        updateWorld(world);
        digests.push_back(stateDigest(world));
        tally.mostBullets =
            std::max(tally.mostBullets, liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB));
        tally.tanksSeen = std::max(tally.tanksSeen, liveRecords(world.largeEnemyPool));
    }
    tally.kills = scoreCounters.killCount;
    tally.partingShots = enemyState.partingShotCounter;
    tally.draws = randomGenerator.drawCount;
    return digests;
}

TEST_F(EnemyScene, TheSameBoostSceneTwiceGivesTheSameDigestEveryFrame) {
    SceneTally first;
    SceneTally second;
    const std::vector<std::uint64_t> a = runScene(first);
    const std::vector<std::uint64_t> b = runScene(second);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "the runs part at frame " << i;
    EXPECT_EQ(first.draws, second.draws);
    // The scene must have done what it is for.
    EXPECT_GT(first.kills, 5);
    EXPECT_GT(first.partingShots, 0);
    EXPECT_GT(first.mostBullets, 5);
    EXPECT_GE(first.tanksSeen, 2);
    EXPECT_GT(first.draws, 100u);
}

}  // namespace
