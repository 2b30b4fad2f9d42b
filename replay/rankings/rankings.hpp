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

struct PlayerScoreRecord;

constexpr int RANKING_ROWS = 10;
constexpr int RANKING_SHIPS = 4;
constexpr int RANKING_FULL_RUN_MODES = 4;    // BOOST, ORIGINAL, UNLIMITED, TIME ATTACK
constexpr int RANKING_STAGE1_MODES = 3;      // no TIME ATTACK table
constexpr int RANKING_TWO_PLAYER_MODES = 3;  // no TIME ATTACK table
constexpr int RANKING_TWO_PLAYER_SHIP = 4;   // the ship index that picks the two-player tables
constexpr int TIME_ATTACK_PACE_SECONDS = 180;
constexpr std::size_t RANKING_NAME_BYTES = 32;
constexpr int DEFAULT_RANKING_NAME_COUNT = 204;

// One ranking row; the same bytes in memory and in the file (little-endian).
// Reserved bytes and fields an entry's kind does not use are zero.
struct RankingEntry {
    std::int32_t position;         //   0: 1..10, rewritten by every insertion
    std::uint8_t reserved0[4];     //   4
    std::uint64_t score;           //   8
    std::int32_t starsCollected;   //  16: in the run (a stage-1 entry: in stage 1)
    std::int32_t bestLevel;        //  20: highest level counter (likewise)
    std::int32_t progressCode;     //  24: stage 1..5, 999 all clear, 6001/6002 extra boss; stage-1 entries 1
    std::uint8_t bossReached;      //  28: ended in the stage's boss fight
    std::uint8_t reserved1[3];     //  29
    std::int32_t ship1P;           //  32: ShipType 0..3 of the player (player 1 of a two-player entry)
    std::int32_t ship2P;           //  36: player 2 of a two-player entry, else 0
    char name1P[RANKING_NAME_BYTES];  //  40: NUL-terminated
    char name2P[RANKING_NAME_BYTES];  //  72
    std::int32_t date[6];          // 104: year, month, day, hour, minute, second at the end of the run
    std::int32_t entryTime;        // 128: Unix seconds of the registration
    std::int32_t killCount;        // 132: in the whole run
    std::int32_t bestBoostCount;   // 136
    char tagText[31];              // 140: "---------------" in local entries
    char noteText[33];             // 171: "----" in local entries
    std::uint8_t reserved2[4];     // 204
    std::uint64_t stageScores[8];  // 208: running total at the end of stage k = 1..5
    // 272: zero in local entries; set only in rows made from online entries.
    std::uint8_t onlineOfficial;         // 272
    std::uint8_t reserved3[3];           // 273
    std::int32_t onlineOfficialRank;     // 276: 0 when the list is not filtered
    std::int32_t onlineGlobalRank;       // 280
    std::int32_t onlineVersion;          // 284: 102..106, else 101
    double onlineSlowShareA;             // 288: % of counted frames below 58 fps
    double onlineSlowShareB;             // 296: % below 48 fps
    double onlineVerySlowFrames;         // 304: frames below 20 fps
};
static_assert(sizeof(RankingEntry) == 312);
static_assert(offsetof(RankingEntry, score) == 8 && offsetof(RankingEntry, bossReached) == 28);
static_assert(offsetof(RankingEntry, name1P) == 40 && offsetof(RankingEntry, date) == 104);
static_assert(offsetof(RankingEntry, tagText) == 140 && offsetof(RankingEntry, noteText) == 171);
static_assert(offsetof(RankingEntry, stageScores) == 208 && offsetof(RankingEntry, onlineOfficialRank) == 276);
static_assert(offsetof(RankingEntry, onlineSlowShareA) == 288 && offsetof(RankingEntry, onlineVerySlowFrames) == 304);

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

// The tables of the rule set of the last read.
extern RankingTables rankingTables;
// The number each stem's next write goes to, [0] ARCADE, [1] NOVICE: set by
// a read of that stem, moved on by a failed write.
extern int scoreFileNumbers[2];

// The built-in names the defaults draw from (two to eight of A-Z, 0-9, "!&-.").
extern const char* const defaultRankingNames[DEFAULT_RANKING_NAME_COUNT];

// Clears every table and fills the defaults. Draws one randomUpTo(203) per
// name field in table order, so never call it during a run.
void buildDefaultRankings(RankingTables& tables);

// Defaults first, then the newest score file of the current rule set
// (playSession.noviceFlag). True when a whole, sound file was loaded; its
// pace block is not taken (the defaults stay). A missing, short, long or
// damaged file leaves the defaults, stays on disk, and the next write of the
// stem goes to the number after it.
bool readScoreFile(RankingTables& tables);
// Writes rankingTables to the current rule set's file (through a temporary
// file renamed over it), trying up to eight numbers. True when written whole.
bool writeScoreFile();

// The score file's bytes of the tables (SCORE_FILE_SIZE of them).
void encodeScoreFile(const RankingTables& tables, unsigned char* out);
// When the image is exactly a score file and every entry of blocks A to C is
// sound, copies those blocks into the tables and returns true; otherwise
// changes nothing.
bool installScoreFileImage(const unsigned char* image, std::size_t size, RankingTables& tables);
// An entry the screens may trust: position `row` + 1, progress 0..5, 99,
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

// A copy of one entry of rankingTables: kind 0 (the only kind), category
// = game mode x 2 + stage-1 flag, row 0..9, ship 0..3 or 4 for the
// two-player table of the mode (the stage-1 flag then ignored). Anything
// that names no table (TIME ATTACK stage 1 or two players, out of range)
// gives an all-zero entry.
RankingEntry getRankingEntry(int kind, int category, int row, int ship);
// Row 0 of a table of rankingTables: block 0 whole runs (list = ship + 4 x
// mode), 1 stage 1 (likewise), 2 two players (list = mode); zero when absent.
RankingEntry topRankingEntry(int block, int list);
// An entry as a score record: high = score / 10^8, low the rest, with its
// level, boost count, progress, boss flag, date and first ship.
PlayerScoreRecord makeRankingRow(const RankingEntry& entry);
