// Digit and glyph sets: which cell lands where, grouping, padding, the
// animated sets and the glyph spacing rules. Every image reports 33 x 20.
#include <gtest/gtest.h>

#include <vector>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "platform/draw.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {

// Draws numbers and glyph strings and checks the recorded kit calls cell by cell. The fixture
// gives each set its own range of image numbers, such as 500 to 510 for the digits and 2000 to
// 2103 for the animated set, so an image number tells both the set and the entry drawn. Cells keep
// call order, which pins the order of drawing too. The call list grows until it is cleared, so
// tests clear it between draws.
struct Cell {
    int image;
    double x, y, scale;
    // Doubles are compared exactly, so expected cells use values that binary can hold, such as
    // 84.5 or 131.625; the angled draw is checked with a tolerance instead.
    bool operator==(const Cell&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Cell& c) {
    return out << "{" << c.image << " @" << c.x << "," << c.y << " x" << c.scale << "}";
}

class NumberDraw : public ::testing::Test {
protected:
    void SetUp() override {
        // In each set entries 0 to 9 are the digits and entry 10 is the separator.
        for (int k = 0; k < 11; ++k) {
            digits[k] = 500 + k;
            scoreDigitSlots[k] = 600 + k;
            scoreDigitGreenSlots[k] = 700 + k;
            scoreDigitRedSlots[k] = 800 + k;
            nameSc0123456789Slots[k] = 900 + k;
        }
        for (int k = 0; k < 104; ++k) fontAlphabet01Slots[k] = 1000 + k;
        for (int k = 0; k < 104; ++k) animated[k] = 2000 + k;
    }
    void TearDown() override {
        for (int k = 0; k < 11; ++k)
            scoreDigitSlots[k] = scoreDigitGreenSlots[k] = scoreDigitRedSlots[k] = nameSc0123456789Slots[k] = 0;
        for (int& slot : fontAlphabet01Slots) slot = 0;
    }
    // Centred draws as (image, x, y, scale), in call order.
    static std::vector<Cell> cells() {
        std::vector<Cell> found;
        // The kit's order is x, y, scale, angle, image. The angle is left out of the cell and read
        // from the raw call where it matters.
        for (const KitCall& c : KitRecorder::calls())
            if (c.op == "drawImageScaledRotatedF") found.push_back({int(c.args[4]), c.args[0], c.args[1], c.args[2]});
        return found;
    }
    static std::vector<int> images() {
        std::vector<int> found;
        for (const Cell& c : cells()) found.push_back(c.image);
        return found;
    }

    PlainLayoutScope plainLayout;
    KitRecorder recorder;
    int digits[11];
    int animated[104];
};

TEST_F(NumberDraw, PlainNumbersRunRightToLeft) {
    drawNumber(0, digits, 100, 50, 1.0, 3.0);
    EXPECT_EQ(cells(), (std::vector<Cell>{{500, 100, 50, 1}}));
    KitRecorder::calls().clear();
    // Negative values draw nothing in all six functions, not even the zeros that the padding flag
    // asks for.
    drawNumber(-1, digits, 100, 50, 1.0, 0.0);
    drawNumberF(-3, digits, 100, 50, 1.0, 0.0);
    drawNumberAtAngle(-1, digits, 0, 100, 50, 1.0, 0.0);
    drawNumberAnimated(-1, 4, animated, 10, 8, 0, 0, 100, 50, 1.0);
    drawScoreDigits(-1, 1, 100, 50, 1.0);
    drawNumberGrouped(-1, digits, 0, 1, 0, 100, 50, 1.0);
    EXPECT_TRUE(cells().empty());

    drawNumber(305, digits, 100, 50, 0.5, 1.0);  // step 33 x 0.5 - 1
    EXPECT_EQ(cells(), (std::vector<Cell>{{505, 100, 50, 0.5}, {500, 84.5, 50, 0.5}, {503, 69, 50, 0.5}}));
    KitRecorder::calls().clear();
    // The step here is 16 - 1 = 15, where drawNumber moves 15.5 with the same scale and spacing. A
    // one-digit value is filled to two digits; 42 below gets no extra zero.
    drawNumberF(7, digits, 100, 50, 0.5, 1.0);  // step trunc(16.5) - 1, and a leading zero
    EXPECT_EQ(cells(), (std::vector<Cell>{{507, 100, 50, 0.5}, {500, 85, 50, 0.5}}));
    KitRecorder::calls().clear();
    drawNumberF(42, digits, 100, 50, 1.0, 0.0);
    EXPECT_EQ(images(), (std::vector<int>{502, 504}));
}

TEST_F(NumberDraw, AngledAndAnimatedNumbers) {
    drawNumberAtAngle(12, digits, 3, 100, 50, 1.0, 1.5707963267948966);  // down the screen, step 30
    const auto c = cells();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(c[1].x, 100, 1e-4);
    // The tens digit lies one step back along the angle, at y 50 - 30 = 20. The tolerance is there
    // because the cosine of a quarter turn is not exactly zero in floating point.
    EXPECT_NEAR(c[1].y, 20, 1e-4);
    EXPECT_EQ(KitRecorder::callsOf("drawImageScaledRotatedF")[1].args[3], 1.5707963267948966);

    struct Case {
        int counter, firstEntry;
    };
    // The entry group follows (counter / 8) % 4, ten entries apart: 33 gives 4 and wraps to group
    // 0, 40 gives 5 and so group 1, 31 is still in group 3, and 64 wraps again. The two images are
    // the digits 7 and 2 of that group.
    for (const Case& k : {Case{33, 0}, Case{40, 10}, Case{31, 30}, Case{64, 0}}) {
        KitRecorder::calls().clear();
        drawNumberAnimated(27, 4, animated, 10, 8, k.counter, 0, 100, 50, 1.0);
        EXPECT_EQ(images(), (std::vector<int>{2000 + k.firstEntry + 7, 2000 + k.firstEntry + 2})) << k.counter;
    }
}

TEST_F(NumberDraw, ScoreDigitsPadToEightWithTheMiddleGap) {
    drawScoreDigits(0, 1, 400, 30, 1.0);
    // Pad zeros at places 1..7, then the value's own digit at place 0.
    const double expectedX[8] = {400, 367, 334, 301, 256, 223, 190, 157};
    auto c = cells();
    ASSERT_EQ(c.size(), 8u);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(c[k - 1], (Cell{600, expectedX[k], 30, 1})) << k;
    EXPECT_EQ(c[7], (Cell{600, 400, 30, 1}));
    KitRecorder::calls().clear();
    drawScoreDigits(5, 1, 400, 30, 1.0);
    c = cells();
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[7], (Cell{605, 400, 30, 1}));
    KitRecorder::calls().clear();
    drawScoreDigits(123456, 0, 400, 30, 1.0);  // unpadded: only its own six
    EXPECT_EQ(images(), (std::vector<int>{606, 605, 604, 603, 602, 601}));
    // The gap belongs to the place, not to the padding: the fifth digit stands at 256 here too.
    EXPECT_EQ(cells()[4].x, expectedX[4]);
}

