#pragma once
// A time-attack boss alone in an otherwise empty time-attack stage, run
// through the world update: no rumble, no shake, the stage started on its
// own with a script that does nothing, the generator seeded by the fixture;
// the stage group, the rumble setting and what the fight leaves in the
// wreck, HUD and shake words put back after the test.
#include "support/stage_fixture.hpp"

#include <chrono>
#include <cstdint>

#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "support/pending_loads.hpp"
#include "support/pool_reads.hpp"

class TimeAttackBossTest : public StageState, public PoolReads {
protected:
    explicit TimeAttackBossTest(std::uint32_t seed) : seed_(seed) {}

    void SetUp() override {
        StageState::SetUp();
        savedGroup_ = currentStageAssetGroup;
        savedVibration_ = settings.vibrationOn;
        settings.vibrationOn = 0;
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        bossWreckState = BossWreckState{};
        playSession.gameMode = GAME_MODE_TIME_ATTACK;
        stageProgress.stageStartCode = 1;
        world.screen = noOperationScript;
        seedRandom(seed_);
    }
    void TearDown() override {
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(20)));
        currentStageAssetGroup = savedGroup_;
        settings.vibrationOn = savedVibration_;
        bossWreckState = BossWreckState{};
        hudState = HudState{};
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        StageState::TearDown();
    }
    // One logical frame of play: the script, then the world update.
    static void frame() {
        world.screen(world.stage);
        updateWorld(world);
    }

private:
    std::uint32_t seed_;
    int savedGroup_ = -1;
    std::uint8_t savedVibration_ = 0;
};
