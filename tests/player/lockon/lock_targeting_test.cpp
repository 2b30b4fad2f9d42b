// The lock rules on scripted ship runs with stand-in targets: locks up to
// the limit, the reach collapsing every sixth (twelfth) lock, the damage
// estimate that caps a target's locks, dropped targets, and the volley's
// split, fans and random draws.
#include "core/effects/effects.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/lockon/lock_on_fixture.hpp"
#include "player/lockon/lockon.hpp"
#include "player/ship/ship.hpp"

namespace {

using LockTargeting = PlayerState;

CMyShip* ship1() { return &world.ship1; }

TEST_F(LockTargeting, EachTypeLocksUpToTheLimitAndTheReachStaysAtZero) {
    for (int type = SHIP_TYPE_I; type <= SHIP_TYPE_Z; ++type) {
        resetPlayerTestState();
        initPlayerShip(ship1(), type, &inputRecords[0]);
        // At 240 estimated damage a lock, 24 locks come to 5,760, so 100,000 hit points keep the
        // estimate from capping any target before the ship's own limit is reached.
        standInGrid(32, 100000);
        std::vector<int> radiusAtLock;
        int locks = 0;
        for (int f = 0; f < 200; ++f) {
            runLockWorldFrame(LOCK_BUTTON);
            if (world.ship1.lockCount != locks) {
                // The radius is stored right after the frame that took the lock, so
                // radiusAtLock[i] belongs to lock i + 1. Two locks in one frame would break that
                // pairing, hence the assertion.
                ASSERT_EQ(world.ship1.lockCount, locks + 1) << "one lock a frame, type " << type;
                locks = world.ship1.lockCount;
                radiusAtLock.push_back(world.ship1.lockRadius);
            }
        }
        EXPECT_EQ(world.ship1.lockCount, 24) << type;
        EXPECT_EQ(world.ship1.lockRadius, 0) << type;
        EXPECT_EQ(hudState.lockFlash[0], 255);
        // Every sixth lock outside break the reach starts again from the ship.
        for (int i = 5; i < 24; i += 6) EXPECT_EQ(radiusAtLock[i], 0) << type << " lock " << i + 1;
        int total = 0;
        int targets = 0;
        for (const CEnemy& e : world.smallEnemyPool) {
            total += e.lockCount1P;
            targets += e.lockCount1P > 0;
        }
        EXPECT_EQ(total, 24);
        // A target's first lock keeps its marker; the markers of further locks faded.
        EXPECT_EQ(liveIn(world.lockMarkerPool), targets) << type;
        EXPECT_LT(targets, 24) << type;
    }
}

TEST_F(LockTargeting, InBreakTheReachCollapsesEveryTwelfthLock) {
    world.ship1.breakState = BREAK_ON;
    standInGrid(32, 100000);
    std::vector<int> radius;
    // The loop ends with the 24th lock, so radius holds one entry for each lock; index 11 is the
    // twelfth.
    for (int f = 0; f < 300 && world.ship1.lockCount < 24; ++f) {
        const int before = world.ship1.lockCount;
        runLockWorldFrame(LOCK_BUTTON);
        if (world.ship1.lockCount > before) radius.push_back(world.ship1.lockRadius);
    }
    ASSERT_EQ(radius.size(), 24u);
    EXPECT_EQ(radius[11], 0);
    EXPECT_EQ(radius[23], 0);
    // The sixth lock, which would bring the reach back to 0 outside break, must leave it alone
    // here.
    EXPECT_NE(radius[5], 0);
}

// One row of the estimate table: the state to set up and m, the damage expected for a single lock.
// The enums are kept as plain ints and cast back when applied.
struct EstimateCase {
    int breakState;
    int phase;
    bool both;
    int m;
};

// Alone the estimate is 240, and 101 with both players in. A break raises it by phase: 264 against
// the boss, 288 at the midboss and 312 in play for one player. BREAK_STARTING still counts as no
// break and stays at 240, while DOUBLE_BREAK_STARTING already has the raised value.
TEST_F(LockTargeting, DamageEstimateTable) {
    const EstimateCase cases[] = {
        {BREAK_OFF, PHASE_PLAY, false, 240},      {BREAK_STARTING, PHASE_BOSS, false, 240},
        {BREAK_OFF, PHASE_PLAY, true, 101},       {BREAK_ON, PHASE_BOSS, false, 264},
        {BREAK_ON, PHASE_BOSS, true, 171},        {DOUBLE_BREAK_ON, PHASE_MIDBOSS, false, 288},
        {BREAK_ON, PHASE_MIDBOSS, true, 187},     {DOUBLE_BREAK_STARTING, PHASE_PLAY, false, 312},
        {BREAK_ON, PHASE_STAGE_CLEAR, true, 202},
    };
    for (const EstimateCase& c : cases) {
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        world.stage.phase = static_cast<StagePhase>(c.phase);
        playSession.joinStates[1] = c.both ? JOIN_PLAYING : JOIN_OUT;
        EXPECT_EQ(lockDamageEstimate(ship1()), c.m) << c.breakState << " " << c.phase << " " << c.both;
    }
}

struct LockCase {
    const char* name;
    int hp;
    int noCollision;
    int lockCapacity;
    double x, y;
    int locksTaken;
};

// A target accepts another lock while the damage estimated for those it has is below its hit
// points. With 240 a lock, 241 hit points allow a second because 240 < 241, then stop at 480; 481
// allow a third. Of the collision words tried, 0 and 2 can be locked.
TEST_F(LockTargeting, HitPointsCapacityCollisionAndBoundsDecideTheLocks) {
    const LockCase cases[] = {
        {"240 hit points take one lock", 240, 0, 64, 360, 300, 1},
        {"241 take two", 241, 0, 64, 360, 300, 2},
        {"481 take three", 481, 0, 64, 360, 300, 3},
        {"capacity 2", 100000, 0, 2, 360, 300, 2},
        {"capacity 0 never locks", 100000, 0, 0, 360, 300, 0},
        {"armour is lockable", 300, 2, 64, 360, 300, 2},
        {"collision word 1", 100000, 1, 64, 360, 300, 0},
        {"collision word 3", 100000, 3, 64, 360, 300, 0},
        {"collision word 4", 100000, 4, 64, 360, 300, 0},
        {"left of x 150", 100000, 0, 64, 149, 300, 0},
        {"at x 150", 100000, 0, 64, 150, 300, 24},
        {"above y -20", 100000, 0, 64, 360, -21, 0},
    };
    for (const LockCase& c : cases) {
        resetPlayerTestState();
        CEnemy* e = spawnStandIn(c.x, c.y, c.hp);
        e->noCollision = c.noCollision;
        e->lockCapacity = c.lockCapacity;
        world.ship1.lockRadiusBase = 600;  // the whole field within reach
        // 400 frames are far more than 24 locks need, so the counts have settled and show the cap
        // of each case, not how far the run got.
        for (int f = 0; f < 400; ++f) runLockWorldFrame(LOCK_BUTTON);
        EXPECT_EQ(e->lockCount1P, c.locksTaken) << c.name;
        EXPECT_EQ(world.ship1.lockCount, c.locksTaken) << c.name;
        EXPECT_EQ(e->kind, c.locksTaken > 0 ? 1 : 0) << c.name;
    }
}

TEST_F(LockTargeting, AMountPointCountsItsParentsHitPoints) {
    CEnemy* parent = spawnStandInIn(world.largeEnemyPool, 360, 200, 300);
    parent->noCollision = 1;  // the body itself is out of reach
    spawnMountPoint(parent, 0, 40, 64, 1, 0, 24, 24);
    // The parent sits in the large pool, so the mount point is expected in the first small record;
    // the assertion below guards that before its locks are counted.
    CEnemy* mount = &world.smallEnemyPool.records[0];
    ASSERT_TRUE(isMountPoint(mount));
    parent->noCollision = 0;
    for (int f = 0; f < 60; ++f) runLockWorldFrame(LOCK_BUTTON);
    // 99999999 hit points of its own, but the parent's 300 allow two locks.
    EXPECT_EQ(mount->lockCount1P, 2);
}

TEST_F(LockTargeting, LargeTargetsPullTheReachToTheirDistance) {
    CEnemy* big = spawnStandIn(360, 100, 100000);
    big->itemKind = 2;
    world.ship1.lockRadiusBase = 600;
    // Stops at the first lock, so the radius read below is the one that lock left, before later
    // frames change it.
    for (int f = 0; f < 40 && world.ship1.lockCount == 0; ++f) runLockWorldFrame(LOCK_BUTTON);
    ASSERT_EQ(world.ship1.lockCount, 1);
    // Distance 300 - 15, then the frame's clamp to base + 100 leaves it.
    EXPECT_EQ(world.ship1.lockRadius, 285);
}

TEST_F(LockTargeting, ATargetThatLeavesTheFieldOrDiesIsDroppedWithItsLocks) {
    CEnemy* low = spawnStandIn(360, 300, 100000);
    CEnemy* other = spawnStandIn(300, 300, 100000);
    for (int f = 0; f < 60; ++f) runLockWorldFrame(LOCK_BUTTON);
    ASSERT_GT(low->lockCount1P, 0);
    const int otherLocks = other->lockCount1P;
    // One pixel further than the target's upper box extent below y 500, so that its whole box is
    // out.
    low->y = 500 + low->boxUp + 1;  // scrolled below the field
    runLockWorldFrame(LOCK_BUTTON);
    EXPECT_EQ(low->lockCount1P, 0);
    EXPECT_EQ(world.ship1.lockCount, otherLocks);  // no new lock in that frame
    // The list itself must have lost the target; a cleared count alone would leave an entry for
    // the next volley to fire at.
    for (int i = 0; i < world.ship1.lockedTargetCount; ++i) EXPECT_NE(world.ship1.lockedTargets[i], low);
    // Destroyed while locked: the next scan drops it.
    killStandIn(other);
    runLockWorldFrame(LOCK_BUTTON);
    EXPECT_EQ(world.ship1.lockedTargetCount, 0);
    EXPECT_EQ(other->lockCount1P, 0);
}

struct VolleyDrawCase {
    int type;
    int locks;
};

// Draws of one volley: the split (odd), the left base, one per left shot,
// the right base (below 6, with right shots) and one per right shot.
int expectedDraws(int n, const RandomGenerator& before) {
    // The split is drawn from a copy swapped into the global generator and swapped back, so the
    // real sequence does not move. For n = 5 with a draw of 1, left is 3 and right is 2.
    static RandomGenerator probe;
    probe = before;
    std::swap(probe, randomGenerator);
    const int r = n % 2 != 0 ? randomUpTo(1) : 0;
    std::swap(probe, randomGenerator);
    const int left = n / 2 + r;
    const int right = n - left;
    // The comparisons add as 0 or 1. Five locks give 1 + 1 + 5 + 1 = 8 draws, 24 give 0 + 1 + 24 +
    // 0 = 25. A single lock gives 4 when its shot goes right and 3 when it goes left, as the right
    // base is then not drawn.
    return (n % 2 != 0) + 1 + n + (n < 6 && right > 0);
}

TEST_F(LockTargeting, TheVolleyDrawsInItsOrderAndEmptiesTheList) {
    const VolleyDrawCase cases[] = {{SHIP_TYPE_I, 1}, {SHIP_TYPE_I, 4}, {SHIP_TYPE_II, 5},  {SHIP_TYPE_III, 6},
                                    {SHIP_TYPE_Z, 7}, {SHIP_TYPE_I, 24}, {SHIP_TYPE_III, 3}, {SHIP_TYPE_II, 23}};
    for (const VolleyDrawCase& c : cases) {
        resetPlayerTestState();
        initPlayerShip(ship1(), c.type, &inputRecords[0]);
        standInGrid(c.locks, 100000);
        for (int f = 0; f < 300 && world.ship1.lockCount < c.locks; ++f) runLockWorldFrame(LOCK_BUTTON);
        ASSERT_GE(world.ship1.lockCount, c.locks);
        // Both counts are set to the wanted size, which trims surplus locks and keeps them equal;
        // a list shorter than the count would fire nothing.
        world.ship1.lockedTargetCount = c.locks;
        world.ship1.lockCount = c.locks;
        // Copied after the locking frames, so that draws made while locking are not counted as the
        // volley's.
        const RandomGenerator before = randomGenerator;
        world.ship1.lockReleaseRoutine(ship1());
        EXPECT_EQ(drawsSince(before), expectedDraws(c.locks, before)) << c.type << " " << c.locks;
        EXPECT_EQ(world.ship1.lastVolleySize, c.locks);
        EXPECT_EQ(world.ship1.lockCount, 0);
        EXPECT_EQ(world.ship1.lockedTargetCount, 0);
    }
}

// The count claims two locks while the list holds one. The volley size is still recorded as 2, but
// no random word is drawn and the list keeps its entry.
TEST_F(LockTargeting, AListShorterThanTheCountFiresNothing) {
    CEnemy* e = spawnStandIn(300, 200, 1000);
    world.ship1.lockedTargets[0] = e;
    world.ship1.lockedTargetCount = 1;
    world.ship1.lockCount = 2;
    const RandomGenerator before = randomGenerator;
    fireTypeIVolley(ship1());
    EXPECT_EQ(drawsSince(before), 0);
    EXPECT_EQ(world.ship1.lastVolleySize, 2);
    EXPECT_EQ(world.ship1.lockedTargetCount, 1);
}

}  // namespace

namespace {

TEST_F(LockTargeting, AFullTargetListTakesNoLock) {
    CEnemy* e = spawnStandIn(360, 300, 100000);
    world.ship1.lockRadius = 200;
    world.ship1.lockedTargetCount = SHIP_MAX_LOCKED_TARGETS;
    // The lock limit is raised well out of the way, so the full list is what refuses the target.
    // The second try, with nothing changed but the list count, succeeds and confirms it.
    world.ship1.maxLocks = 100;
    EXPECT_FALSE(tryLockTarget(&world.ship1, e));
    EXPECT_EQ(e->lockCount1P, 0);
    world.ship1.lockedTargetCount = 0;
    EXPECT_TRUE(tryLockTarget(&world.ship1, e));
}

}  // namespace
