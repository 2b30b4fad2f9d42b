// The laser, mini and big cannons: when they fire by game mode and rules,
// when they turn, and what their deaths leave behind.
#include <functional>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "support/enemy_fixture.hpp"

namespace {

using LaserCannons = StillGroundWorld;

// The turret's own passes; the lasers and bullets stay where they were
// fired, so every one of them is still counted.
void turretFrame() {
    updatePool(world.largeEnemyPool);
    updatePool(world.attachedPartPool);
}

// A shot is noticed by the change in this count, so both pools are added up.
int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

enum Type { LASER, MINI, BIG };

// A type that is neither LASER nor MINI ends in the big cannon.
CMover* spawnType(Type type, double x, double y) {
    if (type == LASER) return spawnLaserCannon(x, y);
    if (type == MINI) return spawnMiniCannon(x, y);
    return spawnBigCannon(x, y);
}

// Each update is bracketed by two counts of the attached effects, and a rise is a volley at the
// turret's age. The turret is aged by its own passes only, so no laser runs out between the counts
// and hides a new one.
TEST_F(LaserCannons, FiringAgesByTypeAndMode) {
    struct Case {
        const char* name;
        Type type;
        // The number is cast to GameMode. By the case names 0 is BOOST, 1 ORIGINAL, 2 UNLIMITED
        // and 3 TIME ATTACK.
        int mode;
        unsigned char novice;
        // The list is compared whole, so a missing, late or extra volley fails. The big cannon
        // starts at age 100, so 330 updates take it to 430 and its volley at 420 is still seen.
        std::vector<int> laserAges;  // the ages lasers came out, in 330 updates
        int perVolley;
        int firstBulletAge;  // 0: none
    };
    const Case cases[] = {
        {"laser, ORIGINAL", LASER, 1, 0, {150, 300}, 1, 0},
        {"laser, ORIGINAL NOVICE: never", LASER, 1, 1, {}, 0, 0},
        {"laser, UNLIMITED: three red", LASER, 2, 0, {150, 300}, 3, 0},
        {"laser, BOOST: once at 150", LASER, 0, 0, {150}, 1, 0},
        {"laser, BOOST NOVICE: once at 150", LASER, 0, 1, {150}, 1, 0},
        {"laser, TIME ATTACK: never", LASER, 3, 0, {}, 0, 0},
        {"mini, ORIGINAL NOVICE", MINI, 1, 1, {150, 300}, 1, 0},
        {"mini, UNLIMITED: never", MINI, 2, 0, {}, 0, 0},
        {"mini, BOOST: once at 150", MINI, 0, 0, {150}, 1, 0},
        {"mini, TIME ATTACK: never", MINI, 3, 0, {}, 0, 0},
        {"big, ORIGINAL: 110 updates after spawning", BIG, 1, 0, {210, 420}, 5, 0},
        {"big, UNLIMITED: lasers and centre fans", BIG, 2, 0, {210, 420}, 5, 200},
        {"big, BOOST: bursts from 240", BIG, 0, 0, {}, 0, 240},
        {"big, TIME ATTACK: nothing", BIG, 3, 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        // Mode and rules are set before the spawn, so a cannon that reads them while it is being
        // set up gets the values of its case.
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        CMover* e = spawnType(c.type, 360, 150);
        ASSERT_NE(e, nullptr);
        std::vector<int> ages;
        int firstBullet = 0;
        for (int n = 0; n < 330; ++n) {
            const int before = liveRecords(world.attachedEffectPool);
            turretFrame();
            const int fired = liveRecords(world.attachedEffectPool) - before;
            // The volley size is checked only when something came out; for the cannons that never
            // fire, the empty list of ages is the check.
            if (fired > 0) {
                ages.push_back(e->age);
                EXPECT_EQ(fired, c.perVolley) << "at age " << e->age;
            }
            // Only the first sighting is kept. Ages here are above 0 after an update, so 0 can
            // stand for no bullet at all.
            if (firstBullet == 0 && liveBullets() > 0) firstBullet = e->age;
        }
        EXPECT_EQ(ages, c.laserAges);
        EXPECT_EQ(firstBullet, c.firstBulletAge);
    }
}

// The first loop stops at age 239, one update short of the first burst, so that the burst at 240
// falls inside the counted part.
TEST_F(LaserCannons, BigCannonBoostBurstsAreFourBulletsEveryFiveFramesForForty) {
    playSession.gameMode = GAME_MODE_BOOST;
    CMover* e = spawnBigCannon(360, 150);
    while (e->age < 239) turretFrame();
    std::vector<int> burstAges;
    // The condition is read before the update, so the last pass starts at 359 and ends at 360.
    // That takes in eight bursts from 240 to 275 and the first of the next round, 120 frames after
    // the round before it began.
    while (e->age < 360) {
        const int before = liveBullets();
        turretFrame();
        const int fired = liveBullets() - before;
        if (fired == 0) continue;
        EXPECT_EQ(fired, 4) << "at age " << e->age;
        burstAges.push_back(e->age);
    }
    EXPECT_EQ(burstAges, (std::vector<int>{240, 245, 250, 255, 260, 265, 270, 275, 360}));
}

// Where the turret aims after a number of updates with the ship off to its
// left, and whether it moved at all.
struct Aim {
    double angle;
    int frame;
};

// The spawn is handed over as a function so that the turret is created here, after the case has
// set its mode and rules, and is then given exactly the asked number of updates.
Aim aimAfter(int updates, const std::function<CMover*()>& spawn) {
    CMover* e = spawn();
    for (int n = 0; n < updates; ++n) turretFrame();
    return {e->angle, e->frame};
}

TEST_F(LaserCannons, TurningByModeRulesAndFireLine) {
    world.ship1.x = 200;
    world.ship1.y = 300;
    // The angle is compared for exact equality below, so this must have the same digits as the
    // angle the cannons spawn with.
    constexpr double DOWN = 1.570796327;
    struct Case {
        const char* name;
        Type type;
        int mode;
        unsigned char novice;
        double y;
        bool turns;
    };
    // The laser cannon in ORIGINAL still turns at y 280 but not at 300, while in BOOST it is
    // already still at 250, so the height limit depends on the mode.
    const Case cases[] = {
        {"laser, ORIGINAL", LASER, 1, 0, 150, true},
        {"laser, ORIGINAL NOVICE", LASER, 1, 1, 150, false},
        {"laser, TIME ATTACK", LASER, 3, 0, 150, false},
        {"mini, TIME ATTACK", MINI, 3, 0, 150, false},
        {"laser, ORIGINAL at y 280", LASER, 1, 0, 280, true},
        {"laser, BOOST at y 250: below its fire line", LASER, 0, 0, 250, false},
        {"laser, ORIGINAL at y 300: below its fire line", LASER, 1, 0, 300, false},
        {"mini, ORIGINAL NOVICE at y 250: below its fire line", MINI, 1, 1, 250, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        // The ship is set to the left again after startCase. Straight below the turret it would
        // leave the angle at DOWN even for a cannon that turns.
        world.ship1.x = 200;
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        const Aim a = aimAfter(200, [&] { return spawnType(c.type, 360, c.y); });
        if (c.turns) {
            EXPECT_NE(a.angle, DOWN);
        } else {
            EXPECT_EQ(a.angle, DOWN) << "it keeps its spawn angle";
            EXPECT_EQ(a.frame, 16) << "and settles on the frame facing down";
        }
    }
}

// The big cannon spawns at age 100, so 79 updates bring it to 179, the last age at which it aims
// in this mode.
TEST_F(LaserCannons, BigCannonAimsItsFirst79UpdatesInEveryModeThenHoldsInTimeAttack) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    world.ship1.x = 200;
    CMover* e = spawnBigCannon(360, 150);
    EXPECT_EQ(e->age, 100);
    for (int n = 0; n < 79; ++n) turretFrame();
    EXPECT_EQ(e->age, 179);
    const double aimed = e->angle;
    EXPECT_NE(aimed, 1.570796327) << "the first 79 updates turn before the fire gate";
    // The ship jumps to the other side of the turret, so any further aiming would change the
    // angle.
    world.ship1.x = 520;
    for (int n = 0; n < 200; ++n) turretFrame();
    EXPECT_EQ(e->angle, aimed) << "then nothing at all in TIME ATTACK";
    // Neither lasers nor bullets may exist, and as both counts are at least 0, a sum of 0 proves
    // both.
    EXPECT_EQ(liveRecords(world.attachedEffectPool) + liveBullets(), 0);
}

TEST_F(LaserCannons, DeathsPayReleaseAndLeaveTheirMarks) {
    struct Case {
        const char* name;
        Type type;
        int hp;
        int marks;
        bool shakes;
    };
    const Case cases[] = {
        {"laser", LASER, 1000, 1, false},
        {"mini: no mark", MINI, 1000, 0, false},
        {"big", BIG, 5000, 1, true},
    };
    // The shake power is global. It is set to 0 before each case, so that a shake left by one
    // death is not credited to the next, and the value found here is put back at the end.
    const int savedPower = shakeMaxPower;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        shakeMaxPower = 0;
        playSession.gameMode = GAME_MODE_TIME_ATTACK;  // no parting shots
        CMover* e = spawnType(c.type, 360, 150);
        EXPECT_EQ(e->maxHp, c.hp);
        const int killsBefore = scoreCounters.killCount;
        // The damage equals the full hit points, so this one hit must destroy the cannon.
        damageMover(e, c.hp, 0, 0);
        EXPECT_EQ(e->state, MOVER_RELEASED);
        EXPECT_EQ(scoreCounters.killCount, killsBefore + 1);
        // No update runs between the death and this count, so a mark cannot have faded before it
        // is seen.
        EXPECT_EQ(liveRecords(world.screenFlashPool), c.marks);
        EXPECT_EQ(shakeMaxPower > 0, c.shakes);
    }
    shakeMaxPower = savedPower;
}

}  // namespace
