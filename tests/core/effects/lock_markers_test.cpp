// Lock markers on stand-in targets (fading, turning, the line to the ship,
// the lock-count clean-up) and mount points passing damage to their parent.
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/settings/settings.hpp"
#include "player/lockon/lock_on_fixture.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {

using LockMarkers = PlayerState;

// Returns record 0 whatever the spawn did, so the marker pool must have that record free when this
// is called.
CMover* markerOn(CEnemy* target) {
    spawnLockMarker(&world.ship1, target);
    return &world.lockMarkerPool.records[0];
}

TEST_F(LockMarkers, AMarkerFollowsItsSingleLockAndFadesWhenTheTargetHeldMore) {
    CEnemy* single = spawnStandIn(300, 200, 1000);
    // The target's count and the ship's count are separate fields, so the test sets both by hand
    // to describe one lock held by ship 1.
    single->lockCount1P = 1;
    world.ship1.lockCount = 1;
    CMover* m = markerOn(single);
    EXPECT_EQ(m->timer, 1);
    EXPECT_EQ(m->scale, 1.3);
    // The target moves before each update, so equal x values afterwards show that the marker takes
    // the current position and does not lag a frame.
    for (int f = 0; f < 200; ++f) {
        single->x += 1;
        m->onUpdate(m);
    }
    EXPECT_EQ(m->state, MOVER_LIVE);  // kept for as long as the lock holds
    EXPECT_EQ(m->x, single->x);
    EXPECT_EQ(m->brightness, 216);  // 6 x 12 + 4 x 36

    clearPool(world.lockMarkerPool);
    // Record 0 has to be free again, because markerOn() looks for the second marker there.
    for (CMover& r : world.lockMarkerPool) r.state = MOVER_FREE;
    CEnemy* held = spawnStandIn(260, 200, 1000);
    // Two locks on the target when the marker is spawned select the fading course, whereas the
    // single lock above kept its marker lit.
    held->lockCount1P = 2;
    CMover* fading = markerOn(held);
    std::vector<int> trace;
    while (fading->state == MOVER_LIVE && trace.size() < 100) {
        fading->onUpdate(fading);
        trace.push_back(fading->brightness);
    }
    // 12 a frame, 36 at ages 6..9, then 14 less a frame from age 8.
    const std::vector<int> start = {12, 24, 36, 48, 60, 72, 108, 144, 166, 188, 174, 160};
    // Guards the indexing below, since a marker released too early would leave a shorter trace.
    ASSERT_GT(trace.size(), start.size());
    for (std::size_t i = 0; i < start.size(); ++i) EXPECT_EQ(trace[i], start[i]) << i;
    // From the peak of 188, thirteen steps of 14 leave 6, and the next one stops at 0 instead of
    // going negative.
    EXPECT_EQ(trace.back(), 0);
    EXPECT_EQ(fading->state, MOVER_RELEASED);
}

TEST_F(LockMarkers, AtFullLockTheRingsTurnFasterAndTheLineBlinksWhiteRedNothing) {
    settings.screenLayout = 0;
    // Distinct non-zero numbers stand for loaded images; the recorder notes the draw calls made
    // with them.
    lockCircleRollASlots[0] = 700;
    lockCircleRollBSlots[0] = 701;
    lockCircleRollARevSlots[0] = 702;
    lockCircleRollBRevSlots[0] = 703;
    for (int i = 0; i < 7; ++i) electricSlots[i] = 704 + i;
    CEnemy* t = spawnStandIn(300, 200, 1000);
    t->lockCount1P = 1;
    t->kind = 1;
    // Full lock means that the ship's count equals its own maximum, so the test follows maxLocks
    // instead of assuming a number.
    world.ship1.lockCount = world.ship1.maxLocks;
    world.ship1.lockHeld = 1;
    CMover* m = markerOn(t);
    for (int f = 0; f < 12; ++f) m->onUpdate(m);
    // This is about pi / 60, or three degrees an update in radians. The comparison is exact, so
    // the effect code must use the same rounded constant.
    EXPECT_EQ(m->angularSpeed, 0.052359878);
    EXPECT_EQ(m->kind, 1);
    std::vector<std::vector<KitCall>> lines;
    {
        KitRecorder recorder;
        for (int age = 0; age < 3; ++age) {
            world.ship1.age = age;
            // Earlier calls are dropped before each draw, so each entry in lines holds one frame's
            // segments. The ship's age picks the colour: 0 white, 1 red, 2 no line.
            KitRecorder::calls().clear();
            drawLockMarker(m);
            lines.push_back(KitRecorder::callsOf("drawLineSegment"));
        }
    }
    ASSERT_EQ(lines[0].size(), 1u);
    EXPECT_EQ(lines[0][0].args[4], packColour(255, 255, 255));
    ASSERT_EQ(lines[1].size(), 1u);
    EXPECT_EQ(lines[1][0].args[4], packColour(255, 0, 0));
    EXPECT_TRUE(lines[2].empty());
    world.ship1.lockCount = 1;
    // No update runs between here and the draw, so the marker's own flag is lowered by hand. Below
    // full lock the line is green.
    m->kind = 0;
    {
        KitRecorder recorder;
        world.ship1.age = 0;
        drawLockMarker(m);
        ASSERT_EQ(KitRecorder::callsOf("drawLineSegment").size(), 1u);
        EXPECT_EQ(KitRecorder::callsOf("drawLineSegment")[0].args[4], packColour(0, 200, 0));
    }
    int mode = 0, param = 0;
    getBlendMode(&mode, &param);
    EXPECT_EQ(mode, BLEND_NORMAL);
    EXPECT_EQ(param, 255);
    // The slot tables are globals that outlive the test, so they go back to zero for the tests
    // that follow.
    for (int& s : lockMarkerSlots) s = 0;
    lockCircleRollASlots[0] = lockCircleRollBSlots[0] = lockCircleRollARevSlots[0] = lockCircleRollBRevSlots[0] = 0;
    for (int& s : electricSlots) s = 0;
}

