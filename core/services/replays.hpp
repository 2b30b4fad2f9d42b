#pragma once
// What the rooms below ask of the replays and rankings: the replay words,
// the recorder and viewer calls, the achievement table, the ranking entry
// and tables, the leaderboard object and the screens the core opens.
// Defined in replay/.
// Part of core/services, included by its public header.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/records/records.hpp"
#include "core/world/world.hpp"

struct PlayerScoreRecord;
struct RankingTables;
class CLeaderboards;

// --- The replay words, the recorder and the viewer (replay/recorder, replay/viewer) ---
enum ReplayMode : int { REPLAY_NONE = 0, REPLAY_RECORDING = 1, REPLAY_PLAYBACK = 2 };

// Per player 16 bytes, 0 or 1: 0 down, 1 left, 2 right, 3 up, 6-8 the play
// buttons, 9 start; the others stay 0.
constexpr int REPLAY_BUTTON_BYTES = 16;
constexpr int REPLAY_START_BYTE = 9;
using ReplayButtons = std::array<std::array<std::uint8_t, REPLAY_BUTTON_BYTES>, 2>;

// What a recording and its playback share frame by frame: the digest walks
// it, so a playback that strays shows at the first frame it does.
#define REPLAY_STATE_FIELDS(X)                                                                    \
    X(int, replayFrame, 0)          /* +1 before each recorded or played frame; the first is 1 */ \
    X(ReplayButtons, replayButtonState, {})                                                      \
    X(IntPair, replayEventCursor, {}) /* per player the index of the next event */               \
    X(int, replayEventsActive, 0)   /* 1: the event arrays drive playback; 0: the slot stream */
VANTACORE_RECORD(ReplayState, REPLAY_STATE_FIELDS)
extern ReplayState replayState;

// How the replay runs, which by its nature differs between a recording and
// its playback (the mode, the recorder's last state, the viewer): kept out of
// the digest, which compares the two.
#define REPLAY_SESSION_FIELDS(X)                                                                  \
    X(int, replayMode, REPLAY_NONE)                                                               \
    X(ReplayButtons, replayPreviousButtonState, {}) /* the state of the last recorded frame */    \
    X(unsigned char, replayFromSuperPlayList, 0)    /* the replay came from the super-play list */ \
    X(int, replayViewer, 0)        /* the player whose list started playback: only that pad controls it */ \
    X(unsigned char, replaySkipUsed, 0) /* the viewer skipped once: menu and effect sounds stay silent */  \
    X(int, demoSlotStream, 0)      /* the slot of the slot file the stream source reads */ \
    X(int, replayListIndex, 0)     /* the list cursor and scroll of the replay playing, */ \
    X(int, replayListScroll, 0)    /* for the list that opens again after it */ \
    X(std::uint32_t, replayCutFrame, 0) /* the frame a damaged replay ends at; 0: it has none */
VANTACORE_RECORD(ReplaySession, REPLAY_SESSION_FIELDS)
extern ReplaySession replaySession;
// Appends the player's changed bytes as events of the current replay frame.
// Events beyond the arrays' room are dropped.
void recordReplayFrame(int player, std::uint32_t inputWord);
// Rebuilds the player's current input word for the current replay frame,
// from the event arrays or, with events inactive, from the slot stream
// (only for a player who is playing).
void playReplayFrame(int player);
// True when a playback of the event arrays is about to play the frame its
// events are cut at: the playback ends there.
bool replayReachesItsCut();
// Ends recording or playback: states cleared, mode 0; events stay active.
void stopReplay();

// The logical frames to run this displayed frame: 1, or 0 (freeze), 4 (fast)
// or 32 (skip) while the viewer holds that control; fast and skip only once
// no asynchronous load is pending. A later control wins over an earlier one.
// Also moves the guide 3 px a frame with the stick, inside the layout's bounds.
int readReplayViewerControls();
// The held-control marks cleared (a menu holds the game).
void clearViewerHeldControls();
// The guide, when the event arrays drive playback: the vertical style for a
// super-play replay, else the horizontal strip that fades when left idle.
void drawReplayInputOverlay();

// --- The demonstration's slot file (replay/slots) ---
// Every slot's used flag cleared (start-up, before the first title).
void markReplaySlotsEmpty();

