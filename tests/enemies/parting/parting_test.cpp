/*
 * Checks when fireAtShip lets an enemy answer with a volley, which bullets that volley holds, and
 * how fast partingShotSpeed makes them. A call first passes the mode, break and position tests,
 * then advances enemyState.partingShotCounter, and after that meets the rate, star and distance
 * gates. A full break gauge gives the requested pattern, a lower one a single aimed bullet. The
 * fixture prepares a call that can fire, and the tests vary the globals from there. Those globals
 * and the pools outlive a call, so loops that depend on a count zero the counter and clear the
 * bullets first.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "assets/groups/groups.hpp"
#include "enemies/bullets/bullets.hpp"
#include "support/enemy_fixture.hpp"

namespace {

// BOOST in break with a full gauge; an enemy 300 px above the ship.
class PartingShots : public EnemyWorld {
protected:
    // A gauge of 4608 counts as full, so the requested pattern is fired instead of the single
    // bullet. The high star count keeps the star gate open even at boost 0, where the rate test
    // needs it.
    void SetUp() override {
        EnemyWorld::SetUp();
        playSession.gameMode = GAME_MODE_BOOST;
        world.ship1.breakState = BREAK_ON;
        breakMeter.breakGauge = 4608;
        scoreCounters.maxBreakStars = 999999;
        enemy = &world.smallEnemyPool.records[0];
        initMoverAt(enemy, nullptr, 360, 100, 0, 0);
    }
    // The calls out of n that fire pattern 0, by counter value.
    std::vector<int> firingCalls(int boost, int calls) {
        scoreCounters.stageBoostCount = boost;
        std::vector<int> fired;
        // Counts from 1 so that c equals the counter value the call sees, which holds only if the
        // caller has zeroed partingShotCounter. Clearing the pool after each call keeps bullets of
        // earlier calls out of the comparison.
        for (int c = 1; c <= calls; ++c) {
            const int before = liveRecords(world.bulletPoolA);
            fireAtShip(enemy, PARTING_AIMED);
            if (liveRecords(world.bulletPoolA) > before) fired.push_back(c);
            clearPool(world.bulletPoolA);
        }
        return fired;
    }
    CMover* enemy = nullptr;
};

TEST_F(PartingShots, RateOfTheAimedShotFollowsTheBoostCount) {
    struct Case {
        const char* name;
        unsigned char novice;
        int boost;
        std::vector<int> fired;
    };
    const Case cases[] = {
        {"b 0: every tenth", 0, 0, {10, 20}},
        {"b 900: every fifth", 0, 900, {5, 10, 15, 20}},
        {"b 1800: even calls", 0, 1800, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
        {"b 2700: all but c mod 7 = 6", 0, 2700, {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19}},
        {"b 3600: always", 0, 3600, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {"NOVICE b 0: never (even meets odd)", 1, 0, {}},
        {"NOVICE b 3600: never", 1, 3600, {}},
        {"NOVICE b 1800: c = 5, 15", 1, 1800, {5, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enemyState.partingShotCounter = 0;
        playSession.noviceFlag = c.novice;
        // NOVICE wants the enemy further away: 300 px is enough for both.
        EXPECT_EQ(firingCalls(c.boost, 20), c.fired);
        // Calls that the rate rule refuses advance the counter too: at boost 0 just two of the 20
        // calls fire, yet the counter ends at 20.
        EXPECT_EQ(enemyState.partingShotCounter, 20);
    }
}

TEST_F(PartingShots, PositionAndModeTestsComeBeforeTheCounter) {
    struct Case {
        const char* name;
        int mode;
        int breakState;
        double x;
        double y;
    };
    const Case cases[] = {
        {"ORIGINAL", 1, BREAK_ON, 360, 100},
        {"not in break", 0, BREAK_OFF, 360, 100},
        {"x 175", 0, BREAK_ON, 175, 100},
        {"y 335", 0, BREAK_ON, 360, 335},
        {"49 px above the ship", 0, BREAK_ON, 360, 351},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playSession.gameMode = static_cast<GameMode>(c.mode);
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        enemy->x = c.x;
        enemy->y = c.y;
        // At boost 3600 the rate rule lets each call through, so a missing bullet comes from the
        // position and mode tests and not from the rate. The counter is not zeroed between the
        // cases, so a single advance would show in all later ones.
        scoreCounters.stageBoostCount = 3600;
        fireAtShip(enemy, PARTING_AIMED);
        EXPECT_EQ(enemyState.partingShotCounter, 0);
        EXPECT_EQ(liveRecords(world.bulletPoolA), 0);
    }
}

TEST_F(PartingShots, SpeedAndPatternsWithAndWithoutAFullGauge) {
    stageProgress.stageNumber = 1;
    scoreCounters.stageBoostCount = 4000;
    EXPECT_NEAR(partingShotSpeed(300), 1.7122807, 1e-7);  // 300 / 190 + 400 / 3000

    settings.ruleWords[2] = 1;
    scoreCounters.itemCounters[1] = 0;
    world.ship1.breakState = BREAK_ON;
    // The pool is emptied after each volley, so each count belongs to one pattern: a fan of 7,
    // rings of 9 + 8 = 17, and rows of 7 + 5 = 12.
    fireAtShip(enemy, PARTING_FAN_SEVEN);
    EXPECT_EQ(liveRecords(world.bulletPoolA), 7);
    clearPool(world.bulletPoolA);
    fireAtShip(enemy, PARTING_TWO_RINGS);
    EXPECT_EQ(liveRecords(world.bulletPoolA), 17);
    clearPool(world.bulletPoolA);
    fireAtShip(enemy, PARTING_TWO_ROWS);
    EXPECT_EQ(liveRecords(world.bulletPoolA), 12);
    clearPool(world.bulletPoolA);

    breakMeter.breakGauge = 4000;  // not full: one aimed bullet, without the rate limit
    scoreCounters.stageBoostCount = 0;
    // This is the fourth call of the test. At boost 0 the rate rule would wait for the tenth, so
    // the one bullet shows that a gauge below full skips that rule.
    fireAtShip(enemy, PARTING_FAN_SEVEN);
    EXPECT_EQ(liveRecords(world.bulletPoolA), 1);
}

// What a bullet of a volley should be: its muzzle from the enemy, its
// direction and the multiple of v it flies at (before the bullet rank).
struct Expected {
    double dx, dy;
    // In the lists given to aimedFrom this is written as 0 and ignored, because the angle is
    // worked out there from the muzzle's position.
    double angle;
    double factor;
};
using Volley = std::vector<Expected>;

// The enemy at (360, 100) and the killer at (360, 400): a = pi / 2.
constexpr double AIM = 1.5707963267948966;

// A fan of n along a: the first bullet `first` spacings from a.
Volley fanOf(int n, double spacing, double first, double factor) {
    // Bullet i flies at a + (first + i) * spacing. With n 7, spacing 25 degrees and first -3 the
    // fan runs from -75 to +75 degrees about the aim. A half value such as -3.5 for 8 bullets
    // leaves the aim itself between the two middle ones.
    Volley v;
    for (int i = 0; i < n; ++i) v.push_back({0, 0, AIM + (first + i) * spacing, factor});
    return v;
}
// Bullets aimed at the killer from the points (dx, dy) at their factors.
Volley aimedFrom(std::initializer_list<Expected> points) {
    // The killer is 300 px straight below the enemy, so the way from a muzzle to it is (-dx, 300 -
    // dy). From (-24, 0) that is (24, 300): the bullet leans slightly to the right and the paths
    // of a row meet at the killer.
    Volley v;
    for (Expected p : points) v.push_back({p.dx, p.dy, std::atan2(300 - p.dy, -p.dx), p.factor});
    return v;
}
// Eight muzzles on a circle of radius r, 45 degrees apart and starting at (r, 0), each aimed at
// the killer by itself. The order matters, since bullets are compared one by one in firing order.
Volley around(double r) {
    Volley v;
    for (int i = 0; i < 8; ++i) {
        const double dx = r * std::cos(i * AIM / 2), dy = r * std::sin(i * AIM / 2);
        v.push_back({dx, dy, std::atan2(300 - dy, -dx), 1.0});
    }
    return v;
}
// Takes the left volley by value and appends the right one, so the bullets of the first ring or
// row stay ahead of those of the second.
Volley operator+(Volley a, const Volley& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(PartingShots, EveryPatternFiresItsBulletsFromItsPointsAlongItsDirectionsInOrder) {
    constexpr double DEG = 0.017453293;
    // The order is the middle muzzle first, then pairs going outward, left before right. Each step
    // of 24 px outward takes 0.05 off the factor, so the middle bullet leads.
    const Volley rowOfSeven = aimedFrom({{0, 0, 0, 1.0},
                                         {-24, 0, 0, 0.95},
                                         {24, 0, 0, 0.95},
                                         {-48, 0, 0, 0.9},
                                         {48, 0, 0, 0.9},
                                         {-72, 0, 0, 0.85},
                                         {72, 0, 0, 0.85}});
    const Volley rowOfFive = aimedFrom({{0, 0, 0, 1.0}, {-24, 0, 0, 0.95}, {24, 0, 0, 0.95}, {-48, 0, 0, 0.9}, {48, 0, 0, 0.9}});
    // The same muzzles with the factors turned round: the middle is slowest at 0.85 and the outer
    // pair flies at 1.0. The full row of nine goes on with a pair at 96 px and 1.05.
    const Volley rowOfSevenNine = aimedFrom({{0, 0, 0, 0.85},
                                             {-24, 0, 0, 0.9},
                                             {24, 0, 0, 0.9},
                                             {-48, 0, 0, 0.95},
                                             {48, 0, 0, 0.95},
                                             {-72, 0, 0, 1.0},
                                             {72, 0, 0, 1.0}});
    const Volley secondRow = aimedFrom({{0, 0, 0, 0.7}, {-24, 0, 0, 0.75}, {24, 0, 0, 0.75}, {-48, 0, 0, 0.8}, {48, 0, 0, 0.8}});
    struct Case {
        int pattern;
        unsigned char novice;
        Volley bullets;
    };
    const Case cases[] = {
        {PARTING_AIMED, 0, fanOf(1, 0, 0, 1.0)},
        {PARTING_AIMED_THREE, 0, fanOf(3, DEG, -1, 1.0)},
        {PARTING_AIMED_THREE, 1, fanOf(3, DEG, -1, 1.0)},
        {PARTING_FAN_SEVEN, 0, fanOf(7, 25 * DEG, -3, 0.9)},
        {PARTING_FAN_SEVEN, 1, fanOf(5, 35 * DEG, -2, 0.9)},
        {PARTING_RING_FOURTEEN, 0, fanOf(14, 2 * 3.141592654 / 14, -6.5, 0.375)},
        {PARTING_RING_FOURTEEN, 1, fanOf(8, 45 * DEG, -3.5, 0.375)},
        {PARTING_NONE, 0, {}},
        {PARTING_AROUND_EIGHT, 0, around(24)},
        {PARTING_AROUND_EIGHT, 1, around(16)},
        {PARTING_ROW_SEVEN, 0, rowOfSeven},
        {PARTING_ROW_SEVEN, 1, rowOfFive},
        {PARTING_COLUMN_THREE, 0, aimedFrom({{0, 24, 0, 1.0}, {0, 0, 0, 1.0}, {0, -24, 0, 1.0}})},
        {PARTING_COLUMN_THREE, 1, aimedFrom({{0, 12, 0, 1.0}, {0, 0, 0, 1.0}, {0, -12, 0, 1.0}})},
        {PARTING_RING_NINE, 0, fanOf(9, 40 * DEG, -4, 1.0)},
        {PARTING_TWO_RINGS, 0, fanOf(9, 40 * DEG, -4, 1.0) + fanOf(8, 45 * DEG, -3.5, 0.8)},
        {PARTING_TWO_RINGS, 1, fanOf(9, 40 * DEG, -4, 1.0)},
        {PARTING_ROW_NINE, 0, rowOfSevenNine + aimedFrom({{-96, 0, 0, 1.05}, {96, 0, 0, 1.05}})},
        {PARTING_ROW_NINE, 1, rowOfSevenNine},
        {PARTING_TWO_ROWS, 0, rowOfSeven + secondRow},
        {PARTING_TWO_ROWS, 1, rowOfSeven + secondRow},
    };
    stageProgress.stageNumber = 1;
    scoreCounters.stageBoostCount = 4000;  // the first call fires under both rules
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << (c.novice ? " NOVICE" : ""));
        clearPool(world.bulletPoolA);
        clearPool(world.muzzleFlashPool);
        enemyState.partingShotCounter = 0;
        playSession.noviceFlag = c.novice;
        // The speed is worked out here by hand instead of by calling partingShotSpeed: about
        // 1.7123, or 1.0274 with NOVICE.
        const double v = (300 / 190.0 + 400 / 3000.0) * (c.novice ? 0.6 : 1.0);
        // Bullets made by the call below get higher serials than this one, which marks them as the
        // volley under test.
        const int serial = serialCounter;
        fireAtShip(enemy, c.pattern);
        std::vector<const CEnemyBullet*> bullets;
        for (const CEnemyBullet& b : world.bulletPoolA)
            if (b.state == MOVER_LIVE && b.serial > serial) bullets.push_back(&b);
        // The place of a record in the pool need not follow the firing order, but the serials do,
        // so sorting by them lines bullet k up with entry k of the expected list.
        std::sort(bullets.begin(), bullets.end(), [](auto a, auto b) { return a->serial < b->serial; });
        // Stops the test on a wrong count, because the loop below uses the same index for both
        // lists. PARTING_NONE passes with zero bullets and, further down, zero flashes.
        ASSERT_EQ(bullets.size(), c.bullets.size());
        for (size_t k = 0; k < bullets.size(); ++k) {
            const CEnemyBullet& b = *bullets[k];
            const Expected& e = c.bullets[k];
            EXPECT_NEAR(b.x, 360 + e.dx, 1e-6) << "bullet " << k;
            EXPECT_NEAR(b.y, 100 + e.dy, 1e-6) << "bullet " << k;
            EXPECT_DOUBLE_EQ(b.speed, bulletRankSpeedFactor(e.factor * v)) << "bullet " << k;
            // The direction is checked against the bullet's own speed, which already holds the
            // bullet rank, so an error in the angle shows up apart from one in the speed.
            EXPECT_NEAR(b.vx, std::cos(e.angle) * b.speed, 1e-6) << "bullet " << k;
            EXPECT_NEAR(b.vy, std::sin(e.angle) * b.speed, 1e-6) << "bullet " << k;
            EXPECT_EQ(b.images, bullet66Slots);
            EXPECT_DOUBLE_EQ(b.scale, 0.84 * 0.0625);
        }
        EXPECT_EQ(liveRecords(world.muzzleFlashPool), static_cast<int>(c.bullets.size())) << "a flash for each";
    }
    clearPool(world.bulletPoolA);
    clearPool(world.muzzleFlashPool);
}

TEST_F(PartingShots, SpeedGrowsWithTheDistanceAndTheBoostUpToItsCap) {
    struct Case {
        int stage;
        int boost;
        unsigned char novice;
        double distance;
        double v;
    };
    // At stage 1, boost 20000 and 300 px the sum would be about 1.58 + 5.47 = 7.05, so the cap
    // gives 5.5. With NOVICE the result is 3.3; taking the 0.6 before the cap would give about
    // 4.23 instead.
    const Case cases[] = {
        {1, 3600, 0, 380, 2.0},              // 380 / 190; the boost counts only above 3600
        {5, 0, 0, 300, 2.0},                 // 300 / 150
        {1, 6600, 0, 190, 2.0},              // 1 + 3000 / 3000
        {1, 20000, 0, 300, 5.5},             // capped
        {1, 20000, 1, 300, 0.6 * 5.5},       // NOVICE after the cap
        {1, 3600, 1, 380, 0.6 * 2.0},
    };
    for (const Case& c : cases) {
        stageProgress.stageNumber = c.stage;
        scoreCounters.stageBoostCount = c.boost;
        playSession.noviceFlag = c.novice;
        EXPECT_DOUBLE_EQ(partingShotSpeed(c.distance), c.v) << "stage " << c.stage << " b " << c.boost << " novice " << int(c.novice);
    }
}

// The gates after the counter: the star count while the boost is low, the
// distance to the killer and, with two players, to the other ship. The
// killer is the owner of the shot that hit last.
TEST_F(PartingShots, LowBoostNeedsTheStarsAndNoShipMayBeNear) {
    struct Case {
        const char* name;
        unsigned char novice;
        int boost;
        int stars;
        double enemyY;
        bool secondPlayer;
        double otherY;  // ship 1's y when ship 2 made the kill
        bool fires;
    };
    const Case cases[] = {
        {"b 299 without the stars", 0, 299, 10000, 100, false, 0, false},
        {"b 299 with more than 10000 stars in stage 1", 0, 299, 10001, 100, false, 0, true},
        {"b 300 needs no stars", 0, 300, 0, 100, false, 0, true},
        {"200 px from the killer at y 400: enough", 0, 3600, 0, 200, false, 0, true},
        {"199 px: too near", 0, 3600, 0, 201, false, 0, false},
        {"NOVICE wants 250 px", 1, 7200, 0, 151, false, 0, false},
        {"NOVICE at 250 px", 1, 7200, 0, 150, false, 0, true},
        {"the other ship far enough", 0, 3600, 0, 100, true, 400, true},
        {"the other ship too near", 0, 3600, 0, 100, true, 240, false},
    };
    // Stands for the shot that hit last; its aimShip names the killer. It lives on the stack, so
    // enemy->targetHolder is set back to null before the test ends and leaves no pointer to it.
    CMover killerShot{};
    const double ship2X = world.ship2.x, ship2Y = world.ship2.y;
    const auto joinStates = playSession.joinStates;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearPool(world.bulletPoolA);
        enemyState.partingShotCounter = 0;
        playSession.noviceFlag = c.novice;
        scoreCounters.stageBoostCount = c.boost;
        scoreCounters.maxBreakStars = c.stars;
        stageProgress.stageNumber = 1;
        enemy->y = c.enemyY;
        enemy->targetHolder = nullptr;
        playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
        world.ship1.x = 360;
        world.ship1.y = 400;
        const CMyShip* killer = &world.ship1;
        if (c.secondPlayer) {
            playSession.joinStates = {JOIN_PLAYING, JOIN_PLAYING};
            world.ship2.x = 360;
            world.ship2.y = 400;
            // Ship 1 stands 60 px to the side of the killer, so a shot aimed at the wrong ship has
            // another angle. With y 400 it is about 306 px from the enemy, with y 240 about 152
            // px, which is too near.
            world.ship1.x = 300;
            world.ship1.y = c.otherY;
            killerShot.aimShip = &world.ship2;
            enemy->targetHolder = &killerShot;
            killer = &world.ship2;
        }
        // Below a full gauge any pattern is one aimed bullet, past the rate limit.
        breakMeter.breakGauge = 4000;
        fireAtShip(enemy, PARTING_FAN_SEVEN);
        // Expected whether or not the shot is fired: the star and distance gates come after the
        // counter, so a call they refuse has still been counted.
        EXPECT_EQ(enemyState.partingShotCounter, 1);
        const CEnemyBullet* b = firstLiveRecord(world.bulletPoolA);
        EXPECT_EQ(b != nullptr, c.fires);
        if (b != nullptr) {
            EXPECT_NEAR(std::atan2(b->vy, b->vx), std::atan2(killer->y - enemy->y, killer->x - enemy->x), 1e-12)
                << "toward the killer";
        }
    }
    enemy->targetHolder = nullptr;
    playSession.joinStates = joinStates;
    world.ship2.x = ship2X;
    world.ship2.y = ship2Y;
    clearPool(world.bulletPoolA);
    clearPool(world.muzzleFlashPool);
}

}  // namespace
