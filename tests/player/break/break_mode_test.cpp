// Break mode: the gauge's gain rules, scripted breaks and double breaks per
// ship type with their frames and values, the BOOST break and its line
// break, the training starts, and the same run twice.
#include <cmath>
#include <cstdint>
#include <vector>

#include <algorithm>

#include "core/input/input.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/break/break.hpp"
#include "player/break/break_parts.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "enemies/enemies.hpp"
#include "support/player_fixture.hpp"

namespace {

using Break = PlayerState;

CMyShip* ship1() { return &world.ship1; }

// Updates the live records first and frees the released ones in a second pass, so a record let go
// during the pass keeps its slot until every update has run. Tests can therefore expect MOVER_FREE
// straight after the frame in which a mover released itself.
template <class T, int N>
void runPool(Pool<T, N>& pool) {
    for (T& record : pool)
        if (record.state == MOVER_LIVE) record.onUpdate(&record);
    for (T& record : pool)
        if (record.state == MOVER_RELEASED) record.state = MOVER_FREE;
}

// One logical frame in the world's order: the ship, its options, then the
// break controllers and the captions.
void stepPlay(std::uint32_t buttons = 0) {
    for (CMyShip* ship : {&world.ship1, &world.ship2}) {
        // The second ship is left out until both players are playing, so in one-player tests its
        // state changes through the shared break code and not through its own frame. It also gets
        // no buttons when it does run; input in these tests comes from the first ship.
        if (ship == &world.ship2 && !areBothPlayersPlaying()) continue;
        runFrame(ship, ship == &world.ship1 ? buttons : 0);
        // The option count is read after the ship's own update and again on each turn of the loop,
        // so options deployed or withdrawn earlier in the frame are already taken into account.
        for (int i = 0; i < ship->deployedOptions; ++i) ship->options[i].optionUpdate(&ship->options[i]);
    }
    // The controllers have to run after the ships: a break started by this frame's button press
    // then gets its first update in the same frame. That is why the tests find age 1, not 0, right
    // after the press.
    runPool(world.breakControllerPool);
    runPool(world.warningPool);
}

// Frames until the controller reaches the age; a stalled one stops the
// loop after 2000 frames instead of hanging the run.
void runUntilAge(const CMover* controller, int age) {
    // The loop also does nothing if the controller is already past the wanted age, and the check
    // after it then fails. The age can be read on the very frame the controller is freed, since
    // the pointer refers to a pool record that stays in place.
    for (int i = 0; i < 2000 && controller->age < age; ++i) stepPlay();
    EXPECT_EQ(controller->age, age);
}

// Break controllers only: the bullet-cancel sweeps a break starts share the pool.
int liveControllers() {
    int n = 0;
    // Adds one for each live record whose update function is neither of the two sweep functions.
    // Any other live record in the pool counts as a controller, so a new kind of helper mover put
    // in this pool has to be excluded here too.
    for (const CMover& c : world.breakControllerPool)
        n += c.state == MOVER_LIVE && c.onUpdate != sweepBulletsToStars && c.onUpdate != sweepBulletsToStarsAlt;
    return n;
}

// ---- Gauge gain ----

struct GainCase {
    // The name is printed when a row fails. It is needed because all the rows share the same two
    // checks.
    const char* name;
    int mode;
    int novice;
    int phase;
    int stage;
    int state;
    unsigned char lineBreak;
    bool demo;
    double gaugeBefore;
    // The raw gain handed to updateBreakGauge, before the factors for mode, phase, stage and state
    // are applied.
    double amount;
    // Written as a product in the table instead of a rounded result, because it is compared for
    // exact equality. Regrouping the factors could change the last bit of the double and fail the
    // row.
    double gaugeAfter;
};

TEST_F(Break, GaugeGainFollowsModePhaseStageAndState) {
    // A row reads as mode, novice flag, phase, stage, break state, line break, demonstration,
    // gauge before, raw gain and gauge after. In ORIGINAL stage 3, for instance, 100 becomes 100 x
    // 0.8 x 0.63 = 50.4. The two BOOST break rows sit on either side of half a gauge, 2304 of
    // 4608: from 2000 the gain is 32, from 2304 it is 16.
    const GainCase cases[] = {
        {"BOOST play", 0, 0, PHASE_PLAY, 1, BREAK_OFF, 0, false, 0, 100, 100 * 0.4},
        {"BOOST boss", 0, 0, PHASE_BOSS, 1, BREAK_OFF, 0, false, 0, 100, 100 * 0.6},
        {"BOOST mid-boss", 0, 0, PHASE_MIDBOSS, 1, BREAK_OFF, 0, false, 0, 100, 100 * 0.5},
        {"ORIGINAL stage 1", 1, 0, PHASE_PLAY, 1, BREAK_OFF, 0, false, 0, 100, 100 * 0.8 * 0.8},
        {"ORIGINAL stage 3", 1, 0, PHASE_PLAY, 3, BREAK_OFF, 0, false, 0, 100, 100 * 0.8 * 0.63},
        {"UNLIMITED stage 5", 2, 0, PHASE_PLAY, 5, BREAK_OFF, 0, false, 0, 100, 100 * 0.8 * 0.525},
        {"UNLIMITED stage 6", 2, 0, PHASE_PLAY, 6, BREAK_OFF, 0, false, 0, 100, 100 * 0.8},
        {"ORIGINAL boss: no stage factor", 1, 0, PHASE_BOSS, 2, BREAK_OFF, 0, false, 0, 100, 100 * 0.8},
        {"NOVICE gains as ARCADE", 1, 1, PHASE_PLAY, 2, BREAK_OFF, 0, false, 0, 100, 100 * 0.8 * 0.7},
        {"TIME ATTACK", 3, 0, PHASE_PLAY, 4, BREAK_OFF, 0, false, 0, 100, 100 * 0.9},
        {"line break quarters first", 1, 0, PHASE_PLAY, 1, BREAK_OFF, 1, false, 0, 100, 100 * 0.25 * 0.8 * 0.8},
        {"demonstration", 1, 0, PHASE_PLAY, 1, BREAK_OFF, 0, true, 0, 100, 100 * 0.8 * 0.8 * 1.05},
        {"break starting: none", 1, 0, PHASE_PLAY, 1, BREAK_STARTING, 0, false, 50, 100, 50},
        {"double starting: none", 1, 0, PHASE_PLAY, 1, DOUBLE_BREAK_STARTING, 0, false, 50, 100, 50},
        {"double break: none", 1, 0, PHASE_PLAY, 1, DOUBLE_BREAK_ON, 0, false, 50, 100, 50},
        {"ORIGINAL in break", 1, 0, PHASE_PLAY, 1, BREAK_ON, 0, false, 0, 100, 100 * 0.8 * 0.8 * 0.6},
        {"BOOST break, low half", 0, 0, PHASE_PLAY, 1, BREAK_ON, 0, false, 2000, 100, 2000 + 100 * 0.4 * 0.8},
        {"BOOST break, high half", 0, 0, PHASE_PLAY, 1, BREAK_ON, 0, false, 2304, 100, 2304 + 100 * 0.4 * 0.4},
        {"break at full: none", 1, 0, PHASE_PLAY, 1, BREAK_ON, 0, false, 4608, 100, 4608},
        {"BOOST break fills silently", 0, 0, PHASE_PLAY, 1, BREAK_ON, 0, false, 4600, 100, 4608},
        {"ORIGINAL break fills", 2, 0, PHASE_PLAY, 6, BREAK_ON, 0, false, 4600, 100, 4608},
    };
    for (const GainCase& c : cases) {
        // Every row starts from the fixture's state, so a ship state or line break flag set by one
        // row cannot leak into the next.
        resetPlayerTestState();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = static_cast<unsigned char>(c.novice);
        world.stage.phase = static_cast<StagePhase>(c.phase);
        stageProgress.stageNumber = c.stage;
        breakMeter.lineBreakActive = c.lineBreak;
        // The demonstration is recognised by the screen script in the world, so the row sets that
        // pointer instead of a flag.
        world.screen = c.demo ? demoStageScript : nullptr;
        ship1()->breakState = static_cast<BreakState>(c.state);
        breakMeter.breakGauge = c.gaugeBefore;
        updateBreakGauge(ship1(), c.amount);
        EXPECT_EQ(breakMeter.breakGauge, c.gaugeAfter) << c.name;
        // Rows that fill the gauge are included here. With a break already on, reaching 4608 must
        // not start another controller, even in BOOST, where a full gauge otherwise starts a break
        // by itself.
        EXPECT_EQ(liveControllers(), 0) << c.name;
    }
}

TEST_F(Break, TheLineCountsBeforeTheTopAndTheNextGainFillsTheGauge) {
    // The line at 921 and the gauge at 900: 30 crosses it.
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    // 900 is below the line at 921, and TIME ATTACK takes 0.9 of the raw 30, so the gauge ends at
    // 927, just past the line.
    breakMeter.breakGauge = 900;
    updateBreakGauge(ship1(), 30);
    EXPECT_EQ(breakMeter.breakGauge, 900 + 30 * 0.9);

    // One gain across the line and past the top: only the crossing counts
    // and the sum stays unclamped; the next gain fills and, in BOOST, starts
    // the open-ended break.
    resetPlayerTestState();
    playSession.gameMode = GAME_MODE_BOOST;
    breakMeter.breakGauge = 900;
    updateBreakGauge(ship1(), 20000);
    // 20000 x 0.4 = 8000 is added to 900, which leaves 8900, well over the full 4608. Code that
    // reads the gauge has to cope with such a value until the next gain.
    EXPECT_EQ(breakMeter.breakGauge, 900 + 20000 * 0.4);
    EXPECT_EQ(ship1()->breakState, BREAK_OFF);
    EXPECT_EQ(liveControllers(), 0);
    updateBreakGauge(ship1(), 1);
    EXPECT_EQ(breakMeter.breakGauge, 0);
    EXPECT_EQ(ship1()->breakState, BREAK_STARTING);
    // The second ship changes state too, although it takes no part in this one-player test. The
    // break state is kept the same on both ships.
    EXPECT_EQ(world.ship2.breakState, BREAK_STARTING);
    ASSERT_NE(breakLinks.currentBreakController, nullptr);
    // This count is so large that it cannot run out in play, which is what makes the break
    // open-ended. Something else has to cut it short.
    EXPECT_EQ(breakLinks.currentBreakController->maxHp, 999999999);
    EXPECT_EQ(breakLinks.breakStarterShip, ship1());
    EXPECT_EQ(ship1()->shipUpdate, runInvulnerableShipFrame);
}

TEST_F(Break, ReserveTakesTwoThirdsAtAFullGaugeOutsideBoost) {
    breakMeter.breakGauge = BREAK_GAUGE_FULL;
    updateBreakGauge(ship1(), 300);
    EXPECT_EQ(breakMeter.breakGauge, BREAK_GAUGE_FULL);
    // With the gauge full, the gain first takes the usual factors, 300 x 0.8 x 0.8 = 192, and then
    // goes into the reserve divided by 1.5, so 128. At that rate 36 gains make 4608, and the
    // hundred that follow run well into the cap.
    EXPECT_EQ(breakMeter.breakReserve, 300 * 0.8 * 0.8 / 1.5);
    for (int i = 0; i < 100; ++i) updateBreakGauge(ship1(), 300);
    EXPECT_EQ(breakMeter.breakReserve, BREAK_GAUGE_FULL);  // capped

    // No reserve in BOOST or in break.
    for (int mode : {0, 1}) {
        resetPlayerTestState();
        playSession.gameMode = static_cast<GameMode>(mode);
        if (mode == 1) ship1()->breakState = BREAK_ON;
        addBreakReserve(ship1(), 100);
        EXPECT_EQ(breakMeter.breakReserve, 0) << mode;
    }
}

TEST_F(Break, TheLineMovesWithinItsRange) {
    // The line already rests at its lower bound of 921, so a negative move leaves it there.
    // Further down, the small step of 0.02 from the top shows that the line keeps fractions and is
    // not rounded to whole units.
    moveBreakGaugeLine(-5);
    EXPECT_EQ(breakMeter.breakGaugeLine, 921);
    moveBreakGaugeLine(10000);
    EXPECT_EQ(breakMeter.breakGaugeLine, 4608);
    moveBreakGaugeLine(-0.02);
    EXPECT_EQ(breakMeter.breakGaugeLine, 4608 - 0.02);
}

TEST_F(Break, ALineBreakMovesTheLineByModeAndRules) {
    // Indexed by novice flag and then mode. The novice rules shorten the move in the first two
    // modes, from 460 to 230 and from 690 to 368; the last two columns are the same in both rows.
    const double moves[2][4] = {{460, 690, 368, 920}, {230, 368, 368, 920}};
    for (int novice = 0; novice < 2; ++novice) {
        for (int mode = 0; mode < 4; ++mode) {
            resetPlayerTestState();
            playSession.gameMode = static_cast<GameMode>(mode);
            playSession.noviceFlag = static_cast<unsigned char>(novice);
            // 1000 lies between the line and a full gauge, which makes the button start a line
            // break and not a full break.
            breakMeter.breakGauge = 1000;
            stepPlay(BREAK_BUTTON);
            EXPECT_EQ(breakMeter.breakGaugeLine, 921 + moves[novice][mode]) << mode << novice;
            // The price is the line as it stood before it moved, 921, so 79 is left. Taking the
            // moved line, 1611 in ORIGINAL, would give a negative gauge.
            EXPECT_EQ(breakMeter.breakGauge, 1000 - 921) << mode << novice;
            EXPECT_EQ(breakMeter.lineBreakActive, 1) << mode << novice;
        }
    }
}

// ---- Scripted breaks ----

struct FormationCase {
    int type;
    // Offsets from the ship to options 0 and 1, in that order, once they have settled. They are
    // added to the ship's position at the time of the check.
    double dx0, dy0, dx1, dy1;  // double break, lock-on button up
};

TEST_F(Break, BreakAndDoubleBreakRunTheirFramesForEveryShipType) {
    const FormationCase types[] = {
        {SHIP_TYPE_I, 56, 5, -54, 5},
        {SHIP_TYPE_II, 0, 0, 0, 0},  // trails a ship that never moved
        {SHIP_TYPE_III, 38 * 1.2, -42 * 1.4, -38 * 1.2, -42 * 1.4},
        {SHIP_TYPE_Z, 56 * 1.2, 5, -54 * 1.2, 5},
    };
    for (const FormationCase& t : types) {
        resetPlayerTestState();
        initPlayerShip(ship1(), t.type, &inputRecords[0]);
        CMyShip* ship = ship1();
        // One gain of 40 is worth 25.6 here. That puts the gauge at 896 after 35 gains and 921.6
        // after 36, on either side of the line at 921.
        const double a = 40 * 0.8 * 0.8;  // ORIGINAL, stage 1

        // The gauge crosses the line on the 36th gain and fills on the 181st.
        int frame = 0;
        // The loop ends on exact equality with the full value, and the 400 frame limit stops it if
        // that is never met. On paper 180 gains of 25.6 already make 4608, yet 181 are expected,
        // so the count is sensitive to how the doubles are summed.
        while (breakMeter.breakGauge != BREAK_GAUGE_FULL && frame < 400) {
            updateBreakGauge(ship, 40);
            stepPlay();
            ++frame;
            if (frame == 35) {
                EXPECT_LT(breakMeter.breakGauge, breakMeter.breakGaugeLine);
            }
            if (frame == 36) {
                EXPECT_GE(breakMeter.breakGauge, breakMeter.breakGaugeLine);
            }
        }
        EXPECT_EQ(frame, 181) << t.type;
        // The gauge is full now, so these gains go to the reserve: 30 x 25.6 / 1.5 = 512. The sum
        // is kept in a local because the break empties the reserve before the later check needs
        // it.
        for (int i = 0; i < 30; ++i) updateBreakGauge(ship, 40);
        const double reserve = breakMeter.breakReserve;
        EXPECT_NEAR(reserve, 30 * a / 1.5, 1e-9);

        // The break: state 1 for 74 frames of its controller, then 2 with
        // the level doubled and the reserve poured but for frame 3's share.
        stepPlay(BREAK_BUTTON);
        EXPECT_EQ(ship->breakState, BREAK_STARTING);
        EXPECT_EQ(world.ship2.breakState, BREAK_STARTING);
        ASSERT_NE(breakLinks.currentBreakController, nullptr);
        CMover* brk = breakLinks.currentBreakController;
        EXPECT_EQ(brk->age, 1);
        // Stops one frame short of the change, so the next step pins the switch to BREAK_ON to age
        // 75 exactly. The double break below is tested in the same way.
        runUntilAge(brk, 74);
        EXPECT_EQ(ship->breakState, BREAK_STARTING);
        stepPlay();
        EXPECT_EQ(ship->breakState, BREAK_ON) << t.type;
        EXPECT_EQ(brk->hp, 534);
        EXPECT_EQ(scoreCounters.levelCounter, 2);
        EXPECT_EQ(ship->maxLocks, 28);
        // The press emptied the gauge, so what it holds now came out of the reserve: 512 x 74 /
        // 75, about 505.2. The reserve itself still ends at 0, which means the missing share is
        // lost and not kept back.
        EXPECT_NEAR(breakMeter.breakGauge, reserve * 74 / 75, 1e-9);
        EXPECT_EQ(breakMeter.breakReserve, 0);
        runUntilAge(brk, 100);
        // From age 75 on the single break counts down by one a frame, so 25 frames later 534 has
        // become 509.
        EXPECT_EQ(brk->hp, 534 - 25);

        // A second full gauge: the double break takes over the count.
        breakMeter.breakGauge = BREAK_GAUGE_FULL;
        stepPlay(BREAK_BUTTON);
        EXPECT_EQ(breakMeter.breakGauge, 0);
        // The old record is freed at the end of this same frame. From here on brk may be reused by
        // any later spawn, so the test goes on with the controller that currentBreakController now
        // points to.
        EXPECT_EQ(brk->state, MOVER_FREE);  // the break controller let go
        ASSERT_NE(breakLinks.currentBreakController, nullptr);
        CMover* dbl = breakLinks.currentBreakController;
        EXPECT_EQ(dbl->maxHp, 540);
        EXPECT_EQ(dbl->timer, 565);
        EXPECT_EQ(ship->breakState, DOUBLE_BREAK_STARTING);
        runUntilAge(dbl, 74);
        EXPECT_EQ(ship->breakState, DOUBLE_BREAK_STARTING);
        // The options are withheld during the whole starting phase and come out together with
        // DOUBLE_BREAK_ON on the next frame.
        EXPECT_EQ(ship->deployedOptions, 0);
        stepPlay();
        EXPECT_EQ(ship->breakState, DOUBLE_BREAK_ON) << t.type;
        EXPECT_EQ(dbl->hp, 1058);
        EXPECT_EQ(scoreCounters.levelCounter, 4);
        EXPECT_EQ(ship->maxLocks, 32);
        // An assertion that stops the test, because the checks that follow read options 0 and 1
        // and mean nothing if they were not deployed.
        ASSERT_EQ(ship->deployedOptions, 2);

        // The two options fly to their double-break places.
        runUntilAge(dbl, 120);
        EXPECT_NEAR(ship->options[0].x, ship->x + t.dx0, 1e-9) << t.type;
        EXPECT_NEAR(ship->options[0].y, ship->y + t.dy0, 1e-9) << t.type;
        EXPECT_NEAR(ship->options[1].x, ship->x + t.dx1, 1e-9) << t.type;
        EXPECT_NEAR(ship->options[1].y, ship->y + t.dy1, 1e-9) << t.type;

        // The double break ends on its 960th frame: level quartered, the
        // options gone, the locks back, half the gauge.
        breakMeter.breakGauge = 1000;
        // The count goes from 1058 at age 75 to 1 at age 959, that is 1057 counts in 884 frames.
        // Unlike the single break, this one does not simply lose one a frame, so its length cannot
        // be read off hp.
        runUntilAge(dbl, 959);
        EXPECT_EQ(ship->breakState, DOUBLE_BREAK_ON);
        EXPECT_EQ(dbl->hp, 1);
        stepPlay();
        EXPECT_EQ(dbl->state, MOVER_FREE) << t.type;
        EXPECT_EQ(ship->breakState, BREAK_OFF);
        EXPECT_EQ(scoreCounters.levelCounter, 1);
        EXPECT_EQ(ship->deployedOptions, 0);
        EXPECT_EQ(ship->maxLocks, 24);
        EXPECT_EQ(breakMeter.breakGauge, 500);
        EXPECT_EQ(liveControllers(), 0);
    }
}

TEST_F(Break, ABreakEndsAfterItsCountWithLevelAndGaugeHalved) {
    for (int mode : {1, 3}) {
        resetPlayerTestState();
        playSession.gameMode = static_cast<GameMode>(mode);
        breakMeter.breakGauge = BREAK_GAUGE_FULL;
        stepPlay(BREAK_BUTTON);
        CMover* brk = breakLinks.currentBreakController;
        ASSERT_NE(brk, nullptr);
        // TIME ATTACK: 360 frames, whose 75th parts give 4 and 7 tenths.
        const int count = mode == 3 ? 350 : 534;
        EXPECT_EQ(brk->maxHp, mode == 3 ? 360 : 540);
        runUntilAge(brk, 75);
        EXPECT_EQ(brk->hp, count) << mode;
        // An odd level shows that the halving drops the remainder: 9 becomes 4. The gauge is set
        // to 3000 so that its own halving to 1500 can be checked as well.
        scoreCounters.levelCounter = 9;
        breakMeter.breakGauge = 3000;
        // One frame before the end. In ORIGINAL that is age 75 + 534 - 1 = 608, in TIME ATTACK 75
        // + 350 - 1 = 424, and the next step uses up the last count.
        runUntilAge(brk, 75 + count - 1);
        EXPECT_EQ(ship1()->breakState, BREAK_ON) << mode;
        stepPlay();
        EXPECT_EQ(brk->state, MOVER_FREE) << mode;
        EXPECT_EQ(ship1()->breakState, BREAK_OFF);
        EXPECT_EQ(scoreCounters.levelCounter, mode == 3 ? 1 : 4) << mode;  // TIME ATTACK holds it at 1
        EXPECT_EQ(breakMeter.breakGauge, 1500);
        EXPECT_EQ(ship1()->maxLocks, 24);
    }
}

TEST_F(Break, TwoPlayersShareEveryBreakState) {
    // Joining the second player makes stepPlay run its ship as well, so its states, locks and
    // options now go through its own frame.
    playSession.joinStates[1] = JOIN_PLAYING;
    world.ship2.x = 430;
    breakMeter.breakGauge = BREAK_GAUGE_FULL;
    stepPlay(BREAK_BUTTON);
    CMover* brk = breakLinks.currentBreakController;
    EXPECT_EQ(world.ship2.breakState, BREAK_STARTING);
    EXPECT_EQ(world.ship2.shipUpdate, runInvulnerableShipFrame);
    runUntilAge(brk, 75);
    EXPECT_EQ(world.ship2.breakState, BREAK_ON);
    EXPECT_EQ(world.ship2.maxLocks, 28);
    runUntilAge(brk, 100);
    breakMeter.breakGauge = BREAK_GAUGE_FULL;
    stepPlay(BREAK_BUTTON);
    CMover* dbl = breakLinks.currentBreakController;
    EXPECT_EQ(world.ship2.breakState, DOUBLE_BREAK_STARTING);
    runUntilAge(dbl, 75);
    EXPECT_EQ(world.ship2.breakState, DOUBLE_BREAK_ON);
    EXPECT_EQ(world.ship2.deployedOptions, 2);
    // The partner's loss ends the double break for both nine frames later.
    runUntilAge(dbl, 200);
    // The state is cleared by hand, as the loss of a ship would do, and on the second ship alone.
    // One ship out of the break is enough: the count is cut to 9 at age 201 and runs out at age
    // 210.
    world.ship2.breakState = BREAK_OFF;
    stepPlay();
    EXPECT_EQ(dbl->hp, 9);
    runUntilAge(dbl, 210);
    EXPECT_EQ(dbl->state, MOVER_FREE);
    EXPECT_EQ(world.ship1.breakState, BREAK_OFF);
    EXPECT_EQ(world.ship1.deployedOptions, 0);
    EXPECT_EQ(world.ship2.deployedOptions, 0);
    EXPECT_EQ(world.ship2.maxLocks, 24);
}

TEST_F(Break, AShipHitEndsTheBreakNineFramesLater) {
    breakMeter.breakGauge = BREAK_GAUGE_FULL;
    stepPlay(BREAK_BUTTON);
    CMover* brk = breakLinks.currentBreakController;
    runUntilAge(brk, 200);
    // At age 200 more than 400 counts are left, so the 9 found after the next step can come only
    // from the states being turned off. Eight more frames leave the controller live, and the ninth
    // frees it.
    world.ship1.breakState = BREAK_OFF;
    world.ship2.breakState = BREAK_OFF;
    stepPlay();
    EXPECT_EQ(brk->hp, 9);
    for (int i = 0; i < 8; ++i) stepPlay();
    EXPECT_EQ(brk->state, MOVER_LIVE);
    stepPlay();
    EXPECT_EQ(brk->state, MOVER_FREE);
}

TEST_F(Break, BoostFillsIntoAnOpenBreakThatALineBreakEnds) {
    playSession.gameMode = GAME_MODE_BOOST;
    breakMeter.breakGauge = 4600;
    breakMeter.breakGaugeLine = 2000;
    // 4600 is already above the line at 2000, so this gain of 40 counts as filling and not as
    // crossing. In BOOST that starts the break at once, with no button pressed.
    updateBreakGauge(ship1(), 100);
    CMover* brk = breakLinks.currentBreakController;
    ASSERT_NE(brk, nullptr);
    EXPECT_EQ(brk->maxHp, 999999999);
    EXPECT_EQ(breakMeter.breakGauge, 0);
    runUntilAge(brk, 75);
    EXPECT_EQ(ship1()->breakState, BREAK_ON);
    for (int i = 0; i < 50; ++i) stepPlay();
    // A value other than 0, so that its clearing when the break ends can be seen.
    scoreCounters.maxBreakStars = 7;

    // The line break turns the states off; the break runs nine more frames.
    breakMeter.breakGauge = 3000;
    stepPlay(BREAK_BUTTON);
    EXPECT_EQ(breakMeter.lineBreakActive, 1);
    // The line stood at 2000, so 3000 - 2000 is left, and the line then moves up by the BOOST step
    // of 460 to 2460.
    EXPECT_EQ(breakMeter.breakGauge, 1000);
    EXPECT_EQ(breakMeter.breakGaugeLine, 2460);
    EXPECT_EQ(ship1()->breakState, BREAK_OFF);
    EXPECT_EQ(world.ship2.breakState, BREAK_OFF);
    // For nine frames two controllers are alive side by side: the break that is running out and
    // the line break that ended it.
    EXPECT_EQ(liveControllers(), 2);
    EXPECT_EQ(brk->hp, 9);
    for (int i = 0; i < 9; ++i) stepPlay();
    EXPECT_EQ(brk->state, MOVER_FREE);
    EXPECT_EQ(scoreCounters.maxBreakStars, 0);
    EXPECT_EQ(ship1()->maxLocks, 24);

    // The line break itself ends on its 90th frame, the ship invulnerable
    // throughout.
    int frames = 10;
    while (breakMeter.lineBreakActive && frames < 200) {
        EXPECT_EQ(ship1()->shipHit, noShipOperation) << frames;
        stepPlay();
        ++frames;
    }
    EXPECT_EQ(frames, 90);
    EXPECT_EQ(liveControllers(), 0);
}

// The sweep's victims in the order it met them.
std::vector<const CEnemy*> sweptOrder;
// Installed as the target's hit handler. It notes the victim and releases the record itself, since
// it takes the place of whatever handler would normally do so. The cast is valid because the
// handler is attached to CEnemy records alone.
void recordSweptKill(CMover* m) {
    sweptOrder.push_back(static_cast<const CEnemy*>(m));
    m->release();
}

template <class T, int N>
CEnemy* sweepTarget(Pool<T, N>& pool, double y, int hp) {
    CEnemy* e = &pool.records[0];
    // The mover is initialised before hp and the handler are set, so the test's values stand
    // whatever the initialiser writes to those fields.
    initMover(e, nullptr, 300, y, 0, 0, 0, 0, 1);
    e->hp = hp;
    e->onHit = recordSweptKill;
    return e;
}

TEST_F(Break, TheLineBreakSweepsTheFourPoolsOfTheLockScanInTheirOrder) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    breakMeter.breakGauge = 1000;
    sweptOrder.clear();
    // Below the line at frame 2 ((48 - 2) x 10 = 460), each with 1000 hp;
    // the records of the lock scan's pools die to one hit.
    struct Target {
        const char* pool;
        CEnemy* enemy;
        int hpAfter;
    };
    // All six targets stand at 470, below the sweep line at 460. The four pools that are swept
    // lose 53 and end at -3, while the two part pools keep their 50.
    const Target targets[] = {
        {"bossPool", sweepTarget(world.bossPool, 470, 50), 50 - 53},
        {"middleEnemyPool", sweepTarget(world.middleEnemyPool, 470, 50), 50 - 53},
        {"largeEnemyPool", sweepTarget(world.largeEnemyPool, 470, 50), 50 - 53},
        {"smallEnemyPool", sweepTarget(world.smallEnemyPool, 470, 50), 50 - 53},
        {"enemyPartPool", sweepTarget(world.enemyPartPool, 470, 50), 50},
        {"attachedPartPool", sweepTarget(world.attachedPartPool, 470, 50), 50},
    };
    // Above the line, armoured, or already at 0 hp: untouched.
    CEnemy* above = &world.smallEnemyPool.records[1];
    CEnemy* armoured = &world.largeEnemyPool.records[1];
    CEnemy* spent = &world.middleEnemyPool.records[1];
    for (CEnemy* e : {above, armoured, spent}) {
        initMover(e, nullptr, 300, 470, 0, 0, 0, 0, 1);
        e->hp = 1000;
    }
    above->y = 450;
    armoured->noCollision = 2;
    spent->hp = 0;
    stepPlay(BREAK_BUTTON);  // frame 1
    stepPlay();              // frame 2: the sweep
    for (const Target& t : targets) EXPECT_EQ(t.enemy->hp, t.hpAfter) << t.pool;
    EXPECT_EQ(above->hp, 1000);
    EXPECT_EQ(armoured->hp, 1000);
    EXPECT_EQ(spent->hp, 0);
    // The table's first four rows in reverse: small, large, middle, boss. The list also proves
    // that none of the other movers reached the handler.
    const std::vector<const CEnemy*> order = {targets[3].enemy, targets[2].enemy, targets[1].enemy, targets[0].enemy};
    EXPECT_EQ(sweptOrder, order);

