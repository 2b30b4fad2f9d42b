// Middle enemy 10: its ten-fold hit points while rolling, the roll
// direction by the spawn velocity, the hatch cycle and its eight-muzzle
// volleys, and the stage-4 kill count that earns the achievement.
#include <cstring>
#include <iterator>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"
#include "support/still_enemy_world.hpp"
#include "support/saved_achievements.hpp"

namespace {

using MiddleEnemy10 = StillEnemyWorld;

CMover* craft() { return &world.middleEnemyPool.records[0]; }

int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

// Updated until its age has reached the given one.
void updateUntilAge(CMover* e, int age) {
    for (int n = 0; n < age + 10 && e->age < age && e->state == MOVER_LIVE; ++n) e->onUpdate(e);
}

TEST_F(MiddleEnemy10, DamageWhileRollingCountsATenthOnceTheSixtiethFrameHasPassed) {
    spawnMiddleEnemy10(360, 120, 0, 0, 16);
    CMover* e = craft();
    ASSERT_EQ(e->state, MOVER_LIVE);
    EXPECT_EQ(e->hp, 4000);
    e->onUpdate(e);
    EXPECT_EQ(e->hp, 40000);
    // More than it has once the factor goes, but it survives the roll.
    damageMover(e, 5005, 0, 0);
    updateUntilAge(e, 60);
    EXPECT_EQ(e->hp, 34995) << "still ten times as tough at age 60";
    e->onUpdate(e);
    EXPECT_EQ(e->maxHp, 4000);
    EXPECT_EQ(e->hp, 3499) << "a tenth of the damage, rounded toward zero";
    EXPECT_EQ(e->state, MOVER_LIVE);
}

TEST_F(MiddleEnemy10, ItRollsAgainstItsSideSpeedAndVxZeroCountsAsRight) {
    struct Case {
        double vx;
        double interval;
    };
    for (const Case c : {Case{0.0, -1.0}, Case{2.0, -1.0}, Case{-0.5, 1.0}}) {
        SCOPED_TRACE(c.vx);
        clearAllPools(world, false);
        spawnMiddleEnemy10(360, 120, c.vx, 0, 16);
        EXPECT_EQ(craft()->animSpeed, c.interval);
        EXPECT_EQ(craft()->frame, 16);
    }
}

TEST_F(MiddleEnemy10, LateInTheCloudSectionItComesWithoutAShadow) {
    struct Case {
        ScreenFunction screen;
        int frame;
        int shadows;
    };
    const ScreenFunction saved = world.screen;
    for (const Case c : {Case{stage4CloudSection, 3800, 1}, Case{stage4CloudSection, 3801, 0},
                         Case{stage4MidBossFight, 3801, 1}}) {
        SCOPED_TRACE(c.frame);
        clearAllPools(world, false);
        world.screen = c.screen;
        world.stage.inGameFrame = c.frame;
        spawnMiddleEnemy10(360, 120, 0, 0, 16);
        EXPECT_EQ(liveRecords(world.shadowPool), c.shadows);
    }
    world.screen = saved;
}

TEST_F(MiddleEnemy10, TheRollEndsOnFrameZeroWithTwoMountPointsThenTheHatchCyclesThroughVolleys) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    spawnMiddleEnemy10(360, 120, 0, 0, 16);
    CMover* e = craft();
    int updates = 0;
    while (e->images == middleEnemy10RollSlots && updates < 200) {
        e->onUpdate(e);
        ++updates;
    }
    // From frame 16 once round at one frame a frame to frame 16 at age 32,
    // then at half speed on to frame 0.
    EXPECT_EQ(updates, 32 + 2 * 16);
    EXPECT_EQ(e->age, updates);
    EXPECT_EQ(e->frame, 0);
    EXPECT_EQ(e->framesPerCycle, 1);
    EXPECT_EQ(liveRecords(world.largeEnemyPool), 2) << "the mount points";
    EXPECT_EQ(e->onExtraDraw, drawMoverOverlayPass);
    // Ten frames closed, 27 opening, then the attack: 70 frames, with a
    // volley of eight on every fourth age while its counter is below 60.
    int volleys = 0;
    int attackFrames = 0;
    for (int n = 0; n < 300 && volleys < 30; ++n) {
        const bool attacking = e->onUpdate == attackMiddleEnemy10;
        clearPool(world.bulletPoolA);
        clearPool(world.bulletPoolB);
        e->onUpdate(e);
        attackFrames += attacking;
        if (liveBullets() > 0) {
            EXPECT_TRUE(attacking);
            EXPECT_EQ(liveBullets(), 8);
            EXPECT_EQ(e->age % 4, 0);
            ++volleys;
        }
        if (attacking && e->onUpdate == arriveMiddleEnemy10) break;
    }
    EXPECT_EQ(attackFrames, 70);
    EXPECT_EQ(volleys, 14) << "ages 104 to 156";
    EXPECT_EQ(e->animSpeed, -3.0) << "the hatch closes";
    // Closed after 27 frames, it opens again at once and attacks again.
    for (int n = 0; n < 60 && e->onUpdate == arriveMiddleEnemy10; ++n) e->onUpdate(e);
    EXPECT_EQ(e->onUpdate, attackMiddleEnemy10);
}

