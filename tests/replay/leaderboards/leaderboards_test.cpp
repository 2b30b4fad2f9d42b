// The leaderboard object against the service stand-in: the look-up chain,
// uploads and their integer scores, downloads and the rows they number, the
// official filter, and every way the service can fail.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/leaderboard_fixture.hpp"

namespace {

using Leaderboards = LeaderboardService;

constexpr std::uint64_t SELF = 76561197960265729ull;

// The 48 boards in look-up order, written out independently of the cursor.
std::vector<int> lookUpOrder() {
    // Index is ship + 4 * mode + 16 * arcade + 32 * stage1. NOVICE has two modes and arcade four,
    // so each half gives (2 + 4) * 4 = 24 boards. The order jumps from 7 to 16, runs on to 31,
    // then starts again at 32.
    std::vector<int> order;
    for (int stage1 = 0; stage1 < 2; ++stage1)
        for (int arcade = 0; arcade < 2; ++arcade)
            for (int mode = 0; mode < (arcade ? 4 : 2); ++mode)
                for (int ship = 0; ship < 4; ++ship) order.push_back(ship + 4 * mode + 16 * arcade + 32 * stage1);
    return order;
}

TEST_F(Leaderboards, BoardNamesFollowTheirIndex) {
    struct Case {
        int index;
        const char* name;
    };
    // Index 31 is ship 3 + 4 * mode 3 + 16 for arcade, hence AC_TA_Z; adding 32 gives the same
    // board with the _ST01 suffix. The last two cases lie just outside the range 0 to 63.
    for (const Case c : {Case{0, "NV_BO_I"}, Case{1, "NV_BO_II"}, Case{3, "NV_BO_Z"}, Case{4, "NV_OR_I"},
                         Case{16, "AC_BO_I"}, Case{31, "AC_TA_Z"}, Case{32, "NV_BO_I_ST01"}, Case{63, "AC_TA_Z_ST01"},
                         Case{-1, ""}, Case{64, ""}})
        EXPECT_STREQ(leaderboardName(c.index), c.name) << c.index;
    EXPECT_EQ(leaderboardIndex(2, 1, true, true), 2 + 4 + 16 + 32);
}

TEST_F(Leaderboards, The48LookUpsRunOneAFrameInTheFixedOrder) {
    // This call only starts the chain; the handles arrive while the frames are pumped, so the
    // object must be busy right after it.
    findLeaderboard(leaderboards);
    EXPECT_TRUE(leaderboardSearchBusy());
    // The pump returns the frames it took, so equality with the look-up count proves one look-up a
    // frame.
    EXPECT_EQ(pumpWhileBusy(), LEADERBOARD_LOOKUP_COUNT);
    const std::vector<int> order = lookUpOrder();
    // An assertion rather than an expectation, because the loop below takes its handle numbers
    // from this list.
    ASSERT_EQ(order.size(), 48u);
    // A fresh store numbers its boards as they are created: in look-up order.
    for (std::size_t k = 0; k < order.size(); ++k) EXPECT_EQ(leaderboards.leaderboardHandles[order[k]], k + 1) << order[k];
    // These are the first and last indices of the two gaps, 8 to 15 and 40 to 47, where NOVICE
    // modes 2 and 3 would lie. No look-up is made for them, so their handles stay 0.
    for (const int never : {8, 15, 40, 47}) EXPECT_EQ(leaderboards.leaderboardHandles[never], 0u) << never;
    EXPECT_EQ(steam_boards::boardEntryCount("NV_UL_I"), -1);
    EXPECT_EQ(steam_boards::boardEntryCount("NV_TA_Z_ST01"), -1);
    EXPECT_EQ(steam_boards::boardEntryCount("AC_TA_Z_ST01"), 0);
    // Done: another call asks for nothing.
    findLeaderboard(leaderboards);
    EXPECT_FALSE(leaderboardSearchBusy());
}

TEST_F(Leaderboards, UploadScoresWrapAndClampAsTheBoardsSortThem) {
    struct Case {
        std::int64_t score;
        int mode;
        bool stage1;
        std::int32_t uploaded;
    };
    // Mode 0 divides by 10 and keeps the low 32 bits: 12345678901 - 3 * 4294967296 = -539222987.
    // Mode 3 wraps the undivided score. Modes 1 and 2 divide by 100, or by 10 on a stage-1 board,
    // then add -2147483647 and clamp: 10000000000 / 100 = 100000000 gives -2047483647. Mode 7,
    // outside the known four, divides by 10000.
    for (const Case c : {Case{123456789012, 0, false, -539222987}, Case{123456789012, 3, false, -1097262572},
                         Case{0, 1, false, -2147483647}, Case{10000000000, 1, false, -2047483647},
                         Case{10000000000, 2, false, -2047483647}, Case{1000000000, 1, true, -2047483647},
                         Case{INT64_MAX, 1, false, 2147483647}, Case{20000000000000, 2, true, 2147483647},
                         Case{-5, 1, false, -2147483647}, Case{123456789012, 7, false, 12345678},
                         Case{-10, 0, false, -1}})
        EXPECT_EQ(leaderboardUploadScore(c.score, c.mode, c.stage1), c.uploaded) << c.score << " mode " << c.mode;

    // The second number, 4000, must not reach the details: words 8 to 11 below hold only 5000, 30,
    // 20 and 3.
    frameRateStats = {5000, 4000, 30, 20, 3};
    settings.screenLayout = 4;
    settings.language = 2;
    const LeaderboardDetails d = buildLeaderboardDetails(123456789012, 77, 31);
    // The score is split at eight decimal digits: 123456789012 becomes 1234 and 56789012. Words 4
    // to 7 give one moment twice, as year, month and day and as seconds since 1970. Word 13 packs
    // layout and language as 4 * 100 + 2 = 402, and the last two words stay 0.
    const std::int32_t expected[16] = {1234, 56789012, 77, 31, 2001, 1, 1, 978307200, 5000, 30, 20, 3, 106, 402, 0, 0};
    for (int w = 0; w < 16; ++w) EXPECT_EQ(d.words[w], expected[w]) << "word " << w;
}

TEST_F(Leaderboards, AnUploadKeepsTheBestAndNothingGoesUpAfterAContinue) {
    // The uploads need the board handles, so the look-up chain has to finish first.
    findAll();
    uploadLeaderboardScore(0, 123456789012, false, GAME_MODE_BOOST, 3600, 99);
    EXPECT_EQ(steam_boards::userScore("AC_BO_I", SELF), -539222987);  // stored at once, answered next frame
    pump();
    EXPECT_EQ(leaderboards.lastUploadSucceeded, 1);
    // A smaller score than the one before, yet it ranks higher: 5000000000 / 10 fits 32 bits,
    // while the first upload wrapped to a negative number. The board compares the uploaded
    // integers, not the game scores.
    uploadLeaderboardScore(0, 5000000000, false, GAME_MODE_BOOST, 3600, 99);  // 500,000,000: better on the board
    EXPECT_EQ(steam_boards::userScore("AC_BO_I", SELF), 500000000);
    uploadLeaderboardScore(0, 10, false, GAME_MODE_BOOST, 3600, 99);  // worse: kept as it was
    EXPECT_EQ(steam_boards::userScore("AC_BO_I", SELF), 500000000);
    // NOVICE and stage-1 boards by the rules in force and the flag.
    playSession.noviceFlag = 1;
    // The third argument picks the stage-1 board and noviceFlag the NV_ half. The divisor is then
    // 10, so 1000000000 gives 100000000 - 2147483647 = -2047483647.
    uploadLeaderboardScore(3, 1000000000, true, GAME_MODE_ORIGINAL, 5, 11);
    EXPECT_EQ(steam_boards::userScore("NV_OR_Z_ST01", SELF), -2047483647);
    // After a continue or a join nothing is sent.
    for (const bool continued : {true, false}) {
        // Just one of the two fields is set in each round, so each is shown to block the upload by
        // itself. noviceFlag is still 1, which is why the NOVICE board is checked; rank 0 means
        // that the user has no entry.
        playSession.continueCount = continued ? 1 : 0;
        playSession.midGameJoinFlag = continued ? 0 : 1;
        uploadLeaderboardScore(1, 100, false, GAME_MODE_ORIGINAL, 5, 11);
        EXPECT_EQ(steam_boards::userRank("NV_OR_II", SELF), 0);
    }
    // Out-of-range ships and modes are refused; NOVICE TIME ATTACK has no board.
    playSession.continueCount = 0;
    // Both blocks are lifted so that the refusals below can come only from the arguments.
    playSession.midGameJoinFlag = 0;
    // Ship 4 and mode 4 are each one past the last valid value.
    uploadLeaderboardScore(4, 100, false, 0, 5, 11);
    uploadLeaderboardScore(0, 100, false, 4, 5, 11);
    uploadLeaderboardScore(0, 100, false, GAME_MODE_TIME_ATTACK, 5, 11);
    EXPECT_EQ(steam_boards::boardEntryCount("NV_TA_I"), -1);
}

TEST_F(Leaderboards, TheOfficialFilterFollowsVersionFrameRatesAndMode) {
    struct Case {
        int version, counted, below58, below48, below20, mode;
        bool official;
    };
    // Versions 101 and 107 pass whatever their frame counts, while 102 and 106 are tested. In
    // modes 0 and 1, 299 of 1000 frames below 58 pass and 310 fail, and 99 below 48 pass where 100
    // fail. Modes 2 and 3 allow more, but 600 below 20 still fails in mode 2. With no frames
    // counted, one slow frame is enough to fail and none passes, so a zero count must not be
    // divided by.
    for (const Case c : {Case{101, 100, 90, 90, 5000, 0, true}, Case{107, 100, 90, 90, 5000, 0, true},
                         Case{106, 1000, 310, 0, 0, 0, false}, Case{106, 1000, 310, 0, 0, 2, true},
                         Case{106, 1000, 310, 0, 0, 3, true}, Case{106, 1000, 299, 99, 599, 1, true},
                         Case{106, 1000, 0, 100, 0, 0, false}, Case{106, 1000, 0, 129, 0, 2, true},
                         Case{106, 1000, 0, 0, 600, 2, false}, Case{102, 0, 1, 0, 0, 0, false},
                         Case{102, 0, 0, 0, 0, 0, true}}) {
        // All cases share download slot 5, so the words are cleared to keep one case from leaking
        // into the next.
        std::memset(leaderboards.details[5].words, 0, sizeof leaderboards.details[5].words);
        leaderboards.details[5].words[DETAIL_VERSION] = c.version;
        leaderboards.details[5].words[DETAIL_FRAMES] = c.counted;
        leaderboards.details[5].words[DETAIL_BELOW_58] = c.below58;
        leaderboards.details[5].words[DETAIL_BELOW_48] = c.below48;
        leaderboards.details[5].words[DETAIL_BELOW_20] = c.below20;
        EXPECT_EQ(filterLeaderboardEntry(5, c.mode), c.official)
            << c.version << " " << c.below58 << "/" << c.below48 << "/" << c.below20 << " mode " << c.mode;
    }
    // The test reads the mode given, not the game's mode word.
    playSession.gameMode = GAME_MODE_UNLIMITED;
    // Slot 5 still holds the last case, version 102 with no frames counted, so the 310 slow frames
    // decide the result.
    leaderboards.details[5].words[DETAIL_BELOW_58] = 310;
    EXPECT_FALSE(filterLeaderboardEntry(5, 0));
    EXPECT_EQ(playSession.gameMode, GAME_MODE_UNLIMITED);
    // Slots on either side of the download array count as unofficial, and must be refused before
    // any words are read.
    EXPECT_FALSE(filterLeaderboardEntry(-1, 0));
    EXPECT_FALSE(filterLeaderboardEntry(LEADERBOARD_DOWNLOAD_MAX, 0));
}

TEST_F(Leaderboards, ADownloadKeeps200EntriesNumbersOfficialRowsAndCutsNames) {
    const std::string longName(40, 'N');
    steam_boards::Options o;
    // User 1003 gets a 40-character name to exercise the cut; it is looked up again below as
    // global rank 4.
    o.others = {{1003, longName}, {1004, "FOUR"}};
    start(o);
    // User 1000 + i gets board score 10000 - i and so starts at rank i + 1. The score in the
    // details is a separate number, 5000000000 - i, and that is what the rows show later.
    for (int i = 0; i < 250; ++i)
        seed("AC_OR_III", 1000 + static_cast<std::uint64_t>(i), 10000 - i, 5000000000 - i, i == 1 ? 106 : 101);
    leaderboards.details[0].words[0] = 1;  // an older download's words go
    findAll();
    // Rank 2 (user 1001) is unofficial: below-58 frames over the allowance.
    std::int32_t slow[16] = {};
    // Only the low score word is set, so the entry reads as score 7. With 50 of 100 frames below
    // 58 it fails the filter, and 9999 gives a layout and language outside the known ones.
    slow[DETAIL_SCORE_LOW] = 7;
    slow[DETAIL_FRAMES] = 100;
    slow[DETAIL_BELOW_58] = 50;
    slow[DETAIL_VERSION] = 106;
    slow[DETAIL_LAYOUT_LANGUAGE] = 9999;
    // Seeding the same user again replaces the entry, so the board still has 250. User 1000 drops
    // to rank 2, and those from 1002 on keep their ranks.
    ASSERT_TRUE(steam_boards::seedEntry("AC_OR_III", 1001, 20000, slow));  // now rank 1

    onlineListKind = ONLINE_LIST_GLOBAL;
    onlineFilterOn = 1;
    // The range asks for ranks 1 to 250, more than the 200 entries a download can keep.
    downloadLeaderboard(false, GAME_MODE_ORIGINAL, false, 2, LEADERBOARD_REQUEST_GLOBAL, 1, 250);
    EXPECT_TRUE(leaderboardSearchBusy());
    EXPECT_EQ(pumpWhileBusy(), 1);
    EXPECT_FALSE(leaderboards.lastDownloadFailed);
    EXPECT_EQ(leaderboards.downloadedCount, 200);
    // Rows are indexed by global rank, which starts at 1, so 250 requested ranks need 251 rows.
    // Those past the kept entries stay blank.
    ASSERT_EQ(leaderboards.rows.size(), 251u);
    EXPECT_EQ(leaderboards.rows[200].globalRank, 200);
    EXPECT_EQ(leaderboards.rows[201].globalRank, 0);  // beyond the 200 kept
    EXPECT_EQ(leaderboards.rows[1].official, 0);
    EXPECT_EQ(leaderboards.rows[1].officialRank, 0);
    EXPECT_EQ(leaderboards.rows[2].officialRank, 1);
    EXPECT_EQ(leaderboards.rows[200].officialRank, 199);
    // The limit is exclusive: 200 entries less the unofficial one leave official ranks 1 to 199.
    EXPECT_EQ(leaderboards.rankLimit, 200);  // numbered rows + 1 with the filter on
    EXPECT_EQ(getLastLeaderboardRank(), 199);
    // The user has no entry on this board, and -1 says so for both the row and the rank.
    EXPECT_EQ(getOwnLeaderboardRow(), -1);
    EXPECT_EQ(getOwnLeaderboardRank(), -1);

    // Official position 3 is global rank 4: user 1003, whose name is cut.
    int layout = -1, language = -1;
    // Row 1 is unofficial and takes no number, so ranks 2, 3 and 4 become official positions 1, 2
    // and 3.
    RankingEntry e = makeOnlineRankingEntry(3, &layout, &language);
    EXPECT_EQ(e.position, 4);
    EXPECT_EQ(e.onlineGlobalRank, 4);
    EXPECT_EQ(e.onlineOfficialRank, 3);
    EXPECT_EQ(e.score, 5000000000u - 3);
    EXPECT_EQ(e.progressCode, 3);
    EXPECT_EQ(e.bossReached, 1);
    EXPECT_EQ(e.onlineVersion, 101);
    // One byte of the name field is kept for the terminator, so the 40 letters shrink to the field
    // size less one.
    EXPECT_EQ(std::strlen(e.name1P), RANKING_NAME_BYTES - 1);
    EXPECT_EQ(e.name2P[0], '\0');
    EXPECT_EQ(e.ship1P, 0);
    // With the filter off position n is rank n; the unofficial one shows,
    // its unknown layout and language read as 0.
    onlineFilterOn = 0;
    e = makeOnlineRankingEntry(1, &layout, &language);
    EXPECT_EQ(e.position, 1);
    EXPECT_EQ(e.score, 7u);
    EXPECT_EQ(e.onlineOfficial, 0);
    EXPECT_DOUBLE_EQ(e.onlineSlowShareA, 50.0);
    EXPECT_EQ(layout, 0);
    EXPECT_EQ(language, 0);
    EXPECT_EQ(makeOnlineRankingEntry(230, &layout, &language).position, 0);  // not downloaded
    clearOnlineRankingEntries();
    EXPECT_TRUE(leaderboards.rows.empty());
    EXPECT_EQ(makeOnlineRankingEntry(1, &layout, &language).position, 0);
}

TEST_F(Leaderboards, TheAroundTheUserListCentresTheOwnEntry) {
    struct Case {
        int ownRank, firstRow;
    };
    // The list opens four rows above the user's own: rank 7 is row 6 counted from 0, giving 2.
    // Rank 3 would give -2 and is held at 0; rank 28 would give 23 and is held at 21, the last
    // start that still fills nine rows out of 30.
    for (const Case c : {Case{7, 2}, Case{3, 0}, Case{28, 21}, Case{15, 10}}) {
        SCOPED_TRACE(c.ownRank);
        start({});
        for (int rank = 1; rank <= 30; ++rank)
            seed("AC_BO_II", rank == c.ownRank ? SELF : 500 + static_cast<std::uint64_t>(rank), 1000 - rank, 1000 - rank);
        findAll();
        onlineListKind = ONLINE_LIST_AROUND_USER;
        onlineFilterOn = 0;
        // A value that no case expects, so a download that failed to set the first row would show.
        onlineFirstRow = 99;
        // For this request type the range is relative to the user's entry, and -100 to 200 is wide
        // enough to take in all 30 entries.
        downloadLeaderboard(false, GAME_MODE_BOOST, false, 1, LEADERBOARD_REQUEST_AROUND_USER, -100, 200);
        pumpWhileBusy();
        EXPECT_EQ(leaderboards.downloadedCount, 30);
        EXPECT_EQ(onlineFirstRow, c.firstRow);
        EXPECT_EQ(getOwnLeaderboardRow(), c.ownRank);
        EXPECT_DOUBLE_EQ(getOwnLeaderboardRank(), c.ownRank);  // every entry official
    }
    // Without an own entry the list falls back to the top of the board.
    start({});
    for (int rank = 1; rank <= 5; ++rank) seed("AC_BO_II", 500 + static_cast<std::uint64_t>(rank), 1000 - rank, 1000 - rank);
    findAll();
    onlineListKind = ONLINE_LIST_AROUND_USER;
    downloadLeaderboard(false, GAME_MODE_BOOST, false, 1, LEADERBOARD_REQUEST_AROUND_USER, -100, 200);
    // The first frame brings an answer without entries, which triggers a global request; the
    // second frame answers that one.
    EXPECT_EQ(pumpWhileBusy(), 2);
    EXPECT_EQ(leaderboards.requestType, LEADERBOARD_REQUEST_GLOBAL);
    EXPECT_EQ(leaderboards.downloadedCount, 5);
    EXPECT_EQ(onlineFirstRow, 0);
}

TEST_F(Leaderboards, TheFriendsListNumbersItsOwnRows) {
    steam_boards::Options o;
    o.friends = {{601, "PAL"}, {603, "BUDDY"}};
    start(o);
    for (int rank = 1; rank <= 6; ++rank)
        seed("AC_UL_I", rank == 4 ? SELF : 600 + static_cast<std::uint64_t>(rank), 1000 - rank, 1000 - rank, rank == 3 ? 106 : 101);
    std::int32_t slow[16] = {};
    slow[DETAIL_FRAMES] = 100;
    // Too many frames below 20 for any mode, and version 106 is one the filter tests, so this
    // friend is listed but gets no official number.
    slow[DETAIL_BELOW_20] = 700;
    slow[DETAIL_VERSION] = 106;
    ASSERT_TRUE(steam_boards::seedEntry("AC_UL_I", 601, 5000, slow));  // rank 1, unofficial
    findAll();
    onlineListKind = ONLINE_LIST_FRIENDS;
    onlineFilterOn = 1;
    downloadLeaderboard(false, GAME_MODE_UNLIMITED, false, 0, LEADERBOARD_REQUEST_FRIENDS, 1, 200);
    pumpWhileBusy();
    EXPECT_EQ(leaderboards.downloadedCount, 3);  // the user and two friends
    EXPECT_EQ(leaderboards.rankLimit, 3);        // two official rows + 1
    int layout = 0, language = 0;
    // BUDDY is global rank 3 but official number 1 here, because the numbering counts only the
    // rows of this list.
    EXPECT_STREQ(makeOnlineRankingEntry(1, &layout, &language).name1P, "BUDDY");
    EXPECT_STREQ(makeOnlineRankingEntry(2, &layout, &language).name1P, "PLAYER");
    EXPECT_EQ(makeOnlineRankingEntry(3, &layout, &language).position, 0);
}

// Each fault of the service: nothing pending for long, the game goes on,
// and a download afterwards answers or fails without holding anything.
TEST_F(Leaderboards, EveryServiceFaultLeavesTheGameUsable) {
    struct Case {
        const char* what;
        steam_boards::Options options;
        int handlesFound;
    };
    steam_boards::Options io, missing, mismatchTwice, mismatchAlways, zero, silent;
    io.ioFailure = true;
    // NV_BO_III is the third look-up. A board that is not found ends the chain, so only the two
    // before it have handles.
    missing.missingBoards = {"NV_BO_III"};
    // Two wrong names are outlasted by asking again, so all 48 boards are still found; the next
    // case never gets a right name and ends with none.
    mismatchTwice.mismatchedFinds = 2;
    mismatchAlways.mismatchedFinds = 1000;
    zero.zeroCallHandles = true;
    silent.noAnswer = true;
    const std::vector<Case> cases = {{"I/O failure", io, 0},           {"not found", missing, 2},
                                     {"name mismatch twice", mismatchTwice, 48}, {"name mismatch always", mismatchAlways, 0},
                                     {"zero call handle", zero, 0},    {"no answer", silent, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.options);
        findLeaderboard(leaderboards);
        // The pump's cap lies above the allowed count, so a search that hangs fails the
        // expectation instead of looping for good. The bound leaves room for one full wait for an
        // answer that never comes.
        EXPECT_LE(pumpWhileBusy(LEADERBOARD_ANSWER_FRAMES + 10), LEADERBOARD_ANSWER_FRAMES + 1);
        EXPECT_FALSE(leaderboardSearchBusy());
        int found = 0;
        for (const std::uint64_t h : leaderboards.leaderboardHandles) found += h != 0 ? 1 : 0;
        EXPECT_EQ(found, c.handlesFound);
        // A download: of a board found, or of one never found.
        onlineListKind = ONLINE_LIST_GLOBAL;
        // This is board 16, AC_BO_I. Of the six cases only the double mismatch has found it; the
        // not-found case stopped at two NOVICE boards.
        downloadLeaderboard(false, GAME_MODE_BOOST, false, 0, LEADERBOARD_REQUEST_GLOBAL, 1, 100);
        EXPECT_LE(pumpWhileBusy(LEADERBOARD_ANSWER_FRAMES + 10), LEADERBOARD_ANSWER_FRAMES + 1);
        EXPECT_FALSE(leaderboardSearchBusy());
        const bool boardFound = leaderboards.leaderboardHandles[leaderboardIndex(0, 0, true, false)] != 0;
        // An empty board is no failure: AC_BO_I has no entries when it is found, and its download
        // still has to succeed.
        EXPECT_EQ(leaderboards.lastDownloadFailed, !boardFound || c.options.ioFailure);
        // The upload meets the same fault, and the frame after it lets any answer arrive before
        // the options change.
        uploadLeaderboardScore(0, 1000, false, GAME_MODE_BOOST, 1, 11);
        pump();
        // The service mended: the next request goes through.
        steam_boards::configure({});
        downloadLeaderboard(false, GAME_MODE_BOOST, false, 0, LEADERBOARD_REQUEST_GLOBAL, 1, 100);
        pumpWhileBusy();
        EXPECT_FALSE(leaderboardSearchBusy());
    }
    // Without the service nothing is asked at all.
    start({});
    SteamAPI_Shutdown();
    // The game's own flag is cleared along with the shutdown; the search, the download and the
    // upload must then all return without leaving a request pending.
    steamAvailable = 0;
    findLeaderboard(leaderboards);
    downloadLeaderboard(false, GAME_MODE_BOOST, false, 0, LEADERBOARD_REQUEST_GLOBAL, 1, 100);
    uploadLeaderboardScore(0, 1000, false, GAME_MODE_BOOST, 1, 11);
    EXPECT_FALSE(leaderboardSearchBusy());
}

}  // namespace
