// The rank queries, the insertions and the copies out of the tables.
#include <cstring>

#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/rankings/rankings.hpp"

// Holds the live ranking tables and answers where a score belongs in them. The rank queries take
// mode and score from the current play state, while the inserts take both from the caller; the two
// agree on ties, so a rank of n becomes row n - 1. Both rely on each table being sorted from
// highest to lowest score. Readers get copies of entries, or an empty entry when the table does
// not exist.
RankingTables rankingTables;

namespace {

using Table = RankingEntry[RANKING_ROWS];

// The score words widened as signed values, then compared unsigned.
std::uint64_t storedScore(const TwoWordScore& s) { return static_cast<std::uint64_t>(scoreValue(s)); }

std::uint64_t resultScore() { return storedScore(resultCopy.score); }
std::uint64_t stage1Score() {
    return storedScore(TwoWordScore{scoreCounters.stageScoreLow[1], scoreCounters.stageScoreHigh[1]});
}

bool inRange(int value, int count) { return value >= 0 && value < count; }

// The first row from the top that does not beat the score gives the rank. Against the default full
// runs 9,000,000 ties with row 1 and returns 2, while 999,999 is below the last row and returns
// -1.
int rankIn(const Table& table, std::uint64_t score) {
    for (const RankingEntry& e : table)
        if (e.score <= score) return e.position;  // a tie goes above the old entry
    return -1;
}

// Works from the bottom up, so each row is copied down before it is overwritten. With 8,500,000
// against the defaults, rows 2 to 8 move down one, the loop stops at 9,000,000 and the entry lands
// in row 2. The entry must not refer to a row of this table, since the shifting would change it.
int insertInto(Table& table, const RankingEntry& entry) {
    int row = 0;
    for (int i = RANKING_ROWS - 1; i >= 1; --i) {
        if (entry.score < table[i - 1].score) {
            row = i;
            break;
        }
        table[i] = table[i - 1];
    }
    table[row] = entry;
    for (int r = 0; r < RANKING_ROWS; ++r) table[r].position = r + 1;
    return row;
}

// For blocks 0 and 1 a list is ship + 4 * mode, so 6 means mode 1, ship 2; for block 2 it is the
// mode itself. Mode and ship are used only once the list has passed its range check.
const Table* tableOf(const RankingTables& tables, int block, int list) {
    const int mode = list / RANKING_SHIPS;
    const int ship = list % RANKING_SHIPS;
    if (block == 0 && inRange(list, RANKING_FULL_RUN_MODES * RANKING_SHIPS)) return &tables.fullRun[mode][ship];
    if (block == 1 && inRange(list, RANKING_STAGE1_MODES * RANKING_SHIPS)) return &tables.stage1[mode][ship];
    if (block == 2 && inRange(list, RANKING_TWO_PLAYER_MODES)) return &tables.twoPlayer[list];
    return nullptr;
}

}  // namespace

int rankInFullRunTable(const RankingTables& tables, int ship) {
    const int mode = playSession.gameMode;
    if (!inRange(mode, RANKING_FULL_RUN_MODES) || !inRange(ship, RANKING_SHIPS)) return -1;
    return rankIn(tables.fullRun[mode][ship], resultScore());
}

int rankInStage1Table(const RankingTables& tables, int ship) {
    const int mode = playSession.gameMode;
    if (!inRange(mode, RANKING_STAGE1_MODES) || !inRange(ship, RANKING_SHIPS)) return -1;
    return rankIn(tables.stage1[mode][ship], stage1Score());
}

int rankInTwoPlayerTable(const RankingTables& tables) {
    const int mode = playSession.gameMode;
    if (!inRange(mode, RANKING_TWO_PLAYER_MODES)) return -1;
    return rankIn(tables.twoPlayer[mode], resultScore());
}

int insertFullRunEntry(RankingTables& tables, int mode, int ship, const RankingEntry& entry) {
    if (!inRange(mode, RANKING_FULL_RUN_MODES) || !inRange(ship, RANKING_SHIPS)) return -1;
    // A score below row 9 would still replace row 9 here, so callers must rank it first.
    return insertInto(tables.fullRun[mode][ship], entry);
}

int insertStage1Entry(RankingTables& tables, int mode, int ship, const RankingEntry& entry) {
    if (!inRange(mode, RANKING_STAGE1_MODES) || !inRange(ship, RANKING_SHIPS)) return -1;
    Table& table = tables.stage1[mode][ship];
    // A score equal to row 9 passes, in line with the tie rule of rankIn.
    if (entry.score < table[RANKING_ROWS - 1].score) return -1;
    return insertInto(table, entry);
}

int insertTwoPlayerEntry(RankingTables& tables, int mode, const RankingEntry& entry) {
    if (!inRange(mode, RANKING_TWO_PLAYER_MODES)) return -1;
    Table& table = tables.twoPlayer[mode];
    if (entry.score < table[RANKING_ROWS - 1].score) return -1;
    return insertInto(table, entry);
}

RankingEntry getRankingEntry(int kind, int category, int row, int ship) {
    if (kind != 0 || category < 0 || !inRange(row, RANKING_ROWS)) return RankingEntry{};
    // Category holds the mode times two, plus one for stage 1 alone: 5 is mode 2, stage 1. The
    // two-player lookup ignores that last bit.
    const int mode = category / 2;
    const Table* table = nullptr;
    if (ship == RANKING_TWO_PLAYER_SHIP)
        table = tableOf(rankingTables, 2, mode);  // no two-player table in TIME ATTACK
    else if (inRange(ship, RANKING_SHIPS))
        table = tableOf(rankingTables, category % 2, ship + RANKING_SHIPS * mode);
    return table != nullptr ? (*table)[row] : RankingEntry{};
}

RankingEntry topRankingEntry(int block, int list) {
    const Table* table = tableOf(rankingTables, block, list);
    return table != nullptr ? (*table)[0] : RankingEntry{};
}

PlayerScoreRecord makeRankingRow(const RankingEntry& entry) {
    PlayerScoreRecord r{};
    // Splits the score into its two words: 123,456,789,012 becomes high 1234 and low 56,789,012.
    r.score.high = static_cast<std::int32_t>(entry.score / SCORE_LOW_LIMIT);
    r.score.low = static_cast<std::int32_t>(entry.score % SCORE_LOW_LIMIT);
    r.bestLevel = entry.bestLevel;
    r.progressCode = entry.progressCode;
    r.endedInBossFight = entry.bossReached;
    std::memcpy(r.dateTime.data(), entry.date, sizeof r.dateTime);
    r.shipType = entry.ship1P;
    r.bestBoostCount = entry.bestBoostCount;
    return r;
}
