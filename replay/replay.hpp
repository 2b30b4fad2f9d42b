#pragma once
// Replays and rankings: the public names of the subsystem.
#include <cstdint>

struct PlayerScoreRecord;
class CMover;

enum ReplayMode : int { REPLAY_NONE = 0, REPLAY_RECORDING = 1, REPLAY_PLAYBACK = 2 };
extern int replayMode;
// Set while the viewer skips through a replay in playback: no sound effect starts.
extern unsigned char replaySkipFlag;

void markReplaySlotsEmpty();
void constructLeaderboards();
void destroyLeaderboards();
void findLeaderboard();
void setUpAchievements();
// Builds the default ranking tables, then reads the newest local ranking file.
void readScoreFile();

// --- Rankings ---
// Set while the ranking screen shows.
extern unsigned char rankingScreenShown;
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
// The page the ranking screen opens on: game mode x 2 (+ 1 stage 1 only),
// ShipType 0..3 or 4 for two players, 0 local or 1 online.
extern int rankingCategory;
extern int rankingShip;
extern int rankingView;
// The name-entry and score-registration screen; kind 0 at the end of play.
void startNameEntry(int kind);

// --- Replay recorder and player ---
// Per player 16 bytes, 0 or 1: 0 down, 1 left, 2 right, 3 up, 6-8 the play
// buttons, 9 start.
extern std::uint8_t replayButtonStates[2][16];
// The replay frame counter; advanced by the world update while recording or
// playing back (it stops at 323999 in playback).
extern int replayFrame;
// 1 when a user or super-play replay file was loaded for playback.
extern int replayFileLoaded;
// 1 for a replay of the super-play folder.
extern unsigned char superPlayReplay;
// The player whose replay is playing back (0 first, 1 second).
extern int replayPlayer;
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
