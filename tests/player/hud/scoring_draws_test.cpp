// The scoring draws pick the right cells, passes and blend modes, and leave
// blend mode 17 at 255 with white brightness behind them.
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/world/world.hpp"
#include "player/hud/hud.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/scoring_fixture.hpp"

namespace {

class ScoringDraws : public ScoringState {
protected:
    void SetUp() override {
        ScoringState::SetUp();
        // The three bases lie far enough apart that an image number alone tells its sheet, its set
        // and its cell. For example, 1038 is 1000 + 2 x 13 + 12: cell 12 of set 2 on the lock-rate
        // sheet.
        fill(lockRateBigDigitSlots, 1000);
        fill(breakRateFont01Slots, 2000);
        fill(itemGetDigitSlots, 3000);
        // Starts from the state that expectNormalStateRestored checks for, so a mismatch after a
        // draw comes from that draw and not from an earlier test.
        setBlendMode(BLEND_NORMAL, 255);
        setDrawBrightness(255, 255, 255);
    }
    void TearDown() override {
        // With numbering off, the base itself goes into each entry, so the shared slot arrays end
        // up holding zeros rather than made-up image numbers.
        fill(lockRateBigDigitSlots, 0, false);
        fill(breakRateFont01Slots, 0, false);
        fill(itemGetDigitSlots, 0, false);
        frameCounter = 0;
        ScoringState::TearDown();
    }
    // The array length is deduced from the argument, so the whole slot array is filled and no
    // count has to be kept in step with it.
    template <int N>
    static void fill(int (&slots)[N], int base, bool numbered = true) {
        for (int i = 0; i < N; ++i) slots[i] = numbered ? base + i : base;
    }
};

struct Drawn {
    int image;
    int blendMode;
    int blendParam;
};

// A sign cell of the three sets the fixture numbers (10 digits, then signs).
bool isSignCell(int image) {
    // The sheets hold 4 sets of 13 cells, 10 sets of 14 and a single set of 16. The remainder
    // gives the cell within its set, and cells 0 to 9 are digits: 2026 leaves 26 % 14 = 12, a
    // sign.
    if (image >= 1000 && image < 1052) return (image - 1000) % 13 >= 10;
    if (image >= 2000 && image < 2140) return (image - 2000) % 14 >= 10;
    if (image >= 3000 && image < 3016) return image - 3000 >= 10;
    return false;
}

// The sign cells drawn (prefixes, separators); the digits are the number
// drawing's own business.
std::vector<Drawn> imagesDrawn() {
    std::vector<Drawn> out;
    for (const KitCall& c : KitRecorder::callsOf("drawImageScaledRotatedF")) {
        // This call carries its image in the fifth argument. The blend mode and parameter come
        // from the recorded call, so they are those in force at that draw, not those left at the
        // end.
        const int image = static_cast<int>(c.args[4]);
        if (isSignCell(image)) out.push_back({image, c.blendMode, c.blendParam});
    }
    return out;
}

void expectNormalStateRestored() {
    int mode = 0, param = 0, r = 0, g = 0, b = 0;
    getBlendMode(&mode, &param);
    getDrawBrightness(&r, &g, &b);
    EXPECT_EQ(mode, BLEND_NORMAL);
    EXPECT_EQ(param, 255);
    // With channels limited to 0 to 255, the sum reaches 765 only when red, green and blue are all
    // at 255.
    EXPECT_EQ(r + g + b, 3 * 255);
}

TEST_F(ScoringDraws, LockOnCounterDrawsPrefixAndSeparatorOfTheFrameSet) {
    showLockOnCounter(9);  // 3.6
    frameCounter = 6;      // frame set 2
    {
        KitRecorder recorder;
        drawLockOnCounter();
        const std::vector<Drawn> drawn = imagesDrawn();
        ASSERT_EQ(drawn.size(), 2u);
        // The order matters here: the prefix, cell 12 of set 2 (1038), is drawn before the
        // separator, cell 10 (1036).
        EXPECT_EQ(drawn[0].image, 1000 + 2 * 13 + 12);
        EXPECT_EQ(drawn[1].image, 1000 + 2 * 13 + 10);
        EXPECT_EQ(drawn[0].blendMode, BLEND_ALPHA_X4);
        const auto prefixXOf = [] {
            for (const KitCall& c : KitRecorder::callsOf("drawImageScaledRotatedF"))
                if (static_cast<int>(c.args[4]) == 1000 + 2 * 13 + 12) return c.args[0];
            return 0.0;
        };
        const double prefixX = prefixXOf();
        scoreLinks.lockOnCounterObject->lockCount1P = 120;  // a two-digit whole part moves the prefix left
        // prefixXOf returns the first match in the recorded list, so the earlier calls must go or
        // it would find the old position again.
        KitRecorder::calls().clear();
        drawLockOnCounter();
        EXPECT_LT(prefixXOf(), prefixX);
    }
    expectNormalStateRestored();
}

TEST_F(ScoringDraws, RatePopupPassesFollowTheBreakState) {
    struct Case {
        const char* name;
        int mode;
        int breakState;
        int age;
        std::vector<int> passModes;  // the sign image's blend mode per pass
    };
    // The plain pass comes first and the additive ones follow. A break adds one at age 3 but none
    // at age 4, and a double break adds two at age 6.
    const Case cases[] = {
        {"one pass", 1, BREAK_OFF, 3, {BLEND_NORMAL}},
        {"break, age a multiple of 3", 1, BREAK_ON, 3, {BLEND_NORMAL, BLEND_ADD}},
        {"break, other ages", 1, BREAK_ON, 4, {BLEND_NORMAL}},
        {"double break", 1, DOUBLE_BREAK_ON, 6, {BLEND_NORMAL, BLEND_ADD, BLEND_ADD}},
        {"TIME ATTACK draws nothing", 3, DOUBLE_BREAK_ON, 6, {}},
    };
    for (const Case& c : cases) {
        resetScoringWords();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        scoreCounters.levelCounter = 40;
        CMover enemy;
        initMoverAt(&enemy, nullptr, 300, 200, 0, 0);
        spawnRatePopup(&enemy, false, false, 0);
        // Reading the first record relies on the spawn having filled it, which is why the scoring
        // state is reset at the start of each case.
        CMover* p = &world.scoreStarPoolA.records[0];
        // Break state and age are set after the spawn and onDraw is called directly, so the draw
        // sees exactly these values with no frame update in between.
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        p->age = c.age;
        KitRecorder recorder;
        p->onDraw(p);
        const std::vector<Drawn> drawn = imagesDrawn();
        ASSERT_EQ(drawn.size(), c.passModes.size()) << c.name;
        // Five sets take turns over ten ages, two ages to a set. Age 3 gives set 1 and image 2026,
        // age 4 gives set 2 and 2040, age 6 gives set 3 and 2054.
        const int set = (c.age % 10) / 2;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].image, 2000 + set * 14 + 12) << c.name;
            EXPECT_EQ(drawn[i].blendMode, c.passModes[i]) << c.name;
        }
        expectNormalStateRestored();
    }
}

