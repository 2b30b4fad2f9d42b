// A big tank's burning wreck in the world draw, with the stand-in sheets:
// red-tinted hull, smoke, flares and rings, compared with
// tests/data/big_tank_wreck.png (VANTACORE_WRITE_REFERENCES=1 rewrites it;
// look at the picture before keeping it).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"
#include "support/enemy_pictures.hpp"

namespace {

using namespace picture;

class BigTankPictures : public EnemyPictureTest<31> {};

TEST_F(BigTankPictures, TheWreckBurnsRedWithSmokeAndFlares) {
    useLayout(0);
    images.load(loadCommonImages, [] { loadStageAssetGroup(1); });
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_ORIGINAL;
    spawnBigTank45(noOperationCallback, 360, 200, 0, 0, 5);
    CMover* h = &world.largeEnemyPool.records[0];
    for (int n = 0; n < 10; ++n) updateWorld(world);
    damageMover(h, h->hp, 0, 0);
    // The death explosion's sprites, pieces and stars off the picture: the
    // wreck's own smoke, flares and rings stay.
    updateWorld(world);
    clearPool(world.effectPool);
    clearPool(world.effectOverflowPool);
    clearPool(world.stageSpritePool);
    clearPool(world.scoreStarPoolA);
    clearPool(world.scoreStarPoolB);
    for (int n = 0; n < 45; ++n) updateWorld(world);
    ASSERT_EQ(h->onUpdate, updateBigTankWreck);
    EXPECT_GT(h->brightness, 100) << "the wreck glows";
    expectLikeReference(drawWorldAndPresent(), "big_tank_wreck");
}

}  // namespace
