// Display modes and the present functions on the headless backend: which
// presenter a size class and window mode choose, the mode sizes, the layout
// twins, and where the presented target lands, turned, stretched and moved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "platform/backend.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/kit.hpp"
#include "support/picture_helpers.hpp"

namespace {

using namespace picture;

class Presentation : public ::testing::Test {
protected:
    void SetUp() override {
        savedSettings = settings;
        savedPresent = presentCallback;
        savedDesktop[0] = desktopWidth;
        savedDesktop[1] = desktopHeight;
        HeadlessOptions options;
        options.keepPresentedPicture = true;
        useHeadlessBackend(options);
        ChangeWindowMode(1);
        ASSERT_EQ(initPlatformLayer(), 0) << "no offscreen GL context";
        offscreenTargetSmall = createRenderTarget(640, 480, 1);
        offscreenTargetLarge = createRenderTarget(1280, 768, 1);
        settings = Settings{};
        settings.displayModes = {{640, 480, 32, 60}, {720, 1280, 32, 60}, {1280, 720, 32, 75}, {1280, 768, 32, 60}};
        settings.stretchX = settings.stretchY = 1000;
        settings.scalingFilter = 1;
        useDesktop(1920, 1080);
    }
    void TearDown() override {
        if (isPlatformLayerReady()) shutdownPlatformLayer();
        useWindowBackend();
        settings = savedSettings;
        presentCallback = savedPresent;
        layoutPlacement = INITIAL_PLACEMENT;
        desktopWidth = savedDesktop[0];
        desktopHeight = savedDesktop[1];
        offscreenTargetSmall = offscreenTargetLarge = -1;
    }

    static void useDesktop(int width, int height) {
        desktopWidth = width;
        desktopHeight = height;
    }

    // The display group in force, then applyDisplayMode as the start-up does.
    static void apply(int sizeClass, int fullScreen, int modeIndex, int layout) {
        settings.sizeClass = sizeClass;
        settings.fullScreen = fullScreen;
        settings.displayModeIndex = modeIndex;
        settings.vsync = 0;
        settings.screenLayout = layout;
        layoutPlacement = INITIAL_PLACEMENT;
        resetLayoutPlacement();
        applyDisplayMode(false, true, 32);
    }

    // One empty frame (the presenter selects its target for the next one),
    // then `draw` in logical coordinates and the frame it makes.
    template <typename Draw>
    void presentFrame(Draw draw) {
        presentCallback();
        resetBlendMode();
        setTextureFilter(1);
        draw();
        presentCallback();
        ASSERT_TRUE(readPresentedPicture(shown.rgba, shown.width, shown.height));
    }

    bool is(int x, int y, Rgb c) const { return near(shown.at(x, y), c, 40); }

