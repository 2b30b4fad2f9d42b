#pragma once
// The play state of the player tests plus the stage words, the snapshot,
// the boss clock and the world's script, reset before and after each test.
#include "support/player_fixture.hpp"

#include <algorithm>
#include <iterator>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "enemies/enemies.hpp"
#include "player/hud/hud.hpp"
#include "player/stars/stars.hpp"

// How many generator words were drawn since the copy was taken, found by
// drawing on from the copy until it matches; -1 past 2000 words.
inline int drawsSince(RandomGenerator before) {
    for (int n = 0; n < 2000; ++n) {
        if (before.index == randomGenerator.index &&
            std::equal(std::begin(before.state), std::end(before.state), std::begin(randomGenerator.state)))
            return n;
        RandomGenerator saved = randomGenerator;
        randomGenerator = before;
        nextRandomWord();
        before = randomGenerator;
        randomGenerator = saved;
    }
    return -1;
}

inline void resetStageState() {
    resetPlayerTestState();
    clearPool(world.muzzleFlashPool);  // the pool clears spare the shutter tiles
    stageWords = StageWords{};
    stageProgress.stageNumber = 1;
    stageSnapshot = StageSnapshot{};
    bossClock = BossClock{};
    scoreCounters.boostPending = 0;
    breakMeter.breakGauge = 0;
    scoreCounters.levelCounter = 1;
    extraBossWord = 0;
    scoreCounters.itemCounters[0] = scoreCounters.itemCounters[1] = 0;
    scoreCounters.killCount = 0;
    stageProgress.noMissFlag = 1;
    playSession.trainingFlag = 0;
    trainingMenuObject = nullptr;
    scoreLinks.lockOnCounterObject = nullptr;
    world.screen = noOperationScript;
    // The result screen warns after slow frames, which a game run before
    // this test may have counted.
    resetFrameRateStats();
    // The rest of what the state digest and the HUD read.
    scoreCounters.levelDisplay = 0;
    breakMeter.breakReserve = 0;
    breakMeter.breakGaugeLine = 921;
    clearSlowMotionState();
    enemyState = EnemyState{};
    latestBulletCancel = nullptr;
    replayState.replayFrame = 0;
    scoreCounters.maxBreakStars = 0;
    scoreCounters.boostCount = 0;
    scoreCounters.stageBoostCount = 0;
    panelType = 0;
    hudState.gaugePanelFade = 0;
    frameCounter = 0;
    playScene = PlayScene{};
    cannonWords = CannonWords{};
    worldPass = WorldPass{};
    timeAttackState = TimeAttackState{};
}

class StageState : public ::testing::Test {
protected:
    void SetUp() override { resetStageState(); }
    void TearDown() override { resetStageState(); }
};
