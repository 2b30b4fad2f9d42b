#pragma once
// One large enemy spawned into an otherwise empty stage 1 of ORIGINAL, the
// first ship parked below it holding the shot button, the whole world
// update run frame by frame. The world's state digest after every frame,
// and what the enemy's life came to.
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

#include "core/draw/draw.hpp"
#include "player/hud/hud.hpp"
#include "replay/replay.hpp"
#include "support/enemy_fixture.hpp"

struct LargeEnemyRun {
    std::vector<std::uint64_t> digests;
    int deathFrame = -1;    // the frame its destroyed callback ran in
    int releaseFrame = -1;  // the frame its record was released in
    int kills = 0;
    std::int32_t score = 0;
};

// Every record and both ships as new, serial 0 (the ships' serials too),
// the enemy fixture's words, no shake or slow motion: two runs from here
// play the same game.
inline void startCleanEnemyRun() {
    forEachPool(world, [](auto& pool) {
        for (auto& record : pool.records) record = std::remove_reference_t<decltype(record)>{};
    });
    world.ship1 = CMyShip{};
    world.ship2 = CMyShip{};
    serialCounter = 0;
    resetEnemyWorld();
    shakeOffset = ShakeOffset{};
    shakeMaxPower = 0;
    clearSlowMotionState();
    replayState.replayFrame = 0;
}

// spawn makes the enemy; body finds its record; destroyed tells a wreck or a
// released record from the living enemy.
inline LargeEnemyRun runLargeEnemy(const std::function<void()>& spawn, const std::function<CMover*()>& body,
                                   const std::function<bool(const CMover*)>& destroyed, double shipX, int frames) {
    startCleanEnemyRun();
    world.ship1.x = shipX;
    world.ship1.y = 420;
    seedRandom(2024);
    spawn();
    CMover* e = body();
    LargeEnemyRun run;
    for (int f = 1; f <= frames; ++f) {
        inputRecords[0].previous = inputRecords[0].current;
        inputRecords[0].current = SHOT_BUTTON;
        updateWorld(world);
        run.digests.push_back(stateDigest(world));
        if (run.deathFrame < 0 && destroyed(e)) {
            run.deathFrame = f;
        }
        if (run.releaseFrame < 0 && e->state != MOVER_LIVE) {
            run.releaseFrame = f;
        }
    }
    run.kills = scoreCounters.killCount;
    run.score = runningResult.score.low;
    return run;
}

// The run leaves the world as the enemy fixture left it, every pool empty.
class LargeEnemyRuns : public ::testing::Test {
protected:
    void SetUp() override {
        savedStage = world.stage;
        savedRandom = randomGenerator;
        savedSerial = serialCounter;
        savedShake = shakeOffset;
        savedShakePower = shakeMaxPower;
    }
    void TearDown() override {
        // The run's records go too: a later test must not find them live.
        clearEnemyPools();
        resetEnemyWorld();
        world.stage = savedStage;
        randomGenerator = savedRandom;
        serialCounter = savedSerial;
        shakeOffset = savedShake;
        shakeMaxPower = savedShakePower;
    }
    StageContext savedStage;
    RandomGenerator savedRandom;
    int savedSerial = 0;
    ShakeOffset savedShake{};
    int savedShakePower = 0;
};
