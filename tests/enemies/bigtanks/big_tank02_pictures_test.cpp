// The stage-5 big tank at 67.8 degrees with its cross gun turned a few
// steps, its sub-cannons aiming and the first slow volley out, in the world
// draw with the stand-in sheets; compared with tests/data/big_tank02.png
// (VANTACORE_WRITE_REFERENCES=1 rewrites it; look at the picture before
// keeping it).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"
#include "support/enemy_pictures.hpp"

namespace {

using namespace picture;

class BigTank02Pictures : public EnemyPictureTest<41> {};

TEST_F(BigTank02Pictures, TheHullCarriesItsCrossGun) {
    useLayout(0);
    images.load(loadCommonImages, loadStage5EnemyImages);
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_ORIGINAL;
    stageProgress.stageNumber = 5;
    world.ship1.x = 360;
    spawnBigTank02(degree678Slots, 340, 170, 0, 0);
    const CMover* h = &world.largeEnemyPool.records[0];
    for (int n = 0; n < 12; ++n) updateWorld(world);
    ASSERT_EQ(h->onUpdate, updateBigTank02);
    EXPECT_GT(liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB), 0) << "the volleys are out";
    expectLikeReference(drawWorldAndPresent(), "big_tank02");
}

}  // namespace
