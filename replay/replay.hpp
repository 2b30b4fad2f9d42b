#pragma once
// Replays and rankings: the public names of the subsystem.
#include <array>
#include <cstdint>

#include "core/records/records.hpp"

#include "replay/file/file.hpp"
#include "replay/leaderboards/leaderboards.hpp"
#include "replay/rankings/rankings.hpp"
#include "replay/recorder/recorder.hpp"
#include "replay/slots/slots.hpp"
#include "replay/viewer/viewer.hpp"

struct PlayerScoreRecord;
class CMover;

void setUpAchievements();

// --- Rankings ---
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


// --- Replay lists reached from the main menu ---
// The headers of the user replay folder and of the super-play replays.
void scanUserReplays();
void scanSystemReplays();
// The first pages of the two replay lists (menu pages) and their confirm draw.
void openUserReplayList(CMover* menu);
void openSuperPlayReplayList(CMover* menu);
void drawReplayConfirm(CMover* menu);
// The list's confirm page (the message window asks whether to play the
// entry) and the save-replay screen's question page, whose sub-state picks
// the question: 0 leave, 1 save into an empty slot, 2 overwrite.
void confirmReplayPlayback(CMover* menu);
void saveReplay(CMover* menu);
// The save screen's question: its list, then the message window.
void drawSaveReplayConfirm(CMover* menu);
// The super-play list's object carries this in its maximum hit points.
constexpr int SUPERPLAY_LIST_KIND = 88888;
