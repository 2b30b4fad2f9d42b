// Lock-on missiles on scripted runs with stand-in targets: every missile of
// a volley reaches its own target, they cannot hit before their 28th frame,
// a dead target is flown past or into, damage by break state, the trail
// chain, a full lock-shot pool, and the same run twice.
#include <cstdint>

#include "assets/groups/groups.hpp"
#include "player/lockon/lock_on_fixture.hpp"

namespace {

using LockMissiles = PlayerState;

CMyShip* ship1() { return &world.ship1; }

// Locks up to the count on a grid of tough stand-ins, then lets go.
std::vector<CEnemy*> lockAndRelease(int type, int locks, int hp) {
    initPlayerShip(ship1(), type, &inputRecords[0]);
    std::vector<CEnemy*> targets = standInGrid(24, hp);
    for (int f = 0; f < 400 && world.ship1.lockCount < locks; ++f) runLockWorldFrame(LOCK_BUTTON);
    // The first frame without the button is the one that fires the volley.
    runLockWorldFrame(0);
    return targets;
}

TEST_F(LockMissiles, EveryMissileOfAVolleyReachesItsOwnTarget) {
    for (int type : {SHIP_TYPE_I, SHIP_TYPE_II, SHIP_TYPE_Z}) {
        resetPlayerTestState();
        std::vector<CEnemy*> targets = lockAndRelease(type, 24, 100000);
        // Noted while the missiles are in flight, since each hit gives its lock back and the
        // counts are 0 at the end.
        std::vector<int> locks;
        for (CEnemy* t : targets) locks.push_back(t->lockCount1P);
        EXPECT_EQ(world.ship1.lastVolleySize, 24) << type;
        EXPECT_EQ(liveIn(world.lockShotPool), 24) << type;
        EXPECT_EQ(world.ship1.lockShotsInFlight, 24) << type;
        int copies = 0;
        for (const CMover& c : world.trailPool) copies += c.state == MOVER_LIVE && c.onUpdate == missileTrailUpdate;
        EXPECT_EQ(copies, type == SHIP_TYPE_II ? 0 : 24 * 8) << type;
        for (int f = 0; f < 150 && world.ship1.lockShotsInFlight > 0; ++f) runLockWorldFrame(0);
        EXPECT_EQ(world.ship1.lockShotsInFlight, 0) << type;
        EXPECT_EQ(liveIn(world.lockShotPool), 0) << type;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            // Each lock is worth one hit of 240, so a target locked twice loses 480 and one
            // without a lock loses nothing.
            EXPECT_EQ(targets[i]->hp, 100000 - 240 * locks[i]) << "type " << type << " target " << i;
            EXPECT_EQ(targets[i]->lockCount1P, 0);
            EXPECT_EQ(targets[i]->lastHitKind, locks[i] > 0 ? 3 : 0);
        }
        // The markers went with the last lock.
        for (int f = 0; f < 2; ++f) runLockWorldFrame(0);
        EXPECT_EQ(liveIn(world.lockMarkerPool), 0) << type;
    }
}

// The image slots are swapped for two numbers that are easy to recognise, a hit is forced by hand,
// and the spark is then checked for the blast as its first image and the light as its second.
TEST_F(LockMissiles, ABreakFrameMissileHitSparksWithItsBlastAndTheBlastsLight) {
    struct Case {
        int type;
        int* blast;
        int* light;
    };
    const Case cases[] = {{SHIP_TYPE_I, breakBlasterBlast01Slots, blasterBlastLight01Slots},
                          {SHIP_TYPE_Z, breakBlasterBlast04Slots, blasterBlastLight04Slots}};
    for (const Case& c : cases) {
        // Kept by value before the slots are overwritten. The slot arrays are shared, so the old
        // numbers go back at the end of each case.
        const int kept[2] = {c.blast[0], c.light[0]};
        c.blast[0] = 701;
        c.light[0] = 702;
        resetPlayState();
        initPlayerShip(ship1(), c.type, &inputRecords[0]);
        CEnemy* t = spawnStandIn(360, 300, 100000);
        CMyShot* m = spawnTypeIMissile(t, ship1(), 360, 300, 0, 0, 1.2, 1.2, 0.017453293);
        ASSERT_NE(m, nullptr);
        // A fresh missile is still barred from hitting, so the bar is lifted by hand before the
        // hit.
        m->noCollision = 0;
        m->frameCount = 4;  // not the standard frames: the break spark
        missileHit(m);
        const CMover* spark = nullptr;
        for (const CMover& s : world.shotSparkPool)
            if (s.state == MOVER_LIVE) spark = &s;
        ASSERT_NE(spark, nullptr) << c.type;
        EXPECT_EQ(spark->images[0], 701) << c.type;
        EXPECT_EQ(spark->images[1], 702) << c.type;
        c.blast[0] = kept[0];
        c.light[0] = kept[1];
    }
}