    // NOVICE rules: 80 a hit.
    resetPlayerTestState();
    playSession.gameMode = GAME_MODE_ORIGINAL;
    playSession.noviceFlag = 1;
    breakMeter.breakGauge = 1000;
    // With 1000 hp the target outlives the hit, so the damage under these rules can be read from
    // what is left, 920.
    CEnemy* middle = sweepTarget(world.middleEnemyPool, 470, 1000);
    stepPlay(BREAK_BUTTON);
    stepPlay();
    EXPECT_EQ(middle->hp, 1000 - 80);
}

TEST_F(Break, TrainingStartsOpenInsideABreak) {
    // The second argument is the length in frames: 199 steps leave a count of 1 and the 200th
    // frees the controller. The state is already on before any step, and the age starts at 500,
    // far past the 75 frames of a played break's starting phase.
    spawnModeBreakControllerB(ship1(), 200);
    CMover* c = breakLinks.currentBreakController;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(ship1()->breakState, BREAK_ON);
    EXPECT_EQ(world.ship2.breakState, BREAK_ON);
    EXPECT_EQ(ship1()->maxLocks, 28);
    EXPECT_EQ(c->age, 500);
    for (int i = 0; i < 199; ++i) stepPlay();
    EXPECT_EQ(c->hp, 1);
    stepPlay();
    EXPECT_EQ(c->state, MOVER_FREE);
    EXPECT_EQ(ship1()->breakState, BREAK_OFF);

    resetPlayerTestState();
    spawnModeBreakControllerC(ship1(), 100);
    c = breakLinks.currentBreakController;
    EXPECT_EQ(ship1()->breakState, DOUBLE_BREAK_ON);
    EXPECT_EQ(ship1()->deployedOptions, 2);
    EXPECT_EQ(ship1()->maxLocks, 32);
    for (int i = 0; i < 100; ++i) stepPlay();
    EXPECT_EQ(c->state, MOVER_FREE);
    EXPECT_EQ(ship1()->deployedOptions, 0);
    EXPECT_EQ(ship1()->maxLocks, 24);

    resetPlayerTestState();
    breakMeter.breakGauge = 3000;
    spawnModeBreakControllerA(ship1());
    // The third start takes no length and gets the open-ended count. It also spends the gauge, as
    // a break started in play does.
    EXPECT_EQ(breakLinks.currentBreakController->hp, 999999999);
    EXPECT_EQ(breakMeter.breakGauge, 0);
    EXPECT_EQ(ship1()->breakState, BREAK_ON);
}

