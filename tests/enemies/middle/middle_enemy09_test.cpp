// Middle enemy 09: the shield its deck tank gives it, the deck tank's
// turret lost at the turret's share of the tank's hit points, the two mini
// cannons firing 20 frames apart, and a whole shot-down life played twice.
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "stages/stages.hpp"
#include "support/large_enemy_run.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/still_enemy_world.hpp"

namespace {

using MiddleEnemy09 = StillEnemyWorld;

// The carrier, its deck tank and mount points, the turret, the cannons, in
// the world update's order.
void carrierFrame() {
    // The deck tank and mount points ride in largeEnemyPool with the carrier, the turret in
    // attachedPartPool and the cannons in enemyPartPool. Bullets and effects are not stepped here,
    // so a test sees just what the enemy's own updates do.
    updatePool(world.largeEnemyPool);
    updatePool(world.attachedPartPool);
    updatePool(world.enemyPartPool);
}

// Found by its update function, since the deck tank and mount points share this pool. Gives null
// once the carrier is no longer live.
CMover* carrierRecord() {
    for (CEnemy& r : world.largeEnemyPool)
        if (r.state == MOVER_LIVE && r.onUpdate == updateMiddleEnemy09) return &r;
    return nullptr;
}

// In pool order, which the shield test relies on when it takes the first as the mount at -50 and
// the second as the one at +50.
std::vector<CMover*> mountPoints() {
    std::vector<CMover*> mounts;
    for (CEnemy& r : world.largeEnemyPool)
        if (r.state == MOVER_LIVE && isMountPoint(&r)) mounts.push_back(&r);
    return mounts;
}

// Muzzle flashes go too, so that nothing from an earlier volley builds up over a long loop.
void clearBullets() {
    clearPool(world.bulletPoolA);
    clearPool(world.bulletPoolB);
    clearPool(world.muzzleFlashPool);
}

int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

TEST_F(MiddleEnemy09, UntilItsDeckTankDiesTheCarrierTakesNoLockOnAndItsFlanksTakeFourEach) {
    struct Case {
        const char* name;
        int variant;
        bool bossSection;
        const int* tankImages;
        int tankHp;
        int turretHp;
        double turretRise;
    };
    // In both rows the turret has half of its tank's hit points. The second row also covers
    // spawning over the sea, where the carrier has height 0 and no shadow.
    const Case cases[] = {
        {"the light tank", 0, false, tank01BaseSlots, 2000, 1000, 0},
        {"the heavy tank, over the boss's sea", 3, true, tank02BaseSlots, 3000, 1500, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases run inside one test body, so the fixture's set-up does not come between them
        // and the world has to be reset by hand.
        resetEnemyWorld();
        clearAllPools(world, false);
        world.stage.scrollSpeed = 2;  // the turret and the wreck mark add it back
        if (c.bossSection) world.screen = stage4BossSection;
        spawnMiddleEnemy09(c.variant, 360, 200, 0, 0);
        CMover* e = carrierRecord();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->hp, 3200);
        EXPECT_DOUBLE_EQ(e->height, c.bossSection ? 0.0 : 90.0);
        EXPECT_EQ(e->shadow == nullptr, c.bossSection);
        EXPECT_EQ(e->lockCapacity, 0);
        EXPECT_EQ(e->boxLeft + e->boxRight + e->boxUp + e->boxDown, 4) << "a one-pixel target";
        const std::vector<CMover*> mounts = mountPoints();
        ASSERT_EQ(mounts.size(), 2u);
        for (const CMover* m : mounts) EXPECT_EQ(m->lockCapacity, 4);
        EXPECT_DOUBLE_EQ(mounts[0]->x - e->x, -50);
        EXPECT_DOUBLE_EQ(mounts[1]->x - e->x, 50);
        CMover* tank = e->children[MIDDLE_ENEMY09_TANK_SLOT];
        ASSERT_NE(tank, nullptr);
        EXPECT_EQ(tank->images, c.tankImages);
        EXPECT_EQ(tank->maxHp, c.tankHp);
        CMover* turret = tank->children[MIDDLE_ENEMY09_TURRET_SLOT];
        ASSERT_NE(turret, nullptr);
        EXPECT_EQ(turret->maxHp, c.turretHp);

        // The tank is immune for its first 50 frames, so a killing blow any earlier would not
        // count.
        for (int n = 0; n < 50; ++n) carrierFrame();
        EXPECT_DOUBLE_EQ(turret->y, tank->y - c.turretRise);
        const int kills = scoreCounters.killCount;
        // The checks down to the mark's update function run with no frame in between: the kill
        // itself must open the carrier to lock-on, widen its box and swap the wreck mark into the
        // tank's slot.
        damageMover(tank, tank->hp, 0, 0);
        EXPECT_NE(tank->state, MOVER_LIVE);
        EXPECT_EQ(e->lockCapacity, MIDDLE_ENEMY09_OPEN_LOCKS);
        EXPECT_EQ(e->boxLeft, 50);
        EXPECT_EQ(e->boxDown, 44);
        CMover* mark = e->children[MIDDLE_ENEMY09_TANK_SLOT];
        ASSERT_NE(mark, tank);
        EXPECT_EQ(mark->onUpdate, updateChildMark);
        // The mark's place and the turret's loss are checked only after this frame, in which their
        // own updates run. The two kills are the tank and the turret.
        carrierFrame();
        EXPECT_DOUBLE_EQ(mark->y, e->y - 8) << "the wreck mark stays on the deck";
        EXPECT_NE(turret->state, MOVER_LIVE);
        EXPECT_EQ(scoreCounters.killCount, kills + 2) << "the turret shares the tank's damage and breaks off, paid";
        for (const CMover* m : mountPoints()) EXPECT_EQ(m->lockCapacity, 4);
    }
}

// The image draws of one carrier draw.
std::size_t carrierDrawCalls(CMover* e) {
    // Counts the draw calls recorded during a single onDraw. The number serves only for comparing
    // a complete carrier with a bare one.
    PlainLayoutScope plain;
    KitRecorder recorder;
    e->onDraw(e);
    return KitRecorder::calls().size();
}

TEST_F(MiddleEnemy09, FullPartPoolsLeaveEmptySlotsThatTheDrawSkips) {
    spawnMiddleEnemy09(1, 360, 200, 0, 0);
    // The complete carrier is measured first; the pools are then cleared so that carrierRecord
    // finds the second one.
    const std::size_t whole = carrierDrawCalls(carrierRecord());
    clearAllPools(world, false);
    // With every record marked live, the spawn finds no free one for cannons or turret. The deck
    // tank still gets its record, because largeEnemyPool is left alone.
    for (CEnemy& r : world.enemyPartPool) r.state = MOVER_LIVE;
    for (CEnemy& r : world.attachedPartPool) r.state = MOVER_LIVE;
    spawnMiddleEnemy09(1, 360, 200, 0, 0);
    // Freed again before any frame runs, as these records were only marked live and must not be
    // updated as if they were real parts.
    for (CEnemy& r : world.enemyPartPool) r.state = MOVER_FREE;
    for (CEnemy& r : world.attachedPartPool) r.state = MOVER_FREE;
    CMover* e = carrierRecord();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->children[MIDDLE_ENEMY09_RIGHT_CANNON_SLOT], nullptr);
    EXPECT_EQ(e->children[MIDDLE_ENEMY09_LEFT_CANNON_SLOT], nullptr);
    CMover* tank = e->children[MIDDLE_ENEMY09_TANK_SLOT];
    ASSERT_NE(tank, nullptr);
    EXPECT_EQ(tank->children[MIDDLE_ENEMY09_TURRET_SLOT], nullptr);
    const std::size_t bare = carrierDrawCalls(e);
    EXPECT_LT(bare, whole);
    EXPECT_GT(bare, 6u) << "the engine flashes, the carrier and its tank";
    for (int n = 0; n < 60; ++n) carrierFrame();
    EXPECT_EQ(tank->state, MOVER_LIVE) << "a tank without a turret rides on";
}

