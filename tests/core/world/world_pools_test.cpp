// The fixed object pools: allocation order, full pools, the two draw-order
// lists and the clears.
#include <gtest/gtest.h>

#include <iterator>
#include <typeinfo>

#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"

namespace {

// The tests share the one global world, so it is emptied before and after each of them. They set
// record states by hand to shape a pool, then check which record an allocation returns and what
// the order lists hold.
class WorldPools : public ::testing::Test {
protected:
    void SetUp() override {
        // The objects are constructed before the clear, which then works on constructed records.
        constructWorldObjects();
        clearAllPools(world, false);
    }
    // Records left live here would shift the indices a later test expects from its allocations.
    void TearDown() override { clearAllPools(world, false); }
};

// Writes the states directly instead of allocating, so the records get no entry in an order list.
template <class T, int N>
void fillPool(Pool<T, N>& pool) {
    for (T& record : pool) record.state = MOVER_LIVE;
}

// Does nothing; it serves as a draw function that differs from drawShutterPiece and can be
// recognised after a copy.
void dummyDraw(CMover*) {}

// Allocation only finds a record and does not reserve it. Until the caller sets the state, the
// same record remains the first free one.
TEST_F(WorldPools, AllocatesFirstFreeRecordInIndexOrderAndLeavesStateToCaller) {
    CMover* first = allocateFromPool(false, world, world.effectPool);
    ASSERT_EQ(first, &world.effectPool.records[0]);
    EXPECT_EQ(first->state, MOVER_FREE);  // initMover sets it live
    // Without this line the next allocation would return record 0 again.
    first->state = MOVER_LIVE;
    world.effectPool.records[1].state = MOVER_RELEASED;  // released is not free yet
    // Record 0 is live and record 1 released, so index 2 is the first free one.
    EXPECT_EQ(allocateFromPool(false, world, world.effectPool), &world.effectPool.records[2]);
}

// The list count is compared because an allocation from an enemy pool also enters the record in
// its order list; a failed one must not leave an entry behind.
TEST_F(WorldPools, FullPoolReturnsNullAndChangesNothing) {
    fillPool(world.smallEnemyPool);
    const int before = world.smallEnemyOrder.count;
    EXPECT_EQ(allocateFromPool(true, world, world.smallEnemyPool), nullptr);
    EXPECT_EQ(world.smallEnemyOrder.count, before);
    fillPool(world.fadePool);
    EXPECT_EQ(allocateFromPool(false, world, world.fadePool), nullptr);
}

// The first argument of allocateFromPool picks the end of the list: false appends, true puts the
// record in front. Taking a, b with false and c with true gives c, a, b.
TEST_F(WorldPools, OrderListsTakeNewRecordsAtEitherEndAndLoseReleasedOnes) {
    CEnemy* a = allocateFromPool(false, world, world.largeEnemyPool);
    a->state = MOVER_LIVE;
    CEnemy* b = allocateFromPool(false, world, world.largeEnemyPool);
    b->state = MOVER_LIVE;
    CEnemy* c = allocateFromPool(true, world, world.largeEnemyPool);  // drawn before all older ones
    c->state = MOVER_LIVE;
    ASSERT_EQ(world.largeEnemyOrder.count, 3);
    EXPECT_EQ(world.largeEnemyOrder.items[0], c);
    EXPECT_EQ(world.largeEnemyOrder.items[1], a);
    EXPECT_EQ(world.largeEnemyOrder.items[2], b);
    // The record points back to its list, whereas release() is given no list by its caller.
    EXPECT_EQ(a->orderList, &world.largeEnemyOrder);

    a->release();
    EXPECT_EQ(a->state, MOVER_RELEASED);
    // The gap closes and the order of the rest is kept: c, a, b becomes c, b.
    ASSERT_EQ(world.largeEnemyOrder.count, 2);
    EXPECT_EQ(world.largeEnemyOrder.items[0], c);
    EXPECT_EQ(world.largeEnemyOrder.items[1], b);
    // Releasing again (as a clear does for every record, whatever its state)
    // finds nothing to remove and leaves the others alone.
    a->release();
    a->state = MOVER_FREE;
    // This time the record is already free, the state most records have when a clear reaches them.
    a->release();
    ASSERT_EQ(world.largeEnemyOrder.count, 2);
    EXPECT_EQ(world.largeEnemyOrder.items[0], c);
    EXPECT_EQ(world.largeEnemyOrder.items[1], b);

    // Pools without a list leave the record's list field alone.
    CMover* effect = allocateFromPool(false, world, world.effectPool);
    EXPECT_EQ(effect->orderList, nullptr);
    EXPECT_EQ(world.smallEnemyOrder.count, 0);
}

// The pool has 512 records, so an empty one yields 511. With 511 live and 510 released the search
// goes down to 509, since a released record does not count as free here either.
TEST_F(WorldPools, FindFreeFromEndTakesTheHighestFreeIndex) {
    EXPECT_EQ(findFreeFromEnd(world.effectPool), &world.effectPool.records[511]);
    world.effectPool.records[511].state = MOVER_LIVE;
    world.effectPool.records[510].state = MOVER_RELEASED;
    EXPECT_EQ(findFreeFromEnd(world.effectPool), &world.effectPool.records[509]);
    fillPool(world.warningPool);
    EXPECT_EQ(findFreeFromEnd(world.warningPool), nullptr);
}

TEST_F(WorldPools, ClearAllPoolsFreesEverythingButKeptMenusAndShutterPieces) {
    // Both rounds use the same setup, so the overlay menu pool is the only one whose expected
    // result depends on the flag.
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keep overlay menus" : "clear overlay menus");
        fillPool(world.bulletPoolA);
        fillPool(world.overlayMenuPool);
        fillPool(world.lockShotPool);
        // Allocated rather than filled, so that the order list has an entry for the clear to
        // remove.
        CEnemy* enemy = allocateFromPool(false, world, world.smallEnemyPool);
        enemy->state = MOVER_LIVE;
        world.muzzleFlashPool.records[3].state = MOVER_LIVE;
        // Records 3 and 4 differ only in their draw function, which is what spares the first from
        // the clear.
        world.muzzleFlashPool.records[3].onDraw = drawShutterPiece;
        world.muzzleFlashPool.records[4].state = MOVER_LIVE;
        world.muzzleFlashPool.records[4].onDraw = dummyDraw;
        // Each of these starts at a value other than the one expected afterwards, so a clear that
        // skipped it would be noticed.
        world.stage.inGameFrame = 99;
        world.stage.bossDeathState = 2;
        world.stage.overlayColour = 0;
        world.stage.titleFlag = 0;
        menuChoices.pauseMenuOpen = 1;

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
        // Not every word goes to zero: the overlay colour comes back as 4 and the title flag as 1.
        EXPECT_EQ(world.stage.overlayColour, 4);
        EXPECT_EQ(world.stage.titleFlag, 1);
        EXPECT_EQ(menuChoices.pauseMenuOpen, 0);

        // A shutter piece survives clearAllPools, so neither the next round nor TearDown would
        // free this record.
        world.muzzleFlashPool.records[3].state = MOVER_FREE;
        world.muzzleFlashPool.records[3].onDraw = nullptr;
        // After the keeping round the menus are still live, so their pool is cleared by itself.
        clearPool(world.overlayMenuPool);
    }
}

