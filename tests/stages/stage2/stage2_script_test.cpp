// The stage-2 script in an otherwise empty stage: its chains, the entry
// point, the wave a screen shake unlocks, and the mid-boss and boss calls
// that wait out a full pool.
#include "support/stage_fixture.hpp"

#include <chrono>
#include <iterator>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "support/pending_loads.hpp"
#include "support/saved_settings.hpp"

namespace {

class Stage2Script : public StageState {
protected:
    SavedSettings kept_;
    void SetUp() override {
        StageState::SetUp();
        if (!saved) {
            savedGroup = currentStageAssetGroup;
            saved = true;
        }
        settings.vibrationOn = 0;
        stageProgress.stageNumber = 2;
        stageProgress.stageStartCode = 1;
        stageProgress.stageEntryPoint = 0;
        playSession.joinStates = {JOIN_OUT, JOIN_OUT};
        world.stage.scrollSpeed = 1;
        world.stage.scroll = 100;
    }
    void TearDown() override {
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(20)));
        currentStageAssetGroup = savedGroup;
        stageProgress.stageEntryPoint = 0;
        mapTankState = MapTankState{};
        bossWreckState = BossWreckState{};
        hudState = HudState{};
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        StageState::TearDown();
    }
    static int enemies() {
        int n = 0;
        for (const CEnemy& e : world.smallEnemyPool) n += e.state == MOVER_LIVE;
        for (const CEnemy& e : world.middleEnemyPool) n += e.state == MOVER_LIVE;
        for (const CEnemy& e : world.largeEnemyPool) n += e.state == MOVER_LIVE;
        return n;
    }
    static int middleEnemy03s() {
        int n = 0;
        for (const CEnemy& e : world.middleEnemyPool) n += e.state == MOVER_LIVE && e.images == middleEnemy03BaseSlots;
        return n;
    }
    bool saved = false;
    int savedGroup = -1;
};

// The map row that fires at scroll 100 (speed 1) for a lead of 40.
constexpr int FIRES = 8494 - 40 - 100;
constexpr int WAITS = FIRES - 50;

// A chain stops in each frame at its first row that fires; a plain group
// fires every row that crosses.
TEST_F(Stage2Script, AChainFiresOnlyItsFirstCrossingRowInAFrame) {
    struct Case {
        bool chain;
        int firstRow, secondRow, thirdRow;
        int spawned;
    };
    for (const Case& c : {Case{true, FIRES, FIRES, FIRES, 1}, Case{false, FIRES, FIRES, FIRES, 3},
                          Case{true, WAITS, FIRES, FIRES, 1}, Case{true, WAITS, WAITS, WAITS, 0}}) {
        SetUp();
        const Stage2MapRow rows[3] = {{100, c.firstRow, 0, 2}, {200, c.secondRow, 0, 2}, {300, c.thirdRow, 0, 2}};
        const Stage2RowGroup group = {0, 40, 0, nullptr, c.chain, rows, 3};
        EXPECT_EQ(dispatchStage2Rows(group), c.spawned > 0) << c.chain << " " << c.firstRow;
        EXPECT_EQ(enemies(), c.spawned) << c.chain << " " << c.firstRow;
        if (c.chain && c.spawned == 1) {
            // The first that fired: the second row's x when the first waits.
            for (const CEnemy& e : world.smallEnemyPool) {
                if (e.state == MOVER_LIVE) {
                    EXPECT_EQ(e.x, (c.firstRow == FIRES ? 100 : 200) + 70);
                }
            }
        }
    }
}

// Entry point 1 starts in the second section at scroll 6600, the strips
// moved down by as much; the first frame clears the map-tank kills either way.
TEST_F(Stage2Script, EntryPoint1StartsTheSecondSectionAtScroll6600) {
    for (int entry : {0, 1}) {
        SetUp();
        stageProgress.stageEntryPoint = entry;
        mapTankState.mapTankKills = 3;
        world.screen = stage2Script;
        world.stage.frame = 1;
        world.stage.scroll = 0;
        stage2Script(world.stage);
        EXPECT_EQ(mapTankState.mapTankKills, 0) << entry;
        EXPECT_EQ(world.stage.scroll, entry == 1 ? STAGE2_ENTRY_POINT_1_SCROLL : 0) << entry;
        EXPECT_EQ(world.screen == stage2SecondSection, entry == 1) << entry;
        const CMover* building = findBackgroundRecord(stage023DBuilding04modSlots);
        ASSERT_NE(building, nullptr) << entry;
        EXPECT_EQ(building->y, -8181 + (entry == 1 ? STAGE2_ENTRY_POINT_1_SCROLL : 0)) << entry;
    }
}

