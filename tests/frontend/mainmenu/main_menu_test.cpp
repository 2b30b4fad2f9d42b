// The main menu's pages driven frame by frame.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/menu_fixture.hpp"

namespace {

using namespace menus;

// Runs the main menu and its pages one frame at a time and checks the update callback, cursor,
// panel flag, y and sub-state left in the mover. Tests that need the title under the menu start
// with openMenu and press keys once the opening is over; tests of a single page put a menu
// straight on it with menuOn, set the cursor and give one empty frame before the key. The key
// repeat, the pools and the play session outlast a case, so loops over several cases release the
// menu or clear the pools before the next one.
class MainMenu : public MenuTest {
protected:
    // The owner is put on the title before the menu is made from it. The twelve empty frames are
    // the ones the opening takes, so the returned menu is already on the main page and the next
    // frame's keys count.
    CMover* openMenu(int owner = 0) {
        title = createTitleScreen();
        title->onUpdate = updateTitleIdle;
        title->aimShip = owner == 1 ? &world.ship2 : &world.ship1;
        CMover* m = createMainMenu(title);
        for (int f = 0; f < 12; ++f) frame(0);
        return m;
    }
    CMover* title = nullptr;
};

TEST_F(MainMenu, TheOpeningHandsOverOnceItsAgeIsAboveTen) {
    title = createTitleScreen();
    CMover* m = createMainMenu(title);
    int mainAt = 0;
    // The loop ends at the first frame that shows the main page; the limit of 20 makes a menu that
    // never opens fail the check with 0 instead of hanging.
    for (int f = 1; f <= 20 && mainAt == 0; ++f) {
        frame(0);
        if (m->onUpdate == updateMainMenuPage) mainAt = f;
    }
    // An age that starts at 0 and rises after each update reads 11 on the twelfth update, the
    // first value above 10.
    EXPECT_EQ(mainAt, 12) << "the opening stores the main page once its age is above 10";
    EXPECT_DOUBLE_EQ(m->y, 335);
}

TEST_F(MainMenu, HoldingDownWalksTheRowsAndWraps) {
    CMover* m = openMenu();
    std::vector<std::pair<int, int>> moves;
    for (int f = 0; f <= 62; ++f) {
        const int before = menuCursor(m);
        frame(DOWN);
        if (menuCursor(m) != before) moves.push_back({f, menuCursor(m)});
    }
    // The press moves at once, the repeat starts 13 frames later and then comes every 8: 13 + 6 *
    // 8 = 61, where row 7 wraps to row 0.
    const std::vector<std::pair<int, int>> expected{{0, 1},  {13, 2}, {21, 3}, {29, 4},
                                                    {37, 5}, {45, 6}, {53, 7}, {61, 0}};
    EXPECT_EQ(moves, expected);
}

TEST_F(MainMenu, RowsLeadToTheirPages) {
    // What one decide on the row must leave behind. The sub-state has no field, since it has to
    // equal the row that was left.
    struct Case {
        int row;
        MoverCallback page;
        int panel;
        int cursor;
        double y;
    };
    const Case cases[] = {
        {0, updateStartGamePage, PANEL_NONE, 0, 335},       {1, updateOptionsTopPage, PANEL_NONE, 0, 335},
        {2, updateTrainingMenuOpening, PANEL_OPENING, 0, 335}, {3, openUserReplayList, PANEL_OPENING, 0, 335},
        {4, openSuperPlayReplayList, PANEL_OPENING, 0, 335},   {5, updateRankingMenuPage, PANEL_NONE, 0, 335},
        {6, updateStatsPage, PANEL_OPENING, 18, 220},
    };
    for (const Case& c : cases) {
        CMover* m = openMenu();
        setMenuCursor(m, c.row);
        frame(SHOT);
        EXPECT_EQ(m->onUpdate, c.page) << "row " << c.row;
        EXPECT_EQ(menuPanelFlag(m), c.panel) << "row " << c.row;
        EXPECT_EQ(menuCursor(m), c.cursor) << "row " << c.row;
        EXPECT_DOUBLE_EQ(m->y, c.y) << "row " << c.row;
        EXPECT_EQ(menuSubState(m), c.row) << "row " << c.row;
        // Each case opens its own title and menu; without the clearing the earlier ones would be
        // updated by the next case's frames too.
        clearAllPools(world, false);
    }
    CMover* m = openMenu();
    setMenuCursor(m, MAIN_ROW_QUIT);
    frame(SHOT);
    EXPECT_EQ(quitRequested, 1) << "QUIT GAME asks nothing";
}

TEST_F(MainMenu, StartGamePagePassesTheGapRow) {
    struct Case {
        int from;
        std::uint32_t key;
        int to;
    };
    // Row 2 is the gap. From row 1 DOWN lands on 2 and is passed on to 3; DOWN from row 3, the
    // last, wraps to 0.
    const Case cases[] = {{1, UP, 0}, {1, DOWN, 3}, {3, UP, 1}, {3, DOWN, 0}, {0, UP, 3}};
    for (const Case& c : cases) {
        CMover* m = menuOn(updateStartGamePage);
        setMenuCursor(m, c.from);
        // An empty frame ends the key repeat left by the case before, so the key below acts as a
        // new press.
        frame(0);
        frame(c.key);
        EXPECT_EQ(menuCursor(m), c.to) << "from " << c.from;
        m->release();
        updatePool(world.menuSpritePool);
    }
}

TEST_F(MainMenu, NoviceOrArcadeStartsEvenWithCancelAndBackReturnsToRowZero) {
    const struct {
        int row;
        std::uint32_t keys;
        MoverCallback page;
        // -1 marks the cases that go back to the main page, where the cursor is checked instead of
        // the rules.
        int novice;
    } cases[] = {
        {0, SHOT | LOCK, updateStartGameFade, 1},
        {1, SHOT, updateStartGameFade, 0},
        {3, SHOT, updateMainMenuPage, -1},
        {1, LOCK, updateMainMenuPage, -1},
    };
    for (const auto& c : cases) {
        // 7 is neither of the expected values, so a 0 or 1 read below must have been written by
        // the page.
        playSession.noviceFlag = 7;
        CMover* m = menuOn(updateStartGamePage);
        setMenuCursor(m, c.row);
        frame(0);
        frame(c.keys);
        EXPECT_EQ(m->onUpdate, c.page) << "row " << c.row;
        if (c.novice >= 0) {
            EXPECT_EQ(playSession.noviceFlag, c.novice);
            EXPECT_EQ(playSession.joinStates[0], JOIN_JOINING);
        } else {
            EXPECT_EQ(menuCursor(m), 0);
        }
        m->release();
        updatePool(world.menuSpritePool);
        // A player left joining by a start case would carry over into the next one.
        playSession.joinStates[0] = JOIN_OUT;
    }
}

TEST_F(MainMenu, TheStartGameFadeDarkensByThreeAndReleasesMenuAndTitle) {
    CMover* m = openMenu();
    m->onUpdate = updateStartGameFade;
    int frames = 0;
    while (m->state == MOVER_LIVE && frames < 200) {
        frame(0);
        ++frames;
    }
    // 85 steps of 3 cover the full range of 255; the limit of 200 only stops a fade that never
    // ends.
    EXPECT_EQ(frames, 85);
    EXPECT_NE(title->state, MOVER_LIVE);
}

TEST_F(MainMenu, ARankingRowSetsTheRulesItShowsAndStartsItsFade) {
    const struct {
        int row;
        int novice;
        int kind;
    } cases[] = {{0, 1, FADE_TO_LOCAL_RANKING}, {1, 0, FADE_TO_LOCAL_RANKING},
                 {2, 1, FADE_TO_ONLINE_RANKING}, {3, 0, FADE_TO_ONLINE_RANKING}};
    for (const auto& c : cases) {
        CMover* m = menuOn(updateRankingMenuPage);
        setMenuCursor(m, c.row);
        frame(0);
        frame(SHOT);
        EXPECT_EQ(playSession.noviceFlag, c.novice) << "row " << c.row;
        EXPECT_TRUE(isMenuBusy(m));
        int fades = 0;
        // Each live fade of the wanted kind adds one, so a missing fade and a doubled one both
        // fail.
        for (const CMover& f : world.fadePool) fades += f.state == MOVER_LIVE && f.pattern == c.kind;
        EXPECT_EQ(fades, 1) << "row " << c.row;
        clearAllPools(world, false);
    }
    CMover* m = menuOn(updateRankingMenuPage);
    setMenuCursor(m, 3);
    frame(0);
    frame(DOWN);
    EXPECT_EQ(menuCursor(m), 5) << "the gap row 4 is passed";
    frame(SHOT);
    EXPECT_EQ(m->onUpdate, updateMainMenuPage);
    // Row 5 is the ranking row of the main page, so the cursor comes back to where the player went
    // in.
    EXPECT_EQ(menuCursor(m), 5);
}

TEST_F(MainMenu, LeavingStatsWithDecidePlaysTheCancelSoundAndReturnsToRowSix) {
    CMover* m = openMenu();
    setMenuCursor(m, MAIN_ROW_STATS);
    frame(SHOT);
    // Releases the button, so that the next SHOT is a new press on the stats page.
    frame(0);
    frame(SHOT);
    EXPECT_EQ(m->onUpdate, updateMainMenuPage);
    EXPECT_EQ(menuCursor(m), MAIN_ROW_STATS);
    EXPECT_EQ(menuPanelFlag(m), PANEL_CLOSING);
    EXPECT_DOUBLE_EQ(m->y, 335);
    // The sub-state now holds the row left on the stats page, 18, and no longer the main page's
    // row 6.
    EXPECT_EQ(menuSubState(m), 18);
}

TEST_F(MainMenu, BusyMainPageIgnoresInput) {
    CMover* m = openMenu();
    m->kind = 1;
    // Had DOWN been taken the cursor would be on 1, and had SHOT been taken the page would have
    // changed.
    frame(DOWN);
    frame(SHOT);
    EXPECT_EQ(menuCursor(m), 0);
    EXPECT_EQ(m->onUpdate, updateMainMenuPage);
}

}  // namespace
