// The unlock rule and the placement of the new pop-up.
#include "assets/groups/groups.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "platform/loading.hpp"
#include "platform/steam.hpp"
#include "player/joining/joining.hpp"
#include "replay/achievements/achievements.hpp"
#include "replay/recorder/recorder.hpp"

namespace {

constexpr int POPUP_SPACING = 60;

bool isTrueComplete(int id) { return id >= ACH_TRUE_COMPLETE_NV_BO && id <= ACH_TRUE_COMPLETE_AC_UL; }

// Training earns only the star total and the boss-part and stage ids.
bool isEarnedInTraining(int id) { return id == ACH_TOTAL_STAR || (id >= ACH_BOSS01_PARTS && id <= ACH_STAGE04_QUICKSHOT); }

bool isRefused(const AchievementRecord* record) {
    if (steamAvailable == 0) return true;
    if (record->achieved) return true;
    if (replaySession.replayMode == REPLAY_PLAYBACK) return true;
    if (isTrueComplete(record->id) && playSession.continueCount > 0) return true;
    return playSession.trainingFlag != 0 && !isEarnedInTraining(record->id);
}

// Pop-ups still on screen stack downwards; n counts the others.
void placePopup(AchievementRecord* record) {
    const int n = countActivePopups() - 1;
    switch (settings.screenLayout) {
    case 0: record->popupX = 50; record->popupY = POPUP_SPACING * n + 35; break;
    case 3: record->popupX = 90; record->popupY = POPUP_SPACING * n + 35; break;
    case 4:
    case 5: record->popupX = -70; record->popupY = POPUP_SPACING * n - 6; break;
    default: record->popupX = -70; record->popupY = POPUP_SPACING * n + 15; break;
    }
}

}  // namespace

int countActivePopups() {
    int n = 0;
    for (const AchievementRecord& record : achievementRecords) n += record.popupActive ? 1 : 0;
    return n;
}

void unlockAchievement(AchievementRecord* record) {
    if (isRefused(record)) return;
    record->achieved = true;
    // Handed over alone: nothing requests or stores the statistics.
    if (ISteamUserStats* stats = SteamUserStats()) stats->SetAchievement(record->apiName);
    record->popupActive = true;
    record->popupFrame = 0;
    asyncLoadLimit = 256;
    setAsyncLoading(1);
    loadAchievementImages(record->id);
    setAsyncLoading(0);
    placePopup(record);
}
