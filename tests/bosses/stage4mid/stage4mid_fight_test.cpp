// The stage-4 mid-boss fought through the whole game headless from the
// boss-fight stage script: in ORIGINAL the shell breaks, the hull reels and
// goes down in its second phase, and two runs agree in every frame and in
// the fight's result; the other modes come to what theirs must. Left alone,
// the hull escapes unpaid. The phase-entry burst, the reeling and the
// escape are seen here as the real fight makes them.
#include "assets/groups/groups.hpp"
#include "enemies/enemies.hpp"
#include "support/boss_fight_run.hpp"

namespace {

// What the pass right after the phase entry held.
struct EntrySeen {
    bool seen = false;
    bool cancelRunning = false;
    bool entryShake = false;
    int shellWrecks = 0;
};

class Stage4MidBossFight : public BossFightRun {
protected:
    static const BossFight& fight() { return *findBossFight("stage4mid"); }
    std::vector<std::uint64_t> run(int mode, bool holdFire, BossFightReport& report, int passes = 0,
                                   EntrySeen* entry = nullptr) {
        return runFight(fight(), mode, passes, holdFire, report, [&] {
            if (entry != nullptr && !entry->seen) noteEntry(*entry);
        });
    }
    static void noteEntry(EntrySeen& e) {
        for (const CEnemy& h : world.largeEnemyPool.records) {
            if (h.state != MOVER_LIVE || h.onUpdate != updateStage4MidBossStunned) continue;
            e.seen = true;
            for (const CMover& c : world.breakControllerPool)
                e.cancelRunning |= c.state == MOVER_LIVE && c.onUpdate == sweepBulletsToStarsAlt;
            // The burst's own shake: 10 frames of amplitude 20.
            for (const CMover& k : world.deathSequencePool)
                e.entryShake |= k.state == MOVER_LIVE && k.onUpdate == updateScreenShake && k.timer == 10 && k.vx == 20;
            for (const CEnemy& s : world.enemyPartPool)
                e.shellWrecks += s.state == MOVER_LIVE && s.onUpdate == updateStage4MidBossArmourWreck;
        }
    }
};

TEST_F(Stage4MidBossFight, TheShellBreaksTheHullReelsAndGoesDownAndTwoRunsAgree) {
    BossFightReport first, second;
    EntrySeen entry;
    const std::vector<std::uint64_t> a = run(GAME_MODE_ORIGINAL, false, first, 0, &entry);
    const std::vector<std::uint64_t> b = run(GAME_MODE_ORIGINAL, false, second);
    ASSERT_GT(first.endFrame, 0);
    ASSERT_TRUE(samePasses(a, b, first.endFrame));
    EXPECT_EQ(first.phaseFrames[0], second.phaseFrames[0]);
    EXPECT_EQ(first.killFrame, second.killFrame);
    EXPECT_EQ(first.endFrame, second.endFrame);
    EXPECT_EQ(first.score, second.score);
    EXPECT_EQ(first.draws, second.draws);
    EXPECT_EQ(first.wreckTaken, second.wreckTaken);
    EXPECT_EQ(fight().verdict(first, GAME_MODE_ORIGINAL, false), nullptr);
    // The entry one frame after the break pays the phase, then 200 frames
    // of reeling; the hull goes down before its escape, burns 300 frames
    // and its wreck is taken.
    EXPECT_EQ(first.spawnFrame, 0);
    ASSERT_GT(first.phaseFrames[0], 0);
    ASSERT_GE(first.killCount, 2);
    EXPECT_EQ(first.kills[0].record, STAGE4_MID_KILL_SHELL);
    EXPECT_EQ(first.kills[0].frame, first.phaseFrames[0] + 1);
    EXPECT_GE(first.kills[0].paid, STAGE4_MID_BOSS_PHASE_SCORE);
    EXPECT_EQ(first.phaseFrames[1], first.phaseFrames[0] + 1 + STAGE4_MID_BOSS_STUN_FRAMES);
    const BossFightReport::Kill& last = first.kills[first.killCount - 1];
    EXPECT_EQ(last.record, STAGE4_MID_KILL_HULL);
    EXPECT_EQ(last.frame, first.killFrame);
    EXPECT_GE(last.paid, STAGE4_MID_BOSS_SCORE);
    for (int i = 1; i + 1 < first.killCount; ++i) {
        EXPECT_EQ(first.kills[i].record, STAGE4_MID_KILL_LASER_CANNON) << i;
        EXPECT_GE(first.kills[i].paid, STAGE4_MID_LASER_CANNON_SCORE) << i;
    }
    EXPECT_GT(first.killFrame, first.phaseFrames[1]);
    EXPECT_EQ(first.escapeFrame, -1);
    EXPECT_EQ(first.endFrame, first.killFrame + STAGE4_MID_BOSS_DEATH_FRAMES);
    EXPECT_GE(first.wreckTaken, SUB_ITEM_EXTEND);
    // The phase entry's burst as the fight made it: the bullet cancel
    // running, the burst's shake, the shell's wreck falling.
    ASSERT_TRUE(entry.seen);
    EXPECT_TRUE(entry.cancelRunning);
    EXPECT_TRUE(entry.entryShake);
    EXPECT_EQ(entry.shellWrecks, 1);
}

// The other modes fight the same way; TIME ATTACK, whose hull has no hit
// points, loses it to the first hit before any phase change. One run each
// here; tests/boss_fight_builds.sh compares three runs of every mode pass
// by pass across builds.
TEST_F(Stage4MidBossFight, EveryOtherModeComesToItsEndBeforeTheEscape) {
    for (int mode : {GAME_MODE_BOOST, GAME_MODE_UNLIMITED, GAME_MODE_TIME_ATTACK}) {
        BossFightReport r;
        const std::vector<std::uint64_t> digests = run(mode, false, r);
        EXPECT_EQ(fight().verdict(r, mode, false), nullptr) << mode;
        ASSERT_GT(r.endFrame, 0) << mode;
        EXPECT_EQ(r.escapeFrame, -1) << mode;
        EXPECT_EQ(r.endFrame, r.killFrame + STAGE4_MID_BOSS_DEATH_FRAMES) << mode;
        EXPECT_GT(r.draws, 0u) << mode;
        EXPECT_GE(digests.size(), static_cast<size_t>(r.endFrame)) << mode;
        if (mode == GAME_MODE_TIME_ATTACK) {
            EXPECT_EQ(r.phaseFrames[0], -1);
            continue;
        }
        EXPECT_EQ(r.phaseFrames[1], r.phaseFrames[0] + 1 + STAGE4_MID_BOSS_STUN_FRAMES) << mode;
        EXPECT_EQ(r.kills[0].record, STAGE4_MID_KILL_SHELL) << mode;
        EXPECT_GE(r.kills[0].paid, STAGE4_MID_BOSS_PHASE_SCORE) << mode;
    }
}

// Held fire, the hull leaves once it is 10500 frames old, goes unpaid and
// leaves no wreck; the stage goes back to play with its next images asked
// for.
TEST_F(Stage4MidBossFight, LeftAloneItEscapesAfter10500FramesUnpaid) {
    BossFightReport report;
    run(GAME_MODE_ORIGINAL, true, report, 11200);
    EXPECT_EQ(fight().verdict(report, GAME_MODE_ORIGINAL, true), nullptr);
    EXPECT_EQ(report.phaseFrames[0], -1);
    EXPECT_EQ(report.killCount, 0);
    // Spawned in frame 0: seen leaving at 10501.
    EXPECT_EQ(report.escapeFrame, STAGE4_MID_BOSS_ESCAPE_AGE + 1);
    EXPECT_GT(report.endFrame, report.escapeFrame);
    EXPECT_EQ(report.score, 0);
    EXPECT_EQ(report.wreckTaken, -1);
    EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    EXPECT_EQ(currentStageAssetGroup, STAGE4_MID_BOSS_AFTER_GROUP);
}

}  // namespace
