// The ranking screen driven frame by frame: its stepping rules, the local
// and online openings, paging requests against the service stand-in, the
// stand-in's failure switches, the two-player TIME ATTACK table that does
// not exist, downloaded entries that break their fields, and the time-out.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/loop/loop.hpp"
#include "platform/backend.hpp"
#include "platform/files/folded_paths.hpp"
#include "platform/machine/steam_boards.hpp"
#include "replay/leaderboards/leaderboards.hpp"
#include "replay/rankingscreen/rankingscreen.hpp"
#include "support/game_folder_fixture.hpp"
#include "support/menu_fixture.hpp"
#include "support/pending_loads.hpp"
#include "support/play_words.hpp"

namespace {

using namespace menus;

class RankingScreen : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        words_.save();
        savedTables_ = rankingTables;
        std::memcpy(savedNumbers_, scoreFileNumbers, sizeof savedNumbers_);
        savedSteam_ = steamAvailable;
        savedFrame_ = frameCounter;
        savedStars_ = settings.playStatistics.lifetimeStarCount;
        savedScreen_ = world.screen;
        savedStage_ = world.stage;
        menuChoices = MenuChoices{};
        steamAvailable = 0;
        // Starting from 0 gives each test the same frame numbers, whatever ran before it.
        frameCounter = 0;
    }
    void TearDown() override {
        // The screen goes first, then the boards and the service connection, and the backend is
        // switched last, so nothing still running uses a part that is already gone.
        clearAllPools(world, false);
        constructLeaderboards();
        SteamAPI_Shutdown();
        // Undoes the headless backend that startService may have put in place.
        useWindowBackend();
        steam_boards::configure({});
        onlineListKind = ONLINE_LIST_GLOBAL;
        onlineFilterOn = 1;
        onlineFirstRow = 0;
        std::memset(ownPersonaName, 0, sizeof ownPersonaName);
        // Loads still running have to end before asynchronous loading is switched off and the
        // saved state comes back.
        EXPECT_TRUE(loadsFinishWithin(std::chrono::seconds(5)));
        setAsyncLoading(0);
        steamAvailable = savedSteam_;
        frameCounter = savedFrame_;
        settings.playStatistics.lifetimeStarCount = savedStars_;
        world.screen = savedScreen_;
        world.stage = savedStage_;
        rankingTables = savedTables_;
        std::memcpy(scoreFileNumbers, savedNumbers_, sizeof savedNumbers_);
        words_.restore();
        MenuTest::TearDown();
    }

    // The service stand-in with every board looked up.
    void startService(const steam_boards::Options& options = {}) {
        // The old boards and connection are dropped first, because a test may call this more than
        // once, as the loop over the failing downloads does.
        constructLeaderboards();
        SteamAPI_Shutdown();
        forgetFolderContents();
        steam_boards::configure(options);
        // The options and the backend have to be in place before SteamAPI_Init, whose result
        // decides steamAvailable.
        HeadlessOptions headless;
        headless.steamAvailable = true;
        useHeadlessBackend(headless);
        steamAvailable = SteamAPI_Init() ? 1 : 0;
        // A failed ASSERT leaves this helper but not the test that called it, so the test runs on
        // after the failure is recorded.
        ASSERT_EQ(steamAvailable, 1);
        findLeaderboard(leaderboards);
        for (int i = 0; i < 200 && leaderboardSearchBusy(); ++i) pump();
        // A handle of 0 means that the board was not found. One board is checked as a sample for
        // the whole lookup.
        ASSERT_NE(leaderboards.leaderboardHandles[leaderboardIndex(0, 0, true, false)], 0u);
    }
    // Entry i belongs to user 1000 + i and scores 1,000,000 - i, so the seeding order is also the
    // ranking order and the best score is 1,000,000.
    static void seed(const char* board, int count) {
        for (int i = 0; i < count; ++i) {
            std::int32_t d[steam_boards::DETAIL_WORDS] = {};
            d[DETAIL_SCORE_LOW] = 1000000 - i;
            d[DETAIL_STAGE_CODE] = 31;
            d[DETAIL_YEAR] = 2026;
            d[DETAIL_MONTH] = 12;
            d[DETAIL_DAY] = 17;
            d[DETAIL_VERSION] = 106;
            d[DETAIL_FRAMES] = 1000;
            ASSERT_TRUE(steam_boards::seedEntry(board, 1000 + static_cast<std::uint64_t>(i), 1000000 - i, d));
        }
    }
    // One main-loop pass of the screen: input, the pools, the service.
    static void step(std::uint32_t first = 0, std::uint32_t second = 0) {
        // The counter moves first, then input and pools, then the service. An answer delivered in
        // one step is therefore seen by the screen in the next.
        frameCounter += 1;
        frame(first, second);
        SteamAPI_RunCallbacks();
    }
    // Serves the callbacks without running a frame, for waits before any screen is open.
    static void pump() {
        frameCounter += 1;
        SteamAPI_RunCallbacks();
    }
    // Gives nullptr once the first record is no longer live, which is how the tests notice that
    // the screen has closed.
    static CMover* screen() {
        CMover* s = &world.uiTaskPool.records[0];
        return s->state == MOVER_LIVE ? s : nullptr;
    }
    // Opened and faded in, the opening's input delay run out.
    static CMover* open(int online) {
        // 110 frames cover both the 85 frames of the fade-in and the repeat delay of 100 that the
        // opening sets.
        spawnRankingScreen(online);
        for (int i = 0; i < 110; ++i) step();
        CMover* s = screen();
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. The
        // callers therefore check the pointer again before they use it.
        EXPECT_NE(s, nullptr);
        if (s != nullptr) {
            EXPECT_EQ(s->onUpdate, rankingMainPage);
        }
        return s;
    }
    // A press on a frame of its own, then frames with nothing held until
    // the repeat counters have run out.
    static void tap(std::uint32_t bits, int quiet = 25) {
        // The bits are held for one step and the quiet steps release them. Without that gap the
        // next tap of the same key would count as held and not as a new press.
        step(bits);
        for (int i = 0; i < quiet; ++i) step();
    }

    // As a member, the folder exists before SetUp and outlasts TearDown, so loads that TearDown
    // waits for can still find it.
    TemporaryGameFolder folder_{"vantacore-ranking-screen-"};

