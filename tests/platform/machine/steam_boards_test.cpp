// The leaderboard store of the service stand-in: its file byte for byte,
// keep-best uploads, the download ranges, answers only at the next pass, and
// a damaged store left alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/backend.hpp"
#include "platform/files/folded_paths.hpp"
#include "platform/machine/steam_boards.hpp"
#include "platform/machine/steam_calls.hpp"
#include "platform/steam.hpp"
#include "support/game_folder_fixture.hpp"

namespace {

// The tests drive the boards from two sides: through the SteamUserStats() interface, as the game
// does, and through steam_boards, which seeds entries and reads scores and ranks directly. A
// request gives back a call number, which CCallResult ties to a local owner object;
// SteamAPI_RunCallbacks then delivers the answer to it, so a result is read only after a pass.
// Uploads are stored under SELF. Board handles are looked up again after a restart.
constexpr std::uint64_t SELF = 76561197960265729ull;

class StandinBoards : public ::testing::Test {
protected:
    void SetUp() override { start(); }
    // The options go back to their defaults last, so the friends one test configures do not reach
    // the next.
    void TearDown() override {
        SteamAPI_Shutdown();
        useWindowBackend();
        steam_boards::configure({});
    }
    // Serves as first start and as restart: shutting down first makes the following Init begin a
    // new run that reads the store file. A failed ASSERT here leaves only this helper, not the
    // calling test.
    void start() {
        SteamAPI_Shutdown();
        HeadlessOptions options;
        options.steamAvailable = true;
        useHeadlessBackend(options);
        ASSERT_TRUE(SteamAPI_Init());
    }
    std::vector<unsigned char> boardFile() const {
        std::ifstream in(folder_.root() / "data" / "steam-standin-boards.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The board's handle, through a look-up answered at the next pass.
    SteamLeaderboard_t find(const char* name) {
        struct Owner {
            LeaderboardFindResult_t result{};
            int answers = 0;
            void onFound(LeaderboardFindResult_t* r, bool) {
                result = *r;
                answers += 1;
            }
        } owner;
        // Declared after owner and so destroyed before it: the registration never outlives the
        // object it points to.
        CCallResult<Owner, LeaderboardFindResult_t> call;
        call.Set(SteamUserStats()->FindOrCreateLeaderboard(name, LEADERBOARD_SORT_DESCENDING, LEADERBOARD_DISPLAY_NUMERIC),
                 &owner, &Owner::onFound);
        EXPECT_EQ(owner.answers, 0);  // never inside the request
        SteamAPI_RunCallbacks();
        EXPECT_EQ(owner.answers, 1);
        // Stays 0 if no answer came or no board was given, which is why callers test the handle
        // against 0.
        return owner.result.board;
    }
    // Lowest byte first, whatever the machine's own order: the value 1 in 4 bytes gives 1, 0, 0,
    // 0.
    static void putLE(std::vector<unsigned char>& out, std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
    }

    TemporaryGameFolder folder_{"vantacore-standin-boards-"};
};

TEST_F(StandinBoards, TheStoreFileHoldsBoardsAndEntriesByteForByte) {
    const SteamLeaderboard_t board = find("AC_BO_I");
    ASSERT_NE(board, 0u);
    EXPECT_STREQ(SteamUserStats()->GetLeaderboardName(board), "AC_BO_I");
    std::int32_t details[16];
    // Runs from -3 to 12, so negative words are checked too.
    for (int i = 0; i < 16; ++i) details[i] = i - 3;
    EXPECT_NE(SteamUserStats()->UploadLeaderboardScore(board, LEADERBOARD_UPLOAD_KEEP_BEST, -7, details, 16), 0u);
    SteamAPI_RunCallbacks();

    std::vector<unsigned char> expected = {'V', 'C', 'L', 'B'};
    putLE(expected, 1, 4);  // format
    putLE(expected, 1, 4);  // one board
    // The name's length in one byte; the 7 letters follow without a terminator.
    expected.push_back(7);
    for (const char c : std::string("AC_BO_I")) expected.push_back(static_cast<unsigned char>(c));
    putLE(expected, 1, 4);  // one entry
    putLE(expected, SELF, 8);
    // The cast keeps the 32-bit pattern, so -7 is written as F9 FF FF FF. The whole file comes to
    // 100 bytes: 24 up to the entry count, then 8 + 4 + 64 for the entry.
    putLE(expected, static_cast<std::uint32_t>(-7), 4);
    for (int i = 0; i < 16; ++i) putLE(expected, static_cast<std::uint32_t>(i - 3), 4);
    EXPECT_EQ(boardFile(), expected);

    // A new run of the service reads it back.
    start();
    const SteamLeaderboard_t again = find("AC_BO_I");
    EXPECT_EQ(SteamUserStats()->GetLeaderboardEntryCount(again), 1);
    EXPECT_EQ(steam_boards::userScore("AC_BO_I", SELF), -7);
    EXPECT_EQ(SteamUserStats()->GetLeaderboardEntryCount(0), 0);
}

TEST_F(StandinBoards, DownloadRangesFollowGlobalAroundAndFriends) {
    steam_boards::Options o;
    o.friends = {{12, "F12"}, {15, "F15"}};
    steam_boards::configure(o);
    const std::int32_t none[16] = {};
    // Rank r gets the score 1000 - r and the id r + 10, except that rank 10 is SELF with 990. The
    // friends 12 and 15 therefore hold ranks 2 and 5.
    for (int rank = 1; rank <= 20; ++rank)
        ASSERT_TRUE(steam_boards::seedEntry("NV_OR_II", rank == 10 ? SELF : 100 + static_cast<std::uint64_t>(rank) - 90,
                                            1000 - rank, none));
    const SteamLeaderboard_t board = find("NV_OR_II");
    struct Case {
        int type, start, end, first, count;
    };
    // Type 0 counts from the top and is cut to the ranks that exist: -75 to 3 gives 1 to 3, and 18
    // to 218 gives 18 to 20. Type 1 is relative to SELF at rank 10, so -2 to 2 gives 8 to 12. Type
    // 2 ignores the range and gives both friends and SELF, hence 3.
    for (const Case c : {Case{0, 1, 5, 1, 5}, Case{0, -75, 3, 1, 3}, Case{0, 18, 218, 18, 3}, Case{1, -2, 2, 8, 5},
                         Case{1, -100, 100, 1, 20}, Case{2, 5, 6, 10, 3}}) {
        struct Owner {
            LeaderboardScoresDownloaded_t result{};
            void onDownloaded(LeaderboardScoresDownloaded_t* r, bool) { result = *r; }
        } owner;
        CCallResult<Owner, LeaderboardScoresDownloaded_t> call;
        call.Set(SteamUserStats()->DownloadLeaderboardEntries(board, c.type, c.start, c.end), &owner, &Owner::onDownloaded);
        SteamAPI_RunCallbacks();
        EXPECT_EQ(owner.result.entryCount, c.count) << c.type << " " << c.start << " " << c.end;
        LeaderboardEntry_t e{};
        std::int32_t words[16];
        ASSERT_TRUE(SteamUserStats()->GetDownloadedLeaderboardEntry(owner.result.entries, 0, &e, words, 16));
        if (c.type != 2) {
            EXPECT_EQ(e.globalRank, c.first);
        }
        // Indices run from 0 to count - 1, so count itself is refused.
        EXPECT_FALSE(SteamUserStats()->GetDownloadedLeaderboardEntry(owner.result.entries, c.count, &e, words, 16));
    }
    // Keep-best: a lower score changes nothing, a higher one moves the entry.
    const std::int32_t words[16] = {1};
    SteamUserStats()->UploadLeaderboardScore(board, LEADERBOARD_UPLOAD_KEEP_BEST, 5, words, 16);
    EXPECT_EQ(steam_boards::userRank("NV_OR_II", SELF), 10);
    // 995 equals the score seeded at rank 5; with 999 to 996 above it, SELF comes to rank 6. The
    // rank is read without a pass: the upload changes the board at once and only its answer waits.
    SteamUserStats()->UploadLeaderboardScore(board, LEADERBOARD_UPLOAD_KEEP_BEST, 995, words, 16);
    EXPECT_EQ(steam_boards::userRank("NV_OR_II", SELF), 6);  // a tie stays below the earlier entry
    EXPECT_EQ(steam_boards::boardEntryCount("NV_OR_II"), 20);
}

TEST_F(StandinBoards, ADamagedStoreIsNeitherTakenNorOverwritten) {
    // In turn: a name that promises 3 letters but ends after 2, a wrong first letter of the mark,
    // and a complete empty store with one byte too many.
    for (const std::vector<unsigned char>& bad :
         {std::vector<unsigned char>{'V', 'C', 'L', 'B', 1, 0, 0, 0, 1, 0, 0, 0, 3, 'A', 'B'},
          std::vector<unsigned char>{'X', 'C', 'L', 'B', 1, 0, 0, 0, 0, 0, 0, 0},
          std::vector<unsigned char>{'V', 'C', 'L', 'B', 1, 0, 0, 0, 0, 0, 0, 0, 9}}) {
        // The service must be down while the file is replaced, so that the next start is what
        // meets the damaged bytes.
        SteamAPI_Shutdown();
        std::filesystem::create_directories(folder_.root() / "data");
        {
            std::ofstream out(folder_.root() / "data" / "steam-standin-boards.dat", std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bad.data()), static_cast<std::streamsize>(bad.size()));
        }
        forgetFolderContents();
        start();
        const SteamLeaderboard_t board = find("AC_TA_Z");
        ASSERT_NE(board, 0u);
        const std::int32_t words[16] = {};
        SteamUserStats()->UploadLeaderboardScore(board, LEADERBOARD_UPLOAD_KEEP_BEST, 9, words, 16);
        EXPECT_EQ(steam_boards::userScore("AC_TA_Z", SELF), 9);  // kept in memory
        EXPECT_EQ(boardFile(), bad);
    }
}

TEST_F(StandinBoards, CallResultsArriveOnceAndNotAfterCancelOrShutdown) {
    struct Owner {
        int answers = 0;
        void onFound(LeaderboardFindResult_t*, bool) { answers += 1; }
    } owner;
    CCallResult<Owner, LeaderboardFindResult_t> call;
    call.Set(SteamUserStats()->FindOrCreateLeaderboard("AC_OR_I", 2, 1), &owner, &Owner::onFound);
    EXPECT_TRUE(call.IsActive());
    call.Cancel();
    SteamAPI_RunCallbacks();
    EXPECT_EQ(owner.answers, 0);
    call.Set(SteamUserStats()->FindOrCreateLeaderboard("AC_OR_I", 2, 1), &owner, &Owner::onFound);
    SteamAPI_RunCallbacks();
    // A second pass finds nothing left to deliver, so the count below stays at 1.
    SteamAPI_RunCallbacks();
    EXPECT_EQ(owner.answers, 1);
    EXPECT_FALSE(call.IsActive());
    call.Set(SteamUserStats()->FindOrCreateLeaderboard("AC_OR_I", 2, 1), &owner, &Owner::onFound);
    SteamAPI_Shutdown();
    EXPECT_EQ(SteamUserStats(), nullptr);
    // Shutdown itself drops the pending registration, so no pointer to owner is left behind in the
    // service.
    EXPECT_EQ(steam_calls::registrations(), 0u);
    call.Cancel();  // safe after the end of the service
    SteamAPI_RunCallbacks();
    EXPECT_EQ(owner.answers, 1);
}

}  // namespace
