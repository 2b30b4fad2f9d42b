// The stage-5 sections in an otherwise empty stage: a tank column's run in
// one frame and its kind rules, the late rows of the middle-enemy chain,
// the windows that refill while fewer than two large bosses live, the boss
// and extra-boss starts, the background targets' opening rules, the shaft's
// exit rows, the encore that comes again, the bits' band of width 0, the
// hand-over below 3860 and the arena's pan and scroll sways.
#include "support/stage_fixture.hpp"

#include <chrono>
#include <cstdint>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "support/pending_loads.hpp"

namespace {

class Stage5Script : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        if (!saved) {
            savedGroup = currentStageAssetGroup;
            saved = true;
        }
        prepare();
    }
    static void prepare() {
        settings.vibrationOn = 0;
        stageProgress.stageNumber = 5;
        stageProgress.stageStartCode = 1;
        stageProgress.stageEntryPoint = 0;
        playSession.joinStates = {JOIN_OUT, JOIN_OUT};
        playSession.gameMode = GAME_MODE_ORIGINAL;
        world.stage.frame = 500;
        world.stage.scrollSpeed = 1;
    }
    static void reset() {
        resetStageState();
        prepare();
    }
    void TearDown() override {
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(20)));
        currentStageAssetGroup = savedGroup;
        stageProgress.stageEntryPoint = 0;
        bossWreckState = BossWreckState{};
        hudState = HudState{};
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        StageState::TearDown();
    }
    template <class P>
    static int live(const P& pool) {
        int n = 0;
        for (const auto& r : pool.records) n += r.state == MOVER_LIVE;
        return n;
    }
    static int liveWith(MoverCallback onHit) {
        int n = 0;
        for (const CEnemy& e : world.middleEnemyPool) n += e.state == MOVER_LIVE && e.onHit == onHit;
        for (const CEnemy& e : world.bossPool) n += e.state == MOVER_LIVE && e.onHit == onHit;
        return n;
    }
    static inline bool saved = false;
    static inline int savedGroup = -1;
};

TEST_F(Stage5Script, AColumnSpawnsOnlyTheFirstOfTheLeadsThatFallIntoOneFrame) {
    // Leads 300, 278, 256, ...: at a speed of 50 a frame takes in three of them.
    const TankColumn column = {100, 6000, 300, -22, 10, TANK_RULE_MOD3, 5, 0.0, 1.0, nullptr};
    const double firstFires = MAP_TOP_ROW - 6000 - 300;
    world.stage.scrollSpeed = 50;
    world.stage.scroll = firstFires + 44;
    EXPECT_EQ(dispatchTankColumn(column), 0);
    // A frame on, leads 1 and 2 lie behind the window: lost; lead 3 comes.
    world.stage.scroll += 50;
    EXPECT_EQ(dispatchTankColumn(column), 3);
    // Past the run's last lead nothing fires.
    world.stage.scroll = MAP_TOP_ROW - 6000 + 300;
    world.stage.scrollSpeed = 1;
    EXPECT_EQ(dispatchTankColumn(column), -1);
}

TEST_F(Stage5Script, TheKindRulesAlternateByTheLeadsIndex) {
    struct Case {
        TankColumnRule rule;
        int other;
        int kinds[6];
    };
    const Case cases[] = {
        {TANK_RULE_MOD4, 5, {6, 5, 5, 5, 6, 5}}, {TANK_RULE_MOD4, 7, {6, 7, 7, 7, 6, 7}},
        {TANK_RULE_MOD3, 5, {6, 5, 5, 6, 5, 5}}, {TANK_RULE_EVEN, 5, {6, 5, 6, 5, 6, 5}},
        {TANK_RULE_ODD, 5, {5, 6, 5, 6, 5, 6}},  {TANK_RULE_ALWAYS, 57, {57, 57, 57, 57, 57, 57}},
    };
    for (const Case& c : cases) {
        const TankColumn column = {0, 0, 0, -1, 6, c.rule, c.other, 0, 0, nullptr};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(tankColumnKind(column, i), c.kinds[i]) << c.rule << " " << i;
    }
}

TEST_F(Stage5Script, TheLateChainRowsFireInListedOrderOnePerFrame) {
    // Rows 4611 and 4612 fire at 3683 and 3682: together, only 4611 (x 270) comes.
    struct Case {
        double scroll, speed;
        double x;
    };
    for (const Case& c : {Case{3683.5, 2.0, 270 + 70}, Case{3682.5, 1.0, 120 + 70}, Case{3684.2, 1.0, 420 + 70}}) {
        reset();
        world.stage.scroll = c.scroll;
        world.stage.scrollSpeed = c.speed;
        stage5Script(world.stage);
        int found = 0;
        for (const CEnemy& e : world.middleEnemyPool) {
            if (e.state != MOVER_LIVE || e.images != middleEnemy03BaseSlots) continue;
            ++found;
            EXPECT_DOUBLE_EQ(e.x, c.x) << c.scroll;
        }
        EXPECT_EQ(found, 1) << c.scroll;
    }
}

