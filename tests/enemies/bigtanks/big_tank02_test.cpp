// The stage-5 big tank: its facings, its cross gun's turn and volleys by
// game mode, the stop-and-flip at the end of each cycle, and the gun riding
// the wreck until the hull's record goes.
#include <cmath>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "support/still_enemy_world.hpp"

namespace {

using BigTank02 = StillEnemyWorld;

// The hull and its mount points, then the gun and sub-cannons, in the world
// update's order.
void tankFrame() {
    // The hull goes first, so the gun is placed from the position the hull has in this same frame.
    // No other pool runs: fired bullets stay at their muzzles until they are cleared, and no
    // contacts are tested.
    updatePool(world.largeEnemyPool);
    updatePool(world.attachedPartPool);
}

CMover* hullRecord() {
    // Mount points live in the same pool as the hull and have to be passed over. A null result
    // means that no hull is live, which the spawn test uses to show that nothing appeared.
    for (CEnemy& r : world.largeEnemyPool)
        if (r.state == MOVER_LIVE && !isMountPoint(&r)) return &r;
    return nullptr;
}

CMover* gunRecord() {
    // The gun shares its pool with the sub-cannons and is told apart by the address of its image
    // list, not by its slot.
    for (CEnemy& r : world.attachedPartPool)
        if (r.state == MOVER_LIVE && r.images == bigTank02MainCannonSlots) return &r;
    return nullptr;
}

int liveOf(Pool<CEnemy, 88>& pool, const int* images) {
    int n = 0;
    for (CEnemy& r : pool) n += r.state == MOVER_LIVE && r.images == images;
    return n;
}

// The cross gun's own bullets (the sub-cannons fire others).
int gunBullets() {
    int n = 0;
    // A bullet counts as the gun's own if it uses one of three image lists. Both bullet pools are
    // searched, so the count does not depend on which of them a bullet went into.
    auto count = [&n](const CEnemyBullet& b) {
        n += b.state == MOVER_LIVE &&
             (b.images == bullet09RRSlots || b.images == bullet40Slots || b.images == bullet41Slots);
    };
    for (const CEnemyBullet& b : world.bulletPoolA) count(b);
    for (const CEnemyBullet& b : world.bulletPoolB) count(b);
    return n;
}

void clearBullets() {
    // Called before each frame in the long runs, this makes a count cover that frame's shots alone
    // and keeps the pools from filling up over hundreds of frames.
    clearPool(world.bulletPoolA);
    clearPool(world.bulletPoolB);
    clearPool(world.muzzleFlashPool);
}

std::vector<const CMover*> bullets() {
    // The list runs through pool A and then pool B in slot order, and the volley test reads it as
    // the firing order. The pointers lead into the pools, so they are of use only until those are
    // cleared.
    std::vector<const CMover*> all;
    for (const CEnemyBullet& b : world.bulletPoolA)
        if (b.state == MOVER_LIVE) all.push_back(&b);
    for (const CEnemyBullet& b : world.bulletPoolB)
        if (b.state == MOVER_LIVE) all.push_back(&b);
    return all;
}

TEST_F(BigTank02, EachFacingPlacesItsChildrenAndAnOtherImageSpawnsNothing) {
    struct Case {
        const char* name;
        const int* images;
        unsigned char novice;
        int hp;
        int layer;
        int frames;
        double interval;  // 0: the track frames, forward or backward
        int mountX;       // the second mount point's offset
        int mountY;
    };
    const Case cases[] = {
        {"67.8 degrees on layer 7", degree678Slots, 0, 15000, 7, 3, 0, 45, 40},
        {"158.8 degrees under NOVICE", degree1588Slots, 1, 12000, 5, 3, 0, -78, 18},
        {"90 degrees does not animate", degree90Slots, 0, 15000, 5, 1, 1.0, -56, 36},
        {"43 degrees has its own mount points", degree43Slots, 0, 15000, 5, 4, 2.0, -89, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        clearAllPools(world, false);
        playSession.noviceFlag = c.novice;
        spawnBigTank02(c.images, 300, 100, 1.570796327, 0.5);
        const CMover* h = hullRecord();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->hp, c.hp);
        EXPECT_EQ(h->killScore, 27000);
        EXPECT_EQ(h->drawLayer, c.layer);
        EXPECT_EQ(h->frameCount, c.frames);
        // A case interval of 0 stands for an animation that may run either way, so only its size
        // of 4 is compared. Otherwise the signed value must match.
        const double interval = c.interval != 0 ? h->animSpeed : std::fabs(h->animSpeed);
        EXPECT_DOUBLE_EQ(interval, c.interval != 0 ? c.interval : 4.0);
        EXPECT_DOUBLE_EQ(h->vy, 0.5 * std::sin(1.570796327)) << "the velocity follows the heading";
        EXPECT_EQ(h->onHit, destroyBigTank);
        ASSERT_NE(h->shadow, nullptr);
        EXPECT_EQ(liveRecords(world.largeEnemyPool), 3) << "the hull and two mount points";
        // The loop keeps overwriting this pointer, so it ends on the mount point in the later
        // slot, the one whose offset the table gives.
        const CMover* lastMount = nullptr;
        for (CEnemy& r : world.largeEnemyPool)
            if (r.state == MOVER_LIVE && isMountPoint(&r)) lastMount = &r;
        ASSERT_NE(lastMount, nullptr);
        EXPECT_DOUBLE_EQ(lastMount->x - h->x, c.mountX);
        EXPECT_DOUBLE_EQ(lastMount->y - h->y, c.mountY);
        EXPECT_EQ(liveOf(world.attachedPartPool, cannonSubSlots), 2);
        const CMover* g = gunRecord();
        ASSERT_NE(g, nullptr);
        EXPECT_DOUBLE_EQ(g->y - h->y, -65);
        EXPECT_EQ(g->maxHp, c.hp) << "the gun mirrors the hull";
        EXPECT_EQ(g->drawLayer, 18);
    }
    resetEnemyWorld();
    clearAllPools(world, false);
    // A spawn that is turned down must not use up a serial number either, so the counter is
    // compared as well as the pool.
    const int serial = serialCounter;
    spawnBigTank02(base45degreeSlots, 300, 100, 0, 0);
    spawnBigTank02(nullptr, 300, 100, 0, 0);
    spawnBigTank02Gun(nullptr, 0, -65);
    EXPECT_EQ(serialCounter, serial) << "only the four facings spawn, and a gun needs its hull";
    EXPECT_EQ(hullRecord(), nullptr);
}

// The gun's frame and whether it fired, frame by frame, over the first
// frames of a still tank at (360, 150).
struct GunLog {
    std::vector<int> frames;
    // This counts frames in which the gun fired, not bullets.
    int volleys = 0;
};

GunLog runGun(int mode, double shipX, int count) {
    resetEnemyWorld();
    clearAllPools(world, false);
    playSession.gameMode = static_cast<GameMode>(mode);
    // The ship is placed before the tank is spawned because in BOOST the gun takes its frame from
    // the ship's x at that moment.
    world.ship1.x = shipX;
    spawnBigTank02(degree90Slots, 360, 150, 0, 0);
    CMover* g = gunRecord();
    GunLog log;
    // Without a gun the log stays empty, which is why callers check that before reading the first
    // frame. Otherwise it holds count + 1 frames, the starting one included.
    if (g == nullptr) return log;
    log.frames.push_back(g->frame);
    for (int n = 0; n < count; ++n) {
        clearBullets();
        tankFrame();
        log.frames.push_back(g->frame);
        log.volleys += gunBullets() > 0;
    }
    clearBullets();
    return log;
}

TEST_F(BigTank02, InBoostTheGunKeepsTheFrameTheShipChoseAndInTimeAttackItTurnsSilently) {
    const GunLog boost = runGun(GAME_MODE_BOOST, 365.7, 480);
    ASSERT_FALSE(boost.frames.empty());
    EXPECT_EQ(boost.frames.front(), 365 % 8) << "the ship's x, truncated, mod 8";
    for (int f : boost.frames) ASSERT_EQ(f, 365 % 8) << "BOOST never turns";
    EXPECT_EQ(boost.volleys, 480 / 4) << "a volley every fourth frame";

    // A ship left of x 0 (never in play) still gives a frame of the gun's eight.
    const GunLog left = runGun(GAME_MODE_BOOST, -3.5, 8);
    ASSERT_FALSE(left.frames.empty());
    // -3.5 truncates to -3, and the C++ remainder of -3 by 8 is -3, which is no valid frame.
    // Adding 8 gives 5.
    EXPECT_EQ(left.frames.front(), 5);
    EXPECT_EQ(left.volleys, 2);

    const GunLog timeAttack = runGun(GAME_MODE_TIME_ATTACK, 360, 480);
    int turns = 0;
    for (std::size_t i = 1; i < timeAttack.frames.size(); ++i)
        turns += timeAttack.frames[i] != timeAttack.frames[i - 1];
    EXPECT_EQ(turns, 240) << "one step every second frame, never stopping";
    EXPECT_EQ(timeAttack.volleys, 0);
}

TEST_F(BigTank02, AfterTheBarrageTheIntervalFlipsEveryFrameAndTheTurnResumesTheSameWay) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    spawnBigTank02(degree90Slots, 360, 150, 0, 0);
    CMover* g = gunRecord();
    ASSERT_NE(g, nullptr);
    // The turn direction: +1 when the frame steps up, -1 down.
    auto stepOf = [](int before, int after) { return ((after - before + 8) % 8 == 1) ? 1 : -1; };
    int direction = 0;
    int heldFrame = -1;
    // The run covers two whole cycles and the start of a third, so the turns after each barrage
    // are compared with the direction seen in the first.
    for (int n = 0; n < 2 * BIG_TANK02_GUN_CYCLE + 20; ++n) {
        const int before = g->frame;
        const double interval = g->animSpeed;
        clearBullets();
        tankFrame();
        const int t = g->age % BIG_TANK02_GUN_CYCLE;
        if (t > 0 && t <= 180 && g->frame != before) {
            // Adding 8 before the remainder handles the wrap: from 7 to 0 gives 1 and counts as
            // up, from 0 to 7 gives 7 and counts as down.
            if (direction == 0) direction = stepOf(before, g->frame);
            ASSERT_EQ(stepOf(before, g->frame), direction) << "age " << g->age;
        }
        // The gun stops here, and from the next frame until the cycle ends it must show this same
        // image.
        if (t == 181) heldFrame = g->frame;
        if (t > 181 || t == 0) {
            ASSERT_EQ(g->frame, heldFrame) << "held through the barrage and the flips, age " << g->age;
        }
        // From 230 to the end of the cycle the interval changes sign in every frame. Those are ten
        // flips, an even number, so the sign is back where it was when the next turn begins.
        const double expected = t >= 230 ? -interval : interval;
        ASSERT_DOUBLE_EQ(g->animSpeed, expected) << "age " << g->age;
    }
    EXPECT_NE(direction, 0);
    EXPECT_DOUBLE_EQ(g->animSpeed, 2.0) << "ten flips leave the first direction";
    clearBullets();
}

