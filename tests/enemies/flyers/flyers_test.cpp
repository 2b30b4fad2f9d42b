#include <cmath>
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
        f->vy = 3.0;  // keep it in its entry phase
        const int before = liveRecords(world.bulletPoolA);
        f->onUpdate(f);
        f->x = x;
        f->y = y;
        if (liveRecords(world.bulletPoolA) > before) ages.push_back(f->age);
    }
    return ages;
}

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
        EXPECT_EQ(zakoFly01FiringAges(c.x, c.y, 85), c.ages);
    }
}

TEST_F(SmallFlyers, ZakoFly01TurnsBackAtOnceWhenSlowAndClimbsAway) {
    playSession.gameMode = GAME_MODE_BOOST;
    stageProgress.stageNumber = 5;
    spawnZakoFly01(360, 100, 0, 0.5);
    CMover* f = &world.smallEnemyPool.records[0];
    EXPECT_EQ(f->killScore, 340);
    f->onUpdate(f);
    EXPECT_EQ(f->onUpdate, leaveZakoFly01);
    EXPECT_DOUBLE_EQ(f->vy, -0.5);
    for (int n = 0; n < 60; ++n) f->onUpdate(f);
    EXPECT_EQ(liveRecords(world.bulletPoolA), 0) << "it never fired";
    EXPECT_NEAR(f->vy, -0.5 * std::pow(1.0399999618530273, 60), 1e-9);
    EXPECT_DOUBLE_EQ(f->angle, 4.71238911151886) << "its nose turned up and stays there";
}

TEST_F(SmallFlyers, ZakoFly02HomesAtTheTruncatedSpeedThenCruises) {
    spawnZakoFly02(360, 100, 3.9);
    CMover* f = &world.smallEnemyPool.records[0];
    EXPECT_DOUBLE_EQ(f->vy, 2.0) << "straight down before its first update";
    f->onUpdate(f);
    EXPECT_NEAR(std::hypot(f->vx, f->vy), 3.0, 1e-12);
    for (int n = 0; n < 50; ++n) f->onUpdate(f);
    EXPECT_EQ(f->onUpdate, cruiseZakoFly02);
}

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

}  // namespace
