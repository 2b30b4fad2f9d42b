// Services of the replays and rankings subsystem that are not built yet.
#include "core/input/input.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/replay.hpp"
#include "frontend/frontend.hpp"

void constructLeaderboards() {}  // waits for the leaderboards
void destroyLeaderboards() {}    // waits for the leaderboards
void findLeaderboard() {}        // waits for the leaderboards
void setUpAchievements() {}      // waits for the achievements
void readScoreFile() {}          // waits for the local ranking files
RankingEntry getRankingEntry(int, int, int, int) { return RankingEntry{0}; }  // waits for the ranking tables
AchievementRecord achievementRecords[ACHIEVEMENT_RECORD_COUNT] = {};  // waits for the achievements
void drawAchievementPopup(AchievementRecord*) {}     // waits for the achievement pop-up
void unlockAchievement(int) {}                       // waits for the achievements
bool leaderboardSearchBusy() { return false; }       // waits for the leaderboards
void startNameEntry(int) {}                          // waits for the name entry
RankingEntry topRankingEntry(int, int) { return RankingEntry{0}; }  // waits for the ranking tables
PlayerScoreRecord makeRankingRow(RankingEntry) { return PlayerScoreRecord{}; }  // waits for the ranking tables
void spawnRankingScreen(int) {}  // waits for the ranking screen
void clearOnlineRankingEntries() {}  // waits for the online rankings
void saveReplay(CMover*) {}                          // waits for the save-replay screen
void drawSaveReplayConfirm(CMover* m) { drawMenuMessageWindow(m); }  // waits for the save-replay screen
