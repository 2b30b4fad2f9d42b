// The boss wreck: which sub-items it offers, what each pays, the end of an
// untouched stage-end wreck, and the faults it guards against (a full pool
// at a stage-end boss, one sub-item touched by both ships).
#include "support/stage_fixture.hpp"

#include <chrono>
#include <cmath>

#include "core/draw/draw.hpp"
#include "support/pending_loads.hpp"

namespace {

// Calls the wreck routines straight on the global world, play session and meters, for the most
// part with no game loop running. A wreck is built either by spawnBossWreck, which picks its links
// from the rules, or by createBossWreck with the links fixed by the test; both give a hub record
// whose children are the sub-items. The tests then take a child through its collect routine and
// read back counters, gauges, stocks and live pool records. A pickup releases the wreck's records
// without freeing them, so the pool must be updated or cleared before the next wreck can count on
// them.
class BossWreck : public StageState {
protected:
    // The base SetUp runs first, so that the values set here are the ones a test starts from.
    // Stage 3 and empty stocks are only a starting point, which the table tests overwrite for each
    // case.
    void SetUp() override {
        StageState::SetUp();
        savedGroup = currentStageAssetGroup;
        bossWreckState = BossWreckState{};
        stageProgress.stageNumber = 3;
        playSession.playerStock = {0, 0};
    }
    void TearDown() override {
        // The wait comes before anything is put back, so that a load a test has started does not
        // run on while the asset group and wreck state change under it. The limit turns a load
        // that hangs into a failed test.
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(20)));
        currentStageAssetGroup = savedGroup;
        bossWreckState = BossWreckState{};
        shakeOffset = {0, 0};  // the pickup labels shake the screen
        shakeMaxPower = 0;
        StageState::TearDown();
    }
    // A mid-boss wreck (no image loads) with the links asked for.
    CMover* midBossWreck(bool star, bool gauge, bool line, bool extend) {
        // The order is that of the hub's links: star, gauge, line, and the extend as the fourth.
        const bool include[4] = {star, gauge, line, extend};
        return createBossWreck(0, 360, 200, 0, -6, include);
    }
    // Released records are not counted, so the number drops to 0 right after a pickup, before any
    // pool update. A whole wreck counts 4, the hub and three sub-items, or 5 with the extend.
    int liveWreckRecords() {
        int n = 0;
        for (const CMover& r : world.wreckPool) n += r.state == MOVER_LIVE;
        return n;
    }
    int savedGroup = -1;
};

// First the rule alone, as a table, then one real wreck to show that spawnBossWreck follows it.
// The table's rows sit on both sides of each limit, such as stocks of 7 and 7 against 8 and 0.
TEST_F(BossWreck, TheExtendSubItemFollowsTheRulesStocksAndStage) {
    struct Case {
        unsigned char novice, stageEnd;
        int stock1P, stock2P;
        bool both;
        int collected, stage;
        StagePhase phase;
        bool offered;
    };
    const Case cases[] = {
        // ARCADE: mid-boss wrecks only, while none was taken and the aimed-at stock is empty.
        {0, 0, 0, 3, false, 0, 3, PHASE_MIDBOSS, true},
        {0, 0, 1, 0, false, 0, 3, PHASE_MIDBOSS, false},
        {0, 0, 0, 3, false, 1, 3, PHASE_MIDBOSS, false},
        {0, 1, 0, 0, false, 0, 3, PHASE_BOSS_DOWN, false},
        {0, 0, 3, 0, true, 0, 3, PHASE_MIDBOSS, true},
        {0, 0, 3, 3, true, 0, 3, PHASE_MIDBOSS, false},
        // NOVICE: stage-end wrecks only, while both stocks are below 8.
        {1, 1, 7, 7, false, 0, 3, PHASE_BOSS_DOWN, true},
        {1, 1, 8, 0, false, 0, 3, PHASE_BOSS_DOWN, false},
        {1, 0, 0, 0, false, 0, 3, PHASE_MIDBOSS, false},
        {1, 1, 0, 0, false, 3, 3, PHASE_BOSS_DOWN, true},
        // Never from the last boss while no extend was taken.
        {1, 1, 0, 0, false, 0, 5, PHASE_BOSS_DOWN, false},
        {0, 0, 0, 0, false, 0, 5, PHASE_BOSS_DOWN, false},
    };
    for (const Case& c : cases) {
        playSession.noviceFlag = c.novice;
        playSession.playerStock = {c.stock1P, c.stock2P};
        // With one ship playing, only the first stock can be the aimed-at one; with two, the empty
        // stock of the second ship is enough, as in the row with stocks 3 and 0.
        playSession.joinStates = {JOIN_PLAYING, c.both ? JOIN_PLAYING : JOIN_OUT};
        extendItemsCollected = c.collected;
        stageProgress.stageNumber = c.stage;
        world.stage.phase = c.phase;
        EXPECT_EQ(wreckOffersExtend(c.stageEnd), c.offered)
            << int(c.novice) << int(c.stageEnd) << c.stock1P << c.stock2P << c.both << c.collected << c.stage;
    }
    // The wreck carries the offer as its fourth link and places it at 90 degrees.
    playSession.noviceFlag = 0;
    // The table's last row leaves stage 5 and PHASE_BOSS_DOWN behind, under which no extend is
    // offered, so the conditions of its first kind of offer are set up again.
    playSession.playerStock = {0, 0};
    playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
    extendItemsCollected = 0;
    stageProgress.stageNumber = 3;
    world.stage.phase = PHASE_MIDBOSS;
    spawnBossWreck(400, 250, 0, 0);
    // The pool is empty, so the hub takes the first record and the sub-items the ones after it.
    CMover* hub = &world.wreckPool.records[0];
    ASSERT_EQ(hub->onUpdate, updateBossWreck);
    EXPECT_EQ(liveWreckRecords(), 5);
    ASSERT_NE(hub->children[WRECK_LINK_EXTEND], nullptr);
    EXPECT_EQ(hub->children[WRECK_LINK_EXTEND]->frame, SUB_ITEM_EXTEND);
    EXPECT_EQ(hub->vy, -6);
    // The aim is 60 across and 350 up, a distance of about 355.1, so a speed of 2 gives a vx of
    // about 0.338. The vy is a fixed -6 and not the vertical part of that aim.
    EXPECT_NEAR(hub->vx, 2 * 60 / std::sqrt(60.0 * 60 + 350 * 350), 1e-6);  // thrown toward (460, -100)
}

