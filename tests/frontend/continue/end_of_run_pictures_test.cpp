// Headless pictures of the end of a run on the stand-in data: the continue
// screen of the game-over menu, a player's "CONTINUE?" countdown beside a
// partner who plays on, and two stacked achievement pop-ups (English in a
// horizontal layout, Japanese in an upright one).
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "core/text/text.hpp"
#include "platform/backend.hpp"
#include "platform/loading.hpp"
#include "support/end_of_run_fixture.hpp"
#include "support/game_folder_fixture.hpp"
#include "support/headless_pictures.hpp"
#include "support/rendered_fonts.hpp"
#include "support/standin_images.hpp"

namespace {

using namespace picture;

class EndOfRunPictures : public HeadlessPictures {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        if (IsSkipped()) return;
        savedSettings_ = settings;
        resetEndOfRunState();
        {
            TemporaryGameFolder game("vantacore-end-of-run-");
            loadRenderedFonts(game);
        }
        images.load(loadCommonImages, [] { loadScreenAssetGroup(13); });
        std::memcpy(savedRecords_, achievementRecords, sizeof savedRecords_);
        setUpAchievements();
    }
    void TearDown() override {
        if (!isPlatformLayerReady()) return;
        clearAllPools(world, false);
        std::memcpy(achievementRecords, savedRecords_, sizeof savedRecords_);
        images.release();
        clearFontGlyphTables();
        resetEndOfRunState();
        steamAvailable = savedSteam_;
        const int layout = settings.screenLayout;
        settings = savedSettings_;
        settings.screenLayout = layout;  // the session puts the layout back
        HeadlessPictures::TearDown();
    }
    // The menu's own pool alone: the picture does not hang on what the HUD
    // around it shows.
    template <class P>
    static picture::Picture drawOnly(P& pool) {
        clearDrawTarget();
        drawPool(pool);
        resetBlendMode();
        return present();
    }
    StandinImages images;
    Settings savedSettings_{};
    unsigned char savedSteam_ = steamAvailable;
    AchievementRecord savedRecords_[ACHIEVEMENT_TABLE_SIZE] = {};
};

TEST_F(EndOfRunPictures, TheContinueScreen) {
    useLayout(0);
    loseLastShip(0);
    CMover* menu = gameOverMenu();
    ASSERT_NE(menu, nullptr);
    runUntilAge(menu, 400);  // count 6
    expectLikeReference(drawOnly(world.fadePool), "continue_screen");
}

TEST_F(EndOfRunPictures, TheCountdownBesideAPartnerWhoPlaysOn) {
    useLayout(0);
    playSession.joinStates = {JOIN_PLAYING, JOIN_PLAYING};
    loseLastShip(1);
    CMover* countdown = overlayWith(updateContinueCountdown);
    ASSERT_NE(countdown, nullptr);
    runUntilAge(countdown, 250);  // count 7
    expectLikeReference(drawOnly(world.overlayMenuPool), "continue_countdown");
}

TEST_F(EndOfRunPictures, TwoStackedAchievementPopups) {
    struct Look {
        int layout;
        int language;
        const char* name;
    };
    for (const Look look : {Look{0, 0, "achievement_popups_english"}, Look{4, 1, "achievement_popups_japanese"}}) {
        useLayout(look.layout);
        settings.language = look.language;
        steamAvailable = 1;
        for (AchievementRecord& record : achievementRecords) record.achieved = record.popupActive = false;
        unlockAchievement(&achievementRecords[ACH_DOUBLEBREAK]);
        unlockAchievement(&achievementRecords[ACH_DEFEAT_BOSS06]);
        const auto ready = [](int handle) { return handle > 0 && !isHandleLoading(handle); };
        const auto loaded = [&] {
            return countPendingLoads() == 0 && ready(achievementBaseSlots[1]) &&
                   ready(achievementIconSlots[ACH_DOUBLEBREAK]) && ready(achievementIconSlots[ACH_DEFEAT_BOSS06]);
        };
        // Headless loads finish at pass starts, once their work is done.
        for (int i = 0; i < 2000 && !loaded(); ++i) {
            startLoadPass();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(loaded());
        clearDrawTarget();
        // The shutter is open and the glow settled well into the hold.
        for (int f = 0; f < 100; ++f) {
            drawAchievementPopup(&achievementRecords[ACH_DOUBLEBREAK]);
            drawAchievementPopup(&achievementRecords[ACH_DEFEAT_BOSS06]);
            if (f < 99) clearDrawTarget();
        }
        EXPECT_EQ(achievementRecords[ACH_DOUBLEBREAK].popupFrame, 100);
        const picture::Picture got = present();
        expectLikeReference(got, look.name);
        // The rest of its 391 frames: blend 15 at frame 390, gone at the next call.
        AchievementRecord& first = achievementRecords[ACH_DOUBLEBREAK];
        while (first.popupFrame < 390) drawAchievementPopup(&first);
        EXPECT_TRUE(first.popupActive);
        drawAchievementPopup(&first);
        EXPECT_EQ(first.popupFrame, 391);
        drawAchievementPopup(&first);
        EXPECT_FALSE(first.popupActive);
        EXPECT_EQ(achievementIconSlots[ACH_DOUBLEBREAK], HANDLE_NOT_LOADED) << "its icon goes with it";
        EXPECT_NE(achievementBaseSlots[1], HANDLE_NOT_LOADED) << "the frame stays";
        achievementRecords[ACH_DEFEAT_BOSS06].popupActive = false;
    }
}

}  // namespace
