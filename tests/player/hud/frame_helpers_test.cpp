// The per-frame player values that follow the break, the extend permission,
// the best-progress record and the bullet after-images.
#include "support/player_fixture.hpp"

#include "assets/groups/groups.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {
// Puts the HUD values at zero and links a hand-made controller, so a test can set break state, age
// and count directly and call one HUD helper at a time. No break is played and the controller pool
// is not run, so hp and age change only when a test writes them.
class FrameHelpers : public PlayerState {
protected:
    void SetUp() override {
        PlayerState::SetUp();
        hudState.breakIndicator[0] = hudState.breakIndicator[1] = 0;
        hudState.breakHudAlpha = 0;
        hudState.breakWarningCue = 0;
        for (auto& lamps : hudState.breakLamps)
            for (double& l : lamps) l = 0;
        controller = &world.breakControllerPool.records[0];
        controller->state = MOVER_LIVE;
        // Well above the last nine counts, at which the indicator starts to close.
        controller->hp = 500;
        controller->age = 0;
        breakLinks.currentBreakController = controller;
    }
    void TearDown() override {
        // The HUD, gauge, settings and link are globals that outlive the test, so they are put
        // back here. The base class is torn down last, mirroring SetUp, which prepares it first.
        breakLinks.currentBreakController = nullptr;
        breakMeter.breakGauge = 0;
        hudState.breakIndicator[0] = hudState.breakIndicator[1] = 0;
        hudState.breakWarningCue = 0;
        scoreCounters.nextExtendIndex = 0;
        settings.playStatistics = PlayStatistics{};
        settings.medalDisplay = 0;
        PlayerState::TearDown();
    }
    // Sets both ships, because in play a break state is shared by the two.
    static void setStates(int state) { world.ship1.breakState = world.ship2.breakState = static_cast<BreakState>(state); }
    // Steps one player's indicator and keeps the value after every frame, so a test can compare
    // the whole movement and not just where it ends.
    static std::vector<double> indicatorRun(int frames, int player = 0) {
        std::vector<double> values;
        for (int i = 0; i < frames; ++i) {
            updatePlayerBreakIndicator(player);
            values.push_back(hudState.breakIndicator[player]);
        }
        return values;
    }
    static int liveGlows() {
        int n = 0;
        for (CMover& m : world.menuSpritePool) n += m.state == MOVER_LIVE;
        return n;
    }
    // Points into the world's pool and is not owned by the fixture.
    CMover* controller = nullptr;
};

TEST_F(FrameHelpers, IndicatorOpensAndRestsByMode) {
    playSession.gameMode = GAME_MODE_BOOST;
    // The indicator opens by 3 a frame and the last step is cut short, 15 to 16. From above it
    // closes by 8 a frame: 40, 32, 24, 16.
    EXPECT_EQ(indicatorRun(7), (std::vector<double>{3, 6, 9, 12, 15, 16, 16}));  // BOOST rests at 16
    hudState.breakIndicator[0] = 40;
    EXPECT_EQ(indicatorRun(4), (std::vector<double>{32, 24, 16, 16}));
    EXPECT_EQ(breakLinks.currentBreakController, nullptr);  // both at most 16

    playSession.gameMode = GAME_MODE_ORIGINAL;
    hudState.breakIndicator[0] = 0;
    // The BOOST part above let go of the link, so it has to be set again before the ORIGINAL part.
    breakLinks.currentBreakController = controller;
    setStates(BREAK_STARTING);
    EXPECT_EQ(indicatorRun(3), (std::vector<double>{4, 8, 8}));
    setStates(BREAK_ON);
    // Opening by 8 a frame, 72 would become 80 and is held at 75. Once the count is down to 9 it
    // closes at the same rate, 75 to 67 to 59.
    EXPECT_EQ(indicatorRun(10), (std::vector<double>{16, 24, 32, 40, 48, 56, 64, 72, 75, 75}));
    controller->hp = 9;  // the last counts of the break close it again
    EXPECT_EQ(indicatorRun(2), (std::vector<double>{67, 59}));
    EXPECT_EQ(breakLinks.currentBreakController, controller);
}