// A full count is 10000 times the stage number, and a mid-boss pays half: 30000 against 15000 on
// stage 3. On stage 5 the phase decides even with stageEnd 0, giving 50000 or 25000. Time attack
// pays 10000 whatever the stage.
TEST_F(BossWreck, TheStarSubItemCountsByStageKindAndMode) {
    struct Case {
        int stage;
        unsigned char stageEnd;
        StagePhase phase;
        GameMode mode;
        int items;
    };
    const Case cases[] = {
        {3, 1, PHASE_BOSS_DOWN, GAME_MODE_ORIGINAL, 30000}, {3, 0, PHASE_MIDBOSS, GAME_MODE_ORIGINAL, 15000},
        {5, 0, PHASE_BOSS_DOWN, GAME_MODE_ORIGINAL, 50000}, {5, 0, PHASE_MIDBOSS, GAME_MODE_ORIGINAL, 25000},
        {2, 1, PHASE_BOSS_DOWN, GAME_MODE_TIME_ATTACK, 10000}, {5, 0, PHASE_BOSS_DOWN, GAME_MODE_TIME_ATTACK, 10000},
    };
    // A bare record stands in for the hub, since the count needs no whole wreck. Marked live, it
    // cannot be handed out as the star's own record.
    CMover* hub = &world.wreckPool.records[7];
    hub->state = MOVER_LIVE;
    for (const Case& c : cases) {
        stageProgress.stageNumber = c.stage;
        world.stage.phase = c.phase;
        playSession.gameMode = c.mode;
        CMover* item = spawnStarSubItem(hub, c.stageEnd);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(starSubItemCount(item), c.items) << c.stage << " " << int(c.stageEnd) << " " << c.mode;
        item->state = MOVER_FREE;
    }
}