private:
    SavedPlayWords words_;
    RankingTables savedTables_{};
    int savedNumbers_[2] = {};
    unsigned char savedSteam_ = 0;
    int savedFrame_ = 0;
    long long savedStars_ = 0;
    ScreenFunction savedScreen_ = nullptr;
    StageContext savedStage_{};
};

TEST(RankingStepping, CategoriesAndShipsFollowTheirTables) {
    struct CategoryCase {
        const char* name;
        int ship;
        bool novice;
        // Entry i is the category expected after category i. Even numbers are full runs and odd
        // ones stage 1, so with two players ARCADE goes 0, 2, 4 and back to 0.
        int from[7];
    } categories[] = {
        // next category of 0..6
        {"one ship, ARCADE", 0, false, {1, 2, 3, 4, 5, 6, 0}},
        {"two players skip stage 1 and TIME ATTACK", 4, false, {2, 2, 4, 4, 0, 6, 0}},
        {"NOVICE cycles 0, 1, 2, 3", 1, true, {1, 2, 3, 0, 0, 6, 0}},
        {"NOVICE, two players", 4, true, {2, 2, 0, 0, 0, 6, 0}},
    };
    // Starting points outside a cycle are tried as well, since the choice may have been left there
    // by another rule set: NOVICE goes from 4 to 0.
    for (const CategoryCase& c : categories)
        for (int from = 0; from < 7; ++from)
            EXPECT_EQ(nextRankingCategory(from, c.ship, c.novice), c.from[from]) << c.name << " from " << from;

    // This is a plain TEST without the fixture, so the star count is saved and restored by hand.
    const long long savedStars = settings.playStatistics.lifetimeStarCount;
    struct ShipCase {
        const char* name;
        int category;
        bool online;
        bool unlocked;
        int from[5];
    } ships[] = {
        {"local, TYPE-Z locked: 2 goes to the two-player table", 0, false, false, {1, 2, 4, 4, 0}},
        {"local, TYPE-Z unlocked", 2, false, true, {1, 2, 3, 4, 0}},
        {"stage 1 never reaches 4", 1, false, true, {1, 2, 3, 0, 0}},
        {"TIME ATTACK has no two-player table", 6, false, true, {1, 2, 3, 0, 0}},
        {"online has no two-player boards", 0, true, false, {1, 2, 0, 0, 0}},
    };
    for (const ShipCase& c : ships) {
        // TYPE-Z opens at 3,000,000 stars; the locked cases stay one star below that limit.
        settings.playStatistics.lifetimeStarCount = c.unlocked ? 3000000 : 2999999;
        for (int from = 0; from < 5; ++from)
            EXPECT_EQ(nextRankingShip(from, c.category, c.online), c.from[from]) << c.name << " from " << from;
    }
    settings.playStatistics.lifetimeStarCount = savedStars;
}