// The missile is held on its target for 27 frames and offered a hit in each of them. The flag
// noCollision is what holds the hit off; the 28th update clears it, and the same call then takes
// 240.
TEST_F(LockMissiles, AMissileCannotHitBeforeItsTwentyEighthFrame) {
    CEnemy* t = spawnStandIn(360, 300, 100000);
    CMyShot* m = spawnTypeIMissile(t, ship1(), 360, 300, 0, 0, 1.2, 1.2, 0.017453293);
    ASSERT_NE(m, nullptr);
    // No lock was made through the ship here, so the target's lock and the shot in flight are
    // entered by hand. The hit gives both back, which is why they have to be 0 at the end.
    t->lockCount1P = 1;
    world.ship1.lockShotsInFlight = 1;
    for (int age = 1; age < 28; ++age) {
        m->x = t->x;  // sitting on the target the whole time
        m->y = t->y;
        updateLockShots();
        EXPECT_EQ(m->noCollision, 1) << age;
        hitEnemyWithShot(t, m);
        EXPECT_EQ(t->hp, 100000) << age;
    }
    m->x = t->x;
    m->y = t->y;
    updateLockShots();
    EXPECT_EQ(m->age, 28);
    EXPECT_EQ(m->noCollision, 0);
    hitEnemyWithShot(t, m);
    EXPECT_EQ(t->hp, 100000 - 240);
    EXPECT_EQ(m->state, MOVER_RELEASED);
    EXPECT_EQ(world.ship1.lockShotsInFlight, 0);
    EXPECT_EQ(t->lockCount1P, 0);
}

// The kind of the killing hit decides what the missile does next: after kind 3 it ends in the
// wreck and gives back its lock, after kind 0 it flies straight on.
TEST_F(LockMissiles, ADeadTargetIsFlownPastUnlessALockOnShotKilledIt) {
    for (int kind : {0, 3}) {
        resetPlayerTestState();
        CEnemy* t = spawnStandIn(360, 100, 1000);
        CMyShot* m = spawnTypeIIMissile(360, 400, 4.0, 10, 1.2, 1.2, t, ship1());
        ASSERT_NE(m, nullptr);
        t->lockCount1P = 1;
        world.ship1.lockShotsInFlight = 1;
        for (int f = 0; f < 5; ++f) updateLockShots();
        damageMover(t, 2000, kind, 1);  // the stand-in dies and is released
        ASSERT_EQ(t->state, MOVER_RELEASED);
        // Taken after the kill and before the next update, so any later steering would show as a
        // different angle. The comparison can be exact because an angle that is not steered is not
        // recomputed.
        const double heading = m->angle;
        updateLockShots();
        if (kind == 3) {
            EXPECT_EQ(m->state, MOVER_RELEASED);  // into the wreck
            EXPECT_EQ(world.ship1.lockShotsInFlight, 0);
            EXPECT_EQ(t->lockCount1P, 0);
        } else {
            EXPECT_EQ(m->state, MOVER_LIVE);
            for (int f = 0; f < 5 && m->state == MOVER_LIVE; ++f) {
                EXPECT_EQ(m->angle, heading);  // no more steering
                updateLockShots();
            }
        }
    }
}

