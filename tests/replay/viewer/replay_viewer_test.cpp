// The viewer's controls: ticks per displayed frame, the skip mark, the guide
// moved by the stick inside its layout's bounds, its default places and the
// idle fade of the horizontal strip.
#include <gtest/gtest.h>

#include "core/input/input.hpp"
#include "core/settings/settings.hpp"
#include "platform/loading.hpp"
#include "replay/replay.hpp"
#include "platform/machine/load_queue.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {

// Feeds held-button words to the replay viewer's controls and checks the ticks they give, the held
// flags, the guide's position and its idle count; a second fixture draws the guide into a recorder
// and counts the draw calls. All of this works on global state, so the fixtures keep copies and
// put them back. Tests call placeInputDisplay before relying on a position or an idle count, since
// it sets the place from the current layout and style and zeroes the count.
constexpr int FREEZE = 0x10;
constexpr int FAST = 0x20;
// These three are single, separate bits, so held words can combine them: FREEZE | FAST is 0x30.
constexpr int SKIP = 0x40;

class ReplayViewer : public ::testing::Test {
protected:
    void SetUp() override {
        keptInput_ = inputRecords[1];
        keptLayout_ = settings.screenLayout;
        keptSession_ = replaySession;
        keptViewer_ = viewerState;
        // A fresh session also drops replaySkipUsed, which otherwise stays set once a skip has
        // run.
        replaySession = ReplaySession{};
        // Makes record 1 the one whose buttons count; the button assignments below go into that
        // same record.
        replaySession.replayViewer = 1;
        inputRecords[1] = InputRecord{};
        inputRecords[1].playButton1 = FREEZE;
        inputRecords[1].playButton2 = FAST;
        inputRecords[1].playButton3 = SKIP;
        settings.screenLayout = 0;
    }
    void TearDown() override {
        inputRecords[1] = keptInput_;
        settings.screenLayout = keptLayout_;
        replaySession = keptSession_;
        viewerState = keptViewer_;
    }
    // One call stands for one displayed frame: it replaces the whole held word and returns how
    // many game ticks that frame should run.
    int withHeld(std::uint32_t word) {
        inputRecords[1].current = word;
        return readReplayViewerControls();
    }

private:
    InputRecord keptInput_;
    int keptLayout_ = 0;
    ReplaySession keptSession_;
    ViewerState keptViewer_;
};

TEST_F(ReplayViewer, HeldControlsGiveTheirTicksAndTheLaterOneWins) {
    struct Case {
        const char* what;
        std::uint32_t held;
        int ticks;
        unsigned char skipUsed;
    };
    // Ticks are 1 with nothing held, 0 for freeze, 4 for fast and 32 for skip. Later controls
    // override earlier ones, so FREEZE | FAST gives 4, not 0.
    const Case cases[] = {
        {"nothing", 0, 1, 0},
        {"freeze", FREEZE, 0, 0},
        {"fast", FAST, 4, 0},
        {"skip", SKIP, 32, 1},
        {"freeze and fast", FREEZE | FAST, 4, 0},
        {"fast and skip", FAST | SKIP, 32, 1},
        {"the other player's buttons do not count", 0, 1, 0},
    };
    for (const Case& c : cases) {
        // The mark is sticky, so without this reset the cases after "skip" would inherit its 1.
        replaySession.replaySkipUsed = 0;
        inputRecords[0].current = FREEZE;  // player 1 is not the viewer
        EXPECT_EQ(withHeld(c.held), c.ticks) << c.what;
        EXPECT_EQ(replaySession.replaySkipUsed, c.skipUsed) << c.what;
        // The held flags follow the buttons, not the outcome: with freeze and fast together,
        // freeze still counts as held although 4 ticks run.
        EXPECT_EQ(viewerState.viewerFreezeHeld, (c.held & FREEZE) != 0) << c.what;
        EXPECT_EQ(viewerState.viewerSkipHeld, (c.held & SKIP) != 0) << c.what;
    }
    // Setup keeps a copy of record 1 alone, so the word put into record 0 has to be cleared here.
    inputRecords[0].current = 0;
    // The skip mark stays for the rest of the program.
    withHeld(SKIP);
    withHeld(0);
    EXPECT_EQ(replaySession.replaySkipUsed, 1);
}

