// The frame-rate histogram, its allowance figures and the gauge.
#include <gtest/gtest.h>

#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "stages/stages.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {

// Runs each test from the same global state: the frame counters, play session, settings, layout
// and world that the gauge and limit functions work on are put back before and after it. Tests
// feed frames through count() or write the counters directly, then read the figures or the boxes
// drawn from them.
class FrameRate : public ::testing::Test {
protected:
    void SetUp() override { restore(); }
    void TearDown() override { restore(); }
    static void restore() {
        resetFrameRateStats();
        playSession.gameMode = GAME_MODE_BOOST;
        settings.showFpsGauge = 0;
        settings.screenLayout = 0;
        layoutPlacement = {0, 128, 1.6, -4, 0.74, 490, 16, 1.184, 905, 618};
        world.screen = nullptr;
        stageProgress.stageStartCode = 0;
        playSession.continueCount = 0;
    }
    // Adds the same figure frame by frame, so count(87, 60) followed by count(13, 40) makes a run
    // of exactly 100 frames and the counters read as percentages.
    static void count(int frames, double fps) {
        for (int i = 0; i < frames; ++i) countFrameRate(fps);
    }
};

TEST_F(FrameRate, CountersOverlapBelowAndSplitAtExactly58) {
    EXPECT_TRUE(frameRateWithinLimits());
    // With no frames counted the shares must come out as 0. A 0/0 would give NaN, which fails this
    // comparison.
    EXPECT_EQ(allowanceBelow58() + allowanceBelow48() + allowanceBelow20(), 0.0);

    struct Case {
        double fps;
        FrameRateStats want;
    };
    // Each row starts from empty counters. The below counters are cumulative: 19.5 raises all
    // three of them, while 57.99 raises only the first.
    const Case cases[] = {
        {58.0, {1, 1, 0, 0, 0}},
        {57.99, {1, 0, 1, 0, 0}},
        {47.9, {1, 0, 1, 1, 0}},
        {19.5, {1, 0, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        resetFrameRateStats();
        countFrameRate(c.fps);
        const FrameRateStats& s = frameRateStats;
        EXPECT_EQ(s.framesCounted, c.want.framesCounted) << c.fps;
        EXPECT_EQ(s.framesAt58, c.want.framesAt58) << c.fps;
        EXPECT_EQ(s.framesBelow58, c.want.framesBelow58) << c.fps;
        EXPECT_EQ(s.framesBelow48, c.want.framesBelow48) << c.fps;
        EXPECT_EQ(s.framesBelow20, c.want.framesBelow20) << c.fps;
    }
}

TEST_F(FrameRate, AllowancesDependOnTheGameMode) {
    count(87, 60);
    count(13, 40);  // 13 % below 58 and below 48
    // The mode is changed without a reset, because the allowances are worked out from the counters
    // at the time of the call.
    playSession.gameMode = GAME_MODE_UNLIMITED;
    EXPECT_EQ(allowanceBelow48(), 100.0);  // allowance 13 %
    EXPECT_DOUBLE_EQ(allowanceBelow58(), 32.5);  // 13 of 40
    EXPECT_FALSE(frameRateWithinLimits());
    playSession.gameMode = GAME_MODE_BOOST;
    EXPECT_EQ(allowanceBelow48(), 100.0);  // capped

    resetFrameRateStats();
    count(91, 60);
    count(9, 40);
    EXPECT_DOUBLE_EQ(allowanceBelow48(), 90.0);  // allowance 10 %
    EXPECT_DOUBLE_EQ(percentBelow48(), 9.0);
    EXPECT_TRUE(frameRateWithinLimits());
    // The limit falls between these two frames: 10 of 101 is 9.9 %, or 99 of the allowance, while
    // 11 of 102 is 10.8 % and passes it.
    count(1, 40);  // 10 of 101
    EXPECT_TRUE(frameRateWithinLimits());
    count(1, 40);  // 11 of 102
    EXPECT_FALSE(frameRateWithinLimits());
}

TEST_F(FrameRate, SixHundredSlowFramesOrTwentyPausesEndTheLimits) {
    // This figure comes from a frame count, not a share: 19 x 30 = 570 of 600 is 95. The other
    // counters stay 0, so only this one can end the limits.
    for (int pause = 0; pause < 19; ++pause) frameRateStats.framesBelow20 += 30;
    EXPECT_DOUBLE_EQ(allowanceBelow20(), 95.0);
    EXPECT_TRUE(frameRateWithinLimits());
    frameRateStats.framesBelow20 += 30;
    EXPECT_EQ(allowanceBelow20(), 100.0);
    EXPECT_FALSE(frameRateWithinLimits());
    frameRateStats.framesBelow20 += 30;
    EXPECT_EQ(allowanceBelow20(), 100.0);  // capped
}

TEST_F(FrameRate, GaugeStaysHiddenWhenOffInTheDemonstrationAndAfterStageSelect) {
    KitRecorder recorder;
    // The counters are filled first, so the empty call list is not owed to a lack of slow frames.
    // Each later condition is tried with the earlier ones lifted.
    count(10, 10);
    drawFrameRateGauge();  // switched off
    settings.showFpsGauge = 1;
    world.screen = demoStageScript;
    drawFrameRateGauge();
    world.screen = nullptr;
    stageProgress.stageStartCode = 2;
    drawFrameRateGauge();
    EXPECT_TRUE(KitRecorder::calls().empty());
    // Drawing must not count a frame or reset the statistics, even when the gauge is hidden.
    EXPECT_EQ(frameRateStats.framesCounted, 10);
}

TEST_F(FrameRate, GaugeBarsGrowAndChangeColourWithTheFigures) {
    KitRecorder recorder;
    settings.showFpsGauge = 1;
    frameRateStats = {100, 0, 15, 6, 600};  // figures 50, 60 and 100 in game mode 0
    drawFrameRateGauge();
    // The calls come in pairs, bar then full-length frame, so the even indexes are the bars. Each
    // pair sits 2 pixels below the last.
    const std::vector<KitCall> boxes = KitRecorder::callsOf("drawRectangle");
    ASSERT_EQ(boxes.size(), 6u);
    const double grey = packColour(64, 64, 64);
    // Lengths trunc(0.5 x 18) = 9 (green), trunc(0.6 x 18) = 10 (past half: yellow), 18 (full: red); +1 in layout 0.
    EXPECT_EQ(boxes[0].args, (std::vector<double>{660, 458, 670, 461, double(packColour(0, 255, 0)), 1}));
    EXPECT_EQ(boxes[1].args, (std::vector<double>{660, 458, 679, 461, grey, 0}));
    EXPECT_EQ(boxes[2].args, (std::vector<double>{660, 460, 671, 463, double(packColour(255, 255, 0)), 1}));
    EXPECT_EQ(boxes[4].args, (std::vector<double>{660, 462, 679, 465, double(packColour(255, 0, 0)), 1}));

    // After a continue the bars are greyed out at blend 190, and the normal mode comes back.
    playSession.continueCount = 1;
    // The recorded calls are shared and pile up. Without this the second drawing would be counted
    // on top of the first six boxes.
    KitRecorder::calls().clear();
    drawFrameRateGauge();
    const std::vector<KitCall> covered = KitRecorder::callsOf("drawRectangle");
    ASSERT_EQ(covered.size(), 7u);
    EXPECT_EQ(covered[6].args, (std::vector<double>{660, 459, 679, 464, double(packColour(0, 0, 0)), 1}));
    EXPECT_EQ(covered[6].blendMode, 17);
    EXPECT_EQ(covered[6].blendParam, 190);
    int mode = 0;
    int param = 0;
    getBlendMode(&mode, &param);
    EXPECT_EQ(mode, 17);
    EXPECT_EQ(param, 255);

    // The upright layouts add the marker line.
    playSession.continueCount = 0;
    settings.screenLayout = 1;
    KitRecorder::calls().clear();
    drawFrameRateGauge();
    EXPECT_EQ(KitRecorder::callsOf("drawRectangle").size(), 7u);
}

}  // namespace
