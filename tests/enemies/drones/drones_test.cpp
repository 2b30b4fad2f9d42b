#include <cmath>

#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"

namespace {

using Drones = EnemyWorld;

int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

TEST_F(Drones, Zako04IsUntouchableSixUpdatesAndDamageProofUntilX186OrAge40) {
    struct Case {
        const char* name;
        double vx;
        int lastHeldAge;  // the last age whose damage is undone
    };
    // From x 110 moving right: braking from 6.0 the drone passes x 186 in its
    // 16th update; from 0.5 it is still outside when age 40 ends the entry.
    const Case cases[] = {{"fast", 6.0, 15}, {"slow", 0.5, 39}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        playSession.gameMode = GAME_MODE_TIME_ATTACK;  // no fire
        spawnZako04(5, 110, 200, c.vx, 0);
        CMover* e = firstLiveRecord(world.largeEnemyPool);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->maxHp, 260);
        int lastHeld = -1;
        for (int n = 0; n < 60; ++n) {
            const int age = e->age;
            e->hp = e->maxHp - 100;
            e->onUpdate(e);
            EXPECT_EQ(e->noCollision, age < 6 ? 1 : 0) << "age " << age;
            if (e->hp == e->maxHp) lastHeld = age;
        }
        EXPECT_EQ(lastHeld, c.lastHeldAge);
        EXPECT_NE(e->pattern, ZAKO04_ENTRY);
    }
}

TEST_F(Drones, Zako04FiresDownAheadAndAimedBehindAVxOfZeroCountingAsLeft) {
    struct Case {
        const char* name;
        double vx;
        double shipX;
        int bulletsAtAge39;  // two down ahead, one aimed behind
        int bulletsAtAge38;
    };
    const Case cases[] = {
        {"ship below a drone standing still: ahead", 0, 300, 2, 0},
        {"ship to the left of a still drone: ahead", 0, 200, 2, 0},
        {"ship to the right of a still drone: behind", 0, 400, 1, 1},
        {"ship to the right of a drone rolling right: ahead", 1.5, 500, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        world.ship1.x = c.shipX;
        spawnZako04(5, 300, 200, c.vx, 0);
        CMover* e = firstLiveRecord(world.largeEnemyPool);
        e->vy = 0;
        const auto bulletsAt = [&](int age) {
            e->age = age - 1;
            e->vx = c.vx;
            e->x = 300;
            const int before = liveBullets();
            e->onUpdate(e);
            return liveBullets() - before;
        };
        EXPECT_EQ(bulletsAt(38), c.bulletsAtAge38);
        EXPECT_EQ(bulletsAt(39), c.bulletsAtAge39);
    }
}

// The parting volley of ORIGINAL under the ARCADE rules: three draws a bullet
// before any bullet moves; a blocked volley draws nothing and leaves no
// parting shot either. The explosion's pieces draw the same in every case.
TEST_F(Drones, Zako05VolleyMakesTwelveDrawsAndNoneWhenBlocked) {
    struct Case {
        const char* name;
        unsigned char novice;
        double shipY;  // 150 px below is too close to fire
        int volleyDraws;
        int bullets;
    };
    const Case cases[] = {
        {"NOVICE: no volley", 1, 400, 0, 0},
        {"ARCADE", 0, 400, 12, 4},
        {"ARCADE, ship close: blocked", 0, 150, 0, 0},
    };
    int explosionDraws = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        seedRandom(5);
        playSession.noviceFlag = c.novice;
        world.ship1.y = c.shipY;
        spawnZako05(360, 100, 2.0);
        CMover* e = firstLiveRecord(world.smallEnemyPool);
        ASSERT_NE(e, nullptr);
        const RandomGenerator before = randomGenerator;
        const int partings = enemyState.partingShotCounter;
        e->onHit(e);
        if (explosionDraws < 0) explosionDraws = drawsSince(before);
        EXPECT_EQ(drawsSince(before) - explosionDraws, c.volleyDraws);
        EXPECT_EQ(liveBullets(), c.bullets);
        if (c.bullets == 0) {
            EXPECT_EQ(enemyState.partingShotCounter, partings) << "no parting shot follows";
        }
    }
}

TEST_F(Drones, Zako05HomesTwentyFramesFasterEachFrameThenFliesLeftIfItNeverMoved) {
    spawnZako05(360, 100, 2.0);
    CMover* e = firstLiveRecord(world.smallEnemyPool);
    e->onUpdate(e);
    EXPECT_DOUBLE_EQ(std::hypot(e->vx, e->vy), 2.0) << "homes at the whole speed";
    EXPECT_DOUBLE_EQ(e->speed, 2.0 * 1.025);

    resetEnemyWorld();
    playSession.joinStates = {JOIN_GAME_OVER, JOIN_OUT};  // its target player is not playing
    spawnZako05(360, 100, 2.0);
    e = firstLiveRecord(world.smallEnemyPool);
    for (int n = 0; n < 21; ++n) e->onUpdate(e);
    EXPECT_EQ(e->onUpdate, updateZako05Straight);
    EXPECT_EQ(e->vx, 0) << "kept its (zero) velocity while homing";
    e->onUpdate(e);
    EXPECT_EQ(e->vx, -4.0);
    EXPECT_EQ(e->vy, 0);
}

}  // namespace
