// The training page driven frame by frame: the opening, the cursor over its
// gaps, the edits of its rows with their ranges, steps and couplings, the
// locked rows, and the ways back to the main page.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "support/training_fixture.hpp"

namespace {

using namespace menus;

// Drives the training page through simulated button presses and checks the training set that
// results. The fixture opens the page with the cursor on a given row, tap() and step() feed the
// buttons, and set() gives the current set's array of integers, which the page edits in place. An
// edit of one row can change other values or lock other rows, so several tests move the cursor
// between rows and read the coupled values. Where a test opens several pages in a loop, it clears
// the pools in between so that the old menu does not receive the next buttons.
class TrainingMenu : public TrainingTest {};

using StageArea = std::pair<int, int>;
// Returns both values as a pair, so that a whole walk through the stages can be compared as one
// list.
StageArea stageArea() { return {TrainingTest::set()[TRAINING_SET_STAGE], TrainingTest::set()[TRAINING_SET_AREA]}; }

TEST_F(TrainingMenu, TheOpeningHandsOverOnceItsAgeIsAboveTwentyAndBecomesTheTrainingMenu) {
    CMover* m = menuOn(updateTrainingMenuOpening);
    int pageAt = 0;
    // The loop runs past the expected frame, so a late handover shows its real number and a
    // missing one leaves pageAt at 0.
    for (int f = 1; f <= 30 && pageAt == 0; ++f) {
        step(0);
        if (m->onUpdate == updateTrainingMenuPage) pageAt = f;
    }
    EXPECT_EQ(pageAt, 22);
    EXPECT_EQ(trainingMenuObject, m);
    EXPECT_TRUE(isTrainingMenuPage(m));
}

TEST_F(TrainingMenu, StageAndAreaStepThroughEveryStageAndBossToTheExtraBossAndBack) {
    openTrainingPage(0, TRAINING_ROW_STAGE_AREA);
    std::vector<StageArea> right;
    // There are eleven stopping places from (1, 0) to (5, 3), so ten presses reach the last one
    // and the eleventh proves that the row does not wrap.
    for (int i = 0; i < 11; ++i) {
        tap(RIGHT);
        right.push_back(stageArea());
    }
    const std::vector<StageArea> up{{1, 2}, {2, 0}, {2, 2}, {3, 0}, {3, 2}, {4, 0},
                                    {4, 2}, {5, 0}, {5, 2}, {5, 3}, {5, 3}};
    EXPECT_EQ(right, up) << "the mid-boss is stepped over; EX-BOSS stays";
    std::vector<StageArea> left;
    for (int i = 0; i < 11; ++i) {
        tap(LEFT);
        left.push_back(stageArea());
    }
    const std::vector<StageArea> down{{5, 2}, {5, 0}, {4, 2}, {4, 0}, {3, 2}, {3, 0},
                                      {2, 2}, {2, 0}, {1, 2}, {1, 0}, {1, 0}};
    EXPECT_EQ(left, down) << "stage 1's start stays";
}

TEST_F(TrainingMenu, NoviceForcesOriginalForUnlimitedAndOffersTwoModes) {
    set()[TRAINING_SET_MODE] = GAME_MODE_UNLIMITED;
    CMover* m = openTrainingPage(0, TRAINING_ROW_LEVEL);
    // Going down to level 0 must also lower the mode, since UNLIMITED is not offered there.
    tap(LEFT);
    EXPECT_EQ(set()[TRAINING_SET_LEVEL], 0);
    EXPECT_EQ(set()[TRAINING_SET_MODE], GAME_MODE_ORIGINAL);
    // The cursor is set directly, so no presses pass through the rows between and change them.
    setMenuCursor(m, TRAINING_ROW_MODE);
    tap(RIGHT);
    EXPECT_EQ(set()[TRAINING_SET_MODE], GAME_MODE_ORIGINAL) << "NOVICE stops at ORIGINAL";
    tap(LEFT);
    EXPECT_EQ(set()[TRAINING_SET_MODE], GAME_MODE_BOOST);
    setMenuCursor(m, TRAINING_ROW_LEVEL);
    tap(RIGHT);
    setMenuCursor(m, TRAINING_ROW_MODE);
    // The mode stands at BOOST here, so the first press gives ORIGINAL and the second UNLIMITED.
    tap(RIGHT);
    tap(RIGHT);
    EXPECT_EQ(set()[TRAINING_SET_MODE], GAME_MODE_UNLIMITED) << "ARCADE reaches UNLIMITED";
}

TEST_F(TrainingMenu, ShipTypeOffersTypeZAtFullProgressAndTypeZPrimeWithBreakHeld) {
    struct Case {
        int stars;
        bool breakHeld;
        std::vector<int> types;  // after each right press from TYPE-I
    };
    // The limit is 3000000 stars. One star less ends the cycle at type 2 even with BREAK held; at
    // the limit type 3 joins, and type 4 follows only while BREAK is down. After the last type
    // offered the row wraps to 0.
    const Case cases[] = {{2999999, true, {1, 2, 0}}, {3000000, false, {1, 2, 3, 0}}, {3000000, true, {1, 2, 3, 4, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        settings.playStatistics.lifetimeStarCount = c.stars;
        set()[TRAINING_SET_SHIP] = 0;
        openTrainingPage(0, TRAINING_ROW_SHIP);
        const std::uint32_t held = c.breakHeld ? BREAK : 0;
        std::vector<int> types;
        for (std::size_t i = 0; i < c.types.size(); ++i) {
            step(RIGHT | held);
            // RIGHT is released so that the next turn is a new press, while BREAK stays down
            // throughout.
            step(held);
            types.push_back(set()[TRAINING_SET_SHIP]);
        }
        EXPECT_EQ(types, c.types);
        clearAllPools(world, false);
    }
    // A stored TYPE-Z' stays while nobody edits it, whatever the progress shows.
    settings.playStatistics.lifetimeStarCount = 0;
    set()[TRAINING_SET_SHIP] = 4;
    openTrainingPage(0, TRAINING_ROW_SHIP);
    idle(5);
    EXPECT_EQ(set()[TRAINING_SET_SHIP], 4);
}

TEST_F(TrainingMenu, BoostBreakGaugeIsFullOnlyInBreakModeAndTheTotalKeepsWholeSteps) {
    set()[TRAINING_SET_MODE] = GAME_MODE_BOOST;
    set()[TRAINING_SET_STAGE] = 2;
    set()[TRAINING_SET_BOOST_BREAK] = 1;
    set()[TRAINING_SET_BREAK_GAUGE] = 4608;
    set()[TRAINING_SET_BOOST_TOTAL] = 2000;
    // Stage 2 matters here, because at stage 1's start these rows are locked and the taps would
    // change nothing.
    CMover* m = openTrainingPage(0, 6);
    idle(2);
    EXPECT_EQ(set()[TRAINING_SET_BREAK_GAUGE], 4608) << "full in break mode";
    // One press on row 6 changes three values: break mode goes off, the gauge drops to the lower
    // limit of 4603, and the total is cut to a multiple of 1800, so 2000 becomes 1800.
    tap(LEFT);
    EXPECT_EQ(set()[TRAINING_SET_BOOST_BREAK], 0);
    EXPECT_EQ(set()[TRAINING_SET_BREAK_GAUGE], 4603) << "without break mode the gauge stops short of full";
    EXPECT_EQ(set()[TRAINING_SET_BOOST_TOTAL], 1800) << "rounded down to a whole 1800 frames";
    setMenuCursor(m, 7);
    // The gauge already stands at its limit, so RIGHT must leave it there.
    tap(RIGHT);
    EXPECT_EQ(set()[TRAINING_SET_BREAK_GAUGE], 4603);
    tap(LEFT);
    EXPECT_EQ(set()[TRAINING_SET_BREAK_GAUGE], 4556);
    setMenuCursor(m, 10);
    tap(RIGHT);
    EXPECT_EQ(set()[TRAINING_SET_BOOST_TOTAL], 3600) << "1800 a step without break mode";
}

TEST_F(TrainingMenu, LockOnRateStepsFromOffToTwelveAndBack) {
    set()[TRAINING_SET_MODE] = GAME_MODE_ORIGINAL;
    set()[TRAINING_SET_STAGE] = 2;
    set()[TRAINING_SET_AREA] = TRAINING_AREA_BOSS;
    // The lock-on rows are open at a boss but locked at stage 2's start, hence the boss area
    // above.
    openTrainingPage(0, 13);
    std::vector<int> rates;
    for (int i = 0; i < 3; ++i) {
        tap(RIGHT);
        rates.push_back(set()[TRAINING_SET_LOCK_RATE]);
    }
    for (int i = 0; i < 3; ++i) {
        tap(LEFT);
        rates.push_back(set()[TRAINING_SET_LOCK_RATE]);
    }
    // The first step jumps from 0 to 12 and later ones add 4, so 4 and 8 do not occur. On the way
    // down, 12 goes straight back to 0.
    EXPECT_EQ(rates, (std::vector<int>{12, 16, 20, 16, 12, 0}));
    set()[TRAINING_SET_LOCK_RATE] = 124;
    tap(RIGHT);
    // The first press reaches 128, and the second shows that the value stays there.
    tap(RIGHT);
    EXPECT_EQ(set()[TRAINING_SET_LOCK_RATE], 128);
}

TEST_F(TrainingMenu, AHeldDirectionRepeatsEveryFrameAfterTenAndShotMakesTheStepLarger) {
    set()[TRAINING_SET_MODE] = GAME_MODE_ORIGINAL;
    set()[TRAINING_SET_STAGE] = 2;
    openTrainingPage(0, 9);
    std::vector<int> stars;
    for (int f = 0; f < 13; ++f) {
        step(RIGHT | SHOT);
        stars.push_back(set()[TRAINING_SET_STAR_COUNT]);
    }
    // The press itself acts in the first frame, the next nine frames do nothing, and from the
    // eleventh on each frame adds another 1000.
    EXPECT_EQ(stars, (std::vector<int>{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 2000, 3000, 4000}));
    // The buttons are let go first, so that the tap counts as a new press and not as part of the
    // long hold.
    step(0);
    tap(RIGHT);
    EXPECT_EQ(set()[TRAINING_SET_STAR_COUNT], 4010) << "10 a step without SHOT";
}

TEST_F(TrainingMenu, TheCursorStepsOverTheGapRowsOfEitherTable) {
    struct Case {
        int mode;
        int from;
        std::uint32_t direction;
        int to;
    };
    // BOOST has no rows 13 to 15, so the cursor goes from 12 to 16; the other modes lack only row
    // 15. UP from row 0 wraps to row 17.
    const Case cases[] = {{GAME_MODE_BOOST, 12, DOWN, 16},
                          {GAME_MODE_BOOST, 16, UP, 12},
                          {GAME_MODE_ORIGINAL, 14, DOWN, 16},
                          {GAME_MODE_ORIGINAL, 16, UP, 14},
                          {GAME_MODE_ORIGINAL, 0, UP, 17}};
    for (const Case& c : cases) {
        set()[TRAINING_SET_MODE] = c.mode;
        // The mode is stored before the page opens, because it decides which rows are gaps.
        CMover* m = openTrainingPage(0, c.from);
        tap(c.direction);
        EXPECT_EQ(menuCursor(m), c.to) << "mode " << c.mode << " from " << c.from;
        clearAllPools(world, false);
    }
}

TEST_F(TrainingMenu, RowsAreLockedByModeStageAreaAndBreakMode) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> fields;
        std::vector<int> locked;
    };
    // Each case names just the fields that differ from a freshly reset set. Comparing neighbours
    // shows the couplings: in BOOST a full gauge of 4608 frees row 12, and in ORIGINAL at a boss a
    // break mode frees row 12 but locks row 7, while a lock-on rate above 0 frees row 14.
    const Case cases[] = {
        {"BOOST, stage 1 start", {{TRAINING_SET_MODE, 0}}, {6, 7, 8, 9, 10, 11, 12}},
        {"BOOST, break mode off", {{TRAINING_SET_MODE, 0}, {TRAINING_SET_STAGE, 2}}, {11, 12}},
        {"BOOST, break mode on below full", {{TRAINING_SET_MODE, 0}, {TRAINING_SET_STAGE, 2}, {TRAINING_SET_BOOST_BREAK, 1}}, {12}},
        {"BOOST, break mode on at full",
         {{TRAINING_SET_MODE, 0}, {TRAINING_SET_STAGE, 2}, {TRAINING_SET_BOOST_BREAK, 1}, {TRAINING_SET_BREAK_GAUGE, 4608}},
         {}},
        {"ORIGINAL, stage 1 start", {{TRAINING_SET_MODE, 1}}, {6, 7, 8, 9, 10, 11, 12, 13, 14}},
        {"ORIGINAL, stage 2 start", {{TRAINING_SET_MODE, 1}, {TRAINING_SET_STAGE, 2}}, {10, 11, 12, 13, 14}},
        {"ORIGINAL, boss, no break, lock-on off", {{TRAINING_SET_MODE, 1}, {TRAINING_SET_AREA, 2}}, {12, 14}},
        {"ORIGINAL, boss, break", {{TRAINING_SET_MODE, 1}, {TRAINING_SET_AREA, 2}, {TRAINING_SET_BREAK_MODE, 1}, {TRAINING_SET_LOCK_RATE, 12}}, {7}},
        {"UNLIMITED, boss, double break",
         {{TRAINING_SET_MODE, 2}, {TRAINING_SET_AREA, 2}, {TRAINING_SET_BREAK_MODE, 2}, {TRAINING_SET_LOCK_RATE, 12}},
         {6, 7}},
        {"UNLIMITED, EX-BOSS, double break",
         {{TRAINING_SET_MODE, 2}, {TRAINING_SET_STAGE, 5}, {TRAINING_SET_AREA, 3}, {TRAINING_SET_BREAK_MODE, 2}, {TRAINING_SET_LOCK_RATE, 12}},
         {}},
    };
    for (const Case& c : cases) {
        resetTrainingSettings(trainingSettings);
        // Set 3 is filled and asked about by its index, so the lock rules are tested without
        // opening a page. The reset before it removes the fields of the previous case.
        for (auto [field, value] : c.fields) trainingSettings[3][field] = value;
        std::vector<int> locked;
        for (int row = 0; row < TRAINING_ROWS; ++row)
            if (isTrainingRowDisabled(row, 3)) locked.push_back(row);
        EXPECT_EQ(locked, c.locked) << c.name;
    }
}

TEST_F(TrainingMenu, ALockedRowKeepsItsValue) {
    set()[TRAINING_SET_MODE] = GAME_MODE_BOOST;
    openTrainingPage(0, 9);  // stage 1's start: STAR COUNT is locked
    tap(RIGHT);
    EXPECT_EQ(set()[TRAINING_SET_STAR_COUNT], 0);
}

TEST_F(TrainingMenu, SetWrapsOverTheNineSelectableSetsOnly) {
    openTrainingPage(0, TRAINING_ROW_SET);
    // LEFT from set 0 must land on index 8, the ninth set, and RIGHT from there must return to 0.
    tap(LEFT);
    EXPECT_EQ(trainingSlot, 8) << "the tenth set is never chosen";
    tap(RIGHT);
    EXPECT_EQ(trainingSlot, 0);
}

TEST_F(TrainingMenu, CancelWaitsForTheFadeInButBackLeavesAtOnceAndSavesTheSets) {
    CMover* m = openTrainingPage(0, 3);
    m->alpha = 0;  // as the page comes back after a run
    tap(LOCK);
    EXPECT_EQ(m->onUpdate, updateTrainingMenuPage) << "cancel is ignored until the page has faded in";
    // These idle frames give the page time to raise its alpha from 0, after which the same press
    // is accepted.
    idle(30);
    tap(LOCK);
    // The same pool record turns into the main page, so m stays valid and its cursor, panel flag
    // and height are checked on it.
    EXPECT_EQ(m->onUpdate, updateMainMenuPage);
    EXPECT_EQ(menuCursor(m), MAIN_ROW_TRAINING);
    EXPECT_EQ(menuPanelFlag(m), PANEL_CLOSING);
    EXPECT_DOUBLE_EQ(m->y, 335);
    EXPECT_EQ(trainingMenuObject, nullptr) << "the main page is no training menu";
    // The file is looked for below the fixture's own folder.
    EXPECT_TRUE(std::filesystem::exists(folder_->root() / "data" / "config0000.dat")) << "the sets are saved";

    CMover* back = openTrainingPage(0, TRAINING_ROW_BACK);
    // Alpha 0 is the state in which LOCK was ignored above, so this shows that BACK does not wait
    // for the fade.
    back->alpha = 0;
    tap(SHOT);
    EXPECT_EQ(back->onUpdate, updateMainMenuPage) << "BACK works at once";
}

}  // namespace
