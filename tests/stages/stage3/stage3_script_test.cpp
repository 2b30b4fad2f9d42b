// The stage-3 script in an otherwise empty stage: the first frame's seed
// and entry point, the march's draws, the passage with and without its
// mid-boss, the refill of middle enemies from the side away from the
// targeted ship, and the boss call that waits out a full pool.
#include "support/stage_fixture.hpp"

#include <chrono>
#include <cstring>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "support/pending_loads.hpp"

namespace {

class Stage3Script : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        if (!saved) {
            savedGroup = currentStageAssetGroup;
            saved = true;
        }
        settings.vibrationOn = 0;
        stageProgress.stageNumber = 3;
        stageProgress.stageStartCode = 1;
        stageProgress.stageEntryPoint = 0;
        playSession.joinStates = {JOIN_OUT, JOIN_OUT};
        playSession.gameMode = GAME_MODE_ORIGINAL;
        world.stage.scrollSpeed = 0.7;
        world.stage.scroll = 100;
    }
    void TearDown() override {
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(20)));
        currentStageAssetGroup = savedGroup;
        stageProgress.stageEntryPoint = 0;
        middleEnemy04State = MiddleEnemy04State{};
        bossWreckState = BossWreckState{};
        stage3BossState = Stage3BossState{};
        hudState = HudState{};
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        StageState::TearDown();
    }
    static int live(const Pool<CEnemy, 128>& pool) {
        int n = 0;
        for (const CEnemy& e : pool.records) n += e.state == MOVER_LIVE;
        return n;
    }
    static std::vector<const CEnemy*> middleEnemy04s() {
        std::vector<const CEnemy*> out;
        for (const CEnemy& e : world.middleEnemyPool)
            if (e.state == MOVER_LIVE && e.images == middleEnemy04BaseSlots) out.push_back(&e);
        return out;
    }
    bool saved = false;
    int savedGroup = -1;
};

bool sameGenerator(const RandomGenerator& a, const RandomGenerator& b) {
    return a.index == b.index && std::memcmp(a.state, b.state, sizeof a.state) == 0;
}

// Frame 1 seeds the generator with 0 like stages 2 and 4, whatever it held,
// and clears the middle-enemy kills unless the stage starts at its boss.
TEST_F(Stage3Script, TheFirstFrameSeedsZeroAndClearsTheKillsButAtTheBoss) {
    RandomGenerator after[2];
    for (int run = 0; run < 2; ++run) {
        SetUp();
        seedRandom(1234 + run);
        middleEnemy04State.stage3MiddleEnemy04Kills = 5;
        world.stage.frame = 1;
        world.stage.scroll = 0;
        world.screen = stage3Script;
        stage3Script(world.stage);
        after[run] = randomGenerator;
        EXPECT_EQ(stage3MiddleEnemy04Kills, 0) << run;
        EXPECT_EQ(world.screen, stage3Script) << run;
        TearDown();
    }
    EXPECT_TRUE(sameGenerator(after[0], after[1]));
    SetUp();
    stageProgress.stageEntryPoint = 1;
    middleEnemy04State.stage3MiddleEnemy04Kills = 5;
    world.stage.frame = 1;
    world.stage.scroll = 0;
    world.screen = stage3Script;
    stage3Script(world.stage);
    EXPECT_EQ(stage3MiddleEnemy04Kills, 5);
    EXPECT_EQ(world.screen, stage3BossSection);
    EXPECT_EQ(world.stage.scroll, STAGE3_ENTRY_POINT_1_SCROLL);
    EXPECT_EQ(world.stage.scrollSpeed, 0.6);
    // The first frame's backgrounds moved out of the way by the new scroll.
    const CMover* floor = findFirstBackground(floor0203Slots);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->y, -9062 + STAGE3_ENTRY_POINT_1_SCROLL);
}

// The five-lane march draws 145 numbers every frame of the first section,
// whether or not a lane's row fires; a firing row adds its spawner's two.
TEST_F(Stage3Script, TheMarchDraws145NumbersEveryFrame) {
    struct Case {
        double scroll;
        int draws;
    };
    // At 3300 nothing fires; at 8494 - 5050 - 50 lane 1's first row does.
    for (const Case& c : {Case{3300, 145}, Case{8494 - 5050 - 50, 147}}) {
        SetUp();
        world.stage.frame = 2;
        world.stage.scroll = c.scroll;
        seedRandom(7);
        const RandomGenerator before = randomGenerator;
        stage3Script(world.stage);
        EXPECT_EQ(drawsSince(before), c.draws) << c.scroll;
    }
}

// Past 4000 the mid-boss is called and the passage pans; with entry point 2
// the passage starts at scroll speed 0.086 without it. While the mid-boss
// lives the scroll creeps at 0.086 and no wave comes, the pan moving on.
TEST_F(Stage3Script, ThePassageCreepsWhileTheMidBossLivesAndWithEntryPoint2) {
    for (int entry : {0, 2}) {
        SetUp();
        stageProgress.stageEntryPoint = entry;
        world.stage.frame = 2000;
        world.stage.scroll = 4000.5;
        world.screen = stage3Script;
        stage3Script(world.stage);
        EXPECT_EQ(world.screen, stage3SecondSection) << entry;
        EXPECT_EQ(world.stage.panSpeedA, 0.3) << entry;
        EXPECT_EQ(world.stage.scrollSpeed, entry == 2 ? STAGE3_MID_BOSS_SCROLL_SPEED : 0) << entry;
    }
    SetUp();
    world.screen = stage3SecondSection;
    world.stage.phase = PHASE_MIDBOSS;
    world.stage.panSpeedA = 0.3;
    world.stage.scroll = 4100;
    world.stage.scrollSpeed = 0;
    for (int f = 0; f < 600; ++f) {
        world.stage.frame = 3000 + f;
        world.stage.panOffsetA = 450 + f * 0.3;  // through the first sweeping waves
        stage3SecondSection(world.stage);
        EXPECT_EQ(world.stage.scrollSpeed, STAGE3_MID_BOSS_SCROLL_SPEED) << f;
        EXPECT_EQ(world.stage.phase, PHASE_MIDBOSS) << f;
    }
    EXPECT_EQ(live(world.smallEnemyPool) + live(world.enemyPartPool), 0);
    // The mid-boss gone: the pan and the scroll double once.
    world.stage.phase = PHASE_PLAY;
    world.stage.panOffsetA = 100;
    world.stage.scrollSpeed = 0.086;
    stage3SecondSection(world.stage);
    EXPECT_EQ(world.stage.panSpeedA, 0.6);
    EXPECT_EQ(world.stage.scrollSpeed, 0.172);
    EXPECT_EQ(world.stage.phase, 1);
}

