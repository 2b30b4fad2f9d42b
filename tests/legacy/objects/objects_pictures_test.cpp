// Pictures of the legacy viewer's boss warning with its older cuts (end caps
// centred, one band cut a row, the running band in four cuts), beside the
// game's own in tests/data/boss_warning_*.png.
#include <gtest/gtest.h>

#include <string>

#include "core/text/text.hpp"
#include "legacy/legacy.hpp"
#include "support/game_folder_fixture.hpp"
#include "support/headless_pictures.hpp"
#include "support/rendered_fonts.hpp"
#include "support/stage_fixture.hpp"
#include "support/standin_images.hpp"

namespace {

using namespace picture;

struct Look {
    int layout;
    int age;
    const char* name;
};

class BossWarningPicturesV103 : public HeadlessPictures, public ::testing::WithParamInterface<Look> {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        if (IsSkipped()) return;
        resetStageState();
        images.load(loadCommonImages, loadWarningImages);
        useProgramForm(LEGACY_PROGRAM);
    }
    void TearDown() override {
        useProgramForm(GAME_PROGRAM);
        if (!isPlatformLayerReady()) return;
        clearAllPools(world, false);
        images.release();
        resetStageState();
        HeadlessPictures::TearDown();
    }
    StandinImages images;
};

TEST_P(BossWarningPicturesV103, TheWarningInTheViewersCuts) {
    const Look look = GetParam();
    useLayout(look.layout);
    playSession.gameMode = GAME_MODE_TIME_ATTACK;  // keeps the stage's images: nothing to release
    spawnBossWarning();
    CMover* w = world.warningPool.records;
    ASSERT_EQ(w->onUpdate, updateBossWarning);
    ASSERT_EQ(w->onDraw, drawBossWarning) << "the game's draw callback, with the program's cuts";
    for (int i = 0; i < look.age; ++i) w->onUpdate(w);
    clearDrawTarget();
    drawPool(world.warningPool);
    resetBlendMode();
    expectLikeReference(present(), std::string("legacy/boss_warning_") + look.name);
}

INSTANTIATE_TEST_SUITE_P(TwoLooks, BossWarningPicturesV103,
                         ::testing::Values(Look{0, 230, "layout0"}, Look{4, 230, "layout4"}, Look{0, 19, "age19_layout0"}),
                         [](const ::testing::TestParamInfo<Look>& info) { return std::string(info.param.name); });

}  // namespace
