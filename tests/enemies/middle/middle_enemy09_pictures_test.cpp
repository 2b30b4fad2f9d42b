// The carrier risen to the middle of the field with its mini cannons and
// its heavy deck tank, the engine flashes lit, in the world draw with the
// stand-in sheets; compared with tests/data/middle_enemy09.png
// (VANTACORE_WRITE_REFERENCES=1 rewrites it; look at the picture before
// keeping it).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"
#include "support/enemy_pictures.hpp"

namespace {

using namespace picture;

class MiddleEnemy09Pictures : public EnemyPictureTest<9> {};

TEST_F(MiddleEnemy09Pictures, TheCarrierFliesWithItsDeckTank) {
    useLayout(0);
    images.load(loadCommonImages, loadStage4EnemyImages);
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_ORIGINAL;
    stageProgress.stageNumber = 4;
    world.ship1.x = 300;
    spawnMiddleEnemy09(1, 360, 300, 0, -6);
    const CMover* e = &world.largeEnemyPool.records[0];
    for (int n = 0; n < 30; ++n) updateWorld(world);
    ASSERT_EQ(e->onUpdate, updateMiddleEnemy09);
    ASSERT_NE(e->children[MIDDLE_ENEMY09_TANK_SLOT], nullptr);
    EXPECT_EQ(e->children[MIDDLE_ENEMY09_TANK_SLOT]->images, tank02BaseSlots);
    expectLikeReference(drawWorldAndPresent(), "middle_enemy09");
}

}  // namespace
