// The end of a run through the real world update: the game-over menu's
// count, its decide skips and a continue from it, the per-player countdown
// with its draw and its continue, the run-result variants, and a continue
// offer whose pool was full made again once a record is free.
#include <cstring>
#include <iterator>
#include <string>

#include "core/draw/draw.hpp"
#include "core/text/text.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/end_of_run_fixture.hpp"

namespace {

using GameOver = EndOfRun;
using Countdown = EndOfRun;

// A lone player's last loss hands the run to the game-over menu rather than the countdown. The
// counters are set before the loss because the menu's spawn copies them into resultCopy, so later
// changes would not show there.
TEST_F(GameOver, TheLastShipOfALonePlayerOpensTheMenuAndRecordsTheResult) {
    runningResult.score = {12345670, 3};
    scoreCounters.gameBestLevel = 77;
    world.stage.phase = PHASE_BOSS;
    loseLastShip(0);
    CMover* menu = gameOverMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, &world.fadePool.records[0]) << "the shown test reads the first record";
    EXPECT_EQ(playSession.joinStates[0], JOIN_CONTINUE_OFFERED);
    EXPECT_EQ(playScene.menuOverPlay, 1);
    EXPECT_EQ(resultCopy.score.low, 12345670);
    EXPECT_EQ(resultCopy.bestLevel, 77);
    EXPECT_EQ(resultCopy.progressCode, 1);
    EXPECT_EQ(resultCopy.endedInBossFight, 1);
    EXPECT_EQ(menu->onUpdate, updateGameOverMenuWait);
}

// A skip moves the age to the next multiple of 120, the length of one count. A press at 300 gives
// 360 and one at 1000 gives 1080. Below age 120 the press is ignored and the pass adds its usual
// one, so 119 becomes 120 and not 240.
TEST_F(GameOver, DecideSkipsToTheNextCountOnlyAfterTheFirstCount) {
    struct Case {
        int pressAt;    // the menu's age before the pass with the press
        int ageAfter;
    };
    const Case cases[] = {{60, 61}, {119, 120}, {120, 240}, {300, 360}, {1000, 1080}};
    for (const Case& c : cases) {
        // Every case needs a fresh run, as the previous one left player one with a continue
        // offered and a live menu.
        resetEndOfRunState();
        loseLastShip(0);
        CMover* menu = gameOverMenu();
        ASSERT_NE(menu, nullptr);
        runUntilAge(menu, c.pressAt);
        playPass(DECIDE_BUTTON);
        EXPECT_EQ(menu->age, c.ageAfter) << "pressed at " << c.pressAt;
        playPass(DECIDE_BUTTON);  // held: no second skip
        EXPECT_EQ(menu->age, c.ageAfter + 1) << "held at " << c.pressAt;
    }
}

TEST_F(GameOver, TheCountEndsAtAge1199AndTheGameIsOver) {
    // Set before the loss so that the end of the count has a recording to stop.
    replaySession.replayMode = REPLAY_RECORDING;
    loseLastShip(0);
    CMover* menu = gameOverMenu();
    ASSERT_NE(menu, nullptr);
    // Stopping one pass short shows that the countdown callback is still in place at 1198. The
    // pass that reaches 1199 only swaps the callback, and the end itself runs in the pass after
    // it.
    runUntilAge(menu, 1198);
    EXPECT_EQ(menu->onUpdate, updateGameOverMenuCountdown);
    playPass(0);
    EXPECT_EQ(menu->age, 1199);
    EXPECT_EQ(menu->onUpdate, updateGameOverMenuEnd);
    playPass(0);
    EXPECT_EQ(world.scene, gameOverScene);
    EXPECT_EQ(playSession.joinStates[0], JOIN_GAME_OVER);
    EXPECT_EQ(playSession.joinStates[1], JOIN_ABSENT) << "the partner who never joined may no longer join";
    EXPECT_EQ(replaySession.replayMode, REPLAY_NONE) << "the recording stops";
    EXPECT_EQ(world.ship1.y, 6800);
    EXPECT_NE(menu->state, MOVER_LIVE) << "the first player's stock ran out: the menu goes";
}

