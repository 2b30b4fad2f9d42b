// The unlock rule and the pop-up placement: refusals in their order, the
// training ids, the TRUE COMPLETE ids after a continue, nothing in
// playback; pop-ups stacking 60 pixels apart by layout; and the table.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>

#include "assets/groups/groups.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "player/joining/joining.hpp"
#include "replay/replay.hpp"
#include "support/saved_achievements.hpp"

namespace {

// The achievement table, the session and the screen layout are globals shared with other tests.
// The fixture keeps copies around each test, and the test itself starts from the state that
// fresh() makes.
class Achievements : public ::testing::Test {
protected:
    void SetUp() override { save(); }
    void TearDown() override { restore(); }
    // The copies must be taken before fresh(), which wipes the table and both sessions.
    void save() {
        saved_.save();
        savedSession_ = playSession;
        savedLayout_ = settings.screenLayout;
        fresh();
    }
    void restore() {
        saved_.restore();
        playSession = savedSession_;
        settings.screenLayout = savedLayout_;
    }
    // The table as set up without the service, the service up, a plain run.
    static void fresh() {
        // Wiped before the set-up, so that achieved flags and pop-ups of an earlier case cannot
        // survive. The loops below call fresh() again for each case and depend on this.
        std::memset(achievementRecords, 0, sizeof achievementRecords);
        setUpAchievements();
        steamAvailable = 1;
        playSession = PlaySession{};
        replaySession = ReplaySession{};
        settings.screenLayout = 0;
    }