// The record is still live and stands well off to the side, so a missile that went by the record
// alone would turn. The changed serial tells it that this is no longer its target.
TEST_F(LockMissiles, AReusedTargetRecordIsNotSteeredFor) {
    CEnemy* t = spawnStandIn(200, 100, 1000);
    CMyShot* m = spawnTypeIMissile(t, ship1(), 360, 400, 4.0, 10, 1.2, 1.2, 0.017453293);
    t->serial += 1000;  // another object in the same record
    const double heading = m->angle;
    for (int f = 0; f < 10; ++f) updateLockShots();
    EXPECT_EQ(m->angle, heading);
}

// damage is what the missile carries from its spawn; hpLoss is what the target really loses, which
// can be less or more.
struct DamageCase {
    int type;
    int breakState;
    int phase;
    bool both;
    int damage;
    int hpLoss;
};

// The break raises the 240 at the spawn: 312 in play, 264 against a boss, 288 for a double break
// against a midboss. The hit itself adjusts two cases: with both players in, 312 takes only 202,
// and with the break off in the boss phase 240 takes 288.
TEST_F(LockMissiles, DamageByBreakStatePhaseAndPlayers) {
    const DamageCase cases[] = {
        {SHIP_TYPE_I, BREAK_OFF, PHASE_PLAY, false, 240, 240},
        {SHIP_TYPE_I, BREAK_ON, PHASE_PLAY, false, 312, 312},
        {SHIP_TYPE_Z, BREAK_ON, PHASE_BOSS, false, 264, 264},
        {SHIP_TYPE_II, DOUBLE_BREAK_ON, PHASE_MIDBOSS, false, 288, 288},
        {SHIP_TYPE_I, BREAK_ON, PHASE_PLAY, true, 312, 202},
        {SHIP_TYPE_II, BREAK_OFF, PHASE_BOSS, false, 240, 288},
    };
    for (const DamageCase& c : cases) {
        resetPlayerTestState();
        initPlayerShip(ship1(), c.type, &inputRecords[0]);
        // Break state and phase have to be set before the spawn, since the damage is already
        // expected in the missile right after it.
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        world.stage.phase = static_cast<StagePhase>(c.phase);
        playSession.joinStates[1] = c.both ? JOIN_PLAYING : JOIN_OUT;
        CEnemy* t = spawnStandIn(360, 200, 100000);
        CMyShot* m = c.type == SHIP_TYPE_II ? spawnTypeIIMissile(360, 200, 0, 0, 1.2, 1.2, t, ship1())
                                            : spawnTypeIMissile(t, ship1(), 360, 200, 0, 0, 1.2, 1.2, 0.017453293);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->damage, c.damage) << c.type << " " << c.breakState;
        EXPECT_EQ(m->killCode, 3);
        m->noCollision = 0;
        m->age = 10;
        hitEnemyWithShot(t, m);
        const int loss = 100000 - t->hp;
        EXPECT_EQ(loss, c.hpLoss) << c.type << " " << c.breakState << " " << c.phase;
    }
}

