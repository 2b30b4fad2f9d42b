// Middle enemy 08, the armoured carrier, with its pools stepped as the
// world update orders them: the armour it spawns with, the cut to a fifth
// at age 280, the opening that lets out the escort tanks (and the hull that
// opens all the same when they find no record), the lasers that wait for
// the opening, and the hull's and twin cannons' firing.
#include <set>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "support/still_enemy_world.hpp"

namespace {

// The hatch's break starts a screen shake: its words are put back after.
class MiddleEnemy08 : public StillEnemyWorld {
protected:
    // The shake words are read after the base has set up, so the values kept are those it leaves.
    // TearDown writes them back last, so nothing the base's teardown does to them lasts.
    void SetUp() override {
        StillEnemyWorld::SetUp();
        savedShake = shakeOffset;
        savedShakePower = shakeMaxPower;
    }
    void TearDown() override {
        StillEnemyWorld::TearDown();
        shakeOffset = savedShake;
        shakeMaxPower = savedShakePower;
    }
    ShakeOffset savedShake{};
    int savedShakePower = 0;
};

// Takes the first record of the middle pool, so it names the carrier only when the pool was empty
// before the spawn. Tests that spawn once per case clear all pools first for this reason.
CMover* hull() { return &world.middleEnemyPool.records[0]; }

void clearBullets() {
    clearPool(world.bulletPoolA);
    clearPool(world.bulletPoolB);
    clearPool(world.muzzleFlashPool);
}

// Counts live bullets in both pools by the identity of their image table: the pointers are
// compared, not what they point to. Any bullet sharing the table counts, whoever fired it.
int bulletsOf(const int* images) {
    int n = 0;
    for (const CEnemyBullet& b : world.bulletPoolA) n += b.state == MOVER_LIVE && b.images == images;
    for (const CEnemyBullet& b : world.bulletPoolB) n += b.state == MOVER_LIVE && b.images == images;
    return n;
}

// One frame of the enemy pools in the world update's order; the bullets of
// the frame before are cleared first.
void stepPools() {
    // With the old bullets gone first, a count taken after a step covers that step alone. The
    // bullet pools themselves are not updated here, so bullets stay where they were fired.
    clearBullets();
    updatePool(world.largeEnemyPool);
    updatePool(world.attachedPartPool);
    updatePool(world.middleEnemyPool);
    updatePool(world.smallEnemyPool);
    updatePool(world.enemyPartPool);
}

// Steps until the mover is at least this old, and does nothing if it already is. The limit of 1000
// steps ends the loop for a mover that has stopped ageing; the caller gets no sign of that, so the
// checks that follow must catch it.
void stepToAge(CMover* e, int age) {
    for (int n = 0; n < 1000 && e->age < age; ++n) stepPools();
}

// The points come back in pool record order, which lets a test compare their lock capacities as a
// fixed sequence.
std::vector<CMover*> mountPoints() {
    std::vector<CMover*> mounts;
    for (CEnemy& r : world.smallEnemyPool)
        if (r.state == MOVER_LIVE && isMountPoint(&r)) mounts.push_back(&r);
    return mounts;
}

// The null test comes first, so an empty child slot counts as not live instead of being read.
bool isLive(const CMover* p) { return p != nullptr && p->state == MOVER_LIVE; }

CMover* spawnStill() {
    spawnMiddleEnemy08(360, 100, 0, 0);
    return hull();
}

TEST_F(MiddleEnemy08, ItSpawnsArmouredWithHatchTurretsLasersAndSevenMountPoints) {
    for (GameMode mode : {GAME_MODE_ORIGINAL, GAME_MODE_UNLIMITED}) {
        SCOPED_TRACE(mode);
        clearAllPools(world, false);
        playSession.gameMode = mode;
        CMover* e = spawnStill();
        ASSERT_EQ(e->state, MOVER_LIVE);
        EXPECT_EQ(e->maxHp, mode == GAME_MODE_UNLIMITED ? 300000 : 212500);
        EXPECT_EQ(e->lockCapacity, 0) << "the mount points carry the lock-ons";
        EXPECT_TRUE(isMiddleEnemy08Armoured(e));
        const int* images[MIDDLE_ENEMY08_PART_SLOTS] = {
            middleEnemy08MainSlots,  spiderTank01CannonSlots, spiderTank01CannonSlots,
            cannonMiniCannonSlots,   cannonMiniCannonSlots,   spiderTank02CannonSlots,
            spiderTank02CannonSlots, laserCannon01Slots,      laserCannon01Slots};
        for (int slot = 0; slot < MIDDLE_ENEMY08_PART_SLOTS; ++slot) {
            SCOPED_TRACE(slot);
            const CMover* p = e->children[slot];
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->images, images[slot]);
            EXPECT_EQ(p->parent, e);
            EXPECT_EQ(p->maxHp, slot < MIDDLE_ENEMY08_ARMOUR_SLOTS ? 100000 : 4810);
            const bool shootable = slot >= MIDDLE_ENEMY08_ARMOUR_SLOTS;
            // Membership is decided by address: the part must lie within the first 88 records of
            // the large enemy pool. Only the slots past the armour, the two laser cannons, are
            // expected there.
            const bool inShotPool = p >= &world.largeEnemyPool.records[0] && p < world.largeEnemyPool.records + 88;
            EXPECT_EQ(inShotPool, shootable);
        }
        EXPECT_EQ(e->children[0]->frame, MIDDLE_ENEMY08_HATCH_FRAME);
        EXPECT_EQ(e->children[0]->killScore, 16000);
        std::vector<int> locks;
        for (const CMover* m : mountPoints()) locks.push_back(m->lockCapacity);
        EXPECT_EQ(locks, (std::vector<int>{16, 1, 1, 1, 1, 2, 2}));
    }
}

