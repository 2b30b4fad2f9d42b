// The map tanks: the small one's full box and laser-cannon death, the kill
// count and its achievement; the tanks riding on train cars: their car
// serial, their turret and the car's count of destroyed tanks.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "replay/replay.hpp"
#include "support/still_enemy_world.hpp"
#include "support/saved_achievements.hpp"

namespace {

using MapTanks = StillEnemyWorld;

// Matches one image table, the first of the stage-1 pair, so a mark with another picture counts as
// none. The result points into the pool and is good until the pools are cleared.
CMover* liveMark() {
    for (CMover& m : world.screenFlashPool)
        if (m.state == MOVER_LIVE && m.images == breakMarkSt01S01Slots) return &m;
    return nullptr;
}

// A one-pixel probe at the given distance right of the tank's centre, as the
// world's box test sees it.
bool probeTouches(const CMover* tank, double dx) {
    // With all four reaches at 0 the probe adds nothing to the tank's box, so the distance at
    // which the overlap ends is the tank's own reach.
    CMover probe;
    probe.x = tank->x + dx;
    probe.y = tank->y;
    probe.boxLeft = probe.boxRight = probe.boxUp = probe.boxDown = 0;
    return boxesOverlap(&probe, tank);
}

TEST_F(MapTanks, TheSmallTankKeepsTheFullBoxAndDiesAsALaserCannonTheLargeOneAsItself) {
    // The mark and the pieces tell the two deaths apart: markDy is the mark's distance below the
    // tank's centre, pieces the image table of the debris, and kills the map tank count after the
    // one kill.
    struct Case {
        const char* name;
        bool small;
        double scale;
        int hp;
        int layer;
        double markDy;
        double markScale;
        const int* pieces;
        int kills;
    };
    const Case cases[] = {
        {"small map tank", true, 0.5, 400, 4, 0, 0.5, hahenCopperSlots, 0},
        {"map tank", false, 1.0, 30000, 3, 20, 1.0, hahenBlueSlots, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        // The kill count is kept outside the pools, so clearing them does not reset it. Each case
        // has to start from 0 for its expected count to hold.
        mapTankState = MapTankState{};
        // A record already in the draw list shows which end the tank joins: the small one pushes
        // it from place 0, the large one goes in behind it.
        const CEnemy* before = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, hahenRedSlots, 100, 100, 0, 0);
        CEnemy* t = c.small ? spawnMapTankSmall(4, 300, 200) : spawnMapTank(300, 200);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(world.largeEnemyOrder.items[0], c.small ? t : before) << "only the small one goes to the front";
        EXPECT_EQ(t->scale, c.scale);
        EXPECT_EQ(t->drawLayer, c.layer);
        EXPECT_EQ(t->hp, c.hp);
        EXPECT_TRUE(probeTouches(t, 23.5)) << "a 24-pixel box on every side, whatever the scale";
        EXPECT_FALSE(probeTouches(t, 24.5));
        t->onUpdate(t);
        EXPECT_EQ(t->state, MOVER_LIVE) << "it never leaves by itself on still ground";
        damageMover(t, t->hp, 0, 0);
        EXPECT_EQ(t->state, MOVER_RELEASED);
        const CMover* mark = liveMark();
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->scale, c.markScale);
        // For the large tank at y 200 the mark lies at 220; for the small one it stays at 200.
        EXPECT_EQ(mark->y, t->y + c.markDy);
        EXPECT_EQ(mark->frame, 0) << "the mark's table holds one image";
        bool pieces = false;
        // Looks for at least one piece of the expected colour; pieces from other tables may be
        // live beside it.
        for (const CMover& p : world.stageSpritePool) pieces |= p.state == MOVER_LIVE && p.images == c.pieces;
        EXPECT_TRUE(pieces);
        EXPECT_EQ(mapTankState.mapTankKills, c.kills) << "small map tanks are not counted";
    }
}

class MapTankAchievement : public MapTanks {
protected:
    // The achievement records are global, so they are saved before the first change and put back
    // in TearDown, ahead of the base class. Clearing both flags makes an unlock seen in the test
    // one that the test caused.
    void SetUp() override {
        MapTanks::SetUp();
        saved_.save();
        steamAvailable = 1;
        replaySession = ReplaySession{};
        record().achieved = false;
        record().popupActive = false;
    }
    void TearDown() override {
        saved_.restore();
        MapTanks::TearDown();
    }
    static AchievementRecord& record() { return achievementRecords[ACH_STAGE02_HARDENEMY]; }
    // ASSERT_NE needs a function returning void, and on a null tank it leaves just this helper,
    // not the test. The pools are cleared after the kill so that the next tank starts in an empty
    // world, while the kill count lives on.
    static void kill(CEnemy* t) {
        ASSERT_NE(t, nullptr);
        damageMover(t, t->hp, 0, 0);
        clearAllPools(world, false);
    }
    SavedAchievements saved_;
};

