// Stars: the value rule with its cap, each spawner's kind, points, scale,
// box and random draws, attraction and flight, the pickup with its item
// counts and extends, the pop-up, and the overlap test of the rate pop-ups.
#include <cmath>

#include "core/loop/loop.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "player/weapons/weapons.hpp"
#include "support/scoring_fixture.hpp"

namespace {

using Stars = ScoringState;

// Checks the value formula through worked rows, each run on state reset at the top of the loop. A
// row without a lock-on kill runs twice, with an ordinary source and with a null one, and both
// must give the same value.
TEST_F(Stars, ValueTakesTheBetterMultiplierAndIsCappedBeforeConversion) {
    struct Case {
        const char* name;
        int mode;
        int level;
        int counter;
        // Each lock is worth 0.4 in the expected values: six locks give 2.4, which beats the 2.0
        // of counter 20, while two give 0.8 and lose to the plain multiplier of 1.
        int sourceLocks;  // 0: no lock-on kill
        int base;
        int value;
    };
    // Outside BOOST the values follow base x level x the best multiplier, cut down to a multiple
    // of 10. Counter 36 gives 10 x 500 x 3.6 = 18000, and counter 12 in UNLIMITED gives 20 x 3 x
    // 1.2 = 72, so 70. BOOST divides by 10 as well: 50 x 25 / 10 = 125, so 120. The first capped
    // row would reach 3,999,996,000 without the cap.
    const Case cases[] = {
        {"ORIGINAL x500", 1, 500, 0, 0, 10, 5000},
        {"counter 36", 1, 500, 36, 0, 10, 18000},
        {"six locks beat counter 20", 1, 500, 20, 6, 10, 12000},
        {"two locks are less than 10", 1, 500, 0, 2, 10, 5000},
        {"BOOST truncates base x level / 10 first", 0, 25, 0, 0, 50, 120},
        {"multiples of 10", 2, 3, 12, 0, 20, 70},
        {"capped at 2,000,000,000", 1, 999999, 400, 0, 100, 2000000000},
        {"the cap holds with the lock value too", 2, 999999, 0, 64, 100, 2000000000},
    };
    for (const Case& c : cases) {
        resetScoringWords();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        scoreCounters.levelCounter = c.level;
        if (c.counter != 0) showCounterValue(c.counter);
        CMover source;
        // The lock count is passed in lastHitValue and goes together with the lock-shot code in
        // lastHitKind, so the two fields must be set as a pair.
        source.lastHitKind = c.sourceLocks != 0 ? LOCK_SHOT_KILL_CODE : 0;
        source.lastHitValue = c.sourceLocks;
        EXPECT_EQ(starValue(&source, c.base), c.value) << c.name;
        if (c.sourceLocks == 0) {
            EXPECT_EQ(starValue(nullptr, c.base), c.value) << c.name;
        }
    }
}

struct SpawnCase {
    const char* name;
    // Choices 4 and 5 call the same spawner with variants 0 and 2. The hit-star choices take the
    // ship directly and ignore the source, so sourceLocks has no effect on them.
    int which;  // 0 burst, 1 hit, 2 big hit, 3 star item, 4 homing, 5 homing variant 2, 6 small
    int mode;
    int level;
    int breakState;
    bool fullGauge;
    int sourceLocks;
    // Zero means that no star may appear; the points, scale and box of such a row are not looked
    // at.
    int kind;
    int points;
    double scale;
    // Expected for both boxLeft and boxDown. Hit stars have a flat 40; in the other rows the box
    // equals 48 x scale with the fraction dropped, as 0.455 gives 21.84 and so 21. The UNLIMITED
    // homing star fits with its scale before the x0.75: 0.4125 / 0.75 = 0.55 gives 26.4, so 26.
    int box;
    // How far the random generator's index must move during the spawn, counted even for a row that
    // makes no star.
    int draws;
};

// Runs the spawner a row asks for and returns the star to inspect. For the burst and hit spawners
// it reads slot 0 of the pool, so the pool must be empty beforehand. That pointer is not null even
// when nothing was spawned, so a caller has to recognise such a row by its kind of 0.
CMover* spawnCase(const SpawnCase& c, CMover* source) {
    switch (c.which) {
        case 0: spawnStarBurstItem(source, 300, 200); return &world.starItemPool.records[0];
        case 1: spawnHitStar(false, &world.ship1, 300, 200); return &world.hitStarPool.records[0];
        case 2: spawnHitStar(true, &world.ship1, 300, 200); return &world.hitStarPool.records[0];
        case 3: return spawnStarItem(source, 300, 200, 1, -2);
        case 4: return spawnHomingStar(0, source, 300, 200, 0, -6);
        case 5: return spawnHomingStar(2, source, 300, 200, 0, -6);
        default: return spawnSmallStar(source, 300, 200, 1, -6, 0, 0.15);
    }
}

TEST_F(Stars, SpawnersSetKindPointsScaleBoxAndDraws) {
    // Bonus factors apply after the cut to a multiple of 10. The BOOST double-break row has a
    // single star worth 10 x 25 / 10 = 25, cut to 20, and 7 x 20 = 140; multiplying first would
    // give 175 and so 170.
    const SpawnCase cases[] = {
        {"burst item", 0, 1, 100, BREAK_OFF, false, 0, 1, 10000, 0.455, 21, 5},
        {"burst item of a six-lock kill", 0, 1, 100, BREAK_OFF, false, 6, 1, 24000, 0.455, 21, 5},
        // 64 x 4 x 999,999 x 10 is formed in a 32-bit word: 2,559,997,440 wraps.
        {"burst item of 64 locks at the top level wraps", 0, 1, 999999, BREAK_OFF, false, 64, 1, -1734969856, 0.9,
         43, 5},
        {"burst item in UNLIMITED", 0, 2, 3000, BREAK_OFF, false, 0, 1, 300000, 0.55, 26, 5},
        {"burst item, BOOST full gauge", 0, 0, 40, BREAK_OFF, true, 0, 1, 1000, 0.68, 32, 5},
        {"burst item, BOOST", 0, 0, 40, BREAK_OFF, false, 0, 1, 200, 0.45, 21, 5},
        {"hit star", 1, 1, 800, BREAK_ON, false, 0, STAR_HIT, 8000, 0.27, 40, 2},
        {"big hit star", 2, 1, 800, BREAK_ON, false, 0, STAR_HIT_BIG, 48000, 0.27, 40, 2},
        {"big hit star in BOOST double break x7", 2, 0, 25, DOUBLE_BREAK_ON, false, 0, STAR_HIT_BIG_DOUBLE_BREAK, 140,
         0.4008333333, 40, 2},
        {"big hit star in ORIGINAL double break x6", 2, 1, 3000, DOUBLE_BREAK_ON, false, 0,
         STAR_HIT_BIG_DOUBLE_BREAK, 180000, 0.5, 40, 2},
        {"hit stars never in TIME ATTACK", 1, 3, 1, BREAK_ON, false, 0, 0, 0, 0, 0, 0},
        {"star item", 3, 1, 300, BREAK_OFF, false, 0, STAR_ITEM, 30000, 0.46, 22, 2},
        {"star item in BOOST grows without cap", 3, 0, 600, BREAK_OFF, false, 0, STAR_ITEM, 6000, 1.45, 69, 2},
        {"homing star", 4, 1, 300, BREAK_OFF, false, 0, STAR_HOMING, 30000, 0.46, 22, 2},
        {"homing star in break", 4, 1, 300, BREAK_ON, false, 0, STAR_HOMING_BREAK, 30000, 0.46, 22, 2},
        {"homing star in double break", 4, 1, 300, DOUBLE_BREAK_ON, false, 0, STAR_HOMING_DOUBLE_BREAK, 30000, 0.46,
         22, 2},
        {"homing star, BOOST full-gauge variant in break", 5, 0, 25, BREAK_ON, true, 0, STAR_HIT, 20, 0.42, 20, 2},
        {"homing star in UNLIMITED draws at x0.75", 4, 2, 6000, BREAK_OFF, false, 0, STAR_HOMING, 600000, 0.4125, 26,
         2},
        {"homing star in TIME ATTACK", 4, 3, 1, BREAK_OFF, false, 0, STAR_HOMING, 200, 0.45 + 1 / 30000.0, 21, 2},
        {"small star", 6, 1, 300, BREAK_OFF, false, 0, STAR_SMALL, 6000, 0.31, 14, 2},
        {"small star in BOOST, capped", 6, 0, 100, BREAK_OFF, false, 0, STAR_SMALL, 200, 0.6333333333, 30, 2},
        {"small star in TIME ATTACK", 6, 3, 1, BREAK_OFF, false, 0, STAR_SMALL, 20, 0.3 + 1 / 30000.0, 14, 2},
    };
    for (const SpawnCase& c : cases) {
        // Must run for each row: spawnCase reads slot 0, which a star left from the row before
        // would still occupy.
        resetScoringWords();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        scoreCounters.levelCounter = c.level;
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        breakMeter.breakGauge = c.fullGauge ? BREAK_GAUGE_FULL : 0;
        CMover source;
        initMoverAt(&source, nullptr, 300, 200, 0, 0);
        source.lastHitKind = c.sourceLocks != 0 ? LOCK_SHOT_KILL_CODE : 0;
        source.lastHitValue = c.sourceLocks;
        const int before = randomGenerator.index;
        CMover* star = spawnCase(c, &source);
        // Comparing the index catches an added or dropped draw that leaves the star itself looking
        // right, but would shift the numbers later code gets from the same generator.
        EXPECT_EQ(randomGenerator.index - before, c.draws) << c.name;
        // The count of live records proves that nothing was spawned, since the returned pointer
        // cannot show it.
        if (c.kind == 0) {
            EXPECT_EQ(liveRecords(world.hitStarPool), 0) << c.name;
            continue;
        }
        ASSERT_NE(star, nullptr) << c.name;
        EXPECT_EQ(star->state, MOVER_LIVE) << c.name;
        EXPECT_EQ(star->itemKind, c.kind) << c.name;
        EXPECT_EQ(star->killScore, c.points) << c.name;
        // The tolerance is needed because some scales in the table are decimals cut off after ten
        // places, such as 0.4008333333.
        EXPECT_NEAR(star->scale, c.scale, 1e-9) << c.name;
        EXPECT_EQ(star->boxLeft, c.box) << c.name;
        EXPECT_EQ(star->boxDown, c.box) << c.name;
        EXPECT_EQ(star->frameCount, 20) << c.name;
        EXPECT_EQ(star->aimShip, &world.ship1) << c.name;
    }
}

// The cap covers the value of one star, not the product. At 399,999,600 the value passes under
// 2,000,000,000, and the multiplication by six then leaves the signed range: 2,399,997,600 -
// 4,294,967,296 = -1,894,969,696.
TEST_F(Stars, BigHitStarPointsAreTheCappedValueTimesSixInA32BitWord) {
    scoreCounters.levelCounter = 999999;
    showCounterValue(400);  // 399,999,600 a star, 2,399,997,600 times six
    world.ship1.breakState = BREAK_ON;
    spawnHitStar(true, &world.ship1, 300, 200);
    EXPECT_EQ(world.hitStarPool.records[0].killScore, -1894969696);
    world.ship1.breakState = DOUBLE_BREAK_ON;
    // ORIGINAL keeps the factor six in double break, so the points match the first star. No pool
    // update has run in between, so the earlier star still holds slot 0 and this one is read from
    // slot 1.
    spawnHitStar(true, &world.ship1, 300, 200);
    EXPECT_EQ(world.hitStarPool.records[1].killScore, -1894969696);
    // The value itself is capped before its conversion: 0.1 x 4000 x 9,999,990.
    showCounterValue(4000);
    spawnHitStar(false, &world.ship1, 300, 200);
    EXPECT_EQ(world.hitStarPool.records[2].killScore, STAR_VALUE_CAP);
}

// No update runs here, so the checked values are those set at spawning. The phase therefore has to
// change before the hit star is made.
TEST_F(Stars, FieldPhasesDimHitStarsAndTheFadeSettingSetsAlpha) {
    settings.starFadeLevel = 100;
    spawnHomingStar(0, nullptr, 300, 200, 0, 0);
    // 155 is 255 less the fade setting of 100.
    EXPECT_EQ(world.starItemPool.records[0].alpha, 155);
    world.stage.phase = PHASE_BOSS;
    spawnHitStar(false, &world.ship1, 300, 200);
    // The fade setting is still 100 here, yet a hit star made in the boss phase has 128, not 155.
    EXPECT_EQ(world.hitStarPool.records[0].alpha, 128);
    EXPECT_EQ(world.hitStarPool.records[0].brightness, 128);
}

TEST_F(Stars, ABurstItemFallsHomesWhenCloseAndIsCollectedOnAnEvenAge) {
    world.ship1.x = 300;
    world.ship1.y = 400;
    scoreCounters.levelCounter = 10;
    spawnStarBurstItem(nullptr, 300, 100);
    CMover* star = &world.starItemPool.records[0];
    EXPECT_EQ(star->killScore, 1000);
    int frames = 0;
    // The frame limit makes a star that never gets attracted fail the check below instead of
    // hanging the test.
    while (star->onUpdate == updateBurstStarDrift && frames < 100) {
        updateStarPool(world.starItemPool);
        ++frames;
    }
    // vy 8 from y 100: the distance first drops within 100 at y 300, on age 26.
    EXPECT_EQ(frames, 26);
    // The frame that switches the callback still moves the star by its fall speed: 100 + 26 x 8 =
    // 308.
    EXPECT_DOUBLE_EQ(star->y, 308);
    while (star->state == MOVER_LIVE && frames < 100) {
        updateStarPool(world.starItemPool);
        ++frames;
    }
    EXPECT_EQ(star->age % 2, 0);
    EXPECT_EQ(scoreValue(runningResult.score), 1000);
    // One pickup raises both counters, and a burst item weighs 1 in each. The 1000 points go to
    // the score separately from this count.
    EXPECT_EQ(scoreCounters.itemCounters[0], 1);
    EXPECT_EQ(scoreCounters.itemCounters[1], 1);
    EXPECT_EQ(playerPlayRecords[0].itemCount, 1);
    EXPECT_EQ(settings.playStatistics.lifetimeStarCount, 1);
    EXPECT_EQ(starPickupCount, 1);
    // The pop-up of its points rises from it.
    const CMover& popup = world.starPopupPool.records[0];
    EXPECT_EQ(popup.state, MOVER_LIVE);
    EXPECT_EQ(popup.killScore, 1000);
    // The pop-up drifts sideways away from the ship, and to the right when it is level with it.
    EXPECT_EQ(popup.vx, popup.x >= world.ship1.x ? 2 : -2);
}

TEST_F(Stars, StarItemsWaitWhileTheLockIsHeldThenFallAndBounceOnce) {
    world.ship1.lockHeld = 1;
    world.ship1.x = 360;
    world.ship1.y = 460;
    CMover* star = spawnStarItem(nullptr, 200, 300, -4, 0);
    updateStarPool(world.starItemPool);
    EXPECT_DOUBLE_EQ(star->x, 200 - 0.8);  // a fifth of the speed on the first update
    EXPECT_DOUBLE_EQ(star->vx, -4);
    EXPECT_DOUBLE_EQ(star->vy, 0);  // and no gravity
    // Four updates have now run, so the star has passed even ages too. Its age is no longer a
    // reason to wait, which leaves the held lock.
    for (int i = 0; i < 3; ++i) updateStarPool(world.starItemPool);
    EXPECT_EQ(star->onUpdate, updateStarItemDrift);
    world.ship1.lockHeld = 0;
    updateStarPool(world.starItemPool);
    // The change is expected on the fifth update, the first after the release, so letting go of
    // the lock does not have to wait for an even age.
    EXPECT_EQ(star->onUpdate, updateStarItemFall);
    // x falls to 180 and below: one bounce, then the bounce is spent.
    while (star->vx < 0 && star->state == MOVER_LIVE) updateStarPool(world.starItemPool);
    EXPECT_LE(star->x, 180);
    // The bounce turns the speed around and keeps four fifths of it: 4 x 0.8 = 3.2.
    EXPECT_NEAR(star->vx, 3.2, 1e-12);
    // The auxiliary callback has been replaced by the empty one, so it cannot bounce the star
    // again.
    EXPECT_EQ(star->onAuxiliary, noOperationCallback);
}

// The flight callback has two stages: the star first goes on falling until vy is above its
// threshold, 1 for this variant, and then flies at the ship. Reaching updateHomingStarFlight is
// therefore not yet proof that it steers.
TEST_F(Stars, HomingStarsWaitForTheirFallSpeedBeforeFlying) {
    world.ship1.x = 300;
    world.ship1.y = 400;
    CMover* star = spawnHomingStar(1, nullptr, 300, 300, 0, -6);  // variant 1: at once
    updateStarPool(world.starItemPool);
    updateStarPool(world.starItemPool);
    EXPECT_EQ(star->onUpdate, updateHomingStarFlight);
    while (star->vy <= 1) updateStarPool(world.starItemPool);
    // The loop stops as soon as vy is above 1, but the star turns in the update after that, so one
    // more is needed before its speed can be checked.
    updateStarPool(world.starItemPool);
    // Flying at 12 x 1.2 straight down to the ship.
    EXPECT_NEAR(star->vy, 14.4, 1e-9);
    EXPECT_NEAR(star->vx, 0, 1e-9);
    int frames = 0;
    while (star->state == MOVER_LIVE && frames++ < 30) updateStarPool(world.starItemPool);
    EXPECT_EQ(star->state, MOVER_RELEASED);
    // A homing star weighs 2 in the item count, although it is a single pickup.
    EXPECT_EQ(scoreCounters.itemCounters[1], 2);
}

TEST_F(Stars, SmallStarsWaitForTheLockThenHomeAndEveryStarFallsWhileTheShipIsDown) {
    world.ship1.x = 500;
    world.ship1.y = 400;
    world.ship1.lockHeld = 1;
    CMover source;
    initMoverAt(&source, nullptr, 300, 100, 0, 0);
    // A small star takes its ship from the source, and it is that ship's lock it waits on.
    source.aimShip = &world.ship1;
    CMover* star = spawnSmallStar(&source, 300, 100, 0, -2, 0, 0.15);
    for (int i = 0; i < 60; ++i) updateStarPool(world.starItemPool);
    // Rules out a slow fall as the reason why the star is still drifting.
    EXPECT_GT(star->vy, 4);
    EXPECT_EQ(star->onUpdate, updateSmallStarDrift);  // the held lock keeps it drifting
    world.ship1.lockHeld = 0;
    // Two updates, because the star has age 60 here and the next even age is 62. The switch
    // changes the callback; the homing speed appears with the third update.
    updateStarPool(world.starItemPool);
    updateStarPool(world.starItemPool);
    EXPECT_EQ(star->onUpdate, updateSmallStarHoming);
    updateStarPool(world.starItemPool);
    EXPECT_GT(star->vx, 0);  // toward the ship at 14
    EXPECT_NEAR(std::hypot(star->vx, star->vy), 14, 1e-9);
    // Ends the homing through the ship's own hit callback. The death sequence is asserted because
    // the checks below mean nothing without it.
    world.ship1.shipHit(&world.ship1);
    ASSERT_TRUE(isShipInDeathSequence(&world.ship1));
    const double vy = star->vy;
    const double vx = star->vx;
    updateStarPool(world.starItemPool);
    // Steering stops: the star keeps its sideways speed and gains 0.24 of fall, although its
    // callback was homing a frame earlier.
    EXPECT_DOUBLE_EQ(star->vy, vy + 0.24);
    EXPECT_DOUBLE_EQ(star->vx, vx);
}

TEST_F(Stars, AttractionIsTestedOnTheStarsOwnEvenAges) {
    // The frame counter and the ship's age do not matter, only the star's.
    const int savedCounter = frameCounter;
    // Both parities of the frame counter and the ship's age are tried. If attraction depended on
    // either one, one of the two rounds would switch on the wrong update.
    for (int parity : {0, 1}) {
        resetScoringWords();
        frameCounter = 1000 + parity;
        world.ship1.age = 7 + parity;
        world.ship1.x = 300;
        world.ship1.y = 400;
        // The star starts 70 above the ship, inside the reach of 100, so distance cannot explain
        // why the first update leaves it drifting.
        spawnStarBurstItem(nullptr, 300, 330);  // within 100 from the start
        CMover* star = &world.starItemPool.records[0];
        updateStarPool(world.starItemPool);
        EXPECT_EQ(star->age, 1);
        EXPECT_EQ(star->onUpdate, updateBurstStarDrift) << parity;
        updateStarPool(world.starItemPool);
        EXPECT_EQ(star->onUpdate, updateStarHoming) << parity;
    }
    // The frame counter is a global, and resetScoringWords is not relied on to restore it, so the
    // old value is put back for later tests.
    frameCounter = savedCounter;
}

// Both stars belong to the first ship, but the second is made the target ship. A star item looks
// at the target's lock whatever its aimShip says, while a small star looks at the lock of its
// aimShip.
TEST_F(Stars, StarItemsWaitOnTheTargetShipsLockAndSmallStarsOnTheirOwnShips) {
    struct Case {
        const char* name;
        bool ownHeld;     // the first ship's, whose kill made the stars
        bool targetHeld;  // the second ship's, the target ship with more stock
        bool itemWaits;
        bool smallWaits;
    };
    const Case cases[] = {
        {"the star's own ship holds the lock", true, false, false, true},
        {"the target ship holds the lock", false, true, true, false},
        {"both hold it", true, true, true, true},
    };
    for (const Case& c : cases) {
        resetScoringWords();
        playSession.joinStates[1] = JOIN_PLAYING;
        playSession.playerStock[1] = 3;
        // The rows make sense only with two different ships in the two roles, so the setup is
        // asserted before the stars are made.
        ASSERT_EQ(targetShip(), &world.ship2);
        world.ship1.lockHeld = c.ownHeld;
        world.ship2.lockHeld = c.targetHeld;
        CMover source;
        initMoverAt(&source, nullptr, 300, 100, 0, 0);
        source.aimShip = &world.ship1;
        CMover* item = spawnStarItem(&source, 300, 100, 0, -2);
        CMover* small = spawnSmallStar(&source, 320, 100, 0, 5, 0, 0.15);  // falling fast enough to home
        ASSERT_EQ(item->aimShip, &world.ship1);
        ASSERT_EQ(small->aimShip, &world.ship1);
        updateStarPool(world.starItemPool);
        // The second update brings the stars to an even age, so a star that is free to go has had
        // its chance to switch.
        updateStarPool(world.starItemPool);
        EXPECT_EQ(item->onUpdate == updateStarItemDrift, c.itemWaits) << c.name;
        EXPECT_EQ(small->onUpdate == updateSmallStarDrift, c.smallWaits) << c.name;
    }
}

TEST_F(Stars, AttractedHomingStarsFallToTheirThresholdBeforeFlying) {
    struct Case {
        const char* name;
        int breakState;
        int variant;
        double x, y;
        // The fall speed vy must exceed before the star flies. It depends on the star's place
        // relative to the ship, on break and on the variant.
        double threshold;
    };
    // The ship at (300, 400), reach 100 (180 in break), no lock radius.
    const Case cases[] = {
        {"within reach", BREAK_OFF, 0, 300, 330, 0},
        {"sideways, outside break", BREAK_OFF, 0, 330, 100, 2},
        {"sideways, in break", BREAK_ON, 0, 330, 100, 0},
        {"variant 1, at once", BREAK_OFF, 1, 450, 100, 1},
    };
    for (const Case& c : cases) {
        resetScoringWords();
        world.ship1.x = 300;
        world.ship1.y = 400;
        world.ship1.lockRadius = 0;
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        // Starting at -5.9 keeps the speed off the thresholds. Steps of 0.24 from -6 would land on
        // 0 after 25 frames, where rounding would decide the comparison; from -5.9 they go from
        // -0.14 to 0.1.
        CMover* star = spawnHomingStar(c.variant, nullptr, c.x, c.y, 0, -5.9);
        for (int i = 0; i < 2; ++i) updateStarPool(world.starItemPool);
        ASSERT_EQ(star->onUpdate, updateHomingStarFlight) << c.name;
        // It falls (+0.24 a frame) while vy is at or below the threshold.
        double vyBefore = 0;
        // Finds the turn by the first change of vy that is not 0.24. vyBefore then holds the speed
        // that the threshold test saw. Sixty frames are ample, as reaching the highest threshold,
        // 2, takes 33 steps.
        for (int f = 0; f < 60; ++f) {
            vyBefore = star->vy;
            updateStarPool(world.starItemPool);
            if (std::fabs(star->vy - (vyBefore + 0.24)) > 1e-9) break;  // it turned to fly
        }
        // The two checks enclose the threshold: this speed is above it and the one a step earlier
        // was not, so the star turned at the first chance.
        EXPECT_GT(vyBefore, c.threshold) << c.name;
        EXPECT_LE(vyBefore - 0.24, c.threshold) << c.name;
    }
}

// Follows a pickup from its item weight to the extend. A double-break big hit star weighs 12, so
// 99,995 becomes 100,007 and crosses the first threshold. An extend goes to each player in play,
// and the index advances even if a full stock turns it down.
TEST_F(Stars, PickupCountsItemsByKindAndGivesExtends) {
    struct Case {
        const char* name;
        int mode;
        int kind;
        int totalBefore;
        int indexBefore;
        // The first player's stock is not set by the rows and starts at 2 after the reset, as the
        // rows without an extend show.
        int stock2P;  // the second player's stock; 8 stops an extend
        bool secondPlays;
        int totalAfter;
        int stock1PAfter;
        int stock2PAfter;
        int indexAfter;
    };
    const Case cases[] = {
        {"kind 106 crosses 100,000", 1, STAR_HIT_BIG_DOUBLE_BREAK, 99995, 0, 2, true, 100007, 3, 3, 1},
        {"one player alone", 1, STAR_ITEM, 99996, 0, 2, false, 100001, 3, 2, 1},
        {"short of the threshold", 1, STAR_HOMING, 99990, 0, 2, true, 99992, 2, 2, 0},
        {"a player with 8 ships gets none; the threshold is used up", 1, STAR_HOMING, 249999, 1, 8, true, 250001, 3,
         8, 2},
        {"no threshold after the fourth", 1, STAR_HOMING, 999999, 4, 2, true, 1000001, 2, 2, 4},
        {"big hit star counts 7 in BOOST", 0, STAR_HIT_BIG, 0, 0, 2, false, 7, 2, 2, 0},
        {"big hit star counts 6 elsewhere", 1, STAR_HIT_BIG, 0, 0, 2, false, 6, 2, 2, 0},
        {"burst item counts 1", 1, 1, 0, 0, 2, false, 1, 2, 2, 0},
        {"only one threshold a pickup", 1, STAR_HIT_BIG_DOUBLE_BREAK, 449999, 1, 2, false, 450011, 3, 2, 2},
    };
    for (const Case& c : cases) {
        resetScoringWords();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        // Has to follow the mode, because the list of thresholds is picked from it.
        chooseExtendThresholds();
        scoreCounters.itemCounters[1] = c.totalBefore;
        scoreCounters.nextExtendIndex = c.indexBefore;
        playSession.playerStock[1] = c.stock2P;
        if (c.secondPlays) playSession.joinStates[1] = JOIN_PLAYING;
        CMover star;
        initMoverAt(&star, nullptr, 300, 300, 0, 0);
        star.itemKind = c.kind;
        star.killScore = 120;
        star.aimShip = &world.ship1;
        collectStar(&star);
        EXPECT_EQ(star.state, MOVER_RELEASED) << c.name;
        EXPECT_EQ(scoreCounters.itemCounters[1], c.totalAfter) << c.name;
        // Counter 0 was not preset, so it shows the weight of this pickup alone, while counter 1
        // carries the running total that extends are measured against.
        EXPECT_EQ(scoreCounters.itemCounters[0], c.totalAfter - c.totalBefore) << c.name;
        EXPECT_EQ(playSession.playerStock[0], c.stock1PAfter) << c.name;
        EXPECT_EQ(playSession.playerStock[1], c.stock2PAfter) << c.name;
        EXPECT_EQ(scoreCounters.nextExtendIndex, c.indexAfter) << c.name;
        EXPECT_EQ(scoreValue(runningResult.score), 120) << c.name;
    }
}

TEST_F(Stars, ExtendListsByModeAndTheWreckRuleNeedsTheExactTotal) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    playSession.noviceFlag = 1;
    chooseExtendThresholds();
    EXPECT_EQ(scoreCounters.extendThresholds[0], 50000);
    EXPECT_EQ(scoreCounters.extendThresholds[3], 450000);
    EXPECT_EQ(scoreCounters.extendThresholds[4], NO_MORE_EXTENDS);
    playSession.gameMode = GAME_MODE_UNLIMITED;
    chooseExtendThresholds();
    // The novice flag is still set here, so it does not lower the first threshold in UNLIMITED as
    // it does in ORIGINAL.
    EXPECT_EQ(scoreCounters.extendThresholds[0], 100000);
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    chooseExtendThresholds();
    EXPECT_EQ(scoreCounters.extendThresholds[0], NO_MORE_EXTENDS);
    playSession.gameMode = GAME_MODE_ORIGINAL;
    playSession.noviceFlag = 0;
    chooseExtendThresholds();
    scoreCounters.itemCounters[1] = 99999;
    // Brings the total from 99,999 to exactly 100,000, the value that the exact form of the rule,
    // chosen by true, needs.
    countCollectedItem();
    applyExtendRule(true);
    EXPECT_EQ(scoreCounters.nextExtendIndex, 1);
    EXPECT_EQ(playSession.playerStock[0], 3);
    scoreCounters.itemCounters[1] = 250001;
    applyExtendRule(true);  // past it, not on it
    EXPECT_EQ(scoreCounters.nextExtendIndex, 1);
    // No fifth extend; the index never walks past the end mark.
    scoreCounters.itemCounters[1] = 2000000000;
    // With false a total beyond the threshold is enough, but each call uses up one threshold. From
    // index 1 three are left, so the stock goes from 3 to 6 and the other 17 calls change nothing.
    for (int i = 0; i < 20; ++i) applyExtendRule(false);
    EXPECT_EQ(scoreCounters.nextExtendIndex, EXTEND_THRESHOLD_COUNT - 1);
    EXPECT_EQ(playSession.playerStock[0], 6);
}