// The item adds 3456, as 1000 becoming 4456 shows. From 2000 the sum is 5456, which is 848 over
// the full 4608: BOOST keeps the 848 as its new gauge, while ORIGINAL adds it to the reserve, 100
// + 848 = 948. UNLIMITED would reach 4848 in reserve and stops at 4608. During BREAK_ON the gauge
// just stops at full and the reserve stays 0.
TEST_F(BossWreck, TheGaugeSubItemFillsTheGaugeOrItsReserveOrIsRefused) {
    struct Case {
        GameMode mode;
        BreakState state;
        double gauge, reserve;
        unsigned char lineBreak;
        double lamp;
        double gaugeAfter, reserveAfter;
        bool taken;
    };
    const Case cases[] = {
        {GAME_MODE_BOOST, BREAK_OFF, 2000, 0, 0, 0, 848, 0, true},  // the full-gauge effects, then the overflow
        {GAME_MODE_ORIGINAL, BREAK_OFF, 2000, 100, 0, 0, 4608, 948, true},
        {GAME_MODE_UNLIMITED, BREAK_OFF, 2000, 4000, 0, 0, 4608, 4608, true},
        {GAME_MODE_ORIGINAL, BREAK_OFF, 1000, 0, 0, 0, 4456, 0, true},
        {GAME_MODE_ORIGINAL, BREAK_ON, 4000, 0, 0, 0, 4608, 0, true},
        {GAME_MODE_ORIGINAL, DOUBLE_BREAK_STARTING, 100, 0, 0, 0, 100, 0, false},
        {GAME_MODE_BOOST, BREAK_OFF, 100, 0, 1, 2, 100, 0, false},
        {GAME_MODE_BOOST, BREAK_OFF, 100, 0, 1, 0, 3556, 0, true},
    };
    for (const Case& c : cases) {
        // A refused item leaves its four records live, and these would be counted in the next case
        // if the pool were not emptied.
        clearPool(world.wreckPool);
        for (CMover& r : world.wreckPool) r.state = MOVER_FREE;
        playSession.gameMode = c.mode;
        world.ship1.breakState = c.state;
        breakMeter.breakGauge = c.gauge;
        breakMeter.breakReserve = c.reserve;
        breakMeter.lineBreakActive = c.lineBreak;
        hudState.breakLamps[1][0] = c.lamp;
        CMover* hub = midBossWreck(true, true, true, false);
        CMover* gauge = hub->children[WRECK_LINK_GAUGE];
        // The refusal test and the pickup must agree: where the first says no, the collect call
        // below changes neither gauge nor reserve and the whole wreck stays.
        EXPECT_EQ(gaugeSubItemRefused(), !c.taken) << c.mode << " " << c.state;
        collectGaugeSubItem(gauge);
        EXPECT_EQ(breakMeter.breakGauge, c.gaugeAfter) << c.mode << " " << c.state << " " << c.gauge;
        EXPECT_EQ(breakMeter.breakReserve, c.reserveAfter) << c.mode << " " << c.state << " " << c.gauge;
        EXPECT_EQ(liveWreckRecords(), c.taken ? 0 : 4) << c.mode << " " << c.state;
    }
    // This fixture's own SetUp does not touch the lamps, the meter or the break state, so the test
    // puts them back itself.
    hudState.breakLamps[1][0] = 0;
    breakMeter = BreakMeter{};
    world.ship1.breakState = BREAK_OFF;
}

// The drop is 460.8 times the stage number. On stage 3 that is 1382.4, so 3000 becomes 1617.6,
// while 1500 would become 117.6 and is held at 921. The long literal matters because the results
// are compared exactly as doubles.
TEST_F(BossWreck, TheLineSubItemLowersTheLineByStageButNeverBelow921) {
    struct Case {
        int stage;
        double line, after;
    };
    for (const Case& c : {Case{1, 4608, 4608 - 460.79999999999995}, Case{3, 3000, 3000 - 3 * 460.79999999999995},
                          Case{3, 1500, 921}, Case{5, 921, 921}}) {
        stageProgress.stageNumber = c.stage;
        breakMeter.breakGaugeLine = c.line;
        CMover* hub = midBossWreck(true, true, true, false);
        collectLineSubItem(hub->children[WRECK_LINK_LINE]);
        EXPECT_EQ(breakMeter.breakGaugeLine, c.after) << c.stage << " " << c.line;
        EXPECT_EQ(liveWreckRecords(), 0);
        updatePool(world.wreckPool);  // the released records become free
    }
}

// A mid-boss star on stage 1 is worth 5000, which takes the second item counter from 97000 to
// 102000, past the first extend threshold. The second touch must add neither items nor another
// ship.
TEST_F(BossWreck, StarsCountItemsAndGiveTheExtendAtItsThresholdEvenWhenTouchedTwice) {
    stageProgress.stageNumber = 1;
    scoreCounters.itemCounters = {0, 97000};
    playSession.playerStock = {2, 0};
    CMover* hub = midBossWreck(true, true, true, false);
    CMover* star = hub->children[WRECK_LINK_STAR];
    collectStarSubItem(star);
    // Both ships in one pass: the second touch finds the item gone.
    collectStarSubItem(star);
    EXPECT_EQ(scoreCounters.itemCounters[1], 102000);
    EXPECT_EQ(scoreCounters.itemCounters[0], 5000);
    EXPECT_EQ(playerPlayRecords[0].itemCount, 5000);
    EXPECT_EQ(playerPlayRecords[1].itemCount, 0);
    EXPECT_EQ(playSession.playerStock[0], 3);
    EXPECT_EQ(scoreCounters.nextExtendIndex, 1);
    EXPECT_EQ(liveWreckRecords(), 0);
}

