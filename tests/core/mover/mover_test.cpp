// The mover record: what initMover sets, the motion step with its clamp and
// three animation kinds, damage and the linked-damage helpers, the angle fold
// and the animation-end tests. Replays depend on each of these exactly.
#include <gtest/gtest.h>

#include <cmath>

#include "core/mover/mover.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"

namespace {

// Checks mover records field by field. Tests build CMover records on the stack, run one operation
// on them and compare the result, with doubles tested for exact equality. The records still depend
// on global state: initMover draws a serial from serialCounter and an aimed ship from the join
// states and the first main-shot record, and stepMotion reads the pan and scroll speeds of
// world.stage. SetUp therefore puts these globals into a known state before a test, and TearDown
// clears what it may have changed. Most tests walk a table of cases and reset inside the loop
// whatever one row would carry into the next.
class Mover : public ::testing::Test {
protected:
    void SetUp() override {
        constructWorldObjects();
        clearAllPools(world, false);
        world.stage = StageContext{};
        // The first main-shot record takes an aim only while it has none, so a ship left from
        // another test would be kept and change the result.
        world.mainShotPool.records[0].aimShip = nullptr;
        playSession.joinStates[0] = JOIN_PLAYING;
        playSession.joinStates[1] = JOIN_OUT;
        playSession.playerStock[0] = playSession.playerStock[1] = 2;
        // initMover raises the counter before using it, so the first record of a test gets serial
        // 1.
        serialCounter = 0;
        hits = 0;
    }
    void TearDown() override {
        clearAllPools(world, false);
        world.stage = StageContext{};
        world.mainShotPool.records[0].aimShip = nullptr;
        playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
        serialCounter = 0;
    }
    // A live record in the middle of the play field, standing still.
    static CMover liveAt(double x, double y) {
        // The zeros are velocity, angle and angular speed, and the last argument is the scale.
        // Each call also uses up one serial.
        CMover m;
        initMover(&m, nullptr, x, y, 0.0, 0.0, 0.0, 0.0, 1.0);
        return m;
    }
    // A live record standing on a frame of its animation.
    static CMover animated(int frameCount, int framesPerCycle, double animSpeed, int frame, int animCounter) {
        CMover m = liveAt(300.0, 200.0);
        m.frameCount = frameCount;
        m.framesPerCycle = framesPerCycle;
        m.animSpeed = animSpeed;
        m.frame = frame;
        m.animCounter = animCounter;
        return m;
    }
    // Mover callbacks are plain function pointers and cannot capture the fixture, so the count
    // lives in a static member. Tests that reuse it must set it back to 0 themselves.
    static void countHit(CMover*) { hits += 1; }
    static inline int hits = 0;
};

TEST_F(Mover, InitMoverSetsItsFieldsAndLeavesTheSpawnersOwn) {
    // The record is filled with stale values first, because a fresh one could not show the
    // difference between a field that initMover resets and one it leaves alone. Age, frame and
    // parent must be reset; timer, workValues, onAuxiliary and orderList must survive.
    CMover m;
    m.timer = 7;
    m.workValues[1] = 3.5;
    m.onAuxiliary = countHit;
    m.orderList = &world.largeEnemyOrder;
    m.age = 40;
    m.frame = 9;
    m.parent = &m;
    initMover(&m, nullptr, 300.0, 200.0, 1.5, -2.0, 0.25, 0.01, 1.5);

    EXPECT_EQ(m.state, MOVER_LIVE);
    EXPECT_EQ(m.serial, 1);
    EXPECT_EQ(m.age, 0);
    EXPECT_EQ(m.frame, 0);
    EXPECT_EQ(m.parent, nullptr);
    EXPECT_EQ(m.onUpdate, noOperationCallback);
    EXPECT_EQ(m.onEvent, noOperationCallback);
    EXPECT_STREQ(m.label, "");
    EXPECT_EQ(m.killScore, 77777);
    EXPECT_EQ(m.bonusValue, 99999);
    EXPECT_EQ(m.lockCapacity, 64);
    EXPECT_EQ(m.itemKind, 1);
    EXPECT_EQ(m.animSpeed, 1.0);
    EXPECT_EQ(m.framesPerCycle, 1);
    EXPECT_EQ(m.frameCount, 1);
    EXPECT_EQ(m.speed, 1.0);
    EXPECT_EQ(m.frictionX, 1.0);
    // The whole history starts at the spawn point, so a reader of older positions finds no
    // leftovers from the record's previous use.
    for (int i = 0; i < MOVER_HISTORY; ++i) {
        EXPECT_EQ(m.historyX[i], 300.0);
        EXPECT_EQ(m.historyY[i], 200.0);
    }
    // Without images the size is 10 x 10: floor(10 x 1.5 x 0.5 + 0.5) = 8.
    EXPECT_EQ(m.boxLeft, 8);
    EXPECT_EQ(m.boxRight, 8);
    EXPECT_EQ(m.boxUp, 8);
    EXPECT_EQ(m.boxDown, 8);
    // Left for the spawner.
    EXPECT_EQ(m.timer, 7);
    EXPECT_EQ(m.workValues[1], 3.5);
    EXPECT_EQ(m.onAuxiliary, countHit);
    EXPECT_EQ(m.orderList, &world.largeEnemyOrder);

    // The shorthands: pi/2 in nine decimals, 2 degrees a frame.
    initMoverScaled(&m, nullptr, 0, 0, 0, 0, 0.5);
    EXPECT_EQ(m.angle, 1.570796327);
    EXPECT_EQ(m.angularSpeed, 0.034906585);
    EXPECT_EQ(m.scale, 0.5);
    EXPECT_EQ(m.boxLeft, 3);  // floor(2.5 + 0.5)
    initMoverAt(&m, nullptr, 0, 0, 0, 0);
    EXPECT_EQ(m.scale, 1.0);
    // Initialising the same record again draws a new serial: this is the third call since SetUp.
    EXPECT_EQ(m.serial, 3);
}

TEST_F(Mover, SerialsRunOnAndPickTheAimedShipByParityWithTwoPlayers) {
    struct Case {
        int join1, join2, stock1, stock2;
        CMyShip* oddSerial;
        CMyShip* evenSerial;
        // With both players in, the larger stock wins and a tie goes to ship1: 2/2 gives ship1,
        // 1/3 gives ship2. With one player in, that ship is taken whatever the stocks; with
        // neither, ship1, even at stocks 0/5.
        CMyShip* holder;  // the aim of the first main-shot record, set once
    };
    const Case cases[] = {
        {JOIN_PLAYING, JOIN_PLAYING, 2, 2, &world.ship2, &world.ship1, &world.ship1},
        {JOIN_PLAYING, JOIN_PLAYING, 1, 3, &world.ship2, &world.ship1, &world.ship2},
        {JOIN_OUT, JOIN_PLAYING, 0, 0, &world.ship2, &world.ship2, &world.ship2},
        {JOIN_PLAYING, JOIN_CONTINUE_OFFERED, 0, 0, &world.ship1, &world.ship1, &world.ship1},
        {JOIN_OUT, JOIN_GAME_OVER, 0, 5, &world.ship1, &world.ship1, &world.ship1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.join1 << "/" << c.join2 << " stocks " << c.stock1 << "/" << c.stock2);
        playSession.joinStates[0] = c.join1;
        playSession.joinStates[1] = c.join2;
        playSession.playerStock[0] = c.stock1;
        playSession.playerStock[1] = c.stock2;
        world.mainShotPool.records[0].aimShip = nullptr;
        // From 40 the two records get 41 and 42, one odd and one even, so a single pass covers
        // both parities.
        serialCounter = 40;
        CMover first;
        CMover second;
        initMoverAt(&first, nullptr, 0, 0, 0, 0);
        initMoverAt(&second, nullptr, 0, 0, 0, 0);
        EXPECT_EQ(first.serial, 41);
        EXPECT_EQ(second.serial, 42);
        EXPECT_EQ(first.aimShip, c.oddSerial);
        EXPECT_EQ(second.aimShip, c.evenSerial);
        EXPECT_EQ(first.targetHolder, &world.mainShotPool.records[0]);
        EXPECT_EQ(world.mainShotPool.records[0].aimShip, c.holder);
    }
    // A holder that already has a ship keeps it.
    playSession.joinStates[1] = JOIN_PLAYING;
    // Player one is still out from the last row, so a fresh choice would give ship2, as in the
    // third row. Finding ship1 afterwards proves that no new choice was made.
    playSession.playerStock[1] = 9;
    world.mainShotPool.records[0].aimShip = &world.ship1;
    CMover m;
    initMoverAt(&m, nullptr, 0, 0, 0, 0);
    EXPECT_EQ(world.mainShotPool.records[0].aimShip, &world.ship1);
}

TEST_F(Mover, StepMotionClampsOnlyUpwardAndMovesByPanThenVelocity) {
    world.stage.panSpeedA = 0.25;
    world.stage.panSpeedB = -1.0;
    world.stage.scrollSpeed = 3.0;
    CMover m = liveAt(300.0, 200.0);
    m.vx = 300.0;
    m.vy = -300.0;
    m.hitThisFrame = 1;
    // The wide margins keep the record live although it ends at (555.25, -97), outside the field
    // on both axes. The fourth argument adds the scroll to y, the fifth copies the frame to the
    // shadow.
    m.stepMotion(1000, 1000, 1000, true, false);
    EXPECT_EQ(m.vx, 256.0);
    EXPECT_EQ(m.vy, -300.0);  // no lower bound
    EXPECT_EQ(m.age, 1);
    // Slot 0 holds the position from before the move, not the new x of 555.25.
    EXPECT_EQ(m.historyX[0], 300.0);
    EXPECT_EQ(m.historyY[0], 200.0);
    EXPECT_EQ(m.x, 300.0 + (-1.0 + 0.25 + 256.0));
    EXPECT_EQ(m.y, 200.0 - 300.0 + 3.0);  // with the scroll
    // A step hands this frame's hit mark on to hitLastFrame and clears it, so a hit has to be
    // marked again in every frame.
    EXPECT_EQ(m.hitLastFrame, 1);
    EXPECT_EQ(m.hitThisFrame, 0);
    EXPECT_EQ(m.state, MOVER_LIVE);

    // Without the scroll; and the margins decide the release.
    CMover n = liveAt(300.0, 200.0);
    // The pan of -0.75 applies even with the scroll off: y stays at 200 while x drifts to 299.25.
    n.stepMotion(0, 0, 0, false, false);
    EXPECT_EQ(n.y, 200.0);
    n.x = 550.0;
    n.stepMotion(0, 0, 0, false, false);  // 550 - 0.75: still inside
    EXPECT_EQ(n.state, MOVER_LIVE);
    // The record stands at 549.25 after the last step; -0.75 + 2.0 takes it to 550.5, past the
    // right edge at 550 with no margin to spare.
    n.vx = 2.0;
    n.stepMotion(0, 0, 0, false, false);  // beyond fieldBounds.fieldRight + 0
    EXPECT_EQ(n.state, MOVER_RELEASED);
}

TEST_F(Mover, UpdateReleasesByTwiceTheScaledBoxAndCountsTheBoxInTheSizeTest) {
    // Box 5 at scale 1 (10 x 10): margins trunc(2 x 5 x 1) = 10.
    struct Case {
        double x, y;
        bool released;
    };
    const Case cases[] = {
        {170.0 - 10.0, 240.0, false}, {170.0 - 10.5, 240.0, true}, {550.0 + 10.0, 240.0, false},
        {550.0 + 10.5, 240.0, true},  {300.0, -10.0, false},       {300.0, -10.5, true},
        {300.0, 490.0, false},        {300.0, 490.5, true},
    };
    for (const Case& c : cases) {
        // A record exactly on the limit stays live: the left edge 170 less the margin 10 gives
        // 160, which is kept, while 159.5 is released. The record stands still, so the size test
        // and update() judge the same position.
        CMover m = liveAt(c.x, c.y);
        EXPECT_EQ(m.isOffscreenBySize(), c.released) << c.x << ", " << c.y;
        m.update();
        EXPECT_EQ(m.state, c.released ? MOVER_RELEASED : MOVER_LIVE) << c.x << ", " << c.y;
    }
    // An enemy's update is the same motion step.
    CEnemy enemy;
    initMoverAt(&enemy, nullptr, 300.0, 100.0, 0.0, 2.0);
    enemy.updateForward();
    EXPECT_EQ(enemy.y, 102.0);
    EXPECT_EQ(enemy.age, 1);
}

TEST_F(Mover, AnimationStepsByItsKind) {
    struct Case {
        const char* what;
        int frameCount, framesPerCycle;
        double animSpeed;
        int frame, animCounter;
        // The shadow frame is the new frame modulo 32, which drops the block: frame 37 gives
        // shadow 5, and frame 2 stays 2.
        int frameAfter, counterAfter, shadowAfter;
    };
    const Case cases[] = {
        {"single frame: nothing moves", 1, 1, 1.0, 0, 0, 0, 0, 0},
        {"forward, counter not yet at speed", 4, 4, 3.0, 1, 1, 1, 2, 1},
        {"forward step", 4, 4, 3.0, 1, 2, 2, 0, 2},
        {"forward wraps to 0", 4, 4, 1.0, 3, 0, 0, 0, 0},
        {"speed 0 steps back every frame", 4, 4, 0.0, 2, 0, 1, 0, 1},
        {"speed 0 wraps to the last frame", 4, 4, 0.0, 0, 0, 3, 0, 3},
        {"backward, counter not yet at speed", 4, 4, -2.0, 2, 0, 2, -1, 2},
        {"backward step", 4, 4, -2.0, 2, -1, 1, 0, 1},
        // 2 animation frames of 32 directions each: a step moves a whole block.
        {"blocks forward", 64, 2, 1.0, 5, 0, 37, 0, 5},
        {"blocks forward wrap", 64, 2, 1.0, 37, 0, 5, 0, 5},
        {"blocks backward wrap", 64, 2, 0.0, 5, 0, 37, 0, 5},
    };
    for (const Case& c : cases) {
        // The counter moves towards the speed and returns to 0 when it gets there. At speed 3 a
        // counter of 1 becomes 2 and waits, while 2 becomes 3 and steps the frame. At speed -2 it
        // counts down: 0 becomes -1 and waits, -1 becomes -2 and steps back.
        CMover m = animated(c.frameCount, c.framesPerCycle, c.animSpeed, c.frame, c.animCounter);
        m.stepMotion(100, 100, 100, false, true);
        EXPECT_EQ(m.frame, c.frameAfter) << c.what;
        EXPECT_EQ(m.animCounter, c.counterAfter) << c.what;
        EXPECT_EQ(m.shadowFrame, c.shadowAfter) << c.what;
    }
    // Without the shadow sync the shadow frame stays.
    CMover m = liveAt(300.0, 200.0);
    // The speed of 1 set by initMover makes the frame advance on the very first step.
    m.frameCount = m.framesPerCycle = 4;
    m.shadowFrame = 3;
    m.stepMotion(100, 100, 100, false, false);
    EXPECT_EQ(m.frame, 1);
    EXPECT_EQ(m.shadowFrame, 3);
}

TEST_F(Mover, AnimationEndTestsLookOneCountBeforeTheNextStep) {
    struct Case {
        int frameCount, framesPerCycle;
        double animSpeed;
        int frame, animCounter;
        // ended means the last block in the direction of play, loopEnded means block 0. Playing
        // backward ends on block 0, so there both are true together.
        bool ended, loopEnded;
    };
    const Case cases[] = {
        {4, 4, 3.0, 3, 2, true, false},   {4, 4, 3.0, 3, 1, false, false}, {4, 4, 3.0, 0, 2, false, true},
        {4, 4, 0.0, 0, 1, true, true},    {4, 4, -2.0, 0, -1, true, true}, {4, 4, -2.0, 1, -1, false, false},
        // Blocks of 32: the block number is frame / 32.
        {64, 2, 1.0, 63, 0, true, false}, {64, 2, 1.0, 31, 0, false, true},
    };
    for (const Case& c : cases) {
        // At speed 3 on frame 3, counter 2 counts as ended because the next step would reach 3;
        // counter 1 does not. Frame 63 of 64 lies in block 63 / 32 = 1, the last of two, and frame
        // 31 in block 0.
        CMover m = animated(c.frameCount, c.framesPerCycle, c.animSpeed, c.frame, c.animCounter);
        EXPECT_EQ(animationEnded(&m), c.ended) << c.frame << " " << c.animCounter << " speed " << c.animSpeed;
        EXPECT_EQ(animationLoopEnded(&m), c.loopEnded) << c.frame << " " << c.animCounter << " speed " << c.animSpeed;
    }
}

TEST_F(Mover, DamageCallsOnHitBelowOneHitPointOnlyWhileLive) {
    struct Case {
        int hp, damage;
        int state;
        // Hit points are not held at 0: 10 - 15 leaves -5. A record that is not live keeps its hit
        // points and gets no call.
        int hpAfter, hits;
    };
    const Case cases[] = {
        {10, 10, MOVER_LIVE, 0, 1},  // exactly 0
        {10, 9, MOVER_LIVE, 1, 0},   // 1 left
        {10, 15, MOVER_LIVE, -5, 1},
        {10, 15, MOVER_RELEASED, 10, 0},
        {10, 15, MOVER_FREE, 10, 0},
    };
    for (const Case& c : cases) {
        CMover m = liveAt(300.0, 200.0);
        m.onHit = countHit;
        m.hp = c.hp;
        m.state = c.state;
        hits = 0;
        damageMover(&m, c.damage, 4, 17);
        EXPECT_EQ(m.hp, c.hpAfter) << c.hp << " - " << c.damage;
        EXPECT_EQ(hits, c.hits) << c.hp << " - " << c.damage;
        if (c.state == MOVER_LIVE) {
            EXPECT_EQ(m.lastHitKind, 4);
            EXPECT_EQ(m.lastHitValue, 17);
        }
    }
}

TEST_F(Mover, LinkedDamageMovesTheLossOnToTheSharer) {
    CMover holder = liveAt(0, 0);
    CMover source = liveAt(0, 0);
    CMover part = liveAt(0, 0);
    part.onHit = countHit;
    source.maxHp = 100;
    source.hp = 70;
    source.hitThisFrame = 1;
    source.targetHolder = &holder;
    source.lastHitKind = 2;
    source.lastHitValue = 9;
    // The part's own hit points need no start value, since the sync computes them from its maximum
    // and the source's total loss.
    part.maxHp = 40;
    syncDamageFromLinked(&part, &source);
    EXPECT_EQ(part.hp, 10);  // 40 + (70 - 100)
    EXPECT_EQ(part.hitThisFrame, 1);
    EXPECT_EQ(part.targetHolder, &holder);
    EXPECT_EQ(part.lastHitValue, 9);
    EXPECT_EQ(hits, 0);
    source.hp = 60;
    // The result is absolute, not a further subtraction: 40 + (60 - 100) = 0, whatever the part
    // held before. Falling below 1 now calls onHit.
    syncDamageFromLinked(&part, &source);
    EXPECT_EQ(part.hp, 0);
    EXPECT_EQ(hits, 1);

    // Passing on: the target takes the loss and the source is made whole.
    CMover target = liveAt(0, 0);
    target.onHit = countHit;
    target.hp = 25;
    hits = 0;
    // The loss of 40 takes the target from 25 to -15. Refilling the source to 100 keeps the same
    // loss from being passed on again by the next call.
    passDamageToLinked(&source, &target);  // source 60 of 100
    EXPECT_EQ(target.hp, -15);
    EXPECT_EQ(source.hp, 100);
    EXPECT_EQ(target.hitThisFrame, 1);
    EXPECT_EQ(target.targetHolder, &holder);
    EXPECT_EQ(target.lastHitKind, 2);
    EXPECT_EQ(hits, 1);
    // Nothing lost this time: only the hit test on the target runs again.
    source.hitThisFrame = 0;
    target.hitThisFrame = 0;
    target.hp = 5;
    // The source is full, so the loss is 0, and 5 hit points are enough to keep onHit from being
    // called.
    passDamageToLinked(&source, &target);
    EXPECT_EQ(target.hp, 5);
    EXPECT_EQ(target.hitThisFrame, 0);
    EXPECT_EQ(hits, 1);
}

TEST_F(Mover, AngleFoldsWithTheSinglePrecisionTurnAndBrightnessClamps) {
    // This is 2 pi rounded to single precision and widened again, slightly above the double value.
    // Using the double constant instead would break the exact comparisons.
    constexpr double TURN = 6.2831854820251465;
    struct Case {
        double angle, delta, want;
    };
    const Case cases[] = {
        {0.0, -0.1, TURN - 0.1},
        {TURN, 0.0, TURN},  // exactly 2 pi stays
        {6.0, 0.5, 6.5 - TURN},
        {0.0, 3 * TURN + 0.25, 3 * TURN + 0.25 - TURN - TURN - TURN},
        {1.0, -2 * TURN, 1.0 - 2 * TURN + TURN + TURN},
    };
    for (const Case& c : cases) {
        CMover m;
        m.angle = c.angle;
        // The delta is added first, then whole turns are taken off or added one at a time. The
        // expected values repeat those single steps because each one rounds, and a single
        // multiplied correction could differ in the last bits.
        normaliseAngle(&m, c.delta);
        EXPECT_EQ(m.angle, c.want) << c.angle << " + " << c.delta;
    }
    CMover m;
    m.angle = 1.0;
    m.angularSpeed = -1.5;
    // rotate() adds the angular speed and folds in the same way: 1.0 - 1.5 = -0.5 is below 0, so
    // one turn is added.
    m.rotate();
    EXPECT_EQ(m.angle, 1.0 - 1.5 + TURN);

    m.brightness = 250;
    stepMoverBrightness(&m, 10);
    EXPECT_EQ(m.brightness, 255);
    // 255 - 300 would be -45 and is held at 0, just as 260 was held at 255 above.
    stepMoverBrightness(&m, -300);
    EXPECT_EQ(m.brightness, 0);
    m.vx = 4.0;
    m.vy = -2.0;
    m.frictionX = 0.5;
    m.frictionY = 0.25;
    // Each axis is multiplied by its own factor: 4.0 x 0.5 = 2.0 and -2.0 x 0.25 = -0.5.
    m.applyFriction();
    EXPECT_EQ(m.vx, 2.0);
    EXPECT_EQ(m.vy, -0.5);
}

}  // namespace
