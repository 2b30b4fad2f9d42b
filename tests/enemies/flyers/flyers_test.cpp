/*
 * Flies single small enemies by calling onUpdate by hand and records what they do: the ages at
 * which they fire, the frame on which they turn, the speed and side they leave with, and what
 * their destruction fires or pays. Helpers hold a flyer in place or step it until it is gone, and
 * compare the live bullet count before and after an update to detect a shot. Mode, NOVICE flag and
 * stage are global and must be set after the world is reset and before the flyer runs. The flyer
 * is read from record 0 of its pool, so each spawn needs an empty pool.
 */
#include <cmath>
#include <cstdint>
#include <vector>

#include "support/enemy_fixture.hpp"

namespace {

using SmallFlyers = EnemyWorld;

// The ages at which a ZakoFly01 fired within the frames, its position held.
std::vector<int> zakoFly01FiringAges(double x, double y, int frames) {
    spawnZakoFly01(x, y, 0, 3.0);
    CMover* f = &world.smallEnemyPool.records[0];
    std::vector<int> ages;
    for (int n = 0; n < frames && f->state == MOVER_LIVE; ++n) {
        // The flyer brakes by itself and would soon turn back and stop firing, so its speed is
        // restored before each update.
        f->vy = 3.0;  // keep it in its entry phase
        const int before = liveRecords(world.bulletPoolA);
        f->onUpdate(f);
        // Undoes the movement, so that the next update tests the fire band at the same place
        // again.
        f->x = x;
        f->y = y;
        // The age is read after the update, so a listed age is the one the flyer has when the
        // update ends.
        if (liveRecords(world.bulletPoolA) > before) ages.push_back(f->age);
    }
    return ages;
}

// In BOOST a shot comes when the age leaves a remainder of 19 on division by the period: 79 = 3 x
// 20 + 19 for stage 5 and 60 + 19 for stage 1. A period of 19 or less can never leave 19, so such
// a flyer stays silent. ORIGINAL and time attack fire on whole multiples of theirs.
TEST_F(SmallFlyers, ZakoFly01FiresByModeStageAndRules) {
    struct Case {
        const char* name;
        int mode;
        unsigned char novice;
        int stage;
        double x, y;
        std::vector<int> ages;
    };
    const Case cases[] = {
        {"BOOST stage 5: period 20", 0, 0, 5, 360, 100, {19, 39, 59, 79}},
        {"BOOST stage 1: period 60", 0, 0, 1, 360, 100, {19, 79}},
        {"BOOST stage 6: a remainder of 19 never comes", 0, 0, 6, 360, 100, {}},
        {"BOOST NOVICE: never", 0, 1, 1, 360, 100, {}},
        {"ORIGINAL NOVICE: never", 1, 1, 1, 360, 100, {}},
        {"ORIGINAL stage 1: period 42", 1, 0, 1, 360, 100, {42, 84}},
        {"ORIGINAL at x 530: outside the fire band", 1, 0, 1, 530, 100, {}},
        {"ORIGINAL below 240: the 240 line of its own", 1, 0, 1, 360, 260, {}},
        {"time attack: every 40", 3, 0, 1, 360, 100, {40, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        stageProgress.stageNumber = c.stage;
        // 85 frames are just enough for the second ORIGINAL shot at 84, while a third at 126 stays
        // out.
        EXPECT_EQ(zakoFly01FiringAges(c.x, c.y, 85), c.ages);
    }
}

TEST_F(SmallFlyers, ZakoFly01TurnsBackAtOnceWhenSlowAndClimbsAway) {
    playSession.gameMode = GAME_MODE_BOOST;
    stageProgress.stageNumber = 5;
    spawnZakoFly01(360, 100, 0, 0.5);
    CMover* f = &world.smallEnemyPool.records[0];
    EXPECT_EQ(f->killScore, 340);
    // At 0.5 the flyer is already slow enough to turn, so the first update reverses vy and swaps
    // the update function to the climb.
    f->onUpdate(f);
    EXPECT_EQ(f->onUpdate, leaveZakoFly01);
    EXPECT_DOUBLE_EQ(f->vy, -0.5);
    for (int n = 0; n < 60; ++n) f->onUpdate(f);
    EXPECT_EQ(liveRecords(world.bulletPoolA), 0) << "it never fired";
    // Each climbing update multiplies vy by 1.04 in single precision. After 60 of them the speed
    // has grown about 10.5 times, to roughly -5.26.
    EXPECT_NEAR(f->vy, -0.5 * std::pow(1.0399999618530273, 60), 1e-9);
    // Three times the single-precision pi/2, that is three quarters of a turn, which is up with y
    // growing downwards.
    EXPECT_DOUBLE_EQ(f->angle, 4.71238911151886) << "its nose turned up and stays there";
}

// The fraction of the speed is dropped, so 3.9 homes at 3.0. The speed given at the spawn does not
// show before the first update, when the flyer still falls at a fixed 2.0.
TEST_F(SmallFlyers, ZakoFly02HomesAtTheTruncatedSpeedThenCruises) {
    spawnZakoFly02(360, 100, 3.9);
    CMover* f = &world.smallEnemyPool.records[0];
    EXPECT_DOUBLE_EQ(f->vy, 2.0) << "straight down before its first update";
    f->onUpdate(f);
    EXPECT_NEAR(std::hypot(f->vx, f->vy), 3.0, 1e-12);
    // With the update above this makes 51, enough for the homing phase to end and the update
    // function to be swapped.
    for (int n = 0; n < 50; ++n) f->onUpdate(f);
    EXPECT_EQ(f->onUpdate, cruiseZakoFly02);
}

// The same flyer is destroyed at 100 px and at 300 px from the ship, and only the far one fires.
// The distance is judged at the moment of destruction, so no update is needed in between.
TEST_F(SmallFlyers, ZakoFly02NearAShipInUnlimitedFiresNothingWhenDestroyed) {
    playSession.gameMode = GAME_MODE_UNLIMITED;
    spawnZakoFly02(360, 300, 2.0);  // 100 px above the ship
    CMover* f = &world.smallEnemyPool.records[0];
    destroyZakoFly02(f);
    EXPECT_EQ(liveRecords(world.bulletPoolA), 0);
    resetEnemyWorld();
    playSession.gameMode = GAME_MODE_UNLIMITED;
    spawnZakoFly02(360, 100, 2.0);
    destroyZakoFly02(&world.smallEnemyPool.records[0]);
    EXPECT_EQ(liveRecords(world.bulletPoolA), 4) << "the four diagonals";
}

// Adds up both bullet pools, so a test need not know which of them a shot goes to.
int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

// Updates a flyer until it is gone or the frames run out; the frame count.
int flyUntilGone(CMover* f, int frames) {
    int n = 0;
    // The frame limit ends the loop for a flyer that never leaves; the result then equals the
    // limit.
    while (n < frames && f->state == MOVER_LIVE) {
        f->onUpdate(f);
        ++n;
    }
    return n;
}

TEST_F(SmallFlyers, ZakoFly03TurnsBackOnlyFromADownwardSpeedAndLeavesForItsCorner) {
    // Level flight: no braking can make 0 land between 0 and 0.1.
    spawnZakoFly03(360, 100, 3.0, 0);
    CMover* level = &world.smallEnemyPool.records[0];
    // At 3 px a frame from x 360 the flyer is at exactly 678 after 106 updates, which is not yet
    // beyond the limit, and at 681 after 107.
    const int frames = flyUntilGone(level, 400);
    EXPECT_EQ(level->pattern, 0) << "never turned back";
    EXPECT_EQ(level->vy, 0.0);
    EXPECT_EQ(frames, 107) << "released once beyond x 550 + 128";

    resetEnemyWorld();
    spawnZakoFly03(360, -40, 0, 3.0);
    CMover* f = &world.smallEnemyPool.records[0];
    int turnedAt = 0;
    // Stops at the first change of the pattern, so that vy below is the speed of the very frame of
    // the turn.
    for (int n = 1; n <= 200 && turnedAt == 0; ++n) {
        f->onUpdate(f);
        if (f->pattern != 0) turnedAt = n;
    }
    ASSERT_NE(turnedAt, 0);
    // One frame earlier, 3.0 x 0.96^83 is still 0.101.
    EXPECT_EQ(turnedAt, 84) << "3.0 x 0.96^84 is the first speed below 0.1";
    // Turned from below 0.1, then one 0.04 step of the steering for its corner.
    EXPECT_GT(f->vy, -0.1 - 0.04);
    EXPECT_LT(f->vy, 0.0);
    const int side = f->pattern;
    // The side is not fixed here; either is accepted, and the last check ties it to the direction
    // of flight.
    ASSERT_TRUE(side == 1 || side == 2);
    flyUntilGone(f, 400);
    EXPECT_NE(f->state, MOVER_LIVE) << "it left the field";
    // The record keeps its last velocity after release, so vx can still be read.
    EXPECT_EQ(side == 1, f->vx > 0) << "side 1 steers for x 700, side 2 for x 20";
}

// The ages at which the cannon of a ZakoFly03 held at (x, y) fired, and the
// bullets of each volley.
struct CannonFire {
    std::vector<int> ages;
    // The size of the last volley seen, 0 if the cannon never fired.
    int perVolley = 0;
};

CannonFire zakoFly03CannonFire(double x, double y, int frames) {
    spawnZakoFly03(x, y, 0, 0);
    CMover* f = &world.smallEnemyPool.records[0];
    CMover* c = f->children[0];
    CannonFire fire;
    if (c == nullptr) return fire;
    for (int n = 0; n < frames; ++n) {
        const int before = liveBullets();
        // Only the cannon is updated, never its flyer. The flyer therefore stays at (x, y) and the
        // cannon keeps its place on it.
        c->onUpdate(c);
        const int shots = liveBullets() - before;
        if (shots > 0) {
            fire.ages.push_back(c->age);
            fire.perVolley = shots;
        }
    }
    return fire;
}

// The fire line is tested against the cannon's y and not the flyer's: at flyer y 286 the cannon is
// at 280, inside 290 but past 240. NOVICE halves the rate in ORIGINAL and changes nothing in
// BOOST.
TEST_F(SmallFlyers, ZakoFly03CannonFiresByModeAndRulesFromTheFireLineOnly) {
    struct Case {
        const char* name;
        int mode;
        unsigned char novice;
        double y;  // the flyer's; its cannon sits 6 higher
        std::vector<int> ages;
        int perVolley;
    };
    const Case cases[] = {
        {"BOOST: every 80", 0, 0, 100, {80, 160}, 1},
        {"BOOST NOVICE: every 80 too", 0, 1, 100, {80, 160}, 1},
        {"ORIGINAL: every 40", 1, 0, 100, {40, 80, 120, 160}, 1},
        {"ORIGINAL NOVICE: every 80", 1, 1, 100, {80, 160}, 1},
        {"TIME ATTACK: every 40", 3, 0, 100, {40, 80, 120, 160}, 1},
        {"UNLIMITED: a fan of 3 every 10", 2, 0, 100,
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160}, 3},
        {"ORIGINAL, cannon at y 280: inside the 290 line", 1, 0, 286, {40, 80, 120, 160}, 1},
        {"BOOST, cannon at y 280: beyond its 240 line", 0, 0, 286, {}, 0},
        {"ORIGINAL, cannon at y 294: beyond the 290 line", 1, 0, 300, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        // 165 frames take in the shot at age 160 and leave out the next one of every period in the
        // table.
        const CannonFire fire = zakoFly03CannonFire(360, c.y, 165);
        EXPECT_EQ(fire.ages, c.ages);
        EXPECT_EQ(fire.perVolley, c.perVolley);
    }
    resetEnemyWorld();
    enemyFireHold = 1;
    EXPECT_TRUE(zakoFly03CannonFire(360, 100, 165).ages.empty()) << "fire held";
}

TEST_F(SmallFlyers, ZakoFly03WithoutACannonRecordScoresButNeverFires) {
    playSession.gameMode = GAME_MODE_UNLIMITED;
    // Marks each part record as taken, so the flyer finds none for its cannon and must cope with
    // an empty child slot.
    for (CEnemy& r : world.enemyPartPool) r.state = MOVER_LIVE;
    spawnZakoFly03(360, 100, 0, 0);
    CMover* f = &world.smallEnemyPool.records[0];
    ASSERT_EQ(f->state, MOVER_LIVE);
    EXPECT_EQ(f->children[0], nullptr);
    // A cannon in UNLIMITED would fire every 10 updates, so 120 updates at a place inside the fire
    // band would show it many times over.
    for (int n = 0; n < 120; ++n) {
        f->onUpdate(f);
        f->x = 360;
        f->y = 100;
    }
    f->onDraw(f);  // an empty cannon slot is skipped
    EXPECT_EQ(liveBullets(), 0);
    const std::int64_t before = scoreValue(runningResult.score);
    f->hp = 0;
    f->onHit(f);
    EXPECT_GT(scoreValue(runningResult.score), before);
    EXPECT_EQ(scoreCounters.killCount, 1);
    // Undoes the marking above, as these records were never set up as real parts.
    for (CEnemy& r : world.enemyPartPool) r.state = MOVER_FREE;
}

TEST_F(SmallFlyers, ZakoFly03CannonDiesOnItsFirstUpdateAfterItsFlyer) {
    spawnZakoFly03(360, 100, 0, 0);
    CMover* f = &world.smallEnemyPool.records[0];
    CMover* c = f->children[0];
    ASSERT_NE(c, nullptr);
    damageMover(f, 30, 0, 0);
    EXPECT_NE(f->state, MOVER_LIVE);
    // Destroying the flyer does not touch the cannon. It finds out by looking at its parent in its
    // own update, so it outlives the flyer until then.
    EXPECT_EQ(c->state, MOVER_LIVE);
    c->onUpdate(c);
    EXPECT_NE(c->state, MOVER_LIVE);
    EXPECT_EQ(scoreCounters.killCount, 1) << "the cannon pays nothing";
}

TEST_F(SmallFlyers, ZakoFly06SpraysNineteenShotsOnlyInUnlimitedAndBendsForSixtyOneFrames) {
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        resetEnemyWorld();
        playSession.gameMode = static_cast<GameMode>(mode);
        spawnZakoFly06(360, 100, 0, 0.0, 0.06981317);
        CMover* f = &world.smallEnemyPool.records[0];
        std::vector<int> ages;
        const RandomGenerator before = randomGenerator;
        for (int n = 0; n < 120; ++n) {
            const int bullets = liveBullets();
            f->onUpdate(f);
            if (liveBullets() > bullets) ages.push_back(f->age);
        }
        std::vector<int> expected;
        // Ages 2 to 38 in steps of 2 give the nineteen shots. In the other modes the list stays
        // empty, which also demands that no random number is drawn.
        if (mode == GAME_MODE_UNLIMITED)
            for (int a = 2; a <= 38; a += 2) expected.push_back(a);
        EXPECT_EQ(ages, expected);
        EXPECT_EQ(drawsSince(before), static_cast<int>(expected.size())) << "one draw a shot";
        // The turn rate given at the spawn is added once for each age from 41 to 101, both
        // included: 61 steps of about 4 degrees, some 244 degrees in all.
        EXPECT_NEAR(f->angle, 61 * 0.06981317, 1e-12) << "turned from age 41 to 101";
    }
}

}  // namespace