TEST_F(MiddleEnemy08, DamageBeforeAge280IsCutToAFifthWithTheHitPointsAndTheArmourThenBreaksAt20000) {
    CMover* e = spawnStill();
    stepToAge(e, 100);
    // The hull has 162500 of 212500 left, and a fifth of each gives the 32500 and 42500 expected
    // at the cut. The damage already done shrinks by the same factor as the maximum.
    e->hp -= 50000;
    stepToAge(e, MIDDLE_ENEMY08_CUT_AGE);
    EXPECT_EQ(e->hp, 32500);
    EXPECT_EQ(e->maxHp, 42500);
    EXPECT_EQ(e->maxHp - e->hp, 10000) << "50000 of 212500 lost is 10000 of 42500";
    // The pointers are copied because the opening puts tanks into the first child slots. Reading
    // the slots afterwards would no longer reach the hatch and the turrets being checked.
    std::vector<CMover*> armour(e->children, e->children + MIDDLE_ENEMY08_ARMOUR_SLOTS);
    stepPools();
    // Each armour piece now shows the hull's loss against its own maximum: the hull has lost
    // 10000, so 10000 of 20000 remain, although no piece was hit itself.
    for (CMover* p : armour) {
        EXPECT_EQ(p->maxHp, 20000);
        EXPECT_EQ(p->hp, 10000);
    }
    EXPECT_EQ(e->children[7]->maxHp, 4810) << "the lasers keep their own";
    EXPECT_EQ(mountPoints().size(), 7u);

    // Together with the 10000 already lost this makes 19999, one short of what the armour bears.
    // The single point below brings the loss to exactly 20000, which is enough to break it.
    damageMover(e, 9999, 0, 0);
    stepPools();
    for (CMover* p : armour) EXPECT_TRUE(isLive(p));
    damageMover(e, 1, 0, 0);
    stepPools();
    for (CMover* p : armour) EXPECT_FALSE(isLive(p)) << "all in the same frame";
    EXPECT_FALSE(isMiddleEnemy08Armoured(e));
    EXPECT_EQ(e->frame, 0);
    EXPECT_EQ(e->boxUp, 128);
    EXPECT_EQ(e->boxDown, -96);
    for (int v = 0; v < MIDDLE_ENEMY08_ESCORTS; ++v) {
        const CMover* tank = e->children[v];
        ASSERT_TRUE(isLive(tank)) << v;
        EXPECT_EQ(tank->onUpdate, updateEscortTank);
        EXPECT_DOUBLE_EQ(tank->angle, v);
    }
    EXPECT_EQ(e->children[4], armour[4]) << "the slots past the tanks keep their dead turrets";
    // The expiring mount points go past age 290; the opening's point stays.
    stepToAge(e, 292);
    std::vector<CMover*> mounts = mountPoints();
    ASSERT_EQ(mounts.size(), 1u);
    EXPECT_EQ(mounts[0]->lockCapacity, 64);
    EXPECT_DOUBLE_EQ(mounts[0]->y, e->y - 120);
}

