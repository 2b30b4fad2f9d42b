// The shared draw callbacks: the state each draw is made in, the state each
// leaves behind, the damage blink, mirroring, the ring and the gauge strip.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {

// Calls the shared draw routines on one prepared mover and checks what reaches a recording kit in
// place of a screen. Each recorded call holds its arguments along with the blend mode and
// brightness in force, so a test can tell both what was drawn and in which state. Image handles
// here are 100 plus the frame index, so a handle names the frame it came from. Blend state, clip
// region, texture filter, shake offset and the redraw flag are global: a routine that left one
// changed would alter the draws after it, which is what the first test looks for.
constexpr int FRAMES[33] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116,
                            117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 132};

// The blend mode with its parameter, then the red, green and blue brightness. The defaulted
// comparison lets whole lists of draws be compared at once.
struct Blend {
    int mode, param, r, g, b;
    bool operator==(const Blend&) const = default;
};

class DrawCallbacks : public ::testing::Test {
protected:
    // Starts each test from the normal state, with a mover at (200, 100) showing handle 103. Its
    // angle of 0.5 differs from 0, so that a routine which drops the angle can be told from one
    // that keeps it.
    void SetUp() override {
        setBlendMode(BLEND_NORMAL, 255);
        setDrawBrightness(255, 255, 255);
        mover.images = FRAMES;
        mover.frame = 3;
        mover.x = 200;
        mover.y = 100;
        mover.scale = 1.0;
        mover.angle = 0.5;
        mover.state = MOVER_LIVE;
        mover.onDraw = drawMoverFramePlain;
        shakeOffset = {0, 0};
        bossRedrawPass = 0;
    }
    void TearDown() override {
        shakeOffset = {0, 0};
        bossRedrawPass = 0;
        playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
    }
    // The image handle and blend state of every image draw.
    static std::vector<std::pair<int, Blend>> draws() {
        std::vector<std::pair<int, Blend>> found;
        // Only scaled and rotated image draws are gathered. Gauge strips go through drawImagePart
        // and must be looked up by that name.
        for (const KitCall& c : KitRecorder::calls())
            if (c.op == "drawImageScaledRotatedF")
                found.push_back({int(c.args[4]), {c.blendMode, c.blendParam, c.red, c.green, c.blue}});
        return found;
    }
    // Needs at least one image draw on record, since back() has no meaning on an empty list. In
    // its arguments, 0 and 1 are the place, 2 the scale, 3 the angle, 4 the handle and 6 the
    // mirror flag.
    static KitCall lastDraw() { return KitRecorder::callsOf("drawImageScaledRotatedF").back(); }

    PlainLayoutScope plainLayout;
    KitRecorder recorder;
    CMover mover;
};

const Blend NORMAL = {17, 255, 255, 255, 255};
// The blink and the two flashes share a blend mode and differ in brightness alone. Which flash is
// drawn depends on whether the mover's age is even or odd.
const Blend RED_BLINK = {12, 255, 255, 0, 0};
const Blend FLASH_EVEN = {12, 255, 90, 90, 90};
const Blend FLASH_ODD = {12, 255, 20, 72, 128};

