// The default tables, the rank queries, the insertions and the copies out.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "support/rankings_fixture.hpp"

namespace {

using RankingTablesTest = RankingsState;

// The counts are taken as a difference because the random generator is shared and may have been
// used before this test. The expected total is 160 + 120 + 60 = 340 draws: 16 full-run tables (4
// modes by 4 ships) of ten rows, 12 stage-1 tables (3 modes by 4 ships), and 3 two-player tables
// whose rows hold two names each.
TEST_F(RankingTablesTest, DefaultsFillEveryTableAndDrawOneNamePerField) {
    const std::uint64_t drawsBefore = randomGenerator.drawCount;
    buildDefaultRankings(rankingTables);
    EXPECT_EQ(randomGenerator.drawCount - drawsBefore, 16u * 10 + 12 * 10 + 3 * 10 * 2);

    // The indices are mode, ship and row, so ship1P has to repeat the middle index. In the
    // defaults checked here the star count is the score divided by 1000.
    const RankingEntry& top = rankingTables.fullRun[0][2][0];
    EXPECT_EQ(top.position, 1);
    EXPECT_EQ(top.score, 10000000u);
    EXPECT_EQ(top.starsCollected, 10000);
    EXPECT_EQ(top.ship1P, 2);
    EXPECT_EQ(top.stageScores[1], 10000000u);
    EXPECT_EQ(top.date[0], 1900);
    EXPECT_EQ(top.entryTime, 0);
    EXPECT_STREQ(top.tagText, "---------------");
    EXPECT_STREQ(top.noteText, "----");
    // Full-run scores fall by 1,000,000 a row, from 10,000,000 in row 0 to 1,000,000 in row 9.
    const RankingEntry& last = rankingTables.fullRun[1][0][9];
    EXPECT_EQ(last.score, 1000000u);
    EXPECT_EQ(last.bestLevel, 91);
    EXPECT_EQ(last.killCount, 91);
    EXPECT_EQ(last.bestBoostCount, 3600);
    // TIME ATTACK has a scale of its own: 7,000,000 less nine steps of 500,000 gives the 2,500,000
    // of row 9.
    EXPECT_EQ(rankingTables.fullRun[3][1][0].score, 7000000u);  // TIME ATTACK
    EXPECT_EQ(rankingTables.fullRun[3][1][9].score, 2500000u);
    EXPECT_EQ(rankingTables.fullRun[3][1][9].starsCollected, 2500);

    // Stage-1 tables start at 1,000,000 and lose 100,000 a row, so row 4 holds 600,000. Their
    // stageScores stay zero, unlike those of the full-run rows.
    const RankingEntry& stage1 = rankingTables.stage1[2][3][4];
    EXPECT_EQ(stage1.score, 600000u);
    EXPECT_EQ(stage1.starsCollected, 600);
    EXPECT_EQ(stage1.bestBoostCount, 1800);
    EXPECT_EQ(stage1.stageScores[1], 0u);
    const RankingEntry& pair = rankingTables.twoPlayer[1][3];
    EXPECT_EQ(pair.score, 7000000u);
    EXPECT_EQ(pair.bestLevel, 197);
    EXPECT_EQ(pair.killCount, 0);
    EXPECT_EQ(pair.ship2P, 1);
    EXPECT_NE(pair.name2P[0], '\0');
    // The pace rises by 10 a second, so index 179 holds 1790.
    for (const auto& pace : rankingTables.timeAttackPace) EXPECT_EQ(pace[179], 1790);

    // Every built-in name fits the shape the screens expect.
    std::set<std::string> names;
    for (const char* name : defaultRankingNames) {
        const std::string n(name);
        EXPECT_TRUE(n.size() >= 2 && n.size() <= 8) << n;
        EXPECT_EQ(n.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!&-."), std::string::npos) << n;
        names.insert(n);
    }
    // Names may repeat in the list, so the test asks for more than 150 different ones and not for
    // a fully unique list.
    EXPECT_GT(names.size(), 150u);
    for (int r = 0; r < RANKING_ROWS; ++r) EXPECT_TRUE(isSoundRankingEntry(rankingTables.twoPlayer[0][r], r));
}

// The expected ranks fit rows of 1000, 900 down to 100 in the full-run and two-player tables, and
// 500, 450 down to 50 in the stage-1 table. A score of 700 ties with the fourth full-run row and
// gets rank 4, while 699 gets rank 5. Ranks count from 1, and -1 means below the last row.
TEST_F(RankingTablesTest, QueriesPlaceTiesAboveAndAnswerMinusOneBelowTheTable) {
    fillScores(rankingTables.fullRun[1][2]);
    fillScores(rankingTables.stage1[1][2], 500, 50);
    fillScores(rankingTables.twoPlayer[1]);
    playSession.gameMode = GAME_MODE_ORIGINAL;
    struct Case {
        int low, full, stage1, twoPlayer;
    };
    // The full-run and two-player queries rank the result copy; stage 1
    // the score at the end of stage 1 (here the same words).
    for (const Case c : {Case{2000, 1, 1, 1}, Case{700, 4, 1, 4}, Case{699, 5, 1, 5}, Case{100, 10, 9, 10},
                         Case{99, -1, 10, -1}, Case{300, 8, 5, 8}, Case{49, -1, -1, -1}}) {
        // All three queries read global state and not a parameter, so both sources of the score
        // are set for each case.
        resultCopy.score = {c.low, 0};
        scoreCounters.stageScoreLow[1] = c.low;
        scoreCounters.stageScoreHigh[1] = 0;
        EXPECT_EQ(rankInFullRunTable(rankingTables, 2), c.full) << c.low;
        EXPECT_EQ(rankInStage1Table(rankingTables, 2), c.stage1) << c.low;
        EXPECT_EQ(rankInTwoPlayerTable(rankingTables), c.twoPlayer) << c.low;
    }
    // Scores compare as unsigned 64-bit values of high x 10^8 + low.
    resultCopy.score = {0, 1};
    // The low word is 0 here, so a comparison that looked at the low word alone would put this
    // score below the table.
    EXPECT_EQ(rankInFullRunTable(rankingTables, 2), 1);
    // TIME ATTACK has no stage-1 or two-player table; bad ships have none.
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    EXPECT_EQ(rankInStage1Table(rankingTables, 2), -1);
    EXPECT_EQ(rankInTwoPlayerTable(rankingTables), -1);
    EXPECT_EQ(rankInFullRunTable(rankingTables, 4), -1);
    EXPECT_EQ(rankInFullRunTable(rankingTables, -1), -1);
}

// Each case starts from a freshly filled table, because an insertion moves rows. The returned row
// counts from 0, unlike the ranks of the queries.
TEST_F(RankingTablesTest, InsertionsShiftRowsKeepTiesBelowTheNewEntryAndRenumber) {
    struct Case {
        std::uint64_t score;
        int row;  // -1: refused
    };
    for (const Case c : {Case{700, 3}, Case{1000, 0}, Case{5000, 0}, Case{101, 9}, Case{100, 9}, Case{99, -1}}) {
        fillScores(rankingTables.stage1[0][1]);
        EXPECT_EQ(insertStage1Entry(rankingTables, 0, 1, entryWithScore(c.score, "NEW")), c.row) << c.score;
        const auto& t = rankingTables.stage1[0][1];
        for (int r = 0; r < RANKING_ROWS; ++r) EXPECT_EQ(t[r].position, r + 1);
        if (c.row < 0) {
            // A refused entry leaves the last row as it was.
            EXPECT_EQ(t[9].score, 100u);
            continue;
        }
        EXPECT_STREQ(t[c.row].name1P, "NEW");
        EXPECT_EQ(t[c.row].score, c.score);
        if (c.row < 9) {
            // The row below the new one must hold what stood at the insertion point: 700 goes in
            // at row 3 and the old 700 moves to row 4. A score above 1000 pushes the old top row
            // down.
            EXPECT_EQ(t[c.row + 1].score, c.score <= 1000 ? 1000 - 100 * static_cast<std::uint64_t>(c.row) : 1000u);
            EXPECT_EQ(t[9].score, 200u);  // the old row 9 dropped out
        }
    }
    // The full-run insert leaves the row-9 test to its caller: a low score
    // replaces position 10.
    fillScores(rankingTables.fullRun[3][0]);
    EXPECT_EQ(insertFullRunEntry(rankingTables, 3, 0, entryWithScore(5, "LOW")), 9);
    EXPECT_STREQ(rankingTables.fullRun[3][0][9].name1P, "LOW");
    fillScores(rankingTables.twoPlayer[2]);
    EXPECT_EQ(insertTwoPlayerEntry(rankingTables, 2, entryWithScore(99, "LOW")), -1);
    // 950 falls between 1000 and 900, so it lands in row 1.
    EXPECT_EQ(insertTwoPlayerEntry(rankingTables, 2, entryWithScore(950, "PAIR")), 1);
    // Tables that do not exist refuse and change nothing.
    const RankingTables before = rankingTables;
    EXPECT_EQ(insertTwoPlayerEntry(rankingTables, 3, entryWithScore(5000, "X")), -1);
    EXPECT_EQ(insertStage1Entry(rankingTables, 3, 0, entryWithScore(5000, "X")), -1);
    EXPECT_EQ(insertFullRunEntry(rankingTables, 0, 4, entryWithScore(5000, "X")), -1);
    // The comparison covers the whole structure, so a write that strayed into a neighbouring table
    // would show as well.
    EXPECT_EQ(std::memcmp(&before, &rankingTables, sizeof before), 0);
}

TEST_F(RankingTablesTest, EntriesAreCopiedOutByCategoryRowAndShip) {
    buildDefaultRankings(rankingTables);
    // Each table gets its own kill count, so the number in a copied entry tells which table it
    // came from.
    rankingTables.fullRun[1][3][4].killCount = 11;
    rankingTables.stage1[1][3][4].killCount = 12;
    rankingTables.twoPlayer[1][4].killCount = 13;
    rankingTables.fullRun[3][0][0].killCount = 14;
    struct Case {
        int kind, category, row, ship, kills;  // 0: the all-zero entry
    };
    // An even category 2k reads the full-run table of mode k and an odd one the stage-1 table of
    // the same mode; ship 4 turns both into the two-player table. So category 2 and category 3
    // with ship 4 both give 13.
    for (const Case c : {Case{0, 2, 4, 3, 11}, Case{0, 3, 4, 3, 12}, Case{0, 2, 4, 4, 13}, Case{0, 3, 4, 4, 13},
                         Case{0, 6, 0, 0, 14}, Case{0, 7, 0, 0, 0}, Case{0, 6, 0, 4, 0}, Case{1, 2, 4, 3, 0},
                         Case{0, 2, 10, 3, 0}, Case{0, 2, -1, 3, 0}, Case{0, -1, 0, 0, 0}, Case{0, 8, 0, 0, 0},
                         Case{0, 2, 0, 5, 0}}) {
        const RankingEntry e = getRankingEntry(c.kind, c.category, c.row, c.ship);
        EXPECT_EQ(e.killCount, c.kills) << c.kind << " " << c.category << " " << c.row << " " << c.ship;
        if (c.kills == 0) {
            // Positions in a filled table start at 1, so a position of 0 tells the all-zero entry
            // from a real row that happens to have no kills.
            EXPECT_EQ(e.position, 0);
        }
    }
    // The hi-score of a game start: the top row as a score record.
    rankingTables.fullRun[2][1][0].score = 123456789012ull;
    rankingTables.fullRun[2][1][0].progressCode = 6002;
    // The second argument packs ship + 4 x mode: 1 + 4 x 2 = 9 is ship 1 of mode 2, the row
    // changed above.
    const PlayerScoreRecord row = makeRankingRow(topRankingEntry(0, 1 + 4 * 2));
    // The score is split at 10^8: 123,456,789,012 becomes 1234 and 56,789,012.
    EXPECT_EQ(row.score.high, 1234);
    EXPECT_EQ(row.score.low, 56789012);
    EXPECT_EQ(row.progressCode, 6002);
    EXPECT_EQ(row.shipType, 1);
    EXPECT_EQ(topRankingEntry(2, 1).killCount, 0);
    EXPECT_EQ(topRankingEntry(2, 1).score, 10000000u);
    EXPECT_EQ(topRankingEntry(2, 3).score, 0u);  // no two-player table in TIME ATTACK
    // Stage 1 has 12 tables, numbered 0 to 11, so 12 is the first number past the end.
    EXPECT_EQ(topRankingEntry(1, 12).score, 0u);
}

}  // namespace
