#pragma once
// Replays and rankings: the public names of the subsystem.
#include <array>
#include <cstdint>

#include "core/records/records.hpp"

struct PlayerScoreRecord;
class CMover;

enum ReplayMode : int { REPLAY_NONE = 0, REPLAY_RECORDING = 1, REPLAY_PLAYBACK = 2 };

// Per player 16 bytes, 0 or 1: 0 down, 1 left, 2 right, 3 up, 6-8 the play
// buttons, 9 start.
using ReplayButtons = std::array<std::array<std::uint8_t, 16>, 2>;

// The recorder's and the player's state.
#define REPLAY_STATE_FIELDS(X)                                                                 \
    X(int, replayMode, REPLAY_NONE)                                                             \
    X(unsigned char, replaySkipFlag, 0) /* the viewer skips through a playback: no sound effect starts */ \
    X(ReplayButtons, replayButtonStates, {})                                                    \
    X(int, replayFrame, 0)         /* advanced by the world update while recording or playing */ \
                                   /* back (it stops at 323999 in playback) */                  \
    X(int, replayFileLoaded, 0)    /* a user or super-play replay file was loaded for playback */ \
    X(unsigned char, superPlayReplay, 0) /* a replay of the super-play folder */                \
    X(int, replayPlayer, 0)        /* the player whose replay plays back (0 first, 1 second) */
VANTACORE_RECORD(ReplayState, REPLAY_STATE_FIELDS)
extern ReplayState replayState;

void markReplaySlotsEmpty();
void constructLeaderboards();
void destroyLeaderboards();
void findLeaderboard();
void setUpAchievements();
// Builds the default ranking tables, then reads the newest local ranking file.
void readScoreFile();

// --- Rankings ---
// One entry of the local ranking tables; score = high x 10^8 + low.
struct RankingEntry {
    std::int64_t score;
};
RankingEntry getRankingEntry(int tableKind, int category, int row, int shipIndex);
// The top entry of a local ranking list: block 0 holds one list per game mode
// and ship type (ship + 4 x mode), block 2 one two-player list per mode.
RankingEntry topRankingEntry(int block, int list);
// A ranking entry as a score record: high = score / 10^8, low the rest.
PlayerScoreRecord makeRankingRow(RankingEntry entry);
// The ranking screen: 0 the local tables, 1 the online board.
void spawnRankingScreen(int online);
// The name-entry and score-registration screen; kind 0 at the end of play.
void startNameEntry(int kind);

// --- Replay recorder and player ---
void recordReplayFrame(std::uint32_t inputWord, int player);
// The player's input words become the recorded ones of the current frame.
void playReplayFrame(int player);
// Logical frames to run this tick during playback (1 or more: fast-forward).
int readReplayViewerControls();
void drawInputDisplayFirstStyle();
void drawInputDisplaySecondStyle();

// --- Achievements and leaderboards ---
// Achievement ids of the play rules.
enum AchievementId : int {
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
    ACH_TRUE_COMPLETE_NV_BO = 30,
    ACH_TRUE_COMPLETE_NV_OR = 31,
    ACH_TRUE_COMPLETE_AC_BO = 32,
    ACH_TRUE_COMPLETE_AC_OR = 33,
    ACH_TRUE_COMPLETE_AC_UL = 34,
};
// Unlocks the achievement once, only outside playback and while the service
// is up.
void unlockAchievement(int id);
constexpr int ACHIEVEMENT_RECORD_COUNT = 64;
struct AchievementRecord {
    unsigned char visible;  // its pop-up is showing
};
extern AchievementRecord achievementRecords[ACHIEVEMENT_RECORD_COUNT];
void drawAchievementPopup(AchievementRecord* record);
// The leaderboard object's busy flag: a search is in progress.
bool leaderboardSearchBusy();

// The slot of the replay slot file whose input bytes the playback reads
// while no replay file is loaded (the mode demonstration); -1 none.
extern int demoSlotStream;
// The key-input display to its default place for the layout and style.
void placeInputDisplay();

// --- Replay lists reached from the main menu ---
// Reads the mode demonstration's input slots.
void readReplaySlotFile();
// The headers of the user replay folder and of the super-play replays.
void scanUserReplays();
void scanSystemReplays();
// The first pages of the two replay lists (menu pages) and their confirm draw.
void openUserReplayList(CMover* menu);
void openSuperPlayReplayList(CMover* menu);
void drawReplayConfirm(CMover* menu);
// The list of downloaded online ranking entries, emptied.
void clearOnlineRankingEntries();
