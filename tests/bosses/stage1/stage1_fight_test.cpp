// The stage-1 boss fought through the whole game headless, from its spawn
// to the stage clear, by the boss-fight autopilot in BOOST, where its shots
// break both parts and bring the boss down before the time limit. Two runs
// agree in every frame up to the clear and in the fight's result.
#include "support/boss_fight_run.hpp"

namespace {

constexpr int PASSES = 7600;

class Stage1BossFight : public BossFightRun {
protected:
    std::vector<std::uint64_t> run(int mode, BossFightReport& report) {
        return runFight(*findBossFight("stage1"), mode, PASSES, false, report);
    }
};

TEST_F(Stage1BossFight, ABoostFightBreaksBothPartsKillsTheBossAndTakesTheWrecksStars) {
    BossFightReport first, second;
    const std::vector<std::uint64_t> a = run(GAME_MODE_BOOST, first);
    const std::vector<std::uint64_t> b = run(GAME_MODE_BOOST, second);
    // Up to the stage clear: the next stage's transition waits for its
    // images, which load on the platform's threads in their own time.
    ASSERT_GT(first.clearFrame, 6000);
    ASSERT_TRUE(samePasses(a, b, first.clearFrame));
    EXPECT_EQ(first.clearFrame, second.clearFrame);
    EXPECT_EQ(first.killFrame, second.killFrame);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.items, second.items);
    EXPECT_EQ(first.draws, second.draws);
    // Killed by damage before the time limit, after both breaks.
    EXPECT_GT(first.killFrame, STAGE1_BOSS_HITTABLE_AGE);
    EXPECT_LT(first.killFrame, STAGE1_BOSS_TIME_LIMIT);
    EXPECT_EQ(first.partsBroken, 2);
    EXPECT_LT(first.firstBreakFrame, first.killFrame);
    // The star sub-item of a stage-1 boss counts 10000 items and ends the
    // wreck, which starts the clear.
    EXPECT_EQ(first.wreckTaken, SUB_ITEM_STAR);
    EXPECT_GE(first.items, 10000);
    EXPECT_GT(first.clearFrame, first.killFrame + STAGE1_BOSS_DEATH_FRAMES);
    EXPECT_GT(first.score, 50000);
}

}  // namespace
