/*
 * Checks the cannons fixed to the map: when they fire, how a hatch becomes a gun and comes back,
 * and what a carrier does without its turret. Carriers and turrets sit in different pools, and a
 * turret reads its carrier during its own update, so the tests choose which record to step and
 * when. Firing is measured by counting live bullets around a single update, while the bullets
 * themselves stay unmoved and so none leaves the field.
 */
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "player/scoring/scoring.hpp"
#include "support/enemy_fixture.hpp"

namespace {

using MapCannons = EnemyWorld;

int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

// The last age is included when it is a multiple: period 120 up to 240 gives 120 and 240. The
// period must be above zero, or the loop never ends.
std::vector<int> multiplesUpTo(int period, int last) {
    std::vector<int> ages;
    for (int a = period; a <= last; a += period) ages.push_back(a);
    return ages;
}

// perVolley keeps the size of the latest volley only, and stays 0 for a cannon that never fired.
struct Volleys {
    std::vector<int> ages;
    int perVolley = 0;
};

// Runs a cannon's update with its carrier held at (x, y); the ages at which
// bullets came out.
Volleys volleysOf(CMover* cannon, CMover* held, double x, double y, int frames) {
    Volleys v;
    for (int n = 0; n < frames; ++n) {
        // The position is set back before each update, so movement can't take the cannon out of
        // the place where it is allowed to fire.
        held->x = x;
        held->y = y;
        const int before = liveBullets();
        cannon->onUpdate(cannon);
        // The difference equals the shots fired as long as the pools have room. The largest run
        // here, 15 volleys of four, needs 60 slots.
        const int shots = liveBullets() - before;
        if (shots > 0) {
            v.ages.push_back(cannon->age);
            v.perVolley = shots;
        }
    }
    return v;
}

TEST_F(MapCannons, TheGunFiresByModeStageAndRules) {
    struct Case {
        const char* name;
        int mode;
        unsigned char novice;
        int stage;
        int period;  // 0: never
        int perVolley;
    };
    const Case cases[] = {
        {"ORIGINAL stage 1", 1, 0, 1, 55, 1},
        {"ORIGINAL stage 5", 1, 0, 5, 15, 1},
        {"ORIGINAL NOVICE stage 1", 1, 1, 1, 110, 1},
        {"ORIGINAL NOVICE stage 5", 1, 1, 5, 30, 1},
        {"UNLIMITED: three along one line", 2, 0, 3, 15, 3},
        {"BOOST", 0, 0, 2, 60, 1},
        {"BOOST NOVICE", 0, 1, 2, 120, 1},
        {"TIME ATTACK: never", 3, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        stageProgress.stageNumber = c.stage;
        spawnMapCannon01Gun(360, 150);
        CMover* gun = &world.largeEnemyPool.records[0];
        // The gun stands on its own, so it is passed both as the cannon and as the record to hold.
        const Volleys v = volleysOf(gun, gun, 360, 150, 240);
        // Period 0 stands for never and is caught here, because multiplesUpTo would not end on it.
        EXPECT_EQ(v.ages, c.period == 0 ? std::vector<int>{} : multiplesUpTo(c.period, 240));
        EXPECT_EQ(v.perVolley, c.perVolley);
    }
}

TEST_F(MapCannons, AHatchOpensIntoAGunThatComesBackStrongerOnceTheScoreIsHigh) {
    const int spawnedBefore = cannonWords.spawnedEnemyCount;
    spawnMapCannon01(360, 150, 0);
    CMover* hatch = &world.attachedPartPool.records[0];
    EXPECT_EQ(hatch->noCollision, 1) << "never hit, never locked";
    // Holds the number of the update at which the hatch gave up its record. 0 means still closed
    // and keeps the loop running, up to its limit.
    int opened = 0;
    for (int n = 1; n <= 60 && opened == 0; ++n) {
        hatch->onUpdate(hatch);
        if (hatch->state != MOVER_LIVE) opened = n;
    }
    EXPECT_EQ(opened, 31) << "the 32-frame opening, at once";
    CMover* gun = &world.largeEnemyPool.records[0];
    // The gun goes into the large enemy pool in the same update that releases the hatch, so it is
    // already there to read.
    ASSERT_EQ(gun->state, MOVER_LIVE);
    EXPECT_EQ(gun->maxHp, 480);
    EXPECT_EQ(gun->lockCapacity, 0) << "lock-ons go to its mount point";
    EXPECT_EQ(liveRecords(world.largeEnemyPool), 2) << "the gun and its mount point";
    EXPECT_EQ(cannonWords.spawnedEnemyCount, spawnedBefore + 1);

    // Past 10,099,999,999 points the next gun has twice the hit points.
    runningResult.score.high = 101;
    damageMover(gun, 480, 0, 0);
    EXPECT_NE(gun->state, MOVER_LIVE);
    // The gun's death leaves a new hatch in the attached part pool, where the first one has
    // already given up its record.
    CMover* next = firstLiveRecord(world.attachedPartPool);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->pattern, 20) << "the new hatch waits 20 frames";
    opened = 0;
    for (int n = 1; n <= 80 && opened == 0; ++n) {
        next->onUpdate(next);
        if (next->state != MOVER_LIVE) opened = n;
    }
    // The wait of 20 and the opening of 31 overlap by one update, as the first step of the opening
    // falls inside the wait: 20 + 31 - 1 = 50.
    EXPECT_EQ(opened, 50) << "held at its first step while it waits, then the rest of the opening";
    CMover* stronger = nullptr;
    // The pool also holds mount points, so the new gun is found by its update function and not by
    // its position.
    for (CEnemy& e : world.largeEnemyPool)
        if (e.state == MOVER_LIVE && e.onUpdate == updateMapCannon01Gun) stronger = &e;
    ASSERT_NE(stronger, nullptr);
    EXPECT_EQ(stronger->maxHp, 960);
    EXPECT_EQ(cannonWords.spawnedEnemyCount, spawnedBefore + 2);
    // Both the spawn counter and the high score word are globals, and a score left this high would
    // double the hit points of guns in later tests.
    cannonWords.spawnedEnemyCount = spawnedBefore;
    runningResult.score.high = 0;
}

TEST_F(MapCannons, TheFourBarrelTurretFiresByModeRulesAndSerial) {
    struct Case {
        const char* name;
        int mode;
        unsigned char novice;
        int serialParity;
        std::vector<int> ages;
        int perVolley;
    };
    const Case cases[] = {
        {"ORIGINAL: all four every 70", 1, 0, 0, multiplesUpTo(70, 250), 4},
        {"ORIGINAL NOVICE, odd serial: every 120", 1, 1, 1, multiplesUpTo(120, 250), 4},
        {"ORIGINAL NOVICE, even serial: never", 1, 1, 0, {}, 0},
        {"UNLIMITED: all four every 16", 2, 0, 0, multiplesUpTo(16, 250), 4},
        {"BOOST: barrels 3 and 4 once at 120", 0, 0, 0, {120}, 2},
        {"BOOST NOVICE: the same, slower", 0, 1, 1, {120}, 2},
        {"TIME ATTACK: never", 3, 0, 1, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        spawnMapCannon02(360, 150);
        CMover* platform = &world.smallEnemyPool.records[0];
        CMover* turret = platform->children[0];
        ASSERT_NE(turret, nullptr);
        // Rounds the serial down to an even number and adds the wanted parity, so 7 becomes 6 or
        // stays 7. The novice rows need this because there only odd serials fire.
        turret->serial = 2 * (turret->serial / 2) + c.serialParity;
        // The platform is held in place and not the turret, since the turret takes its position
        // from it. Over 250 frames a period of 120 would show twice, so the single 120 of the
        // BOOST rows really means once.
        const Volleys v = volleysOf(turret, platform, 360, 150, 250);
        EXPECT_EQ(v.ages, c.ages);
        EXPECT_EQ(v.perVolley, c.perVolley);
    }
}

TEST_F(MapCannons, APlatformThatLostItsTurretSmokesEveryFourFramesAndDropsItsFlares) {
    spawnMapCannon02(360, 150);
    CMover* platform = &world.smallEnemyPool.records[0];
    CMover* turret = platform->children[0];
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(platform->onDraw, drawMapCannon02);
    damageMover(platform, 200, 0, 0);
    EXPECT_EQ(platform->state, MOVER_LIVE);
    // The turret learns of the loss only in its own update. That call releases it and sets the
    // platform's pattern to 1, which starts the smoke.
    turret->onUpdate(turret);  // the turret mirrors the 200 lost
    EXPECT_NE(turret->state, MOVER_LIVE);
    EXPECT_EQ(platform->pattern, 1);
    EXPECT_EQ(platform->onDraw, drawDamageFlash) << "no flares, no turret";
    // A copy of the generator, so the draws made from here on can be counted against it.
    const RandomGenerator before = randomGenerator;
    for (int n = 0; n < 8; ++n) platform->onUpdate(platform);
    EXPECT_EQ(drawsSince(before), 2) << "a smoke puff (one draw) every fourth frame";
    EXPECT_EQ(platform->state, MOVER_LIVE);
}

TEST_F(MapCannons, CarriersWithoutATurretRecordNeitherFireNorSmokeAndStillDraw) {
    playSession.gameMode = GAME_MODE_UNLIMITED;
    // With both part pools marked full, the carriers get their own records but no turret, and
    // their first child stays null.
    for (CEnemy& r : world.enemyPartPool) r.state = MOVER_LIVE;
    for (CEnemy& r : world.attachedPartPool) r.state = MOVER_LIVE;
    spawnMapCannon02(360, 150);
    spawnMapCannon03(300, 150);
    CMover* platform = &world.smallEnemyPool.records[0];
    CMover* base = &world.largeEnemyPool.records[0];
    ASSERT_EQ(platform->state, MOVER_LIVE);
    ASSERT_EQ(base->state, MOVER_LIVE);
    EXPECT_EQ(platform->children[0], nullptr);
    EXPECT_EQ(base->children[0], nullptr);
    const RandomGenerator before = randomGenerator;
    // UNLIMITED has the shortest firing period in the turret test above, 16 frames, so a hundred
    // silent frames are more than chance.
    for (int n = 0; n < 100; ++n) {
        platform->onUpdate(platform);
        base->onUpdate(base);
        platform->onDraw(platform);  // an empty turret slot is skipped
        base->onDraw(base);
    }
    EXPECT_EQ(liveBullets(), 0);
    EXPECT_EQ(drawsSince(before), 0) << "no smoke";
    EXPECT_EQ(platform->onDraw, drawMapCannon02) << "the platform keeps its flares";
    // The marked records were never real turrets, so they are freed by hand before anything else
    // can update them.
    for (CEnemy& r : world.enemyPartPool) r.state = MOVER_FREE;
    for (CEnemy& r : world.attachedPartPool) r.state = MOVER_FREE;
}

TEST_F(MapCannons, ABaseMarksTheGroundWithOneOfTwoOnePictureSheetsAndKeepsItsShadowOnItsOnlyFrame) {
    // The mark's frame draw picks the sheet: each holds a single picture, so
    // no mark may ask for a frame past it.
    seedRandom(3);
    bool seen[2] = {false, false};
    for (int k = 0; k < 8; ++k) {
        // The bases stand side by side from x 190 to 505. Each one is destroyed before the next
        // appears, so the search below finds the new one.
        spawnMapCannon03(190 + 45 * k, 100);
        CMover* base = nullptr;
        for (CEnemy& e : world.largeEnemyPool)
            if (e.state == MOVER_LIVE && e.onUpdate == updateMapCannon03) base = &e;
        ASSERT_NE(base, nullptr);
        // A few updates first, so that a shadow which advanced with the base would have left frame
        // 0 by the check.
        for (int n = 0; n < 5; ++n) base->onUpdate(base);
        EXPECT_EQ(base->shadowFrame, 0) << "the one-frame shadow sheet";
        // The hit points are emptied and the hit callback is called directly, which brings on the
        // destruction and its ground mark without a damage call.
        base->hp = 0;
        base->onHit(base);
    }
    for (CMover& m : world.screenFlashPool) {
        // Other effects share this pool, so the marks are picked out by their draw function.
        if (m.state != MOVER_LIVE || m.onDraw != drawMoverTintedFade) continue;
        EXPECT_EQ(m.frame, 0);
        ASSERT_TRUE(m.images == breakMarkSt01S01Slots || m.images == breakMarkSt01S02Slots);
        seen[m.images == breakMarkSt01S02Slots ? 1 : 0] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]) << "both sheets come up in eight draws of this seed";
}

}  // namespace
