// Middle enemy 06: its zigzag kicks, a disc moving up, and its turret's
// fire gate by game mode.
#include "core/sim/sim.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"
#include "support/still_enemy_world.hpp"

namespace {

using MiddleEnemy06 = StillEnemyWorld;

// This finds the body only while it is live and stands before its turret in the pool, so the tests
// fetch it once, right after the spawn.
CMover* disc() { return firstLiveRecord(world.smallEnemyPool); }

TEST_F(MiddleEnemy06, TheScriptedEntryKicksEvery43Or44FramesWithTheSideReversed) {
    spawnMiddleEnemy06(360, -100, 2.8, 3.0);
    CMover* e = disc();
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->children[MIDDLE_ENEMY06_TURRET_SLOT], nullptr);
    std::vector<int> kicks;
    for (int n = 0; n < 180; ++n) {
        const double vx = e->vx;
        e->onUpdate(e);
        // A kick is seen as a change of sign in the sideways speed across one update, and is noted
        // by the age after it. The gaps between 44, 87, 131 and 175 are 43, 44 and 44.
        if ((vx > 0) != (e->vx > 0)) kicks.push_back(e->age);
    }
    EXPECT_EQ(kicks, (std::vector<int>{44, 87, 131, 175}));
}

TEST_F(MiddleEnemy06, ADiscMovingUpKicksAlmostEveryFrameAndLeavesByTheTopMargin) {
    spawnMiddleEnemy06(360, 100, 0.5, -1.0);
    CMover* e = disc();
    int n = 0;
    while (e->state == MOVER_LIVE && n < 30) {
        e->onUpdate(e);
        ++n;
    }
    EXPECT_NE(e->state, MOVER_LIVE);
    // At its starting speed of one pixel a frame, ten updates would only bring the disc from y 100
    // to y 90, so leaving sooner shows that the kicks speed up the climb.
    EXPECT_LT(n, 10);
}

TEST_F(MiddleEnemy06, TheTurretFiresByModeOnlyInsideItsGateAndNeverInTimeAttack) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int shots;  // bullets in the first 80 gated frames
    };
    // ORIGINAL: r 3..24 step 3, 8 single shots; novice r 3, 6, 9: 3.
    // UNLIMITED: even r 2..24, 12 fans of five. BOOST: even r 2..8, 4 singles;
    // novice: even r 2..6, 3.
    for (const Case c : {Case{GAME_MODE_ORIGINAL, 0, 8}, Case{GAME_MODE_ORIGINAL, 1, 3},
                         Case{GAME_MODE_UNLIMITED, 0, 60}, Case{GAME_MODE_BOOST, 0, 4},
                         Case{GAME_MODE_BOOST, 1, 3}, Case{GAME_MODE_TIME_ATTACK, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.mode << " novice " << int(c.novice));
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        playSession.noviceFlag = c.novice;
        spawnMiddleEnemy06(360, 100, 0, 0);
        CMover* e = disc();
        CMover* t = e->children[MIDDLE_ENEMY06_TURRET_SLOT];
        for (int n = 0; n < 80; ++n) {
            e->y = 100;
            t->onUpdate(t);
        }
        // The counter runs on every gated frame even where nothing is fired, as in TIME ATTACK.
        EXPECT_EQ(t->pattern, 80);
        EXPECT_EQ(liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB), c.shots);
        // Outside the gate the counter stands still.
        e->y = 400;
        t->onUpdate(t);
        EXPECT_EQ(t->pattern, 80);
        enemyFireHold = 1;
        // The body is back inside the gate, so only the fire hold can be stopping the counter now.
        e->y = 100;
        t->onUpdate(t);
        EXPECT_EQ(t->pattern, 80);
        // The hold is global and would silence the turret in the next case if it stayed set.
        enemyFireHold = 0;
    }
}

TEST_F(MiddleEnemy06, TheTurretDiesWithTheBodyAndPaysNothing) {
    spawnMiddleEnemy06(360, 100, 0, 0);
    CMover* e = disc();
    CMover* t = e->children[MIDDLE_ENEMY06_TURRET_SLOT];
    EXPECT_EQ(t->hp, e->maxHp);
    EXPECT_EQ(t->killScore, 0);
    e->hp = 0;
    e->onHit(e);
    EXPECT_NE(e->state, MOVER_LIVE);
    EXPECT_EQ(scoreCounters.killCount, 1);
    // The turret is not released by the body's callback alone being checked here; its own update
    // is what must end it.
    t->onUpdate(t);
    EXPECT_NE(t->state, MOVER_LIVE);
}

}  // namespace