TEST_F(NumberDraw, GroupedNumbersPlaceSeparatorsByGrouping) {
    // Step 33 - 3 = 30, gap 4, separator 6 left of the digit it follows.
    drawNumberGrouped(1234567, digits, 3, 0, 0, 300, 10, 1.0);
    // After the third digit at 240 the separator goes to 234 and the next digit to 240 - 30 - 4 =
    // 206. The gap is added once per separator, which takes the last digit from 146 to 112.
    EXPECT_EQ(cells(), (std::vector<Cell>{{507, 300, 10, 1}, {506, 270, 10, 1}, {505, 240, 10, 1}, {510, 234, 10, 1},
                                         {504, 206, 10, 1}, {503, 176, 10, 1}, {502, 146, 10, 1}, {510, 140, 10, 1},
                                         {501, 112, 10, 1}}));
    KitRecorder::calls().clear();
    drawNumberGrouped(1234567, digits, 3, 0, 1, 300, 10, 1.0);
    // With the upper flag the first separator follows the units digit alone, and the next one
    // comes three digits later.
    EXPECT_EQ(images(), (std::vector<int>{507, 510, 506, 505, 504, 510, 503, 502, 501}));

    KitRecorder::calls().clear();
    drawNumberGrouped(0, digits, 3, 1, 0, 300, 10, 1.0);  // padded: eight zeros, both separators
    EXPECT_EQ(images(), (std::vector<int>{500, 500, 500, 510, 500, 500, 500, 510, 500, 500}));
    KitRecorder::calls().clear();
    drawNumberGrouped(999, digits, 3, 0, 0, 300, 10, 1.0);  // no separator with nothing to follow
    EXPECT_EQ(images(), (std::vector<int>{509, 509, 509}));
    KitRecorder::calls().clear();
    drawNumberGrouped(12345, digits, 3, 1, 1, 300, 10, 1.0);  // pad ignored with the upper flag
    EXPECT_EQ(images().size(), 7u);
}

TEST_F(NumberDraw, UpperGroupingSwitchesToRedAndTintsTheNameEntrySet) {
    drawNumberGrouped(123456, scoreDigitGreenSlots, 0, 0, 1, 300, 10, 1.0);
    // From the fifth digit on the red set replaces the green one, while the separator just before
    // it is still green.
    EXPECT_EQ(images(), (std::vector<int>{706, 710, 705, 704, 703, 710, 802, 801}));
    KitRecorder::calls().clear();
    drawNumberGrouped(12345, nameSc0123456789Slots, 0, 0, 1, 300, 10, 1.0);
    std::vector<int> greens;
    for (const KitCall& c : KitRecorder::callsOf("drawImageScaledRotatedF")) greens.push_back(c.green);
    // The name entry set keeps its images and changes the draw brightness instead: green falls to
    // 180 at the fifth digit, which is the seventh draw counting both separators.
    EXPECT_EQ(greens, (std::vector<int>{255, 255, 255, 255, 255, 255, 180}));
    EXPECT_EQ(KitRecorder::callsOf("drawImageScaledRotatedF")[0].red, 150);
    int r, g, b;
    getDrawBrightness(&r, &g, &b);
    // The tint has to be undone, or later draws would inherit it. With parts of at most 255, the
    // sum reaches 765 only if all three are full.
    EXPECT_EQ(r + g + b, 3 * 255);
}

