/*
 * SetUp keeps the globals and calls start, which a test may call again with other options to begin
 * over in the same folder. A test then seeds entries, begins a search and pumps, since the answers
 * arrive through SteamAPI_RunCallbacks. TearDown stops the service before the globals go back.
 */
#pragma once
// The service stand-in running headless in a fresh game folder, with a fresh
// leaderboard object; everything the leaderboards read is put back after.
#include <gtest/gtest.h>

#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "platform/backend.hpp"
#include "platform/files/folded_paths.hpp"
#include "platform/machine/steam_boards.hpp"
#include "replay/leaderboards/leaderboards.hpp"
#include "support/game_folder_fixture.hpp"
#include "core/world/world.hpp"
#include "support/play_words.hpp"

class LeaderboardService : public ::testing::Test {
protected:
    void SetUp() override {
        // Saving comes first because start overwrites steamAvailable and frameCounter.
        words_.save();
        savedSteam_ = steamAvailable;
        savedFrame_ = frameCounter;
        savedRates_ = frameRateStats;
        savedLanguage_ = settings.language;
        savedLayout_ = settings.screenLayout;
        start({});
    }
    void TearDown() override {
        constructLeaderboards();
        SteamAPI_Shutdown();
        useWindowBackend();
        steam_boards::configure({});
        // These three return to fixed values, not to what they held before the test.
        onlineListKind = ONLINE_LIST_GLOBAL;
        onlineFilterOn = 1;
        onlineFirstRow = 0;
        steamAvailable = savedSteam_;
        frameCounter = savedFrame_;
        frameRateStats = savedRates_;
        settings.language = savedLanguage_;
        settings.screenLayout = savedLayout_;
        words_.restore();
    }

    // The service (re)started with these options and an empty store, and a
    // new object.
    void start(const steam_boards::Options& options) {
        constructLeaderboards();
        SteamAPI_Shutdown();
        // The first start finds no store file to delete, so the error is ignored.
        std::error_code ignored;
        std::filesystem::remove(folder_.root() / "data" / "steam-standin-boards.dat", ignored);
        forgetFolderContents();
        steam_boards::configure(options);
        // The backend must offer the service before SteamAPI_Init asks for it.
        HeadlessOptions headless;
        headless.steamAvailable = true;
        useHeadlessBackend(headless);
        steamAvailable = SteamAPI_Init() ? 1 : 0;
        frameCounter = 0;
        playSession.noviceFlag = 0;
        playSession.continueCount = 0;
        playSession.midGameJoinFlag = 0;
    }
    // Main-loop passes: one frame, then the service's answers.
    void pump(int passes = 1) {
        for (int i = 0; i < passes; ++i) {
            // The counter moves first, so callbacks see the new frame's number.
            frameCounter += 1;
            SteamAPI_RunCallbacks();
        }
    }
    // Passes until nothing is pending (at most `limit`); how many ran.
    int pumpWhileBusy(int limit = 200) {
        // Returns 0 when nothing was pending; a result equal to limit can also mean the search is
        // still busy.
        int n = 0;
        while (leaderboardSearchBusy() && n < limit) {
            pump();
            ++n;
        }
        return n;
    }
    void findAll() {
        findLeaderboard(leaderboards);
        pumpWhileBusy();
    }
    static void seed(const char* board, std::uint64_t user, std::int32_t score, std::int64_t shown, int version = 106) {
        std::int32_t d[steam_boards::DETAIL_WORDS] = {};
        // The shown score is split at eight decimal digits: 1234567890 is stored as high 12 and
        // low 34567890. The board's own score is passed separately and not checked against it.
        d[DETAIL_SCORE_HIGH] = static_cast<std::int32_t>(shown / 100000000);
        d[DETAIL_SCORE_LOW] = static_cast<std::int32_t>(shown % 100000000);
        d[DETAIL_STAGE_CODE] = 31;
        d[DETAIL_FRAMES] = 1000;
        d[DETAIL_VERSION] = version;
        // A failed assertion returns from seed only; the calling test runs on.
        ASSERT_TRUE(steam_boards::seedEntry(board, user, score, d));
    }

    // Built before SetUp and destroyed after TearDown, so the folder outlives the service.
    TemporaryGameFolder folder_{"vantacore-boards-"};

private:
    SavedPlayWords words_;
    unsigned char savedSteam_ = 0;
    int savedFrame_ = 0;
    FrameRateStats savedRates_{};
    int savedLanguage_ = 0;
    int savedLayout_ = 0;
};