TEST(RankingStepping, CategoryModeAndDetails) {
    const MenuChoices saved = menuChoices;
    // The mode is half the category, rounded down, for 0 to 6: category 5 gives mode 2. The
    // numbers outside that range, 7 and -1, fall back to mode 1.
    const int modes[] = {0, 0, 1, 1, 2, 2, 3, 1, 1};
    const int categories[] = {0, 1, 2, 3, 4, 5, 6, 7, -1};
    for (int i = 0; i < 9; ++i) {
        menuChoices.rankingCategory = categories[i];
        EXPECT_EQ(rankingCategoryMode(), modes[i]) << categories[i];
        menuChoices.rankingView = RANKING_VIEW_LOCAL;
        // Details exist for the local full-run categories 0, 2 and 4. TIME ATTACK, category 6, has
        // none although it is a full run too.
        EXPECT_EQ(rankingCategoryHasDetails(), categories[i] == 0 || categories[i] == 2 || categories[i] == 4);
        menuChoices.rankingView = RANKING_VIEW_ONLINE;
        EXPECT_FALSE(rankingCategoryHasDetails());
    }
    menuChoices = saved;
}

TEST(RankingRows, WaitingDotsAndMarkupSafeNames) {
    // One dot is added every 30 frames and the text starts over after 120, so frame 119 still has
    // three dots and frame 120 has none. Frame -1 reads like the last step of the cycle.
    const struct {
        int frame;
        const char* text;
    } dots[] = {{0, "Accessing"}, {30, "Accessing."}, {60, "Accessing.."}, {90, "Accessing..."},
                {119, "Accessing..."}, {120, "Accessing"}, {-1, "Accessing..."}};
    for (const auto& d : dots) EXPECT_STREQ(rankingAccessingText(d.frame), d.text) << d.frame;

    // Each sign can grow to two bytes, so the output needs twice the size of the name field.
    char out[2 * RANKING_NAME_BYTES];
    rankingNameForDrawing("A%B$C", out);
    // The literal is split because a hex escape takes in every hex digit that follows: an unbroken
    // \x93B would swallow the B.
    EXPECT_STREQ(out, "A\x81\x93" "B\x81\x90" "C");
    // The source is longer than a name field and has no end mark, so the function has to stop by
    // count: 31 signs of two bytes give 62.
    char full[RANKING_NAME_BYTES + 8];
    std::memset(full, '%', sizeof full);  // no NUL inside the field
    rankingNameForDrawing(full, out);
    EXPECT_EQ(std::strlen(out), 2 * RANKING_NAME_BYTES - 2) << "31 signs of the field, never past it";
}

