// The start-up logos and the title object, run by their pool passes.
#include <gtest/gtest.h>

#include "support/layout_kit_recorder.hpp"
#include "support/menu_fixture.hpp"

namespace {

using namespace menus;

// Runs the start-up logos and the title object frame by frame and checks the frames at which one
// hands over to the next. A logo in the UI task pool gives way to a second logo or, on START,
// straight to the title object. The title opens, waits for a button and then puts a menu into the
// menu sprite pool, with itself as the menu's parent. frame() takes the first player's buttons and
// then the second's. Tests of the later steps skip the opening by setting onUpdate by hand, and
// the drawing is checked through recorded calls.
class Title : public MenuTest {
protected:
    static int liveLogos() { return live(world.uiTaskPool.records, world.uiTaskPool.count); }
    static const CMover* liveLogo() {
        for (const CMover& r : world.uiTaskPool)
            if (r.state == MOVER_LIVE) return &r;
        return nullptr;
    }
};

TEST_F(Title, EachLogoLasts127FramesWithoutInputAndTheTitleFollowsTheSecond) {
    spawnStartupLogo(320, 240, &logoTaviskSlot);
    int firstEnded = 0;
    int titleAt = 0;
    for (int f = 1; f <= 400 && titleAt == 0; ++f) {
        frame(0);
        const CMover* logo = liveLogo();
        // liveLogo() returns the lowest live record, so the circle logo in its later record is
        // seen only once the first logo's record is no longer live.
        if (firstEnded == 0 && logo != nullptr && logo->images == &circleLogoSlot) firstEnded = f;
        if (findTitleObject() != nullptr) titleAt = f;
    }
    EXPECT_EQ(firstEnded, 127);
    // The second logo takes a later record of the same pool and so runs its
    // first frame in the pass that made it.
    EXPECT_EQ(titleAt, 127 + 126);
    EXPECT_EQ(liveLogos(), 0);
    EXPECT_EQ(menuState.startBlockWord, -1) << "the title's reset allows start presses again";
}

TEST_F(Title, TheLogoVeilFallsHoldsAndRises) {
    CMover* logo = spawnStartupLogo(320, 240, &logoTaviskSlot);
    EXPECT_EQ(menuState.startBlockWord, 2);
    // The veil moves by 8 a frame: 255 - 8 = 247 at age 1 and 255 - 31 * 8 = 7 at age 31. It holds
    // there to age 96 and then climbs, reaching 7 + 30 * 8 = 247 at age 126.
    const struct {
        int age;
        int alpha;
    } expected[] = {{1, 247}, {31, 7}, {32, 7}, {96, 7}, {97, 15}, {126, 247}};
    // The frame count carries over from row to row, so the ages in the table must rise.
    int f = 0;
    for (const auto& e : expected) {
        while (f < e.age) {
            frame(0);
            ++f;
        }
        EXPECT_EQ(logo->alpha, e.alpha) << "age " << e.age;
    }
}

TEST_F(Title, StartHeldDuringTheFirstLogoSkipsTheSecond) {
    spawnStartupLogo(320, 240, &logoTaviskSlot);
    for (int f = 1; f <= 9; ++f) frame(0);
    // START comes from the second player here, in the tenth frame, and the title must exist by the
    // end of that same frame.
    frame(0, START);
    EXPECT_NE(findTitleObject(), nullptr);
    EXPECT_EQ(liveLogos(), 0);
    for (int f = 1; f <= 300; ++f) frame(0);
    EXPECT_EQ(liveLogos(), 0) << "no second logo";
}

TEST_F(Title, TheOpeningTakesTwelveFramesThenPressStartIsTested) {
    CMover* title = createTitleScreen();
    ASSERT_NE(title, nullptr);
    int opened = 0;
    for (int f = 1; f <= 20 && opened == 0; ++f) {
        frame(0);
        // The change of onUpdate marks the end of the opening. If it does not come within 20
        // frames, opened stays 0 and the check below fails.
        if (title->onUpdate == updatePressStartWait) opened = f;
    }
    EXPECT_EQ(opened, 12);
    EXPECT_EQ(playSession.gameMode, 1);
    EXPECT_EQ(settings.ruleWords[1], 0) << "free play";
}

TEST_F(Title, BothPlayersPressingShotGiveTheFirstTheMenuAndCancelReturnsToTheWait) {
    CMover* title = createTitleScreen();
    title->onUpdate = updatePressStartWait;
    frame(SHOT, SHOT);
    EXPECT_EQ(title->onUpdate, updateTitleIdle);
    EXPECT_EQ(title->aimShip, &world.ship1);
    const CMover* menu = nullptr;
    for (const CMover& r : world.menuSpritePool)
        if (r.state == MOVER_LIVE) menu = &r;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->aimShip, &world.ship1);
    EXPECT_EQ(menu->parent, title);