// A screen shake while 1150 < scroll < 1580 unlocks eight kind-18 rows;
// without one they never come, and past 1580 the lock closes again.
TEST_F(Stage2Script, AShakeInItsWindowUnlocksTheWaveAndNoneWithoutIt) {
    int spawned[2] = {};
    for (int shaken : {0, 1}) {
        SetUp();
        world.stage.frame = 2;
        // The wave's first row, 180 at 7080 with lead 200.
        world.stage.scroll = 8494 - 7080 - 200;
        shakeOffset = {shaken * 3, 0};
        const int before = middleEnemy03s();
        stage2Script(world.stage);
        spawned[shaken] = middleEnemy03s() - before;
        EXPECT_EQ(world.stage.phase, shaken ? 1 : 0);
        shakeOffset = {0, 0};
        world.stage.scroll = 1581;
        stage2Script(world.stage);
        EXPECT_EQ(world.stage.phase, PHASE_PLAY);
    }
    EXPECT_EQ(spawned[1] - spawned[0], 1);
}

// A mid-boss that found its pool full keeps the interlude waiting: the
// section after it starts only once the mid-boss has come and gone.
TEST_F(Stage2Script, TheInterludeWaitsForAMidBossThatFoundItsPoolFull) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    for (CEnemy& r : world.bossPool) r.state = MOVER_LIVE;
    world.screen = stage2MidBossInterlude;
    world.stage.bossSpawnRetry = 1;
    world.stage.phase = PHASE_PLAY;
    for (int f = 0; f < 5; ++f) stage2MidBossInterlude(world.stage);
    EXPECT_EQ(world.screen, stage2MidBossInterlude);
    for (CEnemy& r : world.bossPool) r.state = MOVER_FREE;
    stage2MidBossInterlude(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 0);
    EXPECT_EQ(world.stage.phase, PHASE_MIDBOSS);
    EXPECT_EQ(world.screen, stage2MidBossInterlude);
    world.stage.phase = PHASE_PLAY;  // the mid-boss gone
    stage2MidBossInterlude(world.stage);
    EXPECT_EQ(world.screen, stage2SecondSection);
    EXPECT_EQ(world.stage.frame, 0);
}

// The falling scroll past 8540 calls the boss up once, with the boss phase;
// a full pool delays it to the first frame a record is free.
TEST_F(Stage2Script, TheBossSectionCallsTheBossOnceAndRetriesAFullPool) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    for (CEnemy& r : world.bossPool) r.state = MOVER_LIVE;
    world.screen = stage2BossSection;
    world.stage.scrollSpeed = -1;
    world.stage.scroll = STAGE2_BOSS_SCROLL - 0.5;
    stage2BossSection(world.stage);
    EXPECT_EQ(world.stage.phase, PHASE_BOSS);
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    for (int f = 0; f < 5; ++f) {
        world.stage.scroll += world.stage.scrollSpeed;
        stage2BossSection(world.stage);
    }
    EXPECT_EQ(world.stage.bossSpawnRetry, 1);
    world.bossPool.records[0].state = MOVER_FREE;
    world.stage.scroll += world.stage.scrollSpeed;
    stage2BossSection(world.stage);
    EXPECT_EQ(world.stage.bossSpawnRetry, 0);
    EXPECT_EQ(world.bossPool.records[0].onUpdate, stage2BossRise);
    EXPECT_EQ(world.bossPool.records[0].x, STAGE2_BOSS_START_X);
    for (int f = 0; f < 5; ++f) {
        world.stage.scroll += world.stage.scrollSpeed;
        stage2BossSection(world.stage);
    }
    int bodies = 0;
    for (const CEnemy& r : world.bossPool) bodies += r.state == MOVER_LIVE && r.images == bossMainSlots;
    EXPECT_EQ(bodies, 1);
    for (CEnemy& r : world.bossPool) r.state = MOVER_FREE;
}

}  // namespace