TEST_F(Stars, PlaybackCountsNothingIntoRecordsAndBoostCountsMaxBreakStars) {
    replaySession.replayMode = REPLAY_PLAYBACK;
    playSession.gameMode = GAME_MODE_BOOST;
    world.ship1.breakState = BREAK_ON;
    breakMeter.breakGauge = BREAK_GAUGE_FULL;
    CMover star;
    initMoverAt(&star, nullptr, 300, 300, 0, 0);
    star.itemKind = STAR_HOMING_BREAK;
    star.aimShip = &world.ship1;
    collectStar(&star);
    // The star is already released, but collectStar does not look at that, so the same star serves
    // for a second pickup. Each one weighs 3.
    collectStar(&star);
    EXPECT_EQ(scoreCounters.itemCounters[1], 6);
    EXPECT_EQ(scoreCounters.maxBreakStars, 6);
    EXPECT_EQ(playerPlayRecords[0].itemCount, 0);
    EXPECT_EQ(settings.playStatistics.lifetimeStarCount, 0);
    // Counts pickups, not items, and goes on during playback, unlike the play record and the
    // lifetime count.
    EXPECT_EQ(starPickupCount, 2);
}

TEST_F(Stars, PickupPopupRisesTenFramesThenFades) {
    spawnPickupPopup(500, 300, 200, 2, -3, 1.0);
    CMover* p = &world.starPopupPool.records[0];
    // The parity matters because break removes even serials. This pop-up has an odd one and lives
    // outside break in any case.
    EXPECT_EQ(p->serial % 2, 1);
    for (int i = 0; i < 10; ++i) updatePlainPool(world.starPopupPool);
    EXPECT_DOUBLE_EQ(p->y, 170);
    // Sideways motion goes on after the rise has stopped: 26 frames at 2 give x 352, while y stays
    // at 200 - 30 = 170. The fade has not begun, so alpha is still 0.
    for (int i = 10; i < 26; ++i) updatePlainPool(world.starPopupPool);
    EXPECT_DOUBLE_EQ(p->y, 170 - 3 * 0);  // held from age 10 on
    EXPECT_DOUBLE_EQ(p->x, 300 + 2 * 26);
    EXPECT_EQ(p->alpha, 0);
    int frames = 26;
    while (p->state == MOVER_LIVE) {
        updatePlainPool(world.starPopupPool);
        ++frames;
    }
    EXPECT_EQ(p->alpha, 255);
    // The fade takes 13 frames, and the pop-up is released when alpha reaches 255.
    EXPECT_EQ(frames, 26 + 13);
    // In break the pop-ups of even serials go at once; odd ones stay.
    world.ship1.breakState = BREAK_ON;
    spawnPickupPopup(500, 300, 200, 2, -3, 1.0);
    // Two in a row get serials of opposite parity, so one must go and one must stay, whichever
    // comes first.
    spawnPickupPopup(500, 300, 200, 2, -3, 1.0);
    updatePlainPool(world.starPopupPool);
    EXPECT_EQ(liveRecords(world.starPopupPool), 1);
    for (const CMover& q : world.starPopupPool.records) {
        if (q.state == MOVER_LIVE) {
            EXPECT_EQ(q.serial % 2, 1);
        }
    }
}

// The answer tells which pool was hit: 2 for a large enemy, 1 for a small one, 0 for none. The
// steps build on each other, so their order matters.
TEST_F(Stars, OverlapsBossAnswersByPool) {
    CMover popup;
    initMoverAt(&popup, nullptr, 300, 200, 0, 0);
    EXPECT_EQ(overlapsBoss(&popup), 0);
    CEnemy* large = allocateFromPool(false, world, world.largeEnemyPool);
    initMoverAt(large, nullptr, 305, 200, 0, 0);
    EXPECT_EQ(overlapsBoss(&popup), 2);
    CEnemy* small = allocateFromPool(false, world, world.smallEnemyPool);
    initMoverAt(small, nullptr, 295, 205, 0, 0);
    // Both enemies overlap the pop-up now, and the small one decides the answer.
    EXPECT_EQ(overlapsBoss(&popup), 1);
    small->noCollision = 1;
    // An enemy with noCollision set is passed over, so the large one behind it is found again.
    EXPECT_EQ(overlapsBoss(&popup), 2);
    large->x = 400;
    EXPECT_EQ(overlapsBoss(&popup), 0);
}

}  // namespace
