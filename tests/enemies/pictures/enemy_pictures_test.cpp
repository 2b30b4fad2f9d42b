// One headless frame of the enemy layer with the stand-in data set's sheets,
// painted by drawWorld in layout 0: a flyer firing fans, bullets with their
// break trails, muzzle flashes, a charge glow
// with its sparks and the stars of a scoring sweep. Compared with
// tests/data/enemies_world.png (VANTACORE_WRITE_REFERENCES=1 rewrites it;
// look at the picture before keeping it).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "core/loop/loop.hpp"
#include "support/enemy_fixture.hpp"
#include "support/enemy_pictures.hpp"

namespace {

using namespace picture;

class EnemyPictures : public EnemyPictureTest<99> {};

void runEnemyFrames(int n) {
    for (int i = 0; i < n; ++i) {
        updatePool(world.largeEnemyPool);
        updatePool(world.attachedPartPool);
        updatePool(world.smallEnemyPool);
        updatePool(world.shadowPool);
        updatePool(world.attachedEffectPool);
        updatePool(world.flashPool);
        updatePool(world.effectPool);
        updatePool(world.effectOverflowPool);
        updatePool(world.bulletPoolA);
        updatePool(world.bulletPoolB);
        updatePool(world.muzzleFlashPool);
        updatePool(world.breakControllerPool);
    }
}

TEST_F(EnemyPictures, FlyerBulletsFlashesGlowAndSweepInTheirWorldPasses) {
    useLayout(0);
    images.load(loadCommonImages, [] { loadStageAssetGroup(1); });
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_BOOST;
    world.ship1.breakState = BREAK_ON;  // the bullets trail in break
    spawnZakoFly01(300, 60, 0, 2.0);
    runEnemyFrames(4);
    CMover* flyer = &world.smallEnemyPool.records[0];
    fireBulletFan(bullet09RSlots, 1, FLASH_RED, flyer, 0, flyer->x, flyer->y + 30, 1.570796327, 3.0, 0.3, 1.5, 1.0, 6,
                  5);
    fireBulletFan(bullet10BSlots, 1, FLASH_BLUE, flyer, 1, 470, 260, 2.6, 2.0, 0.25, 1.5, 1.2, 4, 6);
    runEnemyFrames(8);
    fireBulletFan(bullet41Slots, 1, FLASH_GREEN, flyer, 0, 360, 120, 0.8, 2.5, 0.4, 2.0, 1.0, 6, 3);
    CMover* cannon = &world.enemyPartPool.records[0];
    initMoverAt(cannon, nullptr, 250, 180, 0, 0);
    cannon->hp = 1;
    spawnChargeGlow(145, 0, 0, 1.6, 1, cannon);
    runEnemyFrames(30);
    // A scoring sweep turns the far fan into stars on its first frame.
    CMover* boss = &world.bossPool.records[0];
    initMoverAt(boss, nullptr, 470, 200, 0, 0);
    boss->killScore = 500000;
    for (CEnemyBullet& b : world.bulletPoolB) {
        if (b.state == MOVER_LIVE) cancelBulletToStars(&b, boss, 1);
    }
    runEnemyFrames(3);
    EXPECT_GT(liveRecords(world.bulletPoolA), 0);
    EXPECT_GT(liveRecords(world.flashPool), 0) << "the glow's sparks";
    expectLikeReference(drawWorldAndPresent(), "enemies_world");
}

}  // namespace
