// Colour fades, drop shadows and owner followers: when a fade ends and what
// it forces, where a shadow lies, and how a shadow notices that its object's
// record now holds another object.
#include "core/draw/draw.hpp"
#include "core/mover/mover.hpp"
#include "core/world/world.hpp"
#include "support/effects_fixture.hpp"

namespace {

using Shadows = EffectWorld;

// Used for its address: the tests check that a shadow points at this table and never look at its
// entries.
int shadowImages[4];

// Takes a record from the effect pool and gives it what a shadow reads from its object: a height,
// an image table and a frame. The height and shadow fields are written after initMoverAt, the
// order the record reuse test follows as well.
CMover* flyingObject(double x, double y, double height) {
    CMover* m = allocateFromPool(false, world, world.effectPool);
    initMoverAt(m, nullptr, x, y, 0, 0);
    m->height = height;
    m->shadowImages = shadowImages;
    m->shadowFrame = 3;
    return m;
}

// A fade ends when its level leaves the range or its duration runs out, whichever is first. From 0
// in steps of 5 the level is 255 after 51 updates and the count is 52; from 10 in steps of -5 it
// passes 5 and 0, is below 0 after three updates, and the count is 4. At speed 0 the level stays
// at 128, so the duration of 30 decides.
TEST_F(Shadows, ColourFadeEndsByLevelOrDuration) {
    struct Case {
        const char* name;
        int start, duration;
        double speed;
        int updates;
    } cases[] = {
        {"clears up before its duration", 0, 100, 5, 52},
        {"speed 0 lasts its duration", 128, 30, 0, 30},
        {"coloured in, then below 0", 10, 100, -5, 4},
    };
    for (const Case& c : cases) {
        resetEffectWorld();
        spawnColourFade(0x102030, c.start, 22, c.duration, 0, c.speed);
        CMover* f = &world.shadowPool.records[0];
        // The fade keeps its colour in the frame field, not an image index.
        EXPECT_EQ(f->frame, 0x102030);
        EXPECT_EQ(updatesUntilReleased(f), c.updates) << c.name;
    }
}

TEST_F(Shadows, ColourFadeForcesTheStrongSlowMotionWhileItLives) {
    clearSlowMotionState();
    spawnColourFade(0, 0, 22, 10, 0, 1);
    world.shadowPool.records[0].onUpdate(&world.shadowPool.records[0]);
    EXPECT_EQ(slowMotion.forcedSlowMotion, 0.0);
    // The fifth argument is now 1, which makes the fade force slow motion from its update. The
    // first fade is still live in record 0, so this one sits in record 1.
    spawnColourFade(0, 0, 22, 10, 1, 1);
    world.shadowPool.records[1].onUpdate(&world.shadowPool.records[1]);
    EXPECT_EQ(slowMotion.forcedSlowMotion, 999999.0);
    EXPECT_EQ(slowMotion.slowMotionVeto, 999999.0);
    EXPECT_EQ(slowMotion.bulletLoad, 999999.0);
    // The forced values are global and would otherwise carry over into later tests.
    clearSlowMotionState();
}

// The shadow moves right by the height and down by twice the height: height 2.5 puts the shadow of
// an object at (300, 200) at (302.5, 205).
TEST_F(Shadows, ShadowLiesAsFarAsTheObjectIsHigh) {
    struct Case {
        double height, dx, dy;
    } cases[] = {{0, 0, 0}, {10, 10, 20}, {2.5, 2.5, 5}};
    for (const Case& c : cases) {
        resetEffectWorld();
        CMover* object = flyingObject(300, 200, c.height);
        spawnShadow(object, 5, 0, 1.0);
        CMover* s = &world.shadowPool.records[0];
        EXPECT_EQ(object->shadow, s);
        // The shared serial ties the shadow to this object and not just to its record, which can
        // be taken over by another one.
        EXPECT_EQ(s->serial, object->serial);
        s->onUpdate(s);
        EXPECT_DOUBLE_EQ(s->x, 300 + c.dx);
        EXPECT_DOUBLE_EQ(s->y, 200 + c.dy);
        EXPECT_EQ(s->frame, 3);
        EXPECT_EQ(s->images, shadowImages);
    }
}

// The old shadow still points at the record, which now holds a new object at (100, 100). It has to
// drop out on its own update, while the new object gets a shadow of its own in another record.
TEST_F(Shadows, AReusedRecordLosesTheOldShadow) {
    CMover* object = flyingObject(300, 200, 4);
    spawnShadow(object, 5, 0, 1.0);
    CMover* old = &world.shadowPool.records[0];
    // The object dies and its record is taken by a new object in the same frame.
    initMoverAt(object, nullptr, 100, 100, 0, 0);
    object->shadowImages = shadowImages;
    spawnShadow(object, 5, 0, 1.0);
    old->onUpdate(old);
    EXPECT_NE(old->state, MOVER_LIVE);
    CMover* fresh = object->shadow;
    ASSERT_NE(fresh, old);
    fresh->onUpdate(fresh);
    EXPECT_EQ(fresh->state, MOVER_LIVE);
    // Releasing the object is enough: its shadow goes on its next update, with no call from the
    // object.
    object->state = MOVER_RELEASED;
    fresh->onUpdate(fresh);
    EXPECT_NE(fresh->state, MOVER_LIVE);
}

// The ship's shadow lies at (300 + 30, 300 + 60) = (330, 360). The option is 20 right of and 10
// above the ship, and the follower scales that distance by 0.5, so it ends at (340, 355). The
// height is the ship's, since the option's own is 0.
TEST_F(Shadows, ShipShadowAndOwnerFollower) {
    world.ship1.x = 300;
    world.ship1.y = 300;
    world.ship1.height = 30;
    world.ship1.state = MOVER_LIVE;
    world.ship1.shadowImages = shadowImages;
    spawnShadow(&world.ship1, 0, 0, 1.0);
    CMover* shipShadow = &world.shadowPool.records[0];
    EXPECT_EQ(shipShadow->drawLayer, 17);
    EXPECT_EQ(shipShadow->onDraw, drawShipShadow);
    EXPECT_EQ(shipShadow->aimShip, &world.ship1);

    CMover* option = flyingObject(320, 290, 0);
    option->aimShip = &world.ship1;
    spawnOwnerFollower(option, 0.5);
    spawnOwnerFollower(option, 0.5);
    // The two live records are the ship's shadow and the one follower.
    EXPECT_EQ(liveCount(world.shadowPool), 2) << "a second follower for a live one does nothing";
    CMover* f = option->shadow;
    f->onUpdate(f);
    EXPECT_DOUBLE_EQ(f->x, 300 + 30 + 20 * 0.5);
    EXPECT_DOUBLE_EQ(f->y, 300 + 60 - 10 * 0.5);
    EXPECT_EQ(f->drawLayer, 17);
}

}  // namespace