// --- Achievements (replay/achievements) ---
// The table's ids, in table order.
enum AchievementId : int {
    ACH_PLAY_TYPE_I = 0,
    ACH_PLAY_TYPE_II = 1,
    ACH_PLAY_TYPE_III = 2,
    ACH_PLAY_TYPE_Z = 3,
    ACH_DEFEAT_BOSS01 = 4,
    ACH_DEFEAT_BOSS02 = 5,
    ACH_DEFEAT_BOSS03 = 6,
    ACH_DEFEAT_BOSS04 = 7,
    ACH_DEFEAT_BOSS05 = 8,
    ACH_DEFEAT_BOSS06 = 9,
    ACH_DOUBLEBREAK = 10,
    ACH_LOCKONSHOOT = 11,
    ACH_BREAKRATE = 12,
    ACH_BOOSTCOUNT = 13,
    ACH_BREAKCOUNT = 14,
    ACH_TOTAL_STAR = 15,
    ACH_COMPLETE_NV_BO = 16,
    ACH_COMPLETE_NV_OR = 17,
    ACH_COMPLETE_AC_BO = 18,
    ACH_COMPLETE_AC_OR = 19,
    ACH_COMPLETE_AC_UL = 20,
    ACH_GET_MASTER_TA = 21,
    ACH_BOSS01_PARTS = 22,
    ACH_BOSS02_PARTS = 23,
    ACH_BOSS03_PARTS = 24,
    ACH_BOSS04_PARTS = 25,
    ACH_STAGE01_QUICKSHOT = 26,
    ACH_STAGE02_HARDENEMY = 27,
    ACH_STAGE03_QUICKSHOT = 28,
    ACH_STAGE04_QUICKSHOT = 29,
    ACH_TRUE_COMPLETE_NV_BO = 30,
    ACH_TRUE_COMPLETE_NV_OR = 31,
    ACH_TRUE_COMPLETE_AC_BO = 32,
    ACH_TRUE_COMPLETE_AC_OR = 33,
    ACH_TRUE_COMPLETE_AC_UL = 34,
};
constexpr int ACHIEVEMENT_COUNT = 35;
// The table has room for 64; the records past the 35 stay zero.
constexpr int ACHIEVEMENT_TABLE_SIZE = 64;
constexpr int ACHIEVEMENT_TITLE_SIZE = 64;

struct AchievementRecord {
    int id;               // 0..34, the index in the table
    const char* apiName;  // the service's name, "ACH_..."
    bool achieved;        // reported by the service, or unlocked in this run
    bool popupActive;     // its pop-up is waiting or showing
    int popupFrame;       // frames the pop-up has been drawn
    int popupX;           // horizontal offset, added to 470
    int popupY;           // the pop-up's centre line
    char titleEnglish[ACHIEVEMENT_TITLE_SIZE];   // every language but Japanese
    char titleJapanese[ACHIEVEMENT_TITLE_SIZE];  // Shift-JIS
};

extern AchievementRecord achievementRecords[ACHIEVEMENT_TABLE_SIZE];
// The single entry point of every trigger. Refused, in this order: no
// service at start-up, already achieved, replay playback, the TRUE COMPLETE
// ids after a continue, and in training anything but the star total and the
// boss-part and stage ids. Otherwise it is achieved, handed to the service
// and its pop-up starts.
void unlockAchievement(AchievementRecord* record);

// Fills records 0..34 in id order; once at start-up, after the service has
// started.
void setUpAchievements();
// The pop-up of every achievement record that is showing.
void drawAchievementPopups();

// --- Local rankings (replay/rankings) ---
constexpr std::size_t RANKING_NAME_BYTES = 32;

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

// The tables of the rule set of the last read.
extern RankingTables rankingTables;
// Defaults first, then the newest score file of the current rule set
// (playSession.noviceFlag). True when a whole, sound file was loaded; its
// pace block is not taken (the defaults stay). A missing, short, long or
// damaged file leaves the defaults, stays on disk, and the next write of the
// stem goes to the number after it.
bool readScoreFile(RankingTables& tables);

// --- Leaderboards (replay/leaderboards) ---
// The one leaderboard object.
extern CLeaderboards leaderboards;
// Every member back to its start (unregistered call results, no rows, the
// find cursor on the first board); at static construction.
void constructLeaderboards();
// At exit: cancels each call result still waiting, frees the rows.
void destroyLeaderboards();
// Asks for the next board of the look-up order, unless busy, done, or the
// board is known; each answer asks for the next.
void findLeaderboard(CLeaderboards& boards);
// A look-up or download is pending (one left unanswered too long is given up).
bool leaderboardSearchBusy();

// --- The screens the core opens (replay/rankingscreen, replay/nameentry) ---
// Clears the pools and opens the screen (online 1: the online view). A full
// UI pool leaves it closed.
void spawnRankingScreen(int online);
// Opens the screen; 0 after the game-over scene, 1 after an all clear or the
// end of a continue count-down (the save screen then leads to the game-over
// screen).
void startNameEntry(int nextScreenArgument);
