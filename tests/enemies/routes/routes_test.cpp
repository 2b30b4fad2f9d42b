/*
 * Checks the movement routines of stages 1 to 3 at the ages where their behaviour changes: turns,
 * stops, collision windows, draw layers and releases. runRoutine sets up one record, calls the
 * routine for age 1, 2 and so on without moving the record, and returns it for inspection. Turns
 * and speed changes add up in the record, so an expected value is the sum of the steps up to the
 * chosen age and the ages cannot be skipped. Tables hold most of the cases, and the later tests
 * step single ages by hand to catch a change in the very frame it happens.
 */
#include <cmath>

#include "core/draw/draw.hpp"
#include "support/enemy_fixture.hpp"

namespace {

using MovementRoutines = EnemyWorld;

// Pi to nine decimals. Records store angle as PI9 - heading, so the same constant has to be used
// to get the heading back.
constexpr double PI9 = 3.141592654;
constexpr double DEG = 0.017453293;
// Marks a value the row does not check. NaN is unequal even to itself, so the loops test for it
// with std::isnan.
constexpr double SKIP = NAN;
constexpr int ANY = -1;
constexpr double DOWN_HEADING = 1.570796327;

// A tank-like record (five rows of 32 directions, interval 3) heading along
// heading at speed 1, run by the routine alone for the given ages.
CEnemy* runRoutine(MovementRoutine routine, double heading, int lastAge, int startNoCollision) {
    // Uses the first record directly instead of spawning, so a further call overwrites the record
    // an earlier one returned.
    CEnemy* m = &world.largeEnemyPool.records[0];
    initMoverAt(m, nullptr, 360, 240, std::cos(heading), std::sin(heading));
    m->angle = PI9 - heading;
    m->speed = 1.0;
    m->framesPerCycle = 5;
    // Five rows of 32 directions. The frames expected in the table follow direction + 32 * ((age /
    // 3) % 5).
    m->frameCount = 160;
    m->animSpeed = 3.0;
    // Lets a caller start with collision off, to prove that a routine switches it on itself.
    m->noCollision = startNoCollision;
    m->onEvent = routine;
    // Stops as soon as the routine releases the record. With lastAge 0 the routine is not called
    // at all and the record is only set up.
    for (int age = 1; age <= lastAge && m->state == MOVER_LIVE; ++age) {
        m->age = age;  // the motion step's age, without its move
        m->onEvent(m);
    }
    return m;
}

// Rows come in pairs around an edge where they can, such as 1-1 live at 620 and gone at 621, so
// moving a window by one frame breaks one of the two.
TEST_F(MovementRoutines, EveryRoutineAtTheEdgesOfItsWindows) {
    struct Row {
        const char* name;
        MovementRoutine routine;
        double heading;
        int age;
        // Sum of the turns made so far, written as count * step. In row 2-2, (41 - 11 - 11 - 21) *
        // DEG is -2 degrees once its four turns are over.
        double headingChange;  // against the spawn heading
        // Direction plus 32 times the walk row. At age 621 the row is 621 / 3 = 207, and 207 % 5 =
        // 2, which gives 20 + 32 * 2.
        int frame;
        int noCollision;
        int live;
        double vx;
        double vy;
    };
    // Where windows overlap, both steps apply in one frame. From 540 to 541 routine 1-3 goes from
    // three steps of 0.104719755 to two steps less 0.034906585. Speed rows work alike: 2-1 starts
    // near 1, loses 0.01 on each of the 220 ages from 170 to 389, which leaves about -1.2, and is
    // multiplied by 0.99 at 390.
    const Row rows[] = {
        {"1-1 faces 20, gone after 620", stage1EnemyMove1, 1.5, 621, 0, 20 + 32 * 2, ANY, 0, SKIP, SKIP},
        {"1-1 still there at 620", stage1EnemyMove1, 1.5, 620, 0, 20 + 32 * 1, ANY, 1, SKIP, SKIP},
        {"1-2 after its first two turns", stage1EnemyMove2, 1.5, 101, 2 * 0.06981317 - 2 * 0.052359878, ANY, ANY, 1,
         SKIP, SKIP},
        {"1-2 faces 28 from 104", stage1EnemyMove2, 1.5, 104, 2 * 0.06981317 - 2 * 0.052359878, 28 + 32 * 4, ANY, 1,
         SKIP, SKIP},
        {"1-2 gone after 1300", stage1EnemyMove2, 1.5, 1301, SKIP, ANY, ANY, 0, SKIP, SKIP},
        {"1-3 at 540", stage1EnemyMove3, 1.5, 540, 4 * 0.104719755 - 0.104719755, ANY, ANY, 1, SKIP, SKIP},
        {"1-3 at 541 both turns apply", stage1EnemyMove3, 1.5, 541, 2 * 0.104719755 - 0.034906585, ANY, ANY, 1, SKIP,
         SKIP},
        {"1-3 faces 12 until 465", stage1EnemyMove3, 1.5, 465, 2 * 0.104719755, 12 + 32 * (155 % 5), ANY, 1, SKIP,
         SKIP},
        {"1-4 faces 20 from 450", stage1EnemyMove4, 1.5, 450, -86 * 0.034906585 - 2 * 0.104719755, 20, ANY, 1, SKIP,
         SKIP},
        {"1-5 faces 4 from 522", stage1EnemyMove5, 1.5, 522,
         -42 * 0.034906585 - 2 * DEG - 2 * 0.06981317 + 43 * 0.034906585, 4 + 32 * 4, ANY, 1, SKIP, SKIP},
        {"1-6 gone after 300", stage1EnemyMove6, 1.5, 301, -46 * 0.034906585, 4, ANY, 0, SKIP, SKIP},
        {"1-7 gone after 1000", stage1EnemyMove7, 1.5, 1001, 0, ANY, ANY, 0, SKIP, SKIP},
        {"1-7 there at 1000", stage1EnemyMove7, 1.5, 1000, 0, ANY, ANY, 1, SKIP, SKIP},
        {"2-1 slows down from 170, eases from 390", stage2EnemyMove1, PI9 / 2, 390, 0, ANY, ANY, 1, SKIP,
         (std::sin(PI9 / 2) - 220 * 0.01) * 0.99},
        {"2-2 untouchable to 69", stage2EnemyMove2, 1.5, 69, 0, ANY, 1, 1, SKIP, SKIP},
        {"2-2 touchable from 70", stage2EnemyMove2, 1.5, 70, 0, ANY, 0, 1, SKIP, SKIP},
        {"2-2 after its turns", stage2EnemyMove2, 1.5, 441, (41 - 11 - 11 - 21) * DEG, ANY, 0, 1, SKIP, SKIP},
        {"2-3 after its turns", stage2EnemyMove3, 1.5, 441, (-21 - 21 + 21 + 22) * DEG, ANY, ANY, 1, SKIP, SKIP},
        {"2-4 turns collision on over the spawner", stage2EnemyMove4, 1.5, 1, 0, ANY, 0, 1, SKIP, SKIP},
        {"2-5 untouchable to 199", stage2EnemyMove5, 1.5, 199, 0, ANY, 1, 1, SKIP, SKIP},
        {"2-5 from 200", stage2EnemyMove5, 1.5, 415, -32 * DEG, ANY, 0, 1, SKIP, SKIP},
        {"2-6 after its turns", stage2EnemyMove6, 1.5, 390, -11 * DEG, ANY, ANY, 1, SKIP, SKIP},
        {"2-7 a tenth-degree-scale turn", stage2EnemyMove7, 1.5, 480, 131 * 0.0034906586011250814, ANY, ANY, 1, SKIP,
         SKIP},
        {"2-8 both sharp turns and the first slow one", stage2EnemyMove8, 1.5, 160, -DEG, ANY, 0, 1, SKIP, SKIP},
        {"2-9", stage2EnemyMove9, 1.5, 91, -2 * 0.06981317, ANY, 0, 1, SKIP, SKIP},
        {"2-10", stage2EnemyMove10, 1.5, 45, 3 * 0.06981317, ANY, 0, 1, SKIP, SKIP},
        {"2-11 brakes from 101", stage2EnemyMove11, 0, 102, 0, ANY, ANY, 1, 0.98 * 0.98, SKIP},
        {"2-12 at 319", stage2EnemyMove12, 1.5, 319, 270 * 0.0017453293000000002, ANY, ANY, 1, SKIP, SKIP},
        {"2-12 at 320 both turns", stage2EnemyMove12, 1.5, 320, 270 * 0.0017453293000000002, ANY, ANY, 1, SKIP, SKIP},
        {"2-13", stage2EnemyMove13, 1.5, 360, 301 * 0.0104719755, ANY, ANY, 1, SKIP, SKIP},
        {"2-14 touchable at 160", stage2EnemyMove14, 1.5, 160, 0, ANY, 0, 1, SKIP, SKIP},
        {"2-14 untouchable at 161", stage2EnemyMove14, 1.5, 161, 0, ANY, 1, 1, SKIP, SKIP},
        {"2-15 second window", stage2EnemyMove15, 1.5, 411, -101 * 0.010471975803375244, ANY, 1, 1, SKIP, SKIP},
        {"2-15 after both windows", stage2EnemyMove15, 1.5, 600, -112 * 0.010471975803375244, ANY, 0, 1, SKIP, SKIP},
        {"2-16 from 631 for good", stage2EnemyMove16, 1.5, 631, -81 * 0.008726646502812704 + 29 * DEG, ANY, 1, 1, SKIP,
         SKIP},
        {"2-17 touchable from 40", stage2EnemyMove17, 1.5, 40, 0, ANY, 0, 1, SKIP, SKIP},
        {"2-18 untouchable from 416", stage2EnemyMove18, 1.5, 416, 0, ANY, 1, 1, SKIP, SKIP},
        {"2-19", stage2EnemyMove19, 1.5, 280, 0, ANY, 0, 1, SKIP, SKIP},
        {"2-20 slows from 50", stage2EnemyMove20, PI9, 60, 0, ANY, 0, 1, std::cos(PI9) * std::pow(0.99, 11), SKIP},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        resetEnemyWorld();
        // 2-4 must clear what a spawner set.
        const CEnemy* m = runRoutine(r.routine, r.heading, r.age, r.routine == stage2EnemyMove4 ? 1 : 0);
        if (!std::isnan(r.headingChange)) {
            // PI9 - angle is the present heading. The tolerance takes up the rounding that gathers
            // over hundreds of small turns.
            EXPECT_NEAR((PI9 - m->angle) - r.heading, r.headingChange, 1e-9);
        }
        if (r.frame != ANY) {
            EXPECT_EQ(m->frame, r.frame);
        }
        if (r.noCollision != ANY) {
            EXPECT_EQ(m->noCollision, r.noCollision);
        }
        // Compares both ways, so a row with live 0 fails if the record is still there.
        EXPECT_EQ(m->state == MOVER_LIVE, r.live == 1);
        if (!std::isnan(r.vx)) {
            EXPECT_NEAR(m->vx, r.vx, 1e-9);
        }
        if (!std::isnan(r.vy)) {
            EXPECT_NEAR(m->vy, r.vy, 1e-9);
        }
    }
}

// Follows the record from routine 2-20 to bobWithAge. Its speed starts at about -1 and is
// multiplied by 0.99 from age 50 on, so 459 steps bring it inside 0.01, at age 508.
TEST_F(MovementRoutines, ArmouredShipHandsOverToTheSwayOnceItDrifts) {
    CEnemy* m = runRoutine(stage2EnemyMove20, PI9, 49, 0);
    EXPECT_EQ(m->noCollision, 1);
    EXPECT_EQ(m->boxLeft, 48);
    EXPECT_EQ(m->boxDown, 40);
    int age = 49;
    // The age limit keeps a missing hand-over from looping for ever; the assertion after the loop
    // then reports it.
    while (m->onEvent == stage2EnemyMove20 && age < 2000) {
        m->age = ++age;
        m->onEvent(m);
    }
    ASSERT_EQ(m->onEvent, bobWithAge);
    EXPECT_GT(m->vx, -0.01);
    // Dividing by 0.99 undoes the last step and gives the speed one frame earlier, which must
    // still have been too fast.
    EXPECT_LE(m->vx / 0.99, -0.01) << "handed over in the first frame it drifts";
    const double y = m->y;
    // The next age is run by the new routine, which has to carry on from the same age count,
    // because its sway is computed from the age.
    m->age = ++age;
    m->onEvent(m);
    EXPECT_DOUBLE_EQ(m->y, y + (waveValue(age, 1) * 0.0078125 - 1) * 0.0625);
    EXPECT_EQ(m->noCollision, 0);
}

// Which routine drives a record is told by comparing onEvent, as the hand-over test does, so two
// routes must not share one function.
TEST_F(MovementRoutines, RoutinesAreDistinctCallbacksListedWithTheirSteps) {
    for (int i = 0; i < STAGE2_ROUTE_COUNT; ++i) {
        EXPECT_GT(stage2Routes[i].count, 0);
        for (int j = 0; j < i; ++j) EXPECT_NE(stage2Routes[i].routine, stage2Routes[j].routine);
    }
    // The lists count from 0 and the routines from 1, so entry 2 is routine 3 and entry 11 is
    // routine 12.
    EXPECT_EQ(stage1Routes[2].routine, stage1EnemyMove3);
    EXPECT_STREQ(stage2Routes[11].name, "stage2EnemyMove12");
}

// These records start at heading 0, so PI9 - angle is the heading change itself. Row 3-2 shows an
// overlap: at 210 it makes its 61st turn of one degree and another of 0.034906585 in the same
// frame.
TEST_F(MovementRoutines, StageThreeRoutinesAtTheEdgesOfTheirWindows) {
    struct Row {
        const char* name;
        MovementRoutine routine;
        int age;
        double headingChange;  // against the spawn heading
        int noCollision;
        int live;
        int layer;
    };
    const Row rows[] = {
        {"3-1 grounded at age 1", stage3EnemyMove1, 1, 0, ANY, 1, 5},
        {"3-1 gone after 290", stage3EnemyMove1, 291, -(141 + 31) * DEG, ANY, 0, ANY},
        {"3-2 at 209", stage3EnemyMove2, 209, -(71 + 60) * DEG, ANY, 1, ANY},
        {"3-2 turns twice at 210", stage3EnemyMove2, 210, -(71 + 61) * DEG - 0.034906585, ANY, 1, ANY},
        {"3-3 untouchable from 429", stage3EnemyMove3, 429, SKIP, 1, 1, ANY},
        {"3-3 touchable at 428", stage3EnemyMove3, 428, SKIP, 0, 1, ANY},
        {"3-4 after its turns", stage3EnemyMove4, 450, (-41 + 31 + 31) * DEG, ANY, 1, ANY},
        {"3-7 after its turns", stage3EnemyMove7, 450, (11 - 21 + 11 - 11) * DEG, ANY, 1, ANY},
        {"3-9 a tenth of a degree", stage3EnemyMove9, 310, 101 * 0.0017453293005625407 + 16 * DEG, ANY, 1, 5},
        {"3-10 untouchable to 99", stage3EnemyMove10, 99, 0, 1, 1, 3},
        {"3-10 touchable at 100", stage3EnemyMove10, 100, 0, 0, 1, 3},
        {"3-10 untouchable again from 231", stage3EnemyMove10, 231, -2 * DEG, 1, 1, 3},
        {"3-10 touchable from 305", stage3EnemyMove10, 305, -11 * DEG, 0, 1, 3},
        {"3-13 untouchable at 241..316", stage3EnemyMove13, 316, -16 * DEG, 1, 1, 3},
        {"3-13 then touchable", stage3EnemyMove13, 317, -16 * DEG, 0, 1, 3},
        {"3-14 after its turns", stage3EnemyMove14, 370, -20 * DEG + 36 * 0.0034906586011250814 + 37 * DEG, 0, 1, 3},
        {"3-16 layer 7, stopped at 190", stage3EnemyMove16, 190, 0, ANY, 1, 7},
        {"3-17 untouchable to 99", stage3EnemyMove17, 99, 0, 1, 1, 3},
        {"3-17 touchable from 100", stage3EnemyMove17, 100, 0, 0, 1, 3},
        {"3-18 gone at 350", stage3EnemyMove18, 350, 41 * DEG, 0, 0, 3},
        {"3-19 there at 799", stage3EnemyMove19, 799, 41 * 0.008726646502812704, 0, 1, 3},
        {"3-20 gone at 800", stage3EnemyMove20, 800, -41 * 0.008726646502812704, 0, 0, 3},
        {"3-21 gone at 350", stage3EnemyMove21, 350, -41 * DEG, 0, 0, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        resetEnemyWorld();
        const CEnemy* m = runRoutine(r.routine, 0, r.age, 0);
        if (!std::isnan(r.headingChange)) {
            EXPECT_NEAR(PI9 - m->angle, r.headingChange, 1e-9);
        }
        if (r.noCollision != ANY) {
            EXPECT_EQ(m->noCollision, r.noCollision);
        }
        // Rows that expect a release still check heading and collision above, because a released
        // record keeps its last values.
        EXPECT_EQ(m->state == MOVER_LIVE, r.live == 1);
        if (r.layer != ANY) {
            EXPECT_EQ(m->drawLayer, r.layer);
        }
    }
}

// Steps single ages by hand, so a change can be pinned to one frame: the state just before it is
// checked or set up first.
TEST_F(MovementRoutines, StageThreeStopsPositionReleasesAndTheDrawSwitch) {
    // 3-16 walks at interval 5 until 189 and freezes at 190; still released below y 544.
    CEnemy* m = runRoutine(stage3EnemyMove16, DOWN_HEADING, 189, 0);
    EXPECT_EQ(m->animSpeed, 5.0);
    m->age = 190;
    m->onEvent(m);
    // An interval this long keeps the walk from reaching its next frame, which freezes the legs
    // along with the movement.
    EXPECT_EQ(m->animSpeed, 99999.0);
    EXPECT_EQ(m->vx, 0.0);
    EXPECT_EQ(m->vy, 0.0);
    // One below the line at 544. The record has no speed left by now, so the release has to come
    // from its position.
    m->y = 545;
    m->age = 191;
    m->onEvent(m);
    EXPECT_EQ(m->state, MOVER_RELEASED);
    // 3-5 and 3-6 stop at 50 and 100.
    struct Stop {
        MovementRoutine routine;
        int age;
    };
    for (auto [routine, stop] : {Stop{stage3EnemyMove5, 50}, Stop{stage3EnemyMove6, 100}}) {
        m = runRoutine(routine, DOWN_HEADING, stop - 1, 0);
        // Still moving one age before the stop. Heading down puts the whole speed in vy, so vy is
        // the part to look at.
        EXPECT_NE(m->vy, 0.0);
        m->age = stop;
        m->onEvent(m);
        EXPECT_EQ(m->vy, 0.0);
    }
    // 3-8 and 3-15 let a walker go out on the left of x 42 as well as below y 544.
    for (MovementRoutine routine : {stage3EnemyMove8, stage3EnemyMove15}) {
        m = runRoutine(routine, DOWN_HEADING, 10, 0);
        // One left of the edge at 42. y is still 240, so the other limit cannot be what releases
        // it.
        m->x = 41;
        m->age = 11;
        m->onEvent(m);
        EXPECT_EQ(m->state, MOVER_RELEASED);
    }
    // 3-17 draws the first child from age 100 on.
    m = runRoutine(stage3EnemyMove17, DOWN_HEADING, 99, 0);
    // Replaced after age 99, so the draw callback seen below must have been set at age 100.
    m->onDraw = noOperationCallback;
    m->age = 100;
    m->onEvent(m);
    EXPECT_EQ(m->onDraw, drawDamageFlashWithChild);
    // Ground at age 1 puts the shadow under the walker.
    m = runRoutine(stage3EnemyMove1, DOWN_HEADING, 0, 0);
    // The record was set up with no age run, so this height is in place before age 1 clears it.
    m->height = 12;
    m->age = 1;
    m->onEvent(m);
    EXPECT_EQ(m->height, 0.0);
}

// The routine draws one number in each frame but uses those of ages 160 and 161 for its heading.
// The count must not depend on use, or later draws would shift.
TEST_F(MovementRoutines, StageThreeRoutine22DrawsEveryFrameAndNudgesAt160And161) {
    seedRandom(77);
    CEnemy* m = runRoutine(stage3EnemyMove22, 0, 159, 0);
    EXPECT_EQ(randomGenerator.drawCount, 159u) << "one draw a frame, used or not";
    EXPECT_NEAR(PI9 - m->angle, 0, 1e-12);
    // The draws of ages 160 and 161, replayed.
    RandomGenerator copy = randomGenerator;
    // Draws ahead with the same expression the routine is expected to use, to learn the two values
    // before it gets them.
    const int r160 = randomUpTo(-40) + 20;
    const int r161 = randomUpTo(-40) + 20;
    // Puts the generator back, so the routine draws the same two numbers again and the total count
    // stays one a frame.
    randomGenerator = copy;
    for (int age = 160; age <= 161; ++age) {
        m->age = age;
        m->onEvent(m);
    }
    // The values are tenths of a degree, so 15 would turn the record by 1.5 degrees. Pi here is
    // its single-precision value, not PI9.
    const double nudges = r160 / 10.0 * 3.1415927410125732 / 180 + r161 / 10.0 * 3.1415927410125732 / 180;
    // One fixed degree at each of the two ages, plus the two random nudges.
    EXPECT_NEAR(PI9 - m->angle, 2 * DEG + nudges, 1e-9);
    for (int age = 162; age <= 399; ++age) {
        m->age = age;
        m->onEvent(m);
    }
    // 159 + 2 + 238 ages make 399 draws, which also shows that the peek above left no trace.
    EXPECT_EQ(randomGenerator.drawCount, 399u);
    EXPECT_EQ(m->state, MOVER_LIVE);
    // The last age before release is 399, so this single step has to be the one that ends the
    // record.
    m->age = 400;
    m->onEvent(m);
    EXPECT_EQ(m->state, MOVER_RELEASED);
    for (int i = 0; i < STAGE3_ROUTE_COUNT; ++i)
        for (int j = 0; j < i; ++j) EXPECT_NE(stage3Routes[i].routine, stage3Routes[j].routine);
    EXPECT_STREQ(stage3Routes[21].name, "stage3EnemyMove22");
}

}  // namespace
