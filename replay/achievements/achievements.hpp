#pragma once
// Achievements: the table of the 35 achievements, its set-up from the
// service at start-up, the one rule that decides whether an unlock is
// honoured, and the pop-up that announces an unlock over the play picture.
// The triggers live with the rules they watch; they call unlockAchievement
// with the record of the achievement.

// The table's ids, in table order.
enum AchievementId : int {
    ACH_PLAY_TYPE_I = 0,
    ACH_PLAY_TYPE_II = 1,
    ACH_PLAY_TYPE_III = 2,
    ACH_PLAY_TYPE_Z = 3,
    ACH_DEFEAT_BOSS01 = 4,
    ACH_DEFEAT_BOSS02 = 5,
    ACH_DEFEAT_BOSS03 = 6,
    ACH_DEFEAT_BOSS04 = 7,
    ACH_DEFEAT_BOSS05 = 8,
    ACH_DEFEAT_BOSS06 = 9,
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
    ACH_GET_MASTER_TA = 21,
    ACH_BOSS01_PARTS = 22,
    ACH_BOSS02_PARTS = 23,
    ACH_BOSS03_PARTS = 24,
    ACH_BOSS04_PARTS = 25,
    ACH_STAGE01_QUICKSHOT = 26,
    ACH_STAGE02_HARDENEMY = 27,
    ACH_STAGE03_QUICKSHOT = 28,
    ACH_STAGE04_QUICKSHOT = 29,
    ACH_TRUE_COMPLETE_NV_BO = 30,
    ACH_TRUE_COMPLETE_NV_OR = 31,
    ACH_TRUE_COMPLETE_AC_BO = 32,
    ACH_TRUE_COMPLETE_AC_OR = 33,
    ACH_TRUE_COMPLETE_AC_UL = 34,
};
constexpr int ACHIEVEMENT_COUNT = 35;
// The table has room for 64; the records past the 35 stay zero.
constexpr int ACHIEVEMENT_TABLE_SIZE = 64;
constexpr int ACHIEVEMENT_TITLE_SIZE = 64;

struct AchievementRecord {
    int id;               // 0..34, the index in the table
    const char* apiName;  // the service's name, "ACH_..."
    bool achieved;        // reported by the service, or unlocked in this run
    bool popupActive;     // its pop-up is waiting or showing
    int popupFrame;       // frames the pop-up has been drawn
    int popupX;           // horizontal offset, added to 470
    int popupY;           // the pop-up's centre line
    char titleEnglish[ACHIEVEMENT_TITLE_SIZE];   // every language but Japanese
    char titleJapanese[ACHIEVEMENT_TITLE_SIZE];  // Shift-JIS
};

extern AchievementRecord achievementRecords[ACHIEVEMENT_TABLE_SIZE];

// Fills records 0..34 in id order; once at start-up, after the service has
// started.
void setUpAchievements();
// One record: its names and titles, nothing achieved, no pop-up; then the
// service's flag when the service is there.
void setUpAchievementRecord(AchievementRecord* record, int id, const char* apiName, const char* titleEnglish,
                            const char* titleJapanese);

// The single entry point of every trigger. Refused, in this order: no
// service at start-up, already achieved, replay playback, the TRUE COMPLETE
// ids after a continue, and in training anything but the star total and the
// boss-part and stage ids. Otherwise it is achieved, handed to the service
// and its pop-up starts.
void unlockAchievement(AchievementRecord* record);

// Pop-ups waiting or showing.
int countActivePopups();
// One frame of a record's pop-up (in-game scene only, after the world):
// waits unseen while its images load, fades in, holds, fades out and ends
// after 391 drawn frames.
void drawAchievementPopup(AchievementRecord* record);
