// The fixed object pools: allocation order, full pools, the two draw-order
// lists and the clears.
#include <gtest/gtest.h>

#include "core/world.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"

namespace {

// The world is one global shared by every test, so the fixture empties it both before and after
// each test, and no test depends on what another left behind.
class WorldPools : public ::testing::Test {
protected:
    void SetUp() override {
        // The objects are constructed before the clear works on them. The false argument empties
        // the overlay menus too, which the clear can otherwise keep.
        constructWorldObjects();
        clearAllPools(world, false);
    }
    void TearDown() override { clearAllPools(world, false); }
};

// Writes the state directly instead of allocating, so a pool becomes full without its order list
// gaining an entry.
template <class T, int N>
void fillPool(Pool<T, N>& pool) {
    for (T& record : pool) record.state = MOVER_LIVE;
}

// Does nothing when called; the tests need only its address, as a draw callback that is not
// drawShutterPiece.
void dummyDraw(CMover*) {}

TEST_F(WorldPools, AllocatesFirstFreeRecordInIndexOrderAndLeavesStateToCaller) {
    CMover* first = allocateFromPool(false, world, world.effectPool);
    // The search hands out a record without marking it, so a caller that leaves the state alone
    // would be given the same record again.
    ASSERT_EQ(first, &world.effectPool.records[0]);
    EXPECT_EQ(first->state, MOVER_FREE);  // initMover sets it live
    first->state = MOVER_LIVE;
    // With record 0 live and record 1 released, the search has to pass over both and give record
    // 2.
    world.effectPool.records[1].state = MOVER_RELEASED;  // released is not free yet
    EXPECT_EQ(allocateFromPool(false, world, world.effectPool), &world.effectPool.records[2]);
}

TEST_F(WorldPools, FullPoolReturnsNullAndChangesNothing) {
    fillPool(world.smallEnemyPool);
    // Read after the fill, which leaves the list alone, so a difference below could only come from
    // the failed allocation.
    const int before = world.smallEnemyOrder.count;
    EXPECT_EQ(allocateFromPool(true, world, world.smallEnemyPool), nullptr);
    EXPECT_EQ(world.smallEnemyOrder.count, before);
    fillPool(world.fadePool);
    EXPECT_EQ(allocateFromPool(false, world, world.fadePool), nullptr);
}

TEST_F(WorldPools, OrderListsTakeNewRecordsAtEitherEndAndLoseReleasedOnes) {
    // Each record is set live before the next allocation; otherwise all three calls would return
    // the same one.
    CEnemy* a = allocateFromPool(false, world, world.largeEnemyPool);
    a->state = MOVER_LIVE;
    CEnemy* b = allocateFromPool(false, world, world.largeEnemyPool);
    b->state = MOVER_LIVE;
    // The true argument puts the record at the front of the list, so the order goes from a, b to
    // c, a, b.
    CEnemy* c = allocateFromPool(true, world, world.largeEnemyPool);  // drawn before all older ones
    c->state = MOVER_LIVE;
    ASSERT_EQ(world.largeEnemyOrder.count, 3);
    EXPECT_EQ(world.largeEnemyOrder.items[0], c);
    EXPECT_EQ(world.largeEnemyOrder.items[1], a);
    EXPECT_EQ(world.largeEnemyOrder.items[2], b);
    EXPECT_EQ(a->orderList, &world.largeEnemyOrder);

    // Releasing takes the record out of its list at once and closes the gap, so c, a, b becomes c,
    // b. The slot itself is only released, not free, and cannot be allocated yet.
    a->release();
    EXPECT_EQ(a->state, MOVER_RELEASED);
    ASSERT_EQ(world.largeEnemyOrder.count, 2);
    EXPECT_EQ(world.largeEnemyOrder.items[0], c);
    EXPECT_EQ(world.largeEnemyOrder.items[1], b);

    // Pools without a list leave the record's list field alone.
    CMover* effect = allocateFromPool(false, world, world.effectPool);
    EXPECT_EQ(effect->orderList, nullptr);
    EXPECT_EQ(world.smallEnemyOrder.count, 0);
}

TEST_F(WorldPools, FindFreeFromEndTakesTheHighestFreeIndex) {
    EXPECT_EQ(findFreeFromEnd(world.effectPool), &world.effectPool.records[511]);
    world.effectPool.records[511].state = MOVER_LIVE;
    // A released record counts as taken here as well: with 511 live and 510 released, the answer
    // is 509.
    world.effectPool.records[510].state = MOVER_RELEASED;
    EXPECT_EQ(findFreeFromEnd(world.effectPool), &world.effectPool.records[509]);
    fillPool(world.warningPool);
    EXPECT_EQ(findFreeFromEnd(world.warningPool), nullptr);
}

TEST_F(WorldPools, ClearAllPoolsFreesEverythingButKeptMenusAndShutterPieces) {
    // Both settings run in one test body, so the end of the loop has to undo whatever the clear
    // leaves live.
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keep overlay menus" : "clear overlay menus");
        fillPool(world.bulletPoolA);
        fillPool(world.overlayMenuPool);
        fillPool(world.lockShotPool);
        // Allocated rather than filled in, so that it enters smallEnemyOrder and the check for an
        // empty list below has something to prove.
        CEnemy* enemy = allocateFromPool(false, world, world.smallEnemyPool);
        enemy->state = MOVER_LIVE;
        world.muzzleFlashPool.records[3].state = MOVER_LIVE;
        // Records 3 and 4 are both live and differ only in their draw callback. The clear knows a
        // shutter piece by that callback, so 3 survives and 4 is freed.
        world.muzzleFlashPool.records[3].onDraw = drawShutterPiece;
        world.muzzleFlashPool.records[4].state = MOVER_LIVE;
        world.muzzleFlashPool.records[4].onDraw = dummyDraw;
        // Each of these values differs from what the clear should leave, so the checks below
        // cannot pass unless it wrote them.
        world.stage.inGameFrame = 99;
        world.stage.bossDeathState = 2;
        world.stage.coverColour = 0;
        world.stage.titleFlag = 0;
        pauseMenuOpen = 1;

        clearAllPools(world, keep);

        for (CMover& r : world.bulletPoolA) ASSERT_EQ(r.state, MOVER_FREE);
        for (CMover& r : world.lockShotPool) ASSERT_EQ(r.state, MOVER_FREE);
        for (CMover& r : world.overlayMenuPool) ASSERT_EQ(r.state, keep ? MOVER_LIVE : MOVER_FREE);
        EXPECT_EQ(enemy->state, MOVER_FREE);
        EXPECT_EQ(world.muzzleFlashPool.records[3].state, MOVER_LIVE);
        EXPECT_EQ(world.muzzleFlashPool.records[4].state, MOVER_FREE);
        EXPECT_EQ(world.smallEnemyOrder.count, 0);
        EXPECT_EQ(world.largeEnemyOrder.count, 0);
        EXPECT_EQ(world.stage.inGameFrame, 0);
        EXPECT_EQ(world.stage.bossDeathState, 0);
        // Not every stage word goes back to zero: the cover colour becomes 4 and the title flag 1.
        EXPECT_EQ(world.stage.coverColour, 4);
        EXPECT_EQ(world.stage.titleFlag, 1);
        EXPECT_EQ(pauseMenuOpen, 0);

        // The shutter piece would survive TearDown's clear as well, so it is freed by hand and
        // loses its callback.
        world.muzzleFlashPool.records[3].state = MOVER_FREE;
        world.muzzleFlashPool.records[3].onDraw = nullptr;
        clearPool(world.overlayMenuPool);
    }
}

