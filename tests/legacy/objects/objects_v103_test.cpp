// The legacy viewer's object pictures: the boss warning's older cuts, the
// ship icon without skins, the idle panel without the replay caption, and
// the stage-5 opening at every entry point.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "legacy/legacy.hpp"
#include "player/ship/ship.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/stage_fixture.hpp"

namespace {

// Checks the legacy object pictures by the draw calls they make and by the values that choose
// them, without rendering anything. The fixtures put marker numbers such as 700 or 800 into the
// global image slots, the drawing functions run under a KitRecorder, and the tests pick out the
// recorded calls that carry those numbers. Slots and session state are saved first and put back at
// the end. Where a test compares the two programs, the game's result is taken before the legacy
// form is switched on.
struct Cut {
    double x, y, sourceX, width;
};

class BossWarningCutsV103 : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        std::memcpy(kept_, warning2WorldSlots, sizeof kept_);
        keptLine_ = lightLineSlots[0];
        for (int i = 0; i < 4; ++i) warning2WorldSlots[i] = 700 + i;
        lightLineSlots[0] = 710;
    }
    void TearDown() override {
        std::memcpy(warning2WorldSlots, kept_, sizeof kept_);
        lightLineSlots[0] = keptLine_;
        StageState::TearDown();
    }
    // The warning object at its age, its sweep counter and its y.
    static CMover warningAt(int age) {
        // Starts from a zeroed object and sets the fields by hand, with no update run. The
        // fraction in y is deliberate: the end caps must land on 140, which shows truncation,
        // where rounding would give 141.
        CMover w{};
        w.age = age;
        w.timer = 150;
        w.y = 140.75;
        w.onUpdate = updateBossWarning;
        w.alpha = 100;
        w.scale = 1;
        return w;
    }
    // The cuts of one of the warning sheet's frames.
    static std::vector<Cut> cutsOf(int frame) {
        std::vector<Cut> cuts;
        for (const KitCall& call : KitRecorder::callsOf("drawImagePart"))
            if (call.args[6] == 700 + frame) cuts.push_back({call.args[0], call.args[1], call.args[2], call.args[4]});
        return cuts;
    }
    int kept_[4];
    int keptLine_ = 0;
};

TEST_F(BossWarningCutsV103, TheRunningBandIsFourCutsOfItsOffsetAndAtAge19They380And0Wide) {
    PlainLayoutScope plain;
    struct Case {
        int age;
        int b;
    };
    // The offsets fit 20 pixels a frame, wrapped at 380: age 5 gives 100, age 19 gives 380 and so
    // 0, and age 30 gives 600 - 380 = 220.
    for (const Case c : {Case{19, 0}, Case{5, 100}, Case{30, 220}}) {
        CMover w = warningAt(c.age);
        KitRecorder recorder;
        drawBossWarningV103(&w);
        const std::vector<Cut> stripe = cutsOf(BOSS_WARNING_STRIPE_FRAME);
        ASSERT_EQ(stripe.size(), 4u) << "age " << c.age;
        const double b = c.b;
        // Each row is a 380-wide strip split where it wraps, and the two rows run in opposite
        // directions. With b = 100 the row at y 104 fills 270 to 550 from source 0 and 170 to 270
        // from source 280; the row at y 94 fills 170 to 450 from source 100 and 450 to 550 from
        // source 0. With b = 0 two cuts are 0 wide but still drawn, so the count stays four.
        const Cut expected[4] = {{170 + b, 104, 0, 380 - b}, {170, 104, 380 - b, b}, {170, 94, b, 380 - b}, {550 - b, 94, 0, b}};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(stripe[k].x, expected[k].x) << "age " << c.age << " cut " << k;
            EXPECT_EQ(stripe[k].y, expected[k].y) << "age " << c.age << " cut " << k;
            EXPECT_EQ(stripe[k].sourceX, expected[k].sourceX) << "age " << c.age << " cut " << k;
            EXPECT_EQ(stripe[k].width, expected[k].width) << "age " << c.age << " cut " << k;
        }
        // The bands: one 380-wide cut at x 170 a row, in both blends.
        const std::vector<Cut> bands = cutsOf(BOSS_WARNING_BAND_FRAME);
        ASSERT_EQ(bands.size(), 4u) << "age " << c.age;
        for (const Cut& band : bands) {
            EXPECT_EQ(band.x, 170);
            EXPECT_EQ(band.width, 380);
        }
    }
    // The game's own: 383 and 2 wide at age 19 would be its cuts; here it has its own running band.
    CMover w = warningAt(19);
    KitRecorder recorder;
    // This fixture never switches the program form, so the shared draw function uses the game's
    // cuts here, on the same object state as the age 19 case.
    drawBossWarning(&w);
    EXPECT_NE(cutsOf(BOSS_WARNING_BAND_FRAME).size(), 4u) << "the game cuts each band twice";
}

