// The KEY SETTINGS pages: opening the pad page only with a pad, the pad
// numbers and the menu following its pad, button capture with its swaps,
// and the keyboard page's Enter, Escape and capture waits.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "frontend/frontend.hpp"
#include "support/options_fixture.hpp"

namespace {

using namespace menus;
using KeyPages = OptionsTest;

// Runs the pad and keyboard settings pages with a chosen number of pads and chosen key states, and
// compares the masks, key codes and pad numbers they leave. Masks gathers the seven button masks
// of one input record, so a swap is checked as a whole and not mask by mask. Pad rows take buttons
// from the input records given to frame, while the keyboard page captures from keyStates, which
// must be filled before the step that reads it. optionsTickCount is compared before and after a
// capture to see whether anything was taken.
struct Masks {
    int shot, lock, brk, pause, decide, cancel, start;
    bool operator==(const Masks&) const = default;
};
// The values are listed in the member order of Masks; since all of them are int, a changed order
// would still compile and mix up the masks.
Masks masksOf(const InputRecord& r) {
    return {r.playButton1, r.playButton2, r.playButton3, r.pauseMask, r.decideMask, r.cancelMask, r.startMask};
}
// gtest finds this overload through the type's namespace and prints the masks by name when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Masks& m) {
    return out << "shot " << m.shot << " lock " << m.lock << " break " << m.brk << " pause " << m.pause
               << " decide " << m.decide << " cancel " << m.cancel << " start " << m.start;
}

TEST_F(KeyPages, ThePadPageOpensOnlyWithAPadAndBlocksTheKeyboardForOneFrame) {
    CMover* m = openOn(updateKeyPage, false, 0);
    options_test::pads = 0;
    EXPECT_TRUE(keyPageRowLocked(m, 0));
    frame(SHOT);
    EXPECT_EQ(m->onUpdate, updateKeyPage) << "no pad: CONTROLLER SETTINGS stays shut";
    // Releases SHOT, so that the press after the pad appears counts as a new one.
    frame(0);
    options_test::pads = 1;
    world.scene = menuScene;
    frame(SHOT);
    ASSERT_EQ(m->onUpdate, updateControllerPage);
    // The pad page sits 50 higher than the key page; leaving it has to bring y back to 335.
    EXPECT_EQ(m->y, 335 - 50);
    EXPECT_EQ(menuChoices.keyboardBlocked, 1);
    frame(0);
    EXPECT_EQ(menuChoices.keyboardBlocked, 0) << "only the frame after the page opened";
    // No cancel here; BACK leaves.
    frame(LOCK);
    EXPECT_EQ(m->onUpdate, updateControllerPage);
    // Row 12 is BACK, and the empty frame after it lets go of LOCK before the decide.
    setMenuCursor(m, 12);
    frame(0);
    frame(SHOT);
    EXPECT_EQ(m->onUpdate, updateKeyPage);
    EXPECT_EQ(menuCursor(m), 0);
    EXPECT_EQ(m->y, 335);
}

TEST_F(KeyPages, AButtonAloneAndNewlyPressedTakesTheRowsActionAndSwaps) {
    struct Case {
        const char* name;
        int row;
        // previous is the word the record holds before the frame and current the word of the frame
        // itself; only a button missing from the first counts as new.
        std::uint32_t previous, current;
        // Taking button 32 for SHOT gives LOCK the old 16, and decide and cancel follow the two.
        // Decide does not follow every swap: with 16 taken for BREAK, shot becomes 64 but decide
        // stays 16, while with 16 taken for PAUSE both shot and decide become 256.
        Masks expected;
    } const cases[] = {
        {"lock button on 1P SHOT (OK)", 1, 0, 32, {32, 16, 64, 256, 32, 16, 256}},
        {"new button on 1P SHOT (OK)", 1, 0, 1024, {1024, 32, 64, 256, 1024, 32, 256}},
        {"shot button on 1P LOCK (CANCEL)", 2, 0, 16, {32, 16, 64, 256, 32, 16, 256}},
        {"shot button on 1P BREAK", 3, 0, 16, {64, 32, 16, 256, 16, 32, 256}},
        {"shot button on 1P PAUSE (START)", 4, 0, 16, {256, 32, 64, 16, 256, 32, 16}},
        {"lock button on 1P PAUSE (START)", 4, 0, 32, {16, 256, 64, 32, 16, 256, 32}},
        {"a button with a direction", 1, 0, 1024 | RIGHT, {16, 32, 64, 256, 16, 32, 256}},
        {"two buttons", 1, 0, 1024 | 2048, {16, 32, 64, 256, 16, 32, 256}},
        {"a button held from the frame before", 1, 1024, 1024, {16, 32, 64, 256, 16, 32, 256}},
        {"a direction alone", 1, 0, DOWN, {16, 32, 64, 256, 16, 32, 256}},
    };
    options_test::pads = 2;
    settings.joypadNumber[0] = 1;
    settings.joypadNumber[1] = 2;
    for (const Case& c : cases) {
        // Brings the masks back from the settings, as the case before may have swapped them in the
        // record.
        copyButtonMasksToInput(settings);
        CMover* m = openOn(updateControllerPage, false, c.row);
        InputRecord& in = inputRecords[0];
        // The next frame moves this word to the previous one, which makes a button in it a held
        // button.
        in.current = c.previous;
        const int before = optionsTickCount;
        frame(c.current);
        // The cursor may have moved on a direction; the masks are what counts.
        EXPECT_EQ(masksOf(in), c.expected) << c.name;
        const Masks untouched{16, 32, 64, 256, 16, 32, 256};
        // One tick for a capture that changed the masks and none for a refused press.
        EXPECT_EQ(optionsTickCount - before, masksOf(in) == untouched ? 0 : 1) << c.name;
        m->state = MOVER_FREE;
        frame(0);
    }
}

