// What the options pages put in their rows: value texts, where the arrows
// stop, the greyed and tinted rows, the APPLY marker and the capture box.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "assets/groups/groups.hpp"
#include "frontend/frontend.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/options_fixture.hpp"

namespace {

using OptionsRows = OptionsTest;

// The row as the renderer hands it to the page: window at x 320.
MenuRowLook rowOf(CMover* m, int row, bool cursor = true) {
    // Starts from empty fields, so that the arrows, stops and tint checked later come from the
    // page's describe.
    MenuRowLook r{};
    r.row = row;
    r.cursor = cursor;
    r.x = 320;
    r.y = 200;
    r.labelX = r.colonX = r.valueX = 320;
    // The cursor row's label and value move one pixel left but its colon does not, so the
    // placement test can tell the two apart.
    if (cursor) {
        r.labelX -= 1;
        r.valueX -= 1;
    }
    const MenuValuePage* page = menuValuePage(m);
    // The lock is asked here, before describe runs, because the page reads greyed as an input:
    // APPLY leaves out its marker when it is set. A page may have no lock function, hence the null
    // check.
    r.greyed = page != nullptr && page->locked != nullptr && page->locked(m, row);
    return r;
}

// Needs a mover whose page has a value page behind it, since the result of menuValuePage is used
// here without a check.
MenuRowLook describe(CMover* m, int row, bool cursor = true) {
    MenuRowLook r = rowOf(m, row, cursor);
    menuValuePage(m)->describe(m, r);
    return r;
}

// Each case opens its page, runs its setter and then describes one row, with no frame in between,
// so the row shows just what the setter stored.
TEST_F(OptionsRows, ValueTextsAndArrowStops) {
    struct Case {
        const char* name;
        MoverCallback page;
        int row;
        std::function<void()> set;
        const char* value;
        bool arrows, atMinimum, atMaximum;
    };
    // STRETCH is stored in tenths of a percent, so 1000 reads 100.0 and the stops 500 and 2000
    // read 50.0 and 200.0. The layouts of ROTATION do not stop in number order: 3 is the left end
    // of its group and 2 the right end of the other. PANEL TYPE word 0 reads 2 and is the right
    // stop.
    const Case cases[] = {
        {"STRETCH X 100%", updateScreenPage, 7, [] { settings.stretchX = 1000; }, "100.0\x81\x93", true, false, false},
        {"STRETCH X at 500", updateScreenPage, 7, [] { settings.stretchX = 500; }, "50.0\x81\x93", true, true, false},
        {"STRETCH Y at 2000", updateScreenPage, 8, [] { settings.stretchY = 2000; }, "200.0\x81\x93", true, false, true},
        {"MOVE X at -1280", updateScreenPage, 9, [] { settings.moveX = -1280; }, "-1280", true, true, false},
        {"ROTATION in layout 4", updateScreenPage, 6, [] { settings.screenLayout = 4; }, "VERTICAL1", true, false, false},
        {"ROTATION in layout 3", updateScreenPage, 6, [] { settings.screenLayout = 3; }, "NORMAL", true, true, false},
        {"ROTATION in layout 2", updateScreenPage, 6, [] { settings.screenLayout = 2; }, "VERTICAL2", true, false, true},
        {"pending resolution", updateScreenPage, 0, [] { settings.pendingDisplay[0] = 2; }, "LOW-V(480x640)", true,
         false, false},
        {"full-screen mode list end", updateScreenPage, 2, [] { settings.pendingDisplay[2] = 2; },
         "1920x1080 60Hz", true, false, true},
        {"PANEL TYPE word 0", updateSystemPage, 2, [] { panelType = 0; }, "2", true, false, true},
        {"PANEL TYPE word 1", updateSystemPage, 2, [] { panelType = 1; }, "1", true, true, false},
        {"LANGUAGE wraps: no stops", updateSystemPage, 0, [] { settings.language = 7; }, "polski", true, false, false},
        {"VIBRATION on", updateSystemPage, 1, [] { settings.vibrationOn = 1; }, "ON", true, false, true},
        {"MUSIC VOLUME 0", updateSoundPage, 0, [] { settings.musicVolumeLevel = 0; }, "0\x81\x93", true, true, false},
        {"STAGE 2 MUSIC of BOOST", updateSoundPage, 5,
         [] {
             // The mode has to be set along with the choice, because it picks the table: index 1
             // is BOOST, and the second 1 is stage 2.
             playSession.gameMode = GAME_MODE_BOOST;
             settings.stageMusicChoice[1][1] = 1;
         },
         "OTHER", true, false, true},
        {"stage rows in TIME ATTACK", updateSoundPage, 4, [] { playSession.gameMode = GAME_MODE_TIME_ATTACK; },
         "-----------", false, false, false},
        {"pad past the pads", updateControllerPage, 0,
         [] {
             // Pad number 3 with one pad connected: the number still shows, marked OFF, and counts
             // as the right stop although it lies past the last pad.
             options_test::pads = 1;
             settings.joypadNumber[0] = 3;
         },
         "3\x81\x79 OFF \x81\x7A", true, false, true},
        {"two pads: left stops at 1", updateControllerPage, 6,
         [] {
             // Row 6 is the pad number of 2P. The case is about the left stop at 1, so its text is
             // left null and not compared.
             options_test::pads = 2;
             settings.joypadNumber[1] = 1;
         },
         nullptr, true, true, false},
        {"button 16 reads 01", updateControllerPage, 1, [] { options_test::pads = 1; settings.joypadNumber[0] = 1; },
         "01", false, false, false},
        {"pause 256 reads 05", updateControllerPage, 4, [] { options_test::pads = 1; settings.joypadNumber[0] = 1; },
         "05", false, false, false},
        {"greyed 2P button row", updateControllerPage, 8, [] { options_test::pads = 1; settings.joypadNumber[1] = 0; },
         "- -", false, false, false},
        {"key 1P UP", updateKeyboardPage, 0, [] {}, "UP", false, false, false},
        {"unbound key", updateKeyboardPage, 13, [] { settings.keyCodes[KEY_ACTION_PLAY1][1] = 0; }, "", false,
         false, false},
    };
    for (const Case& c : cases) {
        CMover* m = openOn(c.page, false);
        c.set();
        const MenuRowLook r = describe(m, c.row);
        if (c.value != nullptr) {
            EXPECT_STREQ(r.value, c.value) << c.name;
        }
        EXPECT_EQ(r.arrows, c.arrows) << c.name;
        // The stops matter only for a row that draws arrows, so they are not compared for the
        // others.
        if (c.arrows) {
            EXPECT_EQ(r.atMinimum, c.atMinimum) << c.name;
            EXPECT_EQ(r.atMaximum, c.atMaximum) << c.name;
        }
        m->state = MOVER_FREE;
        // The setters write to settings shared by all cases, so the state is reset before the next
        // page opens. The layout is put back on its own after the loop.
        resetOptionsState();
    }
    settings.screenLayout = savedSettings.screenLayout;
}

TEST_F(OptionsRows, PlacementByPage) {
    struct Case {
        MoverCallback page;
        int row;
        // Positions for the window at x 320 that rowOf sets: STRETCH X has its label at 320 - 138
        // = 182, its colon 5 right of the window's x and its value 15 right. The value starts 10
        // after the colon, except on row 6 of the controller page, where it is 9.
        double labelX, colonX, valueX;
        int labelWidth, valueWidth;
    } const cases[] = {
        {updateScreenPage, 7, 320 - 138, 325, 335, 138, 128},  {updateSystemPage, 1, 182, 368, 378, 182, 640},
        {updateControllerPage, 1, 190, 385, 395, 190, 640},     {updateControllerPage, 6, 180, 273, 282, 90, 185},
        {updateKeyboardPage, 2, 184, 365, 375, 180, 82},        {updateSoundPage, 1, 188, 350, 360, 156, 92},
    };
    options_test::pads = 2;
    for (const Case& c : cases) {
        CMover* m = openOn(c.page, false);
        const MenuRowLook r = describe(m, c.row, false);
        EXPECT_EQ(r.labelX, c.labelX);
        EXPECT_EQ(r.colonX, c.colonX);
        EXPECT_EQ(r.valueX, c.valueX);
        EXPECT_EQ(r.labelWidth, c.labelWidth);
        EXPECT_EQ(r.valueWidth, c.valueWidth);
        const MenuRowLook onCursor = describe(m, c.row, true);
        EXPECT_EQ(onCursor.labelX, c.labelX - 1) << "the cursor row stands one pixel left";
        // The colon keeps its place when the cursor comes to the row; only the texts on either
        // side move.
        EXPECT_EQ(onCursor.colonX, c.colonX);
        m->state = MOVER_FREE;
    }
}

TEST_F(OptionsRows, ApplyIsBluishUntilTheChoiceDiffersThenCarriesTheBobbingMarker) {
    const int savedGuide = replayGuideSlots[0];
    // Gives the marker a picture number that the recorded calls can be searched for. The number
    // from before is put back at the end of the test.
    replayGuideSlots[0] = 9003;
    CMover* m = openOn(updateScreenPage, false);
    for (int changed : {0, 1}) {
        // With 0 the pending value equals the setting, with 1 it differs, so this one field
        // decides whether there is anything to apply.
        settings.pendingDisplay[PENDING_VSYNC] = settings.vsync ^ changed;
        // The recorder has to exist before describe is called, because the page draws the marker
        // while it fills in the row.
        KitRecorder recorder;
        const MenuRowLook r = describe(m, 4, false);
        EXPECT_EQ(r.tinted, changed == 0);
        EXPECT_EQ(r.alignment, 1);
        EXPECT_EQ(r.labelX, 316);
        EXPECT_EQ(r.labelWidth, 250);
        EXPECT_FALSE(r.arrows);
        int markers = 0;
        // The picture number is the fifth argument of the draw calls, so calls with fewer
        // arguments are passed over before it is read.
        for (const KitCall& c : KitRecorder::calls())
            if (c.op.rfind("drawImage", 0) == 0 && c.args.size() >= 5 && c.args[4] == 9003) ++markers;
        EXPECT_EQ(markers, changed) << "the marker shows only for a changed choice";
    }
    // Greyed (a choice the desktop cannot show): no marker.
    settings.pendingDisplay[PENDING_SIZE_CLASS] = 3;
    {
        KitRecorder recorder;
        // The row is greyed by the page's lock, asked in rowOf. The choice differs from the
        // setting here too, so it is the lock alone that holds the marker back.
        const MenuRowLook r = describe(m, 4, false);
        EXPECT_TRUE(r.greyed);
        for (const KitCall& c : KitRecorder::calls()) EXPECT_NE(c.args.size() >= 5 ? c.args[4] : 0, 9003);
    }
    replayGuideSlots[0] = savedGuide;
}

TEST_F(OptionsRows, KeyCaptureTintsTheOtherRowsAndBlinksTheCursorRowsBox) {
    CMover* m = openOn(updateKeyboardPage, false, 3);
    // Kind 1 is the state in which the keyboard page waits for a key, set here without pressing
    // decide on the row.
    m->kind = 1;
    const MenuRowLook other = describe(m, 5, false);
    EXPECT_TRUE(other.tinted);
    EXPECT_EQ(other.tint[0], 160);
    EXPECT_EQ(other.tint[2], 255);
    // An even and an odd frame take in both halves of the blink: the yellow box is drawn on frame
    // 10 and left out on frame 11.
    for (int frame : {10, 11}) {
        frameCounter = frame;
        KitRecorder recorder;
        const MenuRowLook r = describe(m, 3, true);
        EXPECT_STREQ(r.value, " ") << "the colon stays";
        int yellow = 0;
        // The name is compared first, so the fifth argument is read only from rectangle calls,
        // where it is the colour.
        for (const KitCall& c : KitRecorder::calls())
            yellow += c.op == "drawRectangle" && c.args[4] == packColour(255, 255, 0);
        EXPECT_EQ(yellow, frame % 2 == 0 ? 1 : 0);
    }
}

TEST_F(OptionsRows, GreyedRowsFollowThePageLocks) {
    CMover* key = openOn(updateKeyPage, false);
    // The pad count is changed after the page is open, and the lock follows it: it is worked out
    // at each question, not stored at the opening.
    options_test::pads = 0;
    EXPECT_TRUE(menuValuePage(key)->locked(key, 0));
    EXPECT_FALSE(menuValuePage(key)->locked(key, 3));
    CMover* pad = openOn(updateControllerPage, false);
    // Without a pad even the row for the pad number is greyed, and its text is a line of dashes
    // instead of a number.
    const MenuRowLook none = describe(pad, 0);
    EXPECT_TRUE(none.greyed);
    EXPECT_STREQ(none.value, " - - - - - - - - - - - - - ");
}

}  // namespace