struct CleanupCase {
    const char* name;
    // True when a second player has joined and holds one lock on the same target.
    bool both;
    int locks, shotsInFlight;
    int noCollision;
    bool targetLive;
    bool markerLive;
    // Expected lockCount1P of the target after one update, starting from 2. Zero also means that
    // the ship's list of locked targets was emptied.
    int countAfter;
};

// A held lock or a shot in flight keeps the marker and the counts. With neither, ship 1's leftover
// count is cleared, but the marker goes only when there is no second player. A target that is
// untouchable or gone ends the marker and leaves the counts as they were.
TEST_F(LockMarkers, MarkersGoAndCountsAreClearedWhenTheLockIsOver) {
    const CleanupCase cases[] = {
        {"still locked", false, 1, 0, 0, true, true, 2},
        {"shots still flying", false, 0, 3, 0, true, true, 2},
        {"nothing left, alone", false, 0, 0, 0, true, false, 0},
        {"nothing left, two players: the marker stays", true, 0, 0, 0, true, true, 0},
        {"untouchable target", false, 1, 0, 3, true, false, 2},
        {"target gone", false, 1, 0, 0, false, false, 2},
    };
    for (const CleanupCase& c : cases) {
        resetPlayerTestState();
        playSession.joinStates[1] = c.both ? JOIN_PLAYING : JOIN_OUT;
        CEnemy* t = spawnStandIn(300, 200, 1000);
        t->lockCount1P = 2;
        t->lockCount2P = c.both ? 1 : 0;
        world.ship2.lockCount = c.both ? 1 : 0;
        world.ship1.lockCount = c.locks;
        world.ship1.lockShotsInFlight = c.shotsInFlight;
        world.ship1.lockedTargets[0] = t;
        world.ship1.lockedTargetCount = 1;
        CMover* m = markerOn(t);
        // These changes come after the spawn, so it is the marker's update that has to notice
        // them.
        t->noCollision = c.noCollision;
        if (!c.targetLive) t->release();
        m->onUpdate(m);
        EXPECT_EQ(m->state == MOVER_LIVE, c.markerLive) << c.name;
        EXPECT_EQ(t->lockCount1P, c.countAfter) << c.name;
        EXPECT_EQ(world.ship1.lockedTargetCount, c.countAfter == 0 ? 0 : 1) << c.name;
        // Clearing ship 1's leftovers must not touch the partner's lock on the same target.
        if (c.both) {
            EXPECT_EQ(t->lockCount2P, 1) << c.name;
        }
    }
}

TEST_F(LockMarkers, LettingGoClearsTheLockedFlagUnlessThePartnerHoldsLocks) {
    CEnemy* t = spawnStandIn(300, 200, 1000);
    t->lockCount1P = 1;
    t->kind = 1;
    // A shot in flight keeps the marker alive although the ship's lock is over, so its later
    // updates can be observed.
    world.ship1.lockShotsInFlight = 1;
    CMover* m = markerOn(t);
    t->lockCount2P = 1;
    m->onUpdate(m);
    EXPECT_EQ(t->kind, 1);
    t->lockCount2P = 0;
    m->onUpdate(m);
    m->onUpdate(m);
    EXPECT_EQ(t->kind, 0);
    // Only the two updates after the partner let go are counted; the one made while lockCount2P
    // was 1 is not.
    EXPECT_EQ(m->workValues[1], 2);  // frames since the flag went
}

