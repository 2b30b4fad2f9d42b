// The time-attack sections: the crossing rule of their scroll and pan
// events, the roads that come only late enough, the first frame's double
// break and draws, the turn onto the bridge and into the loop, the end of
// the run at frame 11400 with the boss still alive, and one result object
// whether or not the stage clear had to wait for a record.
#include <cmath>

#include "support/time_attack_fixture.hpp"

namespace {

using TimeAttackScript = TimeAttackStage;

int liveMapTanks() {
    int n = 0;
    for (const CEnemy& e : world.largeEnemyPool) n += e.state == MOVER_LIVE && e.onUpdate == updateMapTank;
    return n;
}

// The 16 ground tanks of row 1280 come in the one frame where
// 1280 <= scroll < 1280 + scrollSpeed: a row skipped by a faster step never comes.
TEST_F(TimeAttackScript, AThresholdComesInTheOneFrameThatCrossesItAndNeverWhenJumped) {
    struct Case {
        double scroll, speed;
        bool fires;
    };
    for (const Case& c : {Case{1280, 0.5, true}, Case{1280.4, 0.5, true}, Case{1280.5, 0.5, false},
                          Case{1279.9, 0.5, false}, Case{1281, 2, true}, Case{1282, 2, false}, Case{1280, 0, false}}) {
        SetUp();
        world.stage.frame = 5000;
        world.stage.scroll = c.scroll;
        world.stage.scrollSpeed = c.speed;
        timeAttackScript(world.stage);
        EXPECT_EQ(liveMapTanks(), c.fires ? 16 : 0) << c.scroll << " at " << c.speed;
    }
    // A speed that falls while the row passes skips it for good.
    SetUp();
    world.stage.frame = 5000;
    world.stage.scroll = 1279;
    world.stage.scrollSpeed = 2.5;
    for (int f = 0; f < 5; ++f) {
        timeAttackScript(world.stage);
        world.stage.scroll += world.stage.scrollSpeed;
        world.stage.scrollSpeed = 1;
    }
    EXPECT_EQ(liveMapTanks(), 0);
}

// The strips to the left and right come only after frame 2500, the side
// roads only after frame 3600: rows crossed earlier are lost.
TEST_F(TimeAttackScript, RoadStripsComeOnlyAfterFrame2500AndTheSideRoadsAfter3600) {
    struct Case {
        int frame;
        double scroll;
        const int* strip;
        int count;
    };
    for (const Case& c : {Case{2500, 4800, roadToLSlots, 0}, Case{2501, 4800, roadToLSlots, 1},
                          Case{2500, 6400, roadToRSlots, 0}, Case{2501, 7200, roadToRSlots, 1},
                          Case{3600, 4550, roadLSlots, 0}, Case{3601, 4550, roadLSlots, 1},
                          Case{3601, 4550, roadRSlots, 1}, Case{3601, 5350, roadRSlots, 1}}) {
        SetUp();
        world.stage.frame = c.frame;
        world.stage.scroll = c.scroll;
        world.stage.scrollSpeed = 1;
        timeAttackScript(world.stage);
        EXPECT_EQ(liveWith(world.backgroundPool, c.strip), c.count) << c.frame << " at " << c.scroll;
    }
}

// With two players the double break goes to one ship: the one with more
// stock, the first on a tie.
TEST_F(TimeAttackScript, TheFirstFrameGivesTheDoubleBreakToTheShipWithMoreStock) {
    struct Case {
        IntPair joins, stock;
        int breaking;
    };
    for (const Case& c : {Case{{JOIN_PLAYING, JOIN_OUT}, {2, 2}, 0}, Case{{JOIN_OUT, JOIN_PLAYING}, {2, 2}, 1},
                          Case{{JOIN_PLAYING, JOIN_PLAYING}, {2, 2}, 0}, Case{{JOIN_PLAYING, JOIN_PLAYING}, {1, 3}, 1},
                          Case{{JOIN_PLAYING, JOIN_PLAYING}, {3, 1}, 0}}) {
        SetUp();
        replaySession.replayMode = REPLAY_PLAYBACK;  // no recording, no play count
        playSession.joinStates = c.joins;
        playSession.playerStock = c.stock;
        world.stage.frame = 1;
        timeAttackScript(world.stage);
        EXPECT_EQ(world.ship1.breakState, c.breaking == 0 ? DOUBLE_BREAK_ON : BREAK_OFF) << c.stock[0] << c.stock[1];
        EXPECT_EQ(world.ship2.breakState, c.breaking == 1 ? DOUBLE_BREAK_ON : BREAK_OFF) << c.stock[0] << c.stock[1];
    }
}

// Frame 1: the seed 99999, one play counted, the recording started, and
// the 21 clouds' draws (five each and the flip) before anything else.
TEST_F(TimeAttackScript, TheFirstFrameSeedsCountsRecordsAndDrawsItsCloudsFirst) {
    world.stage.frame = 1;
    const int arcadeCount = settings.playStatistics.stage1StartCounts[GAME_MODE_TIME_ATTACK + 4];
    timeAttackScript(world.stage);
    EXPECT_EQ(settings.playStatistics.stage1StartCounts[GAME_MODE_TIME_ATTACK + 4], arcadeCount + 1);
    EXPECT_EQ(replaySession.replayMode, REPLAY_RECORDING);
    EXPECT_EQ(liveWith(world.screenFlashPool, stage4CloudSlots), 21);
    // The frame draw picks the first or the second cloud of the shared table.
    int secondClouds = 0;
    for (const CMover& c : world.screenFlashPool) {
        if (c.state != MOVER_LIVE || c.images != stage4CloudSlots) continue;
        EXPECT_LE(c.frame, 1);
        secondClouds += c.frame == 1;
    }
    EXPECT_GT(secondClouds, 0);
    EXPECT_EQ(randomGenerator.drawCount, 21u * 6) << "nothing else draws in frame 1";
    EXPECT_EQ(world.stage.scrollSpeed, 0.2);
    EXPECT_EQ(liveWith(world.backgroundPool, base0103modSlots), 1);
    // Its 84 tiles run on through base01_03, base01_02 and base01_01.
    EXPECT_EQ(stripTileSlot(base0103modSlots, 3), &base0103modSlots[3]);
    EXPECT_EQ(stripTileSlot(base0103modSlots, 4), &base0103Slots[0]);
    EXPECT_EQ(stripTileSlot(base0103modSlots, 20), &base0102Slots[0]);
    EXPECT_EQ(stripTileSlot(base0103modSlots, 52), &base0101Slots[0]);
    EXPECT_EQ(stripTileSlot(base0103modSlots, 83), &base0101Slots[31]);
    EXPECT_EQ(liveWith(world.backgroundPool, bridge01Slots), 1);
}

// The shower's rounds: four passes a frame below 180, none from 300.
TEST_F(TimeAttackScript, TheCloudShowerThinsOutToNothingByFrame300) {
    struct Case {
        int frame;
        int clouds;  // frame mod 20 is 0 and mod 30 is 0: three clouds a pass
    };
    for (const Case& c : {Case{120, 12}, Case{180, 9}, Case{240, 6}, Case{60, 12}, Case{300, 0}, Case{125, 0}}) {
        SetUp();
        world.stage.frame = c.frame;
        world.stage.scroll = -50;
        timeAttackScript(world.stage);
        EXPECT_EQ(liveWith(world.screenFlashPool, stage4CloudSlots), c.clouds) << c.frame;
    }
}

// Scroll 23000 turns onto the bridge, 26085 into the loop; the pan events
// of the bridge follow the same crossing rule on pan offset A.
TEST_F(TimeAttackScript, TheSectionsTurnAtTheirScrollsAndTheBridgeTrainsComeByPan) {
    world.stage.frame = 7000;
    world.stage.scroll = TIME_ATTACK_BRIDGE_SCROLL;
    world.stage.scrollSpeed = 4;
    timeAttackScript(world.stage);
    EXPECT_EQ(world.screen, timeAttackBridgeSection);
    EXPECT_EQ(liveWith(world.backgroundPool, loopBridgeHSlots), 1);
    world.stage.scroll = 23100;
    world.stage.panOffsetA = 1150;
    world.stage.panSpeedA = 5;
    timeAttackBridgeSection(world.stage);
    EXPECT_EQ(world.stage.panSpeedA, 5.05);
    EXPECT_EQ(live(world.largeEnemyPool, moveTimeAttackTrain02Right), 1) << "pan 1150 = 1000 + 150 x 1";
    world.stage.scroll = TIME_ATTACK_LOOP_SCROLL;
    timeAttackBridgeSection(world.stage);
    EXPECT_EQ(world.screen, timeAttackLoopScript);
    EXPECT_EQ(liveWith(world.backgroundPool, loopBridgeVSlots), 3);
}

int resultObjects() {
    int n = 0;
    for (const CMover& r : world.uiTaskPool)
        n += r.state == MOVER_LIVE && (r.onUpdate == waitBeforeTally || r.onUpdate == runBonusTally);
    return n;
}

// Frame 11400 ends the run whether or not the boss lives; the boss has been
// untouchable since 11099.
TEST_F(TimeAttackScript, AtFrame11400TheStageClearStartsWithTheBossStillAlive) {
    world.screen = timeAttackLoopScript;
    world.stage.scroll = 40000;
    ASSERT_TRUE(spawnTimeAttackBoss(300, 200, TIME_ATTACK_BOSS_HEADING, 10));
    world.stage.frame = 11098;
    for (int f = 0; f < 303; ++f) frame();
    EXPECT_EQ(world.stage.frame, TIME_ATTACK_CLEAR_FRAME + 1);
    EXPECT_EQ(world.stage.phase, PHASE_STAGE_CLEAR);
    EXPECT_EQ(resultObjects(), 1);
    EXPECT_EQ(live(world.largeEnemyPool, updateTimeAttackBoss), 1) << "the boss is still there";
}

// Exactly one result object, whether the clear was made at once or had to
// wait for a record, for the loop section's clear and the finish script's.
TEST_F(TimeAttackScript, ARunGetsExactlyOneResultObjectWithOrWithoutTheRetry) {
    struct Case {
        bool finish;
        bool poolFull;
    };
    for (const Case& c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SetUp();
        world.stage.scroll = 40000;
        if (c.finish) {
            world.screen = timeAttackFinishScript;
            world.stage.frame = 10000;
            world.stage.sectionFrame = TIME_ATTACK_FINISH_FRAMES - 3;
        } else {
            world.screen = timeAttackLoopScript;
            world.stage.frame = TIME_ATTACK_CLEAR_FRAME - 3;
        }
        if (c.poolFull)
            for (CMover& r : world.uiTaskPool) {
                r.state = MOVER_LIVE;
                r.onUpdate = r.onDraw = noOperationCallback;
            }
        for (int f = 0; f < 10; ++f) frame();
        EXPECT_EQ(resultObjects(), c.poolFull ? 0 : 1) << c.finish;
        if (c.poolFull) {
            EXPECT_EQ(currentStageScript(), c.finish ? timeAttackFinishScript : timeAttackLoopScript);
            for (CMover& r : world.uiTaskPool) r.state = MOVER_FREE;
        }
        for (int f = 0; f < 30; ++f) frame();
        EXPECT_EQ(resultObjects(), 1) << c.finish << " " << c.poolFull;
        EXPECT_EQ(world.screen, c.finish ? timeAttackFinishScript : timeAttackLoopScript);
    }
}

// The finish script: the scroll speeds up after 350 frames, never above 15.
TEST_F(TimeAttackScript, TheFinishScriptSpeedsTheScrollUpToFifteen) {
    world.screen = timeAttackFinishScript;
    world.stage.scrollSpeed = 14;
    world.stage.panSpeedA = 1;
    for (int f = 0; f < 350; ++f) timeAttackFinishScript(world.stage);
    EXPECT_EQ(world.stage.scrollSpeed, 14);
    for (int f = 0; f < 20; ++f) timeAttackFinishScript(world.stage);
    EXPECT_EQ(world.stage.scrollSpeed, 15);
    EXPECT_DOUBLE_EQ(world.stage.panSpeedA, std::pow(0.99, 20));
}

}  // namespace