// Each case gets its own copy of the mover, so changes made by one prepare step do not reach the
// next.
TEST_F(DrawCallbacks, EachDrawsInItsStateAndLeavesTheNormalStateBehind) {
    struct Case {
        std::string name;
        std::function<void(CMover&)> prepare;
        std::function<void(CMover&)> draw;
        std::vector<Blend> expected;  // one per image draw
    };
    auto none = [](CMover&) {};
    auto hit = [](CMover& m) { m.hitThisFrame = 1; };
    auto hitOdd = [](CMover& m) { m.hitThisFrame = 1, m.age = 7; };
    // 90 / 30 gives a ratio of 3, which blinks every 30 frames, and an age of 60 falls on such a
    // frame.
    auto weak = [](CMover& m) { m.maxHp = 90, m.hp = 30, m.age = 60; };
    // The red tint takes its brightness off green and blue, 255 - 100 = 155, and adds a second
    // draw of strength 100; at 300 both stop at their limits, 0 and 255. The gauge case expects an
    // empty list because its parts are not image draws of the kind gathered, so it checks only the
    // state left behind.
    const std::vector<Case> cases = {
        {"plain", none, [](CMover& m) { drawMoverFramePlain(&m); }, {NORMAL}},
        {"shaken", none, [](CMover& m) { drawMoverFrameShaken(&m, 1); }, {NORMAL}},
        {"rotated", none, [](CMover& m) { drawMoverFrameRotated(&m); }, {NORMAL}},
        {"hit flash even", none, [](CMover& m) { drawHitFlash(&m); }, {FLASH_EVEN}},
        {"hit flash odd", hitOdd, [](CMover& m) { drawHitFlash(&m); }, {FLASH_ODD}},
        {"hit flash flip", none, [](CMover& m) { drawHitFlashFlip(&m, 1); }, {FLASH_EVEN}},
        {"damage flash healthy", none, [](CMover& m) { drawDamageFlash(&m); }, {NORMAL}},
        {"damage flash hit", hit, [](CMover& m) { drawDamageFlash(&m); }, {FLASH_EVEN}},
        {"damage flash weak", weak, [](CMover& m) { drawDamageFlash(&m); }, {RED_BLINK}},
        {"damage flash at, hit", hit, [](CMover& m) { drawDamageFlashAt(&m, 55, 1, 2, 0.5); }, {FLASH_EVEN}},
        {"damage flash at, weak", weak, [](CMover& m) { drawDamageFlashAt(&m, 55, 1, 2, 0.5); }, {RED_BLINK}},
        {"damage flash flip, weak", weak, [](CMover& m) { drawDamageFlashFlip(&m, 1); }, {RED_BLINK}},
        {"damage flash flip, hit", hit, [](CMover& m) { drawDamageFlashFlip(&m, 1); }, {FLASH_EVEN}},
        {"mirrored", [](CMover& m) { m.frame = 20; }, [](CMover& m) { drawDamageFlashMirrored(&m); }, {NORMAL}},
        {"with child", none, [](CMover& m) { drawDamageFlashWithChild(&m); }, {NORMAL}},
        {"additive rotated", [](CMover& m) { m.brightness = 77; },
         [](CMover& m) { drawAdditiveMoverFrameRotated(&m); }, {{2, 77, 255, 255, 255}}},
        {"overlay pass", none, [](CMover& m) { drawMoverOverlayPass(&m); }, {{11, 32, 255, 255, 255}}},
        {"overlay pass as its own draw", [](CMover& m) { m.onDraw = drawMoverOverlayPass; },
         [](CMover& m) { drawMoverOverlayPass(&m); }, {}},
        {"red tint", [](CMover& m) { m.brightness = 100; }, [](CMover& m) { drawRedTint(&m); },
         {{17, 255, 255, 155, 155}, {2, 100, 255, 155, 155}}},
        {"red tint saturated", [](CMover& m) { m.brightness = 300; }, [](CMover& m) { drawRedTint(&m); },
         {{17, 255, 255, 0, 0}, {2, 255, 255, 0, 0}}},
        {"pulsing image", none, [](CMover&) { drawPulsingImage(18, 5, 2, 10, 10, 1); }, {{2, 255, 255, 255, 255}}},
        {"ship glow", none, [](CMover&) { drawShipGlow(0, 10, 10, 1); }, {{2, 192, 255, 255, 255}}},
        {"ship ring", none,
         [](CMover&) {
             static CMyShip ship;
             // The reach has to be large enough for the ring to appear: at 40 it draws nothing.
             ship.lockRadius = 131;
             drawShipRingSprite(&ship);
         },
         {{2, 180, 255, 255, 255}}},
        {"gauge segments", none, [](CMover&) { drawGaugeSegments(8, 3, 4, 64, 9, 10, 10); }, {}},
    };
    for (const Case& c : cases) {
        CMover m = mover;
        c.prepare(m);
        KitRecorder::calls().clear();
        // The filter and a small region are set to values of the test's own, so a routine that
        // puts back some fixed default instead of what it found is caught.
        setTextureFilter(0);
        setDrawRegion(3, 4, 50, 60);
        int before[4], after[4];
        // The region is read back before the draw as well, so both sides of the comparison come
        // from the same getter.
        getDrawRegion(&before[0], &before[1], &before[2], &before[3]);
        c.draw(m);
        std::vector<Blend> got;
        for (const auto& d : draws()) got.push_back(d.second);
        EXPECT_EQ(got, c.expected) << c.name;
        int mode = 0, param = 0, r = 0, g = 0, b = 0;
        getBlendMode(&mode, &param);
        getDrawBrightness(&r, &g, &b);
        EXPECT_EQ((Blend{mode, param, r, g, b}), NORMAL) << c.name;
        EXPECT_EQ(getTextureFilter(), 0) << c.name;
        getDrawRegion(&after[0], &after[1], &after[2], &after[3]);
        EXPECT_TRUE(std::equal(before, before + 4, after)) << c.name;
    }
    // The loop ends with its filter and small region still in force, and SetUp resets neither.
    setTextureFilter(1);
    resetClip();
}