// The low score word becomes the new number of continues, capped at 9, and the high word is
// cleared. With 4 continues before, 45678900 becomes 5; with 9 before, it stays at 9. This differs
// from the countdown's continue, which keeps the score.
TEST_F(GameOver, AContinueRestartsTheScoreAtTheContinueCount) {
    struct Case {
        int continuesBefore;
        int scoreAfter;
    };
    for (const Case c : {Case{0, 1}, Case{4, 5}, Case{9, 9}}) {
        resetEndOfRunState();
        playSession.continueCount = c.continuesBefore;
        // Both score words, the level and the item counters start away from their restart values,
        // so the checks below can tell a reset from a value that was never touched.
        runningResult.score = {45678900, 12};
        scoreCounters.levelCounter = 40;
        scoreCounters.itemCounters = {30, 300};
        loseLastShip(0);
        CMover* menu = gameOverMenu();
        ASSERT_NE(menu, nullptr);
        runUntilAge(menu, 200);
        playPass(START_BUTTON);
        playPass(0);  // the loop's start handling sees the press; the menu continues
        EXPECT_EQ(playSession.joinStates[0], JOIN_PLAYING);
        EXPECT_EQ(menu->onUpdate, updateGameOverMenuContinue);
        EXPECT_EQ(playScene.menuOverPlay, 0);
        // The menu's continue callback does its work in this pass: it counts the continue, resets
        // the score and lets its own record go. The counters are therefore checked only from here
        // on.
        playPass(0);
        EXPECT_NE(menu->state, MOVER_LIVE);
        EXPECT_EQ(playSession.continueCount, c.scoreAfter);
        EXPECT_EQ(runningResult.score.low, c.scoreAfter);
        EXPECT_EQ(runningResult.score.high, 0);
        EXPECT_EQ(scoreCounters.levelCounter, 1);
        EXPECT_EQ(scoreCounters.itemCounters[1], 0);
        EXPECT_EQ(playSession.playerStock[0], settings.ruleWords[3]) << "the death sequence took one on the way back";
        EXPECT_EQ(world.ship1.shipUpdate, runReenteringShipFrame);
    }
}

// Start code 101 takes the branch without a continue offer: the player goes straight to
// JOIN_GAME_OVER and no menu is left to find.
TEST_F(GameOver, ASpecialStartOffersNoCount) {
    stageProgress.stageStartCode = 101;
    loseLastShip(0);
    // The game-over page ran in the pass of the spawn.
    EXPECT_EQ(gameOverMenu(), nullptr);
    EXPECT_EQ(world.scene, gameOverScene);
    EXPECT_EQ(playSession.joinStates[0], JOIN_GAME_OVER);
}

TEST_F(GameOver, APostGameMenuInPlaybackRecordsNothingAndEndsAsANormalOne) {
    replaySession.replayMode = REPLAY_PLAYBACK;
    // Spawned directly instead of through a lost ship, with the second argument marking the
    // post-game form. That form has no height and draws nothing, and a single update call reaches
    // the game-over scene without a count.
    CMover* menu = spawnGameOverMenu(&world.ship1, true);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->height, 0.0);
    EXPECT_EQ(menu->onDraw, noOperationCallback);
    // Still the value from the reset, which shows that playback left the result copy alone.
    EXPECT_EQ(resultCopy.progressCode, 0);
    menu->onUpdate(menu);
    EXPECT_EQ(world.scene, gameOverScene);
}