TEST_F(NumberDraw, GlyphTextSpacingRules) {
    // The first alphabet: scale x 0.625, spacing (s - 16) x 0.625, a space w / 3 unscaled.
    drawGlyphText(fontAlphabet01Slots, "A B", 100, 40, 1.0, 16, 0);
    // Spacing 16 cancels to zero, so B stands at 100 + 20.625 + 11 = 131.625.
    const double a = 33 * 0.625;
    auto c = cells();
    EXPECT_EQ(c, (std::vector<Cell>{{1000, 100, 40, 0.625}, {1001, 100 + a + 11, 40, 0.625}}));
    KitRecorder::calls().clear();
    drawGlyphText(animated, "A B", 100, 40, 1.0, 0, 0);  // any other set: w / 2, no 0.625
    EXPECT_EQ(cells()[1], (Cell{2001, 100 + 33 + 16, 40, 1}));

    KitRecorder::calls().clear();
    drawGlyphText(animated, "xyz", 100, 40, 1.0, 2, 1);  // centred: glyph centres around x
    c = cells();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[1].x, 100);  // steps of 33 + 2, the middle glyph on x
    EXPECT_EQ(c[0].x, 65);

    KitRecorder::calls().clear();
    drawGlyphTextLeft(animated, "a b", 100, 40, 1.0, 0);  // the space is glyph 75 and a full advance
    EXPECT_EQ(images(), (std::vector<int>{2026, 2075, 2027}));
    c = cells();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[2].x, 166);

    KitRecorder::calls().clear();
    drawGlyphText(animated, "';Z09.?", 0, 40, 1.0, 0, 0);  // the cell map and the raised apostrophe
    c = cells();
    std::vector<double> ys;
    for (const Cell& k : c) ys.push_back(k.y);
    // The apostrophe and the semicolon share cell 59, and both are raised by 8.
    EXPECT_EQ(ys, (std::vector<double>{32, 32, 40, 40, 40, 40, 40}));
    EXPECT_EQ(images(), (std::vector<int>{2059, 2059, 2025, 2078, 2087, 2058, 2067}));
    KitRecorder::calls().clear();
    drawGlyphText(fontAlphabet01Slots, "", 0, 0, 1, 0, 1);
    drawGlyphTextCentred(nullptr, 0, 0, 1, 0);
    EXPECT_TRUE(cells().empty());
}

TEST_F(NumberDraw, BracketShiftAddsUpFromTheOpeningBracket) {
    drawGlyphText(fontAlphabet01Slots, "(AB)", 200, 40, 1.0, 0, 1);
    const auto plain = cells();
    KitRecorder::calls().clear();
    drawGlyphTextCentred("(AB)", 200, 40, 1.0, 0);
    const auto shifted = cells();
    ASSERT_EQ(shifted.size(), 4u);
    // The shift to the left grows by 2 with each glyph from the bracket on: 2, 4, 6 and 8.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(plain[i].x - shifted[i].x, 2.0 * (i + 1), 1e-4) << i;
    KitRecorder::calls().clear();
    drawGlyphTextCentred("AB", 200, 40, 1.0, 0);
    EXPECT_NEAR(cells()[0].x, plain[1].x, 1e-4);  // "AB" centres as the middle of "(AB)": no bracket, no shift
}

TEST_F(NumberDraw, GlyphTextXYScalesEachAxis) {
    drawGlyphTextXY(2, "A B", 50, 60, 0.5, 2.0);
    const auto calls = KitRecorder::callsOf("drawImageAboutPivotXYF");
    ASSERT_EQ(calls.size(), 2u);
    // x, y, pivotX, pivotY, scaleX, scaleY, angle, image
    EXPECT_EQ(calls[0].args, (std::vector<double>{50, 60, 16, 10, 0.5, 2.0, 0, 1000, 1, 0}));
    // A advances by 33 * 0.5 plus the spacing 2 * 0.5, and the space adds 16 * 0.5 without a call
    // of its own, so B stands at 75.5. Spacing and space both take the horizontal scale.
    EXPECT_EQ(calls[1].args[0], 50 + (33 * 0.5 + 2 * 0.5) + 16 * 0.5);
    EXPECT_EQ(calls[1].args[7], 1001);
}

}  // namespace
