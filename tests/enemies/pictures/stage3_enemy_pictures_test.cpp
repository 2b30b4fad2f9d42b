// The worm's chain curling behind its circling head and an open large
// rafflesia, in the world draw with the stand-in sheets; compared with
// tests/data/worm_chain.png and tests/data/rafflesia_large_open.png
// (VANTACORE_WRITE_REFERENCES=1 rewrites them; look at each picture before
// keeping it).
#include <gtest/gtest.h>

#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"
#include "support/enemy_pictures.hpp"

namespace {

using namespace picture;

class Stage3EnemyPictures : public EnemyPictureTest<33> {
protected:
    void SetUp() override {
        EnemyPictureTest<33>::SetUp();
        savedGroup = currentStageAssetGroup;
    }
    void TearDown() override {
        currentStageAssetGroup = savedGroup;
        EnemyPictureTest<33>::TearDown();
    }
    void loadStage3Enemies() {
        useLayout(0);
        // Loaded at once (the groups' own loads run in the background),
        // the large flower's too, so its spawn finds them in place.
        images.load(loadCommonImages, loadRafflesiaImages, loadWormEnemyImages,
                    [] { runAssetList(group10003List); });
        world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
        playSession.gameMode = GAME_MODE_TIME_ATTACK;  // nothing fires: the enemies alone
        stageProgress.stageNumber = 3;
    }
    int savedGroup = -1;
};

TEST_F(Stage3EnemyPictures, TheWormsChainCurlsBehindItsCirclingHead) {
    loadStage3Enemies();
    spawnWorm01(440, 60, 2.0, 1);
    for (int n = 0; n < 230; ++n) updateWorld(world);
    EXPECT_EQ(liveRecords(world.smallEnemyPool), WORM_SEGMENTS + 1);
    expectLikeReference(drawWorldAndPresent(), "worm_chain");
}

TEST_F(Stage3EnemyPictures, TheLargeRafflesiaOpensWithItsSmallAndMediumSisters) {
    loadStage3Enemies();
    spawnRafflesiaLarge(360, 200);
    spawnRafflesiaSmall(230, 120);
    spawnRafflesiaMedium(490, 120);
    ASSERT_FALSE(isHandleSlotEmpty(baseLSlots[0]));
    CMover* large = firstLiveRecord(world.largeEnemyPool);
    for (int n = 0; n < 100 && large->onDraw != drawRafflesiaOpen; ++n) updateWorld(world);
    ASSERT_EQ(large->onDraw, drawRafflesiaOpen);
    expectLikeReference(drawWorldAndPresent(), "rafflesia_large_open");
}

}  // namespace
