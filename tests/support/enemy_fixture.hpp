#pragma once
// A clean play for the enemy tests: the scoring fixture's state (one player
// in stage 1 of ORIGINAL, standard rules), the enemy words at zero, no boost
// and the fire hold off; the ship parked at the bottom centre.
#include "enemies/enemies.hpp"
#include "player/hud/hud.hpp"
#include "support/effects_fixture.hpp"
#include "support/scoring_fixture.hpp"

inline void resetEnemyWorld() {
    resetScoringWords();
    enemyState = EnemyState{};
    bigTankState = BigTankState{};
    middleEnemy04State = MiddleEnemy04State{};
    mapTankState = MapTankState{};
    middleEnemy10State = MiddleEnemy10State{};
    latestBulletCancel = nullptr;
    enemyFireHold = 0;
    scoreCounters.stageBoostCount = 0;
    // The HUD words a BOOST break moves (the pictures show them).
    scoreCounters.boostCount = 0;
    scoreCounters.boostPending = 0;
    breakMeter.breakReserve = 0;
    hudState.breakWarningCue = 0;
    hudState.breakHudAlpha = 0;
    for (auto& lamps : hudState.breakLamps)
        for (double& lamp : lamps) lamp = 0;
    hudState.breakIndicator[0] = hudState.breakIndicator[1] = 0;
    hudState.lockFlash[0] = hudState.lockFlash[1] = 0;
    hudState.panelSlide = 0;
    scoreCounters.killCount = 0;
    breakMeter.breakGaugeLine = 921;
    world.ship1.x = 360;
    world.ship1.y = 400;
}

template <class T, int N>
int liveRecords(Pool<T, N>& pool) {
    int n = 0;
    for (T& r : pool) n += r.state == MOVER_LIVE;
    return n;
}

template <class T, int N>
T* firstLiveRecord(Pool<T, N>& pool) {
    for (T& r : pool)
        if (r.state == MOVER_LIVE) return &r;
    return nullptr;
}

class EnemyWorld : public ::testing::Test {
protected:
    void SetUp() override { resetEnemyWorld(); }
    void TearDown() override { resetEnemyWorld(); }
};

// Every pool empty and both order lists cleared.
inline void clearEnemyPools() {
    clearAllPools(world, false);
    wipeFreeRecords(world);  // and what the records kept from earlier tests
    world.largeEnemyOrder.clear();
    world.smallEnemyOrder.clear();
}

// The enemy world on still ground (no scroll, no pans) with every pool
// empty; the pools are emptied and the stage context put back after.
class StillGroundWorld : public EnemyWorld {
protected:
    void SetUp() override {
        savedStage = world.stage;
        world.stage.scrollSpeed = 0;
        world.stage.panSpeedA = world.stage.panSpeedB = 0;
        EnemyWorld::SetUp();
        clearEnemyPools();
    }
    void TearDown() override {
        EnemyWorld::TearDown();
        clearEnemyPools();
        world.stage = savedStage;
    }
    // The next case of a table starts as the test did.
    void startCase() {
        resetEnemyWorld();
        clearEnemyPools();
    }
    StageContext savedStage;
};
