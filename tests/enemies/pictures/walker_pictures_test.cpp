// Headless frames of the stage-3 walkers and of a laser cannon with the
// stand-in data set's sheets, painted by drawWorld in layout 0 (the play
// field only): the six rows of a SpiderTank01 walk side by side with their
// turrets (two rows of three), a walking "V" tank drawing its own turret
// and a SpiderTank02;
// and a laser cannon of UNLIMITED firing its three red lasers.
// Compared with tests/data/spider_walk.png and tests/data/laser_cannon.png
// (VANTACORE_WRITE_REFERENCES=1 rewrites them; look at the pictures before
// keeping them).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "core/loop/loop.hpp"
#include "platform/loading.hpp"
#include "support/enemy_fixture.hpp"
#include "support/enemy_pictures.hpp"

namespace {

using namespace picture;

class WalkerPictures : public EnemyPictureTest<11> {};

constexpr double DOWN = 1.570796327;

// No ship drawn, the ship parked where the turrets aim, the ground still.
void stillGround(double shipX, double shipY) {
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    world.ship1.x = shipX;
    world.ship1.y = shipY;
    world.stage.scrollSpeed = 0;
    world.stage.panSpeedA = world.stage.panSpeedB = 0;
}

void groundFrames(int n) {
    for (int i = 0; i < n; ++i) {
        updatePool(world.largeEnemyPool);
        updatePool(world.attachedPartPool);
        updatePool(world.effectPool);
        updatePool(world.bulletPoolA);
        updatePool(world.bulletPoolB);
        updatePool(world.muzzleFlashPool);
        updatePool(world.attachedEffectPool);
        updatePool(world.bigBlastPool);
    }
}

TEST_F(WalkerPictures, SpiderTankWalkCycle) {
    useLayout(0);
    images.load(loadCommonImages, loadStage3EnemyImages);
    ASSERT_FALSE(isHandleLoading(spiderTank01BaseSlots[0]));
    stillGround(360, 470);
    playSession.gameMode = GAME_MODE_TIME_ATTACK;  // no bullets in the picture
    // Row k of the walk, each frozen facing down.
    CMover* row[6];
    for (int k = 0; k < 6; ++k) {
        row[k] = spawnSpiderTank01(noOperationCallback, 270 + 110 * (k % 3), k < 3 ? 70 : 160, DOWN, 0, 0);
        ASSERT_NE(row[k], nullptr);
        row[k]->animSpeed = 99999;
        row[k]->frame = 16 + 32 * k;
    }
    spawnSpiderTank01(noOperationCallback, 300, 290, 0.4, 0.3, 1);
    spawnSpiderTank02(noOperationCallback, 460, 300, 2.6, 0.3);
    groundFrames(40);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(row[k]->frame, 16 + 32 * k);
    expectLikeReference(playFieldOnly(drawWorldAndPresent()), "spider_walk");
}

TEST_F(WalkerPictures, LaserCannonFiring) {
    useLayout(0);
    images.load(loadCommonImages, loadStage2EnemyImages);
    ASSERT_FALSE(isHandleLoading(laserCannon01Slots[0]));
    stillGround(300, 440);
    playSession.gameMode = GAME_MODE_UNLIMITED;
    CMover* c = spawnLaserCannon(380, 110);
    ASSERT_NE(c, nullptr);
    groundFrames(175);
    EXPECT_EQ(liveRecords(world.attachedEffectPool), 3) << "three laser roots";
    expectLikeReference(playFieldOnly(drawWorldAndPresent()), "laser_cannon");
}

}  // namespace