TEST_F(Break, AFullControllerPoolStartsNothing) {
    // Every record is made live, so the button press finds no free slot for its controller.
    for (CMover& c : world.breakControllerPool) initMover(&c, nullptr, 0, 0, 0, 0, 0, 0, 1);
    breakMeter.breakGauge = BREAK_GAUGE_FULL;
    stepPlay(BREAK_BUTTON);
    EXPECT_EQ(ship1()->breakState, BREAK_OFF);
    EXPECT_EQ(breakMeter.breakGauge, 0);  // spent by the press all the same
    EXPECT_EQ(breakLinks.currentBreakController, nullptr);
}

// How many words a routine drew from the generator: a copy of the state
// from before is stepped until it matches.
bool sameGenerator(const RandomGenerator& a, const RandomGenerator& b) {
    // Index, state and output are all compared. The index alone would not do, because different
    // points in the sequence can share it.
    return a.index == b.index && std::equal(a.state, a.state + RANDOM_STATE_WORDS, b.state) &&
           std::equal(a.output, a.output + RANDOM_STATE_WORDS, b.output);
}

// Rewinds the generator to where the routine began and steps it one word at a time until it
// matches the state the routine left. A routine that draws nothing gives 0, and one that draws
// 5000 words or more gives -1. On a match the generator is left as the routine left it.
int drawsMadeBy(void (*routine)()) {
    const RandomGenerator before = randomGenerator;
    routine();
    const RandomGenerator after = randomGenerator;
    randomGenerator = before;
    for (int n = 0; n < 5000; ++n) {
        if (sameGenerator(randomGenerator, after)) return n;
        nextRandomWord();
    }
    return -1;
}

