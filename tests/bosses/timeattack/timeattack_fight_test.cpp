// The time-attack boss's fall in the fight of the boss-fight harness: the
// harness's autopilot does not shoot down its 200000 hit points before the
// boss stops taking hits, so the body is left one hit point once it comes.
// Its destruction hands the stage to the finish script, which the fight's
// script runs in its place; the clear comes 600 frames after the fall.
#include "bosses/bosses.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"
#include "support/headless_run_fixture.hpp"
#include "tools/fights/fights.hpp"

namespace {

class TimeAttackBossFight : public HeadlessRun {
protected:
    void TearDown() override {
        bossWreckState = BossWreckState{};
        HeadlessRun::TearDown();
    }
};

TEST_F(TimeAttackBossFight, FallRunsTheFinishToTheClearSixHundredFramesOn) {
    const BossFight& fight = *findBossFight("timeattack");
    bool started = false;
    bool weakened = false;
    int deathFrames = 0;
    runGame(2000, [&](int) {
        if (!started) {
            if (world.scene != menuScene) return;
            startBossFight(world, GAME_MODE_TIME_ATTACK, fight);
            started = true;
            return;
        }
        for (CEnemy& e : world.largeEnemyPool) {
            if (e.state != MOVER_LIVE) continue;
            if (!weakened && e.onUpdate == updateTimeAttackBoss) {
                e.hp = 1;
                weakened = true;
            }
            if (e.onUpdate == updateTimeAttackBossDeath) deathFrames += 1;
        }
    });
    const BossFightReport& r = bossFightReport();
    ASSERT_TRUE(weakened);
    EXPECT_EQ(r.spawnFrame, TIME_ATTACK_BOSS_FRAME);
    ASSERT_GT(r.killFrame, r.spawnFrame);
    EXPECT_LT(r.killFrame, TIME_ATTACK_BOSS_CEASE_FRAME);
    EXPECT_EQ(r.clearFrame, r.killFrame + TIME_ATTACK_FINISH_FRAMES);
    EXPECT_GT(deathFrames, 0);
    EXPECT_EQ(fight.verdict(r, GAME_MODE_TIME_ATTACK, false), nullptr);
}

}  // namespace
