#pragma once
// Replays and rankings: the public names of the subsystem.

enum ReplayMode : int { REPLAY_NONE = 0, REPLAY_RECORDING = 1, REPLAY_PLAYBACK = 2 };
extern int replayMode;

void markReplaySlotsEmpty();
void constructLeaderboards();
void destroyLeaderboards();
void findLeaderboard();
void setUpAchievements();
// Builds the default ranking tables, then reads the newest local ranking file.
void readScoreFile();

#include <cstdint>
// Per player 16 bytes, 0 or 1: 0 down, 1 left, 2 right, 3 up, 6-8 the play
// buttons, 9 start.
extern std::uint8_t replayButtonStates[2][16];
// Set while the ranking screen shows.
extern unsigned char rankingScreenShown;
// One entry of the local ranking tables; score = high x 10^8 + low.
struct RankingEntry {
    std::int64_t score;
};
RankingEntry getRankingEntry(int tableKind, int category, int row, int shipIndex);
// The replay frame counter.
extern int replayFrame;
// The ranking screen: 0 the local tables, 1 the online board.
void spawnRankingScreen(int online);
// The page the ranking screen opens on: game mode x 2 (+ 1 stage 1 only),
// ShipType 0..3 or 4 for two players, 0 local or 1 online.
extern int rankingCategory;
extern int rankingShip;
extern int rankingView;
