// Stage 4 played by its script from its start on the stand-in images, the
// world drawn at two moments and compared with reference pictures: deep in
// the cloud bank (the smoke trail, the falling clouds, the bank's layers)
// and in the storm above the city (the rain, a lightning flash, the grey
// cloud layers) while the mid-boss is held back. Nobody plays; the storm's
// carriers are shot down as they come, so that the storm goes on.
//
// VANTACORE_WRITE_REFERENCES=1 rewrites tests/data/stage4_*.png instead of
// comparing (look at the pictures before keeping them).
#include "support/headless_pictures.hpp"
#include "support/player_fixture.hpp"
#include "support/standin_images.hpp"

#include "bosses/bosses.hpp"
#include "core/effects/effects.hpp"
#include "enemies/enemies.hpp"
#include "stages/stages.hpp"

namespace {

using namespace picture;

class Stage4Pictures : public HeadlessPictures {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        if (IsSkipped()) return;
        resetPlayerTestState();
        images.load(loadStage4EnemyImages, loadStage4BackgroundImages, loadStage4MidBossImages, loadStage4ViewImages,
                    loadStage4CityViewImage);
    }
    void TearDown() override {
        images.release();
        middleEnemy10State = MiddleEnemy10State{};
        resetPlayerTestState();
        HeadlessPictures::TearDown();
    }
    static void frame() {
        world.screen(world.stage);
        updateWorld(world);
    }
    StandinImages images;
};

bool lightningShows() {
    for (const CMover& r : world.screenFlashPool)
        if (r.state == MOVER_LIVE && r.onUpdate == updateScreenFlash) return true;
    return false;
}

TEST_F(Stage4Pictures, TheCloudBankAndTheStormWithRainAndLightning) {
    useLayout(0);
    playSession.joinStates = {JOIN_OUT, JOIN_OUT};
    startStage(4, 0);
    updateWorld(world);
    int f = 0;
    for (; f < 20000 && !(world.screen == stage4CloudSection && world.stage.frame == 2100); ++f) frame();
    ASSERT_EQ(world.screen, stage4CloudSection);
    expectLikeReference(drawWorldAndPresent(), "stage4_cloud_bank");
    for (; f < 20000; ++f) {
        // The carriers shot down as they come.
        if (world.screen == stage4StormSection && world.stage.frame >= 1000)
            for (CEnemy& e : world.middleEnemyPool)
                if (e.state == MOVER_LIVE && e.images == middleEnemy08MainSlots) damageMover(&e, e.hp, 0, 0);
        frame();
        // Under the storm the mid-boss waits for the middle enemy 11 holding it back.
        if (world.screen == stage4MidBossSection && lightningShows()) break;
    }
    ASSERT_EQ(world.screen, stage4MidBossSection);
    expectLikeReference(drawWorldAndPresent(), "stage4_storm");
}

}  // namespace