TEST_F(MapTankAchievement, OnlyTheSecondMapTankKillUnlocksItAndTheScriptsResetStartsTheCountAgain) {
    kill(spawnMapTankSmall(3, 300, 200));
    kill(spawnMapTankSmall(3, 300, 200));
    EXPECT_FALSE(record().achieved) << "small map tanks do not count";
    kill(spawnMapTank(300, 200));
    EXPECT_FALSE(record().achieved);
    kill(spawnMapTank(300, 200));
    EXPECT_TRUE(record().achieved) << "the second kill";
    // Taking the flag back by hand shows that the unlock happens at a count of exactly 2: a test
    // for 2 or more would set it again on the third kill.
    record().achieved = false;
    kill(spawnMapTank(300, 200));
    EXPECT_FALSE(record().achieved) << "not the third";
    EXPECT_EQ(mapTankState.mapTankKills, 3);
    // Without the reset the next two kills would bring the count to 4 and 5 and unlock nothing;
    // with it they are the first and second again.
    resetMapTankKills();
    kill(spawnMapTank(300, 200));
    kill(spawnMapTank(300, 200));
    EXPECT_TRUE(record().achieved) << "counted again from the reset";
}

// --- Train-car tanks ---

using TrainCarTanks = StillEnemyWorld;

// A live car-like record of largeEnemyPool for the tank to ride on.
CEnemy* carAt(double x, double y, double vx) {
    // Needs a free record in largeEnemyPool. The car gets no update of its own in these tests; it
    // lends the tank its velocity, serial and pattern.
    CEnemy* car = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, train02ToLSlots, x, y, vx, 0);
    car->noCollision = 1;
    return car;
}

TEST_F(TrainCarTanks, TheTankRidesItsCarAndLeavesSilentlyWhenTheCarsRecordIsReleasedOrReused) {
    struct Case {
        const char* name;
        bool release;
        bool reuse;
        bool stays;
    };
    const Case cases[] = {
        {"the car lives on", false, false, true},
        {"the car was released", true, false, false},
        {"the car's record now holds another object", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        CEnemy* car = carAt(300, 200, -1.5);
        CEnemy* t = spawnTrainCarTank(7, noOperationCallback, car, 274, 171, 3.368485456, 0);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->parent, car);
        // The tank remembers the serial of its car at the spawn. The parent pointer alone could
        // not tell the car from a later object in the same record.
        EXPECT_EQ(trainCarSerialOf(t), car->serial);
        if (c.release) car->release();
        if (c.reuse) {
            // The same frame: the record is taken again and is live once more.
            car->state = MOVER_FREE;
            // Taking the same record again makes the parent pointer lead to a live object, so a
            // check of the state alone would pass. The new object has another serial, and that is
            // what sends the tank away.
            ASSERT_EQ(spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, hahenRedSlots, 100, 100, 0, 0), car);
            ASSERT_EQ(car->state, MOVER_LIVE);
        }
        t->onUpdate(t);
        EXPECT_EQ(t->state == MOVER_LIVE, c.stays);
        EXPECT_EQ(scoreCounters.killCount, 0) << "leaving pays nothing";
        if (c.stays) {
            // One update moves the tank from 274 to 272.5.
            EXPECT_EQ(t->x, 274 - 1.5) << "it takes the car's velocity";
        }
    }
}

TEST_F(TrainCarTanks, TheTurretBreaksOffAfterAHundredHitPointsAndTheCarCountsTheDestroyedTank) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;  // no turret fire, no parting shots
    CEnemy* car = carAt(300, 200, 0);
    CEnemy* t = spawnTrainCarTank(7, noOperationCallback, car, 300, 200, 3.368485456, 0);
    ASSERT_NE(t, nullptr);
    CMover* turret = firstLiveRecord(world.attachedPartPool);
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->parent, t);
    damageMover(t, 99, 0, 0);
    // The tank goes before its turret, as the turret looks at the tank's hit points in its own
    // update. After 99 points of damage it still holds; the next single point reaches the hundred.
    updatePool(world.largeEnemyPool);
    updatePool(world.attachedPartPool);
    EXPECT_EQ(turret->state, MOVER_LIVE);
    damageMover(t, 1, 0, 0);
    updatePool(world.largeEnemyPool);
    updatePool(world.attachedPartPool);
    EXPECT_NE(turret->state, MOVER_LIVE);
    EXPECT_EQ(t->pattern, 1) << "the tank smokes without its turret";
    // The one kill so far is the turret's, and it does not reach the car: the car's pattern goes
    // up when the tank itself is destroyed.
    EXPECT_EQ(scoreCounters.killCount, 1);
    EXPECT_EQ(car->pattern, 0);
    damageMover(t, t->hp, 0, 0);
    EXPECT_EQ(t->state, MOVER_RELEASED);
    EXPECT_EQ(car->pattern, 1) << "the car counts its destroyed tank";
    bool mark = false;
    // The turret's parent is the tank, so a live part whose parent is the car can be told from it.
    for (const CMover& m : world.attachedPartPool) mark |= m.state == MOVER_LIVE && m.parent == car;
    EXPECT_TRUE(mark) << "a break mark rides on the car";
}

}  // namespace
