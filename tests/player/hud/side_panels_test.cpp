// The side panels: the compact timer's slide, the BOOST time and dial, the
// break share, the empty slots, the stock icons, the badges, the stick image
// and the lamps.
#include "support/player_fixture.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

#include "assets/groups/groups.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {
class SidePanels : public PlayerState {
protected:
    // Settings, HUD state, replay buttons and image slots are globals that outlast a test. Zeroing
    // the slots matters as much as the rest, since a leftover number would be matched by another
    // test's drawsOf.
    void TearDown() override {
        settings.screenLayout = 0;
        settings.medalDisplay = 0;
        settings.keyInputDisplay = 0;
        hudState.panelSlide = 0;
        panelType = 0;
        scoreCounters.boostCount = 0;
        hudState.breakWarningCue = 0;
        hudState.breakIndicator[0] = hudState.breakIndicator[1] = 0;
        currentBreakController = nullptr;
        for (auto& b : replayState.replayButtonState)
            for (auto& v : b) v = 0;
        breakTimerScreenRota1Slots[0] = 0;
        mainPanelSlots[3] = mainPanelSlots[4] = mainPanelSlots[5] = 0;
        medalsSlots[9] = 0;
        keyLogStick8DSlots[7] = 0;
        itemLightSlots[0] = 0;
        sideShutterLeftImages()[0] = 0;
        verticalUnderSheetSlots[0] = 0;
        PlayerState::TearDown();
    }
    // Compares one argument position, so a coordinate with the same value cannot match. The
    // position depends on the draw call: the tests here pass 4 for most images and 2 for the
    // shutter. The length check must stand before the indexing, as draw calls with fewer arguments
    // are in the list too. The calls are copied out, so the result does not depend on the
    // recorder's list.
    static std::vector<KitCall> drawsOf(int image, int argIndex) {
        std::vector<KitCall> found;
        for (const KitCall& c : KitRecorder::calls())
            if (c.op.rfind("draw", 0) == 0 && static_cast<int>(c.args.size()) > argIndex && c.args[argIndex] == image)
                found.push_back(c);
        return found;
    }
};

TEST_F(SidePanels, CompactTimerSlidesOnlyInTheUprightLayouts) {
    for (int layout : {0, 3}) {
        settings.screenLayout = layout;
        playSession.gameMode = GAME_MODE_BOOST;
        updatePanelSlide();
        EXPECT_EQ(hudState.panelSlide, 0);
    }
    settings.screenLayout = 4;
    updatePanelSlide();
    // In BOOST mode a single update puts the panel fully out, without sliding through the values
    // between.
    EXPECT_EQ(hudState.panelSlide, 212);
    playSession.gameMode = GAME_MODE_ORIGINAL;
    hudState.panelSlide = 120;
    world.ship1.breakState = BREAK_STARTING;
    int frames = 0;
    for (; hudState.panelSlide < 212; ++frames) updatePanelSlide();
    // The way from 120 to 212 is 92 units. Ten frames fit steps of 10 with the last one cut to
    // 212, and the 16 frames back fit steps of 6 cut to 120.
    EXPECT_EQ(frames, 10);
    world.ship1.breakState = BREAK_ON;  // other states hold it
    updatePanelSlide();
    EXPECT_EQ(hudState.panelSlide, 212);
    world.ship1.breakState = BREAK_OFF;
    for (frames = 0; hudState.panelSlide > 120; ++frames) updatePanelSlide();
    EXPECT_EQ(frames, 16);

    verticalUnderSheetSlots[0] = 9005;
    KitRecorder recorder;
    drawShipGaugeOverlay();  // exactly 120: hidden
    EXPECT_TRUE(drawsOf(9005, 4).empty());
    hudState.panelSlide = 121;
    drawShipGaugeOverlay();
    EXPECT_EQ(drawsOf(9005, 4).size(), 1u);
}

TEST_F(SidePanels, BoostTimeAndDialDots) {
    // The count runs at 60 a second and fractions are cut off: 3661 is one minute, one second and
    // one count, and 1/60 s shows as 1 hundredth. The dial starts over every 1800 counts and has a
    // dot per 10 counts begun: 15 gives 2, 1799 gives 180, 1800 gives 0, and 3661 leaves 61, which
    // gives 7.
    const struct {
        int count, minutes, seconds, hundredths, dots;
    } cases[] = {{0, 0, 0, 0, 0}, {3661, 1, 1, 1, 7}, {15, 0, 0, 25, 2}, {1799, 0, 29, 98, 180},
                 {1800, 0, 30, 0, 0}};
    breakTimerScreenRota1Slots[0] = 9001;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const BoostTime t = boostTimeOf(c.count);
        EXPECT_EQ(t.minutes, c.minutes);
        EXPECT_EQ(t.seconds, c.seconds);
        EXPECT_EQ(t.hundredths, c.hundredths);
        // The dial is not handed the count as an argument; it follows this counter, so it must be
        // set before the draw.
        scoreCounters.boostCount = c.count;
        KitRecorder recorder;
        drawBoostTimerDial(3, 100, 100, 50, &world.ship1, 0.7);
        EXPECT_EQ(static_cast<int>(drawsOf(9001, 4).size()), c.dots);
    }
}