TEST_F(MiddleEnemy10, ItsSixteenFrameBlastNeverReadsPastTheNineCellsOfItsSheet) {
    // Cells told apart by made-up handles, put back however the test ends.
    struct SavedCells {
        int cells[9];
        SavedCells() { std::memcpy(cells, blast38Slots, sizeof cells); }
        ~SavedCells() { std::memcpy(blast38Slots, cells, sizeof cells); }
    } saved;
    for (int k = 0; k < 9; ++k) blast38Slots[k] = 1000 + k;
    spawnMiddleEnemy10(360, 120, 0, 0, 16);
    damageMover(craft(), craft()->hp, 0, 0);
    CMover* blast = nullptr;
    for (CMover& r : world.effectPool)
        if (r.state == MOVER_LIVE && r.images != nullptr && r.images[0] == 1000) blast = &r;
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->frameCount, 16);
    // Sixteen frames two updates apart: the last seven draw nothing.
    int updates = 0;
    while (blast->state == MOVER_LIVE && updates < 40) {
        const int f = blast->frame;
        EXPECT_EQ(blast->images[f], f < 9 ? 1000 + f : HANDLE_NOT_LOADED) << "frame " << f;
        blast->onUpdate(blast);
        ++updates;
    }
    EXPECT_EQ(updates, 32);
}

// The achievement table, the service flag and the pop-up images, put back after.
class QuickshotKills : public MiddleEnemy10 {
protected:
    void SetUp() override {
        MiddleEnemy10::SetUp();
        saved.save();
        std::memset(achievementRecords, 0, sizeof achievementRecords);
        setUpAchievements();
        steamAvailable = 1;
        replaySession.replayMode = REPLAY_NONE;
    }
    void TearDown() override {
        saved.restore();
        MiddleEnemy10::TearDown();
    }
    static void destroyOne() {
        clearAllPools(world, false);
        spawnMiddleEnemy10(360, 120, 0, 0, 16);
        damageMover(craft(), craft()->hp, 0, 0);
        ASSERT_EQ(craft()->state, MOVER_RELEASED);
    }
    SavedAchievements saved;
};

TEST_F(QuickshotKills, TheNineteenthKillInStageFourEarnsTheAchievement) {
    const AchievementRecord& quickshot = achievementRecords[ACH_STAGE04_QUICKSHOT];
    stageProgress.stageNumber = 3;
    destroyOne();
    EXPECT_EQ(quickshotKillCount, 0) << "outside stage 4 nothing counts";
    stageProgress.stageNumber = 4;
    for (int k = 1; k <= 18; ++k) destroyOne();
    EXPECT_EQ(quickshotKillCount, 18);
    EXPECT_FALSE(quickshot.achieved) << "not at the eighteenth";
    destroyOne();
    EXPECT_EQ(quickshotKillCount, 19);
    EXPECT_TRUE(quickshot.achieved);
    EXPECT_TRUE(quickshot.popupActive);
    EXPECT_EQ(scoreCounters.killCount, 20);
}

TEST_F(QuickshotKills, KillsInOtherStagesNeverCountEvenPastNineteen) {
    for (int stage : {1, 2, 3, 5, 6}) {
        stageProgress.stageNumber = stage;
        for (int k = 0; k < 4; ++k) destroyOne();
    }
    EXPECT_EQ(quickshotKillCount, 0);
    EXPECT_FALSE(achievementRecords[ACH_STAGE04_QUICKSHOT].achieved);
}

}  // namespace
