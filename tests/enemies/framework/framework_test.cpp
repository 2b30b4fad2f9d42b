/*
 * Exercises the bookkeeping that enemies share: taking records from a pool, listing them in an
 * order, tying parts to a parent, and releasing them again. A released record is not free at once;
 * it keeps its place until a later pool pass frees it, and it must leave its order list exactly
 * once on the way, however it was released. The tests build bare records with only the fields and
 * callbacks the rule at hand needs, and run single updates or whole pool passes on them.
 */
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "support/enemy_fixture.hpp"

namespace {

using EnemyFramework = EnemyWorld;

TEST_F(EnemyFramework, SpawnIntoAFullPoolReturnsNoneAndTakesNoSerial) {
    fillPool(world.smallEnemyPool);
    EXPECT_EQ(spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, nullptr, 300, 100, 0, 0), nullptr);
    // A failed spawn must not use up a serial, because serials number the records in order of
    // creation and other code picks by them.
    EXPECT_EQ(serialCounter, 0);
    // Filling the pool only took the records, so setting the state back is enough to make room for
    // the two flyers.
    for (CEnemy& e : world.smallEnemyPool) e.state = MOVER_FREE;
    spawnZakoFly01(300, 100, 0, 3);
    spawnZakoFly02(320, 100, 2.0);
    EXPECT_EQ(liveRecords(world.smallEnemyPool), 2);
    EXPECT_EQ(world.smallEnemyOrder.count, 2);
    EXPECT_EQ(world.smallEnemyOrder.items[1], &world.smallEnemyPool.records[1]) << "flyers go to the back";
}

// A part has two ways to die with its parent: followParentPart compares the hit points the parent
// has lost with the part's own maximum, while followParentAndDie waits until the parent has none
// left.
TEST_F(EnemyFramework, PartDiesOnceItsParentLostItsHitPointsAndGoesSilentlyWithAGoneParent) {
    CEnemy* parent = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, nullptr, 300, 100, 0, 0);
    setEnemyHitPoints(parent, 1000);
    CEnemy* part = spawnEnemyRecord(ENEMY_POOL_ATTACHED, LIST_BACK, nullptr, 300, 100, 0, 0);
    setEnemyHitPoints(part, 100);
    setEnemyPayment(part, 0, 0);
    // The last callback only releases the part, so its death can be read from its state alone.
    setEnemyCallbacks(part, followParentPart, drawPartIfVisible, [](CMover* p) { p->release(); });
    attachPart(part, {parent, 4, -6, 2});
    EXPECT_EQ(parent->children[2], part);
    parent->noCollision = 3;
    parent->drawLayer = 9;
    // One update takes over position, collision flag and draw layer from the parent: 300 + 4 and
    // 100 - 6.
    part->onUpdate(part);
    EXPECT_DOUBLE_EQ(part->x, 304);
    EXPECT_DOUBLE_EQ(part->y, 94);
    EXPECT_EQ(part->noCollision, 3);
    EXPECT_EQ(part->drawLayer, 9);
    // 99 points lost are one short of the part's maximum of 100, so it lives.
    parent->hp = 901;
    part->onUpdate(part);
    EXPECT_EQ(part->state, MOVER_LIVE);
    parent->hp = 900;  // lost as many as the part's maximum, no shot on the part
    part->onUpdate(part);
    EXPECT_EQ(part->state, MOVER_RELEASED);

    CEnemy* hanging = spawnEnemyRecord(ENEMY_POOL_ATTACHED, LIST_BACK, nullptr, 300, 100, 0, 0);
    attachPart(hanging, {parent, 0, 0, -1});
    hanging->onUpdate = followParentAndDie;
    parent->hp = 0;
    hanging->onUpdate(hanging);
    EXPECT_EQ(hanging->state, MOVER_RELEASED);
}

TEST_F(EnemyFramework, DrawnWhileWithinTheFieldWidenedByTheFullBox) {
    CEnemy* part = spawnEnemyRecord(ENEMY_POOL_ATTACHED, LIST_BACK, nullptr, 0, 0, 0, 0);
    setEnemyHitBox(part, 10, 10, 5, 5);
    struct Case {
        double x, y;
        bool inside;
    };
    // With a box of 10 the left limit lies at 150 and counts as inside, while 149 is out. A margin
    // of half the box would already turn 150 away.
    for (const Case c : {Case{150, 240, true}, Case{149, 240, false}, Case{570, -10, true}, Case{360, 491, false}}) {
        part->x = c.x;
        part->y = c.y;
        EXPECT_EQ(isInsidePlayfield(part), c.inside) << c.x << ", " << c.y;
    }
}