TEST_F(ReplayViewer, FastAndSkipWaitForPendingLoads) {
    // One load that cannot finish while the loader thread is held.
    load_queue::holdWork(true);
    load_queue::submit({[] {}, [] {}});
    ASSERT_GT(countPendingLoads(), 0);
    // With a load pending, fast and skip drop to the ordinary 1 tick while their held flags are
    // still set. The skip mark stays 0 because no skip took place.
    EXPECT_EQ(withHeld(FAST), 1);
    EXPECT_EQ(viewerState.viewerFastHeld, 1);
    EXPECT_EQ(withHeld(SKIP), 1);
    EXPECT_EQ(viewerState.viewerSkipHeld, 1);
    EXPECT_EQ(replaySession.replaySkipUsed, 0);
    // Freeze is not subject to the wait, and the blocked skip no longer overrides it.
    EXPECT_EQ(withHeld(FREEZE | SKIP), 0);
    // The loader is let go first, and finishDone then has to bring the pending count to 0 before
    // skip gets its 32 ticks again.
    load_queue::holdWork(false);
    load_queue::finishDone(true);
    EXPECT_EQ(countPendingLoads(), 0);
    EXPECT_EQ(withHeld(FREEZE | SKIP), 32);
}

TEST_F(ReplayViewer, StickMovesTheGuideInsideTheLayoutBounds) {
    struct Case {
        int layout;
        double minX, maxX, minY, maxY;
    };
    for (const Case c : {Case{0, -96, 822, -40, 520}, Case{3, -96, 822, -40, 520}, Case{1, 92, 611, -68, 529},
                         Case{2, 92, 611, -68, 529}, Case{4, 92, 698, -172, 745}, Case{5, 92, 698, -172, 745}}) {
        settings.screenLayout = c.layout;
        placeInputDisplay();
        // More than enough to reach the edge from anywhere: 600 frames at 3 px make 1800 px, while
        // the widest range is 822 + 96 = 918.
        for (int i = 0; i < 600; ++i) withHeld(INPUT_RIGHT | INPUT_DOWN);
        EXPECT_EQ(viewerState.inputDisplayX, c.maxX) << "layout " << c.layout;
        EXPECT_EQ(viewerState.inputDisplayY, c.maxY) << "layout " << c.layout;
        for (int i = 0; i < 600; ++i) withHeld(INPUT_LEFT | INPUT_UP);
        EXPECT_EQ(viewerState.inputDisplayX, c.minX) << "layout " << c.layout;
        EXPECT_EQ(viewerState.inputDisplayY, c.minY) << "layout " << c.layout;
    }
    settings.screenLayout = 0;
    placeInputDisplay();
    // Layout 0 starts the guide at x 533, so one frame to the left gives 530.
    withHeld(INPUT_LEFT);
    EXPECT_EQ(viewerState.inputDisplayX, 530);  // 3 px a frame
}

TEST_F(ReplayViewer, DefaultPlacesByStyleAndLayout) {
    struct Case {
        int layout;
        unsigned char superPlay;
        double x, y;
    };
    const Case cases[] = {{0, 0, 533, 443}, {3, 1, 620, 380}, {1, 0, 361, 445}, {2, 1, 493, 446},
                          {4, 0, 410, 560}, {4, 1, 410, 650}, {5, 0, 312, 560}, {5, 1, 310, 650}};
    for (const Case& c : cases) {
        settings.screenLayout = c.layout;
        replaySession.replayFromSuperPlayList = c.superPlay;
        // A non-zero count beforehand, so the 0 checked below must come from placeInputDisplay.
        viewerState.viewerIdleFrames = 99;
        placeInputDisplay();
        EXPECT_EQ(viewerState.inputDisplayX, c.x) << c.layout << "/" << int{c.superPlay};
        EXPECT_EQ(viewerState.inputDisplayY, c.y) << c.layout << "/" << int{c.superPlay};
        EXPECT_EQ(viewerState.viewerIdleFrames, 0);
    }
}

