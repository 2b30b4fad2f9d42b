// Services of the replays and rankings subsystem that are not built yet.
#include "core/input/input.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/replay.hpp"
#include "frontend/frontend.hpp"

void markReplaySlotsEmpty() {}   // waits for the replay slot file
void constructLeaderboards() {}  // waits for the leaderboards
void destroyLeaderboards() {}    // waits for the leaderboards
void findLeaderboard() {}        // waits for the leaderboards
void setUpAchievements() {}      // waits for the achievements
void readScoreFile() {}          // waits for the local ranking files
RankingEntry getRankingEntry(int, int, int, int) { return RankingEntry{0}; }  // waits for the ranking tables
void recordReplayFrame(std::uint32_t, int) {}        // waits for the replay recorder
// waits for the replay player: the slot stream gives no input yet
void playReplayFrame(int player) {
    if (replayState.replayFileLoaded == 0 && playSession.joinStates[player & 1] == JOIN_PLAYING)
        inputRecords[player & 1].current = 0;
}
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
void readReplaySlotFile() {}         // waits for the replay slot file
int demoSlotStream = -1;             // waits for the replay slot file: its stream gives no input yet
void placeInputDisplay() {}          // waits for the input overlay
void scanUserReplays() {}            // waits for the replay lists
void scanSystemReplays() {}          // waits for the replay lists
void clearOnlineRankingEntries() {}  // waits for the online rankings
// waits for the replay lists: cancel goes back to the main page
void openUserReplayList(CMover* m) {
    if (isMenuCancelPressed(menuOwnerPlayer(m))) {
        menuCancelStep(m, 3);
        m->onDraw = drawOptionsMenuPages;
        returnToMainMenuPage(m, 3, PANEL_CLOSING);
    }
}
// waits for the replay lists: cancel goes back to the main page
void openSuperPlayReplayList(CMover* m) {
    if (isMenuCancelPressed(menuOwnerPlayer(m))) {
        menuCancelStep(m, 4);
        m->onDraw = drawOptionsMenuPages;
        returnToMainMenuPage(m, 4, PANEL_CLOSING);
    }
}
void drawReplayConfirm(CMover* m) { drawOptionsMenuPages(m); }  // waits for the replay lists