// The digit is 9 minus the age divided by 120 in whole numbers: 1079 gives 1, 1080 to 1199 give 0.
// Age 1200 has no digit left, so nothing is drawn, yet the record lives for one more pass and the
// player is out only at 1201.
TEST_F(Countdown, ShowsZeroUpTo1199DrawsNothingAt1200AndEndsAt1201) {
    playSession.joinStates = {JOIN_PLAYING, JOIN_PLAYING};
    loseLastShip(0);
    CMover* countdown = overlayWith(updateContinueCountdown);
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->x, 180);
    EXPECT_EQ(playScene.menuOverPlay, 0) << "the partner plays on";
    // Glyph handles of their own, so the recorded draws tell the digits apart.
    int savedGlyphs[std::size(fontAlphabet01Slots)];
    std::memcpy(savedGlyphs, fontAlphabet01Slots, sizeof savedGlyphs);
    // The table is global and goes back at the end of the test. Only EXPECT checks stand between
    // here and that restore, since a failing ASSERT would return early and leave the fake handles
    // behind.
    for (int i = 0; i < int(std::size(fontAlphabet01Slots)); ++i) fontAlphabet01Slots[i] = 1000 + i;
    // Counts the image draws of one countdown draw. There is one for each character, the space
    // included, so "CONTINUE? 0" gives 11.
    const auto glyphsDrawn = [&] {
        KitRecorder recorder;
        PlainLayoutScope plain;
        drawContinueCountdown(countdown);
        return KitRecorder::callsOf("drawImageScaledRotatedF").size();
    };
    // The fifth recorded argument is the glyph's handle. The digit comes last in the text, so the
    // last draw identifies it: slot 78 holds 0 and slot 79 holds 1. With no draw it returns -1,
    // because back() on an empty vector is undefined.
    const auto lastGlyph = [&] {
        KitRecorder recorder;
        PlainLayoutScope plain;
        drawContinueCountdown(countdown);
        const std::vector<KitCall> glyphs = KitRecorder::callsOf("drawImageScaledRotatedF");
        return glyphs.empty() ? -1 : static_cast<int>(glyphs.back().args[4]);
    };
    runUntilAge(countdown, 1079);
    EXPECT_EQ(lastGlyph(), 1000 + 78 + 1);
    playPass(0);
    EXPECT_EQ(glyphsDrawn(), std::strlen("CONTINUE? 0"));
    EXPECT_EQ(lastGlyph(), 1000 + 78);
    runUntilAge(countdown, 1199);
    EXPECT_EQ(lastGlyph(), 1000 + 78);
    playPass(0);
    EXPECT_EQ(countdown->age, 1200);
    EXPECT_EQ(glyphsDrawn(), 0u);
    EXPECT_EQ(countdown->state, MOVER_LIVE);
    playPass(0);
    EXPECT_NE(countdown->state, MOVER_LIVE);
    EXPECT_EQ(playSession.joinStates[0], JOIN_GAME_OVER);
    EXPECT_EQ(world.scene, inGameScene) << "the partner plays on alone";
    std::memcpy(fontAlphabet01Slots, savedGlyphs, sizeof savedGlyphs);
}