TEST_F(BigTank02, AVolleyAtFrameZeroFiresSixteenBarrelsTwoOfThemFromOnePoint) {
    playSession.gameMode = GAME_MODE_ORIGINAL;
    spawnBigTank02(degree90Slots, 360, 150, 0, 0);
    CMover* g = gunRecord();
    ASSERT_NE(g, nullptr);
    g->frame = 0;
    g->framesPerCycle = 1;  // held on frame 0
    g->age = 8;             // the next frame is a slow volley's
    // Calling the gun's update directly keeps the hull and the sub-cannons out of it, so all the
    // bullets in the pools belong to this volley.
    updateBigTank02Gun(g);
    const std::vector<const CMover*> b = bullets();
    ASSERT_EQ(b.size(), 16u);
    EXPECT_EQ(gunBullets(), 16);
    const double x = 360;
    // The gun sits 65 above the hull's centre, so the barrel offsets are measured from 360, 85.
    // Barrel 0 then fires from 344, 134.
    const double y = 150 - 65;
    // Arm by arm, barrel 0 first: down, up, left, right.
    EXPECT_DOUBLE_EQ(b[0]->x, x - 16);
    EXPECT_DOUBLE_EQ(b[0]->y, y + 49);
    EXPECT_GT(b[0]->vy, 0);
    EXPECT_DOUBLE_EQ(b[4]->x, x + 16);
    EXPECT_DOUBLE_EQ(b[4]->y, y - 49);
    EXPECT_LT(b[4]->vy, 0);
    EXPECT_DOUBLE_EQ(b[8]->x, x - 66);
    EXPECT_DOUBLE_EQ(b[8]->y, y + 13);
    EXPECT_LT(b[8]->vx, 0);
    EXPECT_DOUBLE_EQ(b[15]->x, x + 66);
    EXPECT_DOUBLE_EQ(b[15]->y, y + 7);
    EXPECT_GT(b[15]->vx, 0);
    // A barrel's index is its arm times 4 plus its number, so arms 2 and 3, left and right,
    // compare bullets 10 with 11 and 14 with 15.
    for (int arm : {2, 3}) {
        SCOPED_TRACE(arm);
        EXPECT_DOUBLE_EQ(b[arm * 4 + 2]->x, b[arm * 4 + 3]->x) << "barrels 2 and 3 share column 8";
        EXPECT_DOUBLE_EQ(b[arm * 4 + 2]->y, b[arm * 4 + 3]->y);
    }
    clearBullets();
}

