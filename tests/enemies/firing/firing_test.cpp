/*
 * Calls the fire and flash functions directly on a hand-prepared shooter or parent, so that no
 * enemy's own update decides when a shot comes, then reads what they left in the shared world's
 * pools. Bullets and some flashes are found by their position in the pool, which only works while
 * the pool starts empty; loops over cases therefore reset the world or free the records first.
 * Flashes and glows are then stepped by hand through onUpdate to check how they follow their
 * parent, grow, fade and end.
 */
#include <cmath>

#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"

namespace {

using FiringCalls = EnemyWorld;

// Radians in the range -pi to pi. Since y grows downwards, a positive angle points down and pi/2
// is straight down.
double bulletAngle(const CMover& b) { return std::atan2(b.vy, b.vx); }

// The first bullet lies half the fan's width before the centre and the others follow in steps of
// the spacing. With 5 bullets at 0.1 the first is at 1.0 - 2 x 0.1 = 0.8. An even count has no
// bullet on the centre itself: 2 bullets at 0.2 go to 0.9 and 1.1.
TEST_F(FiringCalls, FansSpreadEvenlyAboutTheCentreEachBulletWithItsFlash) {
    struct Case {
        int count;
        double spacing;
        std::vector<double> angles;
    };
    const double c = 1.0;
    const Case cases[] = {
        {0, 0.2, {}},
        {1, 0.2, {c}},
        {2, 0.2, {c - 0.1, c + 0.1}},
        {5, 0.1, {c - 0.2, c - 0.1, c, c + 0.1, c + 0.2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.count);
        // Empties the pools, so that record i below is bullet i of this fan and not one left by
        // the case before.
        resetEnemyWorld();
        playSession.gameMode = GAME_MODE_TIME_ATTACK;
        CMover* shooter = &world.smallEnemyPool.records[0];
        fireBulletFan(bullet09RSlots, 1, FLASH_BLUE, shooter, 0, 300, 100, c, 2.0, k.spacing, 1.5, 1.0, 6, k.count);
        // Both counts are asserted because the loop below reads that many records by index; with
        // fewer live ones it would compare unused records.
        ASSERT_EQ(liveRecords(world.bulletPoolA), k.count);
        ASSERT_EQ(liveRecords(world.muzzleFlashPool), k.count) << "a fan of 0 shows no flash";
        for (int i = 0; i < k.count; ++i) {
            EXPECT_NEAR(bulletAngle(world.bulletPoolA.records[i]), k.angles[i], 1e-12);
            const CMover& flash = world.muzzleFlashPool.records[i];
            EXPECT_EQ(flash.frame, FLASH_BLUE);
            EXPECT_EQ(flash.parent, shooter);
            // The flash's picture is turned a quarter turn from the bullet's direction. The
            // constant is pi/2 rounded to single precision, about 4e-8 above the double value, and
            // EXPECT_DOUBLE_EQ would reject the exact one.
            EXPECT_DOUBLE_EQ(flash.angle, k.angles[i] + 1.5707963705062866);
            // Bullet and flash alternate in the serial order.
            EXPECT_EQ(flash.serial, world.bulletPoolA.records[i].serial + 1);
        }
    }
}

// With no ship to aim at, the angle falls back to 0, so the whole speed of 3.0 goes into vx.
TEST_F(FiringCalls, AimedBulletWithoutATargetGoesRight) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    CMover* shooter = &world.smallEnemyPool.records[0];
    shooter->aimShip = nullptr;
    fireAimedBullet(shooter, 300, 100, 3.0, 1.5, 1.0);
    const CEnemyBullet& b = world.bulletPoolA.records[0];
    ASSERT_EQ(b.state, MOVER_LIVE);
    EXPECT_DOUBLE_EQ(b.vx, 3.0);
    EXPECT_DOUBLE_EQ(b.vy, 0.0);
    EXPECT_EQ(b.images, bullet09RSlots);
    EXPECT_EQ(b.frameCount, 6);

    shooter->aimShip = &world.ship1;  // at (360, 400): straight below-right
    // The first bullet was never updated and still holds its record, so this one lands in record
    // 1. From (360, 100) to the ship the difference is (0, 300), an angle of pi/2.
    fireAimedBullet(shooter, 360, 100, 3.0, 1.5, 1.0);
    EXPECT_NEAR(bulletAngle(world.bulletPoolA.records[1]), std::atan2(300.0, 0.0), 1e-12);
}

TEST_F(FiringCalls, MuzzleFlashRidesWithItsShooterAndFadesInTenUpdates) {
    CMover* shooter = &world.smallEnemyPool.records[0];
    shooter->vx = 2;
    shooter->vy = -1;
    world.stage.panSpeedA = 3;
    spawnMuzzleFlash(FLASH_RED, shooter, 300, 200, 0, 1.0);
    CMover* f = firstLiveRecord(world.muzzleFlashPool);
    ASSERT_NE(f, nullptr);
    // One update moves the flash by the shooter's velocity, read from the shooter itself: x 300 +
    // 2, y 200 - 1.
    f->onUpdate(f);
    EXPECT_DOUBLE_EQ(f->x, 300 + 3 - 3 + 2) << "the scripted pan cancels, the shooter's velocity stays";
    EXPECT_DOUBLE_EQ(f->y, 199);
    EXPECT_EQ(f->brightness, 230);  // floor(0.9 x 255 + 0.5)
    // Counted on top of the update above, so the flash lasts eleven in all: 0.8 to the tenth power
    // is still 0.107, to the eleventh 0.086.
    EXPECT_EQ(updatesUntilReleased(f), 10) << "0.8 to the eleventh power is the first below 0.1";
}

// The break state is read when a flash is spawned. The first flash keeps scale 1.0 and brightness
// 80 although break is on by the time it is checked.
TEST_F(FiringCalls, ShotFlashesOfThePlayerGrowInBreak) {
    world.ship1.breakState = BREAK_OFF;
    CMover* plain = spawnShipShotFlash(FLASH_GREEN, 270, 300, 300, 1.0, &world.ship1);
    world.ship1.breakState = BREAK_ON;
    CMover* inBreak = spawnShipShotFlash(FLASH_GREEN, 270, 300, 300, 1.0, &world.ship1);
    CMover* option = spawnOptionShotFlash(FLASH_GREEN, 300, 300, 0.5, 1.0, &world.ship1);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(inBreak, nullptr);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(plain->brightness, 80);
    EXPECT_DOUBLE_EQ(plain->scale, 1.0);
    EXPECT_EQ(inBreak->brightness, 100);
    EXPECT_DOUBLE_EQ(inBreak->scale, 1.2);
    // The 270 degrees passed in plus the quarter turn of the picture.
    EXPECT_DOUBLE_EQ(inBreak->angle, degreeToRadian(360));
    EXPECT_EQ(option->brightness, 64);
    EXPECT_DOUBLE_EQ(option->scale, 1.2);
    EXPECT_EQ(option->aimShip, &world.ship1);
    // With no free record left in the pool the spawn returns null, so callers must be ready for
    // that.
    fillPool(world.flashPool);
    EXPECT_EQ(spawnAttachedFlash(FLASH_RED, &world.ship1, 0, 0, 0, 1.0), nullptr);
}

TEST_F(FiringCalls, ChargeGlowGrowsFlickersAndDiesWithItsParent) {
    CMover* parent = &world.enemyPartPool.records[0];
    // The parent has no image table, so the glow uses the plain offset passed to it: 300 + 5 and
    // 200 - 7.
    initMoverAt(parent, nullptr, 300, 200, 0, 0);
    parent->hp = 10;
    spawnChargeGlow(145, 5, -7, 1.6, 0, parent);
    CMover* g = firstLiveRecord(world.attachedEffectPool);
    ASSERT_NE(g, nullptr);
    int passedAt = 0;
    for (int n = 1; n <= 111; ++n) g->onUpdate(g);
    EXPECT_LT(g->scale, 1.6) << "still growing on its 111th update";
    // Growth ends on update 112. From then on the scale may vary between 1.6 and 1.6 x 1.1 = 1.76,
    // hence a range and not one value.
    g->onUpdate(g);
    passedAt = 112;
    EXPECT_GE(g->scale, 1.6);
    EXPECT_LE(g->scale, 1.6 * 1.1) << "passed its size on update " << passedAt << ": it flickers up to 1.76";
    EXPECT_DOUBLE_EQ(g->x, 305);
    EXPECT_DOUBLE_EQ(g->y, 193);

    // A copy of the generator's state, from which drawsSince counts the random numbers taken.
    const RandomGenerator before = randomGenerator;
    parent->hp = 0;  // destroyed: gone before any draw or spark of the frame
    // Taken as a baseline, since the updates so far may have left sparks alive in this pool.
    const int sparks = liveRecords(world.flashPool);
    g->onUpdate(g);
    EXPECT_EQ(g->state, MOVER_RELEASED);
    EXPECT_EQ(drawsSince(before), 0);
    EXPECT_EQ(liveRecords(world.flashPool), sparks);
}

// Cannons whose sheets put the glow at their own muzzles: the glow's serial
// picks the muzzle, the parent's direction frame the row.
TEST_F(FiringCalls, ChargeGlowsSitOnTheMuzzlesTheirSerialPicks) {
    struct Case {
        const char* name;
        const int* images;
        int frame;
        double partOffsetY;
        double expected[4][2];  // by glow serial mod 4
    };
    const Case cases[] = {
        // Muzzle 2 for an even serial, muzzle 1 for an odd one, less the cannon's offset on its boss.
        {"stage-3 cannon, frame 0", stage03MiddleBossMainCannonSlots, 0, 8,
         {{26, -60}, {-28, -60}, {26, -60}, {-28, -60}}},
        {"stage-3 cannon, frame 13", stage03MiddleBossMainCannonSlots, 13, 8,
         {{-77, 94}, {-31, 120}, {-77, 94}, {-31, 120}}},
        // Upper and lower point of the first barrel, then of the mirrored second (frame 32 - f).
        {"mini cannon, frame 5", mapCannonMiniCannonSlots, 5, 0, {{-45, -14}, {-45, 4}, {-33, -34}, {-33, -16}}},
        {"mini cannon, frame 0 mirrors onto itself", mapCannonMiniCannonSlots, 0, 0,
         {{-14, -39}, {-14, -21}, {14, -39}, {14, -21}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is not reset between cases, so the glows of the case before must be freed by
        // hand or they would be checked against this case's table.
        for (CMover& r : world.attachedEffectPool) r.state = MOVER_FREE;
        CMover* parent = &world.enemyPartPool.records[0];
        initMoverAt(parent, c.images, 300, 200, 0, 0);
        parent->hp = 10;
        parent->frame = c.frame;
        // For this part frictionY carries the offset on its boss, which the glow subtracts from
        // the muzzle position.
        parent->frictionY = c.partOffsetY;
        for (int k = 0; k < 4; ++k) spawnChargeGlow(60, 5, -7, 1.0, 0, parent);
        for (CMover& g : world.attachedEffectPool) {
            if (g.state != MOVER_LIVE) continue;
            g.onUpdate(&g);
            // Taken from the glow's own serial and not from k, because the serial counter runs on
            // from case to case.
            const int point = g.serial % 4;
            // The offset (5, -7) given at the spawn plays no part here: these image tables replace
            // it. For mini cannon frame 5 and serial mod 4 = 2 the glow sits at (300 - 33, 200 -
            // 34) = (267, 166).
            EXPECT_DOUBLE_EQ(g.x, 300 + c.expected[point][0]) << "serial mod 4 = " << point;
            EXPECT_DOUBLE_EQ(g.y, 200 + c.expected[point][1]) << "serial mod 4 = " << point;
        }
        EXPECT_EQ(liveRecords(world.attachedEffectPool), 4);
    }
}

}  // namespace