TEST_F(FrameHelpers, PlayStartPutsThePanelValuesAtRestForTheMode) {
    for (const int mode : {0, 1}) {
        playSession.gameMode = static_cast<GameMode>(mode);
        // All values start away from rest, so one that the reset misses would show. Lamp 3 of the
        // second player stands for the lamps of both.
        hudState.breakIndicator[0] = hudState.breakIndicator[1] = 60;
        hudState.breakLamps[1][3] = 5;
        hudState.breakHudAlpha = 90;
        hudState.breakWarningCue = 12;
        resetPlayPanelValues();
        const double rest = mode == 0 ? 16 : 0;  // where the per-frame step leaves them
        EXPECT_EQ(hudState.breakIndicator[0], rest) << mode;
        EXPECT_EQ(hudState.breakIndicator[1], rest) << mode;
        EXPECT_EQ(hudState.breakLamps[1][3], 0) << mode;
        EXPECT_EQ(hudState.breakHudAlpha, 0) << mode;
        EXPECT_EQ(hudState.breakWarningCue, 0) << mode;
    }
}

TEST_F(FrameHelpers, ControllerIsReleasedOnlyWhenBothIndicatorsFellBack) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    hudState.breakIndicator[0] = 8;
    hudState.breakIndicator[1] = 8;  // the second player left with the shutters open
    updatePlayerBreakIndicator(0);
    EXPECT_EQ(hudState.breakIndicator[0], 0);
    // The first indicator is closed, but the second is still at 8, so the link has to stay.
    // Dropping it here would take the controller away from a panel that is still closing.
    EXPECT_EQ(breakLinks.currentBreakController, controller);
    updatePlayerBreakIndicator(1);
    EXPECT_EQ(hudState.breakIndicator[1], 0);
    EXPECT_EQ(breakLinks.currentBreakController, nullptr);
    playSession.gameMode = GAME_MODE_BOOST;  // an absent player's shutters close by 3 in BOOST
    hudState.breakIndicator[1] = 7;
    EXPECT_EQ(indicatorRun(3, 1), (std::vector<double>{4, 1, 0}));
}

TEST_F(FrameHelpers, HudAlphaFollowsTheBreak) {
    struct Case {
        int mode, state, age, before, after;
    };
    // Columns are mode, state, controller age, alpha before and alpha after. Out of a break the
    // alpha falls by 2 and stops at 0. The rows at ages 269 and 270 sit on either side of a
    // switch: from 0 the result is 121 at the first and 255 at the second, while BOOST gives 88 at
    // 269.
    const Case cases[] = {
        {1, BREAK_OFF, 0, 1, 0},          {1, BREAK_OFF, 0, 100, 98},     {1, BREAK_STARTING, 0, 3, 255},
        {1, BREAK_ON, 189, 100, 99},      {1, BREAK_ON, 270, 0, 255},     {1, BREAK_ON, 269, 0, 121},
        {0, BREAK_ON, 269, 0, 88},        {1, DOUBLE_BREAK_STARTING, 0, 255, 255},
        {1, DOUBLE_BREAK_STARTING, 0, 9, 10}, {1, DOUBLE_BREAK_ON, 119, 50, 49}, {1, DOUBLE_BREAK_ON, 159, 0, 138},
    };
    for (const Case& c : cases) {
        playSession.gameMode = static_cast<GameMode>(c.mode);
        setStates(c.state);
        controller->age = c.age;
        hudState.breakHudAlpha = c.before;
        updateBreakHudAlpha();
        EXPECT_EQ(hudState.breakHudAlpha, c.after) << c.mode << " " << c.state << " " << c.age;
    }
}

TEST_F(FrameHelpers, WarningCueRisesWithAFullGaugeAndHoldsAtThirty) {
    playSession.gameMode = GAME_MODE_BOOST;
    setStates(BREAK_ON);
    breakMeter.breakGauge = BREAK_GAUGE_FULL;
    std::vector<double> cue;
    for (int i = 0; i < 10; ++i) {
        updateBreakWarningCue();
        cue.push_back(hudState.breakWarningCue);
    }
    // The cue climbs by 4 and passes its resting value once, at 32, before it settles at 30. Code
    // that reads it must allow for that one frame above 30.
    EXPECT_EQ(cue, (std::vector<double>{4, 8, 12, 16, 20, 24, 28, 32, 30, 30}));
    int shakes = 0;
    for (CMover& m : world.deathSequencePool) shakes += m.state == MOVER_LIVE;
    EXPECT_EQ(shakes, 1);  // only on the frame it left 0
    breakMeter.breakGauge = 4000;
    updateBreakWarningCue();
    // The gauge is no longer full, yet the cue holds as long as the break is on. When the states
    // are turned off it falls by 4, to 26.
    EXPECT_EQ(hudState.breakWarningCue, 30);
    setStates(BREAK_OFF);
    updateBreakWarningCue();
    EXPECT_EQ(hudState.breakWarningCue, 26);

    playSession.gameMode = GAME_MODE_UNLIMITED;
    setStates(DOUBLE_BREAK_STARTING);
    updateBreakWarningCue();
    // From 26 the cue goes to 4, so the start of a double break begins the climb anew. It then
    // rises although the gauge is at 4000 and not full: seven steps reach 32 and the eighth
    // settles at 30.
    EXPECT_EQ(hudState.breakWarningCue, 4);
    setStates(DOUBLE_BREAK_ON);
    for (int i = 0; i < 8; ++i) updateBreakWarningCue();
    EXPECT_EQ(hudState.breakWarningCue, 30);
}

