// Middle enemy 14 with its turret, and the middle tank.
#include "assets/groups/groups.hpp"
#include "core/sim/sim.hpp"
#include "stages/stages.hpp"
#include "support/still_enemy_world.hpp"

namespace {

using Stage5Enemies = StillEnemyWorld;

int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

TEST_F(Stage5Enemies, TheCraftsTurretHasTheCraftsXAsHitPointsAndGoesOnlyWithTheCraft) {
    spawnMiddleEnemy14(300, 100, 0, 2);
    CMover* craft = &world.middleEnemyPool.records[0];
    CMover* turret = craft->children[0];
    ASSERT_NE(turret, nullptr);
    // The craft was spawned at x 300, and that number is what the turret received as its hit
    // points.
    EXPECT_EQ(turret->maxHp, 300);
    EXPECT_EQ(craft->lockCapacity, 0);
    // The craft itself has no lock capacity. The mount is a separate record in the small enemy
    // pool, the first live one there since nothing else has been spawned.
    const CMover* mount = firstLiveRecord(world.smallEnemyPool);
    ASSERT_NE(mount, nullptr);
    EXPECT_EQ(mount->lockCapacity, 64) << "the mount point takes the lock-ons";
    struct Step {
        int damage;
        int turretHp;
    };
    for (const Step s : {Step{200, 100}, Step{100, 0}, Step{50, -50}}) {
        // The damage goes to the craft alone. The turret takes over the loss in its own update, so
        // the order matters: 300 - 200 = 100, then 0, then -50, where it still lives.
        damageMover(craft, s.damage, 0, 0);
        turret->onUpdate(turret);
        EXPECT_EQ(turret->hp, s.turretHp);
        EXPECT_EQ(turret->state, MOVER_LIVE) << "its destroyed callback does nothing";
    }
    damageMover(craft, craft->hp, 0, 0);
    EXPECT_NE(craft->state, MOVER_LIVE);
    // The turret learns of the craft's end only when it is updated itself, hence one more update
    // before it is gone.
    turret->onUpdate(turret);
    EXPECT_NE(turret->state, MOVER_LIVE);
}

TEST_F(Stage5Enemies, TheCraftClimbsOnceBrakedAndInTimeAttackMoreSlowlyAfterAge20) {
    struct Case {
        GameMode mode;
        double vyAfterFirstFrame;
        double climbAfterAge20;  // the change of vy a frame, about
    };
    // The first frame adds -0.15 to a speed of 0. In TIME ATTACK the result is also braked by
    // 0.97, giving -0.1455, and past age 20 the climb falls to about -0.10 a frame.
    const Case cases[] = {{GAME_MODE_ORIGINAL, -0.15, -0.15}, {GAME_MODE_TIME_ATTACK, -0.15 * 0.97, -0.10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        spawnMiddleEnemy14(300, 100, 0, 0);
        CMover* craft = &world.middleEnemyPool.records[0];
        craft->onUpdate(craft);
        EXPECT_DOUBLE_EQ(craft->vy, c.vyAfterFirstFrame);
        // With the first update above this makes 30, well past age 20, so the difference taken
        // next belongs to the later climb.
        for (int n = 1; n < 30; ++n) craft->onUpdate(craft);
        const double vy = craft->vy;
        craft->onUpdate(craft);
        EXPECT_NEAR(craft->vy - vy, c.climbAfterAge20, 1e-9);
    }
}

TEST_F(Stage5Enemies, TheCraftsTurretFiresByModeInsideTheFireLine) {
    struct Case {
        const char* name;
        GameMode mode;
        unsigned char novice;
        double x;
        int age;  // the turret's age after the update
        int bullets;
    };
    // Each firing row uses an age on that mode's beat. The row at age 16 is the UNLIMITED one a
    // frame late, and the row at x 521 changes the place alone, so each shows one condition
    // stopping the fire.
    const Case cases[] = {
        {"BOOST", GAME_MODE_BOOST, 0, 300, 25, 4},
        {"BOOST, NOVICE", GAME_MODE_BOOST, 1, 300, 50, 3},
        {"ORIGINAL", GAME_MODE_ORIGINAL, 0, 300, 15, 1},
        {"UNLIMITED", GAME_MODE_UNLIMITED, 0, 300, 15, 5},
        {"UNLIMITED, off its age", GAME_MODE_UNLIMITED, 0, 300, 16, 0},
        {"UNLIMITED, right of x 520", GAME_MODE_UNLIMITED, 0, 521, 15, 0},
        {"TIME ATTACK", GAME_MODE_TIME_ATTACK, 0, 300, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        playSession.noviceFlag = c.novice;
        spawnMiddleEnemy14(c.x, 120, 0, 0);
        CMover* turret = world.middleEnemyPool.records[0].children[0];
        // The update raises the age before it tests the beat, so the age is set one lower: 14
        // becomes 15 and the volley is fired within this single update.
        turret->age = c.age - 1;
        turret->onUpdate(turret);
        EXPECT_EQ(liveBullets(), c.bullets);
    }
}

TEST_F(Stage5Enemies, TheMiddleTankFiresItsPatternEvery75FramesAlsoAboveTheTopEdge) {
    struct Case {
        const char* name;
        GameMode mode;
        unsigned char novice;
        double y;
        int bullets;  // over its first 150 frames
    };
    // Two beats, at ages 75 and 150, fall within 150 frames, hence the factor 2. BOOST with NOVICE
    // fires on every 100th frame instead and so gets in only one volley.
    const Case cases[] = {
        {"UNLIMITED: two rings of 18", GAME_MODE_UNLIMITED, 0, 200, 2 * 36},
        {"UNLIMITED, above the top edge", GAME_MODE_UNLIMITED, 0, -50, 2 * 36},
        {"UNLIMITED, below the fire line", GAME_MODE_UNLIMITED, 0, 300, 0},
        {"ORIGINAL: a ring of 18", GAME_MODE_ORIGINAL, 0, 200, 2 * 18},
        {"ORIGINAL, NOVICE: a ring of 10", GAME_MODE_ORIGINAL, 1, 200, 2 * 10},
        {"BOOST: six aimed", GAME_MODE_BOOST, 0, 200, 2 * 6},
        {"BOOST, NOVICE: four aimed at age 100", GAME_MODE_BOOST, 1, 200, 4},
        {"TIME ATTACK", GAME_MODE_TIME_ATTACK, 0, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        playSession.noviceFlag = c.novice;
        // The heading is a quarter turn, which points down the screen, and the speed is 0, so the
        // tank keeps the y of its case for the whole run.
        spawnMiddleTank01(noOperationCallback, 360, c.y, 1.570796327, 0.0);
        CMover* tank = firstLiveRecord(world.largeEnemyPool);
        ASSERT_NE(tank, nullptr);
        int bullets = 0;
        for (int n = 0; n < 150; ++n) {
            // Only the tank is updated, so bullets already fired neither move nor leave the pools,
            // and the difference is what this frame added.
            const int before = liveBullets();
            tank->onUpdate(tank);
            const int fired = liveBullets() - before;
            if (fired > 0) {
                // Checks the beat as well as the total: a volley on a wrong frame would fail here
                // even if the sum came out right.
                EXPECT_EQ(tank->age % (c.novice && c.mode == GAME_MODE_BOOST ? 100 : 75), 0);
            }
            bullets += fired;
        }
        EXPECT_EQ(bullets, c.bullets);
    }
}

TEST_F(Stage5Enemies, TheMiddleTankTurnsThroughDirectionFramesOfWhichOnlySomeHaveImages) {
    spawnMiddleTank01(noOperationCallback, 360, 200, 1.570796327, 1.0);
    CMover* tank = firstLiveRecord(world.largeEnemyPool);
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->images, middleTank01RollSlots);
    EXPECT_DOUBLE_EQ(tank->angle, 3.141592654 - 1.570796327);
    // Twenty updates at speed 1.0 serve two checks: the tank has gone from y 200 to 220, and its
    // picture has had time to turn to frame 16, the one for heading down.
    for (int n = 0; n < 20; ++n) tank->onUpdate(tank);
    EXPECT_EQ(tank->frame, 16) << "heading down";
    EXPECT_EQ(tank->shadowFrame, 16);
    EXPECT_DOUBLE_EQ(tank->y, 220);
}

}  // namespace