TEST_F(SidePanels, BreakShareIsCappedByTheBreakState) {
    CMover controller{};
    // The share is the remaining count over this maximum less a tail: 540 - 24 = 516 in mode 1 and
    // 540 - 10 = 530 in mode 3. The last check sets the maximum to 24, which makes the divisor
    // zero, and expects a full share of 1.0.
    controller.maxHp = 540;
    // A single break caps the share at 1.0 and a double break at 2.0. So a count of 900 gives 1.0
    // in the first but 900 / 516, about 1.74, in the second, while 1500 would be about 2.9 and is
    // cut to 2.0.
    const struct {
        int mode, count, state;
        double share;
    } cases[] = {{1, 516, BREAK_ON, 1.0},          {1, 0, BREAK_ON, 0.0},          {1, 900, BREAK_STARTING, 1.0},
                 {1, 900, DOUBLE_BREAK_ON, 900 / 516.0}, {1, 1500, DOUBLE_BREAK_STARTING, 2.0},
                 {3, 530, BREAK_ON, 1.0},          {3, 265, BREAK_ON, 0.5}};
    for (const auto& c : cases) {
        playSession.gameMode = static_cast<GameMode>(c.mode);
        controller.hp = c.count;
        world.ship1.breakState = static_cast<BreakState>(c.state);
        EXPECT_DOUBLE_EQ(breakShareLeft(&controller, &world.ship1), c.share) << c.count << " " << c.state;
    }
    playSession.gameMode = GAME_MODE_ORIGINAL;
    controller.maxHp = 24;  // no tail left to share: no division by zero
    controller.hp = 5;
    world.ship1.breakState = BREAK_ON;
    EXPECT_EQ(breakShareLeft(&controller, &world.ship1), 1.0);
}

TEST_F(SidePanels, EmptySlotsShowClosedFramesAndTheOtherPlayersShutter) {
    panelType = 1;
    // Three frames get different numbers so the test can tell which are drawn: k = 1 and 2 give
    // frames 4 and 3, while frame 5 would need k = 0 and must not appear.
    mainPanelSlots[3] = 9013;
    mainPanelSlots[4] = 9014;
    mainPanelSlots[5] = 9015;
    {
        KitRecorder recorder;
        drawPlayerPanels();  // the second slot is empty: frames 5 - k, unflipped, k = 1..2 in layout 0
        EXPECT_EQ(drawsOf(9015, 4).size(), 0u);
        EXPECT_EQ(drawsOf(9014, 4).size(), 1u);
        EXPECT_EQ(drawsOf(9013, 4).size(), 1u);
    }
    playSession.gameMode = GAME_MODE_ORIGINAL;
    sideShutterLeftImages()[0] = 9020;
    hudState.breakIndicator[1] = 40;
    KitRecorder recorder;
    drawSideShutter(1, 1, 135, 6);
    const auto halves = drawsOf(9020, 2);
    ASSERT_EQ(halves.size(), 1u);
    // The shutter moves left by 0.27 for each unit of its break indicator: 40 units are 10.8, so
    // it stands at 124.2.
    EXPECT_NEAR(halves[0].args[0], 135 - 0.27 * 40, 1e-4);
}

