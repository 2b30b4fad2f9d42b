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

#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "platform/backend.hpp"
#include "platform/draw.hpp"
#include "platform/kit.hpp"
#include "support/headless_pictures.hpp"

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

class LayoutPictures : public HeadlessPictures, public ::testing::WithParamInterface<int> {};

TEST_P(LayoutPictures, ThePatternLandsWhereTheLayoutMapsIt) {
    const int layout = GetParam();
    useLayout(layout);

    const int image = quadrantImage(12, 8);
    clearDrawTarget();
    drawPattern(image);
    const Picture got = present();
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

    expectLikeReference(got, "layout" + std::to_string(layout));
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, LayoutPictures, ::testing::Range(0, 6));

}  // namespace
