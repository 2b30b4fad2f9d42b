// The dispatchers: when they fire, where their flyers and tanks enter, and
// the kinds that report a crossing without a spawn.
#include "support/stage_fixture.hpp"

#include <vector>

#include "enemies/enemies.hpp"

namespace {

class Dispatchers : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        world.stage.scrollSpeed = 1;
        world.stage.scroll = 100;
    }
    static std::vector<const CEnemy*> flyers() {
        std::vector<const CEnemy*> out;
        for (const CEnemy& e : world.smallEnemyPool)
            if (e.state == MOVER_LIVE) out.push_back(&e);
        return out;
    }
};

TEST_F(Dispatchers, AMapRowFiresOnceAtItsCrossingWithTheEnemyOnItsRow) {
    // D = 8494 - mapY - lead; with scroll 100 and speed 1 only D = 100 fires.
    struct Case {
        int d;
        bool fires;
    };
    for (const Case& c : {Case{99, false}, Case{100, true}, Case{101, false}}) {
        SetUp();
        const int lead = 40;
        const int mapY = 8494 - lead - c.d;
        EXPECT_EQ(spawnEnemyAtMapPosition(0, 100, mapY, lead, 0, 2, 0, nullptr), c.fires) << c.d;
        ASSERT_EQ(flyers().size(), c.fires ? 1u : 0u) << c.d;
        if (!c.fires) continue;
        EXPECT_EQ(flyers()[0]->x, 170);
        EXPECT_EQ(flyers()[0]->y, 100 - (8494 - mapY));  // -lead
    }
    // D = 101 fires in the next frame.
    SetUp();
    world.stage.scroll = 101;
    EXPECT_TRUE(spawnEnemyAtMapPosition(0, 100, 8494 - 40 - 101, 40, 0, 2, 0, nullptr));
}

TEST_F(Dispatchers, OnlyPanRelativeMapSpawnsFollowBothPans) {
    world.stage.panOffsetA = 7;
    world.stage.panOffsetB = 5;
    const int mapY = 8494 - 100;
    spawnEnemyAtMapPosition(0, 100, mapY, 0, 0, 0, 0, nullptr);
    spawnEnemyAtMapPosition(0, 200, mapY, 0, 0, 0, 1, nullptr);
    ASSERT_EQ(flyers().size(), 2u);
    EXPECT_EQ(flyers()[0]->x, 170);
    EXPECT_EQ(flyers()[1]->x, 282);
    // Frame-keyed spawns take pan B and never pan A.
    world.stage.frame = 30;
    spawnEnemyAtFrame(30, 0, 100, 50, 0, 0);
    ASSERT_EQ(flyers().size(), 3u);
    EXPECT_EQ(flyers()[2]->x, 105);
    EXPECT_EQ(flyers()[2]->y, 50);
}

TEST_F(Dispatchers, KindsWithoutASpawnerReportTheCrossingAndSpawnNothing) {
    const int mapY = 8494 - 100;
    for (int kind : {2, 3, 4, 9, 13, 14, 21, 22, 23, 24, 26, 27, 28, 30, 31, 37, 38, 41, 42, 48, 56, 58, 99, -1}) {
        const RandomGenerator before = randomGenerator;
        EXPECT_TRUE(spawnEnemyAtMapPosition(kind, 100, mapY, 0, 0, 0, 0, nullptr)) << kind;
        EXPECT_EQ(before.index, randomGenerator.index) << kind;
    }
    EXPECT_TRUE(flyers().empty());
    for (int kind : {2, 14, 18, 30, 34, 99}) {
        world.stage.frame = 5;
        spawnEnemyAtFrame(5, kind, 100, 50, 0, 0);
    }
    EXPECT_TRUE(flyers().empty());
}

TEST_F(Dispatchers, AFramePassedNeverFires) {
    for (int frame : {1, 2, 3, 4}) {
        world.stage.frame = frame;
        spawnEnemyAtFrame(2, 0, 100, 50, 0, 0);
    }
    EXPECT_EQ(flyers().size(), 1u);
    for (int frame : {3, 4, 5}) {
        world.stage.frame = frame;
        spawnEnemyAtFrame(2, 0, 100, 50, 0, 0);
    }
    EXPECT_EQ(flyers().size(), 1u);
}

TEST_F(Dispatchers, AColumnAlternatesAboutItsXAndEntersRowByRow) {
    EXPECT_EQ(columnMemberX(100, 0) + 70, 170);
    const int expected[] = {170, 200, 140, 230, 110};
    const int mapY = 8000;
    // Member i fires when scroll crosses 8494 - mapY + 10 i - 50.
    std::vector<double> xs;
    for (int f = 0; f < 60; ++f) {
        world.stage.scroll = 8494 - mapY - 50 + f;
        const size_t before = flyers().size();
        spawnEnemyColumn(100, mapY, 5, 0, 1);
        if (flyers().size() > before) {
            EXPECT_EQ(f % 10, 0) << f;
            xs.push_back(flyers().back()->x);
            EXPECT_EQ(flyers().back()->y, world.stage.scroll - (8494 - mapY + f));
        }
    }
    ASSERT_EQ(xs.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(xs[i], expected[i]) << i;
    resetStageState();
    world.stage.scrollSpeed = 1;
    world.stage.scroll = 8494 - mapY - 50;
    spawnEnemyColumn(100, mapY, 0, 0, 1);
    EXPECT_TRUE(flyers().empty());
}

TEST_F(Dispatchers, FormationsTakePanBAndOnlyTheirFourKinds) {
    world.stage.panOffsetB = 10;
    spawnFormationEnemy(5, noOperationCallback, 200, 30, 1.570796327, 1);
    int tanks = 0;
    for (const CEnemy& e : world.largeEnemyPool)
        if (e.state == MOVER_LIVE) {
            tanks += 1;
            EXPECT_EQ(e.x, 210);
            EXPECT_EQ(e.drawLayer, 5);
        }
    EXPECT_EQ(tanks, 1);
    for (int kind : {0, 7, 40, 44}) spawnFormationEnemy(kind, noOperationCallback, 200, 30, 0, 1);
    int after = 0;
    for (const CEnemy& e : world.largeEnemyPool) after += e.state == MOVER_LIVE;
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(flyers().empty());
}

}  // namespace