// A mid-boss that found the large-boss pool full keeps the passage waiting:
// asked for again every frame, it comes in the first frame a record is
// free, and the passage runs on from there with the mid-boss's slow scroll.
TEST_F(Stage3Script, ThePassageWaitsForAMidBossThatFoundItsPoolFull) {
    for (CEnemy& r : world.bossPool) r.state = MOVER_LIVE;
    world.screen = stage3Script;
    world.stage.frame = 2000;
    world.stage.scroll = 4000.5;
    stage3Script(world.stage);
    EXPECT_EQ(world.screen, stage3SecondSection);
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    for (int f = 0; f < 5; ++f) {
        stage3SecondSection(world.stage);
        EXPECT_EQ(world.stage.phase, PHASE_PLAY) << f;
        EXPECT_EQ(world.stage.panSpeedA, 0.3) << f;  // not doubled: no waves without the mid-boss
    }
    world.bossPool.records[4].state = MOVER_FREE;
    stage3SecondSection(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 0);
    EXPECT_EQ(world.stage.phase, PHASE_MIDBOSS);
    EXPECT_EQ(world.stage.scrollSpeed, STAGE3_MID_BOSS_SCROLL_SPEED);
    EXPECT_NE(liveStage3MidBoss(), nullptr);
    for (CEnemy& r : world.bossPool) r.state = MOVER_FREE;
}

// The refill windows of pan offset A pick two middle enemies (pattern 782)
// or one (812); they enter from the side away from the targeted ship.
TEST_F(Stage3Script, TheRefillComesFromTheSideAwayFromTheTargetedShip) {
    struct Window {
        double a;
        int pattern;
    };
    for (const Window& w : {Window{595, 782}, Window{610, 812}, Window{700, 0}, Window{770, 782}, Window{790, 812},
                            Window{1005, 782}, Window{1145, 782}, Window{1445, 782}, Window{1470, 812}})
        EXPECT_EQ(stage3RefillPattern(w.a), w.pattern) << w.a;
    struct Case {
        double shipX;
        double x;
        double vx;
    };
    for (const Case& c : {Case{200, 650, -11}, Case{500, 70, 11}}) {
        SetUp();
        playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
        world.ship1.x = c.shipX;
        world.screen = stage3SecondSection;
        world.stage.phase = static_cast<StagePhase>(2);
        world.stage.panOffsetA = 595;
        world.stage.panSpeedA = 0.6;
        world.stage.scroll = 4200;
        world.stage.scrollSpeed = 0.2;
        world.stage.frame = 1;  // no other wave's frame
        stage3SecondSection(world.stage);
        const std::vector<const CEnemy*> refill = middleEnemy04s();
        ASSERT_EQ(refill.size(), 2u) << c.shipX;
        EXPECT_EQ(world.stage.phase, 1) << c.shipX;
        for (const CEnemy* e : refill) EXPECT_EQ(e->x, c.x) << c.shipX;
        EXPECT_EQ(refill[0]->vx * refill[1]->vx > 0, true);
        EXPECT_TRUE(refill[0]->vx == c.vx || refill[1]->vx == c.vx) << c.shipX;
    }
}

// The boss section calls the boss at 8860 with the boss phase and only then
// hands over to the empty script. With the boss pool full it keeps asking
// every frame, running nothing else, and hands over in the frame the boss
// comes.
TEST_F(Stage3Script, TheBossSectionWaitsForTheBossBeforeItStops) {
    for (CEnemy& r : world.middleEnemyPool) r.state = MOVER_LIVE;
    world.screen = stage3BossSection;
    world.stage.scrollSpeed = 0.6;
    world.stage.scroll = STAGE3_BOSS_SCROLL + 0.1;
    stage3BossSection(world.stage);
    EXPECT_EQ(world.stage.phase, PHASE_BOSS);
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    EXPECT_EQ(world.screen, stage3BossSection);
    for (int f = 0; f < 5; ++f) {
        world.stage.scroll += world.stage.scrollSpeed;
        stage3BossSection(world.stage);
        EXPECT_EQ(world.screen, stage3BossSection) << f;
        EXPECT_EQ(world.stage.phase, PHASE_BOSS) << f;
    }
    world.middleEnemyPool.records[2].state = MOVER_FREE;
    stage3BossSection(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 0);
    EXPECT_EQ(world.middleEnemyPool.records[2].onUpdate, stage3BossEntrance);
    EXPECT_EQ(world.middleEnemyPool.records[2].x, STAGE3_BOSS_START_X);
    EXPECT_EQ(world.screen, noOperationScript);
    for (CEnemy& r : world.middleEnemyPool) r.state = MOVER_FREE;
}

}  // namespace