TEST_F(ScoringDraws, RatePopupShowsTheCountersValueBesideIt) {
    showCounterValue(48);
    scoreCounters.levelCounter = 40;
    CMover enemy;
    initMoverAt(&enemy, nullptr, 300, 200, 0, 0);
    spawnRatePopup(&enemy, false, false, 0);
    CMover* p = &world.scoreStarPoolA.records[0];
    p->age = 5;
    {
        KitRecorder recorder;
        p->onDraw(p);
        const std::vector<Drawn> drawn = imagesDrawn();
        ASSERT_EQ(drawn.size(), 3u);
        // The popup's own sign comes first, then the counter's two. Age 5 gives 5 % 4 = 1, so they
        // are images 1025 and 1023, and they take their blend parameter from the popup's
        // brightness.
        EXPECT_EQ(drawn[1].image, 1000 + 1 * 13 + 12);  // lock-rate set age mod 4
        EXPECT_EQ(drawn[2].image, 1000 + 1 * 13 + 10);
        EXPECT_EQ(drawn[1].blendMode, BLEND_ALPHA_X4);
        EXPECT_EQ(drawn[1].blendParam, p->brightness);
    }
    expectNormalStateRestored();
}

TEST_F(ScoringDraws, PickupPopupFadesByHalfOnEvenAges) {
    spawnPickupPopup(500, 300, 200, 2, -1, 1.0);
    CMover* p = &world.starPopupPool.records[0];
    // The field counts down from opaque: 255 - 55 = 200 is the full parameter at age 3, and half
    // of it, 100, is used at ages 4 and 6. With the break on, age 6 adds a second pass at the
    // undimmed 200.
    p->alpha = 55;
    const struct {
        int age;
        int breakState;
        std::vector<int> params;
    } cases[] = {{3, BREAK_OFF, {200}}, {4, BREAK_OFF, {100}}, {6, BREAK_ON, {100, 200}}};
    for (const auto& c : cases) {
        p->age = c.age;
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        KitRecorder recorder;
        p->onDraw(p);
        const std::vector<Drawn> drawn = imagesDrawn();
        ASSERT_EQ(drawn.size(), c.params.size()) << c.age;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].image, 3000 + 12) << c.age;
            EXPECT_EQ(drawn[i].blendParam, c.params[i]) << c.age;
        }
        expectNormalStateRestored();
    }
}

}  // namespace
