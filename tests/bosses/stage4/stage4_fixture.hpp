#pragma once
// The stage-4 boss alone in an otherwise empty stage 4: the spawn, the
// world update frame by frame, the parts by their callbacks, and what the
// tests read of the pools.
#include "support/stage_fixture.hpp"

#include <chrono>
#include <vector>

#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "replay/achievements/achievements.hpp"
#include "support/pending_loads.hpp"
#include "support/saved_achievements.hpp"

class Stage4Boss : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        // Cases of a table set up again: keep what the test found, once.
        if (!saved) {
            savedGroup = currentStageAssetGroup;
            savedVibration = settings.vibrationOn;
            savedRank = settings.ruleWords[2];
            savedAchievements.save();
            saved = true;
        }
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        settings.vibrationOn = 0;
        settings.ruleWords[2] = 1;  // bullets at their own speeds
        bossWreckState = BossWreckState{};
        stage4BossState = Stage4BossState{};
        steamAvailable = 1;
        achievementRecords[ACH_BOSS04_PARTS].achieved = false;
        achievementRecords[ACH_DEFEAT_BOSS04].achieved = false;
        playSession.joinStates = {JOIN_OUT, JOIN_OUT};
        playSession.noviceFlag = 0;
        stageProgress.stageNumber = 4;
        stageProgress.stageStartCode = 1;
        world.screen = noOperationScript;
    }
    void TearDown() override {
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(20)));
        currentStageAssetGroup = savedGroup;
        settings.vibrationOn = savedVibration;
        settings.ruleWords[2] = savedRank;
        savedAchievements.restore();
        playSession.noviceFlag = 0;
        bossWreckState = BossWreckState{};
        stage4BossState = Stage4BossState{};
        hudState = HudState{};
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        StageState::TearDown();
    }
    CMover* spawn(GameMode mode, unsigned char novice = 0) {
        playSession.gameMode = mode;
        playSession.noviceFlag = novice;
        EXPECT_TRUE(spawnStage4Boss(STAGE4_BOSS_START_X, STAGE4_BOSS_START_Y));
        return body();
    }
    static CMover* body() {
        for (CEnemy& r : world.smallEnemyPool)
            if (r.state == MOVER_LIVE && r.images == stage04BossMain01Slots) return &r;
        return nullptr;
    }
    void frame() {
        world.screen(world.stage);
        updateWorld(world);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until the body runs the routine, at most `limit`; the frames taken.
    int runUntil(CMover* b, MoverCallback routine, int limit = 5000) {
        int n = 0;
        while (b->onUpdate != routine && n < limit) {
            frame();
            ++n;
        }
        EXPECT_EQ(b->onUpdate, routine);
        return n;
    }
    // The body through its entry into the first frame of phase-1 step A.
    CMover* fightReady(GameMode mode, unsigned char novice = 0) {
        CMover* b = spawn(mode, novice);
        runUntil(b, stage4BossPhase1StepA);
        return b;
    }
    // Phase 2 opened by damage, run on to its main attack.
    CMover* inPhase2Attack(GameMode mode, unsigned char novice = 0) {
        CMover* b = fightReady(mode, novice);
        b->hp = b->maxHp - stage4BossPhase2Threshold(mode);
        runUntil(b, stage4BossPhase2Attack);
        return b;
    }
    template <class P>
    static std::vector<CMover*> all(P& pool, MoverCallback update) {
        std::vector<CMover*> out;
        for (auto& r : pool.records)
            if (r.state == MOVER_LIVE && r.onUpdate == update) out.push_back(&r);
        return out;
    }
    template <class P>
    static std::vector<CMover*> showing(P& pool, const int* images) {
        std::vector<CMover*> out;
        for (auto& r : pool.records)
            if (r.state == MOVER_LIVE && r.images == images) out.push_back(&r);
        return out;
    }
    static int bullets() {
        int n = 0;
        for (const CEnemyBullet& b : world.bulletPoolA) n += b.state == MOVER_LIVE;
        for (const CEnemyBullet& b : world.bulletPoolB) n += b.state == MOVER_LIVE;
        return n;
    }
    static void clearBullets() {
        clearPool(world.bulletPoolA);
        clearPool(world.bulletPoolB);
    }
    static long long score() { return scoreValue(runningResult.score); }
    bool saved = false;
    int savedGroup = -1;
    std::uint8_t savedVibration = 0;
    int savedRank = 1;
    SavedAchievements savedAchievements;
};
