// The road of a stage run frame by frame through the world update: the
// transition of a new game, the stage start, the stage clear with its tally
// and the transition into the next stage. Two runs give the same digest in
// every frame.
#include "support/stage_fixture.hpp"

#include <type_traits>
#include <vector>

namespace {

class StageRoad : public StageState {};

std::vector<std::uint64_t> runRoad() {
    // Fields that initMover leaves keep what earlier tests put there; the
    // road starts from blank records, as a fresh run does.
    forEachPool(world, [](auto& pool) {
        for (auto& record : pool.records) record = std::remove_reference_t<decltype(record)>{};
    });
    world.ship1 = CMyShip{};
    world.ship2 = CMyShip{};
    resetStageState();
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;  // no group loads: nothing pending
    playSession.gameMode = GAME_MODE_ORIGINAL;
    stageProgress.stageNumber = 0;
    seedRandom(2024);
    std::vector<std::uint64_t> digests;
    auto frame = [&] {
        world.screen(world.stage);
        updateWorld(world);
        digests.push_back(stateDigest(world));
    };
    beginStageTransition(0);
    while (world.stage.phase == PHASE_STAGE_INTRO && digests.size() < 400) frame();
    EXPECT_EQ(stageProgress.stageNumber, 1);
    for (int f = 0; f < 60; ++f) frame();
    EXPECT_NE(startStageClear(), nullptr);
    while (world.stage.phase != PHASE_STAGE_INTRO && digests.size() < 2000) frame();
    while (world.stage.phase == PHASE_STAGE_INTRO && digests.size() < 2500) frame();
    EXPECT_EQ(stageProgress.stageNumber, 2);
    return digests;
}

TEST_F(StageRoad, TwoRunsThroughStartClearAndTransitionAgreeInEveryFrame) {
    const std::vector<std::uint64_t> first = runRoad();
    const std::vector<std::uint64_t> second = runRoad();
    ASSERT_EQ(first.size(), second.size());
    ASSERT_GT(first.size(), 700u);
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
    // The frames do differ from each other: the digest sees the road move on.
    EXPECT_NE(first[10], first[11]);
}

}  // namespace