TEST_F(MiddleEnemy08, ArmourBrokenBeforeAge280PutsTheEscortsOnBoardForTheCut) {
    CMover* e = spawnStill();
    stepToAge(e, 50);
    // Before the cut the armour still bears 100000, so this one loss breaks it in the next step
    // and leaves the hull 112500. A fifth of that is the 22500 expected after the cut.
    e->hp -= 100000;
    stepPools();
    ASSERT_FALSE(isMiddleEnemy08Armoured(e));
    // Stops one step short, so the tanks' hit points can be read just before the cut and again
    // just after it, when 2000 has become 400.
    stepToAge(e, MIDDLE_ENEMY08_CUT_AGE - 1);
    for (int v = 0; v < MIDDLE_ENEMY08_ESCORTS; ++v) EXPECT_EQ(e->children[v]->maxHp, 2000);
    stepPools();
    EXPECT_EQ(e->maxHp, 42500);
    EXPECT_EQ(e->hp, 22500);
    for (int v = 0; v < MIDDLE_ENEMY08_ESCORTS; ++v) {
        EXPECT_EQ(e->children[v]->maxHp, 400);
        EXPECT_EQ(e->children[v]->hp, 400);
    }
}

TEST_F(MiddleEnemy08, WithNoRecordForEscort0TheDeadHatchKeepsItsSlotAndTheHullOpensAllTheSame) {
    CMover* e = spawnStill();
    stepToAge(e, 50);
    CMover* hatch = e->children[0];
    // Every free record is taken by a live enemy that does nothing, so the escorts find no room
    // when the armour breaks. Records already in use, such as the lasers', are left alone.
    for (CEnemy& r : world.largeEnemyPool.records) {
        if (r.state != MOVER_FREE) continue;
        r.state = MOVER_LIVE;
        r.onUpdate = noOperationCallback;
    }
    e->hp -= 100000;
    stepPools();
    // The slot still points to the dead hatch, yet the hull counts as open, so a filled slot 0
    // does not by itself mean armoured.
    EXPECT_EQ(e->children[0], hatch);
    EXPECT_FALSE(isLive(hatch));
    EXPECT_FALSE(isMiddleEnemy08Armoured(e));
    EXPECT_EQ(e->frame, 0);
    // Open, the hull runs its ring counter.
    const int counter = e->pattern;
    stepPools();
    EXPECT_EQ(e->pattern, counter + 1);
}

TEST_F(MiddleEnemy08, ATankOfSlot0LeavesItsWreckMarkThereAndTheHullStaysOpen) {
    CMover* e = spawnStill();
    stepToAge(e, 50);
    e->hp -= 100000;
    stepPools();
    CMover* tank = e->children[0];
    stepToAge(e, 100);
    ASSERT_EQ(tank->noCollision, 0);
    // Before the cut 2000 is a tank's whole strength, so this hit kills it. The mark takes the
    // slot within the call itself: the slot is checked before the pools step again.
    damageMover(tank, 2000, 0, 0);
    ASSERT_NE(e->children[0], tank);
    EXPECT_EQ(e->children[0]->images, breakMarkSt01S01Slots);
    EXPECT_FALSE(isMiddleEnemy08Armoured(e));
    stepPools();
    EXPECT_TRUE(isLive(e->children[0]));
    EXPECT_FALSE(isMiddleEnemy08Armoured(e));
}

