// An open star fortress of UNLIMITED firing its eight lasers and its
// turret's fans, with its engine flames, in the world draw with the
// stand-in sheets; compared with tests/data/middle_enemy02_lasers.png
// (VANTACORE_WRITE_REFERENCES=1 rewrites it; look at the picture before
// keeping it).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"
#include "support/enemy_pictures.hpp"

namespace {

using namespace picture;

class MiddleEnemyPictures : public EnemyPictureTest<32> {};

TEST_F(MiddleEnemyPictures, TheOpenFortressFiresItsLasersAndFans) {
    useLayout(0);
    images.load(loadCommonImages, [] { loadStageAssetGroup(1); });
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_UNLIMITED;
    spawnMiddleEnemy02(360, 170, 0, 0);
    CMover* e = &world.middleEnemyPool.records[0];
    for (int n = 0; n < 400 && e->onUpdate != fightMiddleEnemy02; ++n) updateWorld(world);
    ASSERT_EQ(e->onUpdate, fightMiddleEnemy02);
    for (int n = 0; n < 12; ++n) updateWorld(world);
    EXPECT_EQ(liveRecords(world.attachedEffectPool), 8) << "the eight laser roots";
    expectLikeReference(drawWorldAndPresent(), "middle_enemy02_lasers");
}

}  // namespace
