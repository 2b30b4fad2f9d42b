// The homing missile: the brake, the lock of its course at age 48 and the
// climb to its top speed, its payment and refused lock-ons, and the parting
// bullet held near a ship and low on the screen.
#include <cmath>

#include "core/sim/sim.hpp"
#include "player/lockon/lockon.hpp"
#include "support/still_enemy_world.hpp"

namespace {

// Each test starts with the ship at x 360, straight below the column the missiles are launched
// from, and with the generator seeded by 5, so that a run repeats exactly.
class HomingMissile : public StillEnemyWorld {
protected:
    void SetUp() override {
        StillEnemyWorld::SetUp();
        seedRandom(5);
        world.ship1.x = 360;
        world.ship1.y = 450;
    }
    // The new missile is taken to be the first live record of the small enemy pool, so an earlier
    // missile must be cleared first. The result is null when no record is live, which is why
    // callers assert on it.
    CMover* launch(double x, double y, double angle, double speed) {
        spawnHomingMissile(x, y, angle, speed);
        return firstLiveRecord(world.smallEnemyPool);
    }
    // Only the missile's own update runs, so its age grows by one a call while the ship and
    // everything else stand still.
    static void fly(CMover* m, int frames) {
        for (int n = 0; n < frames; ++n) m->onUpdate(m);
    }
    // This is the speed the missile really moves at, worked out from vx and vy. The tests read it
    // while the missile brakes, and read the speed field once the course is locked.
    static double speedOf(const CMover* m) { return std::sqrt(m->vx * m->vx + m->vy * m->vy); }
};

// Both pools are counted, so a bullet is found whichever of them it was put in.
int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

// The flights add up to the ages checked: 13, then 13 + 26 = 39, then 47, 48, 50 and 51. Braking
// by 0.92 a frame takes the speed from 10 to about 0.39 at age 39.
TEST_F(HomingMissile, ItBrakesForThirtyNineFramesThenLocksItsCourseAndClimbsToEighteen) {
    CMover* m = launch(360, 100, -QUARTER_TURN, 10);
    ASSERT_NE(m, nullptr);
    EXPECT_DOUBLE_EQ(m->scale, 0.7);
    fly(m, 13);
    EXPECT_NEAR(speedOf(m), 10 * std::pow(0.92, 13), 1e-12) << "3.38 at age 13";
    fly(m, 26);
    EXPECT_EQ(m->age, 39);
    EXPECT_NEAR(speedOf(m), 10 * std::pow(0.92, 39), 1e-12) << "the brake lasts to age 39";
    fly(m, 8);
    EXPECT_NEAR(speedOf(m), 10 * std::pow(0.92, 39), 1e-12) << "the aim turns the nose only";
    fly(m, 1);
    EXPECT_EQ(m->age, 48);
    EXPECT_DOUBLE_EQ(m->scale, 0.8);
    EXPECT_NEAR(m->speed, 16, 0.5) << "about 16 whatever it was";
    const double course = m->angle;
    world.ship1.x = 200;  // the course stays the one taken
    // From 16 two steps of 5 percent give 17.64, still under the limit, and a third would give
    // 18.52, so the limit first shows at age 51.
    fly(m, 2);
    EXPECT_LT(m->speed, 18);
    fly(m, 1);
    EXPECT_EQ(m->age, 51);
    EXPECT_EQ(m->speed, 18) << "16 x 1.05^3 is held at 18";
    EXPECT_EQ(m->angle, course);
    EXPECT_DOUBLE_EQ(m->vx, std::cos(course) * 18);
    EXPECT_DOUBLE_EQ(m->vy, std::sin(course) * 18);
}

TEST_F(HomingMissile, ItPaysAHundredAndRefusesLockOns) {
    CMover* m = launch(360, 200, 0, 5);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->lockCapacity, 0);
    // A radius this large keeps distance from being the reason for the refusal, which leaves the
    // capacity of 0.
    world.ship1.lockRadius = 1000;
    EXPECT_FALSE(tryLockTarget(&world.ship1, m));
    damageMover(m, 9, 0, 0);
    EXPECT_EQ(m->state, MOVER_LIVE) << "10 hit points";
    // The score is read between the two hits, so the difference is what the last hit alone earns.
    const int before = runningResult.score.low;
    damageMover(m, 1, 0, 0);
    EXPECT_NE(m->state, MOVER_LIVE);
    EXPECT_EQ(runningResult.score.low - before, 100);
}

// The parting bullet: never within 125 pixels of a playing ship (175 under
// NOVICE), never below y 240 (290 under ARCADE outside BOOST); in every mode.
TEST_F(HomingMissile, ItsPartingBulletIsHeldNearAShipAndLowOnTheScreen) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        double y, shipY;
        bool fires;
    };
    // At y 200 the ship's distance decides: 450 is 250 away, 300 is only 100, and 350 is 150,
    // enough for 125 but not for 175. With the ship at 470 and the missile at 260 they are 210
    // apart, so there only the height limit can hold the bullet.
    const Case cases[] = {
        {GAME_MODE_ORIGINAL, 0, 200, 450, true},   {GAME_MODE_TIME_ATTACK, 0, 200, 450, true},
        {GAME_MODE_BOOST, 0, 200, 450, true},      {GAME_MODE_ORIGINAL, 0, 200, 300, false},
        {GAME_MODE_ORIGINAL, 0, 200, 350, true},   {GAME_MODE_ORIGINAL, 1, 200, 350, false},
        {GAME_MODE_TIME_ATTACK, 0, 260, 470, true}, {GAME_MODE_BOOST, 0, 260, 470, false},
        {GAME_MODE_ORIGINAL, 1, 260, 470, false},  {GAME_MODE_TIME_ATTACK, 0, 300, 470, false},
    };
    for (const Case& c : cases) {
        // Old missiles and bullets have to go before each case, as launch returns the first live
        // record and liveBullets counts all that are left.
        clearEnemyPools();
        playSession.gameMode = c.mode;
        playSession.noviceFlag = c.novice;
        world.ship1.y = c.shipY;
        CMover* m = launch(360, c.y, 0, 0);
        ASSERT_NE(m, nullptr);
        damageMover(m, 10, 0, 0);
        EXPECT_EQ(liveBullets(), c.fires ? 1 : 0) << c.mode << " " << int(c.novice) << " y " << c.y << " ship " << c.shipY;
    }
    // playSession is global, so the mode and the rules are put back after the last case.
    playSession.gameMode = GAME_MODE_ORIGINAL;
    playSession.noviceFlag = 0;
}

}  // namespace
