// The select drawing's lasting effects: exactly 100 numbers drawn from the
// game's generator every frame on every page (alpha first, then the line),
// the countdown it shows, and the cleared TYPE-Z' while TYPE-Z is locked.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/sim/sim.hpp"
#include "frontend/select/select.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/menu_fixture.hpp"

namespace {

// Checks what one call of drawSelectScreen leaves behind, without running game frames. Each test
// spawns the select object, takes it from record 0 of the UI task pool, sets its page callback or
// the session fields and draws. The results are read from the generator's draw counter, a
// KitRecorder or the session itself. The session, generator and layout placement are globals, so
// the fixture saves them after the base setup and puts them back before the base teardown.
class SelectDrawTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        savedSession = playSession;
        savedGenerator = randomGenerator;
        savedPlacement = layoutPlacement;
        seedRandom(12345);
    }
    void TearDown() override {
        playSession = savedSession;
        randomGenerator = savedGenerator;
        layoutPlacement = savedPlacement;
        MenuTest::TearDown();
    }
    PlaySession savedSession;
    RandomGenerator savedGenerator;
    LayoutPlacement savedPlacement;
};

TEST_F(SelectDrawTest, EveryPageDrawsExactlyOneHundredNumbersAFrame) {
    playSession.joinStates = {JOIN_JOINING, JOIN_JOINING};
    spawnModeSelectScreen();
    CMover* s = &world.uiTaskPool.records[0];
    // Guards the assumption that the spawned object lands in record 0; the other tests here rely
    // on it too.
    ASSERT_EQ(s->onDraw, drawSelectScreen);
    const MoverCallback pages[] = {updateModeSelectOpening, updateModePage, updateModeToShipPause, updateShipPage,
                                   updateShipSelectClosing};
    for (int layout : {0, 1, 4}) {
        settings.screenLayout = layout;
        for (MoverCallback page : pages) {
            for (int mode = 0; mode < 4; ++mode) {
                // The callback is only stored, never run, so the object stays as spawned between
                // the drawings and just the page, mode and layout vary.
                s->onUpdate = page;
                playSession.gameMode = static_cast<GameMode>(mode);
                // The counter runs on from drawing to drawing, so the check is on the difference.
                const std::uint64_t before = randomGenerator.drawCount;
                drawSelectScreen(s);
                EXPECT_EQ(randomGenerator.drawCount - before, 100u) << "layout " << layout << " mode " << mode;
            }
        }
    }
}

// Each scan line takes its alpha from the first draw and its height from the
// second: b - 19 .. b + 20 and 1 .. 479.
TEST_F(SelectDrawTest, EachScanLineDrawsItsAlphaBeforeItsHeight) {
    settings.screenLayout = 0;
    playSession.joinStates = {JOIN_JOINING, JOIN_OUT};
    spawnModeSelectScreen();
    CMover* s = &world.uiTaskPool.records[0];
    playSession.gameMode = GAME_MODE_UNLIMITED;  // base 60
    // Seeded after the spawn and directly before the drawing, so the replay below starts from the
    // same generator state.
    seedRandom(777);
    std::vector<KitCall> lines;
    {
        KitRecorder recorder;
        drawSelectScreen(s);
        // Keeps horizontal segments more than 600 wide, which leaves out shorter or slanted lines.
        // They are copied because they are read after the recorder is gone.
        for (const KitCall& c : recorder.calls())
            if (c.op == "drawLineSegment" && c.args[1] == c.args[3] && c.args[2] - c.args[0] > 600) lines.push_back(c);
    }
    ASSERT_GE(lines.size(), 50u);
    seedRandom(777);
    for (int i = 0; i < 50; ++i) {
        // The replay must draw in the same order as the screen: swapping these two lines would
        // shift every value. 80 is base 60 plus 20, and the draw takes at most 39 off it, down to
        // 41.
        const int alpha = 80 + randomUpTo(-40);
        const int y = 480 + randomUpTo(-480);
        EXPECT_EQ(lines[i].blendMode, BLEND_ADD);
        EXPECT_EQ(lines[i].blendParam, alpha) << i;
        EXPECT_EQ(lines[i].args[1], y) << i;
        EXPECT_GE(alpha, 41);
        EXPECT_LE(alpha, 80);
        EXPECT_GE(y, 1);
        EXPECT_LE(y, 479);
    }
}

TEST_F(SelectDrawTest, TheCountdownShowsWholeSecondsLeftOfTheLimit) {
    struct Case {
        int age, shown;
    };
    // The cases follow (1260 - age) / 60 in whole numbers: age 1 leaves 1259 frames and shows 20,
    // age 1201 leaves 59 and shows 0.
    for (const Case& c : {Case{0, 21}, Case{1, 20}, Case{60, 20}, Case{61, 19}, Case{1200, 1}, Case{1201, 0},
                          Case{1300, 0}})
        EXPECT_EQ(selectCountdownValue(c.age), c.shown) << c.age;
}

TEST_F(SelectDrawTest, TheShipPageDrawingClearsTypeZPrimeWhileTypeZIsLocked) {
    playSession.joinStates = {JOIN_JOINING, JOIN_OUT};
    spawnModeSelectScreen();
    CMover* s = &world.uiTaskPool.records[0];
    s->onUpdate = updateShipPage;
    for (int stars : {2999999, 3000000}) {
        settings.playStatistics.lifetimeStarCount = stars;
        // Set again on each turn, because the drawing at 2,999,999 stars has just cleared it.
        playSession.typeZPrimeSelected = 1;
        drawSelectScreen(s);
        EXPECT_EQ(playSession.typeZPrimeSelected, stars == 3000000 ? 1 : 0) << stars;
    }
}

}  // namespace