TEST_F(Stage5Script, TheWindowsNearScroll4000RefillWhileFewerThanTwoLargeBossesLive) {
    world.stage.scroll = 3950;
    for (int f = 0; f < 4; ++f) stage5Script(world.stage);
    EXPECT_EQ(live(world.bossPool), 2);  // one a frame until two live
    CEnemy& gone = world.bossPool.records[0];
    gone.release();
    gone.state = MOVER_FREE;
    stage5Script(world.stage);
    EXPECT_EQ(live(world.bossPool), 2);
}

TEST_F(Stage5Script, TheBossStartSkipsEverythingBeforeIt) {
    stageProgress.stageEntryPoint = 1;
    world.stage.frame = 1;
    stage5Script(world.stage);
    EXPECT_EQ(world.stage.frame, STAGE5_BOSS_START_FRAME);
    EXPECT_DOUBLE_EQ(world.stage.scroll, STAGE5_BOSS_START_SCROLL);
    EXPECT_DOUBLE_EQ(world.stage.scrollSpeed, 0.4);
    EXPECT_EQ(world.screen, stage5BossSection);
    EXPECT_EQ(live(world.largeEnemyPool) + live(world.smallEnemyPool) + live(world.middleEnemyPool), 0);
    // The final strip stands where that much scrolling would have put it.
    const CMover* strip = findFirstBackground(finalSlots);
    ASSERT_NE(strip, nullptr);
    EXPECT_DOUBLE_EQ(strip->y, -4330 + STAGE5_BOSS_START_SCROLL);
}

TEST_F(Stage5Script, TheExtraBossStartRaisesTheShipsAndTheArenaTakesOverOnceTheBossIsThere) {
    stageProgress.stageEntryPoint = 2;
    world.stage.frame = 1;
    stage5Script(world.stage);
    EXPECT_EQ(world.ship1.height, STAGE5_EXTRA_BOSS_SHIP_HEIGHT);
    EXPECT_EQ(world.ship2.height, STAGE5_EXTRA_BOSS_SHIP_HEIGHT);
    EXPECT_EQ(extraBossWord, 1);
    EXPECT_NE(findExtraBoss(), nullptr);
    EXPECT_EQ(world.screen, stage5ExtraBossSection);
    stage5ExtraBossSection(world.stage);
    EXPECT_EQ(world.screen, stage5ExtraBossFight);
    EXPECT_EQ(world.stage.frame, 0);
    EXPECT_NE(findFirstBackground(finalBackgroundMarkerSlots), nullptr);
}

TEST_F(Stage5Script, ATargetOpensOnlyInItsBandWithoutTheFireHoldAndKeepsAFiftiethOfWhatIsLeft) {
    struct Case {
        GameMode mode;
        double y;
        unsigned char hold;
        bool opens;
    };
    // ORIGINAL opens at y 290 and above 80; BOOST at 240.
    const Case cases[] = {{GAME_MODE_ORIGINAL, 200, 0, true},  {GAME_MODE_ORIGINAL, 200, 1, false},
                          {GAME_MODE_ORIGINAL, 80, 0, false},  {GAME_MODE_ORIGINAL, 289.5, 0, true},
                          {GAME_MODE_ORIGINAL, 291, 0, false}, {GAME_MODE_BOOST, 260, 0, false}};
    for (const Case& c : cases) {
        reset();
        playSession.gameMode = c.mode;
        enemyFireHold = c.hold;
        world.stage.scrollSpeed = 0;
        spawnStage5BackgroundTarget(35000, 360, c.y);
        CMover* t = nullptr;
        for (CEnemy& e : world.largeEnemyPool)
            if (e.state == MOVER_LIVE && e.onUpdate == updateStage5TargetClosed) t = &e;
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->maxHp, 35000 * 50);
        t->hp -= 50000;
        t->age = 180;
        updateStage5TargetClosed(t);
        EXPECT_EQ(t->onUpdate == updateStage5TargetOpening, c.opens) << c.mode << " " << c.y << " " << int(c.hold);
        if (c.opens) {
            EXPECT_EQ(t->hp, (35000 * 50 - 50000) / 50);
            EXPECT_EQ(t->maxHp, t->hp);
        }
    }
    enemyFireHold = 0;
}

TEST_F(Stage5Script, AtThreePixelsAFrameTheShaftsExitRowComesWithinAbout154Frames) {
    for (double start : {8142.61572265625, 9000.25, 12345.5, 20000.0}) {
        int frames = -1;
        for (int f = 0; f < 200; ++f) {
            if (isStage5ShaftExit(start + 3.0 * f)) {
                frames = f;
                break;
            }
        }
        EXPECT_GE(frames, 0) << start;
        EXPECT_LE(frames, 154) << start;
    }
    EXPECT_TRUE(isStage5ShaftExit(STAGE5_SHAFT_EXIT_BASE + 40));
    EXPECT_TRUE(isStage5ShaftExit(STAGE5_SHAFT_EXIT_BASE + 460 + 42.9));
    EXPECT_FALSE(isStage5ShaftExit(STAGE5_SHAFT_EXIT_BASE + 43));
}