TEST_F(BigTank02, TheGunRidesTheWreckSilentlyAndGoesWithTheHullsRecord) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;  // no parting shot
    stageProgress.stageNumber = 5;
    spawnBigTank02(degree678Slots, 360, 150, 0, 0);
    CMover* h = hullRecord();
    CMover* g = gunRecord();
    ASSERT_NE(g, nullptr);
    // This leaves 7500 of the 15000 hit points, exactly half, and the frame that follows must
    // already remove the sub-cannons.
    damageMover(h, h->hp - 7500, 0, 0);
    tankFrame();
    EXPECT_EQ(liveOf(world.attachedPartPool, cannonSubSlots), 0) << "gone at half the hit points";
    EXPECT_EQ(h->pattern, 2) << "and the hull smokes";
    damageMover(h, h->hp, 0, 0);
    ASSERT_EQ(h->onUpdate, updateBigTankWreck);
    // In TIME ATTACK the gun is silent even on a whole tank, so its silence on the wreck would
    // prove nothing without this change of mode.
    playSession.gameMode = GAME_MODE_UNLIMITED;  // the gun would fire now if it could
    int frames = 0;
    // The limit of 200 ends the loop if the wreck does not go away; the count of 86 below would
    // then fail.
    while (h->state == MOVER_LIVE && frames < 200) {
        clearBullets();
        tankFrame();
        ++frames;
        // In the frame where the hull's record goes, the gun may or may not be live, so it is not
        // checked. One more frame is run after the loop, and by then it must be gone.
        if (h->state != MOVER_LIVE) break;
        ASSERT_EQ(g->state, MOVER_LIVE);
        ASSERT_DOUBLE_EQ(g->x, h->x);
        EXPECT_EQ(gunBullets(), 0) << "silent on the wreck";
    }
    EXPECT_EQ(frames, 86) << "the wreck burns 86 frames";
    tankFrame();
    EXPECT_NE(g->state, MOVER_LIVE);
    clearBullets();
}

}  // namespace
