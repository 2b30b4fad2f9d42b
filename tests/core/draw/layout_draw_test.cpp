// The layout mapping and what each wrapper hands to the kit: argument order,
// single-precision and truncated coordinates, snapping, the full-screen box,
// the layout-5 clip and the cached colours.
#include <gtest/gtest.h>

#include <vector>

#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {

// Calls the layout wrappers while a KitRecorder catches what reaches the kit, then compares
// operation names and argument lists with numbers worked out by hand. The layout number, the
// placement table and the snapping flag are globals, so the fixture saves or resets them around
// each test. Calls pile up in one shared list; a test that draws more than once reads them by
// index or clears the list between steps.
constexpr LayoutPlacement INITIAL_PLACEMENT = {0, 128, 1.6, -4, 0.74, 490, 16, 1.184, 905, 618};
constexpr int IMAGE = 41;

class LayoutDraw : public ::testing::Test {
protected:
    void SetUp() override {
        savedLayout = settings.screenLayout;
        savedSnap = pixelSnap;
        useLayout(0);
    }
    void TearDown() override {
        settings.screenLayout = savedLayout;
        layoutPlacement = INITIAL_PLACEMENT;
        pixelSnap = savedSnap;
    }
    // The layout number is set before the reset because the reset picks its defaults by it. The
    // table is overwritten first since the reset touches only some fields. Layout 2, for example,
    // starts from pivotSmall -4 and ends with 644.
    static void useLayout(int layout) {
        settings.screenLayout = layout;
        layoutPlacement = INITIAL_PLACEMENT;
        resetLayoutPlacement();
    }
    // The reference points into the recorder's shared list, so it must be used before the next
    // clear or draw. The size check keeps a wrapper from drawing twice unnoticed.
    static const KitCall& onlyCall() {
        EXPECT_EQ(KitRecorder::calls().size(), 1u);
        return KitRecorder::calls().back();
    }

    KitRecorder recorder;
    int savedLayout = 0;
    unsigned char savedSnap = 1;
};

TEST_F(LayoutDraw, LayoutOneMapsTheFieldCornersOntoTheTurnedTarget) {
    useLayout(1);
    struct Case {
        double x, y, targetX, targetY;
    };
    // Layout 1 takes the target x from 490 - y * 0.74 and the target y from (x + 4) * 0.74. For
    // (550, 480) that is 490 - 355.2 = 134.8 and 554 * 0.74 = 409.96.
    for (const Case& c : {Case{170, 0, 490, 128.76}, Case{550, 480, 134.8, 409.96}}) {
        const LayoutPoint m = mapToLayout(c.x, c.y, 2.0, 0.25);
        EXPECT_NEAR(m.x, c.targetX, 1e-9);
        EXPECT_NEAR(m.y, c.targetY, 1e-9);
        EXPECT_DOUBLE_EQ(m.scale, 2.0 * 0.74);
        EXPECT_EQ(m.angle, 0.25 + 1.570796327);
    }
    // Float draws get the mapped values in single precision.
    drawImageRotatedFlipFirst(1, IMAGE, 0, 550, 480, 1.0, 0.0);
    const KitCall& call = onlyCall();
    ASSERT_EQ(call.op, "drawImageScaledRotatedF");
    // The wrapper's leading 1 arrives as the kit's last argument, with its 0 just before it. The
    // position is a float widened to double, so a wrapper that kept double precision would fail
    // here.
    EXPECT_EQ(call.args, (std::vector<double>{134.8f, 409.96f, 0.74, 1.570796327, IMAGE, 0, 1}));
}

TEST_F(LayoutDraw, LayoutThreeIntegerDrawTruncatesWhereTheFloatDrawKeepsTheFraction) {
    useLayout(3);
    // In layout 3 the flip-first draw uses the kit's integer operation: 100.7 * 1.6 + 128 = 289.12
    // becomes 289 and 50.9 * 1.6 = 81.44 becomes 81. In layout 1 the same wrapper uses the float
    // operation.
    drawImageRotatedFlipFirst(0, IMAGE, 1, 100.7, 50.9, 1.0, 0.5);
    drawImageRotated(IMAGE, 1, 0, 100.7, 50.9, 1.0, 0.5);
    const std::vector<KitCall>& calls = KitRecorder::calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, "drawImageScaledRotated");
    EXPECT_EQ(calls[0].args, (std::vector<double>{289, 81, 1.6, 0.5, IMAGE, 1, 0}));
    EXPECT_EQ(calls[1].op, "drawImageScaledRotatedF");
    EXPECT_EQ(calls[1].args[0], static_cast<float>(100.7 * 1.6 + 128));
    EXPECT_EQ(calls[1].args[1], static_cast<float>(50.9 * 1.6));
    EXPECT_NEAR(calls[1].args[0], 289.12, 1e-4);
    EXPECT_NEAR(calls[1].args[1], 81.44, 1e-4);
}