// Source and destination have different classes on purpose. The checks cover plain numbers, one
// element of a history array and a function pointer, and then that the destination is still a
// CMover although it was filled from a CEnemy.
TEST_F(WorldPools, CopyMoverRecordCopiesDataButNotTheClass) {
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

// Only sizes, types and addresses are read, so no fixture is needed to prepare or clear the world.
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
    // The pools are of different types, so their addresses are cast to void pointers to be
    // compared.
    EXPECT_LT(static_cast<void*>(&world.menuSpritePool), static_cast<void*>(&world.fadePool));
}

// Every pool of the table, in storage order, with its record count and class.
TEST(WorldLayout, EveryPoolOfTheTableInStorageOrder) {
    // Each row pairs what the world really has with what the table asks for. The type_info
    // references stay valid because those objects live until the program ends.
    struct Row {
        const char* name;
        const void* first;
        const void* end;
        int count;
        int want;
        const std::type_info& recordClass;
        const std::type_info& wantClass;
    };
// The pool's name serves as both the label and the member looked up in world. The end pointer is
// one past the last record, and size and cls are the expected values typed by hand below.
#define POOL_ROW(pool, size, cls)                                                                        \
    Row {                                                                                                \
        #pool, world.pool.records, world.pool.records + decltype(world.pool)::count,                    \
            decltype(world.pool)::count, size, typeid(world.pool.records[0]), typeid(cls)          \
    }
    const Row rows[] = {
        POOL_ROW(smallEnemyPool, 128, CEnemy),
        POOL_ROW(enemyPartPool, 128, CEnemy),
        POOL_ROW(largeEnemyPool, 88, CEnemy),
        POOL_ROW(attachedPartPool, 88, CEnemy),
        POOL_ROW(middleEnemyPool, 16, CEnemy),
        POOL_ROW(bossPool, 8, CEnemy),
        POOL_ROW(effectPool, 512, CMover),
        POOL_ROW(stageSpritePool, 128, CMover),
        POOL_ROW(shadowPool, 128, CMover),
        POOL_ROW(effectOverflowPool, 768, CMover),
        POOL_ROW(shotHitPool, 96, CMover),
        POOL_ROW(flashPool, 128, CMover),
        POOL_ROW(shotSparkPool, 32, CMover),
        POOL_ROW(lockMarkerPool, 32, CMover),
        POOL_ROW(scoreStarPoolA, 128, CMover),
        POOL_ROW(scoreStarPoolB, 384, CMover),
        POOL_ROW(glowPool, 32, CMover),
        POOL_ROW(screenFlashPool, 64, CMover),
        POOL_ROW(backgroundPool, 32, CMover),
        POOL_ROW(bigBlastPool, 64, CMover),
        POOL_ROW(attachedEffectPool, 64, CMover),
        POOL_ROW(bulletPoolB, 256, CEnemyBullet),
        POOL_ROW(bulletPoolA, 512, CEnemyBullet),
        POOL_ROW(starItemPool, 1024, CMover),
        POOL_ROW(wreckPool, 8, CMover),
        POOL_ROW(starPopupPool, 64, CMover),
        POOL_ROW(warningPool, 4, CMover),
        POOL_ROW(hitStarPool, 128, CMover),
        POOL_ROW(sparePool, 8, CMover),
        POOL_ROW(breakControllerPool, 8, CMover),
        POOL_ROW(deathSequencePool, 8, CMover),
        POOL_ROW(mainShotPool, 96, CMyShot),
        POOL_ROW(lockShotPool, 64, CMyShot),
        POOL_ROW(trailPool, 384, CMover),
        POOL_ROW(uiTaskPool, 16, CMover),
        POOL_ROW(muzzleFlashPool, 512, CMover),
        POOL_ROW(overlayMenuPool, 8, CMover),
        POOL_ROW(menuSpritePool, 256, CMover),
        POOL_ROW(fadePool, 2, CMover),
    };
#undef POOL_ROW
    // Guards against a row being dropped from or added to this list unnoticed; the number has to
    // change together with the rows.
    ASSERT_EQ(std::size(rows), 39u);
    // Starting at the end of ship2 makes the first row also prove that the pools lie behind the
    // ships.
    const void* previousEnd = &world.ship2 + 1;
    for (const Row& r : rows) {
        EXPECT_EQ(r.count, r.want) << r.name;
        EXPECT_EQ(r.recordClass, r.wantClass) << r.name;
        // Greater or equal allows padding between pools, but a pool that overlaps the one before
        // it or sits ahead of it fails.
        EXPECT_GE(r.first, previousEnd) << r.name << " out of the table's order";
        previousEnd = r.end;
    }
    // The lists and ships come before the pools, after the stage context.
    EXPECT_LT(static_cast<const void*>(&world.stage), static_cast<const void*>(&world.largeEnemyOrder));
    // Together these comparisons fix the order as stage, large enemy list, small enemy list,
    // ship1, ship2.
    EXPECT_LT(static_cast<const void*>(&world.largeEnemyOrder), static_cast<const void*>(&world.smallEnemyOrder));
    EXPECT_LT(static_cast<const void*>(&world.smallEnemyOrder), static_cast<const void*>(&world.ship1));
    EXPECT_LT(static_cast<const void*>(&world.ship1), static_cast<const void*>(&world.ship2));
}

}  // namespace
