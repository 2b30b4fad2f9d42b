#pragma once
// Replays and rankings: the public names of the subsystem.
#include <array>
#include <cstdint>

#include "core/records/records.hpp"

#include "replay/file/file.hpp"
#include "replay/lists/lists.hpp"
#include "replay/recorder/recorder.hpp"
#include "replay/slots/slots.hpp"
#include "replay/viewer/viewer.hpp"

struct PlayerScoreRecord;
class CMover;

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

// --- Achievements and leaderboards ---
// Achievement ids of the play rules.
enum AchievementId : int {
    ACH_DEFEAT_BOSS01 = 4,
    ACH_DOUBLEBREAK = 10,
    ACH_LOCKONSHOOT = 11,
    ACH_BREAKRATE = 12,
    ACH_BOOSTCOUNT = 13,
    ACH_BREAKCOUNT = 14,
    ACH_TOTAL_STAR = 15,
    ACH_BOSS01_PARTS = 22,
    ACH_COMPLETE_NV_BO = 16,
    ACH_COMPLETE_NV_OR = 17,
    ACH_COMPLETE_AC_BO = 18,
    ACH_COMPLETE_AC_OR = 19,
    ACH_COMPLETE_AC_UL = 20,
    ACH_STAGE01_QUICKSHOT = 26,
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


// --- Screens after play ---
// The save-replay screen's question page, whose sub-state picks the
// question: 0 leave, 1 save into an empty slot, 2 overwrite.
void saveReplay(CMover* menu);
// The save screen's question: its list, then the message window.
void drawSaveReplayConfirm(CMover* menu);

// The list of downloaded online ranking entries, emptied.
void clearOnlineRankingEntries();
