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

// --- Replay recorder and player ---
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
constexpr int ACHIEVEMENT_RECORD_COUNT = 64;
struct AchievementRecord {
    unsigned char visible;  // its pop-up is showing
};
extern AchievementRecord achievementRecords[ACHIEVEMENT_RECORD_COUNT];
void drawAchievementPopup(AchievementRecord* record);
// The leaderboard object's busy flag: a search is in progress.
bool leaderboardSearchBusy();
// The name-entry and score-registration screen; kind 0 at the end of play.
void startNameEntry(int kind);
