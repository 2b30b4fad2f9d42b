// The steps every menu page shares: the cursor's key repeat, gap rows,
// value keys, and the decide and cancel steps.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/menu_fixture.hpp"

namespace {

using MenuSteps = MenuTest;
using namespace menus;

// Checks the shared steps at two levels. The cursor, value and switch tests fill an input record
// with press and call the step directly, so one press and one call stand for a frame; the others
// work on menu or fade records and partly run whole frames. The repeat delay in the input record
// ties the steps together: it lasts from call to call, the cursor and value steps wait on it, and
// decide and cancel set it, so the order of presses within a test matters.
TEST_F(MenuSteps, HeldDownMovesAtThePressThirteenFramesLaterThenEveryEight) {
    int row = 0;
    std::vector<std::pair<int, int>> moves;  // frame, row
    for (int f = 1; f <= 40; ++f) {
        press(0, DOWN);
        const int next = menuCursorStep(row, 5, true, 0);
        if (next != row) moves.push_back({f, next});
        row = next;
    }
    // The press on frame 1 moves, 1 + 13 = 14 moves again, then every 8 frames; at 38 the cursor
    // wraps from row 4 to 0.
    const std::vector<std::pair<int, int>> expected{{1, 1}, {14, 2}, {22, 3}, {30, 4}, {38, 0}};
    EXPECT_EQ(moves, expected);
}

TEST_F(MenuSteps, EndsAndSoundsOfOneStep) {
    struct Case {
        const char* name;
        int current, count;
        bool wrap;
        std::uint32_t bits;
        int expected;
        int sounds;
    };
    const Case cases[] = {
        {"down wraps from the last row", 4, 5, true, DOWN, 0, 1},
        {"down stops at the last row", 4, 5, false, DOWN, 4, 0},
        {"up wraps from the first row", 0, 5, true, UP, 4, 1},
        {"up stops at the first row", 0, 5, false, UP, 0, 0},
        {"down and up in one frame cancel out", 2, 5, true, DOWN | UP, 2, 0},
        {"down and up at the wrap edge cancel out", 4, 5, true, DOWN | UP, 4, 0},
        {"no direction", 3, 5, true, SHOT, 3, 0},
    };
    for (const Case& c : cases) {
        // A blank record forgets the keys and the delay of the case before, so every case starts
        // with a new press.
        inputRecords[0] = InputRecord{};
        for (int& n : soundPlayCounts) n = 0;
        press(0, c.bits);
        EXPECT_EQ(menuCursorStep(c.current, c.count, c.wrap, 0), c.expected) << c.name;
        EXPECT_EQ(soundPlayCounts[1], c.sounds) << c.name << ": cursor sounds";
    }
}

TEST_F(MenuSteps, ReleasingEveryButtonZeroesTheRepeatSoANumericKeyActsAtOnce) {
    // A delay still running, as a held cursor key would leave it; if it stayed, the RIGHT below
    // would be held back.
    inputRecords[0].repeatDelay = 7;
    press(0, 0);
    menuCursorStep(0, 5, true, 0);
    EXPECT_EQ(inputRecords[0].repeatDelay, 0);
    press(0, RIGHT);
    EXPECT_EQ(menuNumericStep(0), 1);
}

TEST_F(MenuSteps, NumericValueChangesOnceThenAfterTenFramesEveryFrame) {
    std::vector<int> changedAt;
    for (int f = 1; f <= 14; ++f) {
        press(0, LEFT);
        if (menuNumericStep(0) == -1) changedAt.push_back(f);
    }
    // The press counts on frame 1, the repeat starts ten frames later on 11, and from there every
    // frame changes the value.
    EXPECT_EQ(changedAt, (std::vector<int>{1, 11, 12, 13, 14}));
    // The empty press ends the hold on LEFT, so RIGHT starts without a delay.
    press(0, 0);
    press(0, RIGHT);
    EXPECT_EQ(menuSwitchStep(0), 1) << "a new press of a switch";
    press(0, RIGHT);
    EXPECT_EQ(menuSwitchStep(0), 0) << "a held switch key does nothing";
}

TEST_F(MenuSteps, GapRowsArePassedInTheDirectionTheCursorCame) {
    // The arguments are the row landed on, the row the cursor came from and the gap: moving from 3
    // to 2 goes on to 1.
    EXPECT_EQ(skipGapRow(2, 3, 2), 1) << "from below";
    EXPECT_EQ(skipGapRow(2, 1, 2), 3) << "from above";
    EXPECT_EQ(skipGapRow(0, 3, 2), 0) << "not a gap";
}

TEST_F(MenuSteps, DecideAndCancelSetTheFirstPlayersRepeatWhoeverOwnsTheMenu) {
    for (auto step : {menuDecideStep, menuCancelStep}) {
        CMover* m = menuOn(updateMainMenuPage, 1);
        // Age 40 and the second player's delay of 3 are markers: the first must be reset, the
        // second must stay as it is.
        m->age = 40;
        inputRecords[0].repeatDelay = 0;
        inputRecords[1].repeatDelay = 3;
        step(m, 6);
        EXPECT_EQ(inputRecords[0].repeatDelay, 10);
        EXPECT_EQ(inputRecords[1].repeatDelay, 3);
        EXPECT_EQ(m->age, 0);
        EXPECT_EQ(menuSubState(m), 6);
        EXPECT_EQ(m->onUpdate, updateMainMenuPage) << "the caller changes the page";
        m->release();
    }
}

TEST_F(MenuSteps, ADecidedPageSeesAgeOneAndCancelInTheSameFrameWins) {
    CMover* m = menuOn(updateMainMenuPage);
    frame(SHOT);
    EXPECT_EQ(m->onUpdate, updateStartGamePage);
    // The decide step zeroes the age and the same frame then adds one, so the new page never sees
    // age 0 on its first update.
    EXPECT_EQ(m->age, 1);

    CMover* both = menuOn(updateMainMenuPage);
    frame(0);
    frame(SHOT | LOCK);
    // Both keys are new in this frame; the menu closes and does not go on to the start page.
    EXPECT_EQ(both->onUpdate, updateMainMenuClosing);
}

TEST_F(MenuSteps, AFadeAskedForWhileBothFadeRecordsAreTakenStartsOnceOneIsFree) {
    CMover* a = spawnScreenFade(0, 40, FADE_FULL, FADE_TO_PLAY, 0);
    CMover* b = spawnScreenFade(0, 40, FADE_FULL, FADE_TO_PLAY, 0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The refused request is not lost: its kind stays in pendingFadeKind until a retry finds a
    // record.
    EXPECT_FALSE(requestScreenFade(0, 20, FADE_FULL, FADE_TO_LOCAL_RANKING, 0));
    retryPendingScreenFade();
    EXPECT_EQ(menuState.pendingFadeKind, FADE_TO_LOCAL_RANKING) << "still waiting";
    a->release();
    updatePool(world.fadePool);  // the released record becomes free
    retryPendingScreenFade();
    EXPECT_EQ(menuState.pendingFadeKind, -1);
    // The waiting fade takes over the very record that was released, so a now carries the kind and
    // the 20 of the refused request.
    EXPECT_EQ(a->state, MOVER_LIVE);
    EXPECT_EQ(a->pattern, FADE_TO_LOCAL_RANKING);
    EXPECT_EQ(a->maxHp, 20);
}

}  // namespace
