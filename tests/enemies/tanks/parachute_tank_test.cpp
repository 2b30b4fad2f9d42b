#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "support/enemy_fixture.hpp"

namespace {

using ParachuteTanks = EnemyWorld;

// A foreign part of smallEnemyPool: a live record with another image table.
CMover* partAt(double x, double y) {
    CEnemy* p = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, hahenRedSlots, x, y, 0, 0);
    setEnemyHitBox(p, 20, 20, 20, 20);
    return p;
}

CMover* dropTank(double x, double y) {
    spawnTank01Listed(x, y, 0, 1.0);
    for (CEnemy& r : world.smallEnemyPool)
        if (r.state == MOVER_LIVE && r.images == tank01BaseSlots) return &r;
    return nullptr;
}

int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

// Updates the tank until its landing test has run on an even age below y 240.
void landTank(CMover* t) {
    for (int n = 0; n < 4 && t->state == MOVER_LIVE; ++n) t->onUpdate(t);
}

TEST_F(ParachuteTanks, ALandedTankPaysNothingAShotOneItsPointsAndBoostArcadeFiresEitherWay) {
    struct Case {
        const char* name;
        int mode;
        bool landed;
        int kills;
        int spinningShots;
    };
    const Case cases[] = {
        {"ORIGINAL, landed", GAME_MODE_ORIGINAL, true, 0, 0},
        {"ORIGINAL, shot down", GAME_MODE_ORIGINAL, false, 1, 0},
        {"BOOST, landed far from the ship", GAME_MODE_BOOST, true, 0, 1},
        {"BOOST, shot down far from the ship", GAME_MODE_BOOST, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        CMover* t = dropTank(200, 260);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(world.smallEnemyOrder.items[0], t) << "at the front of its list";
        if (c.landed) {
            partAt(200, 270);
            landTank(t);
        } else {
            damageMover(t, 240, 0, 0);
        }
        EXPECT_EQ(t->state, MOVER_RELEASED);
        EXPECT_EQ(scoreCounters.killCount, c.kills);
        // BOOST divides the multiplier by 10: nothing at level 1.
        if (c.mode == GAME_MODE_ORIGINAL) {
            EXPECT_EQ(runningResult.score.low, c.kills * 200);
        }
        EXPECT_EQ(liveBullets(), c.spinningShots);
    }
}

// Kept as made: the landing search does not stop, so a tank on two parts
// explodes twice; its second release leaves the draw list whole.
TEST_F(ParachuteTanks, ATankOnTwoForeignPartsExplodesTwiceAndLeavesItsListOnce) {
    playSession.gameMode = GAME_MODE_BOOST;
    CMover* t = dropTank(200, 260);
    CMover* a = partAt(190, 270);
    CMover* b = partAt(210, 270);
    ASSERT_EQ(world.smallEnemyOrder.count, 3);
    landTank(t);
    EXPECT_EQ(liveBullets(), 2) << "two spinning shots: the destroyed callback ran twice";
    EXPECT_EQ(world.smallEnemyOrder.count, 2);
    EXPECT_EQ(world.smallEnemyOrder.items[0], a);
    EXPECT_EQ(world.smallEnemyOrder.items[1], b);
    EXPECT_EQ(t->orderList, nullptr);
}

TEST_F(ParachuteTanks, TheTankIgnoresTheScrollLandsOnlyLowAndItsTurretNeverFires) {
    world.stage.scrollSpeed = 2.0;
    playSession.gameMode = GAME_MODE_UNLIMITED;
    CMover* t = dropTank(360, 100);
    CMover* turret = t->children[TANK_TURRET_SLOT];
    ASSERT_NE(turret, nullptr);
    partAt(360, 110);  // under it, but above the landing line
    const double y0 = t->y;
    for (int n = 0; n < 60; ++n) {
        t->onUpdate(t);
        turret->onUpdate(turret);
    }
    EXPECT_EQ(t->state, MOVER_LIVE) << "no landing above y 240";
    // 1.0 a frame and the sway's 0..1, never the scroll's 2.0.
    EXPECT_GT(t->y - y0, 60.0);
    EXPECT_LT(t->y - y0, 120.0);
    EXPECT_DOUBLE_EQ(turret->x, t->x);
    EXPECT_DOUBLE_EQ(turret->y, t->y);
    EXPECT_EQ(liveBullets(), 0);
}

TEST_F(ParachuteTanks, LandsOnALargeEnemyFirstAndOnlyOnce) {
    CMover* t = dropTank(200, 260);
    CEnemy* large = spawnEnemyRecord(ENEMY_POOL_BOSS, LIST_BACK, nullptr, 200, 270, 0, 0);
    setEnemyHitBox(large, 40, 40, 40, 40);
    partAt(200, 270);
    playSession.gameMode = GAME_MODE_BOOST;
    landTank(t);
    EXPECT_EQ(liveBullets(), 1) << "the search ends at the large enemy";
    EXPECT_EQ(large->state, MOVER_LIVE);
}

}  // namespace
