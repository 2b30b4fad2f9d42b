// Angle tables and helpers, the steering operations, the fire gates and the
// ramming test: exact values where replays depend on them.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/player_fixture.hpp"

namespace {

// The exact value rounded to nine decimals, from long double arithmetic.
double roundedToNineDecimals(long double exact) {
    // llround turns the scaled value into a whole number, so the one division that follows gives
    // the same double as a nine-decimal literal: pi / 2 becomes 1570796327 / 1e9, which is
    // 1.570796327. Passing through an integer also drops the sign of tiny negative values, so the
    // result is +0.0 and never -0.0.
    return static_cast<double>(std::llround(exact * 1e9L)) / 1e9;
}

constexpr long double PI_LD = 3.141592653589793238462643383279502884L;

// Play state lives in globals shared by every test of the program, so the fixture sets it to known
// values before a test and again after it. A test then sets just the words its case depends on.
class PlayWords : public ::testing::Test {
protected:
    void SetUp() override {
        constructWorldObjects();
        clearAllPools(world, false);
        resetPoolRecords();
        resetWords();
        // Both ships alive: a run before may have left one going down.
        savedUpdates[0] = world.ship1.shipUpdate;
        savedUpdates[1] = world.ship2.shipUpdate;
        // The two update operations are saved above because this overwrites them; TearDown puts
        // them back so that later tests find the ships as they were.
        world.ship1.shipUpdate = world.ship2.shipUpdate = noShipOperation;
    }
    void TearDown() override {
        clearAllPools(world, false);
        resetWords();
        world.ship1.shipUpdate = savedUpdates[0];
        world.ship2.shipUpdate = savedUpdates[1];
    }
    decltype(world.ship1.shipUpdate) savedUpdates[2] = {};
    // The neutral state: nobody plays, the stocks are equal, no fire hold, no special start and no
    // replay. The tests lean on these values; keepBestValue, for one, records only with start code
    // 0 and no playback.
    static void resetWords() {
        playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
        playSession.playerStock[0] = playSession.playerStock[1] = 2;
        playSession.gameMode = GAME_MODE_BOOST;
        playSession.noviceFlag = 0;
        enemyFireHold = 0;
        stageProgress.stageStartCode = 0;
        replaySession.replayMode = REPLAY_NONE;
    }
    // A mover on the heap of no pool, with unit scale and speed. Unit scale keeps its hit box at
    // full size until a test changes it.
    static CMover at(double x, double y) {
        CMover m;
        m.x = x;
        m.y = y;
        m.scale = 1.0;
        m.speed = 1.0;
        return m;
    }
};

TEST(AngleTables, HoldTheRoundedValuesWithTheRecordedExceptions) {
    for (int d = 0; d < DEGREE_ROWS; ++d) {
        const long double r = PI_LD * d / 180;
        // Exactly rounded, 3 pi / 2 would be 4.712388980. The table holds a last digit of 1
        // instead, and the test pins that value because replays need the same bits.
        const double radians = d == 270 ? 4.712388981 : roundedToNineDecimals(r);
        EXPECT_EQ(degreeTable[d].radians, radians) << d;
        EXPECT_EQ(degreeTable[d].cosine, d == 90 || d == 270 ? 0.0 : roundedToNineDecimals(std::cos(r))) << d;
        EXPECT_EQ(degreeTable[d].sine, roundedToNineDecimals(std::sin(r))) << d;
    }
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign of these zeros needs its own check.
    EXPECT_FALSE(std::signbit(degreeTable[90].cosine));
    EXPECT_FALSE(std::signbit(degreeTable[180].sine));
    for (int k = 0; k < DIRECTION_COUNT; ++k)
        EXPECT_EQ(directionAngles[k], roundedToNineDecimals(PI_LD * k / 16)) << k;
    EXPECT_EQ(directionAngles[24], 4.71238898);  // not the degree table's 4.712388981
    EXPECT_EQ(directionAngles[8], 1.570796327);
    EXPECT_EQ(directionAngles[16], 3.141592654);

    // These constants are pi and its multiples rounded to float and then widened. SINGLE_PI is
    // about 3.141592741, some 8.7e-8 above pi, so a double-precision pi in its place would change
    // results.
    EXPECT_EQ(SINGLE_PI, static_cast<double>(static_cast<float>(PI_LD)));
    EXPECT_EQ(SINGLE_TWO_PI, static_cast<double>(static_cast<float>(2 * PI_LD)));
    EXPECT_EQ(SINGLE_THREE_PI, static_cast<double>(static_cast<float>(3 * PI_LD)));
}

TEST(AngleHelpers, RoundingAndTableLookupsFoldAnySign) {
    struct Rounding {
        double x;
        int want;
    };
    // Halves go up, toward positive infinity: 2.5 gives 3, but -2.5 gives -2 and -0.5 gives 0.
    // std::lround would give -3 and -1 for the last two.
    for (const Rounding& c : {Rounding{2.5, 3}, Rounding{-2.5, -2}, Rounding{-0.5, 0}, Rounding{0.49999, 0},
                              Rounding{-0.51, -1}})
        EXPECT_EQ(roundToNearest(c.x), c.want) << c.x;

    // The degree is folded by whole turns and keeps its sign: 725 is two turns plus 5, and -90
    // gives the negated entry 90. INT_MIN has no positive int counterpart, so the lookup must not
    // negate it as an int first.
    EXPECT_EQ(degreeToRadian(360), 0.0);
    EXPECT_EQ(degreeToRadian(0), 0.0);
    EXPECT_EQ(degreeToRadian(-90), -1.570796327);
    EXPECT_EQ(degreeToRadian(270), 4.712388981);
    EXPECT_EQ(degreeToRadian(725), degreeTable[5].radians);
    EXPECT_EQ(degreeToRadian(INT_MIN), -degreeTable[128].radians);  // 2^31 mod 360 = 128

    // The lookup adds 8, folds into 0 to 31 and negates the entry: -9 + 8 = -1 folds to 31, and 24
    // + 8 = 32 folds to 0. Near INT_MAX the remainder has to be taken before the 8 is added, or
    // the sum overflows.
    EXPECT_EQ(directionToAngle(-9), -6.086835766);  // entry 31
    EXPECT_EQ(directionToAngle(56), directionToAngle(24));
    EXPECT_EQ(directionToAngle(24), 0.0);           // right
    EXPECT_EQ(directionToAngle(0), -1.570796327);   // up
    EXPECT_EQ(directionToAngle(8), -3.141592654);   // left
    EXPECT_EQ(directionToAngle(INT_MAX), -directionAngles[(INT_MAX % 32 + 8) % 32]);
}

TEST(AngleHelpers, AnglesWrapOnceWithTheSinglePrecisionTurn) {
    CMover a;
    CMover b;
    a.x = b.x = 200;
    a.y = b.y = 300;
    EXPECT_EQ(angleBetweenMovers(&a, &b), 0.0);  // atan2(0, 0)
    // A negative atan2 result gets one single-precision turn added: -0.785 becomes about 5.498. A
    // result that is already positive stays as atan2 gave it.
    EXPECT_EQ(angleBetweenPoints(0, 0, 1, -1), std::atan2(-1.0, 1.0) + SINGLE_TWO_PI);
    EXPECT_EQ(angleBetweenPoints(0, 0, -1, 1), std::atan2(1.0, -1.0));

    // Angles more than half a turn apart are averaged across zero by shifting the sum one turn: up
    // when the first is larger, down when the second is. The order of the arguments therefore
    // matters, and the result is not folded back into one turn.
    EXPECT_EQ(averageAngles(6.0, 0.2), (6.0 + 0.2 + SINGLE_TWO_PI) / 2);
    EXPECT_NEAR(averageAngles(6.0, 0.2), 6.2416, 1e-4);
    EXPECT_NEAR(averageAngles(6.2, 0.3), 6.3916, 1e-4);  // left above 2 pi
    EXPECT_NEAR(averageAngles(0.2, 6.0), -0.0416, 1e-4);  // and below 0
    EXPECT_EQ(averageAngles(1.0, 2.0), 1.5);
}

TEST_F(PlayWords, AngleToShipAimsAtTheShipOfTheTargetRule) {
    world.ship1.x = 300;
    world.ship1.y = 400;
    world.ship2.x = 100;
    world.ship2.y = 400;
    // Seen from (200, 100), the ships lie 100 to the right and 100 to the left, both 300 further
    // along y. They are equally far away, so distance cannot decide which one is picked.
    const double toShip1 = std::atan2(300.0, 100.0);
    const double toShip2 = std::atan2(300.0, -100.0);
    struct Case {
        int join1, join2, stock1, stock2;
        double want;
    };
    // With both players in play the larger stock wins. With one in play that ship is taken
    // whatever the stocks say, even 0 against 9, and with none the first ship is the fallback.
    const Case cases[] = {
        {JOIN_PLAYING, JOIN_PLAYING, 2, 2, toShip1},  // equal stocks: the first ship
        {JOIN_PLAYING, JOIN_PLAYING, 2, 3, toShip2},
        {JOIN_PLAYING, JOIN_OUT, 0, 9, toShip1},
        {JOIN_CONTINUE_OFFERED, JOIN_PLAYING, 9, 0, toShip2},
        {JOIN_OUT, JOIN_OUT, 0, 0, toShip1},
    };
    for (const Case& c : cases) {
        playSession.joinStates[0] = c.join1;
        playSession.joinStates[1] = c.join2;
        playSession.playerStock[0] = c.stock1;
        playSession.playerStock[1] = c.stock2;
        EXPECT_EQ(angleToShip(200, 100), c.want) << c.join1 << " " << c.join2 << " " << c.stock1 << c.stock2;
    }
    // A holder's own ship wins over the rule.
    CMover holder;
    // Both players are still out with empty stocks from the last case, so the rule alone would
    // pick ship 1. The angle is measured from the point passed in, not from the mover's own (0,
    // 0).
    holder.aimShip = &world.ship2;
    CMover mover = at(0, 0);
    mover.targetHolder = &holder;
    EXPECT_EQ(angleToShipFrom(&mover, 200, 100), toShip2);
}

TEST_F(PlayWords, KeepBestValueKeepsPerModeMaximaOutsideSpecialStarts) {
    int record[3] = {4, 4, 4};
    playSession.gameMode = GAME_MODE_ORIGINAL;
    // The game mode picks the entry, here index 1. The 6 replaces the 4, and the 2 after it is
    // ignored because it is lower.
    keepBestValue(6, record);
    keepBestValue(2, record);
    EXPECT_EQ(record[1], 6);
    EXPECT_EQ(record[0], 4);
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    keepBestValue(14, record);
    playSession.gameMode = GAME_MODE_BOOST;
    // The special start and the playback are tried one at a time, hence the reset to 0 in between.
    // Each offers 14, well above the stored 4, so a wrong write to entry 0 or 2 would show.
    stageProgress.stageStartCode = 1;
    keepBestValue(14, record);
    stageProgress.stageStartCode = 0;
    replaySession.replayMode = REPLAY_PLAYBACK;
    keepBestValue(14, record);
    EXPECT_EQ(record[0], 4);
    EXPECT_EQ(record[2], 4);
}

TEST_F(PlayWords, StockDrawCallbacksLeaveTheNormalBlendMode) {
    KitRecorder recorder;
    const int images[2] = {11, 12};
    CMover m = at(170.5, 20.5);
    m.images = images;
    m.frame = 1;
    m.scale = 2.0;
    m.angle = 1.0;
    drawMoverFrame(&m);
    ASSERT_EQ(KitRecorder::calls().size(), 1u);
    // The image is images[frame], so 12, and the scale is passed on. The fourth argument is the
    // rotation: it stays 0 although the mover's angle is 1.0.
    EXPECT_EQ(KitRecorder::calls()[0].args, (std::vector<double>{170.5f, 20.5f, 2.0, 0.0, 12, 1, 0}));

    m.alpha = 100;
    m.brightness = 40;
    for (MoverCallback draw : {drawTranslucentMoverFrame, drawTranslucentMoverFrameRotated, drawAdditiveMoverFrame}) {
        // Starting from another blend mode with an odd parameter proves that each callback itself
        // restores normal blending at 255.
        setBlendMode(BLEND_ADD, 3);
        draw(&m);
        int mode = 0;
        int param = 0;
        getBlendMode(&mode, &param);
        EXPECT_EQ(mode, BLEND_NORMAL);
        EXPECT_EQ(param, 255);
    }
}

TEST_F(PlayWords, VelocityHelpersAimMoveAndSteer) {
    CMover m = at(0, 0);
    m.speed = 2;
    m.angle = 3.141592654;
    // Headings are mirrored in x: vx is minus the cosine times the speed, so pi gives +2. The
    // exact zero in vy matters too, since std::sin of this angle would give about -4.1e-10.
    turnAndSetVelocity(&m, 0.0);  // the mirrored heading pi moves right
    EXPECT_EQ(m.vx, 2.0);
    EXPECT_EQ(m.vy, 0.0);
    EXPECT_EQ(m.angle, 3.141592654);

    CMover target = at(3, 4);
    // The speed argument counts here, not the mover's own 2. Offset (3, 4) has length 5, so speed
    // 10 gives (6, 8), and the stored heading is atan2 with x negated.
    aimAtMover(&m, &target, 10);
    EXPECT_NEAR(m.vx, 6, 1e-12);
    EXPECT_NEAR(m.vy, 8, 1e-12);
    EXPECT_EQ(m.angle, std::atan2(4.0, -3.0));

    struct Move {
        double px, py, speed, wantVx, wantVy;
    };
    // A step that would end farther from the point than it began is cut to the remaining distance:
    // with (3, 10) to go, speed 100 would give about (28.7, 95.8). In the last row vx is about
    // 5.997 and ends 2.997 past the point, just nearer than the 3 it started from, so it stays.
    const Move moves[] = {
        {0, 0, 10, 0, 0},                                    // on the point
        {3, 0, 10, 3, 0},                                    // the rest of the way
        {3, 10, 100, 3, 10},                                 // both axes would overshoot
        {100, 0, 10, 10, 0},                                 // a full step
        {3, 100, 200, std::cos(std::atan2(100.0, 3.0)) * 200, std::sin(std::atan2(100.0, 3.0)) * 200},
    };
    for (const Move& c : moves) {
        m = at(0, 0);
        // Leftover velocity makes sure that an expected 0 was really written by the call.
        m.vx = m.vy = 7;
        moveTowardPoint(&m, c.px, c.py, c.speed);
        EXPECT_NEAR(m.vx, c.wantVx, 1e-12) << c.px << "," << c.py;
        EXPECT_NEAR(m.vy, c.wantVy, 1e-12) << c.px << "," << c.py;
    }
    EXPECT_EQ(m.vx, std::cos(std::atan2(100.0, 3.0)) * 200);  // 5.99 lands closer: kept, not clamped

    m = at(0, 0);
    m.vx = 0;
    m.vy = 5;
    // The target velocity is 4 straight toward the point, so (4, 0). Each call moves both
    // components at most 1 toward it, from (0, 5) to (1, 4), and sets speed to the resulting
    // length.
    steerTowardPoint(&m, 10, 0, 4, 1);
    EXPECT_EQ(m.vx, 1);
    EXPECT_EQ(m.vy, 4);
    EXPECT_EQ(m.speed, std::sqrt(17.0));
    for (int i = 0; i < 5; ++i) steerTowardPoint(&m, 10, 0, 4, 1);
    EXPECT_EQ(m.vx, 4);  // capped at the target velocity
    EXPECT_EQ(m.vy, 0);
    EXPECT_EQ(m.speed, 4);
}

TEST_F(PlayWords, TurnTowardMoverStepsOrHoldsByTheSideOfTheDifference) {
    CMover left = at(-50, 0);  // heading atan2(0, 50) = 0 from the origin
    // Negating x cancels the mirroring, so the heading comes out as 2.5. The point itself is at
    // about (80, 60).
    CMover upLeft = at(-100 * std::cos(2.5), 100 * std::sin(2.5));  // heading 2.5
    struct Case {
        const MoverRecord* target;
        double angle, want;
    };
    // The two sides of the target behave differently. At 2 pi - 0.05 the gap is under one step and
    // the angle holds; at 0.05 a full step is still taken, to -0.05, which wraps to about 6.233.
    // Replays would drift if the sides were made alike.
    const Case cases[] = {
        {nullptr, 1.0, 0.9},                         // no target: toward 0, one step
        {&left, SINGLE_TWO_PI - 0.05, SINGLE_TWO_PI - 0.05},  // closer than a step: held
        {&left, 0.05, 0.05 - 0.1 + SINGLE_TWO_PI},   // the same on the negative side: a full step past
        {&left, 2.0, 1.9},
        {&left, 4.0, 4.1},                           // up toward 2 pi
        {&upLeft, 4.0, 3.9},                         // more than half a turn short of it: down
    };
    for (const Case& c : cases) {
        CMover m = at(0, 0);
        m.angularSpeed = 0.1;
        m.angle = c.angle;
        turnTowardMover(&m, c.target);
        EXPECT_NEAR(m.angle, c.want, 1e-12) << c.angle;
    }
}

TEST_F(PlayWords, TurnTowardShipRetargetsByTheJoinStates) {
    CMover m = at(0, 0);
    m.aimShip = &world.ship1;
    // With only the second player in play, the stored aim at ship 1 has to give way to ship 2.
    playSession.joinStates[1] = JOIN_PLAYING;
    turnTowardShip(&m);
    EXPECT_EQ(m.aimShip, &world.ship2);
    playSession.joinStates[0] = JOIN_PLAYING;
    turnTowardShip(&m);
    EXPECT_EQ(m.aimShip, &world.ship2);  // both play: kept while that ship lives
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
    turnTowardShip(&m);
    EXPECT_EQ(m.aimShip, &world.ship1);

    // Aiming needs the aimed-at player in play.
    m.aimShip = &world.ship2;
    world.ship2.x = 30;
    world.ship2.y = 40;
    // Zero velocity first, so that an unchanged 0 shows the call did nothing while player 2 is
    // out. Once that player is in play, offset (30, 40) at speed 5 gives (3, 4).
    m.vx = m.vy = 0;
    aimAtTargetShipIfPlaying(&m, 5);
    EXPECT_EQ(m.vx, 0);
    playSession.joinStates[1] = JOIN_PLAYING;
    aimAtTargetShipIfPlaying(&m, 5);
    EXPECT_NEAR(m.vx, 3, 1e-12);
    EXPECT_NEAR(m.vy, 4, 1e-12);
}

TEST_F(PlayWords, DirectionFrameStepsTheShortWayAndWraps) {
    // Angle 0 is direction 8; angle 2.355 is direction 20.
    struct Case {
        double angle;
        int frame, want;
    };
    // A direction is the angle in steps of pi / 16, rounded, plus 8: 2.355 is 11.99 steps, so 12 +
    // 8 = 20. The frame moves one step along the shorter arc, and a tie of 16 goes up. From 0 to
    // 20 it is 12 steps down against 20 up, hence 31.
    const Case cases[] = {
        {0, 8, 8},          // already there
        {0, 0, 1},
        {0, 24, 25},        // exactly 16 above: +1
        {2.355, 4, 5},      // exactly 16 below: +1
        {0, 31, 0},         // wraps 32 -> 0
        {2.355, 0, 31},     // wraps -1 -> 31
        {0, 64 + 24, 64 + 25},  // the animation block is kept
        {0, 10, 9},
    };
    for (const Case& c : cases) {
        CMover m = at(0, 0);
        m.angle = c.angle;
        m.frame = c.frame;
        stepDirectionFrame(&m);
        EXPECT_EQ(m.frame, c.want) << c.angle << " " << c.frame;
    }
}

TEST_F(PlayWords, FiringGatesInTheirOrder) {
    world.ship1.x = 300;
    world.ship1.y = 300;
    struct Case {
        double x, y;
        bool near, side, lower;
        int blockingNoCollision, noCollision, join1, mode;
        unsigned char novice, hold;
        bool want;
    };
    // True means the shot is held back. The near flag blocks within 125 of a ship in play, the
    // side flag left of 180 or beyond the right limit, and the lower flag below a line at 240 or
    // 290. A matching noCollision value blocks only when it is not 0.
    const Case cases[] = {
        {300, 100, false, false, false, 0, 0, JOIN_PLAYING, 0, 0, 0, false},  // no flags: the hold flag alone
        {300, 100, false, false, false, 0, 0, JOIN_PLAYING, 0, 0, 1, true},
        {300, 190, true, false, false, 0, 0, JOIN_PLAYING, 0, 0, 0, true},   // 110 from the ship
        {300, 190, true, false, false, 0, 0, JOIN_OUT, 0, 0, 0, false},      // not playing
        {300, 150, true, false, false, 0, 0, JOIN_PLAYING, 0, 0, 0, false},  // 150 > 125
        {300, 150, true, false, false, 0, 0, JOIN_PLAYING, 0, 1, 0, true},   // NOVICE: 175
        {300, 250, false, false, true, 0, 0, JOIN_OUT, 0, 0, 0, true},
        {300, 250, false, false, true, 0, 0, JOIN_OUT, 1, 0, 0, false},      // other modes: 290
        {300, 291, false, false, true, 0, 0, JOIN_OUT, 1, 0, 0, true},
        {300, 250, false, false, true, 0, 0, JOIN_OUT, 1, 1, 0, true},       // NOVICE: 240 in every mode
        {521, 100, false, true, false, 0, 0, JOIN_OUT, 0, 0, 0, true},
        {179.9, 100, false, true, false, 0, 0, JOIN_OUT, 0, 0, 0, true},
        {180, 100, false, true, false, 0, 0, JOIN_OUT, 0, 0, 0, false},
        {300, 100, false, false, false, 2, 2, JOIN_OUT, 0, 0, 0, true},
        {300, 100, false, false, false, 0, 0, JOIN_OUT, 0, 0, 0, false},     // 0 never blocks
    };
    // Every word a gate reads is set again for each row, so no row depends on the one before.
    // Player 2 stays out throughout, which leaves ship 1 as the only one near enough to matter.
    for (const Case& c : cases) {
        CMover m = at(c.x, c.y);
        m.noCollision = c.noCollision;
        playSession.joinStates[0] = c.join1;
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        enemyFireHold = c.hold;
        EXPECT_EQ(isFiringBlocked(&m, c.near, c.side, c.lower, c.blockingNoCollision), c.want)
            << c.x << "," << c.y << " near " << c.near << " side " << c.side << " lower " << c.lower;
    }
}

TEST_F(PlayWords, RammingBlowsUpTheFirstTouchedLargeEnemyAndItself) {
    const int scenery[1] = {5};
    // This stores a pointer to a local array in a global that the fixture does not reset. The test
    // must clear it before it returns, or the pointer would dangle.
    rammingImages.endingScenery[0] = scenery;
    CEnemy* rammer = &world.largeEnemyPool.records[0];
    CEnemy* asleep = &world.largeEnemyPool.records[1];
    CEnemy* ending = &world.largeEnemyPool.records[2];
    CEnemy* victim = &world.largeEnemyPool.records[3];
    CEnemy* second = &world.largeEnemyPool.records[4];
    // All five share one spot, so their boxes overlap even after shrinking. Pool order does the
    // rest: the scan must pass over the rammer itself, the released record and the ending scenery
    // to reach the victim, then stop before the second.
    for (CEnemy* e : {rammer, asleep, ending, victim, second}) {
        e->state = MOVER_LIVE;
        e->x = 300;
        e->y = 200;
        e->boxLeft = 10;
        e->boxRight = 11;
        e->boxUp = 7;
        e->boxDown = 3;
    }
    asleep->state = MOVER_RELEASED;
    ending->images = scenery;

    // On an odd age the box still shrinks, but no enemy is tested, so the victim survives this
    // call.
    rammer->age = 1;
    hitTestPool(rammer);  // shrinks the box, tests only on even ages
    EXPECT_EQ(rammer->boxLeft, 7);
    EXPECT_EQ(rammer->boxRight, 8);
    EXPECT_EQ(rammer->boxUp, 5);
    EXPECT_EQ(rammer->boxDown, 2);
    EXPECT_EQ(victim->state, MOVER_LIVE);

    rammer->age = 2;
    hitTestPool(rammer);
    EXPECT_EQ(victim->state, MOVER_RELEASED);
    EXPECT_EQ(rammer->state, MOVER_RELEASED);
    EXPECT_EQ(ending->state, MOVER_LIVE);
    EXPECT_EQ(second->state, MOVER_LIVE);
    rammingImages = {};
}

TEST_F(PlayWords, DistanceAndPlayfieldCountTheHitBox) {
    CMover a = at(10, 20);
    CMover b = at(13, 24);
    EXPECT_EQ(moverDistance(&a, &b), 5.0);

    CMover m = at(165, 240);  // centre outside, box reaching in
    // The right side of the box reaches 168, which counts as inside. At half scale it reaches only
    // 166.5, and from x = 163 only 166; both are out.
    m.boxLeft = m.boxRight = 3;
    EXPECT_TRUE(isInsidePlayfield(&m));
    m.scale = 0.5;
    EXPECT_FALSE(isInsidePlayfieldScaled(&m));
    m.x = 163;
    EXPECT_FALSE(isInsidePlayfield(&m));
    m.x = 300;
    // The box ends at -2 and still counts, so the top limit lies above y = 0. At the bottom, a box
    // starting at 482.5 is out.
    m.y = -4;
    m.boxUp = 2;
    m.boxDown = 2;
    EXPECT_TRUE(isInsidePlayfield(&m));
    m.y = 484.5;
    EXPECT_FALSE(isInsidePlayfield(&m));
}

}  // namespace
