// Blasts and trails: start values, growth and fade schedules, lifetimes,
// full pools; none of them draws a random number.
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/mover/mover.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "support/effects_fixture.hpp"

namespace {

using EffectBlasts = EffectWorld;

// Does nothing on update. GrowthRulesSchedule passes it to spawnBlastWith to show that the start
// brightness of 255 does not depend on which growth rule is given.
void dummyUpdate(CMover*) {}

// The expected lifetimes follow from the fade of 5 per update: a start of 200 lasts 40 updates and
// a start of 100 lasts 20. The pair 1.5 and 1.5000001 pins the limit, with 1.5 itself still on the
// bright side.
TEST_F(EffectBlasts, RingStartValuesAndLifetimes) {
    struct Case {
        int frame;
        double scale;
        // For frame 5 the row with scale 0.7 tells the two possible tests apart: it is drawn at
        // 0.7 * 2.96875 = 2.078125, above 1.5, yet must start at 200 because the argument is below
        // 1.5.
        int brightness;
        int drawnFrame;
        double drawnScale;
        int updates;
    } cases[] = {
        {0, 1.0, 200, 0, 1.0, 40},
        {4, 1.5, 200, 4, 1.5, 40},
        {4, 1.5000001, 100, 4, 1.5000001, 20},
        {5, 0.5, 200, 3, 1.484375, 40},   // the light flash, drawn larger
        {5, 0.7, 200, 3, 0.7 * 2.96875, 40},
        {5, 1.6, 100, 3, 1.6 * 2.96875, 20},  // the brightness test reads the scale argument
    };
    for (const Case& c : cases) {
        // Each case reads the blast from slot 0, so the pool has to be emptied first.
        resetEffectWorld();
        const RandomGenerator before = randomGenerator;
        spawnBlast(c.frame, 18, 300, 240, c.scale);
        CMover* b = &world.effectPool.records[0];
        ASSERT_EQ(b->state, MOVER_LIVE) << c.frame << " " << c.scale;
        EXPECT_EQ(b->brightness, c.brightness) << c.scale;
        EXPECT_EQ(b->frame, c.drawnFrame);
        EXPECT_DOUBLE_EQ(b->scale, c.drawnScale);
        EXPECT_EQ(b->drawLayer, 18);
        EXPECT_EQ(b->images, ringImages);
        EXPECT_EQ(b->onDraw, drawAdditiveMoverFrame);
        b->onUpdate(b);
        EXPECT_DOUBLE_EQ(b->scale, c.drawnScale * 1.02) << "grows 2 % a frame";
        EXPECT_EQ(b->brightness, c.brightness - 5);
        // The added 1 is the update already made by hand above.
        EXPECT_EQ(updatesUntilReleased(b) + 1, c.updates) << c.scale;
        EXPECT_EQ(drawsSince(before), 0);
    }
}

TEST_F(EffectBlasts, GrowthRulesSchedule) {
    // This rule keeps its current growth factor in frictionX: the first update multiplies the
    // scale by 2.2, so 0.3 becomes 0.66, and the second uses 1.4.
    spawnBlastWith(4, 19, blastGrowFast, 300, 240, 0.3);
    CMover* fast = &world.effectPool.records[0];
    EXPECT_EQ(fast->brightness, 255);
    EXPECT_EQ(fast->onUpdate, blastGrowFast);
    fast->onUpdate(fast);
    EXPECT_DOUBLE_EQ(fast->frictionX, 2.2);
    EXPECT_DOUBLE_EQ(fast->scale, 0.66);
    EXPECT_EQ(fast->age, 2) << "two motion steps a frame";
    EXPECT_EQ(fast->brightness, 255) << "no fade while growth is 1.5 or more";
    fast->onUpdate(fast);
    EXPECT_DOUBLE_EQ(fast->frictionX, 1.4);
    EXPECT_EQ(fast->brightness, 235);
    // The first update does not fade and later ones take 20 each. After 12 fading updates 255 is
    // down to 15, and the 13th takes it below zero, which makes 14 updates in all.
    EXPECT_EQ(updatesUntilReleased(fast) + 2, 14) << "released in its 14th update";

    spawnBlastWith(3, 19, blastGrowSlow, 300, 240, 1.0);
    // The new blast is expected in slot 1 although the one in slot 0 has just been released, and
    // the next spawn in slot 2.
    CMover* slow = &world.effectPool.records[1];
    const double factors[] = {2.0, 4.0 / 3.0, 1.2};
    for (double g : factors) {
        slow->onUpdate(slow);
        EXPECT_DOUBLE_EQ(slow->frictionX, g);
        EXPECT_EQ(slow->brightness, 255) << "no fade in the first three updates";
    }
    // The fourth update is the first that fades, by 5.
    slow->onUpdate(slow);
    EXPECT_EQ(slow->brightness, 250);

    spawnBlastWith(4, 19, dummyUpdate, 300, 240, 9.0);
    EXPECT_EQ(world.effectPool.records[2].brightness, 255) << "whatever the scale";
}

// A fast-growing blast runs two motion steps per update and each step adds the pan, so a pan of 1
// moves it from 300 to 302, while a plain blast reaches 301.
TEST_F(EffectBlasts, StagePansMoveAGrowingBlastTwiceAFrame) {
    world.stage.panSpeedA = 1.0;
    spawnBlastWith(4, 19, blastGrowFast, 300, 240, 0.3);
    spawnBlast(0, 19, 300, 240, 0.3);
    CMover* twice = &world.effectPool.records[0];
    CMover* once = &world.effectPool.records[1];
    twice->onUpdate(twice);
    once->onUpdate(once);
    EXPECT_DOUBLE_EQ(twice->x, 302);
    EXPECT_DOUBLE_EQ(once->x, 301);
}

TEST_F(EffectBlasts, TrailsGrowShrinkAndFade) {
    spawnStarTrail(6, 300, 240);
    CMover* star = &world.effectOverflowPool.records[0];
    ASSERT_EQ(star->state, MOVER_LIVE);
    EXPECT_EQ(star->images, itemLightSlots);
    EXPECT_EQ(star->frame, 6);
    EXPECT_EQ(star->brightness, 150);
    EXPECT_EQ(star->drawLayer, 17);
    // Six updates are the whole growth phase; the sixth must also have switched the update rule to
    // the shrinking one.
    for (int i = 0; i < 6; ++i) star->onUpdate(star);
    EXPECT_NEAR(star->scale, 1.2, 1e-12);
    EXPECT_EQ(star->onUpdate, updateTrailShrink);
    EXPECT_EQ(updatesUntilReleased(star), 6) << "live for 12 updates";

    CMover shot;
    // The start scale is the shot's speed divided by 20 with a ceiling of 1: speed 30 would give
    // 1.5 and is capped, while speed 10 further down gives 0.5.
    shot.speed = 30;
    shot.angle = 1.25;
    spawnShotTrail(300, 240, &shot);
    CMover* smoke = &world.trailPool.records[0];
    EXPECT_DOUBLE_EQ(smoke->scale, 1.0) << "1.5 capped";
    EXPECT_EQ(smoke->onDraw, drawAdditiveMoverFrame);
    smoke->onUpdate(smoke);
    EXPECT_EQ(smoke->onDraw, drawTranslucentMoverFrameRotated);
    EXPECT_DOUBLE_EQ(smoke->angle, 1.25);
    // Alpha counts transparency here, rising by 15 per update: 16 updates reach 240 and the 17th
    // reaches 255, where the smoke is released.
    EXPECT_EQ(smoke->alpha, 15);
    EXPECT_EQ(updatesUntilReleased(smoke) + 1, 17) << "released in its 17th update";
    shot.speed = 10;
    spawnShotTrail(300, 240, &shot);
    // The first smoke record has been released by now, so the new one is looked up by state
    // instead of by a fixed slot.
    EXPECT_DOUBLE_EQ(firstLive(world.trailPool)->scale, 0.5);

    spawnGaugeSpark(600, 20, world.uiTaskPool);
    CMover* spark = &world.uiTaskPool.records[0];
    EXPECT_EQ(spark->drawLayer, 22);
    EXPECT_EQ(spark->frame, 4);
    for (int i = 0; i < 6; ++i) {
        spark->onUpdate(spark);
        EXPECT_EQ(spark->age, 0) << "the gauge spark grows without a motion step";
    }
    EXPECT_EQ(spark->onUpdate, updateTrailShrink);
}

TEST_F(EffectBlasts, FullPoolsDropTheEffectSilently) {
    fillPool(world.effectPool);
    fillPool(world.effectOverflowPool);
    fillPool(world.trailPool);
    fillPool(world.uiTaskPool);
    // Read after the pools are filled, so that the comparison covers the five spawners alone. An
    // unchanged counter shows that a spawner without a free record does not use up a serial.
    const int serial = serialCounter;
    CMover shot;
    spawnBlast(0, 18, 300, 240, 1.0);
    spawnBlastWith(4, 18, blastGrowFast, 300, 240, 1.0);
    spawnStarTrail(0, 300, 240);
    spawnShotTrail(300, 240, &shot);
    spawnGaugeSpark(300, 240, world.uiTaskPool);
    EXPECT_EQ(serialCounter, serial);
}

}  // namespace
