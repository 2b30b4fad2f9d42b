// The time-attack submarine: out of reach until age 60, the firing cycle
// from age 61 (the first pair at 70, a first salvo of five, the first fans
// at 120), the salvo's tube order by side, and its splash and wake draws,
// made whether or not an effect record is free.
#include <vector>

#include "core/sim/sim.hpp"
#include "support/still_enemy_world.hpp"

namespace {

class Submarine : public StillEnemyWorld {
protected:
    void SetUp() override {
        StillEnemyWorld::SetUp();
        seedRandom(11);
        world.ship1.x = 360;
        world.ship1.y = 450;
    }
    CMover* surface(double x, double y) {
        spawnSubmarine(x, y, 4.712388981, 0);
        return firstLiveRecord(world.largeEnemyPool);
    }
    static int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }
    static int liveMissiles() {
        int n = 0;
        for (const CEnemy& e : world.smallEnemyPool) n += e.state == MOVER_LIVE && e.onUpdate == updateHomingMissile;
        return n;
    }
};

TEST_F(Submarine, ItCannotBeHitBeforeSixtyAndIsDrawnWholeFromThen) {
    CMover* s = surface(360, 150);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->hp, SUBMARINE_HIT_POINTS);
    for (int n = 0; n < 60; ++n) {
        EXPECT_EQ(s->noCollision, 1) << s->age;
        EXPECT_EQ(s->onDraw, drawSubmergedSubmarine) << s->age;
        s->onUpdate(s);
    }
    EXPECT_EQ(s->age, 60);
    EXPECT_EQ(s->alpha, 0) << "faded in by 10 a frame";
    s->onUpdate(s);
    EXPECT_EQ(s->noCollision, 0);
    EXPECT_EQ(s->onDraw, drawSurfacedSubmarine);
}

// What the first cycle fires, by the age after the motion step.
TEST_F(Submarine, ItsFirstCycleFiresAPairAtSeventyFiveMissilesAndItsFirstFansAtOneHundredTwenty) {
    CMover* s = surface(360, 150);
    std::vector<int> bulletAges, missileAges;
    int bullets = 0, missiles = 0;
    while (s->age < 121) {
        s->onUpdate(s);
        const int b = liveBullets();
        const int m = liveMissiles();
        for (int k = bullets; k < b; ++k) bulletAges.push_back(s->age);
        for (int k = missiles; k < m; ++k) missileAges.push_back(s->age);
        bullets = b;
        missiles = m;
    }
    ASSERT_FALSE(bulletAges.empty());
    EXPECT_EQ(bulletAges.front(), 70) << "the first downward pair";
    EXPECT_EQ(missileAges, (std::vector<int>{62, 64, 66, 68, 70})) << "phase 60 falls on age 60";
    int fans = 0;
    for (const int age : bulletAges) fans += age >= 120;
    EXPECT_EQ(fans, 8) << "eight fan points at age 120";
}

TEST_F(Submarine, ASalvoStartsFromTheTubeNearerTheMiddle) {
    struct Case {
        double x, pan;
        int firstTube;
    };
    for (const Case& c : {Case{300, 0, 0}, Case{360, 0, 0}, Case{361, 0, 5}, Case{400, 50, 0}, Case{300, -70, 5}}) {
        EXPECT_EQ(submarineTubeOf(c.x, c.pan, 0), c.firstTube) << c.x << " " << c.pan;
        EXPECT_EQ(submarineTubeOf(c.x, c.pan, 5), 5 - c.firstTube);
    }
    CMover* s = surface(300, 150);
    while (s->age < 62) s->onUpdate(s);
    const CMover* m = nullptr;
    for (CEnemy& e : world.smallEnemyPool)
        if (e.state == MOVER_LIVE && e.onUpdate == updateHomingMissile) m = &e;
    ASSERT_NE(m, nullptr);
    // The first salvo begins at its second missile (phase 62): tube 1.
    EXPECT_DOUBLE_EQ(m->angle, -74 * SINGLE_PI / 180);
    EXPECT_DOUBLE_EQ(m->historyX[0], s->x + 12);
}

// Ten draws a frame for the wakes and five more while surfacing, also with
// every effect record taken.
TEST_F(Submarine, ItDrawsItsSplashAndWakeNumbersEveryFrameWithOrWithoutRecords) {
    for (const bool full : {false, true}) {
        clearEnemyPools();
        if (full) {
            for (CMover& r : world.effectPool) r.state = MOVER_LIVE;
            for (CMover& r : world.effectOverflowPool) r.state = MOVER_LIVE;
            for (CMover& r : world.screenFlashPool) r.state = MOVER_LIVE;
        }
        CMover* s = surface(360, 150);
        ASSERT_NE(s, nullptr);
        RandomGenerator before = randomGenerator;
        s->onUpdate(s);
        EXPECT_EQ(drawsSince(before), 15) << "surfacing, full " << full;
        while (s->age < 45) s->onUpdate(s);
        before = randomGenerator;
        s->onUpdate(s);
        EXPECT_EQ(drawsSince(before), 10) << "surfaced, full " << full;
        for (CMover& r : world.effectPool) r.state = MOVER_FREE;
        for (CMover& r : world.effectOverflowPool) r.state = MOVER_FREE;
        for (CMover& r : world.screenFlashPool) r.state = MOVER_FREE;
    }
}

}  // namespace
