#pragma once
// A time-attack stage in the in-game scene with empty pools: one player in
// game mode 3 under the ARCADE rules, the stage context as the stage start
// leaves it, and the words the time-attack objects and results touch (the
// quick-restart setting, the play statistics, the record jingles, the
// music channels and the asset groups) put back after the test.
#include "support/stage_fixture.hpp"

#include <chrono>

#include "assets/audio/audio.hpp"
#include "core/effects/effects.hpp"
#include "support/pending_loads.hpp"
#include "support/pool_reads.hpp"

class TimeAttackStage : public StageState, public PoolReads {
protected:
    void SetUp() override {
        StageState::SetUp();
        // A table of cases calls SetUp again for each case: the words are
        // kept from the first call only, so TearDown puts back what was there.
        if (!saved) keep();
        settings.quickRestartSetting = 0;
        settings.medalDisplay = 0;
        playSession.gameMode = GAME_MODE_TIME_ATTACK;
        playSession.noviceFlag = 0;
        stageProgress.stageNumber = 1;
        world.stage.panFollowsShips = 1;
        world.screen = timeAttackScript;
    }
    void keep() {
        saved = true;
        savedQuickRestart = settings.quickRestartSetting;
        savedStatistics = settings.playStatistics;
        savedMedals = settings.medalDisplay;
        savedJingles = timeAttackRecordJingles;
        savedGroup = currentStageAssetGroup;
        savedLimit = asyncLoadLimit;
        for (int c = 0; c < MUSIC_CHANNEL_COUNT; ++c) savedChannels[c] = musicChannels[c];
    }
    void TearDown() override {
        saved = false;
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(20)));
        stopAllMusic();
        settings.quickRestartSetting = savedQuickRestart;
        settings.playStatistics = savedStatistics;
        settings.medalDisplay = savedMedals;
        timeAttackRecordJingles = savedJingles;
        currentStageAssetGroup = savedGroup;
        asyncLoadLimit = savedLimit;
        for (int c = 0; c < MUSIC_CHANNEL_COUNT; ++c) musicChannels[c] = savedChannels[c];
        stageClearWords = StageClearWords{};
        bossWreckState = BossWreckState{};
        hudState = HudState{};
        StageState::TearDown();
    }
    // One logical frame of play: the script, then the world update.
    static void frame() {
        world.screen(world.stage);
        updateWorld(world);
    }
    bool saved = false;
    int savedQuickRestart = 0;
    PlayStatistics savedStatistics{};
    int savedMedals = 0;
    int savedJingles = 0;
    int savedGroup = -1;
    int savedLimit = 0;
    int* savedChannels[MUSIC_CHANNEL_COUNT] = {};
};