// One icon per remaining ship: the ship-info cell of its shot type, and for an
// alternative skin the cell of its ship type on the skin's own sheet.
TEST_F(SidePanels, EveryPanelShowsTheStockWithTheIconOfTheShipAndItsSkin) {
    // TearDown does not restore these two arrays, so the test keeps copies and puts them back at
    // its end. The checks in between are EXPECTs, which do not leave the test early, so a failed
    // one still reaches the restore.
    const std::vector<int> keptShipInfo(std::begin(shipInfoSlots), std::end(shipInfoSlots));
    const std::vector<int> keptSkinInfo(std::begin(shipInfoAlterSlots), std::end(shipInfoAlterSlots));
    const int shipInfo[5] = {9100, 9101, 9102, 9103, 9104};
    const int skinInfo[3] = {9200, 9201, 9202};
    std::copy(std::begin(shipInfo), std::end(shipInfo), shipInfoSlots);
    std::copy(std::begin(skinInfo), std::end(skinInfo), shipInfoAlterSlots);
    struct Case {
        int type, skin;
        unsigned char variant;
        int icon;
    };
    // Without a skin the cell follows the shot type, and TYPE-Z has two, 9103 and 9104, chosen by
    // the variant. Skins 1 and 2 both lead to the skin sheet, where the ship type picks the cell:
    // TYPE-II with skin 2 gives 9201.
    const Case cases[] = {
        {SHIP_TYPE_I, 0, 0, 9100},  {SHIP_TYPE_III, 0, 0, 9102}, {SHIP_TYPE_Z, 0, 0, 9103},
        {SHIP_TYPE_Z, 0, 1, 9104},  {SHIP_TYPE_I, 1, 0, 9200},   {SHIP_TYPE_II, 2, 0, 9201},
        {SHIP_TYPE_III, 1, 0, 9202}, {SHIP_TYPE_Z, 2, 0, 9103},  // TYPE-Z has no skin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " skin " << c.skin << " variant " << int(c.variant));
        playSession.shipImageVariant = c.skin;
        playSession.typeZPrimeSelected = c.variant;
        world.ship1.shipType = static_cast<ShipType>(c.type);
        playSession.playerStock[0] = 2;
        for (int layout : {0, 4}) {
            settings.screenLayout = layout;
            KitRecorder recorder;
            if (layout == 0) {
                drawInfoPanelType0();
                drawInfoPanelType1();
            } else {
                drawVerticalPanels();
            }
            int icons = 0;
            int others = 0;
            // Looks at every argument of every call, so it does not matter which draw function a
            // panel uses. The second counter catches an icon of another type or sheet, which the
            // first would miss.
            for (const KitCall& call : KitRecorder::calls())
                for (double a : call.args) {
                    icons += a == c.icon;
                    others += a != c.icon && ((a >= 9100 && a <= 9104) || (a >= 9200 && a <= 9202));
                }
            // A stock of 2 gives two icons per panel. The horizontal case draws both panel types,
            // so it expects 4.
            EXPECT_EQ(icons, layout == 0 ? 2 * 2 : 2) << "layout " << layout;
            EXPECT_EQ(others, 0) << "layout " << layout;
        }
    }
    std::copy(keptShipInfo.begin(), keptShipInfo.end(), shipInfoSlots);
    std::copy(keptSkinInfo.begin(), keptSkinInfo.end(), shipInfoAlterSlots);
}

TEST_F(SidePanels, BestProgressTableRowsAndWhenItHides) {
    medalsSlots[9] = 9009;
    settings.medalDisplay = 1;
    // Novice play halves the badges from 16 to 8. A lineup of 2 or a mid-game join hides the table
    // altogether, even with the medal display on.
    const struct {
        unsigned char novice, joined;
        int started, badges;
    } cases[] = {{0, 0, 0, 16}, {1, 0, 0, 8}, {0, 0, 2, 0}, {0, 1, 0, 0}};
    for (const auto& c : cases) {
        playSession.noviceFlag = c.novice;
        playSession.midGameJoinFlag = c.joined;
        playSession.playerLineup = c.started;
        KitRecorder recorder;
        drawBestProgressTable(0);
        EXPECT_EQ(static_cast<int>(drawsOf(9009, 4).size()), c.badges) << int(c.novice) << c.started;
    }
    playSession.midGameJoinFlag = 0;
    settings.medalDisplay = 0;
    KitRecorder recorder;
    drawBestProgressTable(0);
    EXPECT_TRUE(drawsOf(9009, 4).empty());
}

TEST_F(SidePanels, InputDisplayStickDirection) {
    settings.keyInputDisplay = 1;
    // Just this direction has an image number, so a stick drawn in another direction gives no
    // match and the size check stops the test before the first element is read. Up and down are
    // both held, and up wins: 7 is up-left, as on a numeric keypad.
    keyLogStick8DSlots[7] = 9008;
    replayState.replayButtonState[0][1] = replayState.replayButtonState[0][3] = replayState.replayButtonState[0][0] = 1;  // left, up and down
    KitRecorder recorder;
    drawInputDisplay(0);
    const auto stick = drawsOf(9008, 4);
    ASSERT_EQ(stick.size(), 1u);
    EXPECT_NEAR(stick[0].args[0], 102 - 35, 1e-4);
}

TEST_F(SidePanels, WarningLampsDarkWithoutCueAndCappedWhileSmall) {
    panelType = 1;
    itemLightSlots[0] = 9030;
    {
        KitRecorder recorder;
        drawPlayerPanels();
        EXPECT_TRUE(drawsOf(9030, 4).empty());
    }
    // The cap grows with the cue: 8.5 x 4 = 34 is the upper limit for the blend parameter, and a
    // lamp may be dimmer than that.
    hudState.breakWarningCue = 4;
    KitRecorder recorder;
    drawPlayerPanels();
    const auto lamps = drawsOf(9030, 4);
    ASSERT_EQ(lamps.size(), 14u);
    for (const KitCall& lamp : lamps) {
        EXPECT_EQ(lamp.blendMode, BLEND_ADD);
        EXPECT_LE(lamp.blendParam, 34);  // trunc(8.5 x 4)
    }
}
}  // namespace
