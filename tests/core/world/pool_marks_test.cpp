// Each pool of the world keeps where its records in use end, and its walks
// (the update and draw passes, the state digest) stop there. However a record
// is taken (handed out, its state written by hand, another record copied over
// it), every walk must still meet it, exactly as a walk over every record
// would; the passes give the mark back past the free records at the end.
#include <gtest/gtest.h>

#include <functional>

#include "core/world/world.hpp"

namespace {

int updates = 0;
int draws = 0;
void countUpdate(CMover*) { ++updates; }
void countDraw(CMover*) { ++draws; }

class PoolMarks : public ::testing::Test {
protected:
    void SetUp() override {
        savedSerial = serialCounter;
        reset();
    }
    void TearDown() override {
        reset();
        serialCounter = savedSerial;
    }
    static void reset() {
        constructWorldObjects();
        clearAllPools(world, false);
        wipeFreeRecords(world);
        updates = draws = 0;
    }
    int savedSerial = 0;
};

// A live record that counts its updates and draws.
void makeCounting(CMover& record) {
    record.onUpdate = countUpdate;
    record.onDraw = countDraw;
    record.drawLayer = 3;
}

TEST_F(PoolMarks, EveryWayOfTakingARecordPastTheMarkRaisesIt) {
    constexpr int AT = 300;  // far past the mark of an empty pool
    struct Way {
        const char* name;
        std::function<void(CMover&)> take;
    };
    CMover live;
    makeCounting(live);
    live.state = MOVER_LIVE;
    const Way ways[] = {
        {"state written", [](CMover& r) { r.state = MOVER_LIVE; }},
        {"state copied from a live record", [&](CMover& r) { r.state = live.state; }},
        {"record assigned", [&](CMover& r) { r = live; }},
        {"record copied by copyMoverRecord", [&](CMover& r) { copyMoverRecord(&r, &live); }},
        {"initMover", [](CMover& r) { initMover(&r, nullptr, 100, 100, 0, 0, 0, 0, 1.0); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        clearAllPools(world, false);
        updates = draws = 0;
        const std::uint64_t before = stateDigest(world);
        CMover& record = world.effectPool.records[AT];
        way.take(record);
        makeCounting(record);
        EXPECT_GE(world.effectPool.inUseEnd, AT + 1);
        EXPECT_NE(stateDigest(world), before);
        updatePool(world.effectPool);
        drawPoolLayer(world.effectPool, 3);
        EXPECT_EQ(updates, 1);
        EXPECT_EQ(draws, 1);
    }
    // Handed out by the pool itself, from the end.
    clearAllPools(world, false);
    CMover* last = findFreeFromEnd(world.effectPool);
    ASSERT_EQ(last, &world.effectPool.records[511]);
    EXPECT_EQ(world.effectPool.inUseEnd, 512);
}

TEST_F(PoolMarks, APassGivesTheMarkBackPastTheFreeRecordsAtTheEnd) {
    for (const int at : {10, 200, 300}) {
        world.effectPool.records[at].state = MOVER_LIVE;
        makeCounting(world.effectPool.records[at]);
    }
    EXPECT_EQ(world.effectPool.inUseEnd, 301);
    world.effectPool.records[300].release();
    world.effectPool.records[200].state = MOVER_FREE;
    updatePool(world.effectPool);  // frees the released record and lowers the mark past both
    EXPECT_EQ(world.effectPool.inUseEnd, 11);
    EXPECT_EQ(updates, 1);
    clearPool(world.effectPool);
    EXPECT_EQ(world.effectPool.inUseEnd, 0);
}

// What record 0 takes during its update.
void takeFarRecord(CMover*) {
    CMover& far = world.effectPool.records[400];
    far.state = MOVER_LIVE;
    makeCounting(far);
}

TEST_F(PoolMarks, ARecordTakenPastTheMarkDuringAPassIsUpdatedInThatPass) {
    CMover& first = world.effectPool.records[0];
    first.state = MOVER_LIVE;
    first.onUpdate = takeFarRecord;
    updatePool(world.effectPool);
    EXPECT_EQ(updates, 1);  // as a walk over all 512 records meets it after record 0
    EXPECT_EQ(world.effectPool.inUseEnd, 401);
}

TEST_F(PoolMarks, APoolOutsideTheWorldIsWalkedWhole) {
    static Pool<CMover, 8> own;
    own.records[6].state = MOVER_LIVE;
    makeCounting(own.records[6]);
    updatePool(own);
    drawPool(own);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(draws, 1);
    own.records[6].state = MOVER_FREE;
}

}  // namespace
