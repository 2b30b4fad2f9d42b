// The sinking wreck of middle enemy 12 in the world draw with the stand-in
// sheets: the red-tinted hull, its small explosions and their rings,
// compared with tests/data/middle_enemy12_wreck.png
// (VANTACORE_WRITE_REFERENCES=1 rewrites it; look at the picture before
// keeping it).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"
#include "support/enemy_pictures.hpp"

namespace {

using namespace picture;

class SinkingPictures : public EnemyPictureTest<33> {};

TEST_F(SinkingPictures, TheWarshipSinksRedWithSmallExplosions) {
    useLayout(0);
    // The stage-5 enemy images at once: the stage group would load them in the background.
    images.load(loadCommonImages, loadStage5EnemyImages);
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_ORIGINAL;
    spawnMiddleEnemy12(360, 200, 0, 0);
    CMover* e = &world.bossPool.records[0];
    for (int n = 0; n < 4; ++n) updateWorld(world);
    damageMover(e, e->hp, 0, 0);
    // The death explosion's sprites, pieces and stars off the picture: the
    // wreck's own explosions stay.
    updateWorld(world);
    clearPool(world.effectPool);
    clearPool(world.effectOverflowPool);
    clearPool(world.stageSpritePool);
    clearPool(world.scoreStarPoolA);
    clearPool(world.scoreStarPoolB);
    clearPool(world.starItemPool);
    clearPool(world.hitStarPool);
    for (int n = 0; n < 14; ++n) updateWorld(world);
    ASSERT_EQ(e->onUpdate, runEnemySinkingDeath);
    EXPECT_EQ(e->age, 15);
    expectLikeReference(drawWorldAndPresent(), "middle_enemy12_wreck");
}

}  // namespace
