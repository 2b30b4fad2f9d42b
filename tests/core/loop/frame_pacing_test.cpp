// Frame pacing on the virtual clock: 60 frames to 1000 ms, fixed targets
// inside a block, and no catching up for a late frame.
#include <gtest/gtest.h>

#include <vector>

#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "platform/backend.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "support/saved_settings.hpp"

namespace {

class FramePacing : public ::testing::Test {
protected:
    SavedSettings keptSettings_;  // put back after TearDown
    void SetUp() override { startClockAt(0); }
    void TearDown() override { useWindowBackend(); }
    void startClockAt(unsigned int milliseconds) {
        HeadlessOptions options;
        options.virtualClockStart = milliseconds;
        useHeadlessBackend(options);
        resetFramePacing();
        start = getMillisecondCounter();
    }
    // Runs frames with the given work (ms spent before the wait) and returns
    // the clock after each frame, relative to the start.
    std::vector<int> runFrames(int count, int workAtFrame = -1, int workMs = 0) {
        std::vector<int> ends;
        for (int i = 0; i < count; ++i) {
            if (i == workAtFrame) Sleep(workMs);
            waitNextFrame();
            ends.push_back(getMillisecondCounter() - start);
        }
        return ends;
    }
    int start = 0;
};

TEST_F(FramePacing, FirstFrameDoesNotWaitAndFramesHitTheBlockTargets) {
    const std::vector<int> ends = runFrames(121);
    EXPECT_EQ(ends[0], 0);    // the very first frame has nothing to wait for
    EXPECT_EQ(ends[1], 16);   // trunc(1 x 16.666666666666668)
    EXPECT_EQ(ends[2], 33);
    EXPECT_EQ(ends[3], 50);
    EXPECT_EQ(ends[59], 983);
    EXPECT_EQ(ends[60], 1000);  // the next block starts 1000 ms after the first
    EXPECT_EQ(ends[61], 1016);
    EXPECT_EQ(ends[120], 2000);
}

TEST_F(FramePacing, TheTargetsHoldAcrossAWrapOfTheMillisecondCounter) {
    // Blocks still start 1000 ms apart and frames 15 to 17 ms apart when the
    // counter passes the largest int and when it wraps to 0. (A target
    // truncated toward zero from a negative sum comes out 1 ms later; the
    // frame where the sum turns positive is 1 ms short.)
    struct Case {
        unsigned int clockStart;
        int firstFrameEnd, secondBlockFirstFrameEnd;
    };
    const Case cases[] = {
        {0x7FFFFFFFu - 500u, 16, 1017},   // the first block from positive to negative
        {0xFFFFFFFFu - 1500u, 17, 1017},  // negative until 1500 ms in, then from 0 up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clockStart);
        startClockAt(c.clockStart);
        std::vector<int> ends;
        for (int i = 0; i < 181; ++i) {
            waitNextFrame();
            ends.push_back(static_cast<int>(static_cast<unsigned int>(getMillisecondCounter()) - c.clockStart));
        }
        EXPECT_EQ(ends[1], c.firstFrameEnd);
        EXPECT_EQ(ends[61], c.secondBlockFirstFrameEnd);
        for (int block = 0; block < 3; ++block) {
            EXPECT_EQ(ends[block * 60], block * 1000);
            for (int i = block * 60 + 1; i < block * 60 + 60; ++i) {
                ASSERT_GE(ends[i] - ends[i - 1], 15) << i;
                ASSERT_LE(ends[i] - ends[i - 1], 17) << i;
            }
        }
        EXPECT_NEAR(framesPerSecond, 60.0, 0.1);
    }
}

TEST_F(FramePacing, FramesPerSecondIsZeroUntilABlockEndsThenSixty) {
    runFrames(59);
    EXPECT_EQ(framesPerSecond, 0.0);
    runFrames(1);
    // The first block's first frame is measured from 0, so its figure is off.
    EXPECT_GT(framesPerSecond, 0.0);
    runFrames(60);
    EXPECT_DOUBLE_EQ(averageFrameTime, 1000.0 / 60.0);
    EXPECT_DOUBLE_EQ(framesPerSecond, 60.0);
}

TEST_F(FramePacing, AnOverrunFrameDoesNotSleepAndLaterFramesKeepTheirTargets) {
    runFrames(60);  // one whole block: targets now start at 1000
    const std::vector<int> ends = runFrames(60, 10, 100);  // frame 10 of the block takes 100 ms
    EXPECT_EQ(ends[9], 1000 + 150);   // trunc(9 x 16.67) = 150
    EXPECT_EQ(ends[10], 1000 + 250);  // 1150 + 100 ms of work, target 1166 passed: no sleep
    EXPECT_EQ(ends[15], 1000 + 250);  // still behind trunc(15 x 16.67) = 250: no sleep
    EXPECT_EQ(ends[16], 1000 + 266);  // back on the block's own targets
    EXPECT_EQ(ends[59], 1000 + 983);
}

TEST_F(FramePacing, FpsTextWaitsForAFigureAndLeavesTheTransformAsItFoundIt) {
    const LayoutPlacement before{7, 9, 1.6, 11, 1.1, 13, 15, 1.9, 17, 19};
    const int savedLayout = settings.screenLayout;
    const unsigned char savedShow = settings.showFps;
    settings.showFps = 1;
    for (int layout = 0; layout < 6; ++layout) {
        settings.screenLayout = layout;
        layoutPlacement = before;
        // No figure yet (or the text switched off): nothing at all happens.
        for (const double fps : {0.0, 60.0}) {
            framesPerSecond = fps;
            settings.showFps = fps == 0.0 ? 1 : 0;
            setTextureFilter(1);
            drawFpsCounter();
            EXPECT_EQ(getTextureFilter(), 1) << layout;
        }
        settings.showFps = 1;
        drawFpsCounter();
        EXPECT_EQ(getTextureFilter(), 0) << layout;
        const LayoutPlacement& p = layoutPlacement;
        EXPECT_TRUE(p.offsetX0 == 7 && p.offsetX3 == 9 && p.scale3 == 1.6 && p.pivotSmall == 11 &&
                    p.scaleSmall == 1.1 && p.originSmall == 13 && p.pivotLarge == 15 && p.scaleLarge == 1.9 &&
                    p.originLarge == 17 && p.sceneWidthMark == 19)
            << "layout " << layout;
    }
    settings.screenLayout = savedLayout;
    settings.showFps = savedShow;
    framesPerSecond = 0.0;
    resetLayoutPlacement();
}

TEST(DoublePrecision, SseDoublesComputeTheExactQuotient) {
    EXPECT_EQ(checkDoublePrecision(), 255);
}

}  // namespace