// The last digit of the low word serves as the continue mark. 12345670 becomes 12345671, while a
// digit of 9 stays at 9 so that it never carries into the score proper. The result is copied only
// when that digit is still 0, and before the mark is added.
TEST_F(Countdown, AContinueKeepsTheScoreAndCountsInItsLastDigit) {
    struct Case {
        int low;
        int lowAfter;
        bool recorded;  // the result copy was taken at the continue
    };
    for (const Case c : {Case{12345670, 12345671, true}, Case{12345675, 12345676, false},
                         Case{12345679, 12345679, false}}) {
        resetEndOfRunState();
        playSession.joinStates = {JOIN_PLAYING, JOIN_PLAYING};
        runningResult.score = {c.low, 2};
        loseLastShip(0);
        CMover* countdown = overlayWith(updateContinueCountdown);
        ASSERT_NE(countdown, nullptr);
        runUntilAge(countdown, 300);
        playPass(START_BUTTON);
        EXPECT_NE(countdown->state, MOVER_LIVE);
        EXPECT_EQ(playSession.joinStates[0], JOIN_PLAYING);
        EXPECT_EQ(runningResult.score.low, c.lowAfter);
        EXPECT_EQ(runningResult.score.high, 2);
        // The separate continue count goes up even when the score's digit is already at its cap.
        EXPECT_EQ(playSession.continueCount, 1);
        EXPECT_EQ(resultCopy.score.low, c.recorded ? c.low : 0);
        EXPECT_EQ(world.stage.pauseLockFrames, 120);
        EXPECT_EQ(world.ship1.deployedOptions, 4);
        EXPECT_EQ(world.ship1.shipUpdate, runInvulnerableShipFrame);
        EXPECT_EQ(playSession.playerStock[0], settings.ruleWords[3]);
        // The restart fills the ship's path with its new position, so entry 59 no longer holds a
        // place from before the loss.
        EXPECT_EQ(world.ship1.pathX[59], world.ship1.x);
    }
}

// The partner is already out when player two loses the last ship, so the same countdown covers the
// play and its end closes the whole game instead of one player's part. Player two's countdown
// stands at x 420, player one's at 180.
TEST_F(Countdown, BothOutEndsTheGameAndRecordsTheResult) {
    playSession.joinStates = {JOIN_GAME_OVER, JOIN_PLAYING};
    playSession.playerLineup = 2;
    runningResult.score = {500, 0};
    loseLastShip(1);
    CMover* countdown = overlayWith(updateContinueCountdown);
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->x, 420);
    EXPECT_EQ(playScene.menuOverPlay, 1) << "nobody plays on";
    runUntilAge(countdown, 1201);
    EXPECT_EQ(world.scene, gameOverScene);
    EXPECT_EQ(resultCopy.score.low, 500);
}

// Gauge and reserve lose their fractions, 1234.75 becoming 1234 and 5.5 becoming 5. The returning
// ship takes over the break state of the partner, whose break is already running.
TEST_F(EndOfRun, TheRestartKeepsWholeGaugeUnitsAndSharesTheRunningBreak) {
    playSession.joinStates = {JOIN_CONTINUE_OFFERED, JOIN_PLAYING};
    world.ship2.breakState = BREAK_ON;
    breakMeter.breakGauge = 1234.75;
    breakMeter.breakReserve = 5.5;
    playScene.menuOverPlay = 1;
    world.ship1.x = 321;
    world.ship1.y = 400;
    restartPlayerShip(&world.ship1, false);
    EXPECT_EQ(breakMeter.breakGauge, 1234);
    EXPECT_EQ(breakMeter.breakReserve, 5);
    EXPECT_EQ(world.ship1.breakState, BREAK_ON);
    EXPECT_EQ(playSession.joinStates[0], JOIN_PLAYING);
    EXPECT_EQ(playScene.menuOverPlay, 0);
    EXPECT_EQ(world.ship1.shipHit, noShipOperation);
    EXPECT_EQ(world.ship1.shipDraw, drawBlinkingShip);
    for (int i = 0; i < world.ship1.deployedOptions; ++i) EXPECT_EQ(world.ship1.options[i].x, world.ship1.x);
    EXPECT_EQ(world.ship1.pathY[0], world.ship1.y);
}

