// One headless frame per screen layout: a fixed pattern drawn through every
// mapped draw operation, presented in a window of the layout's size class and
// compared with a reference picture. Spot pixels, placed by the mapping table
// written out here, pin the orientation independently of the references.
//
// VANTACORE_WRITE_REFERENCES=1 rewrites tests/data/layout<N>.png instead of
// comparing (look at every picture before keeping it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/layout_draw.hpp"
#include "core/presentation.hpp"
#include "core/settings.hpp"
#include "core/startup_words.hpp"
#include "platform/backend.hpp"
#include "platform/draw.hpp"
#include "platform/kit.hpp"
#include "headless_picture_fixture.hpp"

namespace {

using namespace picture;

constexpr Rgb BACKGROUND = {40, 40, 60};

// The target point of logical (x, y) with the default placement, by the
// layout table; independent of the code under test.
struct Point {
    double x, y;
};
Point mapped(int layout, double x, double y) {
    switch (layout) {
    case 1: return {490 - y * 0.74, (x + 4) * 0.74};
    case 2: return {150 + y * 0.74, (644 - x) * 0.74};
    case 3: return {x * 1.6 + 128, y * 1.6};
    case 4: return {905 - y * 1.184, (x - 16) * 1.184};
    case 5: return {375 + y * 1.184, (664 - x) * 1.184};
    default: return {x, y};
    }
}

// The pattern, in logical coordinates, through every mapped operation.
void drawPattern(int image) {
    resetBlendMode();
    setTextureFilter(1);
    fillBoxAtLayoutF(0, 0, 640, 480, packed(BACKGROUND));
    EXPECT_EQ(drawBoxAtLayout(0, 0, 640, 480, basicColour(0), 1), 2);  // would paint it all white
    EXPECT_EQ(drawBoxAtLayoutF(0, 0, 640, 480, basicColour(0), 1), 2);
    drawBoxAtLayout(170, 0, 550, 480, basicColour(2), 0);
    drawBoxAtLayout(600, 20, 630, 460, basicColour(0), 0);
    drawBoxAtLayoutF(20.5, 20.5, 150.5, 100.5, packed(YELLOW), 1);
    drawLineAtLayout(170, 240, 550, 240, basicColour(1), 1);
    setClipAtLayout(200, 300, 300, 400);
    fillBoxAtLayoutF(180, 280, 320, 420, basicColour(3));
    resetClip();
    drawImageRotated(image, 1, 0, 260, 80, 2.0, 0.0);
    drawImageRotated(image, 1, 1, 360, 80, 2.0, 0.5);
    drawImageRotatedFlipFirst(1, image, 1, 500, 420, 1.0, 0.0);
    drawImageAtLayout(400, 150, image, 1);
    drawImageAtLayoutF(450.5f, 150.25f, image, 1);
    drawImageRect(400, 220, 12, 0, 12, 16, image);
    drawImageRotatedXY(480, 300, 0, 0, 3.0, 1.0, 0.0, image, 0);
    drawImageAboutPivotAtLayout(420, 400, 1.5, 0.3, image, 12, 8);
}

// Pixels that match neither the reference pixel nor one of its neighbours:
// filtering may move an edge by a pixel on another GL driver.
int mismatches(const Picture& got, const Picture& want, std::string& first) {
    int count = 0;
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x) {
            bool ok = false;
            for (int dy = -1; dy <= 1 && !ok; ++dy)
                for (int dx = -1; dx <= 1 && !ok; ++dx) {
                    const int wx = x + dx, wy = y + dy;
                    if (wx < 0 || wy < 0 || wx >= want.width || wy >= want.height) continue;
                    ok = near(got.at(x, y), want.at(wx, wy), 24);
                }
            if (!ok && count++ == 0) first = std::to_string(x) + "," + std::to_string(y);
        }
    return count;
}

class LayoutPictures : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (!session.open()) GTEST_SKIP() << "no offscreen GL context";
    }
    void TearDown() override { session.close(); }

    HeadlessPictureSession session;
};

TEST_P(LayoutPictures, ThePatternLandsWhereTheLayoutMapsIt) {
    const int layout = GetParam();
    settings.screenLayout = layout;
    settings.sizeClass = layout < 3 ? 0 : 1;  // a window that shows the target as it is
    settings.fullScreen = 0;
    settings.vsync = 0;
    layoutPlacement = INITIAL_PLACEMENT;
    resetLayoutPlacement();
    applyDisplayMode(false, true, 32);
    ASSERT_EQ(settings.screenLayout, layout);
    ASSERT_EQ(presentCallback, presentDirect);

    const int image = quadrantImage(12, 8);
    clearDrawTarget();
    drawPattern(image);
    presentCallback();
    Picture got;
    ASSERT_TRUE(readPresentedPicture(got.rgba, got.width, got.height));
    EXPECT_EQ(got.width, layout < 3 ? 640 : 1280);
    EXPECT_EQ(got.height, layout < 3 ? 480 : 768);

    // Spot pixels by the mapping table: the quadrants keep their places on
    // the logical screen whatever the turn.
    struct Spot {
        double x, y;
        Rgb colour;
        const char* what;
    };
    const Spot spots[] = {
        {248, 72, RED, "image top left"},     {272, 72, GREEN, "image top right"},
        {248, 88, BLUE, "image bottom left"}, {272, 88, WHITE, "image bottom right"},
        {250, 350, BLUE, "inside the clip"},  {190, 290, BACKGROUND, "filled box outside the clip"},
        {85, 60, YELLOW, "float box"},        {320, 20, BACKGROUND, "the full-screen box drew nothing"},
        {405, 153, RED, "drawImageAtLayout, top left quadrant"},
        {406, 232, WHITE, "drawImageRect takes the right half"},
    };
    for (const Spot& s : spots) {
        const Point p = mapped(layout, s.x, s.y);
        EXPECT_TRUE(near(got.at(static_cast<int>(p.x), static_cast<int>(p.y)), s.colour, 40))
            << "layout " << layout << ": " << s.what;
    }
    // Outside the logical screen the target stays clear.
    if (layout == 1 || layout == 2) {
        EXPECT_TRUE(near(got.at(20, 240), BLACK, 0));
    }
    if (layout == 3) {
        EXPECT_TRUE(near(got.at(60, 400), BLACK, 0));
    }

    const std::string reference = std::string(VANTACORE_TEST_DATA_DIR) + "/layout" + std::to_string(layout) + ".png";
    if (std::getenv("VANTACORE_WRITE_REFERENCES") != nullptr) {
        ASSERT_TRUE(savePicturePng(reference, got.rgba, got.width, got.height));
        GTEST_SKIP() << "wrote " << reference;
    }
    Picture want;
    ASSERT_TRUE(loadPicturePng(reference, want.rgba, want.width, want.height)) << reference;
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    std::string first;
    const int bad = mismatches(got, want, first);
    if (bad > 0) savePicturePng("layout" + std::to_string(layout) + "-actual.png", got.rgba, got.width, got.height);
    EXPECT_EQ(bad, 0) << "layout " << layout << ": first differing pixel at " << first
                      << "; the picture is in layout" << layout << "-actual.png";
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, LayoutPictures, ::testing::Range(0, 6));

}  // namespace