TEST_F(MiddleEnemy09, PartsWithoutACarrierAreRefused) {
    // New records get serials above the counter, which the smoke count further down also uses, so
    // an unchanged counter shows that none of the five calls made one.
    const int serial = serialCounter;
    spawnMiddleEnemy09Cannon(nullptr, 0, 40, -5);
    spawnMiddleEnemy09Tank01(nullptr, 0, -16);
    spawnMiddleEnemy09Tank02(nullptr, 0, -16);
    spawnMiddleEnemy09Tank01Cannon(nullptr);
    spawnMiddleEnemy09Tank02Cannon(nullptr);
    EXPECT_EQ(serialCounter, serial);
}

TEST_F(MiddleEnemy09, TheHeavyTurretIsLostAtHalfTheTanksHitPointsAndTheTankSmokesOn) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;  // no parting shots
    spawnMiddleEnemy09(1, 360, 200, 0, 0);
    CMover* e = carrierRecord();
    CMover* tank = e->children[MIDDLE_ENEMY09_TANK_SLOT];
    CMover* turret = tank->children[MIDDLE_ENEMY09_TURRET_SLOT];
    // One point short of the full 3000, so even a hit that wrongly counted would not kill the tank
    // and end the test early.
    damageMover(tank, 2999, 0, 0);
    carrierFrame();
    EXPECT_EQ(tank->hp, 3000) << "immune for its first 50 frames";
    // Starts at 1 because one frame has already run: 1 + 49 makes the 50 immune frames.
    for (int n = 1; n < 50; ++n) carrierFrame();
    // 3000 - 1499 leaves 1501, one point above half, so the turret must still stand. The next
    // single point brings 1500 and takes it off.
    damageMover(tank, 1499, 0, 0);
    carrierFrame();
    EXPECT_EQ(turret->state, MOVER_LIVE);
    EXPECT_EQ(tank->pattern, 0);
    damageMover(tank, 1, 0, 0);
    carrierFrame();
    EXPECT_NE(turret->state, MOVER_LIVE) << "lost at 1500 of 3000";
    EXPECT_EQ(tank->state, MOVER_LIVE);
    EXPECT_EQ(tank->hp, 1500);
    EXPECT_EQ(tank->pattern, 1);
    EXPECT_EQ(scoreCounters.killCount, 1);
    int puffs = 0;
    for (int n = 0; n < 8; ++n) {
        // Taken before each frame so that only puffs born in that frame count; older ones still
        // alive are not counted again. Eight frames at one puff in four give 2.
        const int serial = serialCounter;
        carrierFrame();
        for (const CMover& r : world.effectPool)
            puffs += r.state == MOVER_LIVE && r.onUpdate == updateFlamePuff && r.serial > serial;
    }
    EXPECT_EQ(puffs, 2) << "a puff every fourth frame";
    EXPECT_EQ(e->lockCapacity, 0) << "still shielded";
    damageMover(tank, 1500, 0, 0);
    EXPECT_NE(tank->state, MOVER_LIVE);
    EXPECT_EQ(e->lockCapacity, MIDDLE_ENEMY09_OPEN_LOCKS);
}