TEST_F(Break, RandomDrawsComeInTheirNumbers) {
    struct Case {
        const char* name;
        void (*routine)();
        int draws;
    };
    // The counts are written as products to show their makeup: 10 x 6 x 2 = 120 for the glow
    // columns, 144 at the high level, 30 x 8 x 2 = 480 for the spark band. Each routine sets its
    // own mode or level, because the state is reset before it runs.
    const Case cases[] = {
        {"glow columns", [] { spawnBreakSparkColumns(); }, 10 * 6 * 2},
        {"glow columns at level 10000",
         [] {
             scoreCounters.levelCounter = 10000;
             spawnBreakSparkColumns();
         },
         12 * 6 * 2},
        {"no glow columns in TIME ATTACK",
         [] {
             playSession.gameMode = GAME_MODE_TIME_ATTACK;
             spawnBreakSparkColumns();
         },
         0},
        {"spark band", [] { spawnSparkColumns(300, 200); }, 30 * 8 * 2},
        // The caption draws nothing itself; the sparkle and spark effects it
        // spawns draw for themselves.
        {"break caption line 0",
         [] {
             spawnBreakCaption(0);
             for (int i = 0; i < 90; ++i) runPool(world.warningPool);
         },
         896},
        // Ages 12-31: one x, then three numbers for each of two sparkles.
        {"double caption line 3",
         [] {
             spawnBreakCaption(3);
             for (int i = 0; i < 90; ++i) runPool(world.warningPool);
         },
         20 * 7 + 967},
        // Frames 1-44: three flares of two draws each (frame 3 only cancels);
        // while the growing count is still below 80, frames 6 and 9 throw
        // the ending sparks too, four draws each.
        {"break start phase",
         [] {
             breakMeter.breakGauge = BREAK_GAUGE_FULL;
             stepPlay(BREAK_BUTTON);
             for (int i = 0; i < 50; ++i) stepPlay();
         },
         43 * 3 * 2 + 2 * 4 + 4},
    };
    for (const Case& c : cases) {
        // Needed before every case, since some routines change the mode, the level or the gauge.
        resetPlayerTestState();
        EXPECT_EQ(drawsMadeBy(c.routine), c.draws) << c.name;
    }
}

