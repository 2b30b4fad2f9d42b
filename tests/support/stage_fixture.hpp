#pragma once
// The play state of the player tests plus the stage words, the snapshot,
// the boss clock and the world's script, reset before and after each test.
#include "support/player_fixture.hpp"

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "enemies/enemies.hpp"
#include "player/hud/hud.hpp"
#include "player/stars/stars.hpp"

inline void resetStageState() {
    resetPlayerTestState();
    clearPool(world.muzzleFlashPool);  // the pool clears spare the shutter tiles
    stageWords = StageWords{};
    stageNumber = 1;
    stageSnapshot = StageSnapshot{};
    bossClock = BossClock{};
    boostPending = 0;
    breakGauge = 0;
    levelCounter = 1;
    extraBossWord = 0;
    itemCounters[0] = itemCounters[1] = 0;
    killCount = 0;
    noMissFlag = 1;
    trainingFlag = 0;
    trainingMenuObject = nullptr;
    lockOnCounterObject = nullptr;
    world.screen = noOperationScript;
    // The rest of what the state digest and the HUD read.
    levelDisplay = 0;
    breakReserve = 0;
    breakGaugeLine = 921;
    clearSlowMotionState();
    enemyState = EnemyState{};
    latestBulletCancel = nullptr;
    replayFrame = 0;
    maxBreakStars = 0;
    boostCount = 0;
    stageBoostCount = 0;
    panelType = 0;
    gaugePanelFade = 0;
    frameCounter = 0;
}

class StageState : public ::testing::Test {
protected:
    void SetUp() override { resetStageState(); }
    void TearDown() override { resetStageState(); }
};