TEST_F(MiddleEnemy09, TheEvenSerialCannonFiresTwentyFramesAheadOfTheOther) {
    spawnMiddleEnemy09(0, 360, 150, 0, 0);
    CMover* e = carrierRecord();
    CMover* cannons[2] = {e->children[MIDDLE_ENEMY09_RIGHT_CANNON_SLOT], e->children[MIDDLE_ENEMY09_LEFT_CANNON_SLOT]};
    ASSERT_NE(cannons[0], nullptr);
    ASSERT_NE(cannons[1], nullptr);
    // The firing beat goes by odd or even serial, so two cannons of the same parity would fire
    // together and the test would mean nothing.
    ASSERT_NE(cannons[0]->serial % 2, cannons[1]->serial % 2);
    std::vector<int> volleys[2];
    for (int n = 1; n <= 200; ++n) {
        // enemyPartPool is left out on purpose: the cannons are updated by hand below, one at a
        // time with the bullets cleared before each, so that every volley can be credited to its
        // cannon.
        updatePool(world.largeEnemyPool);
        updatePool(world.attachedPartPool);
        for (int k = 0; k < 2; ++k) {
            clearBullets();
            cannons[k]->onUpdate(cannons[k]);
            if (liveBullets() > 0) {
                EXPECT_EQ(liveBullets(), 5) << "a fan of five";
                volleys[k].push_back(n);
            }
        }
    }
    clearBullets();
    // Which side gets the even serial depends on how many records were made before, so it is
    // looked up, not assumed.
    const int even = cannons[0]->serial % 2 == 0 ? 0 : 1;
    // Each cannon fires every 60 frames; the even one starts at 40 and the other follows 20 later,
    // at 60.
    EXPECT_EQ(volleys[even], (std::vector<int>{40, 100, 160}));
    EXPECT_EQ(volleys[1 - even], (std::vector<int>{60, 120, 180}));
}

using MiddleEnemy09Run = LargeEnemyRuns;

LargeEnemyRun shootCarrier() {
    // The record is taken by position, not through carrierRecord, which returns null as soon as
    // the carrier is not live, just when the stop condition has to read its state.
    return runLargeEnemy([] { spawnMiddleEnemy09(1, 590, 736, -4, -19); },
                         [] { return &world.largeEnemyPool.records[0]; },
                         [](const CMover* e) { return e->state != MOVER_LIVE; }, 360, 320);
}

// The ship's shots find the flank mount points, which pass the hits on: the
// carrier dies with its deck tank still aboard.
TEST_F(MiddleEnemy09Run, ShotDownThroughItsFlanksItTakesItsDeckTankAlongUnpaidAndRunsTheSameTwice) {
    const LargeEnemyRun first = shootCarrier();
    // A run in which the target survives reports -1, so this also fails if the carrier was never
    // shot down.
    ASSERT_GT(first.deathFrame, 60) << "it rises from below the screen first";
    // Unlike the shield test, where shooting the tank pays for tank and turret, parts that go down
    // with the carrier add no kills.
    EXPECT_EQ(first.kills, 1) << "the tank and its turret go unpaid, the cannons pay nothing";
    EXPECT_GE(first.score, 15600);
    // Read before the second run, which plays in the same world and would overwrite these pools.
    EXPECT_EQ(liveRecords(world.largeEnemyPool), 0) << "carrier, deck tank and mount points gone";
    EXPECT_EQ(liveRecords(world.attachedPartPool), 0) << "the turret gone";
    EXPECT_EQ(liveRecords(world.enemyPartPool), 0) << "the cannons gone";
    const LargeEnemyRun second = shootCarrier();
    EXPECT_EQ(second.deathFrame, first.deathFrame);
    EXPECT_EQ(second.score, first.score);
    // Equal lengths are required first, as the loop indexes both lists by the first one's size. It
    // stops at the first frame that differs.
    ASSERT_EQ(first.digests.size(), second.digests.size());
    for (std::size_t i = 0; i < first.digests.size(); ++i)
        ASSERT_EQ(first.digests[i], second.digests[i]) << "the runs part at frame " << i + 1;
}

}  // namespace
