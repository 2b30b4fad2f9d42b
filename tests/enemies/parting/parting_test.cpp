#include "support/enemy_fixture.hpp"

namespace {

// BOOST in break with a full gauge; an enemy 300 px above the ship.
class PartingShots : public EnemyWorld {
protected:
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
    fireAtShip(enemy, PARTING_FAN_SEVEN);
    EXPECT_EQ(liveRecords(world.bulletPoolA), 1);
}

}  // namespace
