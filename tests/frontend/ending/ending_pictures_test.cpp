// Pictures of the ends of a run on the stand-in data, drawn by the menu
// scene as the game shows them: the ending's logo, its sea with both ships
// under the scrolling staff roll, the closing picture, and the not-all-clear
// picture with its message over the play it ends, each in a horizontal and
// an upright layout.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/backend.hpp"
#include "platform/loading.hpp"
#include "support/end_of_run_fixture.hpp"
#include "support/headless_pictures.hpp"
#include "support/standin_images.hpp"

namespace {

using namespace picture;

class EndingPictures : public HeadlessPictures {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        if (IsSkipped()) return;
        savedSettings_ = settings;
        savedStageGroup_ = currentStageAssetGroup;
        forgetStageAssetGroup();
        resetEndOfRunState();
    }
    void TearDown() override {
        if (!isPlatformLayerReady()) return;
        clearAllPools(world, false);
        images.release();
        resetEndOfRunState();
        currentStageAssetGroup = savedStageGroup_;
        const int layout = settings.screenLayout;
        settings = savedSettings_;
        settings.screenLayout = layout;  // the session puts the layout back
        HeadlessPictures::TearDown();
    }
    // One frame of the scene, presented.
    static Picture sceneFrame(SceneFunction scene) {
        clearDrawTarget();
        scene(world);
        resetBlendMode();
        return present();
    }
    // Headless loads finish at pass starts, once their work is done.
    static void finishLoads() {
        for (int i = 0; i < 5000 && countPendingLoads() != 0; ++i) {
            startLoadPass();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(countPendingLoads(), 0);
    }
    StandinImages images;
    Settings savedSettings_{};
    int savedStageGroup_ = -1;
};

struct Look {
    int layout;
    const char* name;
};
constexpr Look LOOKS[] = {{3, "layout3"}, {4, "layout4"}};

TEST_F(EndingPictures, TheEndingsLogoSeaAndStaffRollAndClosingPicture) {
    for (const Look& look : LOOKS) {
        useLayout(look.layout);
        playSession.joinStates = {JOIN_PLAYING, JOIN_PLAYING};
        playSession.playerStock = {3, 1};
        world.ship1.shipType = SHIP_TYPE_III;
        world.ship2.shipType = SHIP_TYPE_Z;
        images.load(loadCommonImages, [] { loadStageAssetGroup(7); });
        finishLoads();
        world.scene = menuScene;
        world.screen = noOperationScript;
        startStaffRoll(200, 300);
        CMover* scene = nullptr;
        for (CMover& r : world.largeEnemyPool)
            if (r.state == MOVER_LIVE && r.onUpdate == updateEndingSea) scene = &r;
        ASSERT_NE(scene, nullptr);
        const struct {
            int age;
            const char* name;
        } moments[] = {{250, "logo"}, {2600, "staff_roll"}, {6840, "closing"}};
        for (const auto& m : moments) {
            while (scene->age < m.age - 1) updateEndingSea(scene);
            expectLikeReference(sceneFrame(menuScene), std::string("ending_") + m.name + "_" + look.name);
        }
        clearAllPools(world, false);
        images.release();
        forgetStageAssetGroup();
    }
}

TEST_F(EndingPictures, TheNotAllClearPictureWithItsMessage) {
    const struct {
        Look look;
        int word;
        int language;
    } cases[] = {{{3, "layout3"}, 1, 0}, {{4, "layout4"}, 0, 2}};
    for (const auto& c : cases) {
        useLayout(c.look.layout);
        settings.language = c.language;
        extraBossWord = c.word;
        images.load(loadCommonImages, [] { loadStageAssetGroup(8); });
        finishLoads();
        // The picture comes while the stage clear still plays: over the in-game scene.
        world.scene = inGameScene;
        world.screen = noOperationScript;
        spawnClearFadeToNameEntry();
        CMover* screen = &world.fadePool.records[0];
        ASSERT_EQ(screen->onUpdate, updateNotAllClearScreen);
        ASSERT_FALSE(isHandleSlotEmpty(screen->images[0])) << "the picture of the layout is loaded";
        while (screen->age < 399) updatePool(world.fadePool);
        expectLikeReference(sceneFrame(inGameScene), std::string("not_all_clear_") + c.look.name);
        clearAllPools(world, false);
        stopAllMusic();
        images.release();
        forgetStageAssetGroup();
    }
    extraBossWord = 0;
}

}  // namespace
