// The twin-cannon gunship: its wing and turret fire by mode and rules, its
// veering off, and its turrets dying with it.
#include "support/still_enemy_world.hpp"

namespace {

using Gunship03 = StillEnemyWorld;

int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

// The gunship is expected in the first record of its pool, so the pool has to be empty when it is
// spawned.
CMover* gunship() { return &world.middleEnemyPool.records[0]; }

// The body and its right turret are updated one after the other, with the bullets counted around
// each, so that every new bullet is credited to the one that fired it. Bullets are not updated and
// stay in the count.
TEST_F(Gunship03, WingsAndTurretsFireByModeAndRules) {
    struct Case {
        const char* name;
        GameMode mode;
        unsigned char novice;
        int wingBullets;    // over the first 160 frames
        int turretBullets;  // of the right turret alone
        int firstTurretAge;
    };
    const Case cases[] = {
        {"BOOST: the body never fires", GAME_MODE_BOOST, 0, 0, 4 * 2, 60},
        {"BOOST, NOVICE", GAME_MODE_BOOST, 1, 0, 2 * 2, 60},
        {"ORIGINAL", GAME_MODE_ORIGINAL, 0, 3 * 6, 4 * 3, 60},
        {"ORIGINAL, NOVICE: the wings only sound, one burst", GAME_MODE_ORIGINAL, 1, 0, 3, 68},
        {"TIME ATTACK", GAME_MODE_TIME_ATTACK, 0, 3 * 6, 4 * 3, 60},
        {"UNLIMITED", GAME_MODE_UNLIMITED, 0, 14 * 6, 7 * 3 * 5, 56},
        {"UNLIMITED, NOVICE", GAME_MODE_UNLIMITED, 1, 14 * 6, 7 * 3 * 5, 56},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        playSession.noviceFlag = c.novice;
        spawnMiddleEnemy03(360, 100, 0, 0);
        CMover* body = gunship();
        // Only this turret is updated, so the shots of the left one are not in the numbers.
        CMover* turret = body->children[0];
        ASSERT_NE(turret, nullptr);
        int wing = 0;
        int fromTurret = 0;
        // The value -1 means no shot yet, so the age is taken at the first shot and kept.
        int firstAge = -1;
        for (int n = 0; n < 160; ++n) {
            int before = liveBullets();
            body->onUpdate(body);
            wing += liveBullets() - before;
            before = liveBullets();
            turret->onUpdate(turret);
            const int fired = liveBullets() - before;
            if (fired > 0 && firstAge < 0) firstAge = turret->age;
            fromTurret += fired;
        }
        EXPECT_EQ(wing, c.wingBullets);
        EXPECT_EQ(fromTurret, c.turretBullets);
        EXPECT_EQ(firstAge, c.firstTurretAge);
    }
}

TEST_F(Gunship03, ItBrakesAndThenVeersOffTowardTheNearerSide) {
    struct Case {
        GameMode mode;
        double x;
        int leavingAge;
        double pull;  // the change of vx a frame once leaving
    };
    // The side is chosen around x 360: 300 is pulled to the left, while 400 and even 361 go to the
    // right.
    const Case cases[] = {{GAME_MODE_BOOST, 400, 100, 0.05},
                          {GAME_MODE_ORIGINAL, 300, 130, -0.05},
                          {GAME_MODE_UNLIMITED, 361, 150, 0.05}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leavingAge);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        spawnMiddleEnemy03(c.x, 100, 0, 3.0);
        CMover* body = gunship();
        body->onUpdate(body);
        // One update takes 3 percent off: 3.0 becomes 2.91. At that rate the speed is under 1.0
        // after 37 frames, long before the earliest leaving age of 100.
        EXPECT_DOUBLE_EQ(body->vy, 3.0 * 0.97);
        while (body->age < c.leavingAge) body->onUpdate(body);
        EXPECT_LE(body->vy, 1.0) << "braked";
        EXPECT_DOUBLE_EQ(body->vx, 0.0);
        // At the leaving age itself vx is still 0; the pull first shows in the next update.
        body->onUpdate(body);
        EXPECT_DOUBLE_EQ(body->vx, c.pull);
    }
}

TEST_F(Gunship03, TheTurretsDieWithTheHullAndTheMountPointsPassTheirHits) {
    spawnMiddleEnemy03(360, 100, 0, 0);
    CMover* body = gunship();
    // A turret's mount point is known by its capacity of 1. Either of the two will do.
    CMover* mount = nullptr;
    for (CEnemy& m : world.smallEnemyPool)
        if (m.state == MOVER_LIVE && m.lockCapacity == 1) mount = &m;
    ASSERT_NE(mount, nullptr);
    damageMover(mount, 450, 0, 0);
    // The hit lands on the mount point and is passed to the hull in the mount point's own update,
    // so that has to run before the hull is read.
    mount->onUpdate(mount);
    EXPECT_EQ(body->hp, 1000) << "the turret's point hit the hull";
    CMover* turrets[2] = {body->children[0], body->children[1]};
    EXPECT_DOUBLE_EQ(turrets[0]->x, body->x + 35) << "slot 0 holds the right turret";
    EXPECT_DOUBLE_EQ(turrets[1]->x, body->x - 35);
    for (CMover* t : turrets) {
        // After its update each turret shows the hull's remaining 1000 points.
        t->onUpdate(t);
        EXPECT_EQ(t->hp, 1000);
    }
    damageMover(body, body->hp, 0, 0);
    EXPECT_NE(body->state, MOVER_LIVE);
    // The count is taken after the hull has gone, so the hull's own burst is not mistaken for
    // those of the turrets.
    const int effectsBefore = liveRecords(world.effectPool);
    for (CMover* t : turrets) {
        t->onUpdate(t);
        EXPECT_NE(t->state, MOVER_LIVE);
    }
    EXPECT_GT(liveRecords(world.effectPool), effectsBefore) << "each turret bursts";
}

}  // namespace