TEST_F(LockMarkers, AMountPointPassesItsDamageToItsParentInTheSameFrame) {
    CEnemy* parent = spawnStandInIn(world.largeEnemyPool, 300, 200, 5000);
    parent->shakeWithScreen = 1;
    spawnMountPoint(parent, -20, 30, 5, 1, 0, 10, 12);
    CEnemy* mount = &world.smallEnemyPool.records[0];
    EXPECT_EQ(mount->hp, 99999999);
    EXPECT_EQ(mount->lockCapacity, 5);
    EXPECT_EQ(mount->boxLeft, 24);
    EXPECT_EQ(mount->boxUp, 10);
    EXPECT_EQ(mount->boxDown, 12);
    // The ground scroll is added to the mount's y because the parent shakes with the screen: 200 +
    // 30 + 1.5 = 231.5.
    world.stage.scrollSpeed = 1.5;
    damageMover(mount, 500, 3, 7);
    // The parent moves between the hit and the update, so the mount must read its new position:
    // 310 - 20 = 290.
    parent->x = 310;
    mount->onUpdate(mount);
    EXPECT_EQ(parent->hp, 4500);
    EXPECT_EQ(parent->lastHitKind, 3);
    EXPECT_EQ(parent->lastHitValue, 7);
    // The mount's huge hp only measures damage. Its update takes the 500 lost off the parent, 5000
    // to 4500, and then fills itself up again, so the same hit is not passed on twice.
    EXPECT_EQ(mount->hp, 99999999);
    EXPECT_EQ(mount->x, 290);
    EXPECT_EQ(mount->y, 231.5);  // follows the ground scroll with a shaking parent
    // The parent dies through the mount point.
    standInKills = 0;
    // This is exactly what the parent has left, so it reaches 0 and is killed once; the mount ends
    // in the same update.
    damageMover(mount, 4500, 0, 0);
    mount->onUpdate(mount);
    EXPECT_EQ(standInKills, 1);
    EXPECT_EQ(mount->hp, -1);
    EXPECT_EQ(mount->state, MOVER_RELEASED);
}

TEST_F(LockMarkers, AMountPointWhoseParentLeavesTakesItsStateAndLeavesTheOrderList) {
    CEnemy* parent = spawnStandInIn(world.largeEnemyPool, 300, 200, 5000);
    spawnMountPoint(parent, 0, 0, 64, 1, 1, 24, 24);
    CEnemy* mount = &world.smallEnemyPool.records[0];
    // The parent lives in the large enemy pool, so the single entry in the small enemies' list is
    // the mount's.
    ASSERT_EQ(world.smallEnemyOrder.count, 1);
    parent->release();  // gone without dying, e.g. off-screen
    mount->onUpdate(mount);
    EXPECT_EQ(mount->state, MOVER_RELEASED);
    EXPECT_EQ(world.smallEnemyOrder.count, 0);
    // Reused, it is listed once.
    mount->state = MOVER_FREE;
    // The new enemy takes the mount's old record. An entry left behind in the order list would
    // make the count 2 here.
    spawnStandIn(100, 100, 10);
    EXPECT_EQ(world.smallEnemyOrder.count, 1);
}

TEST_F(LockMarkers, TheTimedMountPointGoesAfterItsAgeAndTheParentsLoss) {
    CEnemy* parent = spawnStandInIn(world.largeEnemyPool, 300, 200, 50000);
    spawnOrbitingMountPoint(parent, 0, 0, 64, 0, 1, 60, 20000);
    // Parent and mount share the large enemy pool, with the parent in record 0.
    CEnemy* mount = &world.largeEnemyPool.records[1];
    EXPECT_EQ(mount->boxUp, 24);
    parent->hp = 30000;  // lost 20000 at once
    int releasedAt = -1;
    for (int f = 1; f <= 80 && releasedAt < 0; ++f) {
        mount->onUpdate(mount);
        // releasedAt stays -1 if the mount outlives the loop, which then fails the check. The loss
        // is already there at the first update, yet the mount waits until its age has passed 60.
        if (mount->state != MOVER_LIVE) releasedAt = mount->age;
    }
    EXPECT_EQ(releasedAt, 61);
    CEnemy* parent2 = spawnStandInIn(world.largeEnemyPool, 300, 200, 50000);
    spawnOrbitingMountPoint(parent2, 0, 0, 64, 0, 1, 60, 20000);
    // The released mount's record is not yet free for reuse, so the second pair takes records 2
    // and 3.
    CEnemy* mount2 = &world.largeEnemyPool.records[3];
    // A loss of 19999 is one short of the limit, so the mount stays even after 100 updates: age
    // alone does not end it.
    parent2->hp = 30001;
    for (int f = 0; f < 100; ++f) mount2->onUpdate(mount2);
    EXPECT_EQ(mount2->state, MOVER_LIVE);
}

}  // namespace
