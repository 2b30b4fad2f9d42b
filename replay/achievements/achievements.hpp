#pragma once
// Achievements: the table of the 35 achievements, its set-up from the
// service at start-up, the one rule that decides whether an unlock is
// honoured, and the pop-up that announces an unlock over the play picture.
// The triggers live with the rules they watch; they call unlockAchievement
// with the record of the achievement.
// What the rooms below ask of this room (setUpAchievements,
// drawAchievementPopups, the achievement table, unlockAchievement) is declared
// with them in core/services.
#include "core/services/services.hpp"


// One record: its names and titles, nothing achieved, no pop-up; then the
// service's flag when the service is there.
void setUpAchievementRecord(AchievementRecord* record, int id, const char* apiName, const char* titleEnglish,
                            const char* titleJapanese);


// Pop-ups waiting or showing.
int countActivePopups();
// One frame of a record's pop-up (in-game scene only, after the world):
// waits unseen while its images load, fades in, holds, fades out and ends
// after 391 drawn frames.
void drawAchievementPopup(AchievementRecord* record);