// NOVICE, category 5 and no stars are set before the opening, because the opening itself corrects
// the category. The rest follows one session: fade-in, input delay, stepping by both players, then
// the details page and back.
TEST_F(RankingScreen, LocalOpeningFadesInAndStepsTheTable) {
    playSession.noviceFlag = 1;
    menuChoices.rankingCategory = 5;
    settings.playStatistics.lifetimeStarCount = 0;
    spawnRankingScreen(0);
    CMover* s = screen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(menuChoices.rankingCategory, 2) << "NOVICE has no UNLIMITED tables";
    EXPECT_EQ(menuChoices.rankingView, RANKING_VIEW_LOCAL);
    EXPECT_EQ(inputRecords[0].repeatDelay, 100);
    EXPECT_FALSE(canPlayerStart(0)) << "no start is taken while the screen shows";
    EXPECT_EQ(world.screen, noOperationScript);
    EXPECT_EQ(rankingRowStatus(s, 0), RANKING_ROW_ENTRY) << "the default tables";
    // 84 steps stop one frame before the end of the fade; the next step reaches 255 and changes
    // the page.
    for (int i = 0; i < 84; ++i) step();
    EXPECT_EQ(s->onUpdate, rankingFadeInPage);
    step();
    EXPECT_EQ(s->onUpdate, rankingMainPage) << "255 after 85 frames";
    step(LOCK);
    EXPECT_EQ(menuChoices.rankingCategory, 2) << "the opening's input delay";
    // The opening delay is 100 frames. 86 steps have passed so far, so 20 more bring the count to
    // 106 and the next press is taken.
    for (int i = 0; i < 20; ++i) step();
    tap(LOCK);
    EXPECT_EQ(menuChoices.rankingCategory, 3);
    // The tap ends with 25 quiet frames, so a counter restarted by the change is still below 30.
    EXPECT_LT(rankingSlideCounter(s), 30) << "the rows slide in again";
    // The key stays down for three frames but the category moves once, from 3 to 0, since the
    // repeat has not set in yet.
    for (int i = 0; i < 3; ++i) step(LOCK);
    EXPECT_EQ(menuChoices.rankingCategory, 0) << "held, one step; NOVICE: 3 goes to 0";
    // Releases the held key and lets its repeat run out, so the next taps count as new presses.
    tap(0);
    tap(BREAK);
    tap(BREAK);
    EXPECT_EQ(menuChoices.rankingShip, 2);
    tap(BREAK);
    EXPECT_EQ(menuChoices.rankingShip, 4) << "TYPE-Z locked below 100 %";
    tap(0, 0);
    // The second argument is the input of the second player. Ship 4 is the last one, so the step
    // wraps round to 0.
    step(0, BREAK);
    EXPECT_EQ(menuChoices.rankingShip, 0) << "the second player steps too";
    // The row cursor and the details of a full-run category.
    tap(DOWN);
    EXPECT_EQ(rankingRowCursor(s), 1);
    // Category 0 is a local full run, so SHOT opens the details. Update and draw function have to
    // change together, and LOCK switches both back.
    tap(SHOT);
    EXPECT_EQ(s->onUpdate, rankingDetailsWaitPage);
    EXPECT_EQ(s->onDraw, drawRankingDetails);
    tap(LOCK);
    EXPECT_EQ(s->onUpdate, rankingMainPage);
    EXPECT_EQ(s->onDraw, drawRankingScreen);
}

// The choices are set after the opening, since the opening may correct them. Afterwards the
// category and the ship are changed one at a time, to show that just this pairing lacks a table.
TEST_F(RankingScreen, TwoPlayerTimeAttackShowsEmptyRows) {
    startService();
    spawnRankingScreen(0);
    // As the game-over screen sets them after a two-player TIME ATTACK run.
    menuChoices.rankingCategory = RANKING_CATEGORY_TIME_ATTACK;
    menuChoices.rankingShip = RANKING_SHIP_TWO_PLAYERS;
    CMover* s = screen();
    ASSERT_NE(s, nullptr);
    for (int r = 0; r < RANKING_ROWS; ++r) {
        const RankingEntry e = rankingShownEntry(r);
        EXPECT_EQ(e.score, 0u) << r;
        EXPECT_EQ(e.position, 0) << r;
        EXPECT_EQ(rankingRowStatus(s, r), RANKING_ROW_NO_DATA) << r;
    }
    menuChoices.rankingCategory = 0;
    EXPECT_EQ(rankingRowStatus(s, 0), RANKING_ROW_ENTRY) << "the BOOST two-player table exists";
    menuChoices.rankingCategory = RANKING_CATEGORY_TIME_ATTACK;
    menuChoices.rankingShip = 1;
    EXPECT_EQ(rankingRowStatus(s, 0), RANKING_ROW_ENTRY);
}

