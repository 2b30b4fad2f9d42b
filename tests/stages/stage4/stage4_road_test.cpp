// The whole of stage 4 run frame by frame through the world update, from a
// kind-0 transition (the script seeds 0 on its first frame) through every
// section, the mid-boss and the boss to the boss's death, the stage clear
// and the first frames of stage 5, whose draws follow from stage 4's as
// stage 5 does not seed. Nobody plays: a hunter takes hit points off
// every enemy that can be hit, so the waves, the carriers, the mid-boss and
// the boss go down in their turn. Two runs agree in every frame.
#include "support/stage_fixture.hpp"

#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

class Stage4Road : public StageState {
protected:
    void TearDown() override {
        middleEnemy10State = MiddleEnemy10State{};
        bossWreckState = BossWreckState{};
        stage4BossState = Stage4BossState{};
        hudState = HudState{};
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        StageState::TearDown();
    }
};

constexpr int HUNTER_DAMAGE = 600;
constexpr int STAGE5_FRAMES = 300;
constexpr size_t FRAME_LIMIT = 40000;

template <class P>
void hunt(P& pool) {
    for (auto& r : pool.records)
        if (r.state == MOVER_LIVE && r.noCollision == 0 && r.hp > 0 && r.hp < 1000000) damageMover(&r, HUNTER_DAMAGE, 0, 0);
}

struct Road {
    std::vector<std::uint64_t> digests;
    std::string firstReport;
    size_t midBossFrame = 0, bossFrame = 0, bossDownFrame = 0, clearFrame = 0, stage5Frame = 0;
};

Road runStage4() {
    // Fields that initMover leaves keep what earlier tests put there; the
    // road starts from blank records, as a fresh run does.
    forEachPool(world, [](auto& pool) {
        for (auto& record : pool.records) record = std::remove_reference_t<decltype(record)>{};
    });
    world.ship1 = CMyShip{};
    world.ship2 = CMyShip{};
    // The reset numbers the ships from the serial counter as it finds it.
    serialCounter = 0;
    resetStageState();
    // The words a game carries from stage to stage, as a new game has them.
    middleEnemy10State = MiddleEnemy10State{};
    stage4BossState = Stage4BossState{};
    bossWreckState = BossWreckState{};
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;  // no group loads: nothing pending
    playSession.gameMode = GAME_MODE_ORIGINAL;
    stageProgress.stageNumber = 3;
    seedRandom(2024);
    Road road;
    beginStageTransition(0);
    int midBossFightFrames = 0;
    while (road.digests.size() < FRAME_LIMIT) {
        const size_t n = road.digests.size();
        if (stageProgress.stageNumber == 4 && world.stage.phase != PHASE_STAGE_INTRO) {
            hunt(world.smallEnemyPool);
            hunt(world.middleEnemyPool);
            hunt(world.bossPool);
            hunt(world.largeEnemyPool);
        }
        if (world.screen == stage4MidBossFight) {
            if (road.midBossFrame == 0) road.midBossFrame = n;
            // A mid-boss that is not there to fight ends its fight unseen.
            bool hull = false;
            for (const CEnemy& r : world.largeEnemyPool) hull = hull || r.state == MOVER_LIVE;
            if (!hull && ++midBossFightFrames > 60) world.stage.phase = PHASE_PLAY;
        }
        if (road.bossFrame == 0 && world.screen == stage4BossFight) road.bossFrame = n;
        if (road.bossDownFrame == 0 && world.stage.phase == PHASE_BOSS_DOWN) road.bossDownFrame = n;
        if (road.clearFrame == 0 && world.stage.phase == PHASE_STAGE_CLEAR) road.clearFrame = n;
        if (road.stage5Frame == 0 && stageProgress.stageNumber == 5 && world.stage.phase != PHASE_STAGE_INTRO)
            road.stage5Frame = n;
        if (road.stage5Frame != 0 && n >= road.stage5Frame + STAGE5_FRAMES) break;
        world.screen(world.stage);
        updateWorld(world);
        road.digests.push_back(stateDigest(world));
        if (n == 0) road.firstReport = stateDigestReport(world, 0, true);
    }
    return road;
}

TEST_F(Stage4Road, TwoRunsThroughTheWholeStageAndIntoStage5AgreeInEveryFrame) {
    const Road first = runStage4();
    const Road second = runStage4();
    ASSERT_GT(first.midBossFrame, 0u);
    ASSERT_GT(first.bossFrame, first.midBossFrame);
    ASSERT_GT(first.bossDownFrame, first.bossFrame);
    ASSERT_GT(first.clearFrame, first.bossDownFrame);
    ASSERT_GT(first.stage5Frame, first.clearFrame);
    EXPECT_EQ(first.bossFrame, second.bossFrame);
    EXPECT_EQ(first.stage5Frame, second.stage5Frame);
    if (first.digests[0] != second.digests[0]) {
        std::istringstream a(first.firstReport), b(second.firstReport);
        std::string la, lb;
        while (std::getline(a, la) && std::getline(b, lb))
            if (la != lb) ADD_FAILURE() << la << "\n" << lb;
    }
    ASSERT_EQ(first.digests.size(), second.digests.size());
    for (size_t i = 0; i < first.digests.size(); ++i) ASSERT_EQ(first.digests[i], second.digests[i]) << "frame " << i;
}

}  // namespace
