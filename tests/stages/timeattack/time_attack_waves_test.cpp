// The time-attack run objects: the countdown and the wave index, the run
// controller's trace (also after a shortened run), the quick restart in
// its window and the give-up after 180 frames held, the waves held while
// their enemies live, wave kind 4's pairs, the ring points, the
// intermission, and the run without these objects when their pools are full.
#include <cmath>
#include <iterator>
#include <vector>

#include "support/time_attack_fixture.hpp"

namespace {

class TimeAttackRun : public TimeAttackStage {
protected:
    CMover* controller() {
        spawnTimeAttackRunController();
        return find(world.uiTaskPool, updateTimeAttackRunController);
    }
    CMover* waves() {
        spawnTimeAttackWaveScript();
        return find(world.smallEnemyPool, updateTimeAttackWaves);
    }
    // The buttons of the first player, held this frame.
    static void hold(std::uint32_t buttons) {
        inputRecords[0].previous = inputRecords[0].current;
        inputRecords[0].current = buttons;
    }
    static constexpr std::uint32_t RESTART = START_BUTTON | SHOT_BUTTON | LOCK_BUTTON | BREAK_BUTTON;
};

CMover* fillWith(CMover& r) {
    r.state = MOVER_LIVE;
    r.onUpdate = r.onDraw = noOperationCallback;
    return &r;
}

TEST_F(TimeAttackRun, TheCountdownTicksForThreeSecondsAndClearsTheTraceWhenItEnds) {
    timeAttackWaveIndex = 17;
    spawnTimeAttackCountdown();
    EXPECT_EQ(timeAttackWaveIndex, 0);
    CMover* c = find(world.uiTaskPool, updateTimeAttackCountdown);
    ASSERT_NE(c, nullptr);
    timeAttackRunTrace[5] = 9;
    for (int n = 0; n < 240; ++n) updateTimeAttackCountdown(c);
    EXPECT_EQ(c->state, MOVER_LIVE);
    EXPECT_EQ(timeAttackRunTrace[5], 9);
    updateTimeAttackCountdown(c);
    EXPECT_NE(c->state, MOVER_LIVE);
    EXPECT_EQ(timeAttackRunTrace[5], 0);
}

// The kill count at the end of each second; after a run the boss ended
// early, every second it did not reach holds the last count.
TEST_F(TimeAttackRun, TheTraceHoldsEachSecondsKillsAndPadsTheSecondsAShortenedRunDidNotReach) {
    CMover* c = controller();
    ASSERT_NE(c, nullptr);
    world.screen = timeAttackLoopScript;
    for (int f = 0; f < 125; ++f) {
        scoreCounters.killCount = f;
        updateTimeAttackRunController(c);
    }
    EXPECT_EQ(timeAttackRunTrace[0], 59);
    EXPECT_EQ(timeAttackRunTrace[1], 119);
    EXPECT_EQ(timeAttackRunTrace[2], 0);
    EXPECT_EQ(c->pattern, 125);
    world.screen = timeAttackFinishScript;
    scoreCounters.killCount = 300;
    updateTimeAttackRunController(c);
    EXPECT_EQ(c->pattern, 125) << "the timer stops";
    EXPECT_EQ(timeAttackRunTrace[1], 119);
    for (int s = 2; s < TIME_ATTACK_RUN_SECONDS; ++s) ASSERT_EQ(timeAttackRunTrace[s], 300) << s;
    EXPECT_EQ(timeAttackRunFrames(), 125);
}

TEST_F(TimeAttackRun, TheTimerStopsAtThreeMinutesLessAFrame) {
    CMover* c = controller();
    c->pattern = TIME_ATTACK_RUN_CAP - 1;
    updateTimeAttackRunController(c);
    updateTimeAttackRunController(c);
    EXPECT_EQ(c->pattern, TIME_ATTACK_RUN_CAP);
    EXPECT_EQ(timeAttackRunTrace[179], 0) << "second 180 ends on the cap, not in its last frame";
}

// The restart: offered with the setting above 0 while the controller is no
// older than 3600 frames (a press in its 3601st update still counts: the
// lock follows the test); after that, or at once with the setting 0, the
// same buttons with down give up once held for more than 180 frames; a
// negative setting allows neither.
TEST_F(TimeAttackRun, TheQuickRestartHasItsWindowAndTheGiveUpTakes180FramesOfDown) {
    struct Case {
        int setting, updatesBefore;
        bool restarts, givesUp;
    };
    for (const Case& c : {Case{1, 0, true, false}, Case{1, 3600, true, false}, Case{1, 3601, false, true},
                          Case{0, 0, false, true}, Case{-1, 0, false, false}}) {
        SetUp();
        settings.quickRestartSetting = c.setting;
        CMover* ctl = controller();
        hold(0);
        for (int f = 0; f < c.updatesBefore; ++f) updateTimeAttackRunController(ctl);
        for (int held = 1; held <= TIME_ATTACK_GIVE_UP_HOLD; ++held) {
            hold(RESTART | INPUT_DOWN);
            updateTimeAttackRunController(ctl);
            if (held == 1) {
                EXPECT_EQ(ctl->frictionX == TIME_ATTACK_RESTART_RUNNING, c.restarts) << c.setting << " " << c.updatesBefore;
                if (c.restarts) break;
            }
        }
        if (c.restarts) {
            EXPECT_EQ(timeAttackRetryLock, 1);
            continue;
        }
        EXPECT_EQ(world.scene, inGameScene) << "held for 180 frames, not more";
        hold(RESTART | INPUT_DOWN);
        updateTimeAttackRunController(ctl);
        EXPECT_EQ(world.scene == gameOverScene, c.givesUp) << c.setting << " " << c.updatesBefore;
        if (c.givesUp) {
            EXPECT_EQ(playScene.menuOverPlay, 1);
            EXPECT_EQ(world.ship1.shipUpdate, noShipOperation);
        }
    }
}

// Start let go clears the hold; start held without all the others keeps it.
TEST_F(TimeAttackRun, TheGiveUpHoldCountsOnlyWhileEveryButtonIsHeld) {
    CMover* ctl = controller();
    for (int f = 0; f < 10; ++f) {
        hold(RESTART | INPUT_DOWN);
        updateTimeAttackRunController(ctl);
    }
    EXPECT_EQ(ctl->frictionY, 10);
    hold(START_BUTTON | SHOT_BUTTON);
    updateTimeAttackRunController(ctl);
    EXPECT_EQ(ctl->frictionY, 10);
    hold(RESTART);
    updateTimeAttackRunController(ctl);
    EXPECT_EQ(ctl->frictionY, 10) << "down is one of them";
    hold(SHOT_BUTTON | LOCK_BUTTON | BREAK_BUTTON | INPUT_DOWN);
    updateTimeAttackRunController(ctl);
    EXPECT_EQ(ctl->frictionY, 0);
}

// The restart fades the screen out and starts the stage again from its
// transition, the lock cleared; the same game, reset.
TEST_F(TimeAttackRun, TheRestartFadesOutAndBeginsTheStageAgain) {
    settings.quickRestartSetting = 1;
    CMover* ctl = controller();
    runningResult.score.low = 12345;
    hold(RESTART);
    updateTimeAttackRunController(ctl);
    hold(0);
    int f = 0;
    while (ctl->frictionX == TIME_ATTACK_RESTART_RUNNING && f++ < 60) updateTimeAttackRunController(ctl);
    EXPECT_EQ(f, 36) << "7 a frame up to 255";
    EXPECT_EQ(ctl->frictionX, TIME_ATTACK_RESTART_DONE);
    EXPECT_EQ(timeAttackRetryLock, 0);
    EXPECT_EQ(runningResult.score.low, 0) << "a new game";
    EXPECT_EQ(world.ship1.shipDraw, noShipOperation);
    EXPECT_EQ(world.stage.phase, PHASE_STAGE_INTRO) << "the transition runs";
}

// The controller's music and screen-group calls, as a program form's table
// gives them: the fade a step a frame while the music sounds, one stop when
// the restart begins the stage again; the game-over group from the 121st
// frame of the give-up hold, one stop when it gives up.
namespace calls {
int fades = 0, stops = 0, loads = 0, firstLoadHold = 0, group = 0;
bool sounding = true;
bool musicSounding() { return sounding; }
void fade() { ++fades; }
void stop() { ++stops; }
int load(int id) {
    group = id;
    return ++loads;
}
const TimeAttackRunCalls RECORDED = {musicSounding, fade, stop, load};
}  // namespace calls

TEST_F(TimeAttackRun, TheControllersMusicAndScreenGroupCallsComeFromItsFormsTable) {
    for (const bool sounding : {true, false}) {
        SetUp();
        calls::fades = calls::stops = calls::loads = 0;
        calls::sounding = sounding;
        settings.quickRestartSetting = 1;
        CMover* ctl = controller();
        hold(RESTART);
        int f = 0;
        while (ctl->frictionX != TIME_ATTACK_RESTART_DONE && f++ < 60) runTimeAttackRunController(ctl, calls::RECORDED);
        EXPECT_EQ(calls::fades, sounding ? 37 : 0) << "the press's frame and every frame of the screen fade";
        EXPECT_EQ(calls::stops, 1);
        EXPECT_EQ(calls::loads, 0);
    }
    SetUp();
    calls::stops = calls::loads = calls::firstLoadHold = 0;
    CMover* ctl = controller();
    for (int held = 1; held <= TIME_ATTACK_GIVE_UP_HOLD + 1; ++held) {
        hold(RESTART | INPUT_DOWN);
        runTimeAttackRunController(ctl, calls::RECORDED);
        if (calls::loads == 1 && calls::firstLoadHold == 0) calls::firstLoadHold = held;
    }
    EXPECT_EQ(calls::firstLoadHold, 121);
    EXPECT_EQ(calls::group, 14);
    EXPECT_EQ(calls::loads, TIME_ATTACK_GIVE_UP_HOLD + 1 - 120);
    EXPECT_EQ(calls::stops, 1);
    EXPECT_EQ(world.scene, gameOverScene);
    setAsyncLoading(0);  // the recorded loader leaves no load to finish
}

// A wave ends only on its pool's test: held while its enemies live, however
// long; the index moves on in the frame they are gone.
TEST_F(TimeAttackRun, AWaveIsHeldWhileItsEnemiesLive) {
    CMover* w = waves();
    ASSERT_NE(w, nullptr);
    timeAttackWaveIndex = 0;  // id 10: three middle enemies, then an empty 16-record pool
    for (int f = 0; f < 1000; ++f) updateTimeAttackWaves(w);
    EXPECT_EQ(liveWith(world.middleEnemyPool, middleEnemy01RollSlots), 3);
    EXPECT_EQ(timeAttackWaveIndex, 0) << "its three middle enemies still live";
    EXPECT_EQ(w->pattern, 1000);
    clearPool(world.middleEnemyPool);
    updateTimeAttackWaves(w);
    EXPECT_EQ(timeAttackWaveIndex, 1);
    EXPECT_EQ(w->pattern, 0);
}

// The list wraps from its last wave back to its third; the bonus spawns
// come from index 24.
TEST_F(TimeAttackRun, TheWaveListWrapsToItsThirdWaveAndHasOneKindAWave) {
    CMover* w = waves();
    timeAttackWaveIndex = TIME_ATTACK_WAVE_COUNT - 1;
    EXPECT_TRUE(finishTimeAttackWave(w, 0));
    EXPECT_EQ(timeAttackWaveIndex, TIME_ATTACK_WAVE_RESTART);
    EXPECT_FALSE(finishTimeAttackWave(w, 3)) << "any other pool never ends";
    struct Case {
        int id, kind;
    };
    for (const Case& c : {Case{9, 27}, Case{10, 0}, Case{13, 3}, Case{14, 27}, Case{20, 4}, Case{33, 8},
                          Case{40, 9}, Case{60, 11}, Case{73, 15}, Case{83, 19}, Case{100, 22}, Case{101, 23},
                          Case{112, 26}, Case{113, 27}, Case{-5, 27}})
        EXPECT_EQ(timeAttackWaveKind(c.id), c.kind) << c.id;
    for (const int id : timeAttackWaveList) EXPECT_NE(timeAttackWaveKind(id), TIME_ATTACK_NO_WAVE) << id;
}

// Wave kind 4: three pairs closing in at t 4, 8, 12 (four more from index 24
// at 10 .. 22), then four pairs opening out at 20 .. 32.
TEST_F(TimeAttackRun, WaveKindFourSendsThreePairsFirstAndFourInTheOtherGroups) {
    for (const bool bonus : {false, true}) {
        SetUp();
        CMover* w = waves();
        timeAttackWaveIndex = bonus ? 52 : 1;  // both id 20
        std::vector<int> times;
        int flyers = 0;
        for (int t = 1; t <= 32; ++t) {
            updateTimeAttackWaves(w);
            const int n = liveWith(world.smallEnemyPool, zakoFly01Slots);
            if (n > flyers) times.push_back(t);
            flyers = n;
        }
        const std::vector<int> expected = bonus ? std::vector<int>{4, 8, 10, 12, 14, 18, 20, 22, 24, 28, 32}
                                                : std::vector<int>{4, 8, 12, 20, 24, 28, 32};
        EXPECT_EQ(times, expected) << bonus;
        EXPECT_EQ(flyers, bonus ? 22 : 14) << "two a time";
    }
}

// The drone rings: the points of the single-precision circle with y <= 340.
TEST_F(TimeAttackRun, TheRingPointsComeOutOfTheSinglePrecisionCircle) {
    const auto ring = [](int count, double step) {
        std::vector<RingPoint> points;
        for (int i = 0; i < count; ++i) {
            const float a = static_cast<float>(i * step);
            const float s = static_cast<float>(std::sin(static_cast<double>(a)));
            const float c = static_cast<float>(std::cos(static_cast<double>(a)));
            const int y = static_cast<int>(std::trunc(330 * s + 240));
            const int x = static_cast<int>(std::trunc(270 * c + 360));
            if (y <= 340) points.push_back({x, y});
        }
        return points;
    };
    const std::vector<RingPoint> small = ring(12, 0.5235987901687622);
    const std::vector<RingPoint> large = ring(18, 0.3490658601125081);
    ASSERT_EQ(small.size(), std::size(timeAttackSmallRing));
    ASSERT_EQ(large.size(), std::size(timeAttackLargeRing));
    for (std::size_t i = 0; i < small.size(); ++i) {
        EXPECT_EQ(small[i].x, timeAttackSmallRing[i].x) << i;
        EXPECT_EQ(small[i].y, timeAttackSmallRing[i].y) << i;
    }
    for (std::size_t i = 0; i < large.size(); ++i) {
        EXPECT_EQ(large[i].x, timeAttackLargeRing[i].x) << i;
        EXPECT_EQ(large[i].y, timeAttackLargeRing[i].y) << i;
    }
}

// Between scroll 8700 and 21870 a finished wave leads into the intermission:
// two submarines, three more, then the mid-boss, each step once the large
// enemy pool is empty; past scroll 22900 the waves come back at once.
TEST_F(TimeAttackRun, TheIntermissionBringsSubmarinesThenTheMidBossOnce) {
    CMover* w = waves();
    world.stage.scroll = 9000;
    timeAttackWaveIndex = 3;  // id 40: flyers for 60 frames, then an empty part pool ends it
    for (int t = 1; t <= 60; ++t) updateTimeAttackWaves(w);
    for (CEnemy& e : world.smallEnemyPool)
        if (&e != w) {
            e.release();
            e.state = MOVER_FREE;
        }
    updateTimeAttackWaves(w);
    EXPECT_EQ(timeAttackWaveIndex, 4);
    ASSERT_EQ(w->onUpdate, updateTimeAttackIntermission);
    std::vector<int> submarinesAt;
    for (int t = 1; t <= 111; ++t) {
        updateTimeAttackIntermission(w);
        if (live(world.largeEnemyPool, updateSubmarine) > static_cast<int>(submarinesAt.size())) submarinesAt.push_back(t);
    }
    EXPECT_EQ(submarinesAt, (std::vector<int>{10, 110}));
    EXPECT_EQ(w->boxLeft, 0) << "held while the submarines live";
    clearPool(world.largeEnemyPool);
    updateTimeAttackIntermission(w);
    EXPECT_EQ(w->boxLeft, 1);
    for (int t = 1; t <= 111; ++t) updateTimeAttackIntermission(w);
    EXPECT_EQ(live(world.largeEnemyPool, updateSubmarine), 3);
    clearPool(world.largeEnemyPool);
    updateTimeAttackIntermission(w);
    EXPECT_EQ(w->boxLeft, 2);
    for (int t = 1; t <= 10; ++t) updateTimeAttackIntermission(w);
    EXPECT_EQ(live(world.largeEnemyPool, updateTimeAttackMidBoss), 1);
    world.stage.scroll = 23000;
    updateTimeAttackIntermission(w);
    EXPECT_EQ(w->onUpdate, updateTimeAttackWaves) << "too late for the rest of it";
}

// Full pools: no countdown, controller or wave object; the waves still
// start from the top of the list, and an untimed run earns no time bonus.
TEST_F(TimeAttackRun, WithTheirPoolsFullTheRunGoesOnWithoutItsObjects) {
    for (CMover& r : world.uiTaskPool) fillWith(r);
    for (CEnemy& r : world.smallEnemyPool) fillWith(r);
    timeAttackWaveIndex = 9;
    spawnTimeAttackCountdown();
    spawnTimeAttackRunController();
    spawnTimeAttackWaveScript();
    EXPECT_EQ(timeAttackWaveIndex, 0);
    EXPECT_EQ(find(world.uiTaskPool, updateTimeAttackRunController), nullptr);
    EXPECT_EQ(timeAttackRunFrames(), TIME_ATTACK_RUN_CAP);
    EXPECT_EQ(timeAttackTimeBonus(timeAttackRunFrames()), 0);
    for (CMover& r : world.uiTaskPool) r.state = MOVER_FREE;
    for (CEnemy& r : world.smallEnemyPool) r.state = MOVER_FREE;
}

}  // namespace
