// The stage-5 boss fought through the whole game headless from the
// boss-fight stage script, in ORIGINAL after a continue: the section's
// scroll brings it up, the autopilot's shots take it through its four
// phases in turn, each entry paying the phase behind, and its death hands
// over to the stage clear 511 frames after the destruction. Two runs agree
// in every frame and in the fight's result.
#include "support/boss_fight_run.hpp"

namespace {

class Stage5BossFight : public BossFightRun {
protected:
    std::vector<std::uint64_t> run(int mode, BossFightReport& report) {
        return runFight(*findBossFight("stage5"), mode, 0, false, report);
    }
};

TEST_F(Stage5BossFight, AnOriginalFightTakesTheFourPhasesInTurnAndHandsOverToTheStageClear) {
    BossFightReport first, second;
    const std::vector<std::uint64_t> a = run(GAME_MODE_ORIGINAL, first);
    const std::vector<std::uint64_t> b = run(GAME_MODE_ORIGINAL, second);
    // Up to the hand-over: the stage clear's loads end in their own time.
    ASSERT_GT(first.endFrame, 0);
    ASSERT_TRUE(samePasses(a, b, first.endFrame));
    EXPECT_EQ(first.endFrame, second.endFrame);
    EXPECT_EQ(first.killFrame, second.killFrame);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.draws, second.draws);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(first.phaseFrames[i], second.phaseFrames[i]) << i;

    EXPECT_EQ(first.spawnFrame, 0);
    // Each phase began within the limit of the one before (the first counts
    // from the spawn, the entrance included).
    const int limits[4] = {STAGE5_BOSS_PHASE1_LIMIT, STAGE5_BOSS_PHASE2_LIMIT, STAGE5_BOSS_PHASE3_LIMIT,
                           STAGE5_BOSS_PHASE4_LIMIT};
    const int starts[5] = {0, first.phaseFrames[0], first.phaseFrames[1], first.phaseFrames[2], first.killFrame};
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(starts[i + 1], starts[i] + (i == 0 ? STAGE5_BOSS_ENTRANCE_FRAMES : 0)) << i;
        EXPECT_LE(starts[i + 1], starts[i] + limits[i] + 3) << i;
    }
    // The entries and the destruction in turn, each paying at least the
    // phase behind it at its own value.
    ASSERT_EQ(first.killCount, 4);
    const int phaseScores[4] = {STAGE5_BOSS_PHASE1_SCORE, STAGE5_BOSS_PHASE2_SCORE, STAGE5_BOSS_PHASE3_SCORE,
                                STAGE5_BOSS_PHASE4_SCORE};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(first.kills[i].record, i + 2) << i;
        EXPECT_EQ(first.kills[i].frame, starts[i + 1]) << i;
        EXPECT_GE(first.kills[i].paid, phaseScores[i]) << i;
    }
    // The death run lasts 510 frames after the frame of the destruction;
    // after a continue the stage clear follows, and no wreck.
    EXPECT_EQ(first.endFrame, first.killFrame + STAGE5_BOSS_DEATH_FRAMES + 1);
    EXPECT_EQ(first.clearFrame, first.endFrame);
    EXPECT_EQ(first.wreckTaken, -1);
    EXPECT_GT(first.partsBroken, 0);  // bits shot down
}

}  // namespace