// The collect routine is given only the item, so the player who gets the ship has to be found from
// where the ships stand.
TEST_F(BossWreck, TheExtendSubItemGivesTheTouchingPlayerAShipUpToNine) {
    playSession.joinStates = {JOIN_PLAYING, JOIN_PLAYING};
    for (int stock : {0, 9}) {
        playSession.playerStock = {5, stock};
        CMover* hub = midBossWreck(true, true, true, true);
        CMover* extend = hub->children[WRECK_LINK_EXTEND];
        // The item is laid exactly on the second ship, with the first 200 pixels away across, so
        // the stock of 5 must not move.
        world.ship1.x = 200;
        world.ship2.x = extend->x = 400;
        world.ship2.y = extend->y = 300;
        collectExtendSubItem(extend);
        EXPECT_EQ(playSession.playerStock[1], stock == 9 ? 9 : 1);
        EXPECT_EQ(playSession.playerStock[0], 5);
        updatePool(world.wreckPool);
    }
    // The pickup made at a stock of 9 is counted too, although it gave no ship.
    EXPECT_EQ(extendItemsCollected, 2);
}

TEST_F(BossWreck, TouchingTheHubDoesNothing) {
    world.screen = noOperationScript;
    stageProgress.stageNumber = 4;
    CMover* hub = midBossWreck(true, true, true, false);
    for (int f = 0; f < 60; ++f) updatePool(world.wreckPool);  // the ring opens to 60 pixels
    world.ship1.shipUpdate = noShipOperation;  // the ship holds still on the hub
    for (int f = 0; f < 80; ++f) {
        world.ship1.x = hub->x;  // the sub-items stand up to 60 pixels out
        world.ship1.y = hub->y;
        updateWorld(world);
    }
    EXPECT_EQ(hub->state, MOVER_LIVE);
    EXPECT_EQ(liveWreckRecords(), 4);
    EXPECT_EQ(scoreCounters.itemCounters[1], 0);
}

// Runs the wreck by pool updates alone, with no ship to touch it. The cap of 2000 frames ends the
// loop if the clear never comes.
TEST_F(BossWreck, AnUntouchedStageEndWreckStartsTheClearWhenTheHubFallsBelow576) {
    stageProgress.stageStartCode = 1;  // no preload
    world.stage.phase = PHASE_BOSS_DOWN;
    spawnBossWreck(360, 300, 0, 1);
    CMover* hub = &world.wreckPool.records[0];
    ASSERT_EQ(hub->onUpdate, updateBossWreck);
    EXPECT_EQ(hub->kind, 1);
    double lastY = 0;
    int frames = 0;
    while (world.stage.phase != PHASE_STAGE_CLEAR && frames < 2000) {
        // Kept from before the update, so that after the loop lastY and the hub's y stand on
        // either side of 576 and pin the clear to the very frame of the crossing.
        lastY = hub->y;
        updatePool(world.wreckPool);
        ++frames;
    }
    EXPECT_EQ(world.stage.phase, PHASE_STAGE_CLEAR);
    EXPECT_GT(hub->y, 576);
    EXPECT_LE(lastY, 576);
    EXPECT_GT(frames, 180);  // seconds after the throw
    EXPECT_EQ(liveWreckRecords(), 0);
}

// With no record free there is no hub whose fall could start the clear, so a stage-end call has to
// start it itself or the stage would never finish.
TEST_F(BossWreck, AFullPoolAtAStageEndBossStartsTheClearAtOnce) {
    for (CMover& r : world.wreckPool) r.state = MOVER_LIVE;
    stageProgress.stageStartCode = 1;
    world.stage.phase = PHASE_BOSS_DOWN;
    spawnBossWreck(360, 300, 0, 0);
    EXPECT_EQ(world.stage.phase, PHASE_BOSS_DOWN);  // a mid-boss wreck is simply left out
    spawnBossWreck(360, 300, 0, 1);
    EXPECT_EQ(world.stage.phase, PHASE_STAGE_CLEAR);
    for (CMover& r : world.wreckPool) r.state = MOVER_FREE;
}

}  // namespace
