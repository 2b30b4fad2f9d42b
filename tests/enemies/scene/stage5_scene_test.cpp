// A stage-5-like scene of the gunship with its bits, parachute tanks falling
// on it and touring bits rising from the bottom edge, against a ship parked
// low holding its shot: per-frame digests equal on a second run. Late in
// the scene the boss section's scroll comes to rest and the touring bits
// hurry off.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "stages/stages.hpp"
#include "support/large_enemy_run.hpp"

namespace {

constexpr int SCENE_FRAMES = 900;
constexpr int SCROLL_STOP_FRAME = 650;

struct SceneRun {
    std::vector<std::uint64_t> digests;
    int bitsOut = -1;      // the frame the gunship's bits came out
    int bitsLost = 0;      // of the gunship's eight, destroyed or let go
    int gunshipHp = 0;     // at the end of its patrol, or when it was destroyed
    bool gunshipDown = false;
    int kills = 0;
};

void spawnScene(int frame) {
    if (frame == 1) spawnMiddleEnemy13(360, -80, 0, 6);
    if (frame % 90 == 30 && frame < 600) spawnTank01Listed(280 + frame % 160, -20, 0, 1.0);
    if (frame == 300) spawnBit(260, 560, 0, -13);
    if (frame == 340) spawnBit(460, 560, 0.5, -13);
}

SceneRun runScene() {
    startCleanEnemyRun();
    stageProgress.stageNumber = 5;
    world.screen = noOperationScript;
    world.ship1.x = 360;
    world.ship1.y = 430;
    seedRandom(555);
    SceneRun run;
    CMover* e = &world.middleEnemyPool.records[0];
    for (int f = 1; f <= SCENE_FRAMES; ++f) {
        if (f == SCROLL_STOP_FRAME) world.screen = stage5ExtraBossSection;
        spawnScene(f);
        inputRecords[0].previous = inputRecords[0].current;
        inputRecords[0].current = SHOT_BUTTON;
        const bool patrolling = e->onUpdate == patrolMiddleEnemy13;
        updateWorld(world);
        run.digests.push_back(stateDigest(world));
        if (run.bitsOut < 0 && e->onUpdate == patrolMiddleEnemy13) run.bitsOut = f;
        if (patrolling && e->onUpdate == sinkMiddleEnemy13) run.gunshipDown = true;
        if (e->onUpdate == patrolMiddleEnemy13) run.gunshipHp = e->hp;
    }
    for (int slot = 0; slot < MIDDLE_ENEMY13_BITS; ++slot) {
        const CMover* bit = e->children[slot];
        run.bitsLost += bit == nullptr || bit->state != MOVER_LIVE;
    }
    run.kills = scoreCounters.killCount;
    return run;
}

class Stage5Scene : public LargeEnemyRuns {
protected:
    void SetUp() override {
        LargeEnemyRuns::SetUp();
        savedScreen = world.screen;
        savedStageNumber = stageProgress.stageNumber;
    }
    void TearDown() override {
        world.screen = savedScreen;
        stageProgress.stageNumber = savedStageNumber;
        LargeEnemyRuns::TearDown();
    }
    ScreenFunction savedScreen = nullptr;
    int savedStageNumber = 0;
};

TEST_F(Stage5Scene, TheGunshipItsBitsAndTheParachuteTanksRunTheSameTwice) {
    const SceneRun first = runScene();
    EXPECT_EQ(first.bitsOut, 21) << "21 frames of arrival";
    EXPECT_GT(first.bitsLost, 0);
    EXPECT_LT(first.gunshipHp, 64000) << "shot, or cut by its bits";
    EXPECT_GT(first.kills, 3);
    const SceneRun second = runScene();
    EXPECT_EQ(second.bitsLost, first.bitsLost);
    EXPECT_EQ(second.gunshipHp, first.gunshipHp);
    EXPECT_EQ(second.gunshipDown, first.gunshipDown);
    EXPECT_EQ(second.kills, first.kills);
    ASSERT_EQ(first.digests.size(), second.digests.size());
    for (std::size_t i = 0; i < first.digests.size(); ++i)
        ASSERT_EQ(first.digests[i], second.digests[i]) << "the runs part at frame " << i + 1;
}

}  // namespace
