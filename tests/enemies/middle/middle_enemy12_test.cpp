// Middle enemy 12: its rise, the first point of its cruise, its missile
// salvos and its cannons' fire gate.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "support/still_enemy_world.hpp"

namespace {

using MiddleEnemy12 = StillEnemyWorld;

// The ship lives in bossPool, and as the first spawn into a cleared pool it takes record 0.
CMover* warship() { return &world.bossPool.records[0]; }

// Runs the rise; the number of rise updates.
int rise(CMover* e) {
    // The limit of 400 keeps a rise that never ends from hanging the test.
    int n = 0;
    while (e->onUpdate == riseMiddleEnemy12 && n < 400) {
        e->onUpdate(e);
        ++n;
    }
    return n;
}

TEST_F(MiddleEnemy12, ItRisesUntouchableUntilAboveY190AndCruisesOnceItFalls) {
    spawnMiddleEnemy12(300, 480, 0, -11);
    CMover* e = warship();
    ASSERT_EQ(e->state, MOVER_LIVE);
    EXPECT_EQ(liveRecords(world.enemyPartPool), 4) << "the four cannons";
    bool hittable = false;
    while (e->onUpdate == riseMiddleEnemy12) {
        // Position and speed are saved before the update, because the update picks its branch by
        // the height at which the frame began.
        const double y = e->y;
        const double vy = e->vy;
        ASSERT_LE(vy, 0) << "the cruise starts on the first frame it falls";
        e->onUpdate(e);
        // Below y 240 on the screen the climb loses 2% a frame, so -11 becomes -10.78. From 240
        // upward 0.1 is added each frame until the speed turns positive, and ship and shadow move
        // to layer 17.
        if (y > 240) {
            EXPECT_DOUBLE_EQ(e->vy, vy * 0.98);
            EXPECT_EQ(e->drawLayer, 3);
        } else {
            EXPECT_DOUBLE_EQ(e->vy, vy + 0.1);
            EXPECT_EQ(e->drawLayer, 17);
            EXPECT_EQ(e->shadow->drawLayer, 17);
        }
        // The update that starts the cruise is left out of the checks below, so the ship has to
        // become hittable while still rising.
        if (e->onUpdate != riseMiddleEnemy12) break;
        if (!hittable && e->noCollision == 0) {
            hittable = true;
            EXPECT_LT(y, 190);
        }
        if (y >= 190) {
            EXPECT_EQ(e->noCollision, 1) << "at y " << y;
        }
    }
    EXPECT_TRUE(hittable);
    EXPECT_GT(e->vy, 0);
    EXPECT_EQ(e->noCollision, 0);
    EXPECT_EQ(e->onUpdate, cruiseMiddleEnemy12);
}

TEST_F(MiddleEnemy12, ARiseEndingLeftOfX360HeadsRightFirst) {
    struct Case {
        double x;
        double flag;
        int firstTarget;
    };
    // The two sides of the boundary: 359 heads for 460 on the right, while exactly 360 already
    // counts as right of centre and heads for 260.
    for (const Case c : {Case{359, 2.0, 460}, Case{360, 1.0, 260}}) {
        SCOPED_TRACE(c.x);
        clearAllPools(world, false);
        spawnMiddleEnemy12(c.x, 480, 0, -11);
        CMover* e = warship();
        rise(e);
        EXPECT_DOUBLE_EQ(e->x, c.x);
        EXPECT_DOUBLE_EQ(e->frictionX, c.flag);
        for (int n = 0; n < 30; ++n) e->onUpdate(e);
        EXPECT_EQ(e->vx > 0, c.firstTarget == 460);
        // Needed for the 360 case, where a ship standing still would also pass the check above.
        EXPECT_NE(e->vx, 0);
    }
}

TEST_F(MiddleEnemy12, TheCruiseLaunchesSixMissilesEveryEighthFrameExceptInTimeAttack) {
    for (const GameMode mode : {GAME_MODE_BOOST, GAME_MODE_ORIGINAL, GAME_MODE_UNLIMITED, GAME_MODE_TIME_ATTACK}) {
        SCOPED_TRACE(mode);
        clearAllPools(world, false);
        playSession.gameMode = mode;
        spawnMiddleEnemy12(360, 200, 0, 0);
        CMover* e = warship();
        // Spawned at rest at y 200, the ship gets a speed of 0.1 from its first update and so goes
        // straight into the cruise. Ages 8 and 16 then give two salvos of six.
        for (int n = 0; n < 16; ++n) e->onUpdate(e);
        ASSERT_EQ(e->onUpdate, cruiseMiddleEnemy12);
        int missiles = 0;
        for (const CEnemy& m : world.smallEnemyPool) missiles += m.state == MOVER_LIVE && m.onUpdate == flyMineMissile;
        EXPECT_EQ(missiles, mode == GAME_MODE_TIME_ATTACK ? 0 : 12) << "at ages 8 and 16";
    }
}

// One cannon at a chosen height in a frame it would fire in ORIGINAL.
TEST_F(MiddleEnemy12, ACannonFiresOnlyHighOnTheScreenAndBelowTheTopEdge) {
    struct Case {
        double y;
        unsigned char novice;
        int bullets;
    };
    // Pairs on either side of each limit: 290 and 291 normally, 240 and 241 for NOVICE, 1 and 0 at
    // the top edge.
    const Case cases[] = {{290, 0, 5}, {291, 0, 0}, {240, 1, 5}, {241, 1, 0}, {1, 0, 5}, {0, 0, 0}, {-20, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << (c.novice ? ", NOVICE" : ""));
        clearAllPools(world, false);
        playSession.noviceFlag = c.novice;
        // The first cannon sits 13 above the ship's own position, so a cannon at 290 needs the
        // ship at 303.
        spawnMiddleEnemy12(360, c.y + 13, 0, 0);
        CMover* e = warship();
        // The ship is never updated here, so the untouchable state of its rise is lifted by hand.
        e->noCollision = 0;
        CMover* cannon = e->children[0];
        ASSERT_NE(cannon, nullptr);
        // One update short of the ages 120 and 50 at which it would fire.
        cannon->age = c.novice ? 119 : 49;
        cannon->onUpdate(cannon);
        ASSERT_DOUBLE_EQ(cannon->y, c.y);
        EXPECT_EQ(liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB), c.bullets);
    }
}

TEST_F(MiddleEnemy12, DestroyedItPaysAtOnceAndBecomesAnUntouchableWreck) {
    spawnMiddleEnemy12(360, 200, 0, 0);
    CMover* e = warship();
    // This one update ends the rise; until then a ship at y 200 is untouchable.
    e->onUpdate(e);
    // Given a side speed so that the cut to a fifth, 1.0 to 0.2, can be seen.
    e->vx = 1.0;
    damageMover(e, 30000, 0, 0);
    EXPECT_EQ(e->state, MOVER_LIVE);
    EXPECT_EQ(scoreCounters.killCount, 1);
    EXPECT_EQ(e->onUpdate, runEnemySinkingDeath);
    EXPECT_EQ(e->onDraw, drawRedTint);
    EXPECT_EQ(e->noCollision, 1);
    EXPECT_EQ(e->age, 0);
    EXPECT_DOUBLE_EQ(e->vx, 0.2);
    EXPECT_DOUBLE_EQ(e->vy, 0.5);
    EXPECT_EQ(e->framesPerCycle, 1);
    EXPECT_EQ(e->drawLayer, 17);
}

}  // namespace