TEST_F(FrameHelpers, LampsFillInBreakAndDrainAfter) {
    playSession.gameMode = GAME_MODE_BOOST;
    setStates(BREAK_ON);
    breakMeter.breakGauge = 100;  // below the line: only the first four lamps
    // Twenty updates are more than the filling needs, so lamp 3 is also shown to stop at 8.
    for (int i = 0; i < 20; ++i) updateBreakLamps();
    EXPECT_EQ(hudState.breakLamps[0][3], 8.0);
    EXPECT_EQ(hudState.breakLamps[0][4], 0.0);
    // A gauge exactly on the line already counts as having reached it, and lamp 4 gets its first
    // step of 0.5.
    breakMeter.breakGauge = BREAK_GAUGE_LINE_START;
    updateBreakLamps();
    EXPECT_EQ(hudState.breakLamps[0][4], 0.5);
    setStates(BREAK_OFF);
    world.ship1.lockCount = 28;  // lamps k with 28 < k + 25 drain: k = 4..7
    updateBreakLamps();
    EXPECT_EQ(hudState.breakLamps[0][3], 8.0);
    EXPECT_EQ(hudState.breakLamps[0][4], 0.0);
    // The lock count was set on the first ship alone, so the second player's lamp 3 drains by 0.5
    // while the first player's stays full.
    EXPECT_EQ(hudState.breakLamps[1][3], 7.5);
    setStates(BREAK_STARTING);
    updateBreakLamps();
    // Lamp 0 had been filled, so 0.25 shows that the starting phase begins again from the bottom
    // and does not carry on from the old value.
    EXPECT_EQ(hudState.breakLamps[0][0], 0.25);
}

TEST_F(FrameHelpers, ExtendPermissionByStocks) {
    // Columns are both playing, the two stocks, the next extend index and the answer. With one
    // player, stocks of 7 and 0 allow an extend and 7 and 8 do not; with two players 8 and 7 still
    // allow it and 8 and 8 do not. At index 4 it is refused even with empty stocks.
    const struct {
        bool both;
        int stock0, stock1, index;
        bool can;
    } cases[] = {{false, 7, 0, 0, true}, {false, 7, 8, 0, false}, {true, 8, 7, 0, true},
                 {true, 8, 8, 0, false}, {false, 0, 0, 4, false}, {true, 0, 0, 3, true}};
    for (const auto& c : cases) {
        playSession.joinStates[1] = c.both ? JOIN_PLAYING : JOIN_OUT;
        playSession.playerStock[0] = c.stock0;
        playSession.playerStock[1] = c.stock1;
        scoreCounters.nextExtendIndex = c.index;
        EXPECT_EQ(canGainLife(), c.can) << c.both << c.stock0 << c.stock1 << c.index;
    }
}