TEST_F(MiddleEnemy08, TheLaserCannonsFireOnlyOnceOpenTheFirst70FramesAfter) {
    for (GameMode mode : {GAME_MODE_BOOST, GAME_MODE_ORIGINAL, GAME_MODE_UNLIMITED}) {
        SCOPED_TRACE(mode);
        clearAllPools(world, false);
        playSession.gameMode = mode;
        CMover* e = spawnStill();
        // These 400 steps run well past the cut at age 280 with the armour whole, which shows that
        // neither age nor the cut sets off the lasers.
        for (int n = 0; n < 400; ++n) {
            stepPools();
            ASSERT_EQ(liveRecords(world.attachedEffectPool), 0) << "armoured, frame " << n;
        }
        e->hp -= 20000;  // past the cut: the armour breaks
        stepPools();
        ASSERT_FALSE(isMiddleEnemy08Armoured(e));
        // Counting starts after the step that opened the hull, so 70 means 70 further steps. The
        // limit of 300 ends the loop if no laser ever fires.
        int frames = 0;
        while (liveRecords(world.attachedEffectPool) == 0 && frames < 300) {
            stepPools();
            ++frames;
        }
        EXPECT_EQ(frames, 70);
        EXPECT_EQ(liveRecords(world.attachedEffectPool), mode == GAME_MODE_UNLIMITED ? 6 : 2);
    }
}

TEST_F(MiddleEnemy08, ArmouredTheHullFiresOnlyInBoostUnderTheArcadeRulesAndInUnlimited) {
    struct Case {
        GameMode mode;
        int novice;
        std::vector<int> ages;
        int bullets;  // a volley
    };
    // The novice flag silences the hull in boost but changes nothing in unlimited, where a volley
    // of 108 bullets comes every 80 frames.
    const Case cases[] = {
        {GAME_MODE_BOOST, 0, {180, 240}, 20},
        {GAME_MODE_BOOST, 1, {}, 0},
        {GAME_MODE_ORIGINAL, 0, {}, 0},
        {GAME_MODE_UNLIMITED, 0, {80, 160, 240}, 6 * 18},
        {GAME_MODE_UNLIMITED, 1, {80, 160, 240}, 6 * 18},
        {GAME_MODE_TIME_ATTACK, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " novice " << c.novice);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        playSession.noviceFlag = static_cast<unsigned char>(c.novice);
        CMover* e = spawnStill();
        std::vector<int> ages;
        for (int n = 0; n < 250; ++n) {
            clearBullets();
            // Only the hull's own update is called, so no turret or laser adds bullets to the
            // count. The 250 calls also end before the cut.
            e->onUpdate(e);
            const int fired = bulletsOf(bullet11BSlots);
            if (fired == 0) continue;
            ages.push_back(e->age);
            EXPECT_EQ(fired, c.bullets);
        }
        EXPECT_EQ(ages, c.ages);
    }
    playSession.noviceFlag = 0;
}

TEST_F(MiddleEnemy08, OpenItFiresRingsFor170FramesPauses81AndDrawsOnceARing) {
    CMover* e = spawnStill();
    e->children[0] = nullptr;  // no hatch: open from the start
    std::vector<int> counters;
    std::vector<int> gaps;
    int last = 0;
    for (int n = 1; n <= 600; ++n) {
        clearBullets();
        // The difference in draw count isolates the random numbers used by this one update: one
        // when a ring is fired, none otherwise. An extra draw would shift every later random
        // result in the game.
        const std::uint64_t draws = randomGenerator.drawCount;
        const int counter = e->pattern;
        e->onUpdate(e);
        const bool fired = bulletsOf(bullet10RSlots) > 0;
        EXPECT_EQ(randomGenerator.drawCount - draws, fired ? 1u : 0u);
        if (!fired) continue;
        EXPECT_EQ(bulletsOf(bullet10RSlots), 15);
        counters.push_back(counter);
        // Frames are numbered from 1, so 0 can mean that no ring has been fired yet and the first
        // one adds no gap.
        if (last != 0) gaps.push_back(n - last);
        last = n;
    }
    ASSERT_FALSE(counters.empty());
    EXPECT_GE(counters.front(), 151);
    EXPECT_LE(counters.front(), 154);
    for (int c : counters) {
        EXPECT_GT(c, 150);
        EXPECT_LE(c, 320);
    }
    // The set is sorted, so its first value is the step between rings and its last the pause
    // between bursts. Exactly two values also means that every pause seen has the same length.
    std::set<int> distinctGaps(gaps.begin(), gaps.end());
    EXPECT_EQ(distinctGaps.size(), 2u);
    EXPECT_EQ(*distinctGaps.begin(), 4);
    // The last ring of a burst at counter 317..320, the next at 151..154 after the 70 restart.
    EXPECT_GE(*distinctGaps.rbegin(), 81);
    EXPECT_LE(*distinctGaps.rbegin(), 88);
}

