// Services of the replays and rankings subsystem that are not built yet.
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
int replayFrame = 0;            // waits for the replay recorder
void spawnRankingScreen(int) {}  // waits for the ranking screen
int rankingCategory = 0;         // waits for the ranking screen
int rankingShip = 0;             // waits for the ranking screen
int rankingView = 0;             // waits for the ranking screen