// Each row gives what one variant writes from the same starting state. The post-game variant
// records 999 and no boss flag even though the stage is in its boss phase. The countdown's
// continue dates only the copy, as the run itself goes on.
TEST_F(EndOfRun, RunResultVariants) {
    struct Case {
        RunResultVariant variant;
        int progress;
        bool bossFlag;
        bool runningDated;
        bool copyDated;
        bool shipWritten;
        bool itemsWritten;
    };
    const Case cases[] = {
        {RUN_RESULT_GAME_OVER, 6001, true, true, true, true, true},
        {RUN_RESULT_POST_GAME, 999, false, true, true, true, true},
        {RUN_RESULT_COUNTDOWN_GAME_OVER, 6001, true, true, true, true, false},
        {RUN_RESULT_COUNTDOWN_CONTINUE, 6001, true, false, true, false, false},
    };
    for (const Case& c : cases) {
        // The date, ship and item checks read zero as "not written", so each variant has to start
        // from cleared results.
        resetEndOfRunState();
        stageProgress.stageNumber = 6;
        extraBossWord = 1;
        world.stage.phase = PHASE_BOSS;
        world.ship1.shipType = SHIP_TYPE_III;
        scoreCounters.itemCounters = {5, 4321};
        scoreCounters.gameBestBoostCount = 66;
        runningResult.score = {777, 0};
        recordRunResult(c.variant);
        EXPECT_EQ(resultCopy.progressCode, c.progress) << c.variant;
        EXPECT_EQ(resultCopy.endedInBossFight, c.bossFlag ? 1 : 0) << c.variant;
        EXPECT_EQ(runningResult.dateTime[0] != 0, c.runningDated) << c.variant;
        EXPECT_EQ(resultCopy.dateTime[0] != 0, c.copyDated) << c.variant;
        EXPECT_EQ(resultCopy.shipType, c.shipWritten ? SHIP_TYPE_III : 0) << c.variant;
        EXPECT_EQ(stageProgress.resultItemTotal, c.itemsWritten ? 4321 : 0) << c.variant;
        EXPECT_EQ(resultCopy.bestBoostCount, 66) << c.variant;
        // Stage scores are indexed from zero, so stage 6 lands in entry 5.
        EXPECT_EQ(scoreCounters.stageScoreLow[5], 777) << c.variant;
    }
    extraBossWord = 0;
}

// Without a record the player would stay offered a continue with nothing
// counting, and the run would never end.
TEST_F(EndOfRun, AContinueOfferWithAFullPoolIsMadeOnceARecordIsFree) {
    struct Case {
        bool partnerPlays;  // the countdown (8-record pool) or the game-over menu (fade pool)
    };
    for (const Case c : {Case{false}, Case{true}}) {
        resetEndOfRunState();
        if (c.partnerPlays) playSession.joinStates = {JOIN_PLAYING, JOIN_PLAYING};
        // Occupies every record with a mover whose update does nothing, so none of them ends by
        // itself and frees a place during the passes below.
        const auto fill = [](auto& pool) {
            for (CMover& r : pool) {
                initMover(&r, nullptr, 0, 0, 0, 0, 0, 0, 1);
                r.onUpdate = noOperationCallback;
            }
        };
        if (c.partnerPlays) fill(world.overlayMenuPool);
        else fill(world.fadePool);
        loseLastShip(0);
        EXPECT_EQ(playSession.joinStates[0], JOIN_CONTINUE_OFFERED);
        EXPECT_EQ(gameOverMenu(), nullptr);
        EXPECT_EQ(overlayWith(updateContinueCountdown), nullptr);
        // The offer stands through these passes without an object, and a failed spawn must not
        // turn it into a game over.
        for (int i = 0; i < 30; ++i) playPass(0);
        EXPECT_EQ(gameOverMenu(), nullptr);
        (c.partnerPlays ? world.overlayMenuPool.records[3] : world.fadePool.records[1]).release();
        playPass(0);  // the pool pass frees the record
        // The freed record is available only now, so the spawn is expected by the end of this
        // second pass. The record let go is not the first one, so the new object has to find the
        // gap.
        playPass(0);
        if (c.partnerPlays) EXPECT_NE(overlayWith(updateContinueCountdown), nullptr);
        else EXPECT_NE(gameOverMenu(), nullptr);
        EXPECT_EQ(playSession.joinStates[0], JOIN_CONTINUE_OFFERED);
    }
}

}  // namespace