    SavedAchievements saved_;
    PlaySession savedSession_{};
    int savedLayout_ = 0;
};

TEST_F(Achievements, TheTableHoldsTheThirtyFiveInOrder) {
    EXPECT_STREQ(achievementRecords[ACH_LOCKONSHOOT].apiName, "ACH_LOCKONSHOOT");
    EXPECT_STREQ(achievementRecords[ACH_TRUE_COMPLETE_AC_UL].apiName, "ACH_TRUE_COMPLETE_AC_UL");
    // Despite the field's name, the text in these two entries is English.
    EXPECT_STREQ(achievementRecords[ACH_BOOSTCOUNT].titleJapanese, "Brave Soul");
    EXPECT_STREQ(achievementRecords[ACH_COMPLETE_NV_BO].titleJapanese, "Novice-BOOST COMPLETE");
    for (int id = 0; id < ACHIEVEMENT_COUNT; ++id) {
        // An entry's id equals its index, which is what lets the ACH_ constants be used directly
        // as subscripts.
        EXPECT_EQ(achievementRecords[id].id, id);
        EXPECT_EQ(std::strncmp(achievementRecords[id].apiName, "ACH_", 4), 0) << id;
        EXPECT_FALSE(achievementRecords[id].achieved) << "no service: nothing achieved";
    }
    // Unused entries at the end of the table have a null name, so code that walks the whole table
    // has to test for null before reading it.
    for (int id = ACHIEVEMENT_COUNT; id < ACHIEVEMENT_TABLE_SIZE; ++id) EXPECT_EQ(achievementRecords[id].apiName, nullptr);
}

TEST_F(Achievements, TheUnlockRuleRefusesInItsOrder) {
    struct Case {
        const char* what;
        int id;
        bool steam;
        bool achievedBefore;
        int replayMode;
        int continues;
        bool training;
        bool unlocks;
    };
    // The rows vary the plain unlock in one respect at a time. Recording does not stand in the
    // way, playback does. A continue bars the TRUE COMPLETE id but not the COMPLETE one. Training
    // bars the boss and the lock-on, while boss parts, the stage id and the star total still
    // unlock.
    const Case cases[] = {
        {"a plain unlock", ACH_DEFEAT_BOSS01, true, false, REPLAY_NONE, 0, false, true},
        {"while recording", ACH_LOCKONSHOOT, true, false, REPLAY_RECORDING, 0, false, true},
        {"no service", ACH_DEFEAT_BOSS01, false, false, REPLAY_NONE, 0, false, false},
        {"in playback", ACH_DEFEAT_BOSS01, true, false, REPLAY_PLAYBACK, 0, false, false},
        {"TRUE COMPLETE after a continue", ACH_TRUE_COMPLETE_AC_OR, true, false, REPLAY_NONE, 1, false, false},
        {"COMPLETE after a continue", ACH_COMPLETE_AC_OR, true, false, REPLAY_NONE, 1, false, true},
        {"TRUE COMPLETE without one", ACH_TRUE_COMPLETE_AC_OR, true, false, REPLAY_NONE, 0, false, true},
        {"a boss in training", ACH_DEFEAT_BOSS01, true, false, REPLAY_NONE, 0, true, false},
        {"boss parts in training", ACH_BOSS01_PARTS, true, false, REPLAY_NONE, 0, true, true},
        {"a stage id in training", ACH_STAGE04_QUICKSHOT, true, false, REPLAY_NONE, 0, true, true},
        {"the star total in training", ACH_TOTAL_STAR, true, false, REPLAY_NONE, 0, true, true},
        {"the lock-on in training", ACH_LOCKONSHOOT, true, false, REPLAY_NONE, 0, true, false},
    };
    for (const Case& c : cases) {
        // Has to come before the record is looked at and the conditions are set, because it resets
        // all of them.
        fresh();
        AchievementRecord& record = achievementRecords[c.id];
        steamAvailable = c.steam ? 1 : 0;
        replaySession.replayMode = c.replayMode;
        playSession.continueCount = c.continues;
        playSession.trainingFlag = c.training ? 1 : 0;
        unlockAchievement(&record);
        // The flag and the pop-up go together: a refused unlock must leave both false, so that the
        // player is not shown something that was not recorded.
        EXPECT_EQ(record.achieved, c.unlocks) << c.what;
        EXPECT_EQ(record.popupActive, c.unlocks) << c.what;
    }
    // An achievement the service already reported shows no second pop-up.
    fresh();
    // Set by hand to stand for an earlier unlock. The second call must return without starting a
    // pop-up.
    achievementRecords[ACH_BREAKRATE].achieved = true;
    unlockAchievement(&achievementRecords[ACH_BREAKRATE]);
    EXPECT_FALSE(achievementRecords[ACH_BREAKRATE].popupActive);
}

TEST_F(Achievements, PopupsStackSixtyPixelsApartByLayout) {
    struct Case {
        int layout;
        int x;
        int firstY;
    };
    // The layout decides x and the first y; the distance between pop-ups is the same throughout.
    // Layout 0 puts them at y 35 and 95, layout 4 at -6 and 54.
    for (const Case c : {Case{0, 50, 35}, Case{1, -70, 15}, Case{2, -70, 15}, Case{3, 90, 35}, Case{4, -70, -6},
                         Case{5, -70, -6}}) {
        fresh();
        settings.screenLayout = c.layout;
        unlockAchievement(&achievementRecords[ACH_DOUBLEBREAK]);
        unlockAchievement(&achievementRecords[ACH_LOCKONSHOOT]);
        EXPECT_EQ(countActivePopups(), 2);
        EXPECT_EQ(achievementRecords[ACH_DOUBLEBREAK].popupX, c.x) << c.layout;
        EXPECT_EQ(achievementRecords[ACH_DOUBLEBREAK].popupY, c.firstY) << c.layout;
        EXPECT_EQ(achievementRecords[ACH_LOCKONSHOOT].popupY, c.firstY + 60) << c.layout;
        // An ended pop-up frees its place for the next unlock.
        achievementRecords[ACH_DOUBLEBREAK].popupActive = false;
        // The place follows from the number of active pop-ups. One is still up, so the new one
        // gets the first y plus 1 x 60.
        unlockAchievement(&achievementRecords[ACH_BREAKRATE]);
        EXPECT_EQ(achievementRecords[ACH_BREAKRATE].popupY, c.firstY + 60) << c.layout;
    }
}

}  // namespace