TEST_F(WorldPools, CopyMoverRecordCopiesDataButNotTheClass) {
    // The source is of a derived class on purpose: a raw copy of the whole object would carry its
    // class along with the data, which the last check rules out.
    CEnemy source;
    source.x = 12.5;
    source.serial = 41;
    source.historyY[7] = -3.0;
    source.onDraw = dummyDraw;
    CMover destination;
    copyMoverRecord(&destination, &source);
    EXPECT_EQ(destination.x, 12.5);
    EXPECT_EQ(destination.serial, 41);
    EXPECT_EQ(destination.historyY[7], -3.0);
    EXPECT_EQ(destination.onDraw, dummyDraw);
    EXPECT_EQ(typeid(destination), typeid(CMover));
}

// Needs no fixture, since it changes no pool and only looks at types, sizes and addresses.
TEST(WorldLayout, PoolsHaveTheirFixedSizesAndClasses) {
    EXPECT_EQ(decltype(world.starItemPool)::count, 1024);
    EXPECT_EQ(decltype(world.effectOverflowPool)::count, 768);
    EXPECT_EQ(decltype(world.fadePool)::count, 2);
    EXPECT_EQ(typeid(world.bulletPoolA.records[0]), typeid(CEnemyBullet));
    EXPECT_EQ(typeid(world.mainShotPool.records[0]), typeid(CMyShot));
    EXPECT_EQ(typeid(world.bossPool.records[0]), typeid(CEnemy));
    EXPECT_EQ(typeid(world.ship1.options[9]), typeid(COption));
    // Storage order of the pools follows the table: the first enemy pool
    // comes first and the fade pool last.
    EXPECT_LT(static_cast<void*>(&world.smallEnemyPool), static_cast<void*>(&world.enemyPartPool));
    EXPECT_LT(static_cast<void*>(&world.menuSpritePool), static_cast<void*>(&world.fadePool));
}

}  // namespace
