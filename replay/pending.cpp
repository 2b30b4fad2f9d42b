// Services of the replays and rankings subsystem that are not built yet.
#include "player/scoring/scoring.hpp"
#include "replay/replay.hpp"

void markReplaySlotsEmpty() {}   // waits for the replay slot file
void constructLeaderboards() {}  // waits for the leaderboards
void destroyLeaderboards() {}    // waits for the leaderboards
void findLeaderboard() {}        // waits for the leaderboards
void setUpAchievements() {}      // waits for the achievements
void readScoreFile() {}          // waits for the local ranking files
std::uint8_t replayButtonStates[2][16] = {};  // waits for the replay player
unsigned char rankingScreenShown = 0;          // waits for the ranking screen
RankingEntry getRankingEntry(int, int, int, int) { return RankingEntry{0}; }  // waits for the ranking tables
int replayFrame = 0;                                 // waits for the replay player
int replayFileLoaded = 0;                            // waits for the replay files
unsigned char superPlayReplay = 0;                   // waits for the replay files
int replayPlayer = 0;                                // waits for the replay player
void recordReplayFrame(std::uint32_t, int) {}        // waits for the replay recorder
void playReplayFrame(int) {}                         // waits for the replay player
int readReplayViewerControls() { return 1; }         // waits for the replay viewer
void drawInputDisplayFirstStyle() {}                 // waits for the input overlay
void drawInputDisplaySecondStyle() {}                // waits for the input overlay
AchievementRecord achievementRecords[ACHIEVEMENT_RECORD_COUNT] = {};  // waits for the achievements
void drawAchievementPopup(AchievementRecord*) {}     // waits for the achievement pop-up
void unlockAchievement(int) {}                       // waits for the achievements
bool leaderboardSearchBusy() { return false; }       // waits for the leaderboards
void startNameEntry(int) {}                          // waits for the name entry
RankingEntry topRankingEntry(int, int) { return RankingEntry{0}; }  // waits for the ranking tables
PlayerScoreRecord makeRankingRow(RankingEntry) { return PlayerScoreRecord{}; }  // waits for the ranking tables
void spawnRankingScreen(int) {}  // waits for the ranking screen
int rankingCategory = 0;         // waits for the ranking screen
int rankingShip = 0;             // waits for the ranking screen
int rankingView = 0;             // waits for the ranking screen
void scanUserReplays() {}    // waits for the replay lists
void scanSystemReplays() {}  // waits for the replay lists
