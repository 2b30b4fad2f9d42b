// The stage-2 mid-boss fought through the whole game headless from the
// boss-fight stage script, in ORIGINAL: the autopilot's shots take the
// gatling, the right pod, the left pod and the body in that order, and two
// runs agree in every frame and in the fight's result. Left alone, the
// mid-boss escapes unpaid.
#include "support/boss_fight_run.hpp"

namespace {

class Stage2MidBossFight : public BossFightRun {
protected:
    std::vector<std::uint64_t> run(int passes, bool holdFire, BossFightReport& report,
                                   int mode = GAME_MODE_ORIGINAL) {
        return runFight(*findBossFight("stage2mid"), mode, passes, holdFire, report);
    }
};

TEST_F(Stage2MidBossFight, TheGatlingThePodsAndTheBodyFallInTurnAndTwoRunsAgree) {
    BossFightReport first, second;
    const std::vector<std::uint64_t> a = run(6400, false, first);
    const std::vector<std::uint64_t> b = run(6400, false, second);
    ASSERT_GT(first.endFrame, 0);
    ASSERT_TRUE(samePasses(a, b, first.endFrame));
    EXPECT_EQ(first.endFrame, second.endFrame);
    EXPECT_EQ(first.killFrame, second.killFrame);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.draws, second.draws);
    EXPECT_EQ(first.wreckTaken, second.wreckTaken);
    // Killed in turn before the escape, each kill paying at least its value.
    EXPECT_EQ(first.spawnFrame, 0);
    ASSERT_EQ(first.killCount, 4);
    const MidBossKill order[4] = {KILL_GATLING, KILL_RIGHT_POD, KILL_LEFT_POD, KILL_BODY};
    const long long values[4] = {25000, 40000, 40000, 40000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(first.kills[i].record, order[i]) << i;
        EXPECT_GE(first.kills[i].paid, values[i]) << i;
        if (i > 0) {
            EXPECT_GT(first.kills[i].frame, first.kills[i - 1].frame) << i;
        }
    }
    // The phases switch with the kills; the broken gatling burns before the
    // pods fly (its frames run twice while a break doubles the steps).
    EXPECT_EQ(first.regroupFrame, first.kills[0].frame);
    EXPECT_GT(first.podsFrame, first.regroupFrame + 64);
    EXPECT_LE(first.podsFrame, first.regroupFrame + 128);
    EXPECT_EQ(first.onePodFrame, first.kills[1].frame);
    EXPECT_EQ(first.noPodsFrame, first.kills[2].frame);
    EXPECT_EQ(first.killFrame, first.kills[3].frame);
    EXPECT_EQ(first.escapeFrame, -1);
    EXPECT_LT(first.killFrame, STAGE2_MID_BOSS_ESCAPE_AGE);
    // The death run, then the wreck; the stage goes back to play.
    EXPECT_GE(first.endFrame, first.killFrame + STAGE2_MID_BOSS_DEATH_FRAMES / 2);
    EXPECT_LE(first.endFrame, first.killFrame + STAGE2_MID_BOSS_DEATH_FRAMES);
    EXPECT_GE(first.wreckTaken, SUB_ITEM_EXTEND);
}

TEST_F(Stage2MidBossFight, LeftAloneItEscapesAfter7200FramesUnpaid) {
    BossFightReport report;
    run(7900, true, report);
    EXPECT_EQ(report.killCount, 0);
    EXPECT_EQ(report.regroupFrame, -1);
    // Nobody breaks: one cannon step a frame.
    EXPECT_EQ(report.escapeFrame, STAGE2_MID_BOSS_ESCAPE_AGE + 2);
    EXPECT_GT(report.endFrame, report.escapeFrame);
    EXPECT_EQ(report.score, 0);
    EXPECT_EQ(report.wreckTaken, -1);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
}

// The other modes fight the same way: kills in turn before the escape, each
// paying at least its value, the phases switching with them, the wreck
// taken. One run each here; tests/boss_fight_builds.sh compares three runs
// of every mode pass by pass across builds.
TEST_F(Stage2MidBossFight, EveryOtherModeKillsInTurnAndSwitchesThePhasesWithTheKills) {
    struct Case {
        int mode;
        int passes;
    };
    for (const Case& c : {Case{GAME_MODE_BOOST, 6500}, Case{GAME_MODE_UNLIMITED, 7000},
                          Case{GAME_MODE_TIME_ATTACK, 5400}}) {
        BossFightReport r;
        const std::vector<std::uint64_t> digests = run(c.passes, false, r, c.mode);
        ASSERT_GT(r.endFrame, 0) << c.mode;
        ASSERT_EQ(r.killCount, 4) << c.mode;
        const MidBossKill order[4] = {KILL_GATLING, KILL_RIGHT_POD, KILL_LEFT_POD, KILL_BODY};
        const long long values[4] = {25000, 40000, 40000, 40000};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(r.kills[i].record, order[i]) << c.mode << " kill " << i;
            EXPECT_GE(r.kills[i].paid, values[i]) << c.mode << " kill " << i;
            if (i > 0) {
                EXPECT_GT(r.kills[i].frame, r.kills[i - 1].frame) << c.mode << " kill " << i;
            }
        }
        EXPECT_EQ(r.regroupFrame, r.kills[0].frame) << c.mode;
        EXPECT_GT(r.podsFrame, r.regroupFrame + 64) << c.mode;
        EXPECT_LE(r.podsFrame, r.regroupFrame + 128) << c.mode;
        EXPECT_EQ(r.onePodFrame, r.kills[1].frame) << c.mode;
        EXPECT_EQ(r.noPodsFrame, r.kills[2].frame) << c.mode;
        EXPECT_EQ(r.killFrame, r.kills[3].frame) << c.mode;
        EXPECT_EQ(r.escapeFrame, -1) << c.mode;
        EXPECT_GE(r.endFrame, r.killFrame + STAGE2_MID_BOSS_DEATH_FRAMES / 2) << c.mode;
        EXPECT_LE(r.endFrame, r.killFrame + STAGE2_MID_BOSS_DEATH_FRAMES) << c.mode;
        EXPECT_GE(r.wreckTaken, SUB_ITEM_EXTEND) << c.mode;
        EXPECT_GT(r.draws, 0u) << c.mode;
        EXPECT_GE(digests.size(), static_cast<size_t>(r.endFrame)) << c.mode;
    }
}

}  // namespace