TEST_F(ReplayViewer, IdleGuideFadesAfter206FramesAndReturnsAtOnce) {
    placeInputDisplay();
    // Placing the guide zeroed the count, so 206 empty frames bring it to exactly 206, the last
    // one at full alpha.
    for (int i = 0; i < 206; ++i) withHeld(0);
    EXPECT_EQ(viewerState.viewerIdleFrames, 206);
    EXPECT_EQ(inputDisplayAlpha(viewerState.viewerIdleFrames), 255);
    EXPECT_EQ(inputDisplayAlpha(207), 252);
    // These bring the count to 270. Falling from 252 at 207 to 0 by 270 is 4 a frame over 63
    // frames.
    for (int i = 0; i < 64; ++i) withHeld(0);
    EXPECT_EQ(inputDisplayAlpha(viewerState.viewerIdleFrames), 0);
    withHeld(FREEZE);  // a control held
    EXPECT_EQ(viewerState.viewerIdleFrames, 0);
    // Lets the count rise to 1 first, so the 0 after the move is a real reset.
    withHeld(0);
    withHeld(INPUT_UP);  // the guide moved
    EXPECT_EQ(viewerState.viewerIdleFrames, 0);
    // Pressed against the edge the guide does not move: idle.
    settings.screenLayout = 0;
    // 822 is the right bound of layout 0. The count is 0 at this point, so one frame of pushing
    // without movement makes it 1.
    viewerState.inputDisplayX = 822;
    withHeld(INPUT_RIGHT);
    EXPECT_EQ(viewerState.viewerIdleFrames, 1);
}

}  // namespace

namespace {

class ReplayGuideDraw : public ReplayViewer {
protected:
    void SetUp() override {
        ReplayViewer::SetUp();
        keptState_ = replayState;
        keptPlacement_ = layoutPlacement;
        // The guide is drawn while recorded events are active; with this at 0 the draw yields
        // nothing.
        replayState.replayEventsActive = 1;
    }
    void TearDown() override {
        replayState = keptState_;
        layoutPlacement = keptPlacement_;
        ReplayViewer::TearDown();
    }
    // Draw calls of one guide draw, and the large layouts' scale inside it.
    std::size_t drawCalls() {
        KitRecorder recorder;
        drawReplayInputOverlay();
        std::size_t n = 0;
        // rfind with position 0 matches at the very start or not at all, so this counts calls
        // whose name begins with "draw" and passes over the others.
        for (const KitCall& call : KitRecorder::calls()) n += call.op.rfind("draw", 0) == 0;
        return n;
    }

private:
    ReplayState keptState_;
    LayoutPlacement keptPlacement_{};
};

TEST_F(ReplayGuideDraw, StripFadesWhenIdleButTheSuperPlayStyleStaysAndTheDemonstrationHasNone) {
    placeInputDisplay();
    const std::size_t shown = drawCalls();
    EXPECT_GT(shown, 0u);
    // At 270 idle frames the alpha is 0, and the draw then issues no calls rather than transparent
    // ones.
    viewerState.viewerIdleFrames = 270;
    EXPECT_EQ(drawCalls(), 0u);
    // The idle count is still 270 here, so drawing again shows that this style ignores it.
    replaySession.replayFromSuperPlayList = 1;
    EXPECT_GT(drawCalls(), 0u);
    replayState.replayEventsActive = 0;  // the slot stream: no guide
    EXPECT_EQ(drawCalls(), 0u);
    // Upright layouts draw the guide at scale 1.6 and return to 2.016.
    replayState.replayEventsActive = 1;
    settings.screenLayout = 4;
    // Neither 1.6 nor 2.016, so the check shows that the draw sets 2.016 itself and does not put
    // back the value it found.
    layoutPlacement.scaleLarge = 2.5;
    drawCalls();
    EXPECT_EQ(layoutPlacement.scaleLarge, 2.016);
}

}  // namespace
