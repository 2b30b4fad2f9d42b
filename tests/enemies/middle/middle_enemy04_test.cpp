// The opening pod: its close timing by side and rules, the halving of its
// hit points at every opening and what that does to its parts, its head's
// frame range, the stage-3 kill count and its achievement, and a short
// life that plays the same twice.
#include <cstring>
#include <iterator>

#include "assets/groups/groups.hpp"

#include "support/large_enemy_run.hpp"
#include "support/still_enemy_world.hpp"
#include "support/saved_achievements.hpp"

namespace {

using Pod04 = StillEnemyWorld;

// The tests clear the pools before a spawn, so the pod is in the first record.
CMover* pod() { return &world.middleEnemyPool.records[0]; }

int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

// Body updates until the pod's update is the given one (at most 400).
int runUntil(CMover* e, MoverCallback phase) {
    // The loop gives up after 400 updates without a sign, so a caller that depends on the phase
    // has to check it afterwards.
    int n = 0;
    while (e->onUpdate != phase && n < 400) {
        e->onUpdate(e);
        ++n;
    }
    return n;
}

// The pod is taken through a whole cycle, from the approach through the open phase and the closing
// back to the approach.
TEST_F(Pod04, ItClosesAfterItsCountedFramesByRulesAndSideAndTurnsBack) {
    struct Case {
        const char* name;
        unsigned char novice;
        double x;
        int countedFrames;  // open frames from the first on frame 7 to the closing
        double turn;        // vx after the closing over vx before
    };
    // On the left the pod stays open one frame longer than on the right, 100 against 99 and 50
    // against 49, and x 360 itself counts as the right side.
    const Case cases[] = {
        {"ARCADE, left of 360", 0, 300, 100, -1.0},
        {"ARCADE, at 360", 0, 360, 99, -1.0},
        {"NOVICE, left", 1, 300, 50, -0.2},
        {"NOVICE, right", 1, 420, 49, -0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        playSession.noviceFlag = c.novice;
        spawnMiddleEnemy04(0, c.x, 150, 0, 0);
        CMover* e = pod();
        runUntil(e, attackMiddleEnemy04);
        ASSERT_EQ(e->onUpdate, attackMiddleEnemy04);
        EXPECT_EQ(e->age, 101);
        e->vx = 1.5;  // a drift this fast does not decay while open
        int counted = 0;
        while (e->onUpdate == attackMiddleEnemy04 && counted < 400) {
            e->onUpdate(e);
            // The frame is read after the update and adds 1 only when the pod is fully open, so
            // the frames in which it is still opening are left out.
            counted += e->frame == MIDDLE_ENEMY04_OPEN_FRAME;
        }
        EXPECT_EQ(counted, c.countedFrames);
        ASSERT_EQ(e->onUpdate, closeMiddleEnemy04);
        // Under ARCADE the drift is turned round at full strength, from 1.5 to -1.5; under NOVICE
        // only a fifth comes back, -0.3.
        EXPECT_DOUBLE_EQ(e->vx, 1.5 * c.turn);
        e->vx = 0;  // kept on the screen while it closes
        runUntil(e, approachMiddleEnemy04);
        EXPECT_EQ(e->frame, 0) << "closed again";
        // Age and pattern are back at 0 as well, so the next approach starts afresh.
        EXPECT_EQ(e->age, 0);
        EXPECT_EQ(e->pattern, 0);
    }
}

TEST_F(Pod04, ItStaysShutBelowTheFireLineAndOpenInTimeAttackAndBoost) {
    struct Case {
        const char* name;
        GameMode mode;
        unsigned char novice;
        double y;
        bool opens;
        bool closes;
    };
    // The height limit itself still lets the pod open: 290 does and 291 does not. In each case
    // that opens without closing, 300 updates are far more than the count to 50 or 100 needs.
    const Case cases[] = {
        {"ORIGINAL at 290", GAME_MODE_ORIGINAL, 0, 290, true, true},
        {"ORIGINAL below 290", GAME_MODE_ORIGINAL, 0, 291, false, false},
        {"NOVICE below 240", GAME_MODE_ORIGINAL, 1, 241, false, false},
        {"TIME ATTACK never closes", GAME_MODE_TIME_ATTACK, 0, 150, true, false},
        {"BOOST stops counting at 50", GAME_MODE_BOOST, 0, 150, true, false},
        {"BOOST, NOVICE closes at 50", GAME_MODE_BOOST, 1, 150, true, true},
        {"UNLIMITED closes at 100", GAME_MODE_UNLIMITED, 0, 150, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        playSession.noviceFlag = c.novice;
        spawnMiddleEnemy04(0, 360, c.y, 0, 0);
        CMover* e = pod();
        // Held still at its height, to see the rule and not the drift.
        bool opened = false;
        bool closed = false;
        for (int n = 0; n < 300 && e->state == MOVER_LIVE; ++n) {
            e->y = c.y;
            e->vy = 0;
            e->onUpdate(e);
            // A phase may come and go within the run, so having seen it once is kept.
            opened |= e->onUpdate == attackMiddleEnemy04;
            closed |= e->onUpdate == closeMiddleEnemy04;
        }
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(closed, c.closes);
    }
}

// The hit points are halved as the pod enters its attack, so each value is read right after that
// change of phase.
TEST_F(Pod04, EveryOpeningHalvesItsHitPointsTruncated) {
    struct Case {
        const char* name;
        unsigned char novice;
        GameMode mode;
        int damage;  // before the first opening
        int first;
        int second;
    };
    const Case cases[] = {
        {"ARCADE", 0, GAME_MODE_ORIGINAL, 0, 5000, 2500},
        {"an odd count", 0, GAME_MODE_ORIGINAL, 1, 4999, 2499},
        {"NOVICE", 1, GAME_MODE_ORIGINAL, 0, 4000, 2000},
        {"UNLIMITED", 0, GAME_MODE_UNLIMITED, 0, 7500, 3750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        playSession.noviceFlag = c.novice;
        spawnMiddleEnemy04(0, 300, 150, 0, 0);
        CMover* e = pod();
        // The full value at the spawn is kept, since maxHp is halved along with hp: to a half at
        // the first opening and to a quarter at the second.
        const int max = e->maxHp;
        // One point of damage makes the count odd: 9999 is halved to 4999 and that to 2499, with
        // the fraction dropped both times.
        if (c.damage > 0) damageMover(e, c.damage, 0, 0);
        runUntil(e, attackMiddleEnemy04);
        EXPECT_EQ(e->hp, c.first);
        EXPECT_EQ(e->maxHp, max / 2);
        runUntil(e, approachMiddleEnemy04);
        // Back above the fire line for the next approach.
        e->y = 150;
        e->vy = 0;
        runUntil(e, attackMiddleEnemy04);
        EXPECT_EQ(e->hp, c.second);
        EXPECT_EQ(e->maxHp, max / 4);
    }
}

// The parts learn of the pod's death in their own updates, so they are run by hand after it and
// their effects measured apart from the body's.
TEST_F(Pod04, ItsPartsDieWithItClosedAndGoQuietlyOnceItHasOpened) {
    struct Case {
        const char* name;
        bool opened;
        int headScore;  // paid by the head
    };
    for (const Case c : {Case{"closed", false, 1600}, Case{"opened", true, 0}}) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        resetScoringWords();
        spawnMiddleEnemy04(0, 300, 150, 0, 0);
        CMover* e = pod();
        CMover* parts[5];
        for (int slot = 0; slot < 5; ++slot) {
            // The pointers are collected while the pod is live, so the parts can still be reached
            // once it is gone.
            parts[slot] = e->children[slot];
            ASSERT_NE(parts[slot], nullptr);
        }
        if (c.opened) runUntil(e, attackMiddleEnemy04);
        // One update before the kill shows that the parts hold on while the pod lives, opened or
        // not.
        for (CMover* p : parts) p->onUpdate(p);
        for (CMover* p : parts) EXPECT_GT(p->hp, 0);
        const int bodyScore = runningResult.score.low;
        damageMover(e, e->hp, 0, 0);
        // Kills, score and effects are read after the body's death, so what changes from here on
        // comes from the parts.
        const int kills = scoreCounters.killCount;
        const int before = runningResult.score.low;
        const int effects = liveRecords(world.effectPool);
        for (CMover* p : parts) {
            p->onUpdate(p);
            EXPECT_NE(p->state, MOVER_LIVE);
        }
        EXPECT_EQ(runningResult.score.low - before, c.headScore);
        EXPECT_EQ(scoreCounters.killCount > kills, c.opened == false) << "the parts count as kills only when destroyed";
        EXPECT_EQ(liveRecords(world.effectPool) > effects, c.opened == false);
        // The body itself pays in both cases, even when its parts go for nothing.
        EXPECT_GT(before, bodyScore);
    }
}

TEST_F(Pod04, TheHeadLooksLeftDownOrRightButNeverUp) {
    struct Case {
        const char* name;
        double shipX;
        double shipY;
        int frame;
    };
    // Frame 8 looks left, 16 down and 24 right. A ship above the pod leaves the head at the end of
    // its range on the ship's side: at (300, 20) it stops at 8, at (420, 20) at 24.
    const Case cases[] = {
        {"ship far left", 100, 150, 8},
        {"ship far right", 620, 150, 24},
        {"ship below", 360, 420, 16},
        {"ship above and left", 300, 20, 8},
        {"ship above and right", 420, 20, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        world.ship1.x = c.shipX;
        world.ship1.y = c.shipY;
        spawnMiddleEnemy04(0, 360, 150, 0, 0);
        CMover* head = pod()->children[MIDDLE_ENEMY04_HEAD_SLOT];
        ASSERT_NE(head, nullptr);
        for (int n = 0; n < 200; ++n) {
            // Only the head is updated, and its range is checked at each step, so it cannot pass
            // through an upward frame on its way either.
            head->onUpdate(head);
            ASSERT_GE(head->frame, 8) << n;
            ASSERT_LE(head->frame, 24) << n;
        }
        EXPECT_EQ(head->frame, c.frame);
    }
}

TEST_F(Pod04, TheCannonsFireInWindowsThatRepeatOnlyInArcadeOriginalAndUnlimited) {
    struct Case {
        const char* name;
        GameMode mode;
        unsigned char novice;
        // One window gives 19 volleys, at the multiples of 3 from 63 to 117: (117 - 63) / 3 + 1 =
        // 19. Where the window repeats, three of them fit into 600 frames.
        int volleys;  // over 600 frames of a cannon's life
        int bulletsPerVolley;
    };
    const Case cases[] = {
        {"ORIGINAL", GAME_MODE_ORIGINAL, 0, 3 * 19, 1},
        {"ORIGINAL, NOVICE", GAME_MODE_ORIGINAL, 1, 19, 1},
        {"UNLIMITED", GAME_MODE_UNLIMITED, 0, 3 * 19, 8},
        {"BOOST", GAME_MODE_BOOST, 0, 19, 1},
        {"TIME ATTACK", GAME_MODE_TIME_ATTACK, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        playSession.noviceFlag = c.novice;
        spawnMiddleEnemy04(0, 360, 150, 0, 0);
        // Just the first cannon is updated, so the pod's phase and the other cannon play no part
        // in the count.
        CMover* cannon = pod()->children[0];
        int volleys = 0;
        for (int n = 0; n < 600; ++n) {
            const int before = liveBullets();
            cannon->onUpdate(cannon);
            const int fired = liveBullets() - before;
            if (fired == 0) continue;
            ++volleys;
            EXPECT_EQ(fired, c.bulletsPerVolley);
            // The ages stay under 120 although the cannon is updated 600 times, so its age must
            // start over for a window to come again. Both ends are left out: nothing is fired at
            // 60 or at 120.
            EXPECT_TRUE(cannon->age > 60 && cannon->age < 120 && cannon->age % 3 == 0) << cannon->age;
        }
        EXPECT_EQ(volleys, c.volleys);
    }
}

// The achievement table and its service as the unlock rule needs them, put back after.
class Pod04Kills : public StillEnemyWorld {
protected:
    // The present state is saved before anything is changed. The table is then cleared and set up
    // anew, so an achievement unlocked earlier cannot make a test pass.
    void SetUp() override {
        StillEnemyWorld::SetUp();
        saved.save();
        std::memset(achievementRecords, 0, sizeof achievementRecords);
        setUpAchievements();
        steamAvailable = 1;
        replaySession = ReplaySession{};
    }
    void TearDown() override {
        // The saved state goes back before the base class takes its own world down, the reverse of
        // the order in SetUp.
        saved.restore();
        StillEnemyWorld::TearDown();
    }
    // The stage frame is set before the kill, because the count depends on the frame in which the
    // pod dies. Clearing the pools puts each new pod in the first record, where pod() looks.
    static void killPodAt(int scriptFrame) {
        clearAllPools(world, false);
        world.stage.frame = scriptFrame;
        spawnMiddleEnemy04(0, 360, 150, 0, 0);
        damageMover(pod(), pod()->hp, 0, 0);
    }
    SavedAchievements saved;
};

TEST_F(Pod04Kills, TheEighthKillBeforeFrame2500UnlocksTheAchievementOnce) {
    // This is a reference into the table, so it shows an unlock as soon as the record is changed.
    AchievementRecord& quickshot = achievementRecords[ACH_STAGE03_QUICKSHOT];
    for (int n = 0; n < 7; ++n) killPodAt(100 + n);
    EXPECT_EQ(stage3MiddleEnemy04Kills, 7);
    EXPECT_FALSE(quickshot.achieved);
    // Frame 2499 is the last one that still counts.
    killPodAt(2499);
    EXPECT_EQ(stage3MiddleEnemy04Kills, 8);
    EXPECT_TRUE(quickshot.achieved);
    // A later kill does not ask again.
    quickshot.achieved = false;
    // The flag was cleared by hand, so only a fresh unlock could set it again. The ninth kill is
    // counted but does not do so.
    killPodAt(2000);
    EXPECT_EQ(stage3MiddleEnemy04Kills, 9);
    EXPECT_FALSE(quickshot.achieved);
    // The count runs on from kill to kill and goes back to 0 only through this call.
    resetStage3MiddleEnemy04Kills();
    EXPECT_EQ(stage3MiddleEnemy04Kills, 0);
}

// Seven early kills leave the count one short, and the two late ones do not fill the gap: frame
// 2500 is already too late.
TEST_F(Pod04Kills, KillsFromFrame2500OnAreNotCounted) {
    for (int n = 0; n < 7; ++n) killPodAt(10);
    killPodAt(2500);
    killPodAt(4000);
    EXPECT_EQ(stage3MiddleEnemy04Kills, 7);
    EXPECT_FALSE(achievementRecords[ACH_STAGE03_QUICKSHOT].achieved);
}

using Pod04Run = LargeEnemyRuns;

// The pod enters from above the screen at 2 pixels a frame. The helper is given pod to find the
// enemy after the spawn and a test that tells it when the enemy has died.
LargeEnemyRun shootPod() {
    return runLargeEnemy([] { spawnMiddleEnemy04(0, 360, -40, 0, 2.0); }, pod,
                         [](const CMover* e) { return e->state != MOVER_LIVE; }, 360, 500);
}

TEST_F(Pod04Run, AShortLifeOpenFireAndDeathPlaysTheSameTwice) {
    const LargeEnemyRun first = shootPod();
    // A death this late makes sure that the run covers the opening and the fire, and not just the
    // approach.
    ASSERT_GT(first.deathFrame, 130) << "the pod opens and fires before it dies";
    EXPECT_GE(first.score, 15000);
    EXPECT_EQ(first.kills, 1) << "opened before it died: its parts go without a kill";
    EXPECT_EQ(liveRecords(world.middleEnemyPool), 0);
    const LargeEnemyRun second = shootPod();
    EXPECT_EQ(first.deathFrame, second.deathFrame);
    // The lengths are compared first, so the loop can index both runs by the same number.
    ASSERT_EQ(first.digests.size(), second.digests.size());
    // The digests are compared frame by frame and the loop stops at the first difference, which
    // shows where the two runs begin to part.
    for (std::size_t i = 0; i < first.digests.size(); ++i)
        ASSERT_EQ(first.digests[i], second.digests[i]) << "the runs part at frame " << i + 1;
}

}  // namespace
