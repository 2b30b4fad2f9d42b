// The stage-5 mid-boss fought through the whole game headless from the
// boss-fight stage script, in ORIGINAL: the marker's phase change with its
// burst and bullet cancel, the 200-frame stun, the second phase, the death
// run and the wreck, and two runs agreeing in every frame and in the fight's
// result. Left alone, the mid-boss escapes once its counter runs out,
// unpaid. Every mode across the builds: tests/boss_fight_builds.sh.
#include "support/boss_fight_run.hpp"

namespace {

// What the fight's first stunned frame found: the phase entry's cancel and
// shake running.
struct StunStart {
    int frame = -1;
    int cancels = 0;
    int shakes = 0;
    int killScore = 0;
};

class Stage5MidBossFight : public BossFightRun {
protected:
    std::vector<std::uint64_t> run(int passes, bool holdFire, BossFightReport& report, StunStart* stun = nullptr) {
        return runFight(*findBossFight("stage5mid"), GAME_MODE_ORIGINAL, passes, holdFire, report, [&] {
            if (stun == nullptr || stun->frame >= 0) return;
            for (const CEnemy& e : world.largeEnemyPool) {
                if (e.state != MOVER_LIVE || e.onUpdate != updateStage5MidBossStunned) continue;
                stun->frame = world.stage.frame;
                stun->cancels = 0;
                for (const CMover& c : world.breakControllerPool) stun->cancels += c.state == MOVER_LIVE;
                stun->shakes = 0;
                for (const CMover& s : world.deathSequencePool) stun->shakes += s.state == MOVER_LIVE;
                stun->killScore = e.killScore;
            }
        });
    }
};

TEST_F(Stage5MidBossFight, PhaseChangeStunSecondPhaseAndDeathInTurnAndTwoRunsAgree) {
    BossFightReport first, second;
    StunStart stun;
    const std::vector<std::uint64_t> a = run(8600, false, first, &stun);
    const std::vector<std::uint64_t> b = run(8600, false, second);
    ASSERT_GT(first.killFrame, 0);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_TRUE(samePasses(a, b, static_cast<int>(a.size())));
    EXPECT_EQ(first.killFrame, second.killFrame);
    EXPECT_EQ(first.phaseFrames[0], second.phaseFrames[0]);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.draws, second.draws);
    EXPECT_EQ(first.wreckTaken, second.wreckTaken);
    // The marker's phase change pays the first score and sets the second;
    // its burst shook the screen and its cancel sweeps the bullets.
    EXPECT_EQ(first.spawnFrame, 0);
    ASSERT_GT(first.phaseFrames[0], 0);
    EXPECT_EQ(stun.frame, first.phaseFrames[0]);
    EXPECT_GE(first.phasePaid[0], STAGE5_MID_BOSS_FIRST_SCORE);
    EXPECT_EQ(stun.killScore, STAGE5_MID_BOSS_SECOND_SCORE);
    EXPECT_GE(stun.cancels, 1);
    EXPECT_GE(stun.shakes, 1);
    // The stun lasts its 200 frames; the second phase ends in the death run
    // before the escape, the cannons going down with the body.
    EXPECT_EQ(first.phaseFrames[1], first.phaseFrames[0] + STAGE5_MID_BOSS_STUN_FRAMES);
    EXPECT_GT(first.killFrame, first.phaseFrames[1]);
    EXPECT_EQ(first.escapeFrame, -1);
    ASSERT_EQ(first.killCount, 3);
    EXPECT_EQ(first.kills[0].record, KILL_RIGHT_CANNON);
    EXPECT_EQ(first.kills[1].record, KILL_LEFT_CANNON);
    EXPECT_EQ(first.kills[2].record, KILL_STAGE5_MID_BODY);
    for (const BossFightReport::Kill& k : first.kills) EXPECT_LE(k.frame, first.killFrame);
    EXPECT_GE(first.kills[2].paid, STAGE5_MID_BOSS_SECOND_SCORE);
    // The stage is back in play at the destruction; the wreck comes at the
    // end of the death run and the ship takes its sub-item.
    EXPECT_EQ(first.endFrame, first.killFrame);
    EXPECT_GE(first.wreckTaken, SUB_ITEM_EXTEND);
    EXPECT_GT(first.draws, 0u);
}

TEST_F(Stage5MidBossFight, LeftAloneItEscapesOnceItsCounterRunsOutUnpaid) {
    BossFightReport report;
    run(11100, true, report);
    EXPECT_EQ(report.killCount, 0);
    EXPECT_EQ(report.phaseFrames[0], -1);
    // The counter starts at 1 and counts every frame from age 200; the
    // script sees the escape on the frame after.
    EXPECT_EQ(report.escapeFrame, STAGE5_MID_BOSS_QUIET_AGE + static_cast<int>(STAGE5_MID_BOSS_ESCAPE_COUNT) - 1);
    EXPECT_GT(report.endFrame, report.escapeFrame);
    EXPECT_EQ(report.score, 0);
    EXPECT_EQ(report.wreckTaken, -1);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
}

}  // namespace
