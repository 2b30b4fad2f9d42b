// Headless pictures of the stage-1 presentation: the ship on the raised
// catapult, the skip caption and the boss warning, in a horizontal and an
// upright layout.
#include <gtest/gtest.h>

#include <string>

#include "support/game_folder_fixture.hpp"
#include "support/headless_pictures.hpp"
#include "support/rendered_fonts.hpp"
#include "support/stage_fixture.hpp"
#include "support/standin_images.hpp"

#include "core/text/text.hpp"

namespace {

using namespace picture;

// Each test puts the world into one chosen moment, draws just the pools it names and compares the
// result with a stored reference picture. The fixture loads fonts and images around each test and
// empties the shared global world afterwards. The take-off is reached by running the real stage
// script, while the caption and the warning are spawned directly and brought to their moment by
// hand.
struct Look {
    int layout;
    int language;
    // Ends both the reference picture's name and the test's name, so it must be unique and hold
    // only letters, digits and underscores.
    const char* name;
};

class TakeOffPictures : public HeadlessPictures, public ::testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be tested again
        // here before anything is loaded.
        if (IsSkipped()) return;
        resetStageState();
        {
            TemporaryGameFolder game("vantacore-takeoff-");
            loadRenderedFonts(game);
        }
        images.load(loadCommonImages, loadStage1BackgroundImages, loadWarningImages, [] { loadShipImages(0); });
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a skipped SetUp.
        if (!isPlatformLayerReady()) return;
        clearAllPools(world, false);
        images.release();
        clearFontGlyphTables();
        timeAttackWaveIndex = 0;
        largeTankKillCount = 0;
        resetStageState();
        HeadlessPictures::TearDown();
    }
    static Picture drawPoolsAndPresent(std::initializer_list<void (*)()> pools) {
        clearDrawTarget();
        // Pools are drawn in list order, so a later one lands on top of an earlier one.
        for (auto draw : pools) draw();
        resetBlendMode();
        return present();
    }
    StandinImages images;
};

TEST_P(TakeOffPictures, TheShipRisesFromTheRaisedCatapult) {
    const Look look = GetParam();
    useLayout(look.layout);
    startStage(1, 0);
    world.stage.frame = 1;
    for (int n = 0; n < 1100; ++n) {
        world.screen(world.stage);
        updateWorld(world);
        const CMover* m = findTakeOff();
        // The take-off does not exist in the first frames, so null means keep running.
        if (m != nullptr && m->pattern >= 176) break;
    }
    ASSERT_NE(findTakeOff(), nullptr);
    expectLikeReference(drawPoolsAndPresent({[] { drawPool(world.effectPool); },
                                             [] { drawPool(world.screenFlashPool); }}),
                        std::string("takeoff_catapult_") + look.name);
}

TEST_P(TakeOffPictures, TheSkipCaptionAndTheWhiteOut) {
    const Look look = GetParam();
    useLayout(look.layout);
    settings.language = look.language;
    spawnSkipCaption();
    CMover* c = world.uiTaskPool.records + 15;
    // Proves that record 15 holds the caption before its fields are overwritten.
    ASSERT_EQ(c->onUpdate, updateSkipCaption);
    c->age = 12;
    const Picture shown = drawPoolsAndPresent({[] { drawPool(world.uiTaskPool); }});
    expectLikeReference(shown, std::string("skip_caption_") + look.name);
    // Half way through the white-out after a press.
    c->pattern = 1;
    c->alpha = 128;
    expectLikeReference(drawPoolsAndPresent({[] { drawPool(world.uiTaskPool); }}),
                        std::string("skip_whiteout_") + look.name);
}

TEST_P(TakeOffPictures, TheBossWarningWithItsTextInFull) {
    const Look look = GetParam();
    useLayout(look.layout);
    playSession.gameMode = GAME_MODE_TIME_ATTACK;  // keeps the stage's images: nothing to release
    spawnBossWarning();
    CMover* w = world.warningPool.records;
    ASSERT_EQ(w->onUpdate, updateBossWarning);
    // Only the warning's own update runs; the stage script and its frame count stand still.
    for (int i = 0; i < 230; ++i) w->onUpdate(w);
    expectLikeReference(drawPoolsAndPresent({[] { drawPool(world.warningPool); }}),
                        std::string("boss_warning_") + look.name);
}

// Four pictures per look make eight references, such as skip_caption_layout4.
INSTANTIATE_TEST_SUITE_P(TwoLooks, TakeOffPictures,
                         ::testing::Values(Look{0, 0, "layout0"}, Look{4, 5, "layout4"}),
                         [](const ::testing::TestParamInfo<Look>& info) { return std::string(info.param.name); });

}  // namespace
