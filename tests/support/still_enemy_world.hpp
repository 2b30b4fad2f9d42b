#pragma once
// The enemy world with a still stage context and empty pools, the random
// generator and the serial counter put back after.
#include "core/sim/sim.hpp"
#include "support/enemy_fixture.hpp"

class StillEnemyWorld : public EnemyWorld {
protected:
    void SetUp() override {
        EnemyWorld::SetUp();
        savedStage = world.stage;
        savedRandom = randomGenerator;
        savedSerial = serialCounter;
        world.stage = StageContext{};
        clearAllPools(world, false);
        wipeFreeRecords(world);  // and what the records kept from earlier tests
    }
    void TearDown() override {
        clearAllPools(world, false);
        wipeFreeRecords(world);  // and what the records kept from earlier tests
        world.stage = savedStage;
        randomGenerator = savedRandom;
        serialCounter = savedSerial;
        EnemyWorld::TearDown();
    }
    StageContext savedStage;
    RandomGenerator savedRandom;
    int savedSerial = 0;
};