TEST_F(Stage5Script, TheEncoreComesAgainWheneverTheBossPoolsAreEmptyInItsWindow) {
    world.screen = stage5BossSection;
    world.stage.scroll = 800;
    world.stage.scrollSpeed = 0.42;
    stage5BossSection(world.stage);
    EXPECT_EQ(liveWith(stage2BossDestroyed), 1);
    for (CEnemy& e : world.bossPool)
        if (e.state == MOVER_LIVE) e.release();
    clearPool(world.bossPool);
    for (CEnemy& e : world.bossPool) e.state = MOVER_FREE;
    stage5BossSection(world.stage);
    EXPECT_EQ(liveWith(stage2BossDestroyed), 1);
}

TEST_F(Stage5Script, JustAbove4260TheBitsBandIsZeroWideAndTheirDrawIsROfZero) {
    world.stage.scroll = 4260.2;  // w = trunc(2 x -0.2) = 0
    world.stage.scrollSpeed = 0.1;
    world.stage.frame = 40;
    world.stage.panOffsetB = 7;
    stage5BossSection(world.stage);
    int bits = 0;
    for (const CEnemy& e : world.bossPool) {
        if (e.state != MOVER_LIVE || e.images != bitSlots) continue;
        ++bits;
        EXPECT_DOUBLE_EQ(e.x, 7 + 360);
    }
    EXPECT_EQ(bits, 1);
}

TEST_F(Stage5Script, BelowTheHandOverRowTheReversedScrollDiesAwayIntoTheArena) {
    world.screen = stage5BossSection;
    world.stage.scroll = 3859;
    world.stage.scrollSpeed = -0.0102;
    stage5BossSection(world.stage);
    EXPECT_EQ(world.screen, stage5BossSection);  // -0.0101 is not yet above -0.01
    stage5BossSection(world.stage);
    EXPECT_EQ(world.screen, stage5ExtraBossSection);
}

TEST_F(Stage5Script, TheArenasPanAtRestIsPushedRightButItsScrollAtRestStays) {
    world.stage.frame = 1500;  // clouds, not the shower
    world.stage.scroll = 300;
    world.stage.scrollSpeed = 0;
    world.stage.panOffsetA = 300;
    world.stage.panSpeedA = 0;
    stage5ExtraBossFight(world.stage);
    EXPECT_EQ(world.stage.scrollSpeed, 0);
    EXPECT_DOUBLE_EQ(world.stage.panSpeedA, 0.1);
    // Beyond its bounds a sway brakes and turns round once nearly still.
    world.stage.scroll = 600;
    world.stage.scrollSpeed = 0.0200001;
    stage5ExtraBossFight(world.stage);
    EXPECT_DOUBLE_EQ(world.stage.scrollSpeed, -0.02);
}

}  // namespace

namespace {

// The stage from its start and from each entry point, run through the world
// update twice from the same state: the same digest in every frame, and the
// section the run has come to.
class Stage5Run : public Stage5Script {
protected:
    static std::vector<std::uint64_t> run(int entryPoint, int frames, const RandomGenerator& start) {
        // The reset numbers the ships from the counter as it finds it.
        serialCounter = 0;
        reset();
        randomGenerator = start;
        startStage(5, entryPoint);
        std::vector<std::uint64_t> digests;
        digests.reserve(static_cast<std::size_t>(frames));
        for (int f = 0; f < frames; ++f) {
            world.screen(world.stage);
            updateWorld(world);
            digests.push_back(stateDigest(world));
        }
        return digests;
    }
};

TEST_F(Stage5Run, FromItsStartAndEachEntryPointTheStagePlaysAlikeTwice) {
    struct Case {
        int entryPoint;
        int frames;
        ScreenFunction reached;
    };
    // The start descends past the building into the mid-boss section; the
    // boss start's scroll runs back below 3860 into the arena, which waits
    // for a boss to come; the extra boss's start fights in the arena.
    const Case cases[] = {{0, 8000, stage5MidBossSection}, {1, 3500, stage5ExtraBossSection}, {2, 1500, stage5ExtraBossFight}};
    // Stage 5 never seeds: it draws on from the sequence it finds.
    seedRandom(5);
    for (int i = 0; i < 100; ++i) randomUpTo(1);
    const RandomGenerator start = randomGenerator;
    for (const Case& c : cases) {
        const std::vector<std::uint64_t> first = run(c.entryPoint, c.frames, start);
        const ScreenFunction reached = world.screen;
        const std::vector<std::uint64_t> second = run(c.entryPoint, c.frames, start);
        EXPECT_EQ(reached, c.reached) << c.entryPoint;
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t f = 0; f < first.size(); ++f) ASSERT_EQ(first[f], second[f]) << c.entryPoint << " frame " << f;
    }
}

}  // namespace