TEST_F(LayoutDraw, SnappingMovesWholeNumbersAwayFromZeroOnlyWhenSet) {
    struct Case {
        double x, y;
        unsigned char snap;
        double wantX, wantY;
    };
    // The shift is 0.0001 and each axis is judged on its own, as the first row shows with 10 moved
    // and 5.5 kept.
    const Case cases[] = {
        {10, 5.5, 1, 10.0001, 5.5},        // the whole x moves, the fraction stays
        {10, 5.5, 0, 10, 5.5},             // snapping cleared
        {0, 3.00005, 1, -0.0001, 3.00015}, // zero counts as not above zero; near-whole moves too
        {-2, 7.25, 1, -2.0001, 7.25},
    };
    for (const Case& c : cases) {
        KitRecorder::calls().clear();
        pixelSnap = c.snap;
        drawImageRotated(IMAGE, 1, 0, c.x, c.y, 1.0, 0.0);
        const KitCall& call = onlyCall();
        EXPECT_EQ(call.args[0], static_cast<float>(c.wantX)) << c.x;
        EXPECT_EQ(call.args[1], static_cast<float>(c.wantY)) << c.y;
    }
    // The flip-first draw never snaps.
    KitRecorder::calls().clear();
    pixelSnap = 1;
    drawImageRotatedFlipFirst(0, IMAGE, 1, 10, 20, 1.0, 0.0);
    EXPECT_EQ(onlyCall().args[0], 10.0f);
}

TEST_F(LayoutDraw, FullScreenBoxIsSkippedWithResultTwo) {
    EXPECT_EQ(drawBoxAtLayout(0, 0, 640, 480, 5, 1), 2);
    EXPECT_EQ(drawBoxAtLayoutF(0.0, 0.0, 640.0, 480.0, 5, 0), 2);
    EXPECT_TRUE(KitRecorder::calls().empty());

    EXPECT_EQ(drawBoxAtLayout(0, 0, 640, 479, 5, 1), 1);
    EXPECT_EQ(fillBoxAtLayoutF(0, 0, 640, 480, 6), 1);  // the fill has no exception
    const std::vector<KitCall> boxes = KitRecorder::callsOf("drawRectangle");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].args, (std::vector<double>{0, 0, 640, 479, 5, 1}));
    EXPECT_EQ(boxes[1].args, (std::vector<double>{0, 0, 640, 480, 6, 1}));
}

TEST_F(LayoutDraw, IntegerDrawsTruncateTowardZero) {
    useLayout(1);
    // Logical x -10 maps to target y -4.44, x 20.5 to 18.13.
    drawLineAtLayout(-10, 0, 20, 100, 9, 1);
    drawBoxAtLayoutF(-10.0, 0.0, 20.5, 100.0, 9, 0);
    const std::vector<KitCall>& calls = KitRecorder::calls();
    ASSERT_EQ(calls.size(), 2u);
    // The corners keep the caller's order although the mapping makes the first x, 490, larger than
    // the second, 416. Rounding down instead of toward zero would turn -4.44 into -5.
    EXPECT_EQ(calls[0].args, (std::vector<double>{490, -4, 416, 17, 9, 1}));
    EXPECT_EQ(calls[1].args, (std::vector<double>{490, -4, 416, 18, 9, 0}));
}

TEST_F(LayoutDraw, LayoutFiveClipIsOnePixelLowerThanLayoutTwo) {
    auto clipIn = [](int layout) {
        settings.screenLayout = layout;
        // The same placement numbers for the small and the large set.
        layoutPlacement.pivotSmall = layoutPlacement.pivotLarge = 644;
        layoutPlacement.scaleSmall = layoutPlacement.scaleLarge = 0.74;
        layoutPlacement.originSmall = layoutPlacement.originLarge = 150;
        KitRecorder::calls().clear();
        setClipAtLayout(170, 0, 550, 480);
        // Returned by value, so the first result survives the clear in the second run.
        return KitRecorder::callsOf("setDrawRegion").at(0).args;
    };
    const std::vector<double> two = clipIn(2);
    const std::vector<double> five = clipIn(5);
    // Layout 2 maps x to (644 - x) * 0.74: 474 * 0.74 = 350.76 and 94 * 0.74 = 69.56, both
    // truncated. Layout 5 adds one to both y values and leaves the x values 150 and 505 alone.
    EXPECT_EQ(two, (std::vector<double>{150, 350, 505, 69}));
    EXPECT_EQ(five, (std::vector<double>{150, 351, 505, 70}));

    resetClip();
    EXPECT_EQ(KitRecorder::calls().back().args, (std::vector<double>{0, 0, 1280, 768}));
}