TEST_F(KeyPages, SecondPlayerRowsReadTheSecondPlayersInputWhoeverOwnsTheMenu) {
    options_test::pads = 2;
    settings.joypadNumber[0] = 1;
    settings.joypadNumber[1] = 2;
    CMover* m = openOn(updateControllerPage, false, 9, 0);  // 2P BREAK, owned by 1P
    // The second argument is the second player's input. Row 9 is the first player's BREAK row 3
    // plus 6, and the first player's own mask of 64 must stay.
    frame(0, 4096);
    EXPECT_EQ(inputRecords[1].playButton3, 4096);
    EXPECT_EQ(inputRecords[0].playButton3, 64);
    // With the second player's pad gone the row is locked.
    settings.joypadNumber[1] = 3;
    EXPECT_TRUE(controllerPageRowLocked(m, 9));
    EXPECT_FALSE(controllerPageRowLocked(m, 12));
    // Releases 4096, so that 8192 is a new press alone and only the lock can be what refuses it.
    frame(0, 0);
    frame(0, 8192);
    EXPECT_EQ(inputRecords[1].playButton3, 4096);
}

TEST_F(KeyPages, PadNumbersMoveAndTheMenuFollowsThePad) {
    struct Case {
        const char* name;
        int pads;
        int row;  // 0 first player, 6 second
        int owner;
        int pad1, pad2;
        std::uint32_t key;
        int want1, want2;
        // The menu goes to the player who ends up with the pad it was driven by: pads 1 and 2 with
        // RIGHT on the first row become 2 and 1, and the owner changes from 0 to 1. A pad number
        // of 0 means no pad.
        int wantOwner;
    } const cases[] = {
        {"one pad: 1P to none gives the pad to 2P", 1, 0, 0, 1, 0, LEFT, 0, 1, 1},
        {"one pad: 1P takes it back", 1, 0, 1, 0, 1, RIGHT, 1, 0, 0},
        {"one pad: no pad above 1", 1, 0, 0, 1, 0, RIGHT, 1, 0, 0},
        {"two pads: 1P takes 2P's pad, they swap", 2, 0, 0, 1, 2, RIGHT, 2, 1, 1},
        {"two pads: never below pad 1", 2, 0, 0, 1, 2, LEFT, 1, 2, 0},
        {"three pads: 2P to a free pad", 3, 6, 0, 1, 2, RIGHT, 1, 3, 0},
    };
    for (const Case& c : cases) {
        options_test::pads = c.pads;
        settings.joypadNumber[0] = static_cast<std::uint8_t>(c.pad1);
        settings.joypadNumber[1] = static_cast<std::uint8_t>(c.pad2);
        CMover* m = openOn(updateControllerPage, false, c.row, c.owner);
        // The key has to come from the player who owns the menu, so for owner 1 it is given as the
        // second player's input.
        if (c.owner == 0) frame(c.key);
        else frame(0, c.key);
        EXPECT_EQ(settings.joypadNumber[0], c.want1) << c.name;
        EXPECT_EQ(settings.joypadNumber[1], c.want2) << c.name;
        EXPECT_EQ(menuOwnerPlayer(m), c.wantOwner) << c.name;
        m->state = MOVER_FREE;
        frame(0);
    }
    // The other player's right held the frame before does not count.
    options_test::pads = 3;
    settings.joypadNumber[0] = 1;
    settings.joypadNumber[1] = 2;
    openOn(updateControllerPage, false, 0, 0);
    frame(0, RIGHT);
    frame(RIGHT, RIGHT);
    EXPECT_EQ(settings.joypadNumber[0], 1);
}

