// The gunship of ORIGINAL patrolling with its eight bits out on their
// circle, its engine flames lit and the bits' glows pulsing, in the world
// draw with the stand-in sheets; compared with
// tests/data/middle_enemy13_bits.png (VANTACORE_WRITE_REFERENCES=1 rewrites
// it; look at the picture before keeping it).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"
#include "support/enemy_pictures.hpp"

namespace {

using namespace picture;

class MiddleEnemy13Pictures : public EnemyPictureTest<13> {};

TEST_F(MiddleEnemy13Pictures, TheGunshipPatrolsRingedByItsBits) {
    useLayout(0);
    images.load(loadCommonImages, loadStage5SecondEnemyImages);
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_ORIGINAL;
    spawnMiddleEnemy13(360, 100, 0, 0);
    CMover* e = &world.middleEnemyPool.records[0];
    for (int n = 0; n < 21 + 90; ++n) updateWorld(world);
    ASSERT_EQ(e->onUpdate, patrolMiddleEnemy13);
    EXPECT_EQ(liveRecords(world.smallEnemyPool), MIDDLE_ENEMY13_BITS);
    expectLikeReference(drawWorldAndPresent(), "middle_enemy13_bits");
}

}  // namespace