TEST_F(LayoutDraw, SizeReadingDrawsCentreTheImageOutsideLayoutZero) {
    // Layout 0 adds offsetX0 to x and passes the corner on unscaled, so 100 becomes 107.
    layoutPlacement.offsetX0 = 7;
    drawImageAtLayout(100, 50, IMAGE, 1);
    EXPECT_EQ(onlyCall().op, "drawImageAt");
    EXPECT_EQ(onlyCall().args, (std::vector<double>{107, 50, IMAGE, 1}));

    // Centre (100 + 33 / 2, 50 + 20 / 2) = (116, 60), halves by integer division.
    useLayout(3);
    KitRecorder::calls().clear();
    drawImageAtLayout(100, 50, IMAGE, 1);
    const std::vector<KitCall> three = KitRecorder::callsOf("drawImageScaledRotated");
    ASSERT_EQ(three.size(), 1u);
    EXPECT_EQ(three[0].args, (std::vector<double>{313, 96, 1.6, 0, IMAGE, 1, 0}));

    useLayout(2);
    KitRecorder::calls().clear();
    drawImageAtLayoutF(100.5f, 50, IMAGE, 0);
    const std::vector<KitCall> two = KitRecorder::callsOf("drawImageScaledRotatedF");
    ASSERT_EQ(two.size(), 1u);
    // The half size is again cut to whole pixels, 100.5 + 16 = 116.5, but the fraction of the
    // position stays. The centre's y goes into the target x. The angle is three quarter turns,
    // where layout 1 adds one.
    EXPECT_EQ(two[0].args[0], static_cast<float>(150 + 60 * 0.74));
    EXPECT_EQ(two[0].args[1], static_cast<float>((644 - 116.5) * 0.74));
    EXPECT_EQ(two[0].args[2], 0.74);
    EXPECT_EQ(two[0].args[3], 4.712388981);
}

TEST_F(LayoutDraw, PivotAndPartDrawsKeepTheirArgumentOrder) {
    useLayout(4);
    drawImageRotatedXY(170, 10, 3, 4, 2.0, 0.5, 0.1, IMAGE, 1);
    drawImageAboutPivotAtLayout(170, 10, 2.0, 0.1, IMAGE, 21, 0);
    drawImageRect(170, 10, 8, 16, 32, 4, IMAGE);
    const std::vector<KitCall>& calls = KitRecorder::calls();
    ASSERT_EQ(calls.size(), 3u);
    const float x = static_cast<float>(905 - 10 * 1.184);
    const float y = static_cast<float>((170 - 16) * 1.184);
    // Both scales take the layout factor, not swapped by the quarter turn.
    EXPECT_EQ(calls[0].args, (std::vector<double>{x, y, 3, 4, 2.0 * 1.184, 0.5 * 1.184, 0.1 + 1.570796327, IMAGE,
                                                  1, 1}));
    // The caller gives the pivot last; the kit takes it third and fourth, without the layout
    // scale. This operation gets whole target coordinates, 893.16 and 182.336 cut to 893 and 182.
    EXPECT_EQ(calls[1].args, (std::vector<double>{static_cast<int>(905 - 10 * 1.184),
                                                  static_cast<int>((170 - 16) * 1.184), 21, 0, 2.0 * 1.184,
                                                  0.1 + 1.570796327, IMAGE, 1, 0}));
    EXPECT_EQ(calls[2].op, "drawImagePartScaledRotatedF");
    // The part is placed by its centre: half of 32 x 4 added to (170, 10) gives (186, 12), which
    // is then mapped like any other point. Source corner and size pass through unchanged.
    EXPECT_EQ(calls[2].args, (std::vector<double>{static_cast<float>(905 - 12 * 1.184),
                                                  static_cast<float>((186 - 16) * 1.184), 8, 16, 32, 4, 1.184,
                                                  1.570796327, IMAGE, 1, 0}));
}

TEST_F(LayoutDraw, BasicColoursAreCachedAndUnknownNumbersAreWhite) {
    EXPECT_EQ(basicColour(7), packColour(255, 255, 255));
    EXPECT_EQ(basicColour(-1), packColour(255, 255, 255));
    EXPECT_EQ(basicColour(1), packColour(255, 0, 0));
    EXPECT_EQ(basicColour(4), packColour(0, 0, 0));
    resetBlendMode();
    EXPECT_EQ(KitRecorder::calls().back().args, (std::vector<double>{17, 255}));
}

TEST_F(LayoutDraw, PlacementResetRestoresTheCurrentLayoutsDefaultsOnly) {
    settings.screenLayout = 2;
    // Wrong values go into both sets first, so the checks can tell a restored field from one left
    // alone.
    layoutPlacement.pivotSmall = 1;
    layoutPlacement.scaleSmall = 2;
    layoutPlacement.originSmall = 3;
    layoutPlacement.pivotLarge = 4;
    layoutPlacement.sceneWidthMark = 5;
    resetLayoutPlacement();
    EXPECT_EQ(layoutPlacement.pivotSmall, 644);
    EXPECT_EQ(layoutPlacement.scaleSmall, 0.74);
    EXPECT_EQ(layoutPlacement.originSmall, 150);
    EXPECT_EQ(layoutPlacement.sceneWidthMark, 618);
    EXPECT_EQ(layoutPlacement.pivotLarge, 4);  // the large set belongs to layouts 4 and 5
}

}  // namespace