// Per-frame digest of a break with a double break, run twice.
std::vector<double> breakRunDigest() {
    resetPlayerTestState();
    initPlayerShip(ship1(), SHIP_TYPE_III, &inputRecords[0]);
    std::vector<double> digest;
    breakMeter.breakGauge = BREAK_GAUGE_FULL;
    breakMeter.breakReserve = 1234.5;
    for (int f = 0; f < 400; ++f) {
        // By now the first break is past its starting phase, so a second full gauge together with
        // the press on the same frame brings in the double break.
        if (f == 120) breakMeter.breakGauge = BREAK_GAUGE_FULL;
        // Left is held for three frames in every seven, which keeps the ship moving in an uneven
        // rhythm, and the lock button is down for frames 251 to 299. The options are thus followed
        // both with and without lock-on.
        const std::uint32_t buttons = (f == 0 || f == 120 ? BREAK_BUTTON : 0) | (f % 7 < 3 ? INPUT_LEFT : 0) |
                                      (f > 250 && f < 300 ? LOCK_BUTTON : 0);
        stepPlay(buttons);
        const CMover* c = breakLinks.currentBreakController;
        digest.push_back(breakMeter.breakGauge);
        digest.push_back(c != nullptr ? c->hp : -1);
        digest.push_back(ship1()->breakState);
        digest.push_back(scoreCounters.levelCounter);
        // The number of entries depends on the options deployed, so a run that deploys them on
        // another frame also differs in length.
        for (int i = 0; i < ship1()->deployedOptions; ++i) {
            digest.push_back(ship1()->options[i].x);
            digest.push_back(ship1()->options[i].angle);
        }
        digest.push_back(serialCounter);
        // Drawing a number each frame compares the generator's position as well: one extra draw
        // anywhere in a run shifts the values that follow. The draw itself is part of the run and
        // the same in both.
        digest.push_back(randomUpTo(1000));
    }
    return digest;
}

TEST_F(Break, TheSameRunTwiceGivesTheSameFrames) {
    const std::vector<double> first = breakRunDigest();
    const std::vector<double> second = breakRunDigest();
    // Compared exactly, with no tolerance. This holds only if resetPlayerTestState brings back all
    // that the run depends on, the generator and the serial counter included.
    EXPECT_EQ(first, second);
}

}  // namespace
