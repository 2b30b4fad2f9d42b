// Middle enemy 13 and the bits: what each bit lost costs the gunship, when
// the bits fire by slot and serial, a bit whose gunship's record was taken
// by another enemy, and the touring bit's rise, fire and parting ring.
#include <cmath>
#include <set>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/sim/sim.hpp"
#include "stages/stages.hpp"
#include "support/still_enemy_world.hpp"

namespace {

using MiddleEnemy13 = StillEnemyWorld;

// Each test reads the gunship from record 0, which holds only if the middle enemy pool was empty
// at the spawn. That is why the tests with several cases clear the pools before every case.
CMover* gunship() { return &world.middleEnemyPool.records[0]; }

int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

// Compares the pointer to the image table, not the pictures. That is enough to tell the body's
// side fans (bullet31Slots) from a bit's volley (bullet09RSlots) or the parting ring
// (bullet10RSlots) when several could be in the pools at once.
int bulletsOf(const int* images) {
    int n = 0;
    for (const CEnemyBullet& b : world.bulletPoolA) n += b.state == MOVER_LIVE && b.images == images;
    for (const CEnemyBullet& b : world.bulletPoolB) n += b.state == MOVER_LIVE && b.images == images;
    return n;
}

// Called just before an update, so that whatever is live afterwards was fired by that one update
// and needs no comparison with an earlier count.
void clearBullets() {
    clearPool(world.bulletPoolA);
    clearPool(world.bulletPoolB);
    clearPool(world.muzzleFlashPool);
}

// Spawned still at (x, y) and updated until its bits are out.
CMover* arrive(double x, double y) {
    spawnMiddleEnemy13(x, y, 0, 0);
    CMover* e = gunship();
    // The bound of 40 keeps a gunship that never leaves its arrival from hanging the test. The
    // arrival takes 21 updates, so the callback normally ends the loop; a caller that depends on
    // it can check onUpdate.
    for (int n = 0; n < 40 && e->onUpdate == arriveMiddleEnemy13; ++n) e->onUpdate(e);
    return e;
}

std::vector<CMover*> bitsOf(CMover* e) {
    std::vector<CMover*> bits;
    // The slot of a lost bit is null and is skipped, so the list closes up: its index k equals the
    // slot number only while no bit before it is missing.
    for (int slot = 0; slot < MIDDLE_ENEMY13_BITS; ++slot)
        if (e->children[slot] != nullptr) bits.push_back(e->children[slot]);
    return bits;
}

// The ages at which the gunship fired its side fans over the next frames
// (its bits stay still: only the body is updated).
std::vector<int> volleyAges(CMover* e, int frames) {
    std::vector<int> ages;
    for (int n = 0; n < frames; ++n) {
        clearBullets();
        e->onUpdate(e);
        // The age is read after the update, so it is the value the volley was fired at, and the
        // callers can test it against the period directly.
        if (bulletsOf(bullet31Slots) > 0) ages.push_back(e->age);
    }
    return ages;
}

// The ages at which one bit fired over its first frames.
std::vector<int> bitVolleyAges(CMover* bit, int frames) {
    std::vector<int> ages;
    // Stops early if the bit is released, so a bit that has let go is not updated again.
    for (int n = 0; n < frames && bit->state == MOVER_LIVE; ++n) {
        clearBullets();
        bit->onUpdate(bit);
        if (liveBullets() > 0) ages.push_back(bit->age);
    }
    return ages;
}

TEST_F(MiddleEnemy13, ItArrivesInTwentyOneFramesAndLetsOutEightBitsOnTheCircle) {
    spawnMiddleEnemy13(360, -60, 0, 8);
    CMover* e = gunship();
    ASSERT_EQ(e->state, MOVER_LIVE);
    int updates = 0;
    while (e->onUpdate == arriveMiddleEnemy13 && updates < 40) {
        // Looked at before every arrival update, this shows that no bit comes out early: all eight
        // appear in the same update that switches the gunship to its patrol.
        EXPECT_EQ(liveRecords(world.smallEnemyPool), 0);
        e->onUpdate(e);
        ++updates;
    }
    EXPECT_EQ(updates, 21);
    EXPECT_EQ(e->onUpdate, patrolMiddleEnemy13);
    const std::vector<CMover*> bits = bitsOf(e);
    ASSERT_EQ(bits.size(), 8u);
    std::set<int> places;
    for (CMover* b : bits) {
        EXPECT_EQ(b->parent, e);
        EXPECT_DOUBLE_EQ(b->x, e->x);
        // The place on the circle comes from the serial, not from the slot. Eight serials in a row
        // leave eight different remainders by 8, whatever number the first one has.
        places.insert(b->serial % 8);
    }
    EXPECT_EQ(places.size(), 8u) << "45 degrees apart";
    // A few frames on they stand on the circle, one place 45 degrees from the next.
    for (int n = 0; n < 30; ++n)
        for (CMover* b : bits) b->onUpdate(b);
    for (CMover* b : bits) {
        // Only the bits were updated, so the centre has not moved since they came out. After 30
        // updates a bit has turned 30 times its speed in degrees from its starting place; serial %
        // 8 == 3, for example, started at 3 x 45 = 135 degrees.
        const double a = std::atan2(b->y - e->y, b->x - e->x);
        const double expected = (30 * b->speed * SINGLE_PI + 45 * (b->serial % 8) * SINGLE_PI) / 180;
        // std::remainder folds the difference into half a turn either way, so an angle that atan2
        // gives as negative still matches an expected one beyond 180 degrees.
        EXPECT_NEAR(std::remainder(a - expected, 2 * 3.141592653589793), 0, 1e-9) << "serial " << b->serial;
    }
}

TEST_F(MiddleEnemy13, AllEightBitsLostLeaveItAtNineTenthsToTheEighthAndFiringEvery40Or41Frames) {
    struct Case {
        double x;  // where the bits come out
        int periodBefore;
        int periodAfter;
    };
    for (const Case c : {Case{300, 88, 40}, Case{400, 89, 41}}) {
        SCOPED_TRACE(c.x);
        clearAllPools(world, false);
        // The kill count is expected to be 8 in both cases, so it has to start from 0 again for
        // the second one.
        resetEnemyWorld();
        CMover* e = arrive(c.x, 120);
        ASSERT_EQ(e->onUpdate, patrolMiddleEnemy13);
        // 2 x 88 + 1 = 177 ages in a row hold two multiples of 88, or three if the very first age
        // is one. Exactly two volleys therefore also means that the patrol did not begin on a
        // beat.
        std::vector<int> ages = volleyAges(e, 2 * c.periodBefore + 1);
        ASSERT_EQ(ages.size(), 2u);
        EXPECT_EQ(ages[1] - ages[0], c.periodBefore);
        EXPECT_EQ(ages[0] % c.periodBefore, 0);
        // The list is built once, before the first hit, so emptying the gunship's slots inside the
        // loop does not disturb the walk. Each loss takes a tenth of the hit points left at that
        // moment.
        for (CMover* b : bitsOf(e)) damageMover(b, 3000, 0, 0);
        EXPECT_EQ(liveRecords(world.smallEnemyPool), 0);
        EXPECT_EQ(scoreCounters.killCount, 8);
        // trunc(hp x 0.9) eight times: 64000 x 0.9^8 = 27549.9, less what the cuts drop.
        EXPECT_EQ(e->hp, 27548);
        // Step by step: 57600, 51840, 46656, 41990, 37791, 34011, 30609, 27548. Fractions are
        // dropped from the fourth cut on, and each drop carries into the next cut, which is why
        // the result lies a little under the exact power.
        EXPECT_NEAR(e->hp, 64000 * std::pow(0.9, 8), 8);
        // The cuts lower hp alone; maxHp stays at the full value.
        EXPECT_EQ(e->maxHp, 64000);
        ages = volleyAges(e, 2 * c.periodAfter + 1);
        ASSERT_EQ(ages.size(), 2u);
        EXPECT_EQ(ages[1] - ages[0], c.periodAfter);
        EXPECT_EQ(ages[0] % c.periodAfter, 0);
    }
}

TEST_F(MiddleEnemy13, TheBodyFiresSideFansOnlyInOriginalAndUnlimited) {
    struct Case {
        GameMode mode;
        int bullets;
    };
    for (const Case c : {Case{GAME_MODE_BOOST, 0}, Case{GAME_MODE_ORIGINAL, 40}, Case{GAME_MODE_UNLIMITED, 72},
                         Case{GAME_MODE_TIME_ATTACK, 0}}) {
        SCOPED_TRACE(c.mode);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        CMover* e = arrive(400, 120);
        int most = 0;
        // At x 400 the period with all bits alive is 89 frames, so 90 updates are sure to contain
        // a volley in the modes that have one.
        for (int n = 0; n < 90; ++n) {
            clearBullets();
            e->onUpdate(e);
            // Keeps the largest count of a single frame, which is the size of one volley and not
            // the sum over the run.
            most = std::max(most, bulletsOf(bullet31Slots));
        }
        EXPECT_EQ(most, c.bullets);
    }
}

// Kept as it always was: the cut does not call the destroyed callback, so
// a gunship cut to 0 lives on, its bits leave it, and its next hit kills it.
TEST_F(MiddleEnemy13, ABitThatCutsItToZeroDoesNotDestroyIt) {
    CMover* e = arrive(360, 150);
    const std::vector<CMover*> bits = bitsOf(e);
    // With 1 hit point left the cut gives trunc(1 x 0.9) = 0, the smallest case in which a lost
    // bit alone uses up the gunship.
    e->hp = 1;
    damageMover(bits[0], 3000, 0, 0);
    EXPECT_EQ(e->hp, 0);
    EXPECT_EQ(e->state, MOVER_LIVE);
    EXPECT_EQ(e->onUpdate, patrolMiddleEnemy13);
    EXPECT_EQ(scoreCounters.killCount, 1) << "the bit only";
    // Starts at 1 because bits[0] was just destroyed. The others notice the 0 hit points only in
    // their own update, so each needs one before the pool is empty.
    for (std::size_t k = 1; k < bits.size(); ++k) bits[k]->onUpdate(bits[k]);
    EXPECT_EQ(liveRecords(world.smallEnemyPool), 0) << "a spent gunship lets its bits go";
    // The hit points are already 0, so a single point of damage is enough to go through the normal
    // destruction: the sinking update takes over, collisions are switched off and the second kill
    // is counted.
    damageMover(e, 1, 0, 0);
    EXPECT_EQ(e->onUpdate, sinkMiddleEnemy13);
    EXPECT_EQ(e->noCollision, 1);
    EXPECT_EQ(scoreCounters.killCount, 2);
}

// The record of a gunship that left may be taken by another enemy: its
// bits must neither orbit nor cut the newcomer.
TEST_F(MiddleEnemy13, BitsLetGoOfARecordAnotherEnemyHasTaken) {
    CMover* e = arrive(360, 150);
    std::vector<CMover*> bits = bitsOf(e);
    e->release();
    // release() only marks the record; the pool update is what turns it into a free one that a new
    // enemy can take.
    updatePool(world.middleEnemyPool);
    ASSERT_EQ(e->state, MOVER_FREE);
    bits[0]->onUpdate(bits[0]);
    EXPECT_EQ(bits[0]->state, MOVER_LIVE) << "a record left free still holds them, as it always did";
    spawnMiddleEnemy14(300, 100, 0, 1);
    ASSERT_EQ(e->state, MOVER_LIVE);
    ASSERT_EQ(e->onUpdate, moveMiddleEnemy14);
    // Both values are noted after the newcomer has spawned, so any change found later can only
    // come from the old bits.
    const int hp = e->hp;
    const double flag = e->frictionX;
    // The two ways a bit could touch its parent are tried in turn: bits[1] is destroyed, which
    // would cut the hit points, and bits[0] is updated, which would go on orbiting.
    damageMover(bits[1], 3000, 0, 0);
    bits[0]->onUpdate(bits[0]);
    EXPECT_EQ(bits[0]->state, MOVER_RELEASED);
    EXPECT_EQ(e->hp, hp);
    EXPECT_DOUBLE_EQ(e->frictionX, flag);
}

// Slot k fires from age 120 every tenth frame strictly inside (2k, 2k + 70)
// of each 120 (NOVICE: inside (0, 40)).
TEST_F(MiddleEnemy13, InOriginalEachBitFiresInA70FrameWindowOfEach120BySlot) {
    struct Window {
        int first;
        int last;
        int volleys;
    };
    // Slot 0 has the window (0, 70), so tens 10 to 60 count: ages 130 to 180, six volleys. Slot 1
    // has (2, 72) and gains 70. Slot 5 has (10, 80), where both ends are tens and both are
    // excluded, so it fires from 140 to 190, again six times.
    const Window arcade[8] = {{130, 180, 6}, {130, 190, 7}, {130, 190, 7}, {130, 190, 7},
                              {130, 190, 7}, {140, 190, 6}, {140, 200, 7}, {140, 200, 7}};
    for (const unsigned char novice : {0, 1}) {
        SCOPED_TRACE(novice ? "NOVICE" : "ARCADE");
        clearAllPools(world, false);
        playSession.noviceFlag = novice;
        CMover* e = arrive(360, 200);
        for (CMover* b : bitsOf(e)) {
            const int k = b->serial % 8;
            SCOPED_TRACE(testing::Message() << "slot " << k);
            // Ends before the next cycle of 120 can add volleys, the first of which would come at
            // 240 + 10 = 250.
            const std::vector<int> ages = bitVolleyAges(b, 239);
            // For NOVICE the window (0, 40) is the same for every slot: 10, 20 and 30 give ages
            // 130, 140 and 150.
            const Window w = novice ? Window{130, 150, 3} : arcade[k];
            ASSERT_EQ(static_cast<int>(ages.size()), w.volleys);
            EXPECT_EQ(ages.front(), w.first);
            EXPECT_EQ(ages.back(), w.last);
        }
    }
}

TEST_F(MiddleEnemy13, InBoostBitsTakeTurnsBySerialThroughTheFortyFrameCycle) {
    playSession.gameMode = GAME_MODE_BOOST;
    CMover* e = arrive(360, 200);
    std::set<int> phases;
    for (CMover* b : bitsOf(e)) {
        SCOPED_TRACE(b->serial);
        const std::vector<int> ages = bitVolleyAges(b, 120);
        ASSERT_FALSE(ages.empty());
        for (std::size_t i = 1; i < ages.size(); ++i) EXPECT_EQ(ages[i] - ages[i - 1], 40);
        // The phase is the last digit of the serial. Eight serials in a row differ in it, so no
        // two bits of one gunship fire on the same frame of the cycle.
        EXPECT_EQ(ages[0] % 40, b->serial % 10);
        phases.insert(ages[0] % 40);
    }
    EXPECT_EQ(phases.size(), 8u) << "eight bits, eight different frames";
    // Five bullets a volley: 2 + 2 + 1.
    CMover* b = bitsOf(e)[0];
    // Puts the bit one frame before its own turn in a later cycle. With serial % 10 == 3 the age
    // is set to 402, the update makes it 403, and 403 % 40 is 3.
    b->age = 40 * 10 + b->serial % 10 - 1;
    clearBullets();
    b->onUpdate(b);
    EXPECT_EQ(bulletsOf(bullet09RSlots), 5);
}

TEST_F(MiddleEnemy13, ARisingTouringBitIsUntouchableUntilAboveY190) {
    // The touring bit has no gunship and lives in the boss pool, unlike the orbiting bits in the
    // small enemy pool. The negative speed carries it up the screen.
    spawnBit(360, 560, 0, -13);
    CMover* b = firstLiveRecord(world.bossPool);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->noCollision, 1);
    EXPECT_EQ(b->drawLayer, 1);
    bool hittable = false;
    // Pattern 80 is the tour, so the loop covers the whole rise and nothing after it.
    while (b->pattern < 80) {
        // The height is taken before the update because the bit decides by where it stood at the
        // start of the frame, not by where its step takes it.
        const double y = b->y;
        b->onUpdate(b);
        if (!hittable && b->noCollision == 0) {
            hittable = true;
            EXPECT_LT(y, 190);
        }
        if (y >= 190) {
            EXPECT_EQ(b->noCollision, 1) << "at y " << y;
        }
        // The layer changes before the bit can be hit: from y 240 upwards it is drawn in layer 17,
        // while hits still have to wait until it is above 190. Once hittable it stays in layer 17
        // at any height.
        EXPECT_EQ(b->drawLayer, y > 240 && !hittable ? 1 : 17) << "at y " << y;
    }
    EXPECT_TRUE(hittable);
}