// 260 entries are more than one download window holds, so the paging has ranks to move through.
TEST_F(RankingScreen, OnlineOpeningShowsShipZeroAndPagesTheList) {
    startService();
    seed("AC_BO_I", 260);
    menuChoices.rankingShip = RANKING_SHIP_TWO_PLAYERS;
    CMover* s = open(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(menuChoices.rankingShip, 0) << "no two-player boards online";
    EXPECT_EQ(menuChoices.rankingView, RANKING_VIEW_ONLINE);
    EXPECT_EQ(leaderboards.rangeStart, 1);
    // The first request with the filter on asks for ranks 1 to 100.
    EXPECT_EQ(leaderboards.rangeLast, 100);
    EXPECT_EQ(rankingRowStatus(s, 0), RANKING_ROW_ENTRY);
    EXPECT_EQ(rankingShownEntry(0).score, 1000000u);

    // Filter off, the whole first window.
    onlineFilterOn = 0;
    // The old entries are cleared before the new request, so the rows checked later cannot come
    // from the filtered list.
    clearOnlineRankingEntries();
    downloadLeaderboard(false, 0, false, 0, LEADERBOARD_REQUEST_GLOBAL, 1, LEADERBOARD_DOWNLOAD_MAX);
    for (int i = 0; i < 5; ++i) step();
    ASSERT_EQ(leaderboards.rankLimit, 201);
    // Ten rows from first row 40 end at rank 50. One step down ends at rank 51, which opens a new
    // page and sends a request; the step back up crosses the same border.
    onlineFirstRow = 40;
    tap(DOWN);
    EXPECT_EQ(onlineFirstRow, 41);
    EXPECT_EQ(leaderboards.requestType, LEADERBOARD_REQUEST_GLOBAL);
    EXPECT_EQ(leaderboards.rangeStart, 16) << "51 - 35";
    tap(UP);
    EXPECT_EQ(onlineFirstRow, 40);
    EXPECT_EQ(leaderboards.rangeStart, -75) << "50 - 125, sent as it is";
    tap(UP);
    // The rows now end at rank 49, inside the same page as 50, so the range of the last request
    // stays.
    EXPECT_EQ(onlineFirstRow, 39);
    EXPECT_EQ(leaderboards.rangeStart, -75) << "no page change: nothing asked";
}

// The service falls silent only after the first download has arrived, so the menu is opened from a
// working list and just the collection goes unanswered.
TEST_F(RankingScreen, AServiceThatNeverAnswersLeavesTheScreenUsable) {
    startService();
    seed("AC_BO_I", 30);
    CMover* s = open(1);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(rankingRowStatus(s, 0), RANKING_ROW_ENTRY);
    // "Your rankings" with the filter on collects the whole board first.
    tap(SHOT);
    ASSERT_EQ(s->onUpdate, rankingListMenuPage);
    tap(DOWN);
    steam_boards::Options silent;
    silent.noAnswer = true;
    steam_boards::configure(silent);
    // Three quiet frames keep the test well inside the waiting time, so the request is still open
    // when the rows are checked.
    tap(SHOT, 3);
    EXPECT_EQ(s->onUpdate, rankingMainPage);
    EXPECT_EQ(onlineListKind, ONLINE_LIST_COLLECT_FOR_AROUND);
    EXPECT_TRUE(leaderboardSearchBusy());
    for (int r = 0; r < RANKING_ROWS; ++r) EXPECT_EQ(rankingRowStatus(s, r), RANKING_ROW_ACCESSING) << r;
    // Cancel leaves the collection; start is read again at once.
    tap(LOCK, 2);
    EXPECT_EQ(onlineListKind, ONLINE_LIST_GLOBAL);
    EXPECT_EQ(onlineFilterOn, 1);
    step(START);
    EXPECT_EQ(s->onUpdate, rankingExitPage);
}

// An I/O failure ends the request by itself, while a missing answer ends it by time-out. Both must
// lead to the same failed rows, and the keys must work again afterwards.
TEST_F(RankingScreen, UnansweredAndFailedDownloadsStillTakeTheKeys) {
    struct Case {
        const char* name;
        bool ioFailure;
        bool noAnswer;
    } cases[] = {{"I/O failure", true, false}, {"no answer", false, true}};
    for (const Case& c : cases) {
        // The boards are looked up with a working service first; the failure is switched on
        // afterwards, so that it hits the download and not the lookup.
        startService();
        seed("AC_OR_I", 5);
        steam_boards::Options options;
        options.ioFailure = c.ioFailure;
        options.noAnswer = c.noAnswer;
        steam_boards::configure(options);
        menuChoices.rankingCategory = 2;
        menuChoices.rankingShip = 0;
        CMover* s = open(1);
        ASSERT_NE(s, nullptr) << c.name;
        if (c.noAnswer) {
            EXPECT_EQ(rankingRowStatus(s, 0), RANKING_ROW_ACCESSING) << c.name;
            tap(BREAK);
            EXPECT_EQ(menuChoices.rankingShip, 0) << "no stepping while the download is pending";
            // The pending download is given up after a while.
            for (int i = 0; i < LEADERBOARD_ANSWER_FRAMES && leaderboardSearchBusy(); ++i) step();
        }
        EXPECT_FALSE(leaderboardSearchBusy()) << c.name;
        EXPECT_EQ(rankingRowStatus(s, 0), RANKING_ROW_CONNECTION_FAILED) << c.name;
        tap(BREAK);
        EXPECT_EQ(menuChoices.rankingShip, 1) << c.name;
        EXPECT_EQ(leaderboards.downloadShip, 1) << c.name << ": the new board is asked for";
        // The step to ship 1 started a new request, which fails in the same way and has to end
        // before the category can be stepped.
        for (int i = 0; i <= LEADERBOARD_ANSWER_FRAMES && leaderboardSearchBusy(); ++i) step();
        tap(LOCK);
        EXPECT_EQ(menuChoices.rankingCategory, 3) << c.name;
        // Frees the first record, so that the screen of the next case is found there again.
        clearAllPools(world, false);
    }
}

// Both names are longer than the 31 signs a field can hold, and several details are out of range.
// The entry must still be shown, with the names cut and the bad values replaced.
TEST_F(RankingScreen, DownloadedEntriesAreCutToTheirFields) {
    steam_boards::Options options;
    const std::string longName(40, 'N');
    options.self.persona = longName + "\xff\x81";
    options.others.push_back({777, std::string(45, 'Q') + "%$"});
    startService(options);
    std::int32_t d[steam_boards::DETAIL_WORDS] = {};
    d[DETAIL_SCORE_LOW] = 5;
    d[DETAIL_STAGE_CODE] = 77;  // no stage 7
    d[DETAIL_YEAR] = 2026;
    d[DETAIL_LAYOUT_LANGUAGE] = 999999;
    d[DETAIL_VERSION] = 42;
    ASSERT_TRUE(steam_boards::seedEntry("AC_BO_I", 777, 5, d));
    CMover* s = open(1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(std::strlen(ownPersonaName), RANKING_NAME_BYTES - 1);
    // The start value -1 shows that the call really writes both results, since 0 is the expected
    // answer.
    int layout = -1, language = -1;
    const RankingEntry e = rankingShownEntry(0, &layout, &language);
    ASSERT_EQ(rankingRowStatus(s, 0), RANKING_ROW_ENTRY);
    EXPECT_EQ(std::strlen(e.name1P), RANKING_NAME_BYTES - 1);
    EXPECT_EQ(e.progressCode, 0) << "drawn as stage 1";
    EXPECT_EQ(layout, 0);
    EXPECT_EQ(language, 0);
}

TEST_F(RankingScreen, LeftAloneItFadesOutAfterTenMinutes) {
    CMover* s = open(0);
    ASSERT_NE(s, nullptr);
    while (s->age < RANKING_SCREEN_TIMEOUT) step();
    // The time-out is 10 minutes of 60 seconds at 60 frames, or 36,000. The screen stays at
    // exactly that age and leaves one frame later.
    EXPECT_EQ(s->onUpdate, rankingMainPage) << "age 36,000";
    step();
    EXPECT_EQ(s->onUpdate, rankingExitPage) << "age 36,001";
    // The fade-out fits a loss of 2 a frame: 255 - 127 x 2 = 1, so the screen is still live after
    // 127 steps and closes on the next.
    for (int i = 0; i < 127; ++i) step();
    EXPECT_EQ(s->state, MOVER_LIVE);
    EXPECT_EQ(s->alpha, 1);
    step();
    EXPECT_EQ(world.screen, idleStageScript) << "back to the idle title sequence";
    // The pool is asked again here because the record behind s has been given up.
    EXPECT_EQ(screen(), nullptr);
}

}  // namespace
