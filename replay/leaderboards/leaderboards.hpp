#pragma once
// The online rankings: one service leaderboard per rule set, game mode, ship
// type and kind of run, reached through the one CLeaderboards object. The
// 48 boards in use are looked up one after another at start-up; a score is
// uploaded with 16 detail words after the name entry; the ranking screen
// downloads up to 200 entries at a time and shows them through
// makeOnlineRankingEntry. Only one look-up or download is pending at a
// time (`busy`); a refused request is dropped.
//
// For the ranking screen: set onlineListKind, onlineFilterOn and clear the
// rows (clearOnlineRankingEntries) when the board or list kind changes; call
// downloadLeaderboard and wait while leaderboardSearchBusy(); then read
// onlineFirstRow, rankLimit, the rows and makeOnlineRankingEntry. After a
// download, lastDownloadFailed tells "Connection failed".
#include <cstdint>
#include <vector>

#include "platform/steam.hpp"
#include "replay/rankings/rankings.hpp"

// What the rooms below ask of this room (leaderboards, constructLeaderboards,
// destroyLeaderboards, findLeaderboard, leaderboardSearchBusy) is declared
// with them in core/services.
#include "core/services/services.hpp"

constexpr int LEADERBOARD_COUNT = 64;
constexpr int LEADERBOARD_LOOKUP_COUNT = 48;  // NOVICE UNLIMITED and TIME ATTACK are never used
constexpr int LEADERBOARD_DOWNLOAD_MAX = 200;
constexpr int LEADERBOARD_DETAIL_WORDS = 16;
constexpr int LEADERBOARD_VERSION = 106;
// Rows beyond this rank are not kept, however big a board says it is.
constexpr int LEADERBOARD_ROWS_MAX = 1000000;
// A look-up or download without an answer after this many frames is given up.
constexpr int LEADERBOARD_ANSWER_FRAMES = 600;
// A look-up answered with another board's name is asked again this often.
constexpr int LEADERBOARD_NAME_RETRIES = 3;

// Board index = ship + 4 x mode + 16 x arcade + 32 x stage1; names such as
// "NV_BO_I", "AC_TA_Z", "NV_BO_I_ST01".
int leaderboardIndex(int ship, int mode, bool arcade, bool stage1);
const char* leaderboardName(int index);

// The detail words of an upload and of every downloaded entry.
enum LeaderboardDetailWord : int {
    DETAIL_SCORE_HIGH = 0,   // score / 100,000,000
    DETAIL_SCORE_LOW = 1,    // score - high x 100,000,000
    DETAIL_VALUE_A = 2,      // the mode's featured value
    DETAIL_STAGE_CODE = 3,   // 99, 61, 62 or stage x 10 (+ 1 at the boss)
    DETAIL_YEAR = 4,
    DETAIL_MONTH = 5,
    DETAIL_DAY = 6,
    DETAIL_TIME = 7,         // Unix seconds, low 32 bits
    DETAIL_FRAMES = 8,       // frames counted by the frame-rate statistics
    DETAIL_BELOW_58 = 9,
    DETAIL_BELOW_48 = 10,
    DETAIL_BELOW_20 = 11,
    DETAIL_VERSION = 12,     // version x 100
    DETAIL_LAYOUT_LANGUAGE = 13,  // screenLayout x 100 + language
};
struct LeaderboardDetails {
    std::int32_t words[LEADERBOARD_DETAIL_WORDS];
};

// One row per global rank; row 0 holds no entry.
struct LeaderboardRow {
    std::uint8_t official;           // filterLeaderboardEntry
    std::int32_t globalRank;
    std::int32_t officialRank;       // 1, 2, 3 ... among the official rows; 0 not numbered
    std::int32_t listNumber;         // friends / around-the-user lists: 1, 2, 3 ...; -1 in the global list
    std::int32_t officialListNumber; // the same among the official rows, with the filter on
    std::uint8_t ownEntry;           // the local user's
    std::uint8_t version;            // detail word 12 when 102..106, else 101
};

enum OnlineListKind : int {
    ONLINE_LIST_GLOBAL = 0,
    ONLINE_LIST_FRIENDS = 1,              // also the around-the-user list collected for it
    ONLINE_LIST_COLLECT_FOR_FRIENDS = 2,  // the whole board, before the friends list
    ONLINE_LIST_AROUND_USER = 3,
    ONLINE_LIST_COLLECT_FOR_AROUND = 4,   // the whole board, before the around-the-user list
};
// Set by the ranking screen, read by the download result.
extern OnlineListKind onlineListKind;
extern int onlineFilterOn;  // 1 "Official scores only", 0 "All scores"
extern int onlineFirstRow;  // first of the ten rows shown, 0-based

