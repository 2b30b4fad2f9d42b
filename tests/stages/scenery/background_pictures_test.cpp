// The stage-1 backgrounds drawn from the stand-in images: the sea tiled over
// the field, the building strip with its tiles stacked from the top, and the
// hatch cover strip over it, in a horizontal and an upright layout, compared
// with reference pictures.
//
// VANTACORE_WRITE_REFERENCES=1 rewrites tests/data/backgrounds_*.png instead
// of comparing (look at the pictures before keeping them).
#include "support/headless_pictures.hpp"
#include "support/player_fixture.hpp"
#include "support/standin_images.hpp"

#include "stages/stages.hpp"

namespace {

using namespace picture;

class BackgroundPictures : public HeadlessPictures {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        if (IsSkipped()) return;
        resetPlayerTestState();
        images.load(loadStage1BackgroundImages, loadStage1BossAreaImages);
    }
    void TearDown() override {
        images.release();
        resetPlayerTestState();
        HeadlessPictures::TearDown();
    }
    StandinImages images;
};

TEST_F(BackgroundPictures, SeaAndBuildingStripsOfStage1) {
    for (int layout : {0, 1}) {
        SCOPED_TRACE(layout);
        useLayout(layout);
        clearAllPools(world, false);
        ASSERT_NE(bgSeaChip01Slots[0], HANDLE_NOT_LOADED);
        spawnTiledBackgroundLayer(bgSeaChip01Slots, 1, 50, 170, 0, 0.1, 0.05, 1, 0.625, 512, 16);
        spawnTileStripLayer(bgBuilding12Slots, 4, 32, updateScrollingTileLayer, 70, -1500, 1, 1);
        spawnTileStripLayer(bgBuilding2BossHatchCoverSlots, 4, 6, updateScrollingTileLayer, 70, 120, 1, 1);
        world.stage.scrollSpeed = 4;
        for (int f = 0; f < 30; ++f) updatePool(world.backgroundPool);
        clearDrawTarget();
        resetBlendMode();
        for (int layer : {1, 2, 4, 6, 16, 22}) drawPoolLayer(world.backgroundPool, layer);
        const Picture got = present();
        int mode = 0, param = 0;
        getBlendMode(&mode, &param);
        EXPECT_EQ(mode, BLEND_NORMAL);
        EXPECT_EQ(param, 255);
        expectLikeReference(got, "backgrounds_" + std::to_string(layout));
    }
}

}  // namespace
