#pragma once
// The local rankings: ten-entry tables per game mode and ship type (whole
// runs, the first stage alone, two players), the time-attack pace table,
// their score files ("data\arcadescoreNNNN.dat" and "data\novicescoreNNNN.dat"),
// the rank queries and the insertions.
//
// For the screens built on this room: the name entry asks the rank queries
// when it opens, inserts with the insert* calls and saves with writeScoreFile;
// the ranking screen calls readScoreFile(rankingTables) when it opens and
// copies rows out with getRankingEntry. Scores are unsigned 64-bit values
// (high word x 100,000,000 + low word) compared as such.
#include <cstddef>
#include <cstdint>

// What the rooms below ask of this room (RankingEntry, rankingTables,
// readScoreFile, getRankingEntry, topRankingEntry, makeRankingRow) is
// declared with them in core/services.
#include "core/services/services.hpp"

struct PlayerScoreRecord;

constexpr int RANKING_ROWS = 10;
constexpr int RANKING_SHIPS = 4;
constexpr int RANKING_FULL_RUN_MODES = 4;    // BOOST, ORIGINAL, UNLIMITED, TIME ATTACK
constexpr int RANKING_STAGE1_MODES = 3;      // no TIME ATTACK table
constexpr int RANKING_TWO_PLAYER_MODES = 3;  // no TIME ATTACK table
constexpr int RANKING_TWO_PLAYER_SHIP = 4;   // the ship index that picks the two-player tables
constexpr int TIME_ATTACK_PACE_SECONDS = 180;
constexpr int DEFAULT_RANKING_NAME_COUNT = 204;

// Every table, in the order and layout of the score file.
struct RankingTables {
    RankingEntry fullRun[RANKING_FULL_RUN_MODES][RANKING_SHIPS][RANKING_ROWS];  // block A
    RankingEntry stage1[RANKING_STAGE1_MODES][RANKING_SHIPS][RANKING_ROWS];     // block B
    RankingEntry twoPlayer[RANKING_TWO_PLAYER_MODES][RANKING_ROWS];             // block C
    // Per second of a TIME ATTACK run, the best local run's kill count.
    std::uint16_t timeAttackPace[RANKING_SHIPS][TIME_ATTACK_PACE_SECONDS];      // block D
};
constexpr std::size_t SCORE_FILE_SIZE = 98160;
static_assert(sizeof(RankingTables) == SCORE_FILE_SIZE);
static_assert(offsetof(RankingTables, stage1) == 49920 && offsetof(RankingTables, twoPlayer) == 87360);
static_assert(offsetof(RankingTables, timeAttackPace) == 96720);

// The number each stem's next write goes to, [0] ARCADE, [1] NOVICE: set by
// a read of that stem, moved on by a failed write.
extern int scoreFileNumbers[2];

// The built-in names the defaults draw from (two to eight of A-Z, 0-9, "!&-.").
extern const char* const defaultRankingNames[DEFAULT_RANKING_NAME_COUNT];

// Clears every table and fills the defaults. Draws one randomUpTo(203) per
// name field in table order, so never call it during a run.
void buildDefaultRankings(RankingTables& tables);

// Writes rankingTables to the current rule set's file (through a temporary
// file renamed over it), trying up to eight numbers. True when written whole.
bool writeScoreFile();

// The score file's bytes of the tables (SCORE_FILE_SIZE of them).
void encodeScoreFile(const RankingTables& tables, unsigned char* out);
// When the image is exactly a score file and every entry of blocks A to C is
// sound, copies those blocks into the tables and returns true; otherwise
// changes nothing.
bool installScoreFileImage(const unsigned char* image, std::size_t size, RankingTables& tables);
// An entry the screens may trust: position `row` + 1, progress 0..6, 99,
// 999, 6001 or 6002, boss flag 0/1, ships 0..3, and every text field
// NUL-terminated inside itself.
bool isSoundRankingEntry(const RankingEntry& entry, int row);

// Where the current result would go in the current game mode's table: 1..10,
// or -1 when it would not enter (or the table does not exist). Whole runs and
// two players rank resultCopy's score; stage 1 the score at the end of stage 1.
int rankInFullRunTable(const RankingTables& tables, int ship);
int rankInStage1Table(const RankingTables& tables, int ship);
int rankInTwoPlayerTable(const RankingTables& tables);

// Inserts a copy of the entry: ties go above the old entry, row 9 drops out,
// positions are rewritten 1..10. The row taken (0..9), or -1. The stage-1
// and two-player inserts refuse a score below row 9; the full-run insert
// leaves that test to its caller. Tables that do not exist refuse.
int insertFullRunEntry(RankingTables& tables, int mode, int ship, const RankingEntry& entry);
int insertStage1Entry(RankingTables& tables, int mode, int ship, const RankingEntry& entry);
int insertTwoPlayerEntry(RankingTables& tables, int mode, const RankingEntry& entry);

