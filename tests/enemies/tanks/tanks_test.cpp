/*
 * Tests three ground tanks, each a hull in largeEnemyPool with a turret in attachedPartPool, from
 * their spawn values through firing and turret loss to the mark a destroyed one leaves. Most tests
 * are tables: a case resets the world, sets mode, novice flag and stage, and spawns the tank after
 * that, because the spawn already reads these settings. Hull and turret then run frame by frame.
 * Bullets and effects are not updated along with them, so they keep the values they were made
 * with, and new ones are told from old ones by their serial.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "support/enemy_fixture.hpp"

namespace {

using SmallTanks = EnemyWorld;
using StillTanks = StillGroundWorld;

// One enemy frame the way the world update runs the two pools.
void enemyFrame() {
    // Hulls move first, so a turret is set on the place its hull has in this frame. The other way
    // round it would trail a moving hull by one step.
    updatePool(world.largeEnemyPool);
    updatePool(world.attachedPartPool);
}

TEST_F(SmallTanks, HullValuesByTypeModeAndStage) {
    struct Case {
        const char* name;
        // Cast to GameMode in all the tables here: 0 is BOOST, 1 ORIGINAL, 2 UNLIMITED and 3 TIME
        // ATTACK.
        int mode;
        unsigned char novice;
        int stage;
        int type;
        int hp;
        int killScore;
        int turretHp;
    };
    // Stage 5 lowers the kill score of Tank01 and Tank02 but not their hit points. For ZakoTank03
    // the novice flag is stronger than the mode: UNLIMITED alone gives 1500 hit points, with
    // NOVICE it is 700.
    const Case cases[] = {
        {"Tank01", 1, 0, 1, 1, 250, 250, 80},
        {"Tank01 in stage 5", 1, 0, 5, 1, 250, 150, 80},
        {"Tank02", 1, 0, 1, 2, 400, 770, 100},
        {"Tank02 in stage 5", 1, 0, 5, 2, 400, 400, 100},
        {"ZakoTank03", 1, 0, 5, 3, 960, 1100, 400},
        {"ZakoTank03, UNLIMITED", 2, 0, 5, 3, 1500, 1100, 400},
        {"ZakoTank03, NOVICE wins", 2, 1, 5, 3, 700, 1100, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        stageProgress.stageNumber = c.stage;
        CEnemy* h = c.type == 1   ? spawnTank01(noOperationCallback, 300, 100, 1.570796327, 1.0, 3)
                    : c.type == 2 ? spawnTank02(noOperationCallback, 300, 100, 1.570796327, 1.0, 5)
                                  : spawnZakoTank03(noOperationCallback, 300, 100, 1.570796327, 1.0);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->hp, c.hp);
        EXPECT_EQ(h->killScore, c.killScore);
        EXPECT_EQ(world.largeEnemyOrder.items[0], h) << "tanks go under the flyers of their layer";
        CMover* turret = h->children[TANK_TURRET_SLOT];
        ASSERT_NE(turret, nullptr);
        EXPECT_EQ(turret->maxHp, c.turretHp);
        EXPECT_EQ(turret->parent, h);
        // The hull's angle is pi minus the heading it was spawned with; a heading of a quarter
        // turn gives a quarter turn again.
        EXPECT_DOUBLE_EQ(h->angle, 3.141592654 - 1.570796327);
    }
}

TEST_F(SmallTanks, TurretBreaksOffWhenTheHullIsAt170AndTheHullThenSmokes) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;  // time attack: no rank, no parting shots
    world.stage.scrollSpeed = 0.5;
    CEnemy* h = spawnTank01(noOperationCallback, 300, 100, 0, 0, 3);
    ASSERT_NE(h, nullptr);
    CMover* turret = h->children[TANK_TURRET_SLOT];
    // The first frame puts the turret on its hull; the scroll of 0.5 is there to show that it does
    // not drift off by that amount.
    enemyFrame();
    EXPECT_DOUBLE_EQ(turret->x, h->x);
    EXPECT_DOUBLE_EQ(turret->y, h->y) << "the offset cancels the scroll the turret adds";

    // The turret's hit points follow the hull's, less 170: at 250 it has its full 80, at 171 it
    // has 1, and at 170 nothing is left.
    damageMover(h, 79, 0, 0);  // 171 left: the turret keeps 1
    enemyFrame();
    EXPECT_EQ(turret->state, MOVER_LIVE);
    EXPECT_EQ(turret->hp, 1);
    damageMover(h, 1, 0, 0);  // 170: at the turret's next update it breaks off
    EXPECT_EQ(turret->state, MOVER_LIVE);
    // Taken after the damage, which pays nothing for a hull that lives, so the rise in the next
    // frame is the turret's score alone.
    const int before = runningResult.score.low;
    enemyFrame();
    EXPECT_EQ(turret->state, MOVER_RELEASED);
    EXPECT_EQ(h->pattern, 1) << "the hull counts its lost turret";
    EXPECT_GT(runningResult.score.low, before) << "the turret pays its own score";

    // The hull smokes on every fourth age from then on.
    int puffs = 0;
    for (int n = 0; n < 8; ++n) {
        // The effect pool is not updated, so older puffs stay live; the serial keeps each from
        // being counted again in later frames.
        const int lastSerial = serialCounter;
        enemyFrame();
        for (const CMover& r : world.effectPool) {
            if (r.state != MOVER_LIVE || r.onUpdate != updateFlamePuff || r.serial <= lastSerial) continue;
            ++puffs;
            EXPECT_EQ(h->age % 4, 0);
            // This is 0.3 in single precision widened to double. It differs from the double 0.3 by
            // far more than EXPECT_DOUBLE_EQ lets pass, so it has to be written out. The minus
            // sign makes the smoke rise.
            EXPECT_DOUBLE_EQ(r.vy, -0.30000001192092896);
        }
    }
    EXPECT_EQ(puffs, 2);
}

TEST_F(SmallTanks, Tank01TurretFiringByModeAndStage) {
    struct Case {
        const char* name;
        int mode;
        unsigned char novice;
        int stage;
        // Compared in ORIGINAL stage 1, where the turret is silent at 999 and fires from 1000 on.
        int level;
        int firstShotAge;  // 0: none in the first 250 frames
    };
    const Case cases[] = {
        {"BOOST stage 1: age 120", 0, 0, 1, 1, 120},
        {"BOOST stage 2: age 90", 0, 0, 2, 1, 90},
        {"BOOST stage 3: never", 0, 0, 3, 1, 0},
        {"ORIGINAL stage 1 below level 1000: never", 1, 0, 1, 999, 0},
        {"ORIGINAL stage 1 at level 1000: age 61", 1, 0, 1, 1000, 61},
        {"ORIGINAL stage 5: age 45", 1, 0, 5, 1, 45},
        {"UNLIMITED: age 5", 2, 0, 1, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset also empties the bullet pool and the part pool. The loop below relies on both:
        // any live bullet is the first shot, and record 0 is this tank's turret.
        resetEnemyWorld();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        stageProgress.stageNumber = c.stage;
        scoreCounters.levelCounter = c.level;
        world.ship1.x = 360;
        world.ship1.y = 470;
        spawnTank01(noOperationCallback, 360, 150, 0, 0, 3);
        int firstShot = 0;
        // Stops at the first shot; firstShot stays 0 if 250 frames pass without one, which is how
        // the table writes a turret that does not fire.
        for (int n = 1; n <= 250 && firstShot == 0; ++n) {
            enemyFrame();
            if (liveRecords(world.bulletPoolA) > 0) firstShot = world.attachedPartPool.records[0].age;
        }
        EXPECT_EQ(firstShot, c.firstShotAge);
    }
}

// The bullets that came out this frame: records newer than the serial.
std::vector<const CEnemyBullet*> bulletsAfter(int serial) {
    // Takes the serial counter as it was before the frame, so the test is for greater and not for
    // equal: that serial belongs to a record made earlier. The pointers lead into the pool and
    // hold until it is cleared.
    std::vector<const CEnemyBullet*> fresh;
    for (const CEnemyBullet& b : world.bulletPoolA)
        if (b.state == MOVER_LIVE && b.serial > serial) fresh.push_back(&b);
    // Pool order is the order of the records, not of the shots. Sorting by serial gives the order
    // of firing, which the muzzle test compares barrel by barrel.
    std::sort(fresh.begin(), fresh.end(), [](auto a, auto b) { return a->serial < b->serial; });
    return fresh;
}

// Handles types 2 and 3; any other number gives a ZakoTank03. The tank stands still at x 360.
CEnemy* spawnSmallTank(int type) {
    return type == 2 ? spawnTank02(noOperationCallback, 360, 150, 0, 0, 5) : spawnZakoTank03(noOperationCallback, 360, 150, 0, 0);
}

// The turret ages at which volleys leave in the first 210 frames; Tank02's
// burst takes the age as it is: stage 1 fires at 104 and 200, not at 100.
TEST_F(StillTanks, Tank02AndZakoTank03TurretVolleysByModeRulesAndStage) {
    struct Case {
        const char* name;
        int type;
        int mode;
        unsigned char novice;
        int stage;
        std::vector<int> ages;
        size_t perVolley;
    };
    // The Tank02 bursts in ORIGINAL and TIME ATTACK fall on multiples of 8 near the start of each
    // hundred ages, and the stretch grows with the stage. In stage 1, 104 and 200 are 4 and 0 past
    // a hundred and fire, while 8 is already too late; in stage 3 the burst runs on to 120.
    // UNLIMITED uses multiples of 4 and starts again every 50 ages.
    const Case cases[] = {
        {"Tank02 ORIGINAL stage 1", 2, 1, 0, 1, {104, 200}, 2},
        {"Tank02 ORIGINAL stage 3", 2, 1, 0, 3, {8, 16, 104, 112, 120, 200, 208}, 2},
        {"Tank02 TIME ATTACK stage 5", 2, 3, 0, 5, {8, 16, 24, 32, 104, 112, 120, 128, 136, 200, 208}, 2},
        {"Tank02 ORIGINAL NOVICE stage 3", 2, 1, 1, 3, {100, 200}, 1},
        {"Tank02 UNLIMITED",
         2,
         2,
         0,
         1,
         {4, 8, 12, 16, 20, 24, 52, 56, 60, 64, 68, 72, 100, 104, 108, 112, 116, 120, 124, 152, 156, 160, 164, 168, 172, 200,
          204, 208},
         1},
        {"Tank02 BOOST", 2, 0, 0, 1, {120}, 1},
        {"Tank02 BOOST NOVICE", 2, 0, 1, 1, {120}, 1},
        {"ZakoTank03 ORIGINAL", 3, 1, 0, 5, {16, 32, 48, 64, 80, 96, 112, 128, 144, 160, 176, 192, 208}, 3},
        {"ZakoTank03 ORIGINAL NOVICE", 3, 1, 1, 5, {60, 120, 180}, 3},
        {"ZakoTank03 UNLIMITED", 3, 2, 0, 5, {12, 24, 36, 48, 60, 72, 84, 96, 108, 120, 132, 144, 156, 168, 180, 192, 204}, 6},
        {"ZakoTank03 BOOST", 3, 0, 0, 5, {50, 100, 150, 200}, 3},
        {"ZakoTank03 BOOST NOVICE", 3, 0, 1, 5, {75, 150}, 3},
        {"ZakoTank03 TIME ATTACK: never", 3, 3, 0, 5, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        stageProgress.stageNumber = c.stage;
        // Has to follow startCase(), which sets the world up anew for each case.
        world.ship1.y = 470;
        ASSERT_NE(spawnSmallTank(c.type), nullptr);
        const CMover& turret = world.attachedPartPool.records[0];
        std::vector<int> ages;
        for (int n = 1; n <= 210; ++n) {
            const int serial = serialCounter;
            enemyFrame();
            const size_t fired = bulletsAfter(serial).size();
            if (fired == 0) continue;
            // The age is read after the update, so the lists hold the turret's age at the end of
            // the frame in which the volley left.
            ages.push_back(turret.age);
            EXPECT_EQ(fired, c.perVolley) << "age " << turret.age;
        }
        EXPECT_EQ(ages, c.ages);
    }
}

// The first volley of each kind of shot with the turret pointing straight
// down at the ship (frame 16): muzzles, barrel order, speeds, images, scales.
TEST_F(StillTanks, TurretVolleysLeaveTheirMuzzlesWithTheirSpeedsAndImages) {
    // What one bullet of a volley must look like, in firing order. The scale is the full one,
    // before the factor for a bullet just made.
    struct Shot {
        double dx, dy;  // from the turret
        double speed;
        const int* images;
        double scale;
    };
    struct Case {
        const char* name;
        int type;
        int mode;
        unsigned char novice;
        std::vector<Shot> shots;
    };
    // The turret faces down, so its left barrel is on the right of the picture: left is +7.2,
    // right is -7.2, and the middle barrel sits at -0.6. All three muzzles are 30 - 7.8 = 22.2
    // below the turret.
    const double left = 0.6 * 12, right = -0.6 * 12, centre = -0.6, barrelY = 30 - 0.6 * 13;
    const Case cases[] = {
        {"Tank02 ORIGINAL pair", 2, 1, 0, {{-1, 13, 4.2, bullet09RSlots, 0.8}, {-1, 13, 4.6, bullet09RSlots, 1.0}}},
        {"Tank02 ORIGINAL NOVICE", 2, 1, 1, {{-1, 13, 2.6, bullet09RSlots, 1.0}}},
        {"Tank02 UNLIMITED straight", 2, 2, 0, {{0, 10, 6.0, bullet09BSlots, 0.8}}},
        {"Tank02 BOOST", 2, 0, 0, {{0, 10, 3.0, bullet09BSlots, 1.0}}},
        {"Tank02 BOOST NOVICE", 2, 0, 1, {{0, 10, 2.5, bullet09BSlots, 1.0}}},
        {"ZakoTank03 ORIGINAL: left, right, centre",
         3,
         1,
         0,
         {{left, barrelY, 2.25, bullet09BSlots, 0.75},
          {right, barrelY, 2.25, bullet09BSlots, 0.75},
          {centre, barrelY, 2.25, bullet09BSlots, 0.75}}},
        {"ZakoTank03 UNLIMITED: two rounds",
         3,
         2,
         0,
         {{left, barrelY, 4.6, bullet41Slots, 1.0},
          {right, barrelY, 4.6, bullet41Slots, 1.0},
          {centre, barrelY, 4.6, bullet41Slots, 1.0},
          {left, barrelY, 5.0, bullet41Slots, 1.0},
          {right, barrelY, 5.0, bullet41Slots, 1.0},
          {centre, barrelY, 5.0, bullet41Slots, 1.0}}},
        {"ZakoTank03 BOOST NOVICE", 3, 0, 1, {{left, barrelY, 2.4, bullet42Slots, 1.2}, {right, barrelY, 2.4, bullet42Slots, 1.2}, {centre, barrelY, 2.4, bullet42Slots, 1.2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        stageProgress.stageNumber = 5;
        world.ship1.y = 470;
        ASSERT_NE(spawnSmallTank(c.type), nullptr);
        const CMover& turret = world.attachedPartPool.records[0];
        // The first volley once the turret has turned to face the ship.
        std::vector<const CEnemyBullet*> volley;
        // Volleys fired while the turret is still turning leave at other angles and offsets, so
        // they are passed over until one comes out in a frame that ends with the turret at frame
        // 16.
        for (int n = 1; n <= 400 && volley.empty(); ++n) {
            const int serial = serialCounter;
            enemyFrame();
            if (turret.frame == 16) volley = bulletsAfter(serial);
        }
        // Stops the test on a wrong count, as the loop below uses the same index for both lists.
        ASSERT_EQ(volley.size(), c.shots.size());
        for (size_t k = 0; k < volley.size(); ++k) {
            const CEnemyBullet& b = *volley[k];
            const Shot& e = c.shots[k];
            EXPECT_NEAR(b.x - turret.x, e.dx, 1e-6) << "shot " << k;
            EXPECT_NEAR(b.y - turret.y, e.dy, 1e-6) << "shot " << k;
            EXPECT_DOUBLE_EQ(b.speed, e.speed) << "shot " << k;
            EXPECT_NEAR(b.vx, 0, 1e-6) << "shot " << k;
            EXPECT_NEAR(b.vy, e.speed, 1e-6) << "straight down, shot " << k;
            EXPECT_EQ(b.images, e.images) << "shot " << k;
            // A bullet meant for scale 0.8 starts at 0.8 x 0.0625 = 0.05. It can be checked
            // because the bullets are not updated after they leave.
            EXPECT_DOUBLE_EQ(b.scale, e.scale * 0.0625) << "popping in from a sixteenth, shot " << k;
        }
    }
}

// A destroyed hull leaves the ground mark of its stage at (x, y + 5), one
// layer under the tank; Tank01 picks one of a pair with one random number,
// which a stage without a mark does not draw.
TEST_F(StillTanks, DestroyedTanksMarkTheGroundByStage) {
    using Marks = std::set<const int*>;
    const Marks st01 = {breakMarkSt01S01Slots, breakMarkSt01S02Slots};
    const Marks st05 = {breakMarkSt05S01Slots, breakMarkSt05S02Slots};
    struct Case {
        const char* name;
        int type;
        int stage;
        Marks marks;  // the images seen over the seeds
    };
    const Case cases[] = {
        {"Tank01 stage 1", 1, 1, st01},
        {"Tank01 stage 3", 1, 3, st01},
        {"Tank01 stage 4: none", 1, 4, {}},
        {"Tank01 stage 5", 1, 5, st05},
        {"Tank02 stage 2", 2, 2, {breakMarkSt01S02Slots}},
        {"Tank02 stage 3: none", 2, 3, {}},
        {"Tank02 stage 5", 2, 5, {breakMarkSt05S02Slots}},
        {"ZakoTank03 stage 1", 3, 1, {breakMarkSt05S02Slots}},
        {"ZakoTank03 stage 4", 3, 4, {breakMarkSt05S02Slots}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Marks seen;
        // One seed shows one mark, so the pictures are gathered over 16 seeds. For Tank01 both of
        // a pair must turn up; for the others the set must hold its single mark, or stay empty.
        for (int seed = 1; seed <= 16; ++seed) {
            startCase();
            stageProgress.stageNumber = c.stage;
            world.stage.scroll = 0;
            seedRandom(seed);
            CEnemy* h = c.type == 1   ? spawnTank01(noOperationCallback, 360, 150, 0, 0, 3)
                        : c.type == 2 ? spawnTank02(noOperationCallback, 360, 150, 0, 0, 5)
                                      : spawnZakoTank03(noOperationCallback, 360, 150, 0, 0);
            ASSERT_NE(h, nullptr);
            // Kept before the hit, which releases the hull's record; the mark's layer is measured
            // from it.
            const int layer = h->drawLayer;
            // Calls the destruction directly, without taking the hit points down first.
            h->onHit(h);
            EXPECT_NE(h->state, MOVER_LIVE);
            int marks = 0;
            for (const CMover& m : world.screenFlashPool) {
                if (m.state != MOVER_LIVE) continue;
                marks += 1;
                seen.insert(m.images);
                EXPECT_EQ(m.drawLayer, layer - 1);
                EXPECT_EQ(m.x, 360);
                EXPECT_EQ(m.y, 155);
                EXPECT_EQ(m.scale, 1.0);
            }
            // A stage without a mark passes here with 0; that nothing was left at all is settled
            // by the empty set after the seeds.
            EXPECT_LE(marks, 1);
        }
        EXPECT_EQ(seen, c.marks);
    }
    // Counts the random numbers of the destruction alone: the generator is copied after the spawn,
    // so the spawn's own draws stay out. Both stages use seed 7 and the same tank, which leaves
    // the choice of the mark as the one draw between them.
    auto drawsOfATank01DestroyedIn = [&](int stage) {
        startCase();
        stageProgress.stageNumber = stage;
        seedRandom(7);
        CEnemy* h = spawnTank01(noOperationCallback, 360, 150, 0, 0, 3);
        const RandomGenerator before = randomGenerator;
        h->onHit(h);
        return drawsSince(before);
    };
    EXPECT_EQ(drawsOfATank01DestroyedIn(4), drawsOfATank01DestroyedIn(1) - 1);
}

// A ZakoTank03 turret dies as a whole tank on the turret's record: its own
// score, the stage-5 mark on its layer, then the small blast; the hull smokes.
TEST_F(StillTanks, AZakoTank03TurretDiesAsATankAndLeavesTheHullSmoking) {
    stageProgress.stageNumber = 5;
    world.stage.scroll = 0;
    CEnemy* h = spawnZakoTank03(noOperationCallback, 360, 150, 0, 0);
    ASSERT_NE(h, nullptr);
    // One frame sets the turret on its hull before it is destroyed, since the mark is laid at the
    // turret's place.
    enemyFrame();
    CMover* turret = h->children[TANK_TURRET_SLOT];
    const int before = runningResult.score.low;
    // Hits the turret itself instead of wearing down the hull, so the hull loses its turret and
    // stays alive.
    turret->onHit(turret);
    EXPECT_NE(turret->state, MOVER_LIVE);
    EXPECT_EQ(h->state, MOVER_LIVE);
    EXPECT_EQ(h->pattern, 1);
    // 330 is the turret's own pay; the hull's 1100 would come with the hull's death.
    EXPECT_EQ(runningResult.score.low - before, 330);
    const CMover* mark = nullptr;
    for (const CMover& m : world.screenFlashPool)
        if (m.state == MOVER_LIVE) mark = &m;
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->images, breakMarkSt05S02Slots);
    // The layer is measured from the turret and not from the hull. Its record is released by now,
    // but nothing has taken it again, so its layer and position can still be read.
    EXPECT_EQ(mark->drawLayer, turret->drawLayer - 1);
    EXPECT_EQ(mark->x, turret->x);
}

}  // namespace