// The ratio is maximum over current hit points in whole numbers, and the red periods in the table
// fit 33 minus that ratio: 30 for 3, 13 for 20 and 3 for the cap of 30. So 90 / 31 gives 2 and
// never counts as weak, and -5 gives -20, which does not blink even at age 0.
TEST_F(DrawCallbacks, DamageBlinkPeriodFollowsTheHealthRatio) {
    struct Case {
        int maxHp, hp, age;
        bool red;
    };
    const Case cases[] = {
        {90, 30, 30, true},   // r = 3: every 30 frames
        {90, 30, 31, false},
        {90, 31, 30, false},  // r = 2: no blinking
        {100, 0, 3, true},    // HP 0 counts as 1: r capped at 30, every 3 frames
        {100, 0, 4, false},
        {100, 5, 13, true},   // r = 20: every 13 frames
        {100, -5, 0, false},  // a negative HP gives a negative ratio
    };
    for (const Case& c : cases) {
        KitRecorder::calls().clear();
        mover.maxHp = c.maxHp;
        mover.hp = c.hp;
        mover.age = c.age;
        drawDamageFlash(&mover);
        // Checked before the list is indexed, as reading the first draw of an empty list would be
        // undefined.
        ASSERT_EQ(draws().size(), 1u);
        EXPECT_EQ(draws()[0].second == RED_BLINK, c.red) << c.maxHp << "/" << c.hp << " age " << c.age;
    }
}

// All three routines see the same hit mover. During the redraw pass the plain one falls back to a
// normal draw, while the flipped and placed ones still flash.
TEST_F(DrawCallbacks, BossRedrawPassSilencesOnlyThePlainHitFlash) {
    mover.hitThisFrame = 1;
    bossRedrawPass = 1;
    drawDamageFlash(&mover);
    drawDamageFlashFlip(&mover, 0);
    drawDamageFlashAt(&mover, 55, 0, 0, 1);
    const auto d = draws();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].second, NORMAL);
    EXPECT_EQ(d[1].second, FLASH_EVEN);
    EXPECT_EQ(d[2].second, FLASH_EVEN);
}

// One mover is changed step by step, so the order of the calls matters: each expectation reads the
// latest draw only.
TEST_F(DrawCallbacks, ShakeOffsetsAndMirroredFrames) {
    shakeOffset = {3, 7};
    mover.shakeWithScreen = 1;
    drawMoverFramePlain(&mover);
    EXPECT_EQ(lastDraw().args[0], 203.0f);
    EXPECT_EQ(lastDraw().args[1], 107.0f);
    drawMoverFrameShaken(&mover, 1);  // the horizontal offset on both axes
    EXPECT_EQ(lastDraw().args[1], 103.0f);
    EXPECT_EQ(lastDraw().args[6], 1);
    drawMoverFrameRotated(&mover);  // shaking drops the angle
    EXPECT_EQ(lastDraw().args[1], 103.0f);
    EXPECT_EQ(lastDraw().args[3], 0.0);
    mover.shakeWithScreen = 0;
    drawMoverFrameRotated(&mover);
    EXPECT_EQ(lastDraw().args[3], 0.5);
    // The given place is relative to the mover, 200 + 10 and 100 + 20; the last argument is the
    // scale, and handle 55 replaces the mover's own frame.
    drawDamageFlashAt(&mover, 55, 10, 20, 0.25);
    EXPECT_EQ(lastDraw().args[0], 210.0f);
    EXPECT_EQ(lastDraw().args[1], 120.0f);
    EXPECT_EQ(lastDraw().args[2], 0.25);
    EXPECT_EQ(lastDraw().args[4], 55);

    // Frames above the middle one, 16, borrow the picture from the other side and flip it: 32 - 20
    // = 12. Frame 16 is drawn as it is. The mover's own frame must come back as 20, since later
    // code reads it.
    mover.frame = 20;
    drawDamageFlashMirrored(&mover);
    EXPECT_EQ(lastDraw().args[4], FRAMES[12]);
    EXPECT_EQ(lastDraw().args[6], 1);
    EXPECT_EQ(mover.frame, 20);
    mover.frame = 16;
    drawDamageFlashMirrored(&mover);
    EXPECT_EQ(lastDraw().args[4], FRAMES[16]);
    EXPECT_EQ(lastDraw().args[6], 0);

    // A copy with its images shifted by one serves as the child. It adds a second draw while it is
    // live and none once released, though the link to it still stands.
    CMover child = mover;
    child.images = FRAMES + 1;
    mover.children[0] = &child;
    for (int state : {MOVER_LIVE, MOVER_RELEASED}) {
        child.state = state;
        KitRecorder::calls().clear();
        drawDamageFlashWithChild(&mover);
        EXPECT_EQ(draws().size(), state == MOVER_LIVE ? 2u : 1u);
    }
}

