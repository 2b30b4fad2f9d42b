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