TEST_F(MiddleEnemy08, TheTwinCannonsFireOnTheirAgePlusTenTimesTheirSerial) {
    for (int novice : {0, 1}) {
        SCOPED_TRACE(novice);
        clearAllPools(world, false);
        playSession.noviceFlag = static_cast<unsigned char>(novice);
        const int period = novice != 0 ? 12 : 7;
        CMover* e = spawnStill();
        std::set<int> phases;
        for (int slot : {5, 6}) {
            CMover* c = e->children[slot];
            if (c->serial % 2 == 0) {
                EXPECT_EQ(c->frame, 0);
                EXPECT_DOUBLE_EQ(c->angle, 3.141592654);
            }
            std::vector<int> ages;
            // Three periods of updates contain three firing ages whatever the phase. With period 7
            // and serial 5 the offset is 50, so the cannon would fire at ages 6, 13 and 20.
            for (int n = 0; n < 3 * period; ++n) {
                clearBullets();
                c->onUpdate(c);
                if (bulletsOf(bullet40Slots) == 0) continue;
                EXPECT_EQ(bulletsOf(bullet40Slots), 6) << "three from each barrel";
                ages.push_back(c->age);
            }
            ASSERT_EQ(ages.size(), 3u);
            for (int age : ages) EXPECT_EQ((age + 10 * c->serial) % period, 0);
            // Serials one apart shift the phase by 10, which is 3 frames in a period of 7 and 10
            // in a period of 12, so such cannons do not fire together.
            phases.insert(ages[0] % period);
        }
        EXPECT_EQ(phases.size(), 2u) << "the two cannons are staggered";
    }
    // The loop ends with the flag at 1, so it is cleared here rather than left set for whatever
    // runs next.
    playSession.noviceFlag = 0;
}

TEST_F(MiddleEnemy08, TheMiniCannonsFireOnlyInOriginalAndTimeAttackUnderTheArcadeRules) {
    struct Case {
        GameMode mode;
        int novice;
        int bullets;  // at age 30: a pair, then a single
    };
    for (const Case c :
         {Case{GAME_MODE_ORIGINAL, 0, 3}, Case{GAME_MODE_TIME_ATTACK, 0, 3}, Case{GAME_MODE_ORIGINAL, 1, 0},
          Case{GAME_MODE_BOOST, 0, 0}, Case{GAME_MODE_UNLIMITED, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.mode << " novice " << c.novice);
        clearAllPools(world, false);
        playSession.gameMode = c.mode;
        playSession.noviceFlag = static_cast<unsigned char>(c.novice);
        CMover* e = spawnStill();
        CMover* cannon = e->children[3];
        int fired = 0;
        for (int n = 0; n < 30; ++n) {
            clearBullets();
            cannon->onUpdate(cannon);
            fired += bulletsOf(bullet10BSlots);
        }
        EXPECT_EQ(fired, c.bullets);
        // Bullets are cleared before each update, so those still in the pools come from the last
        // one. When that count equals the total over 30 updates, none was fired earlier.
        EXPECT_EQ(bulletsOf(bullet10BSlots), c.bullets) << "all at age 30";
    }
    playSession.noviceFlag = 0;
}

}  // namespace