class KeyboardPage : public OptionsTest {
protected:
    static void keys(std::initializer_list<int> down) {
        // Everything is cleared first, so the list is the full set of keys down and a key left out
        // counts as released.
        std::memset(keyStates, 0, sizeof keyStates);
        for (int k : down) keyStates[k] = 1;
    }
    // One frame with these keys down (and no pad or key word).
    static void keyFrame(std::initializer_list<int> down) {
        keys(down);
        step(0);
    }
};

TEST_F(KeyboardPage, EnterArmsAFreshCaptureThatTakesTheLowestKeyDown) {
    CMover* m = openOn(updateKeyboardPage, false, 0);
    m->historyX[0] = 1000;  // the page opens with a large timer
    keyFrame({28});
    ASSERT_TRUE(isMenuBusy(m));
    // Arming restarts the timer, so the capture has its own wait although the page's timer stood
    // at 1000.
    EXPECT_EQ(menuPageTimer(m), 0);
    // Key 17 is down all through the wait and is taken only on the 21st frame, so it need not be
    // newly pressed then.
    for (int f = 0; f < 20; ++f) keyFrame({17});
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_UP][0], 200) << "a capture waits 20 frames";
    const int before = optionsTickCount;
    keyFrame({17});
    EXPECT_FALSE(isMenuBusy(m));
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_UP][0], 17);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_PLAY2][1], 200) << "2P LOCK had W: it takes the old key";
    EXPECT_EQ(optionsTickCount - before, 1);

    // Enter still held with a higher key binds Enter itself (kept: the
    // lowest key down wins).
    for (int f = 0; f < 20; ++f) keyFrame({});
    keyFrame({156});
    ASSERT_TRUE(isMenuBusy(m));
    // Twenty frames of waiting and the one that binds; of the two keys down, 28 is lower than 44.
    for (int f = 0; f < 21; ++f) keyFrame({28, 44});
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_UP][0], 28);
}

TEST_F(KeyboardPage, EscapeAbandonsTheCaptureAndNeverReachesTheExitPrompt) {
    CMover* m = openOn(updateKeyboardPage, false, 2);
    m->historyX[0] = 1000;
    keyFrame({1});
    EXPECT_EQ(keyStates[1], 0) << "cleared on every frame of the page";
    keyFrame({28, 1});
    ASSERT_TRUE(isMenuBusy(m));
    EXPECT_EQ(keyStates[1], 0) << "also on the frame that arms the capture";
    for (int f = 0; f < 20; ++f) keyFrame({1});
    EXPECT_TRUE(isMenuBusy(m)) << "Escape counts only after the capture's wait";
    keyFrame({1});
    EXPECT_FALSE(isMenuBusy(m));
    EXPECT_EQ(keyStates[1], 0);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_LEFT][0], 203) << "nothing bound";
    // The cursor waits 15 frames after a capture ended.
    keys({});
    // Eight presses, each with a release after it, make 16 frames; none of them moves the cursor,
    // and the press on the 17th does.
    for (int f = 0; f < 8; ++f) {
        step(DOWN);
        step(0);
    }
    EXPECT_EQ(menuCursor(m), 2) << "the first 16 frames hold the cursor";
    step(DOWN);
    EXPECT_EQ(menuCursor(m), 3);
}

TEST_F(KeyboardPage, BackLeavesToTheKeyPageAndWritesTheSettings) {
    world.scene = menuScene;
    CMover* m = openOn(updateKeyboardPage, false, 18);
    // The page is opened directly, without the move that comes with entering it, so its height is
    // set by hand; the check for 335 then shows that leaving undoes it.
    m->y = 335 - 110;
    m->historyX[0] = 1000;
    keyFrame({});
    step(SHOT);
    EXPECT_EQ(m->onUpdate, updateKeyPage);
    // Row 1 leads to the keyboard page, as row 0 does to the pad page, so the cursor returns to
    // the row the player chose.
    EXPECT_EQ(menuCursor(m), 1);
    EXPECT_EQ(m->y, 335);
    EXPECT_TRUE(std::filesystem::exists("data/keyboardSetting.dat"));
}

}  // namespace