TEST_F(FrameHelpers, BestProgressOnlyGrowsAndRingsWhenMedalsShow) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    world.ship1.shipType = SHIP_TYPE_II;
    // A reference into the settings, so the later checks see each change to the stored word
    // without looking it up again.
    std::int16_t& word = settings.playStatistics.arcadeBestProgress[1 + 5].words[0];
    settings.medalDisplay = 1;
    recordBestProgress(3, 1);
    // The two arguments are packed into one number, 3 x 10 + 1 = 31, which lets a plain comparison
    // decide which progress is better.
    EXPECT_EQ(word, 31);
    const int glows = liveGlows();
    EXPECT_GT(glows, 0);
    // Clears the glows of the first ring, so that any found below must come from the later calls.
    clearAllPools(world, false);
    recordBestProgress(3, 1);  // equal: no ring
    recordBestProgress(2, 0);  // lower: kept
    EXPECT_EQ(word, 31);
    EXPECT_EQ(liveGlows(), 0);
    settings.medalDisplay = 0;
    recordBestProgress(999, 0);
    // A large value is stored as 99, the highest this word takes here. With the medal display off
    // the record still grows, but without a ring.
    EXPECT_EQ(word, 99);
    EXPECT_EQ(liveGlows(), 0);
    playSession.continueCount = 1;
    // Zeroed so that a write would be seen: after a continue, nothing may be recorded.
    word = 0;
    recordBestProgress(999, 0);
    EXPECT_EQ(word, 0);
    playSession.continueCount = 0;
    playSession.noviceFlag = 1;
    recordBestProgress(6002, 0);
    EXPECT_EQ(settings.playStatistics.noviceBestProgress[6].words[0], 62);
}

TEST_F(FrameHelpers, StageScoreAndPlayRecordsAtTheGameStart) {
    stageProgress.stageNumber = 6;
    PlayerScoreRecord r{};
    r.score = {1234, 5};
    recordStageScore(r);
    // Stage 6 is kept at index 5, with the low and high parts of the score in separate arrays.
    EXPECT_EQ(scoreCounters.stageScoreLow[5], 1234);
    EXPECT_EQ(scoreCounters.stageScoreHigh[5], 5);
    playSession.continueCount = 1;
    r.score = {1, 1};
    recordStageScore(r);
    // After a continue the stage score is not recorded, so the first value stays.
    EXPECT_EQ(scoreCounters.stageScoreLow[5], 1234);
    scoreCounters.stageScoreLow[5] = scoreCounters.stageScoreHigh[5] = 0;

    playSession.gameMode = GAME_MODE_UNLIMITED;
    playSession.joinStates[1] = JOIN_PLAYING;
    world.ship2.shipType = SHIP_TYPE_Z;
    copyPlayerStats(4);
    EXPECT_EQ(playerPlayRecords[0].playType, 13);
    EXPECT_EQ(playerPlayRecords[1].shipWord, 4);
    setPlayerStock(1, 6);
    EXPECT_EQ(playSession.playerStock[1], 6);
}

TEST_F(FrameHelpers, BulletTrailsDrawUpToTwentyImagesFromTheOldestPosition) {
    KitRecorder recorder;
    afterImageSlots[0] = 7;
    setStates(BREAK_ON);
    CEnemyBullet& fast = world.bulletPoolA.records[0];
    CEnemyBullet& slow = world.bulletPoolB.records[0];
    for (CEnemyBullet* b : {&fast, &slow}) {
        b->state = MOVER_LIVE;
        b->x = 300;
        b->y = 200;
        b->scale = 1.0;
        // The whole history is put at 260 while the bullet stands at 300, so an image's x tells
        // how far along the 40 units between them it was drawn.
        for (double& h : b->historyX) h = 260;
        for (double& h : b->historyY) h = 200;
    }
    // 27 fits three images for each whole unit of speed, 9 x 3. By the same rule 0.9 has no whole
    // unit and gives none.
    fast.speed = 9.5;  // 27 capped at 20
    slow.speed = 0.9;  // none
    world.bulletPoolA.records[300].state = MOVER_LIVE;  // beyond the first 256: never drawn
    world.bulletPoolA.records[300].speed = 5;
    drawEnemyBulletTrails(world);
    const auto draws = KitRecorder::callsOf("drawImageScaledRotatedF");
    ASSERT_EQ(draws.size(), 20u);
    EXPECT_NEAR(draws.front().args[0], 260, 1e-3);  // faintest at the old position
    EXPECT_EQ(draws.front().blendParam, 0);
    EXPECT_EQ(draws.back().blendParam, 19);
    // The last of the 20 images lies 19/20 of the way, 260 + 40 x 19 / 20 = 298, so it stops just
    // short of the bullet itself.
    EXPECT_NEAR(draws.back().args[0], 298, 1e-3);
    setStates(BREAK_OFF);
    // The recorded calls are emptied first, so the check below sees just the drawing made with the
    // break off.
    KitRecorder::calls().clear();
    drawEnemyBulletTrails(world);
    EXPECT_TRUE(KitRecorder::calls().empty());
    afterImageSlots[0] = 0;
}
}  // namespace