TEST_F(LockMissiles, TheTrailCopiesFollowOneFrameApartAndStopWhenThePoolIsFull) {
    CEnemy* t = spawnStandIn(200, 100, 100000);
    CMyShot* m = spawnTypeIMissile(t, ship1(), 360, 400, 4.0, 10, 1.2, 1.2, 0.017453293);
    // Outside the break a missile has 8 copies, darkening from 92 to 36 along the chain. Each copy
    // follows the one before it, so the first is the parent of the second.
    ASSERT_EQ(liveIn(world.trailPool), 8);
    EXPECT_EQ(world.trailPool.records[0].brightness, 92);
    EXPECT_EQ(world.trailPool.records[7].brightness, 36);
    EXPECT_EQ(world.trailPool.records[1].parent, &world.trailPool.records[0]);
    std::vector<double> missileX;
    for (int f = 0; f < 12; ++f) {
        // Noted before the update, so entry 11 is one frame old when the loop ends: copy 0 stands
        // there and copy 7 at entry 4. Twelve frames are enough for the last copy to have its full
        // delay. The missiles are updated before the trails, and the distance of k + 1 frames
        // rests on that order.
        missileX.push_back(m->x);
        updateLockShots();
        updatePlainPool(world.trailPool);
    }
    // Copy k stands where the missile stood k + 1 frames before.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(world.trailPool.records[k].x, missileX[11 - k]) << k;

    resetPlayerTestState();
    world.ship1.breakState = BREAK_ON;
    // Fills 381 of the 384 records. In the break a missile asks for seven copies, so the chain has
    // to stop after three.
    for (int i = 0; i < 384 - 3; ++i) world.trailPool.records[i].state = MOVER_LIVE;
    CEnemy* t2 = spawnStandIn(200, 100, 100000);
    spawnTypeIMissile(t2, ship1(), 360, 400, 4.0, 10, 1.2, 1.2, 0.017453293);
    EXPECT_EQ(liveIn(world.trailPool), 384);  // three of the seven copies found a record
    // The records marked live by hand belong to no missile, so nothing else would free them.
    for (CMover& r : world.trailPool) r.state = MOVER_FREE;
}

// The rate starts at the 1 degree given to the spawn, 0.017453293 in radians, and is noted by age
// after each update. It climbs to 4 degrees at age 15, jumps by 8 at age 16 and then stands still
// up to age 27.
TEST_F(LockMissiles, TheTurnRateLandsOnTwelveDegreesAtAge16AndHoldsUntil28) {
    CEnemy* t = spawnStandIn(360, 60, 100000);
    CMyShot* m = spawnTypeIMissile(t, ship1(), 360, 420, 0, 4, 1.2, 1.2, 0.017453293);
    ASSERT_NE(m, nullptr);
    double rate[30] = {};
    while (m->state == MOVER_LIVE && m->age < 29) {
        updateLockShots();
        rate[m->age] = m->angularSpeed;
    }
    // Shows that the missile lived through the whole loop; otherwise the later entries would still
    // be 0.
    ASSERT_EQ(m->age, 29);
    // 1 degree, then 0.2 a frame over ages 1-15: 4 degrees.
    EXPECT_NEAR(rate[15], 0.0698131705, 1e-12);
    // Age 16 adds the 8 degrees first; 1 + 15 x 0.2 + 8 in these constants
    // is 0.2094395105, not below 12 degrees (0.20943951), so no 0.2 follows.
    EXPECT_EQ(rate[16], rate[15] + 0.13962634);
    EXPECT_GT(rate[16], 0.20943951);
    for (int age = 17; age < 28; ++age) EXPECT_EQ(rate[age], rate[16]) << age;
    // At age 28 the rate moves again, now by 0.3 degrees in a frame: 0.0052359878 in radians.
    EXPECT_EQ(rate[28], rate[27] + 0.0052359878);
}

// Four locks on four stand-ins, released with only `free` records left in
// the lock-shot pool; returns the numbers drawn in the release frame.
int releaseFourLocksWithFreeRecords(int free) {
    resetPlayerTestState();
    standInGrid(4, 100000);
    for (int f = 0; f < 100 && world.ship1.lockCount < 4; ++f) runLockWorldFrame(LOCK_BUTTON);
    EXPECT_EQ(world.ship1.lockCount, 4);
    // The pool is filled only after the locks are made, just before the release. With free at 2
    // the records 0 to 61 are taken; with 64 the loop does nothing.
    for (int i = 0; i < 64 - free; ++i) {
        world.lockShotPool.records[i].state = MOVER_LIVE;
        // These records get updated like real shots, so they need a function to call; an empty one
        // keeps them live and draws no random numbers.
        world.lockShotPool.records[i].shotUpdate = [](CMyShot*) {};
    }
    // Copied here so that the numbers drawn while locking are not counted.
    const RandomGenerator before = randomGenerator;
    runLockWorldFrame(0);
    return drawsSince(before);
}

