// The crossing tests, the stage start and its script choice, the ship
// placement and the pool queries.
#include "support/stage_fixture.hpp"

namespace {

// Adds nothing to StageState; it gives these tests a suite name of their own.
class StageContextTest : public StageState {};

// Sets just the two values the crossing rule depends on and leaves the rest at their defaults.
StageContext at(double scroll, double speed) {
    StageContext s;
    s.scroll = scroll;
    s.scrollSpeed = speed;
    return s;
}

TEST_F(StageContextTest, MapRowsFireByTheCrossingRuleAndItsVariants) {
    struct Case {
        double scroll, speed, row;
        bool inclusive, strict, around;
    };
    // The inclusive rule fires for scroll - speed < row <= scroll, the strict one leaves out row
    // == scroll, and the third takes scroll - speed < row < scroll + speed. At scroll 100 and
    // speed 2 the windows are (98, 100], (98, 100) and (98, 102), so row 98 fires in none and row
    // 101 just in the last. A speed of 0 or below leaves them empty.
    const Case cases[] = {
        {100, 1, 100, true, false, true},    // the row at scroll fires now, but not strictly
        {100, 1, 99, false, false, false},   // fired a frame earlier
        {100, 1, 101, false, false, false},  // fires in the next frame
        {101, 1, 101, true, false, true},
        {100, 1, 99.5, true, true, true},
        {100, 0, 100, false, false, false},  // no speed, nothing fires
        {100, -1, 100, false, false, false},
        {100.5, 2, 99, true, true, true},
        {100, 2, 98, false, false, false},
        {100, 2, 101, false, false, true},   // the window on both sides opens a frame early
    };
    for (const Case& c : cases) {
        const StageContext s = at(c.scroll, c.speed);
        EXPECT_EQ(crossesMapRow(s, c.row), c.inclusive) << c.scroll << " " << c.speed << " " << c.row;
        EXPECT_EQ(crossesMapRowStrict(s, c.row), c.strict) << c.scroll << " " << c.speed << " " << c.row;
        EXPECT_EQ(isAroundMapRow(s, c.row), c.around) << c.scroll << " " << c.speed << " " << c.row;
    }
    EXPECT_TRUE(isScrollBetween(at(150, 1), 100, 200));
    // The lower bound itself does not count as between.
    EXPECT_FALSE(isScrollBetween(at(100, 1), 100, 200));
    StageContext pan;
    pan.panOffsetA = 500;
    pan.panSpeedA = 2;
    // The pan follows the same rule as the rows: the window is (498, 500], so 500 fires and 498
    // belongs to the frame before.
    EXPECT_TRUE(crossesPanOffsetA(pan, 500));
    EXPECT_FALSE(crossesPanOffsetA(pan, 498));
}

// Frames of the advance with a changing speed: how often one row fires.
int firings(double row, std::initializer_list<double> speeds) {
    StageContext s;
    int n = 0;
    for (double speed : speeds) {
        // The row is tested with the new speed before the scroll advances by it. The window
        // therefore reaches back by this frame's speed, not by the step that was really made, and
        // a change of speed makes windows overlap or leave gaps.
        s.scrollSpeed = speed;
        if (crossesMapRow(s, row)) n += 1;
        s.scroll += s.scrollSpeed;
    }
    return n;
}

// At a steady speed of 1 the windows join end to end, so row 3 fires once, at scroll 3. With 1, 1,
// 0.5, 3 the scroll reads 2 and then 2.5, and both (1.5, 2] and (-0.5, 2.5] hold row 2. With 2,
// 0.5, 0.5 the windows are (-2, 0], (1.5, 2] and (2, 2.5], and none holds 1.5.
TEST_F(StageContextTest, ChangingSpeedsCanFireARowTwiceOrSkipIt) {
    EXPECT_EQ(firings(3, {1, 1, 1, 1, 1, 1}), 1);
    // Rising: [2, 2.5) fires, then the window [2.5, 5.5) holds row 2 again.
    EXPECT_EQ(firings(2, {1, 1, 0.5, 3}), 2);
    // Falling: row 1.5 lies past the first window [0, 2) and before [2, 2.5).
    EXPECT_EQ(firings(1.5, {2, 0.5, 0.5}), 0);
    EXPECT_EQ(firings(1, {0, 0, 0}), 0);
}

TEST_F(StageContextTest, StartStageInstallsTheScriptOfTheStage) {
    struct Case {
        int stage;
        ScreenFunction script;
        int stored;
    };
    // Stage 9 installs the time-attack script but is stored as 1, so code that reads the stage
    // number treats it as stage 1. Numbers without a script of their own, here 0 and 6, get the
    // default script and keep their number.
    const Case cases[] = {
        {1, stage1Script, 1}, {2, stage2Script, 2}, {3, stage3Script, 3},          {4, stage4Script, 4},
        {5, stage5Script, 5}, {9, timeAttackScript, 1}, {6, defaultStageScript, 6}, {0, defaultStageScript, 0},
    };
    for (const Case& c : cases) {
        resetStageState();
        // Each field gets a value that startStage must replace, so a reset left out shows up in
        // the checks below.
        world.stage.scroll = 77;
        world.stage.frame = 12;
        world.stage.panFollowsShips = 0;
        world.stage.phase = PHASE_STAGE_INTRO;
        enemyFireHold = 1;
        startStage(c.stage, 2);
        EXPECT_EQ(world.screen, c.script) << c.stage;
        EXPECT_EQ(stageProgress.stageNumber, c.stored) << c.stage;
        EXPECT_EQ(stageProgress.stageEntryPoint, 2);
        EXPECT_EQ(world.scene, inGameScene);
        EXPECT_EQ(world.stage.scroll, 0);
        EXPECT_EQ(world.stage.frame, 0);
        EXPECT_EQ(world.stage.phase, PHASE_PLAY);
        EXPECT_EQ(world.stage.panFollowsShips, 1);
        EXPECT_EQ(enemyFireHold, 0);
        // The two columns lie 70 to either side of 360.
        EXPECT_EQ(world.ship1.x, 290);
        EXPECT_EQ(world.ship2.x, 430);
    }
}

TEST_F(StageContextTest, OnePlayerPlacedStartsThePanAtSeventyThirds) {
    for (int player : {0, 1}) {
        resetStageState();
        playSession.joinStates[0] = player == 0 ? JOIN_PLAYING : JOIN_OUT;
        playSession.joinStates[1] = player == 1 ? JOIN_PLAYING : JOIN_OUT;
        startStage(2, 0);
        placeShipsForStage(0);
        // The pan comes out the same, about 23.33, whichever of the two players is alone; it does
        // not change sign with the side.
        EXPECT_DOUBLE_EQ(world.stage.panOffsetB, 70.0 / 3) << player;
        const CMyShip* ship = shipOfPlayer(player);
        EXPECT_EQ(ship->height, 40);
        // A late entry of the path and the last option checked stand for the rest: placing the
        // ship must carry its trail and options along, or they would linger at the old position.
        EXPECT_EQ(ship->pathX[59], ship->x);
        EXPECT_EQ(ship->options[3].y, ship->y);
    }
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_PLAYING;
    // With two players in, the placement must leave the pan alone, so a value it would not produce
    // itself is set beforehand.
    world.stage.panOffsetB = 5;
    placeShipsForStage(0);
    EXPECT_EQ(world.stage.panOffsetB, 5);
}

TEST_F(StageContextTest, OnlyLiveRecordsCountAsAlive) {
    EXPECT_FALSE(anyBossAlive());
    // Released records still sit in their pools, so a test for "not free" would wrongly count
    // them.
    world.bossPool.records[3].state = MOVER_RELEASED;
    world.smallEnemyPool.records[0].state = MOVER_RELEASED;
    EXPECT_FALSE(anyBossAlive());
    EXPECT_FALSE(anyPartAlive());
    // High indices catch a search that stops early. No record of the boss pool is live here, so
    // anyBossAlive has to look beyond that pool.
    world.middleEnemyPool.records[15].state = MOVER_LIVE;
    world.smallEnemyPool.records[127].state = MOVER_LIVE;
    EXPECT_TRUE(anyBossAlive());
    EXPECT_TRUE(anyPartAlive());
}

}  // namespace
