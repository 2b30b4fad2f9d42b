// What the training rows show on the shared drawing: value texts and their
// greyed forms, the arrows' stops, the hint rows, the placement, the text
// table and help base by mode, and the mode label that stays put.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/layout_kit_recorder.hpp"
#include "support/training_fixture.hpp"

namespace {

using TrainingRows = TrainingTest;

// Asks the training page how it would fill in a single row and checks the answer without drawing a
// whole page. describe() prepares a row look at fixed positions, with label and value one pixel
// further left on the cursor row, and settles whether the row is locked before it calls the page's
// own describe function, because greyed rows have their own texts. The tests change the training
// set or the language and call it again on the same menu record. The last test also records the
// draw calls, since the mode is shown as a picture and not as text.
MenuRowLook describe(CMover* m, int row, bool cursor = true) {
    MenuRowLook r{};
    r.row = row;
    r.cursor = cursor;
    r.x = 320;
    r.y = 200;
    r.labelX = r.colonX = r.valueX = 320;
    if (cursor) {
        r.labelX -= 1;
        r.valueX -= 1;
    }
    const MenuValuePage* page = menuValuePage(m);
    r.greyed = page->locked(m, row);
    page->describe(m, r);
    return r;
}

TEST_F(TrainingRows, ValueTextsGreyedTextsStopsAndHints) {
    struct Case {
        const char* name;
        int row;
        std::function<void(int*)> set;
        const char* value;
        bool atMinimum, atMaximum, hint;
        // Most cases expect arrows, so only a case without them has to name this field.
        bool arrows = true;
    };
    // Stage 2 is used because in BOOST the gauge and total rows are locked at stage 1's start.
    const auto stage2 = [](int* s, int mode) {
        s[TRAINING_SET_STAGE] = 2;
        s[TRAINING_SET_MODE] = mode;
    };
    // Some cases write settings by number: s[1] is the mode, s[3] the stage, s[4] the area, s[6]
    // the gauge, s[8] the break mode of BOOST and s[11] its total. Rows 10 to 12 mean different
    // things by mode. A total of 3630 frames is 60.5 seconds, shown as 01:00:50, and a gauge of
    // 4603 out of 4608 is 99.89, shown as 99.9. That same gauge value is the maximum without break
    // mode but not with it.
    const Case cases[] = {
        {"SET shows one more", 0, [](int*) { trainingSlot = 4; }, "5", false, false, false},
        {"stage 5 EX-BOSS", 4, [](int* s) { s[3] = 5; s[4] = 3; }, "5 EX-BOSS", false, true, false},
        {"stage 1 start", 4, [](int*) {}, "1 ", true, false, false},
        {"BOOST gauge without break mode stops at 99.9", 7,
         [&](int* s) { stage2(s, 0); s[TRAINING_SET_BREAK_GAUGE] = 4603; }, "99.9 \x81\x93", false, true, false},
        {"BOOST gauge in break mode reaches 100.0", 7,
         [&](int* s) { stage2(s, 0); s[8] = 1; s[TRAINING_SET_BREAK_GAUGE] = 4603; }, "99.9 \x81\x93", false, false, false},
        {"BOOST gauge full", 7, [&](int* s) { stage2(s, 0); s[8] = 1; s[6] = 4608; }, "100.0 \x81\x93", false, true, false},
        {"greyed bomb line reads its lowest", 8, [](int* s) { s[1] = 0; s[9] = 4608; }, "20.0 \x81\x93", false, true, false},
        {"boost total as minutes, seconds and hundredths", 10,
         [&](int* s) { stage2(s, 0); s[8] = 1; s[11] = 3630; }, "01:00:50", false, false, true},
        {"boost total without break mode has no hint", 10, [&](int* s) { stage2(s, 0); s[11] = 216000; },
         "60:00:00", false, true, false},
        {"max-break stars greyed", 12, [&](int* s) { stage2(s, 0); s[13] = 5; }, "0", false, false, true},
        {"break rate", 10, [](int* s) { s[4] = 2; s[1] = 1; s[14] = 25000; }, "x 25000", false, true, true},
        {"second break mode off", 11, [](int* s) { s[4] = 2; s[1] = 1; }, "OFF", true, false, false},
        {"double break", 11, [](int* s) { s[4] = 2; s[1] = 2; s[15] = 2; }, "DOUBLE BREAK", false, true, false},
        {"break mode timer", 12, [](int* s) { s[4] = 2; s[1] = 1; s[15] = 2; s[16] = 1032; }, "200.0 \x81\x93", false,
         true, true},
        {"break mode timer greyed without break", 12, [](int* s) { s[4] = 2; s[1] = 1; s[16] = 516; },
         "0.0 \x81\x93", false, false, true, false},
        {"lock-on rate off", 13, [](int* s) { s[4] = 2; s[1] = 1; }, "OFF", true, false, false},
        {"lock-on rate", 13, [](int* s) { s[4] = 2; s[1] = 1; s[17] = 12; }, "x 1.2", false, false, false},
        {"lock-on timer", 14, [](int* s) { s[4] = 2; s[1] = 1; s[17] = 12; s[18] = 999; }, "999", false, true, true},
    };
    CMover* m = openTrainingPage();
    for (const Case& c : cases) {
        resetTrainingSettings(trainingSettings);
        // The SET case moves trainingSlot to 4, so it has to return to 0 before the next case
        // fills its set.
        trainingSlot = 0;
        c.set(trainingSettings[trainingSlot]);
        const MenuRowLook r = describe(m, c.row);
        EXPECT_STREQ(r.value, c.value) << c.name;
        EXPECT_EQ(r.arrows, c.arrows) << c.name;
        // Without arrows the two stops have no visible effect, so they are not compared.
        if (c.arrows) {
            EXPECT_EQ(r.atMinimum, c.atMinimum) << c.name;
            EXPECT_EQ(r.atMaximum, c.atMaximum) << c.name;
        }
        EXPECT_EQ(r.hint, c.hint) << c.name;
    }
}

TEST_F(TrainingRows, PolishSaysBrakForNoBreakButGreyedRowsReadOff) {
    set()[TRAINING_SET_AREA] = 2;
    set()[TRAINING_SET_MODE] = GAME_MODE_ORIGINAL;
    CMover* m = openTrainingPage();
    // The language changes after the page was opened, so the text must be chosen at the time of
    // describing.
    settings.language = LANGUAGE_POLISH;
    EXPECT_STREQ(describe(m, 11).value, "BRAK");
    set()[TRAINING_SET_AREA] = 0;  // greyed: the plain OFF text
    EXPECT_STREQ(describe(m, 11).value, "OFF");
}

TEST_F(TrainingRows, FirstRowsAndTheRestStandApart) {
    CMover* m = openTrainingPage();
    // Without the cursor the offsets from x = 320 can be read directly: label -130, colon -4 and
    // value +8.
    const MenuRowLook first = describe(m, 5, false);
    EXPECT_EQ(first.labelX, 190);
    EXPECT_EQ(first.colonX, 316);
    EXPECT_EQ(first.valueX, 328);
    EXPECT_EQ(first.labelWidth, 118);
    EXPECT_EQ(first.valueWidth, 110);
    // On the cursor row, label and value start from 319, giving 319 - 130 = 189 and 319 + 53 =
    // 372. The colon does not shift: 320 + 40 = 360.
    const MenuRowLook later = describe(m, 9, true);
    EXPECT_EQ(later.labelX, 189);
    EXPECT_EQ(later.colonX, 360);
    EXPECT_EQ(later.valueX, 372);
    EXPECT_EQ(later.labelWidth, 163);
    EXPECT_EQ(later.valueWidth, 82);
    EXPECT_EQ(describe(m, TRAINING_ROW_START).labelWidth, 640);
}

TEST_F(TrainingRows, TheModeValueSwitchesTheTableAndHelpInTheSameFrame) {
    set()[TRAINING_SET_MODE] = GAME_MODE_BOOST;
    CMover* m = openTrainingPage(0, TRAINING_ROW_MODE);
    // The style is asked for anew before and after the press, so it must follow the mode stored in
    // the set.
    EXPECT_EQ(menuPageStyle(m).table, &trainingBoostTexts);
    EXPECT_EQ(menuPageStyle(m).helpBase, 88);
    tap(menus::RIGHT);
    EXPECT_EQ(menuPageStyle(m).table, &trainingTexts);
    EXPECT_EQ(menuPageStyle(m).helpBase, 106);
    EXPECT_EQ(menuPageStyle(m).width, 298);
}

// The mode's picture stands at its own x on the cursor row, where the row's
// texts stand a pixel further left.
TEST_F(TrainingRows, TheModeLabelDoesNotMoveWithTheCursor) {
    set()[TRAINING_SET_MODE] = GAME_MODE_UNLIMITED;
    CMover* m = openTrainingPage();
    settings.screenLayout = 0;
    double xs[2] = {};
    for (int cursor = 0; cursor < 2; ++cursor) {
        // A new recorder in each turn keeps the calls of the two cursor states apart.
        KitRecorder kit;
        describe(m, TRAINING_ROW_MODE, cursor == 1);
        for (const KitCall& c : KitRecorder::calls())
            if (c.op == "drawImageScaledRotatedF" && c.red == 255) xs[cursor] = c.args[0];
    }
    // Checking the position itself also catches a picture that was not drawn, as xs would then
    // still be 0 in both turns.
    EXPECT_EQ(xs[0], 375);
    EXPECT_EQ(xs[1], xs[0]);
}

}  // namespace
