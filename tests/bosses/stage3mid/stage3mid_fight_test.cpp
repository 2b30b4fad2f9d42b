// The stage-3 mid-boss fought through the whole game headless from the
// boss-fight stage script: in ORIGINAL the autopilot's shots break the main
// cannon at 175000 damage, which pays the phase change, opens the burst of
// the phase entry and the 200-frame reeling, then bring the body down in
// the cannon base's phase; two runs agree in every frame and in the
// fight's result. Left alone, the mid-boss escapes unpaid.
#include "assets/groups/groups.hpp"
#include "enemies/enemies.hpp"
#include "support/boss_fight_run.hpp"

namespace {

// What the frame of the phase change left in the world.
struct PhaseEntrySeen {
    int frame = -1;
    int cancels = 0;      // bullet cancels sweeping to stars
    int blasts = 0;       // the burst's rising blasts and pieces
    int pattern = -1;     // the body's word
};

class Stage3MidBossFight : public BossFightRun {
protected:
    std::vector<std::uint64_t> run(int passes, bool holdFire, BossFightReport& report,
                                   int mode = GAME_MODE_ORIGINAL, PhaseEntrySeen* seen = nullptr) {
        return runFight(*findBossFight("stage3mid"), mode, passes, holdFire, report, [&] {
            if (seen != nullptr && seen->frame < 0 && bossFightReport().phaseFrames[0] >= 0) see(*seen);
        });
    }
    static void see(PhaseEntrySeen& seen) {
        seen.frame = bossFightReport().phaseFrames[0];
        for (const CMover& c : world.breakControllerPool)
            seen.cancels += c.state == MOVER_LIVE && c.onUpdate == sweepBulletsToStarsAlt;
        for (const CMover& p : world.stageSpritePool) seen.blasts += p.state == MOVER_LIVE && p.images == hahenRedSlots;
        const CMover* body = liveStage3MidBoss();
        if (body != nullptr) seen.pattern = body->pattern;
    }
    // The fight's course in any mode: the phase change paid before the
    // body, the reeling between, the wreck after the death run.
    static void expectFoughtThrough(const BossFightReport& r, int mode) {
        ASSERT_EQ(r.killCount, 2) << mode;
        EXPECT_EQ(r.spawnFrame, 0) << mode;
        EXPECT_EQ(r.kills[0].record, 0) << mode;  // the phase change
        EXPECT_EQ(r.kills[1].record, 1) << mode;  // the body
        EXPECT_GE(r.kills[0].paid, STAGE3_MID_BOSS_PHASE_SCORE) << mode;
        EXPECT_GE(r.kills[1].paid, STAGE3_MID_BOSS_SCORE) << mode;
        EXPECT_EQ(r.kills[0].frame, r.phaseFrames[0]) << mode;
        EXPECT_EQ(r.kills[1].frame, r.killFrame) << mode;
        // 200 reeling frames, fewer while breaks double the body's steps.
        EXPECT_GE(r.phaseFrames[1] - r.phaseFrames[0], STAGE3_MID_BOSS_STUN_FRAMES / 2) << mode;
        EXPECT_LE(r.phaseFrames[1] - r.phaseFrames[0], STAGE3_MID_BOSS_STUN_FRAMES) << mode;
        EXPECT_GT(r.killFrame, r.phaseFrames[1]) << mode;
        EXPECT_EQ(r.escapeFrame, -1) << mode;
        EXPECT_GE(r.endFrame, r.killFrame + STAGE3_MID_BOSS_DEATH_FRAMES / 2) << mode;
        EXPECT_LE(r.endFrame, r.killFrame + STAGE3_MID_BOSS_DEATH_FRAMES) << mode;
        EXPECT_GE(r.wreckTaken, SUB_ITEM_EXTEND) << mode;
        EXPECT_GT(r.draws, 0u) << mode;
    }
};

TEST_F(Stage3MidBossFight, ThePhaseChangeTheReelingAndTheBodyComeInTurnAndTwoRunsAgree) {
    BossFightReport first, second;
    PhaseEntrySeen seen;
    const std::vector<std::uint64_t> a = run(6200, false, first, GAME_MODE_ORIGINAL, &seen);
    const std::vector<std::uint64_t> b = run(6200, false, second);
    expectFoughtThrough(first, GAME_MODE_ORIGINAL);
    ASSERT_GT(first.endFrame, 0);
    ASSERT_TRUE(samePasses(a, b, first.endFrame));
    EXPECT_EQ(first.phaseFrames[0], second.phaseFrames[0]);
    EXPECT_EQ(first.phaseFrames[1], second.phaseFrames[1]);
    EXPECT_EQ(first.killFrame, second.killFrame);
    EXPECT_EQ(first.endFrame, second.endFrame);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.draws, second.draws);
    EXPECT_EQ(first.wreckTaken, second.wreckTaken);
    // The phase entry's frame: its cancel sweeps the bullets to stars, its
    // red pieces fly, and the body reels from a word of 1.
    EXPECT_EQ(seen.frame, first.phaseFrames[0]);
    EXPECT_EQ(seen.cancels, 1);
    EXPECT_GE(seen.blasts, 16);
    EXPECT_GE(seen.pattern, 1);
    EXPECT_LE(seen.pattern, 2);
}

TEST_F(Stage3MidBossFight, LeftAloneItEscapesAt6551UnpaidAndTheStagePlaysOn) {
    BossFightReport report;
    run(6900, true, report);
    EXPECT_EQ(report.killCount, 0);
    EXPECT_EQ(report.phaseFrames[0], -1);
    // Nobody breaks: one step a frame. The escape frame is the first that
    // finds the body gone and the stage back in play.
    EXPECT_EQ(report.escapeFrame, STAGE3_MID_BOSS_ESCAPE_AGE + 2);
    EXPECT_EQ(report.endFrame, report.escapeFrame);
    EXPECT_EQ(report.score, 0);
    EXPECT_EQ(report.wreckTaken, -1);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    EXPECT_EQ(liveStage3MidBoss(), nullptr);
}

// The other modes fight the same way; game mode 3's cannons fire nothing.
// One run each here; tests/boss_fight_builds.sh compares three runs of
// every mode pass by pass across builds.
TEST_F(Stage3MidBossFight, EveryOtherModePaysThePhaseChangeThenTheBody) {
    for (int mode : {GAME_MODE_BOOST, GAME_MODE_UNLIMITED, GAME_MODE_TIME_ATTACK}) {
        BossFightReport r;
        const std::vector<std::uint64_t> digests = run(6500, false, r, mode);
        expectFoughtThrough(r, mode);
        EXPECT_GE(digests.size(), static_cast<size_t>(r.endFrame)) << mode;
    }
}

}  // namespace
