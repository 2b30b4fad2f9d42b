// Headless pictures of the ranking screen on the stand-in data: the local
// view's default tables, and the online view of a small board on the
// service stand-in with the own entry marked.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/input/input.hpp"
#include "core/text/text.hpp"
#include "platform/backend.hpp"
#include "platform/files/folded_paths.hpp"
#include "platform/machine/steam_boards.hpp"
#include "replay/leaderboards/leaderboards.hpp"
#include "replay/rankingscreen/rankingscreen.hpp"
#include "support/game_folder_fixture.hpp"
#include "support/headless_pictures.hpp"
#include "support/play_words.hpp"
#include "support/rendered_fonts.hpp"
#include "support/standin_images.hpp"

namespace {

using namespace picture;

// Saves the global tables, numbers and screen state before anything can fail, then draws the
// ranking screen offscreen and compares it with a stored picture. GoogleTest calls TearDown even
// after a fatal failure in SetUp, so the saved values must already be in place when the context is
// opened.
class RankingScreenPictures : public HeadlessPictures {
protected:
    void SetUp() override {
        words_.save();
        savedTables_ = rankingTables;
        std::memcpy(savedNumbers_, scoreFileNumbers, sizeof savedNumbers_);
        savedSteam_ = steamAvailable;
        savedScreen_ = world.screen;
        savedStage_ = world.stage;
        ASSERT_TRUE(session.open(true)) << "no offscreen GL context";
        {
            // The font folder lives for this block alone, so the fonts have to be loaded before
            // the block ends.
            TemporaryGameFolder game("vantacore-ranking-pictures-");
            loadRenderedFonts(game);
        }
        images_.load(loadCommonImages, [] { loadRankingScreenImages(); });
        // The score file and the stand-in's boards go to a folder of their own.
        data_ = std::filesystem::temp_directory_path() / ("vantacore-ranking-pictures-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data_ / "data");
        std::filesystem::current_path(data_);
        // This comes after the change of folder, so that file lookups start afresh in the new one.
        forgetFolderContents();
        menuChoices = MenuChoices{};
        playSession.noviceFlag = 0;
        settings.language = LANGUAGE_ENGLISH;
    }
    void TearDown() override {
        // The pools are emptied first, while the boards, images and fonts used by the screen still
        // exist.
        clearAllPools(world, false);
        constructLeaderboards();
        SteamAPI_Shutdown();
        steam_boards::configure({});
        onlineListKind = ONLINE_LIST_GLOBAL;
        onlineFilterOn = 1;
        onlineFirstRow = 0;
        std::memset(ownPersonaName, 0, sizeof ownPersonaName);
        images_.release();
        // With an error code passed in, remove_all reports a failure there and does not throw out
        // of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(data_, ignored);
        forgetFolderContents();
        clearFontGlyphTables();
        // Assigning the saved settings would also overwrite the layout, so the current one is
        // carried across the assignment.
        const int layout = settings.screenLayout;
        settings = session.savedSettings;
        settings.screenLayout = layout;  // the session puts the layout back
        HeadlessPictures::TearDown();
        steamAvailable = savedSteam_;
        world.screen = savedScreen_;
        world.stage = savedStage_;
        rankingTables = savedTables_;
        std::memcpy(scoreFileNumbers, savedNumbers_, sizeof savedNumbers_);
        words_.restore();
    }
    // The tests clear the pools after themselves, so the screen is expected in the first record.
    static CMover* screen() { return &world.uiTaskPool.records[0]; }
    // Both input words of both players are cleared on each frame, so no key counts as pressed or
    // newly pressed. The service answers after the pool update, so the screen sees an answer one
    // frame later.
    static void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            frameCounter += 1;
            inputRecords[0].previous = inputRecords[0].current = 0;
            inputRecords[1].previous = inputRecords[1].current = 0;
            updatePool(world.uiTaskPool);
            SteamAPI_RunCallbacks();
        }
    }
    // Draws the pool once without updating it, so taking a picture does not move the screen on.
    static Picture picture() {
        clearDrawTarget();
        drawPool(world.uiTaskPool);
        resetBlendMode();
        return present();
    }

    StandinImages images_;
    std::filesystem::path data_;

private:
    SavedPlayWords words_;
    RankingTables savedTables_{};
    int savedNumbers_[2] = {};
    unsigned char savedSteam_ = 0;
    ScreenFunction savedScreen_ = nullptr;
    StageContext savedStage_{};
};

// The default names are random draws, so the seed must be set before the screen opens or the
// picture would differ between runs. 120 frames are enough for the 85-frame fade-in.
TEST_F(RankingScreenPictures, TheLocalView) {
    useLayout(0);
    steamAvailable = 0;
    seedRandom(1);  // the default tables' names
    menuChoices.rankingCategory = 2;
    spawnRankingScreen(0);
    ASSERT_EQ(screen()->state, MOVER_LIVE);
    run(120);
    expectLikeReference(picture(), "ranking_local");
}

// Four entries are seeded and the own user, 42, stands third, so the marked row has neighbours on
// both sides. Two of the names contain % and $, which need special treatment when drawn.
TEST_F(RankingScreenPictures, TheOnlineView) {
    useLayout(0);
    steam_boards::Options options;
    options.self = {42, "ME"};
    const char* names[] = {"ACE", "BLUE%", "CYAN$"};
    for (int i = 0; i < 3; ++i) options.others.push_back({100u + static_cast<std::uint64_t>(i), names[i]});
    steam_boards::configure(options);
    steamAvailable = SteamAPI_Init() ? 1 : 0;
    ASSERT_EQ(steamAvailable, 1);
    findLeaderboard(leaderboards);
    // The wait is limited to 200 passes, so a lookup that never ends cannot hang the test.
    for (int i = 0; i < 200 && leaderboardSearchBusy(); ++i) {
        frameCounter += 1;
        SteamAPI_RunCallbacks();
    }
    const std::uint64_t users[] = {100, 101, 42, 102};
    for (int i = 0; i < 4; ++i) {
        std::int32_t d[steam_boards::DETAIL_WORDS] = {};
        // The score shown comes from the details and falls from 90,000,000 to 69,000,000. The
        // value that goes to the board itself is 1000 - i, which gives the same order.
        d[DETAIL_SCORE_LOW] = 90000000 - 7000000 * i;
        d[DETAIL_VALUE_A] = 4000 - 500 * i;
        // The first entry gets code 99 and the others 41, 31 and 21.
        d[DETAIL_STAGE_CODE] = i == 0 ? 99 : 10 * (5 - i) + 1;
        d[DETAIL_YEAR] = 2026;
        d[DETAIL_MONTH] = 12;
        d[DETAIL_DAY] = 1 + i;
        d[DETAIL_FRAMES] = 1000;
        d[DETAIL_VERSION] = 106;
        ASSERT_TRUE(steam_boards::seedEntry("AC_BO_I", users[i], 1000 - i, d));
    }
    menuChoices.rankingCategory = 0;
    spawnRankingScreen(1);
    run(120);
    // These two checks make sure the download has arrived before the picture is taken: row 0 is
    // filled, and row 4 is the first row past the four entries.
    ASSERT_EQ(rankingRowStatus(screen(), 0), RANKING_ROW_ENTRY);
    ASSERT_EQ(rankingRowStatus(screen(), 4), RANKING_ROW_NO_DATA);
    expectLikeReference(picture(), "ranking_online");
}

}  // namespace
