/*
 * Checks when the rafflesia flowers and the pitcher plant wake, open, lose hit points, fire and
 * die, and how many random numbers they draw on the way. A test spawns one plant, fetches its
 * record from the large enemy pool and calls its onUpdate by hand, so one pass of a loop is one
 * update of the plant alone. Bullets and stars therefore stay where they were put and can be
 * counted in their pools. Tests that walk a table of cases reset the world before each one,
 * because the counts take in whatever is still live.
 */
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "support/enemy_fixture.hpp"

namespace {

using Plants = EnemyWorld;

// Sums both bullet pools, so a count holds whichever of them a plant fires into.
int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

// Takes the first live large enemy, which is the plant just spawned only while no other large
// enemy is live.
CMover* onlyFlower() { return firstLiveRecord(world.largeEnemyPool); }

// The large flower opened, at y, moving down with a scroll of 1 a frame.
CMover* openLargeFlower(double y) {
    // A scroll of 1 lets a test place the flower by frames: started at line - 1, it stands on its
    // line after one update and below it after two.
    world.stage.scrollSpeed = 1.0;
    spawnRafflesiaLarge(360, y);
    CMover* e = onlyFlower();
    // Setting the frame by hand skips the opening animation.
    e->frame = RAFFLESIA_OPEN_FRAME;
    return e;
}

// The cut leaves a tenth of what the flower has at that moment, not of its full hit points. In
// UNLIMITED 18000 is a tenth of 180000, and after 30000 damage the remaining 150000 is cut to
// 15000.
TEST_F(Plants, TheLargeFlowerWithersToATenthBelowItsLineThenBleedsTenAFrameTo4760) {
    struct Case {
        const char* name;
        int mode;
        double line;
        int damage;  // taken before the line
        int cut;
    };
    const Case cases[] = {
        {"UNLIMITED", GAME_MODE_UNLIMITED, 200, 0, 18000},
        {"UNLIMITED, damaged first", GAME_MODE_UNLIMITED, 200, 30000, 15000},
        {"ORIGINAL", GAME_MODE_ORIGINAL, 150, 0, 12500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        enemyFireHold = 1;
        CMover* e = openLargeFlower(c.line - 1);
        e->hp -= c.damage;
        // Read after the damage, so the next check proves that standing exactly on the line costs
        // nothing.
        const int full = e->hp;
        e->onUpdate(e);  // at the line: not below it
        EXPECT_EQ(e->hp, full);
        e->onUpdate(e);  // the first frame below it
        EXPECT_EQ(e->hp, c.cut);
        // maxHp falls together with hp, so the withered flower counts as undamaged at its new
        // size.
        EXPECT_EQ(e->maxHp, c.cut);
        e->onUpdate(e);
        EXPECT_EQ(e->hp, c.cut - 10);
        e->y = 300;
        // With the lowest value at 4760 this starts at 4765: one update takes 10 and leaves 4755,
        // and the later ones take nothing because the floor is already passed.
        e->hp = RAFFLESIA_LARGE_LOWEST_HP + 5;
        e->onUpdate(e);
        e->onUpdate(e);
        EXPECT_EQ(e->hp, RAFFLESIA_LARGE_LOWEST_HP - 5) << "the last step may pass 4760";
        e->onUpdate(e);
        EXPECT_EQ(e->hp, RAFFLESIA_LARGE_LOWEST_HP - 5);
    }
}

// Sleeping flowers are marked by noCollision 1 and wake at random. The number of draws matters as
// much as the waking, since an extra draw would shift the random numbers that everything after it
// receives.
TEST_F(Plants, ADormantFlowerTakesNoHitsAndDrawsOneNumberAFrameBelowItsLine) {
    struct Case {
        const char* name;
        void (*spawn)(double, double);
        double line;
    };
    const Case cases[] = {{"small", spawnRafflesiaSmall, 40}, {"medium", spawnRafflesiaMedium, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        seedRandom(7);
        c.spawn(360, c.line - 10);
        CMover* e = onlyFlower();
        // A copy of the generator, against which drawsSince counts the numbers drawn by the next
        // update.
        RandomGenerator before = randomGenerator;
        e->onUpdate(e);
        EXPECT_EQ(e->noCollision, 1);
        EXPECT_EQ(drawsSince(before), 0) << "above the line it sleeps without drawing";
        // Standing exactly on the line is already enough to start the draws.
        e->y = c.line;
        int asleep = 0;
        // Waking depends on chance, so the 500 limit turns a flower that never wakes into a
        // failure instead of an endless loop.
        while (e->noCollision == 1 && asleep < 500) {
            before = randomGenerator;
            e->onUpdate(e);
            ASSERT_EQ(drawsSince(before), 1);
            // The update that wakes the flower is not counted, so asleep stays below 500 whenever
            // the loop ended by waking.
            asleep += e->noCollision == 1;
        }
        EXPECT_LT(asleep, 500);
        EXPECT_EQ(e->noCollision, 0);
        before = randomGenerator;
        e->onUpdate(e);
        EXPECT_EQ(drawsSince(before), 0) << "awake, it draws no more";
    }
}

TEST_F(Plants, OpeningHoldsHitPointsAndTrembles17FramesAt3Or4UpdatesEach) {
    struct Case {
        void (*spawn)(double, double);
        // Updates up to the open frame: 1 + 16 * 3 = 49 for the small flower and 1 + 16 * 4 = 65
        // for the medium one.
        int updates;
        int openBoxLeft;
    };
    for (const Case c : {Case{spawnRafflesiaSmall, 1 + 16 * 3, 32}, Case{spawnRafflesiaMedium, 1 + 16 * 4, 48}}) {
        resetEnemyWorld();
        enemyFireHold = 1;
        c.spawn(360, 100);
        CMover* e = onlyFlower();
        // Skips the sleep, whose random length would spoil the exact update count.
        e->noCollision = 0;  // awake
        int n = 0;
        while (e->frame < RAFFLESIA_OPEN_FRAME && n < 200) {
            // Lowered before each update, so a full value afterwards can only come from that
            // update.
            e->hp = 1;
            const double x = e->x;
            e->onUpdate(e);
            ++n;
            // The update whose animation step reaches the open frame opens at once.
            if (e->frame < RAFFLESIA_OPEN_FRAME) {
                EXPECT_EQ(e->hp, e->maxHp);
                // Only the size of the shift is compared, because the trembling goes to either
                // side.
                EXPECT_DOUBLE_EQ(std::fabs(e->x - x), 1.0);
            }
        }
        EXPECT_EQ(n, c.updates);
        EXPECT_EQ(e->onDraw, drawRafflesiaOpen);
        EXPECT_EQ(e->boxLeft, c.openBoxLeft);
        EXPECT_EQ(e->frame, RAFFLESIA_OPEN_FRAME) << "the open flower stays on its last frame";
    }
}

// Destroyed, the large flower cancels every bullet into stars, pays at once,
// burns 91 updates and bursts with a second star burst.
TEST_F(Plants, TheLargeFlowerCancelsBulletsPaysAndReleasesStarsTwice) {
    CMover* e = openLargeFlower(100);
    spawnEnemyBullet(bullet17Slots, 1, 0, 300, 200, 0, 0, 1.0, 4);
    spawnEnemyBullet(bullet17Slots, 1, 0, 400, 200, 0, 0, 1.0, 4);
    e->lastHitKind = 0;
    const int starsBefore = liveRecords(world.starItemPool);
    // Damage equal to the remaining hit points kills in one call, and the payment is already
    // visible before the flower's next update.
    damageMover(e, e->hp, 0, 0);
    EXPECT_EQ(scoreCounters.killCount, 1);
    EXPECT_EQ(e->state, MOVER_LIVE) << "paid but kept";
    EXPECT_EQ(e->noCollision, 1);
    const int starsAtKill = liveRecords(world.starItemPool);
    EXPECT_GT(starsAtKill, starsBefore);
    // The bullets are counted after the break controllers have had an update, not straight after
    // the kill.
    updatePool(world.breakControllerPool);
    EXPECT_EQ(liveBullets(), 0) << "every bullet became a star";
    int updates = 0;
    while (e->state == MOVER_LIVE && updates < 200) {
        // Counted before the update, so the one that ends the flower can be seen to add stars by
        // itself.
        const int stars = liveRecords(world.starItemPool);
        e->onUpdate(e);
        ++updates;
        if (e->state != MOVER_LIVE) {
            EXPECT_GT(liveRecords(world.starItemPool), stars) << "the second burst";
        }
    }
    EXPECT_EQ(updates, 91);
    EXPECT_EQ(scoreCounters.killCount, 1) << "paid once";
}

TEST_F(Plants, LargeFlowerFireByModeAndRules) {
    struct Case {
        const char* name;
        int mode;
        unsigned char novice;
        int bulletsInSixFrames;
    };
    // Ages 1..6: BOOST spirals on even ages (three) or every third (two);
    // ORIGINAL and UNLIMITED fire their 48-bullet volley at age 5.
    const Case cases[] = {{"BOOST", GAME_MODE_BOOST, 0, 3},         {"BOOST, NOVICE", GAME_MODE_BOOST, 1, 2},
                          {"ORIGINAL", GAME_MODE_ORIGINAL, 0, 48},  {"ORIGINAL, NOVICE", GAME_MODE_ORIGINAL, 1, 48},
                          {"UNLIMITED", GAME_MODE_UNLIMITED, 0, 48}, {"TIME ATTACK", GAME_MODE_TIME_ATTACK, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        CMover* e = openLargeFlower(100);
        // Has to follow openLargeFlower, which sets the scroll to 1. With 0 the flower stays at y
        // 100 for the six frames.
        world.stage.scrollSpeed = 0;
        for (int n = 0; n < 6; ++n) e->onUpdate(e);
        EXPECT_EQ(liveBullets(), c.bulletsInSixFrames);
    }
}

// One hit, then the plant is left alone; the shot falls in the 4th update
// and 23 updates after the hit it is closed and waiting again.
int seedsAfterAHit(CMover* p, int updates, bool hitAgain = false) {
    // Stands in for a shot striking the plant. The count returned covers the whole world, so the
    // caller must start without live bullets.
    p->hitThisFrame = 1;
    for (int n = 0; n < updates; ++n) {
        // Set again before each update, so a plant that has closed finds a new hit waiting.
        if (hitAgain) p->hitThisFrame = 1;
        p->onUpdate(p);
    }
    return liveBullets();
}

TEST_F(Plants, APitcherPlantSpitsOnceAnOpeningAtMostEvery23Updates) {
    spawnPitcherPlant(360, 200);
    CMover* p = onlyFlower();
    for (int n = 0; n < 50; ++n) p->onUpdate(p);
    EXPECT_EQ(liveBullets(), 0) << "never hit, never fires";
    p->hitThisFrame = 1;
    for (int n = 1; n <= 23; ++n) {
        p->onUpdate(p);
        EXPECT_EQ(liveBullets(), n >= 4 ? 3 : 0) << "update " << n;
        // The plant's phase is held in its onUpdate callback: it is back at the closed routine in
        // update 23 and not one update sooner.
        EXPECT_EQ(p->onUpdate == updatePitcherPlantClosed, n == 23) << "update " << n;
    }
    // Hit all the time: one spray per 23 updates.
    resetEnemyWorld();
    spawnPitcherPlant(360, 200);
    p = onlyFlower();
    // 46 updates are two openings of 23, and 2 * 3 seeds make 6.
    EXPECT_EQ(seedsAfterAHit(p, 46, true), 6);
}

// A refused shot does not shorten the opening: the plant still runs its 23 updates and ends
// closed, with or without seeds.
TEST_F(Plants, APitcherPlantBelowAShipOrTheLineOpensButDoesNotFireExceptInUnlimited) {
    struct Case {
        const char* name;
        int mode;
        unsigned char novice;
        double plantY;
        bool secondShipHigh;  // both play, the partner above the plant
        int seeds;
    };
    const Case cases[] = {
        {"ORIGINAL, above the ship", GAME_MODE_ORIGINAL, 0, 200, false, 3},
        {"ORIGINAL, below the partner", GAME_MODE_ORIGINAL, 0, 200, true, 0},
        {"BOOST, above the ship", GAME_MODE_BOOST, 0, 200, false, 1},
        {"UNLIMITED, below the partner", GAME_MODE_UNLIMITED, 0, 200, true, 6},
        {"UNLIMITED, below y 290", GAME_MODE_UNLIMITED, 0, 291, false, 0},
        {"UNLIMITED NOVICE, below y 240", GAME_MODE_UNLIMITED, 1, 241, false, 0},
        {"ORIGINAL NOVICE: one seed", GAME_MODE_ORIGINAL, 1, 200, false, 1},
        {"TIME ATTACK", GAME_MODE_TIME_ATTACK, 0, 200, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        if (c.secondShipHigh) {
            // The partner has to be playing to count. At y 100 it is above the plant at 200, which
            // silences the plant in ORIGINAL but not in UNLIMITED.
            playSession.joinStates = {JOIN_PLAYING, JOIN_PLAYING};
            world.ship2.x = 300;
            world.ship2.y = 100;
        }
        spawnPitcherPlant(360, c.plantY);
        CMover* p = onlyFlower();
        EXPECT_EQ(seedsAfterAHit(p, 23), c.seeds);
        EXPECT_EQ(p->onUpdate, updatePitcherPlantClosed);
    }
}

TEST_F(Plants, PitcherSeedsDrawThreeNumbersEachAndLeaveUpwardAndSlow) {
    playSession.gameMode = GAME_MODE_UNLIMITED;
    spawnPitcherPlant(360, 200);
    CMover* p = onlyFlower();
    p->hitThisFrame = 1;
    // Three updates bring the plant to just before its shot, so the fourth can be measured alone.
    for (int n = 0; n < 3; ++n) p->onUpdate(p);
    fillPool(world.muzzleFlashPool);  // the flashes draw nothing either way
    const RandomGenerator before = randomGenerator;
    p->onUpdate(p);
    // Six seeds in UNLIMITED at three numbers each make 18.
    EXPECT_EQ(drawsSince(before), 18);
    for (CEnemyBullet& b : world.bulletPoolA) {
        if (b.state != MOVER_LIVE) continue;
        EXPECT_LT(b.vy, 0) << "upward";
        // The 1e-9 allows for rounding when the speed is put together again from its two parts.
        EXPECT_LE(std::hypot(b.vx, b.vy), 2.5 + 1e-9);
        EXPECT_GE(std::hypot(b.vx, b.vy), 0.5 - 1e-9);
        EXPECT_DOUBLE_EQ(b.frictionY, 0.05) << "the fall a frame";
    }
}

}  // namespace
