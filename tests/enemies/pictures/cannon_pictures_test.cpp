// One headless frame of the stage-2 map cannons with the stand-in data set's
// sheets, painted by drawWorld in layout 0: a hovering platform on its two
// thruster flares over its shadow, its four-barrel turret firing, a second
// platform that has lost its turret and a ground base with its turret (the
// play field only).
// Compared with tests/data/map_cannons.png (VANTACORE_WRITE_REFERENCES=1
// rewrites it; look at the picture before keeping it).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "core/loop/loop.hpp"
#include "support/enemy_fixture.hpp"
#include "platform/loading.hpp"
#include "support/enemy_pictures.hpp"

namespace {

using namespace picture;

class CannonPictures : public EnemyPictureTest<7> {};

void runCannonFrames(int n) {
    for (int i = 0; i < n; ++i) {
        updatePool(world.largeEnemyPool);
        updatePool(world.attachedPartPool);
        updatePool(world.smallEnemyPool);
        updatePool(world.enemyPartPool);
        updatePool(world.shadowPool);
        updatePool(world.effectPool);
        updatePool(world.effectOverflowPool);
        updatePool(world.bulletPoolA);
        updatePool(world.bulletPoolB);
        updatePool(world.muzzleFlashPool);
    }
}

TEST_F(CannonPictures, PlatformsAndABaseWithTheirTurretsInTheirWorldPasses) {
    useLayout(0);
    // The stage-2 enemy images at once: the stage group would load them in the background.
    images.load(loadCommonImages, loadStage2EnemyImages);
    ASSERT_FALSE(isHandleLoading(mapCannon02BaseSlots[0]));
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_UNLIMITED;
    spawnMapCannon02(300, 120);
    spawnMapCannon02(440, 200);
    spawnMapCannon03(260, 240);
    runCannonFrames(20);
    CMover* second = &world.smallEnemyPool.records[1];
    damageMover(second, 200, 0, 0);  // its turret goes in the next pass
    runCannonFrames(13);
    EXPECT_EQ(second->pattern, 1);
    EXPECT_GT(liveRecords(world.bulletPoolA), 0);
    expectLikeReference(playFieldOnly(drawWorldAndPresent()), "map_cannons");
}

}  // namespace
