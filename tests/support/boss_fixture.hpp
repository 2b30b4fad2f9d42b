#pragma once
// A boss alone in an otherwise empty stage, run through the world update
// or called one routine at a time: the settings, loads and achievements a
// boss test touches, kept once and put back; the bosses' own records reset
// before and after each case; and what the tests read of the pools. Each
// boss's fixture names its stage and adds its spawn and its own readings.
#include "support/stage_fixture.hpp"

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "replay/achievements/achievements.hpp"
#include "support/pending_loads.hpp"
#include "support/pool_reads.hpp"
#include "support/saved_achievements.hpp"

// Where a boss's tests take place.
struct BossTestStage {
    int stageNumber;
    // 1: the stage started on its own (its wreck preloads nothing, the
    // boss keeps no best time); 0: within a normal game.
    int stageStartCode = 1;
    // No stage image group loaded yet, so that the spawn's switch shows.
    bool noStageGroup = false;
};

class BossTest : public StageState, public PoolReads {
protected:
    // achievements: those the fight can unlock, cleared before each case
    // with the service on (the unlocks are refused without it).
    explicit BossTest(const BossTestStage& stage, std::initializer_list<AchievementId> achievements = {})
        : stage_(stage), achievements_(achievements) {}

    void SetUp() override {
        StageState::SetUp();
        // Cases of a table set up again: keep what the test found, once.
        if (!saved_) {
            savedGroup_ = currentStageAssetGroup;
            savedLimit_ = asyncLoadLimit;
            savedVibration_ = settings.vibrationOn;
            savedRank_ = settings.ruleWords[2];
            savedArranged_ = settings.arrangedSoundtrack;
            savedAchievements_.save();
            saved_ = true;
        }
        settings.vibrationOn = 0;
        settings.ruleWords[2] = 1;  // bullets at their own speeds
        settings.arrangedSoundtrack = 0;
        if (stage_.noStageGroup) currentStageAssetGroup = -1;
        resetBossRecords();
        for (AchievementId id : achievements_) {
            steamAvailable = 1;
            achievementRecords[id].achieved = false;
        }
        // Nobody plays: no bullet can end the run, and no group loads are asked for.
        playSession.joinStates = {JOIN_OUT, JOIN_OUT};
        stageProgress.stageNumber = stage_.stageNumber;
        stageProgress.stageStartCode = stage_.stageStartCode;
        world.screen = noOperationScript;
    }
    void TearDown() override {
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(20)));
        currentStageAssetGroup = savedGroup_;
        asyncLoadLimit = savedLimit_;
        settings.vibrationOn = savedVibration_;
        settings.ruleWords[2] = savedRank_;
        settings.arrangedSoundtrack = savedArranged_;
        savedAchievements_.restore();
        resetBossRecords();
        hudState = HudState{};  // the panels the fight moved
        StageState::TearDown();
    }

    void frame() {
        world.screen(world.stage);
        updateWorld(world);
    }
    // Both bullet pools emptied as a fresh stage has them.
    static void clearBullets() {
        clearPool(world.bulletPoolA);
        clearPool(world.bulletPoolB);
    }
    // The bullets only marked free, released by nothing and with the pools'
    // free hints where the fight left them.
    static void markBulletsFree() {
        for (CEnemyBullet& b : world.bulletPoolA) b.state = MOVER_FREE;
        for (CEnemyBullet& b : world.bulletPoolB) b.state = MOVER_FREE;
    }
    static long long score() { return scoreValue(runningResult.score); }

    // A record in a crushing boss's way: a 20-pixel box, 5000 points and 10
    // stars; its hit is counted and releases it, so that a crush shows as
    // the count and the payment taken off.
    static CEnemy* crushTarget(CEnemy* e) {
        setEnemyHitBox(e, 20, 20, 20, 20);
        setEnemyPayment(e, 5000, 10);
        e->onHit = countCrush;
        crushes_ = 0;
        return e;
    }
    // The target went down unpaid once with a shake of that power, or was
    // left alone with no shake.
    static void expectCrushed(const CEnemy* e, bool crushed, int shakePower) {
        EXPECT_EQ(crushes_, crushed ? 1 : 0);
        EXPECT_EQ(e->killScore, crushed ? 0 : 5000);
        EXPECT_EQ(e->starCount, crushed ? 0 : 10);
        EXPECT_EQ(shakeMaxPower, crushed ? shakePower : 0);
    }

private:
    static void countCrush(CMover* e) {
        ++crushes_;
        e->release();
    }
    static inline int crushes_ = 0;

    static void resetBossRecords() {
        bossWreckState = BossWreckState{};
        stage1BossState = Stage1BossState{};
        stage2BossState = Stage2BossState{};
        stage3BossState = Stage3BossState{};
        stage4BossState = Stage4BossState{};
    }

    BossTestStage stage_;
    std::vector<AchievementId> achievements_;
    bool saved_ = false;
    int savedGroup_ = -1;
    int savedLimit_ = 0;
    std::uint8_t savedVibration_ = 0;
    int savedRank_ = 1;
    int savedArranged_ = 0;
    SavedAchievements savedAchievements_;
};