    // The menu needs these frames to open before its page callback runs and can take the cancel
    // press.
    for (int f = 0; f < 12; ++f) frame(0);
    EXPECT_EQ(menu->onUpdate, updateMainMenuPage);
    frame(LOCK);
    for (int f = 0; f < 11; ++f) frame(0);
    EXPECT_EQ(title->onUpdate, updatePressStartWait);
    // The pointer still refers to the pool's storage, so the state can be read after the menu has
    // ended.
    EXPECT_NE(menu->state, MOVER_LIVE);
}

TEST_F(Title, SecondPlayerOwnsTheMenuWhenOnlyHePresses) {
    CMover* title = createTitleScreen();
    title->onUpdate = updatePressStartWait;
    frame(0, BREAK);
    EXPECT_EQ(title->aimShip, &world.ship2);
}

TEST_F(Title, WithTheMenuPoolFullTheWaitGoesOnUntilARecordIsFree) {
    CMover* title = createTitleScreen();
    title->onUpdate = updatePressStartWait;
    for (CMover& r : world.menuSpritePool) {
        r.state = MOVER_LIVE;
        // The fillers need harmless callbacks, because the pool pass runs them as live records
        // during frame().
        r.onUpdate = r.onDraw = noOperationCallback;
    }
    frame(START);
    EXPECT_EQ(title->onUpdate, updatePressStartWait) << "no menu, so no idle page";
    world.menuSpritePool.records[7].state = MOVER_FREE;
    frame(START);
    EXPECT_EQ(title->onUpdate, updateTitleIdle);
    // The fillers are freed by hand so that none stays live in the shared world after the test.
    for (CMover& r : world.menuSpritePool) r.state = MOVER_FREE;
}

// The PRESS START cell by language: Polish has its own.
TEST_F(Title, PolishShowsTheSecondPressStartCell) {
    const int saved[2] = {pushStartSlots[0], pushStartSlots[1]};
    // Two made-up handles that differ from each other let the recorded calls tell which cell was
    // drawn.
    pushStartSlots[0] = 7001;
    pushStartSlots[1] = 7002;
    CMover* title = createTitleScreen();
    title->onUpdate = updatePressStartWait;
    for (int language = 0; language < 8; ++language) {
        settings.language = language;
        KitRecorder recorder;
        drawTitleScreen(title);
        int first = 0;
        int second = 0;
        for (const KitCall& c : KitRecorder::calls()) {
            if (c.op.rfind("drawImage", 0) != 0) continue;
            // The handle's place differs between the image calls, so all arguments are searched.
            // They are doubles, which hold these small integers exactly.
            for (double a : c.args) {
                first += a == 7001;
                second += a == 7002;
            }
        }
        // The cell in use is drawn twice in one picture, and the other one not at all.
        EXPECT_EQ(first, language == 7 ? 0 : 2) << "language " << language;
        EXPECT_EQ(second, language == 7 ? 2 : 0) << "language " << language;
    }
    pushStartSlots[0] = saved[0];
    pushStartSlots[1] = saved[1];
}

TEST_F(Title, TheJapaneseNoticeShowsOnlyForNonStandardRules) {
    CMover* title = createTitleScreen();
    const struct {
        int lives, difficulty;
        bool notice;
    } cases[] = {{2, 1, false}, {3, 1, true}, {2, 0, true}};
    for (const auto& c : cases) {
        settings.ruleWords[3] = c.lives;
        settings.ruleWords[2] = c.difficulty;
        settings.language = 0;
        KitRecorder recorder;
        drawTitleScreen(title);
        int blueBoxes = 0;
        // The notice is recognised by its pure blue box; the colour is the fifth argument of
        // drawRectangle.
        for (const KitCall& k : KitRecorder::calls())
            if (k.op == "drawRectangle" && k.args[4] == packColour(0, 0, 255)) ++blueBoxes;
        EXPECT_EQ(blueBoxes, c.notice ? 1 : 0) << c.lives << " lives, difficulty " << c.difficulty;
    }
}

}  // namespace