TEST_F(MiddleEnemy13, TheTouringBitFiresByModeAndUnlimitedOnesPartWithARing) {
    struct Case {
        GameMode mode;
        unsigned char novice;
        int bullets;  // over 180 frames of its tour
        int ring;     // when destroyed
    };
    const Case cases[] = {{GAME_MODE_BOOST, 0, 3, 0},     {GAME_MODE_ORIGINAL, 0, 6, 0}, {GAME_MODE_ORIGINAL, 1, 2, 0},
                          {GAME_MODE_UNLIMITED, 0, 27, 24}, {GAME_MODE_TIME_ATTACK, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << (c.novice ? " NOVICE" : ""));
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        playSession.noviceFlag = c.novice;
        spawnBit(360, 200, 0, 0);
        CMover* b = firstLiveRecord(world.bossPool);
        // Jumps straight to the tour with its age at 0, so that the 180 frames counted are the
        // same ones in every mode.
        b->pattern = 80;
        b->age = 0;
        int bullets = 0;
        for (int n = 0; n < 180; ++n) {
            clearBullets();
            b->onUpdate(b);
            bullets += liveBullets();
        }
        EXPECT_EQ(bullets, c.bullets);
        clearBullets();
        // The bit spawns with collisions off and the skipped rise would have turned them on, so
        // the test does it by hand before the hit.
        b->noCollision = 0;
        damageMover(b, 4000, 0, 0);
        EXPECT_EQ(b->state, MOVER_RELEASED);
        EXPECT_EQ(bulletsOf(bullet10RSlots), c.ring);
    }
}

TEST_F(MiddleEnemy13, TheTouringBitHurriesSidewaysOnceTheScrollHasStopped) {
    // The screen function belongs to the shared world and is not part of what clearAllPools resets
    // here, so the test keeps it and puts it back itself.
    const ScreenFunction saved = world.screen;
    double vx[2] = {0, 0};
    for (const bool stopped : {false, true}) {
        clearAllPools(world, false);
        world.screen = stopped ? stage5ExtraBossSection : noOperationScript;
        spawnBit(360, 200, 0.5, 0);
        CMover* b = firstLiveRecord(world.bossPool);
        b->pattern = 80;
        b->age = 500;
        b->onUpdate(b);
        // The bool serves as the index: vx[0] is the speed with the scroll running, vx[1] with it
        // stopped.
        vx[stopped] = b->vx;
    }
    world.screen = saved;
    // Without this check two speeds of 0 would pass the comparison below, since 0 x 1.04 is still
    // 0.
    EXPECT_NE(vx[0], 0);
    EXPECT_DOUBLE_EQ(vx[1], vx[0] * 1.04) << "after its steering, before its step";
}

}  // namespace