class CLeaderboards {
public:
    std::uint64_t currentBoard;   // handle of the current or last download
    std::int32_t requestType;     // LEADERBOARD_REQUEST_*
    std::int32_t downloadedCount; // entries of the last download, at most 200
    bool busy;                    // a look-up or download is pending
    bool lastDownloadFailed;      // the last download failed or could not be asked
    std::uint64_t leaderboardHandles[LEADERBOARD_COUNT];  // 0: not found
    std::int8_t findStage1, findArcade, findMode, findShip;  // the next look-up
    std::int8_t downloadStage1, downloadMode, downloadShip;  // the current or last download
    std::int32_t rangeStart;      // first rank asked for
    std::int32_t rangeLast;       // rangeStart + count - 1
    std::int32_t rankLimit;       // one past the last rank of the list
    std::int32_t boardEntryCount; // entries on the board when the download started
    LeaderboardEntry_t entries[LEADERBOARD_DOWNLOAD_MAX];
    std::vector<LeaderboardRow> rows;
    LeaderboardDetails details[LEADERBOARD_DOWNLOAD_MAX];
    CCallResult<CLeaderboards, LeaderboardFindResult_t> findResult;
    CCallResult<CLeaderboards, LeaderboardScoresDownloaded_t> downloadResult;
    CCallResult<CLeaderboards, LeaderboardScoreUploaded_t> uploadResult;
    std::uint8_t lastUploadSucceeded;  // nothing reads it
    int requestFrame;       // frameCounter when the pending request was made
    int nameRetries;        // look-ups of the current board answered with another name

    void onLeaderboardFound(LeaderboardFindResult_t* result, bool ioFailure);
    void onLeaderboardDownloaded(LeaderboardScoresDownloaded_t* result, bool ioFailure);
    void onLeaderboardScoreUploaded(LeaderboardScoreUploaded_t* result, bool ioFailure);
};

// A download of that board: requestType LEADERBOARD_REQUEST_*, ranks
// rangeStart .. rangeStart + count. Refused without the service or while
// busy; a board never found or a request the service does not take sets
// lastDownloadFailed and leaves busy clear.
void downloadLeaderboard(bool novice, int mode, bool stage1, int ship, int requestType, int rangeStart, int count);
// Uploads a score (keep-best) with its detail words to the board of the
// rules in force. Refused after a continue or a join, without the service,
// or for a board never found.
void uploadLeaderboardScore(int ship, std::int64_t score, bool stage1, int mode, int valueA, int stageCode);
// The integer score a board sorts by: BOOST the low 32 bits of s / 10;
// ORIGINAL and UNLIMITED sqrt(s / 10,000) x 100,000 - 2,147,483,647 (s / 1,000
// for stage-1 boards) toward zero, held inside 32 bits; TIME ATTACK the low
// 32 bits of s; other modes the low 32 bits of s / 10,000.
std::int32_t leaderboardUploadScore(std::int64_t score, int mode, bool stage1);
// The 16 words of an upload of the run just played.
LeaderboardDetails buildLeaderboardDetails(std::int64_t score, int valueA, int stageCode);

// Whether downloaded entry `index` counts as an official score for a ranking
// category of that game mode: not on the block list, and either from a
// version that sent no frame-rate words or within the official limits.
bool filterLeaderboardEntry(int index, int categoryMode);
// Detail word 0 x 100,000,000 + word 1.
std::int64_t getLeaderboardEntryScore(int index);
// Percent of counted frames below 58 and below 48 fps, and frames below 20.
void getEntryFrameRates(int index, double* shareA, double* shareB, double* verySlow);
// The first row (from 1) of the local user's entry, -1 when none.
int getOwnLeaderboardRow();
// The own row's officialRank, or the last numbered rank before it + 0.5;
// -1 without an own row.
double getOwnLeaderboardRank();
// The largest officialRank of the rows; -1 for an empty list.
int getLastLeaderboardRank();
// The entry shown at list position n (1-based), with the layout (0..5) and
// language (0..7) it was played in; an all-zero entry when nothing is there.
RankingEntry makeOnlineRankingEntry(int n, int* layout, int* language);
// Empties the row list and the downloaded entries.
void clearOnlineRankingEntries();
