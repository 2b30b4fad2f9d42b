// Allocation inside the world update trusts each pool's free hint. Whatever
// frees a record, the next allocation must still take the first free record
// in index order, exactly as a scan from the start would.
#include <vector>

#include "support/enemy_fixture.hpp"
#include "support/play_words.hpp"

namespace {

// The world updates move play words that other tests read: put back after.
class PoolHints : public EnemyWorld {
protected:
    void SetUp() override {
        saved.save();
        EnemyWorld::SetUp();
    }
    void TearDown() override {
        EnemyWorld::TearDown();
        saved.restore();
    }
    SavedPlayWords saved;
};

// What the drivers took this frame: record indices, -1 for nothing.
std::vector<int> taken;

template <class T, int N>
void takeOne(Pool<T, N>& pool) {
    T* r = allocateFromPool(false, world, pool);
    if (r == nullptr) {
        taken.push_back(-1);
        return;
    }
    r->state = MOVER_LIVE;
    r->onUpdate = noOperationCallback;
    taken.push_back(static_cast<int>(r - pool.records));
}

void takeTwoEffects(CMover*) {
    takeOne(world.effectOverflowPool);
    takeOne(world.effectOverflowPool);
}

void takePart(CMover*) { takeOne(world.enemyPartPool); }

void takeEffect(CMover*) { takeOne(world.effectOverflowPool); }

void freeItself(CMover* m) { m->state = MOVER_FREE; }

template <class T, int N>
void fillWithIdleRecords(Pool<T, N>& pool) {
    for (T& r : pool) {
        r.state = MOVER_LIVE;
        r.onUpdate = noOperationCallback;
    }
}

TEST_F(PoolHints, AFullPoolStillHandsOutTheFirstRecordFreedByAnyRoute) {
    fillWithIdleRecords(world.effectOverflowPool);
    fillWithIdleRecords(world.enemyPartPool);
    world.enemyPartPool.records[0].onUpdate = takeTwoEffects;  // the enemy pass runs before the effect pass

    taken.clear();
    updateWorld(world);
    EXPECT_EQ(taken, (std::vector<int>{-1, -1})) << "full";

    // Between frames: one record released (free from the next pass on), one
    // set free by hand the way a test or a restore may do it.
    world.effectOverflowPool.records[300].release();
    world.effectOverflowPool.records[100].state = MOVER_FREE;
    // A task, updated after the effect pass, spawns once more in the same frame.
    CMover* task = &world.uiTaskPool.records[14];
    task->state = MOVER_LIVE;
    task->onUpdate = takeEffect;
    taken.clear();
    updateWorld(world);
    EXPECT_EQ(taken, (std::vector<int>{100, -1, 300})) << "300 is freed by the effect pass, between the spawns";
    task->state = MOVER_FREE;

    // Within one frame: a record that frees itself in its own update is
    // taken by a spawn later in the same pass.
    world.enemyPartPool.records[0].onUpdate = noOperationCallback;
    world.enemyPartPool.records[2].onUpdate = takePart;
    world.enemyPartPool.records[5].onUpdate = freeItself;
    world.enemyPartPool.records[9].onUpdate = takePart;
    taken.clear();
    updateWorld(world);
    EXPECT_EQ(taken, (std::vector<int>{-1, 5}));

    // Outside the world update nothing is cached: a hand-made hole is found.
    world.effectOverflowPool.records[7].state = MOVER_FREE;
    EXPECT_EQ(allocateFromPool(false, world, world.effectOverflowPool), &world.effectOverflowPool.records[7]);
    clearAllPools(world, false);
}

}  // namespace
