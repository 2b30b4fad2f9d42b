#pragma once
// Tests that present headless frames and compare them with reference
// pictures in tests/data. The fixture holds a headless picture session
// (failing where no offscreen GL context can be had) and picks the layout.
//
// VANTACORE_WRITE_REFERENCES=1 rewrites the references instead of comparing
// (look at every picture before keeping it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "support/headless_picture_fixture.hpp"
#include "support/picture_helpers.hpp"
#include "support/test_paths.hpp"

namespace picture {

// Pixels that match neither the reference pixel nor one of its neighbours:
// filtering may move an edge by a pixel on another GL driver.
inline int mismatches(const Picture& got, const Picture& want, std::string& first) {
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

// Compares with tests/data/<name>.png, or writes it when asked to; a
// differing picture is left as <name>-actual.png in the working folder.
inline void expectLikeReference(const Picture& got, const std::string& name) {
    const std::string reference = std::string(VANTACORE_TEST_DATA_DIR) + "/" + name + ".png";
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
    if (bad > 0) savePicturePng(name + "-actual.png", got.rgba, got.width, got.height);
    EXPECT_EQ(bad, 0) << name << ": first differing pixel at " << first << "; the picture is in " << name
                      << "-actual.png";
}

}  // namespace picture

class HeadlessPictures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.open()) << "no offscreen GL context";
    }
    void TearDown() override { session.close(); }
    // A window of the layout's size class that shows the target as it is.
    void useLayout(int layout) {
        settings.screenLayout = layout;
        settings.sizeClass = layout < 3 ? 0 : 1;
        settings.fullScreen = 0;
        settings.vsync = 0;
        layoutPlacement = picture::INITIAL_PLACEMENT;
        resetLayoutPlacement();
        applyDisplayMode(false, true, 32);
        ASSERT_EQ(settings.screenLayout, layout);
        ASSERT_EQ(presentCallback, presentDirect);
    }
    static picture::Picture present() {
        presentCallback();
        picture::Picture got;
        EXPECT_TRUE(readPresentedPicture(got.rgba, got.width, got.height));
        return got;
    }

    // drawWorld on a cleared target, presented; the draws must leave the
    // normal blend mode at full strength in force.
    static picture::Picture drawWorldAndPresent() {
        clearDrawTarget();
        drawWorld(world);
        picture::Picture got = present();
        int mode = 0, param = 0;
        getBlendMode(&mode, &param);
        EXPECT_EQ(mode, BLEND_NORMAL);
        EXPECT_EQ(param, 255);
        return got;
    }

    HeadlessPictureSession session;
};