    Picture shown;
    Settings savedSettings;
    PresentFunction savedPresent = nullptr;
    int savedDesktop[2] = {0, 0};
};

TEST_F(Presentation, SizeClassAndWindowModeChooseThePresenterAndTheModeSize) {
    struct Case {
        int sizeClass, fullScreen, modeIndex, layout;
        int desktopWidth, desktopHeight;
        PresentFunction presenter;
        int width, height;
        int sizeClassAfter, layoutAfter;
    };
    const Case cases[] = {
        {0, 0, 0, 3, 1920, 1080, presentDirect, 640, 480, 0, 0},        // the small twin of layout 3
        {1, 0, 0, 1, 1920, 1080, presentDirect, 1280, 768, 1, 4},       // the large twin of layout 1
        {2, 0, 0, 5, 1920, 1080, presentSmallRotated, 480, 640, 2, 2},  // a window keeps class 2
        {1, 0, 0, 0, 1080, 1920, presentLargeRotated, 768, 1280, 3, 3}, // upright desktop: 1 becomes 3
        {3, 0, 0, 5, 1920, 1080, presentDirect, 1280, 768, 1, 5},       // wide desktop: 3 becomes 1
        {0, 1, 2, 0, 1920, 1080, presentSmall, 1280, 720, 0, 0},        // full screen: the listed mode
        {1, 1, 3, 3, 1920, 1080, presentLarge, 1280, 768, 1, 3},
        {2, 1, 2, 1, 1920, 1080, presentSmall, 1280, 720, 0, 1},        // full screen on a wide desktop: 2 becomes 0
        {0, 1, 1, 2, 1080, 1920, presentSmallRotated, 720, 1280, 2, 2}, // ... on an upright one 0 becomes 2
        {3, 1, 1, 4, 1080, 1920, presentLargeRotated, 720, 1280, 3, 4},
    };
    for (const Case& c : cases) {
        useDesktop(c.desktopWidth, c.desktopHeight);
        presentCallback = presentLarge;
        apply(c.sizeClass, c.fullScreen, c.modeIndex, c.layout);
        const std::string what = "class " + std::to_string(c.sizeClass) + ", full screen " +
                                 std::to_string(c.fullScreen) + ", layout " + std::to_string(c.layout);
        EXPECT_EQ(presentCallback, c.presenter) << what;
        EXPECT_EQ(previousPresentCallback, presentLarge) << what;
        EXPECT_EQ(screenWidth, c.width) << what;
        EXPECT_EQ(screenHeight, c.height) << what;
        EXPECT_EQ(isWindowed(), c.fullScreen == 0 ? 1 : 0) << what;
        EXPECT_EQ(settings.sizeClass, c.sizeClassAfter) << what;
        EXPECT_EQ(settings.screenLayout, c.layoutAfter) << what;
        int x1, y1, x2, y2;
        getDrawRegion(&x1, &y1, &x2, &y2);
        EXPECT_EQ(x2 - x1, c.width) << what << ": the full draw region, clamped to the back buffer";
    }
}

TEST_F(Presentation, ThePendingGroupIsAppliedAndTheLayoutBeforeItKept) {
    apply(1, 0, 0, 3);
    settings.pendingDisplay[PENDING_SIZE_CLASS] = 2;
    settings.pendingDisplay[PENDING_FULL_SCREEN] = 0;
    settings.pendingDisplay[PENDING_DISPLAY_MODE_INDEX] = 0;
    settings.pendingDisplay[PENDING_VSYNC] = 1;
    const unsigned int before = static_cast<unsigned int>(getMillisecondCounter());
    applyDisplayMode(true, true, 32);
    EXPECT_EQ(static_cast<unsigned int>(getMillisecondCounter()) - before, 1200u) << "the pause after a mode change";
    EXPECT_EQ(settings.savedScreenLayout, 3);
    EXPECT_EQ(settings.screenLayout, 0);
    EXPECT_EQ(settings.sizeClass, 1) << "the settings in force are not touched";
    EXPECT_EQ(presentCallback, presentSmallRotated);
    EXPECT_EQ(screenWidth, 480);
    EXPECT_EQ(screenHeight, 640);

    // Without apply nothing is set and nothing waits, but the presenter follows.
    const unsigned int later = static_cast<unsigned int>(getMillisecondCounter());
    settings.pendingDisplay[PENDING_SIZE_CLASS] = 0;
    applyDisplayMode(true, false, 32);
    EXPECT_EQ(static_cast<unsigned int>(getMillisecondCounter()), later);
    EXPECT_EQ(presentCallback, presentDirect);

    // A window size class the table does not know leaves the presenter.
    settings.pendingDisplay[PENDING_SIZE_CLASS] = 7;
    selectPresenter(true);
    EXPECT_EQ(presentCallback, presentDirect);
    EXPECT_EQ(previousPresentCallback, presentDirect);
}

// A screen that offers no usable full-screen mode: the full-screen choice
// becomes a window of the size class instead of reading past the list.
TEST_F(Presentation, FullScreenWithoutAnyListedModeOpensAWindow) {
    settings.displayModes.clear();
    struct Case {
        bool usePending;
        int sizeClass, modeIndex;
        PresentFunction presenter;
        int width, height;
    };
    const Case cases[] = {
        {false, 1, 0, presentDirect, 1280, 768},
        {true, 2, 5, presentSmallRotated, 480, 640},
    };
    for (const Case& c : cases) {
        int* group = c.usePending ? settings.pendingDisplay : nullptr;
        settings.sizeClass = c.sizeClass;
        settings.fullScreen = 1;
        settings.displayModeIndex = c.modeIndex;
        settings.vsync = 0;
        if (group != nullptr) {
            group[PENDING_SIZE_CLASS] = c.sizeClass;
            group[PENDING_FULL_SCREEN] = 1;
            group[PENDING_DISPLAY_MODE_INDEX] = c.modeIndex;
            group[PENDING_VSYNC] = 0;
        }
        applyDisplayMode(c.usePending, true, 32);
        EXPECT_EQ(isWindowed(), 1);
        EXPECT_EQ(presentCallback, c.presenter);
        EXPECT_EQ(screenWidth, c.width);
        EXPECT_EQ(screenHeight, c.height);
        EXPECT_EQ(c.usePending ? group[PENDING_FULL_SCREEN] : settings.fullScreen, 0);
    }
}

TEST_F(Presentation, RotatedPresentersTurnTheTargetIntoTheUprightWindow) {
    struct Case {
        int sizeClass, layout, desktopWidth, desktopHeight, width, height;
        // The window pixel of logical (x, y): the layout's turn, then the presenter's.
        double ax, bx, ay, by;  // window x = ax + bx * x, window y = ay + by * y
    };
    const Case cases[] = {
        {2, 2, 1920, 1080, 480, 640, 3.44, 0.74, 150, 0.74},
        {3, 5, 1080, 1920, 768, 1280, -18.176, 1.184, 375, 1.184},
    };
    for (const Case& c : cases) {
        useDesktop(c.desktopWidth, c.desktopHeight);
        apply(c.sizeClass, 0, 0, c.layout);
        const int image = quadrantImage(20, 20);
        presentFrame([&] {
            drawBoxAtLayoutF(20, 20, 150, 100, packed(YELLOW), 1);
            drawImageRotated(image, 1, 0, 320, 240, 4.0, 0.0);
        });
        ASSERT_EQ(shown.width, c.width);
        ASSERT_EQ(shown.height, c.height);
        const auto px = [&](double x) { return static_cast<int>(c.ax + c.bx * x); };
        const auto py = [&](double y) { return static_cast<int>(c.ay + c.by * y); };
        const std::string what = "layout " + std::to_string(c.layout);
        // Upright on the upright window: the quadrants keep their places.
        EXPECT_TRUE(is(px(280), py(200), RED)) << what;
        EXPECT_TRUE(is(px(360), py(200), GREEN)) << what;
        EXPECT_TRUE(is(px(280), py(280), BLUE)) << what;
        EXPECT_TRUE(is(px(360), py(280), WHITE)) << what;
        EXPECT_TRUE(is(px(85), py(60), YELLOW)) << what;
        EXPECT_TRUE(is(px(85), py(140), BLACK)) << what << ": nothing drawn there";
    }
}

TEST_F(Presentation, FullScreenStretchesAndMovesTheTargetAboutTheScreenCentre) {
    struct Case {
        int sizeClass, modeIndex, desktopWidth, desktopHeight;
        int stretchX, stretchY, moveX, moveY;
        int left, top, right, bottom;  // where the 640 x 480 logical screen lands
    };
    const Case cases[] = {
        {0, 2, 1920, 1080, 1000, 1000, 0, 0, 320, 120, 960, 600},     // natural size, centred
        {0, 2, 1920, 1080, 1500, 500, 40, -20, 200, 220, 1160, 460},  // centre (680, 340)
        // Turned: x scale from stretchY, y scale from stretchX, so each
        // stretch still acts along its own screen axis.
        {2, 1, 1080, 1920, 1000, 1500, 0, 0, 120, 160, 600, 1120},
    };
    for (const Case& c : cases) {
        useDesktop(c.desktopWidth, c.desktopHeight);
        settings.stretchX = c.stretchX;
        settings.stretchY = c.stretchY;
        settings.moveX = c.moveX;
        settings.moveY = c.moveY;
        apply(c.sizeClass, 1, c.modeIndex, 0);
        ASSERT_EQ(isWindowed(), 0);
        presentFrame([] { fillBoxAtLayoutF(0, 0, 640, 480, packed(YELLOW)); });
        ASSERT_EQ(shown.width, screenWidth);
        ASSERT_EQ(shown.height, screenHeight);
        const std::string what = "stretch " + std::to_string(c.stretchX) + "/" + std::to_string(c.stretchY);
        const int inset = 2;
        EXPECT_TRUE(is(c.left + inset, c.top + inset, YELLOW)) << what;
        EXPECT_TRUE(is(c.right - inset, c.bottom - inset, YELLOW)) << what;
        EXPECT_TRUE(is(c.left - 3, (c.top + c.bottom) / 2, BLACK)) << what;
        EXPECT_TRUE(is(c.right + 3, (c.top + c.bottom) / 2, BLACK)) << what;
        EXPECT_TRUE(is((c.left + c.right) / 2, c.top - 3, BLACK)) << what;
        EXPECT_TRUE(is((c.left + c.right) / 2, c.bottom + 3, BLACK)) << what;
    }
}

}  // namespace