// Nine ages run up the five cells and back down. Cell 4 shows at ages 4 and 5, the second time
// mirrored, as are the cells after it. A reach of 131 gives a scale of 0.5.
TEST_F(DrawCallbacks, ShipRingPingPongsItsCellsAndScalesWithTheReach) {
    for (int i = 0; i < 5; ++i) test6Slots[i] = 300 + i;
    CMyShip ship;
    ship.x = 300;
    ship.y = 400;
    ship.lockRadius = 40;
    drawShipRingSprite(&ship);
    EXPECT_TRUE(draws().empty());
    ship.lockRadius = 131;
    const int cells[9] = {0, 1, 2, 3, 4, 4, 3, 2, 1};
    for (int age = 0; age < 9; ++age) {
        ship.age = age;
        drawShipRingSprite(&ship);
        EXPECT_EQ(lastDraw().args[4], 300 + cells[age]) << age;
        EXPECT_EQ(lastDraw().args[6], age >= 5 ? 1 : 0) << age;
        EXPECT_EQ(lastDraw().args[2], 0.5);
        EXPECT_EQ(lastDraw().blendParam, 180);
    }
    // With two ships playing, the ring is drawn at half strength, 90 instead of 180.
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_PLAYING;
    drawShipRingSprite(&ship);
    EXPECT_EQ(lastDraw().blendParam, 90);
    for (int& slot : test6Slots) slot = 0;
}

// A value of 50 out of 100 fills half of the 64 pixels, so both parts are 32 wide, and the place
// is cut to (20, 30). With a scroll of 3 in a height of 10, the first 7 source rows go to y 33 and
// the last 3 wrap to y 30, together covering the strip without a gap.
TEST_F(DrawCallbacks, GaugeStripScrollsAndWraps) {
    const int savedFrame = frameCounter;
    frameCounter = 7;  // h = 3
    drawGaugeSegments(10, 50, 100, 64, 9, 20.9, 30.2);
    const auto rects = KitRecorder::callsOf("drawImagePart");
    ASSERT_EQ(rects.size(), 2u);
    // x, y, srcX, srcY, width, height
    EXPECT_EQ(std::vector<double>(rects[0].args.begin(), rects[0].args.begin() + 6),
              (std::vector<double>{20, 33, 0, 0, 32, 7}));
    EXPECT_EQ(std::vector<double>(rects[1].args.begin(), rects[1].args.begin() + 6),
              (std::vector<double>{20, 30, 0, 7, 32, 3}));
    KitRecorder::calls().clear();
    drawGaugeSegments(10, 0, 100, 64, 9, 0, 0);  // empty: two rectangles of width 0
    for (const KitCall& c : KitRecorder::callsOf("drawImagePart")) EXPECT_EQ(c.args[4], 0);
    KitRecorder::calls().clear();
    drawGaugeSegments(0, 5, 0, 64, 9, 0, 0);  // no height or maximum: nothing, not a division by zero
    EXPECT_TRUE(KitRecorder::callsOf("drawImagePart").empty());
    frameCounter = savedFrame;
}

}  // namespace
