#include <cmath>

#include "support/enemy_fixture.hpp"

namespace {

using Stage5Routines = StillGroundWorld;
using TimeAttackRoutines = StillGroundWorld;

constexpr double PI9 = 3.141592654;
constexpr double DEG = 0.017453293;
constexpr double SHARP = 0.087266463;
constexpr double SKIP = NAN;
constexpr int ANY = -1;
constexpr int TANK_SLOT = 87;  // clear of the records the spawners take first

// A tank-like record (three rows of 32 directions, interval 2) heading along
// heading at the given speed, run by the routine alone up to lastAge.
CEnemy* tankRecord(MovementRoutine routine, double heading, double speed) {
    CEnemy* m = &world.largeEnemyPool.records[TANK_SLOT];
    initMoverAt(m, nullptr, 360, 240, std::cos(heading) * speed, std::sin(heading) * speed);
    m->angle = PI9 - heading;
    m->speed = speed;
    m->framesPerCycle = 3;
    m->frameCount = 96;
    m->animSpeed = 2.0;
    m->onEvent = routine;
    return m;
}

void runAges(CMover* m, int firstAge, int lastAge) {
    for (int age = firstAge; age <= lastAge && m->state == MOVER_LIVE; ++age) {
        m->age = age;  // the motion step's age, without its move
        m->onEvent(m);
    }
}

CEnemy* runRoutine(MovementRoutine routine, double heading, int lastAge) {
    CEnemy* m = tankRecord(routine, heading, 1.0);
    runAges(m, 1, lastAge);
    return m;
}

TEST_F(Stage5Routines, RoutinesAtTheEdgesOfTheirWindows) {
    struct Row {
        const char* name;
        MovementRoutine routine;
        int age;
        double x;  // put there before the last age; SKIP leaves it
        double y;
        double headingChange;
        int noCollision;
        int live;
        int layer;
    };
    const Row rows[] = {
        {"1 untouchable to 139", stage5EnemyMove1, 139, SKIP, SKIP, 0, 1, 1, 3},
        {"1 touchable at 140", stage5EnemyMove1, 140, SKIP, SKIP, 0, 0, 1, 3},
        {"1 there at 460", stage5EnemyMove1, 460, SKIP, SKIP, 0, 0, 1, 3},
        {"1 gone after 460", stage5EnemyMove1, 461, SKIP, SKIP, 0, ANY, 0, ANY},
        {"1 gone below 512", stage5EnemyMove1, 200, SKIP, 513, 0, ANY, 0, ANY},
        {"1 not at 512", stage5EnemyMove1, 200, SKIP, 512, 0, ANY, 1, ANY},
        {"2 touchable at 280", stage5EnemyMove2, 280, SKIP, SKIP, 0, 0, 1, 3},
        {"2 untouchable from 281", stage5EnemyMove2, 281, SKIP, SKIP, 0, 1, 1, 3},
        {"3 untouchable at 323", stage5EnemyMove3, 323, SKIP, SKIP, 0, 1, 1, 5},
        {"3 touchable again at 324", stage5EnemyMove3, 324, SKIP, SKIP, 0, 0, 1, 5},
        {"5 layer 7, gone after 400", stage5EnemyMove5, 401, SKIP, SKIP, 0, ANY, 0, 7},
        {"7 keeps the spawner's layer", stage5EnemyMove7, 100, SKIP, SKIP, 0, ANY, 1, 0},
        {"10 gone right of 650", stage5EnemyMove10, 50, 651, SKIP, 0, ANY, 0, 7},
        {"10 not at 650", stage5EnemyMove10, 50, 650, SKIP, 0, ANY, 1, 7},
        {"10 gone below 580", stage5EnemyMove10, 50, SKIP, 581, 0, ANY, 0, 7},
        {"11 not below 512", stage5EnemyMove11, 50, SKIP, 560, 0, ANY, 1, 7},
        {"13 untouchable to 94", stage5EnemyMove13, 94, SKIP, SKIP, 0, 1, 1, 3},
        {"13 touchable at 95", stage5EnemyMove13, 95, SKIP, SKIP, 0, 0, 1, 3},
        {"13 untouchable at 118", stage5EnemyMove13, 118, SKIP, SKIP, 0, 1, 1, 3},
        {"13 touchable at 272", stage5EnemyMove13, 272, SKIP, SKIP, 0, 0, 1, 3},
        {"16 after its four turns", stage5EnemyMove16, 508, SKIP, SKIP, -36 * SHARP, 0, 1, 3},
        {"16 gone below 504", stage5EnemyMove16, 200, SKIP, 505, SKIP, ANY, 0, 3},
        {"17 after its four turns", stage5EnemyMove17, 508, SKIP, SKIP, 36 * SHARP, 0, 1, 3},
        {"21 after its turns", stage5EnemyMove21, 207, SKIP, SKIP, 8 * SHARP + 8 * 0.10995574593544007, 0, 1, ANY},
        {"21 gone left of 122", stage5EnemyMove21, 20, 121, SKIP, 0, 1, 0, ANY},
        {"22 after its turns", stage5EnemyMove22, 389, SKIP, SKIP, -8 * 0.10733775198459625, ANY, 1, ANY},
        {"23 after its turns", stage5EnemyMove23, 344, SKIP, SKIP, 10 * 0.08115781247615815 - 10 * 0.07504915992418924,
         ANY, 1, ANY},
        {"24 untouchable to 75", stage5EnemyMove24, 75, SKIP, SKIP, -36 * 0.008726646502812704, 1, 1, 5},
        {"24 touchable at 280", stage5EnemyMove24, 280, SKIP, SKIP,
         -151 * 0.008726646502812704 - 91 * 0.005235987901687622, 0, 1, 5},
        {"24 untouchable from 281", stage5EnemyMove24, 281, SKIP, SKIP, SKIP, 1, 1, 5},
        {"24 gone below 480", stage5EnemyMove24, 100, SKIP, 481, SKIP, ANY, 0, 5},
        {"25 both turns at 190", stage5EnemyMove25, 190, SKIP, SKIP, 190 * 0.006981317202250163 + 0.006981317202250163,
         ANY, 1, 7},
        {"25 there at 540", stage5EnemyMove25, 540, SKIP, SKIP, SKIP, ANY, 1, 7},
        {"25 gone after 540", stage5EnemyMove25, 541, SKIP, SKIP, SKIP, ANY, 0, 7},
        {"26 untouchable at 181..254", stage5EnemyMove26, 254, SKIP, SKIP, SKIP, 1, 1, 3},
        {"26 touchable at 420", stage5EnemyMove26, 420, SKIP, SKIP, SKIP, 0, 1, 3},
        {"26 untouchable from 421", stage5EnemyMove26, 421, SKIP, SKIP, SKIP, 1, 1, 3},
        {"28 untouchable at 379", stage5EnemyMove28, 379, SKIP, SKIP, SKIP, 1, 1, 3},
        {"28 touchable at 380", stage5EnemyMove28, 380, SKIP, SKIP, SKIP, 0, 1, 3},
        {"29 gone after 500", stage5EnemyMove29, 501, SKIP, SKIP, SKIP, ANY, 0, 3},
        {"30 gone below 512", stage5EnemyMove30, 50, SKIP, 513, 0, ANY, 0, 7},
        {"31 gone below 512", stage5EnemyMove31, 50, SKIP, 513, 0, ANY, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        startCase();
        CEnemy* m = runRoutine(r.routine, 1.5, r.age - 1);
        if (!std::isnan(r.x)) m->x = r.x;
        if (!std::isnan(r.y)) m->y = r.y;
        runAges(m, r.age, r.age);
        if (!std::isnan(r.headingChange)) {
            EXPECT_NEAR((PI9 - m->angle) - 1.5, r.headingChange, 1e-9);
        }
        if (r.noCollision != ANY) {
            EXPECT_EQ(m->noCollision, r.noCollision);
        }
        EXPECT_EQ(m->state == MOVER_LIVE, r.live == 1);
        if (r.layer != ANY) {
            EXPECT_EQ(m->drawLayer, r.layer);
        }
    }
}

TEST_F(Stage5Routines, TankStepPinsTheHullOnlyOnTheExactSpawnAngles) {
    struct Row {
        const char* name;
        double heading;  // the spawn angle argument
        double angleNudge;
        int column;  // ANY: the frame is left alone
    };
    const Row rows[] = {
        {"down-left diagonal", 2.740166926, 0, 11},      {"up-right diagonal", 5.881759579, 0, 27},
        {"one step off the first", 2.740166926, 1, ANY}, {"one step off the second", 5.881759579, -1, ANY},
        {"another heading", 2.74016693, 0, ANY},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        startCase();
        CEnemy* m = tankRecord(stage5EnemyMove8, r.heading, 1.6);
        if (r.angleNudge != 0) m->angle = std::nextafter(m->angle, r.angleNudge > 0 ? 10.0 : -10.0);
        for (int age = 1; age <= 7; ++age) {
            m->frame = 99;  // as a direction step might leave it
            m->age = age;
            m->onEvent(m);
            EXPECT_EQ(m->frame, r.column == ANY ? 99 : 32 * (age % 3) + r.column) << "age " << age;
        }
    }
    // The rumble over 0..1000 comes with the step: up at age mod 6 = 3, down at 0.
    CEnemy* m = tankRecord(stage5TankStep, 1.0, 1.0);
    const double y = m->y;
    runAges(m, 1, 3);
    EXPECT_EQ(m->y, y - 1);
    runAges(m, 4, 6);
    EXPECT_EQ(m->y, y);
    runAges(m, 1001, 1006);
    EXPECT_EQ(m->y, y) << "no rumble after 1000";
}

TEST_F(Stage5Routines, ConvoyStopsSidewaysAtSeventyFiveAndLetsTheVerticalSpeedDecay) {
    // Down and to the left: vx stops at once at 75; vy decays by 6 % a frame.
    CEnemy* m = tankRecord(stage5EnemyMove18, 3 * PI9 / 4, 2.4);
    CMover* shadow = &world.shadowPool.records[0];
    m->shadow = shadow;
    const double vx0 = m->vx;
    const double vy0 = m->vy;
    const double y0 = m->y;
    runAges(m, 1, 74);
    EXPECT_NEAR(m->vx, vx0 * std::pow(0.98, 74), 1e-12);
    EXPECT_NEAR(m->vy, vy0 * std::pow(0.96, 74), 1e-12);
    EXPECT_EQ(m->drawLayer, 5);
    EXPECT_EQ(shadow->drawLayer, 5);
    EXPECT_EQ(m->y, y0) << "74 is 2 mod 6: the rumble's last jolt at 72 was undone";
    runAges(m, 75, 75);
    EXPECT_EQ(m->vx, 0.0) << "a leftward speed is below 0.05 with its sign";
    EXPECT_NEAR(m->vy, vy0 * std::pow(0.96, 74) * 0.94, 1e-12);
    EXPECT_EQ(m->animSpeed, 2.0) << "still rolling downward";
    int age = 75;
    while (m->vy != 0 && age < 200) {
        const double before = m->vy;
        ++age;
        runAges(m, age, age);
        if (m->vy != 0) {
            EXPECT_DOUBLE_EQ(m->vy, before * 0.94);
        }
    }
    EXPECT_LT(vy0 * std::pow(0.96, 74) * std::pow(0.94, age - 74), 0.05);
    EXPECT_EQ(m->animSpeed, 10000.0) << "both stopped in one frame: the treads stop";
    runAges(m, 78, 78);
    EXPECT_EQ(m->y, y0) << "no rumble from 75 on";

    // Rolling right it keeps a horizontal speed past 75.
    startCase();
    m = tankRecord(stage5EnemyMove18, 0, 3.4);
    runAges(m, 1, 75);
    EXPECT_NEAR(m->vx, 3.4 * std::pow(0.98, 74) * 0.94, 1e-12);
}

TEST_F(Stage5Routines, ConvoyTankOffTheFieldLeavesOnlyWhenNoGeneratorIsLeft) {
    CEnemy* g = spawnTankColumnGenerator(noOperationCallback, 360, 100);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->onUpdate, updateScriptedHolder);
    EXPECT_EQ(g->noCollision, 1);
    CEnemy* m = tankRecord(stage5EnemyMove18, PI9, 1.0);
    m->x = 60;  // left of the field widened by the hit box
    runAges(m, 1, 160);
    EXPECT_EQ(m->state, MOVER_LIVE) << "a generator lives";
    g->release();
    runAges(m, 161, 175);
    EXPECT_EQ(m->state, MOVER_LIVE) << "tested at ages that are multiples of 16 only";
    runAges(m, 176, 176);
    EXPECT_EQ(m->state, MOVER_RELEASED);
    // On the field a tank stays, generator or not.
    startCase();
    m = tankRecord(stage5EnemyMove18, PI9, 1.0);
    runAges(m, 1, 320);
    EXPECT_EQ(m->state, MOVER_LIVE);
}

TEST_F(Stage5Routines, LayerSwitchesForTankAndShadowAt141) {
    CEnemy* m = tankRecord(stage5EnemyMove15, 3.455751919, 1.8);
    CMover* shadow = &world.shadowPool.records[0];
    m->shadow = shadow;
    runAges(m, 1, 140);
    EXPECT_EQ(m->drawLayer, 7);
    EXPECT_EQ(shadow->drawLayer, 7);
    runAges(m, 141, 141);
    EXPECT_EQ(m->drawLayer, 5);
    EXPECT_EQ(shadow->drawLayer, 5);
    runAges(m, 231, 231);
    EXPECT_EQ(m->noCollision, 1);
}

TEST_F(Stage5Routines, HoldStillNineteenFramesThenTheSpawnVelocityExactly) {
    for (MovementRoutine routine : {stage5EnemyMove19, stage5EnemyMove20}) {
        SCOPED_TRACE(routine == stage5EnemyMove19 ? "19" : "20");
        startCase();
        CEnemy* m = tankRecord(routine, PI9, 4.4);
        const double vx = m->vx;
        const double vy = m->vy;
        m->frame = 3;
        runAges(m, 1, 1);
        EXPECT_EQ(m->frame, routine == stage5EnemyMove19 ? 8 : 3);
        EXPECT_EQ(m->vx, 0.0);
        EXPECT_EQ(m->noCollision, 1);
        runAges(m, 2, 10);
        m->vx = 7;  // whatever happens meanwhile
        m->vy = -2;
        runAges(m, 11, 19);
        EXPECT_EQ(m->vx, 0.0);
        EXPECT_EQ(m->noCollision, 1);
        runAges(m, 20, 20);
        EXPECT_EQ(m->vx, vx);
        EXPECT_EQ(m->vy, vy);
        EXPECT_EQ(m->noCollision, 0);
    }
}

TEST_F(Stage5Routines, RoutinesAreDistinctCallbacksListedWithTheirSteps) {
    for (int i = 0; i < STAGE5_ROUTE_COUNT; ++i) {
        EXPECT_GT(stage5Routes[i].count, 0);
        for (int j = 0; j < i; ++j) EXPECT_NE(stage5Routes[i].routine, stage5Routes[j].routine);
    }
    for (int i = 0; i < TIME_ATTACK_ROUTE_COUNT; ++i)
        for (int j = 0; j < i; ++j) EXPECT_NE(timeAttackRoutes[i].routine, timeAttackRoutes[j].routine);
    EXPECT_STREQ(stage5Routes[17].name, "stage5EnemyMove18");
    EXPECT_EQ(stage5Routes[34].routine, stage5EnemyMove35);
    EXPECT_EQ(timeAttackRoutes[6].routine, timeAttackEnemyMove7);
}

TEST_F(TimeAttackRoutines, RoutinesAtTheEdgesOfTheirWindows) {
    struct Row {
        const char* name;
        MovementRoutine routine;
        int age;
        double x;
        double y;
        double headingChange;
        int frame;
        int noCollision;
        int live;
    };
    const Row rows[] = {
        {"1 touchable at 130", timeAttackEnemyMove1, 130, SKIP, SKIP, 0, ANY, 0, 1},
        {"1 untouchable at 131..259", timeAttackEnemyMove1, 259, SKIP, SKIP, 0, ANY, 1, 1},
        {"1 touchable again at 260", timeAttackEnemyMove1, 260, SKIP, SKIP, 0, ANY, 0, 1},
        {"2 faces 12", timeAttackEnemyMove2, 9, SKIP, SKIP, 0, 12 + 32 * (4 % 3), ANY, 1},
        {"3 faces 28", timeAttackEnemyMove3, 9, SKIP, SKIP, 0, 28 + 32 * (4 % 3), ANY, 1},
        {"4 faces 20", timeAttackEnemyMove4, 9, SKIP, SKIP, 0, 20 + 32 * (4 % 3), ANY, 1},
        {"4 gone right of 598", timeAttackEnemyMove4, 9, 599, SKIP, 0, ANY, ANY, 0},
        {"4 not at 598", timeAttackEnemyMove4, 9, 598, SKIP, 0, ANY, ANY, 1},
        {"4 gone below 528", timeAttackEnemyMove4, 9, SKIP, 529, 0, ANY, ANY, 0},
        {"5 faces 4", timeAttackEnemyMove5, 9, SKIP, SKIP, 0, 4 + 32 * (4 % 3), ANY, 1},
        {"6 after its first turn", timeAttackEnemyMove6, 245, SKIP, SKIP, 46 * DEG, 0, ANY, 1},
        {"6 frame 4 from 531", timeAttackEnemyMove6, 531, SKIP, SKIP, (46 - 12) * DEG, 4, ANY, 1},
        {"6 keeps its frame at 530", timeAttackEnemyMove6, 530, SKIP, SKIP, (46 - 11) * DEG, 0, ANY, 1},
        {"6 there at 1130", timeAttackEnemyMove6, 1130, SKIP, SKIP, (46 - 52) * DEG, 4, ANY, 1},
        {"6 gone after 1130", timeAttackEnemyMove6, 1131, SKIP, SKIP, SKIP, ANY, ANY, 0},
        {"7 frame 28", timeAttackEnemyMove7, 3, SKIP, SKIP, 0, 28, ANY, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        startCase();
        CEnemy* m = runRoutine(r.routine, 1.5, r.age - 1);
        if (!std::isnan(r.x)) m->x = r.x;
        if (!std::isnan(r.y)) m->y = r.y;
        runAges(m, r.age, r.age);
        if (!std::isnan(r.headingChange)) {
            EXPECT_NEAR((PI9 - m->angle) - 1.5, r.headingChange, 1e-9);
        }
        if (r.frame != ANY) {
            EXPECT_EQ(m->frame, r.frame);
        }
        if (r.noCollision != ANY) {
            EXPECT_EQ(m->noCollision, r.noCollision);
        }
        EXPECT_EQ(m->state == MOVER_LIVE, r.live == 1);
    }
}

TEST_F(TimeAttackRoutines, BigTankEasesFrom261AndTheShipTakesLayerFiveWithoutItsShadow) {
    CEnemy* m = runRoutine(timeAttackEnemyMove1, 4.712388981, 260);
    const double vy = m->vy;
    runAges(m, 261, 262);
    EXPECT_NEAR(m->vy, vy * 0.995 * 0.995, 1e-12);
    startCase();
    m = tankRecord(timeAttackEnemyMove6, 3.926990817, 1.0);
    CMover* shadow = &world.shadowPool.records[0];
    shadow->drawLayer = 2;
    m->shadow = shadow;
    runAges(m, 1, 1);
    EXPECT_EQ(m->drawLayer, 5);
    EXPECT_EQ(shadow->drawLayer, 2);
}

}  // namespace