TEST_F(BossWarningCutsV103, TheEndCapsAreDrawnCentredAndAgainWithThePulsingText) {
    PlainLayoutScope plain;
    // The pulsing text shows from age 91 to 419 inclusive, so 91 and 419 test both ends, 420 the
    // first age after it and 50 an age well before.
    for (const int age : {50, 91, 419, 420}) {
        CMover w = warningAt(age);
        KitRecorder recorder;
        drawBossWarningV103(&w);
        std::vector<KitCall> caps;
        for (const KitCall& call : KitRecorder::calls())
            for (double a : call.args)
                if (a == 710) caps.push_back(call);
        const bool pulsing = age >= 91 && age <= 419;
        ASSERT_EQ(caps.size(), pulsing ? 4u : 2u) << "age " << age;
        // The timer of 150 places both caps: the left at x 131, y 90 and the right at x 590, y
        // 197. The second pair is only counted and checked for its blend.
        EXPECT_EQ(caps[0].args[0], 150 - 19) << "left cap at t - 19";
        EXPECT_EQ(caps[0].args[1], 140 - 50) << "at y truncated - 50";
        EXPECT_EQ(caps[1].args[0], 740 - 150);
        EXPECT_EQ(caps[1].args[1], 140 + 57);
        for (const KitCall& cap : caps) EXPECT_EQ(cap.blendParam, 200) << "additive, alpha 200";
    }
}

TEST(ShipIconV103, TheShotTypeHasNoSkinOffset) {
    const PlaySession kept = playSession;
    CMyShip ship{};
    struct Case {
        ShipType type;
        unsigned char zPrime;
        int variant;
        int legacy;
        int game;
    };
    const Case cases[] = {
        {SHIP_TYPE_I, 0, 1, 0, 5},   {SHIP_TYPE_III, 0, 2, 2, 7}, {SHIP_TYPE_II, 1, 0, 1, 1},
        {SHIP_TYPE_Z, 1, 0, 4, 4},   {SHIP_TYPE_Z, 0, 2, 3, 3},   {SHIP_TYPE_I, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ship.shipType = c.type;
        playSession.typeZPrimeSelected = c.zPrime;
        playSession.shipImageVariant = c.variant;
        EXPECT_EQ(shotTypeOfShipV103(&ship), c.legacy) << c.type << " " << int(c.zPrime) << " " << c.variant;
        EXPECT_EQ(shotTypeOfShip(&ship), c.game);
    }
    playSession = kept;
}

TEST(StageScriptsV103, TheStage5OpeningSpawnsAtEveryEntryPointInTheViewerOnly) {
    for (const int entry : {0, 1, 2}) {
        EXPECT_EQ(stage5OpeningSpawns(entry), entry == 0) << "the game, entry " << entry;
        // Scoped to one pass of the loop, so the form is back to the game's before the next
        // entry's first check.
        ProgramFormScope form(LEGACY_PROGRAM);
        EXPECT_TRUE(stage5OpeningSpawns(entry)) << "the viewer, entry " << entry;
    }
}

class IdlePanelV103 : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        std::memcpy(kept_, coinstatusSlots, sizeof kept_);
        for (int i = 0; i < 8; ++i) coinstatusSlots[i] = 800 + i;
        session_ = replaySession;
        replaySession.replayMode = REPLAY_PLAYBACK;
        playSession.joinStates[0] = JOIN_PLAYING;
        playSession.joinStates[1] = JOIN_ABSENT;
    }
    void TearDown() override {
        std::memcpy(coinstatusSlots, kept_, sizeof kept_);
        replaySession = session_;
        StageState::TearDown();
    }
    static int captionDraws() {
        int n = 0;
        // Slot 7 holds 807, the caption's marker. The sum counts matching arguments, one for each
        // caption draw.
        for (const KitCall& call : KitRecorder::calls())
            for (double a : call.args) n += a == 807;
        return n;
    }
    int kept_[8];
    ReplaySession session_;
};

TEST_F(IdlePanelV103, WatchingAOnePlayerReplayTheSecondPanelScrollsNoCaption) {
    PlainLayoutScope plain;
    {
        KitRecorder recorder;
        drawHudBottomBar();
        EXPECT_EQ(captionDraws(), 2) << "the game scrolls the replay caption twice";
    }
    ProgramFormScope form(LEGACY_PROGRAM);
    KitRecorder recorder;
    drawHudBottomBar();
    EXPECT_EQ(captionDraws(), 0);
}

}  // namespace