TEST_F(EnemyFramework, ReleasedByCopyingItsStateAListedRecordLeavesTheListAtThePoolPass) {
    CEnemy* mount = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, nullptr, 300, 100, 0, 0);
    ASSERT_EQ(world.smallEnemyOrder.count, 1);
    mount->state = MOVER_RELEASED;  // copied from its parent, no release call
    // The pass frees the record and must also take it off the list, since no release call has done
    // so.
    updatePool(world.smallEnemyPool);
    EXPECT_EQ(world.smallEnemyOrder.count, 0) << "no entry left behind";
    EXPECT_EQ(mount->orderList, nullptr);
    CEnemy* next = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, nullptr, 300, 100, 0, 0);
    // The spawn takes the same record again. A leftover entry would then point at the new
    // occupant, which would stand in the list twice.
    EXPECT_EQ(next, mount);
    EXPECT_EQ(world.smallEnemyOrder.count, 1) << "the new occupant is listed once";

    // Released twice in one frame: its entry goes once, the others stay.
    CEnemy* other = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, nullptr, 300, 100, 0, 0);
    next->release();
    next->release();
    EXPECT_EQ(world.smallEnemyOrder.count, 1);
    EXPECT_EQ(world.smallEnemyOrder.items[0], other);

    // Destroyed twice in one frame (a parachute tank landing on two parts):
    // the second release finds it unlisted already.
    CEnemy* last = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, nullptr, 300, 100, 0, 0);
    destroyMover(other, true);
    destroyMover(other, true);
    EXPECT_EQ(world.smallEnemyOrder.count, 1);
    EXPECT_EQ(world.smallEnemyOrder.items[0], last);

    // The burning wreck of a stage-5 mid-boss mini cannon takes its body's
    // state in largeEnemyPool's list: released with the body, it leaves
    // the list at the pass that frees it.
    CEnemy* body = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_FRONT, nullptr, 360, 200, 0, 0);
    setEnemyHitPoints(body, 1000);
    spawnStage5MidBossMiniCannon(body, 1, 138, -88);
    CMover* wreck = body->children[1];
    ASSERT_NE(wreck, nullptr);
    // The destroyed cannon is not released but goes on as a wreck with another update function,
    // listed beside its body, hence the count of 2.
    destroyStage5MidBossMiniCannon(wreck);
    ASSERT_EQ(wreck->onUpdate, updateStage5MidBossMiniCannonWreck);
    ASSERT_EQ(world.largeEnemyOrder.count, 2);
    body->onUpdate = [](CMover* b) { b->release(); };  // its last frame
    // In this pass the body releases itself and leaves the list; the wreck, updated after it,
    // copies the released state but keeps its entry. The second pass below frees the wreck and
    // removes that entry.
    updatePool(world.largeEnemyPool);
    EXPECT_EQ(wreck->state, MOVER_RELEASED) << "copied, no release call";
    EXPECT_EQ(world.largeEnemyOrder.count, 1);
    updatePool(world.largeEnemyPool);
    EXPECT_EQ(wreck->state, MOVER_FREE);
    EXPECT_EQ(world.largeEnemyOrder.count, 0) << "no entry left behind";
    EXPECT_EQ(wreck->orderList, nullptr);
}

TEST_F(EnemyFramework, ADestroyedEnemyWithoutKillScorePaysNothingButItsStars) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, nullptr, 300, 100, 0, 0);
    setEnemyPayment(e, 0, 0);
    // Compared with its earlier value, because a destroyed enemy with a payment would raise it by
    // one.
    const int kills = scoreCounters.killCount;
    destroyMover(e, true);
    EXPECT_EQ(runningResult.score.low, 0);
    EXPECT_EQ(scoreCounters.killCount, kills);
    EXPECT_EQ(e->state, MOVER_RELEASED);
}

}  // namespace