TEST_F(LockMissiles, EveryShotOfAVolleyCountsInFlightWhetherOrNotItFoundARecord) {
    const int drawsWithRoom = releaseFourLocksWithFreeRecords(64);
    EXPECT_EQ(world.ship1.lockShotsInFlight, 4);
    const int draws = releaseFourLocksWithFreeRecords(2);
    // The shots without a record still drew their speeds.
    EXPECT_EQ(draws, drawsWithRoom);
    EXPECT_EQ(world.ship1.lockShotsInFlight, 4);
    int locks = 0;
    for (const CEnemy& e : world.smallEnemyPool) locks += e.lockCount1P;
    EXPECT_EQ(locks, 4);  // the targets keep every lock

    // The two that flew give theirs back when they end; the other two stay
    // counted.
    for (int i = 0; i < 62; ++i) world.lockShotPool.records[i].state = MOVER_FREE;
    for (int f = 0; f < 150 && liveIn(world.lockShotPool) > 0; ++f) runLockWorldFrame(0);
    EXPECT_EQ(liveIn(world.lockShotPool), 0);
    // 4 shots were counted and 2 came to an end, so 2 stay, matched by the 2 locks left on the
    // targets.
    EXPECT_EQ(world.ship1.lockShotsInFlight, 2);
    locks = 0;
    for (const CEnemy& e : world.smallEnemyPool) locks += e.lockCount1P;
    EXPECT_EQ(locks, 2);

    // The loss of a lone player's ship clears the count.
    world.ship1.shipHit(&world.ship1);
    ASSERT_TRUE(isShipInDeathSequence(&world.ship1));
    // The hit only starts the death sequence; the count is checked after the ship's next frame.
    runFrame(&world.ship1, 0);
    EXPECT_EQ(world.ship1.lockShotsInFlight, 0);
}

// Per-frame digest of the lock shots, their trails, the ship and the generator.
std::vector<double> scriptedVolleyRun(int type) {
    resetPlayerTestState();
    initPlayerShip(ship1(), type, &inputRecords[0]);
    standInGrid(20, 1500);
    std::vector<double> digest;
    for (int f = 0; f < 220; ++f) {
        // The button is held for 50 frames and let go for 50, so volleys leave at frames 50 and
        // 150 and a third round of locking is under way at the end.
        std::uint32_t buttons = (f / 50) % 2 == 0 ? LOCK_BUTTON : 0;
        if (f % 7 < 3) buttons |= INPUT_LEFT;
        runLockWorldFrame(buttons);
        for (const CMyShot& s : world.lockShotPool)
            if (s.state == MOVER_LIVE) digest.insert(digest.end(), {s.x, s.y, s.angle, s.speed, s.angularSpeed});
        for (const CMover& c : world.trailPool)
            if (c.state == MOVER_LIVE) digest.insert(digest.end(), {c.x, c.y});
        // The generator index shows a run that drew a different number of random values even if no
        // position differs yet.
        digest.insert(digest.end(), {world.ship1.x, double(world.ship1.lockCount),
                                     double(world.ship1.lockShotsInFlight), double(randomGenerator.index),
                                     double(standInKills)});
    }
    return digest;
}

TEST_F(LockMissiles, TheSameScriptedVolleysTwiceGiveTheSameDigest) {
    for (int type : {SHIP_TYPE_I, SHIP_TYPE_II, SHIP_TYPE_Z}) {
        // The kills are part of the digest, so the count has to start from 0 before both runs.
        standInKills = 0;
        const std::vector<double> first = scriptedVolleyRun(type);
        const int kills = standInKills;
        standInKills = 0;
        const std::vector<double> second = scriptedVolleyRun(type);
        // The length varies with the shots alive in each frame, so it is compared first; the loop
        // below indexes both runs by the length of the first.
        ASSERT_EQ(first.size(), second.size()) << type;
        for (std::size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << type << " " << i;
        // Without a kill the two digests could agree on a run in which hardly anything happened.
        EXPECT_GT(kills, 0) << type;
    }
}

}  // namespace
