// Headless pictures of the stage result during the count: the banner, the
// labels with their lines, the praise word and the bonus total, in English
// in a horizontal layout and in Polish in an upright one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "support/game_folder_fixture.hpp"
#include "support/headless_pictures.hpp"
#include "support/rendered_fonts.hpp"
#include "support/stage_fixture.hpp"
#include "support/standin_images.hpp"

#include "core/text/text.hpp"
#include "player/stars/stars.hpp"

namespace {

using namespace picture;

struct Look {
    int layout;
    int language;
    const char* name;
};

class ResultPictures : public HeadlessPictures, public ::testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        if (IsSkipped()) return;
        resetStageState();
        {
            TemporaryGameFolder game("vantacore-result-");
            loadRenderedFonts(game);
        }
        images.load(loadCommonImages, [] { loadScreenAssetGroup(12); });
    }
    void TearDown() override {
        if (!isPlatformLayerReady()) return;
        clearAllPools(world, false);
        images.release();
        clearFontGlyphTables();
        resetStageState();
        HeadlessPictures::TearDown();
    }
    StandinImages images;
};

TEST_P(ResultPictures, TheTallyCountingAfterAStage) {
    const Look look = GetParam();
    useLayout(look.layout);
    settings.language = look.language;
    ASSERT_NE(stageClearScreenBgSlots[0], 0);
    world.ship1.shipDraw = world.ship2.shipDraw = noShipOperation;
    playSession.gameMode = GAME_MODE_ORIGINAL;
    stageProgress.stageNumber = 3;
    stageProgress.noMissFlag = 1;
    scoreCounters.itemCounters[0] = 123;
    scoreCounters.itemCounters[1] = 4567;
    CMover* r = startStageClear();
    ASSERT_NE(r, nullptr);
    // The wait, then the tally to a few frames into the count.
    for (int f = 0; f < 40 + 290; ++f) updatePool(world.uiTaskPool);
    ASSERT_EQ(r->onUpdate, runBonusTally);
    frameCounter = 8;
    // The interface pool alone: the result screen without the HUD around it.
    clearDrawTarget();
    drawPool(world.uiTaskPool);
    resetBlendMode();
    expectLikeReference(present(), look.name);
}

INSTANTIATE_TEST_SUITE_P(TwoLooks, ResultPictures,
                         ::testing::Values(Look{0, 0, "stage_result_english_layout0"},
                                           Look{4, 7, "stage_result_polish_layout4"}),
                         [](const ::testing::TestParamInfo<Look>& info) { return std::string(info.param.name); });

}  // namespace
