// Electric sparks: the record each spawner takes (pool by the serial counter,
// highest free index, fall-backs), the one or two draws by style, full pools,
// colours, and the ride with the parent.
#include <functional>

#include "assets/groups/groups.hpp"
#include "support/effects_fixture.hpp"
#include "player/ship/ship.hpp"

namespace {

using ElectricSparks = EffectWorld;

// One row of the pool table. setUp runs after the world reset and before the spawn, and expected
// names the exact record that must be taken, so a spark landing in the right pool at the wrong
// index also fails.
struct Case {
    const char* name;
    std::function<void()> setUp;
    std::function<void()> spawn;
    std::function<CMover*()> expected;  // null: nothing spawned
};

TEST_F(ElectricSparks, PoolChoiceAndDrawsByStyle) {
    // The lambdas capture this object by reference, so it must outlive the table and the loop that
    // runs it.
    CMover parent;
    const Case cases[] = {
        {"from pools: the last effect record", [] {}, [&] { spawnEffectFromPools(1, 18, &parent, 300, 240, 1, 0); },
         [] { return &world.effectPool.records[511]; }},
        {"from pools: the highest free one", [] { world.effectPool.records[511].state = MOVER_LIVE; },
         [&] { spawnEffectFromPools(1, 18, &parent, 300, 240, 1, 0); },
         [] { return &world.effectPool.records[510]; }},
        {"from pools: overflow when full", [] { fillPool(world.effectPool); },
         [&] { spawnEffectFromPools(1, 18, &parent, 300, 240, 1, 0); },
         [] { return &world.effectOverflowPool.records[767]; }},
        {"from pools: both full",
         [] {
             // Nothing is spawned even though the stage sprite pool is still empty: this spawner
             // has just the one fallback.
             fillPool(world.effectPool);
             fillPool(world.effectOverflowPool);
         },
         [&] { spawnEffectFromPools(1, 18, &parent, 300, 240, 1, 0); }, [] { return nullptr; }},
        {"rotating: serial 0 mod 3", [] { serialCounter = 9; }, [] { spawnRotatingEffect(3, 300, 240, 1, 0); },
         [] { return &world.effectPool.records[511]; }},
        {"rotating: serial 1 mod 3", [] { serialCounter = 10; }, [] { spawnRotatingEffect(3, 300, 240, 1, 0); },
         [] { return &world.effectOverflowPool.records[767]; }},
        {"rotating: serial 2 mod 3", [] { serialCounter = 11; }, [] { spawnRotatingEffect(3, 300, 240, 1, 0); },
         [] { return &world.stageSpritePool.records[127]; }},
        {"rotating: stage sprites full",
         [] {
             // 11 mod 3 is 2, which selects the stage sprites; when they are full the spark goes
             // to overflow, not to the empty effect pool.
             serialCounter = 11;
             fillPool(world.stageSpritePool);
         },
         [] { spawnRotatingEffect(3, 300, 240, 1, 0); }, [] { return &world.effectOverflowPool.records[767]; }},
        {"rotating: effect pool full",
         [] {
             serialCounter = 9;
             fillPool(world.effectPool);
         },
         [] { spawnRotatingEffect(3, 300, 240, 1, 0); }, [] { return &world.effectOverflowPool.records[767]; }},
        {"rotating: both full",
         [] {
             // The effect pool is free here and still isn't tried, so a rotating spark is dropped
             // once its chosen pool and overflow are both full.
             serialCounter = 11;
             fillPool(world.stageSpritePool);
             fillPool(world.effectOverflowPool);
         },
         [] { spawnRotatingEffect(3, 300, 240, 1, 0); }, [] { return nullptr; }},
        {"break: the last muzzle-flash record", [] {},
         [] { spawnBreakEffect(&world.ship1, 300, 240, 1, 0); }, [] { return &world.muzzleFlashPool.records[511]; }},
        {"break: full", [] { fillPool(world.muzzleFlashPool); },
         [] { spawnBreakEffect(&world.ship1, 300, 240, 1, 0); }, [] { return nullptr; }},
        {"alternating: even serial, first menu sprite", [] { serialCounter = 4; },
         [&] { spawnAlternatingEffect(&parent, 300, 240, 1, 0); },
         [] { return &world.menuSpritePool.records[0]; }},
        {"alternating: odd serial, last muzzle flash", [] { serialCounter = 5; },
         [&] { spawnAlternatingEffect(&parent, 300, 240, 1, 0); },
         [] { return &world.muzzleFlashPool.records[511]; }},
        {"alternating: even serial, menu sprites full",
         [] {
             // An even serial commits the spark to the menu sprites. There is no switch to the
             // muzzle flashes, although they have space.
             serialCounter = 4;
             fillPool(world.menuSpritePool);
         },
         [&] { spawnAlternatingEffect(&parent, 300, 240, 1, 0); }, [] { return nullptr; }},
    };
    // Over many seeds both styles come up; the draws follow the style each time.
    for (const Case& c : cases) {
        int style1 = 0;
        int style2 = 0;
        for (std::uint32_t seed = 1; seed <= 24; ++seed) {
            // The order matters: the reset would undo setUp, and seeding last makes the style
            // depend on the seed alone. The serial is read after setUp because several rows set
            // it.
            resetEffectWorld();
            c.setUp();
            seedRandom(seed);
            const int serial = serialCounter;
            const RandomGenerator before = randomGenerator;
            c.spawn();
            CMover* expected = c.expected();
            const int draws = drawsSince(before);
            if (expected == nullptr) {
                // A refused spawn must leave no trace. If it drew a number or advanced the serial,
                // full pools would change later random results and pool choices.
                EXPECT_EQ(draws, 0) << c.name;
                EXPECT_EQ(serialCounter, serial) << c.name;
                continue;
            }
            ASSERT_EQ(expected->state, MOVER_LIVE) << c.name;
            ASSERT_EQ(expected->serial, serial + 1) << c.name;
            // The frame count of 14 identifies style 1, which uses a second draw; style 2 uses
            // one. The draw count, scale and draw callback all follow from this choice.
            const bool first = expected->frameCount == 14;
            (first ? style1 : style2) += 1;
            EXPECT_EQ(draws, first ? 2 : 1) << c.name;
            EXPECT_EQ(expected->alpha, 100);
            EXPECT_EQ(expected->onDraw, first ? drawElectricSparkStyle1 : drawElectricSparkStyle2) << c.name;
        }
        // Without these tallies the loop could pass with one style never appearing. Rows that
        // expect nothing skip them, since they never reach the counting.
        if (c.expected() != nullptr) {
            EXPECT_GT(style1, 0) << c.name;
            EXPECT_GT(style2, 0) << c.name;
        }
    }
}

// Each successful spawn raises the serial by one, so two in a row have opposite parity and use
// both pools whatever the starting value. A null parent is accepted.
TEST_F(ElectricSparks, TwoAlternatingSparksInARowLandInDifferentPools) {
    spawnAlternatingEffect(nullptr, 300, 240, 1, 0);
    spawnAlternatingEffect(nullptr, 300, 240, 1, 0);
    EXPECT_EQ(liveCount(world.menuSpritePool), 1);
    EXPECT_EQ(liveCount(world.muzzleFlashPool), 1);
}

TEST_F(ElectricSparks, ColoursScalesAndStartFrames) {
    struct ColourCase {
        int variant;
        const int* style1;
        const int* style2;
    } colours[] = {
        {1, biribiri01RedSlots, biribiri02RedSlots},
        {2, biribiri01GreenSlots, biribiri02GreenSlots},
        {3, biribiri01BlueSlots, biribiri02BlueSlots},
        {5, biribiri01YellowSlots, biribiri02YellowSlots},
    };
    for (const ColourCase& c : colours) {
        for (std::uint32_t seed = 1; seed <= 12; ++seed) {
            resetEffectWorld();
            seedRandom(seed);
            spawnEffectFromPools(c.variant, 17, nullptr, 300, 240, 2.0, 0.5);
            const CMover& a = world.effectPool.records[511];
            const bool first = a.frameCount == 14;
            EXPECT_EQ(a.images, first ? c.style1 : c.style2);
            // Style 1 is drawn larger than requested: 2.0 * 1.8 + 0.2 = 3.8.
            EXPECT_DOUBLE_EQ(a.scale, first ? 2.0 * 1.8 + 0.2 : 2.0);
            EXPECT_DOUBLE_EQ(a.angle, 0.5);
            EXPECT_EQ(a.brightness, 255);
            EXPECT_EQ(a.drawLayer, 17);
            spawnRotatingEffect(c.variant, 300, 240, 2.0, 0.5);
            // The rotating spark's pool depends on the serial, so its record has to be found. If
            // 510 is still the highest free effect record, the spark went to overflow; otherwise
            // it took 510. The stage sprite pool isn't searched, and a spark there would stop at
            // the null check.
            CMover* r = findFreeFromEnd(world.effectPool) == &world.effectPool.records[510]
                            ? firstLive(world.effectOverflowPool)
                            : &world.effectPool.records[510];
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->drawLayer, 20);
            // Variant 2 is dimmed to 150 by the rotating spawner only; the pool spawner above
            // gives it the full 255.
            EXPECT_EQ(r->brightness, c.variant == 2 ? 150 : 255);
            EXPECT_EQ(r->parent, nullptr);
        }
    }
    const struct {
        int type;
        const int* style1;
        const int* style2;
    } ships[] = {
        {SHIP_TYPE_I, biribiri01RedSlots, biribiri02RedSlots},
        {SHIP_TYPE_II, biribiri01BlueSlots, biribiri02BlueSlots},
        {SHIP_TYPE_III, biribiri01YellowSlots, biribiri02YellowSlots},
        {SHIP_TYPE_Z, biribiri01RedSlots, biribiri02RedSlots},
    };
    const int savedType = world.ship1.shipType;
    for (const auto& s : ships) {
        resetEffectWorld();
        world.ship1.shipType = static_cast<ShipType>(s.type);
        spawnBreakEffect(&world.ship1, 300, 240, 1, 0);
        const CMover& b = world.muzzleFlashPool.records[511];
        EXPECT_EQ(b.images, b.frameCount == 14 ? s.style1 : s.style2);
        EXPECT_EQ(b.frame, -1) << "shows nothing until its first animation step";
        EXPECT_EQ(b.parent, &world.ship1);
    }
    world.ship1.shipType = static_cast<ShipType>(savedType);
}

TEST_F(ElectricSparks, RideWithTheParentAndEndWithTheAnimation) {
    CMover parent;
    parent.vx = 3;
    parent.vy = -2;
    world.stage.panSpeedA = 1;
    spawnEffectFromPools(2, 18, &parent, 300, 240, 1, 0);
    CMover* s = &world.effectPool.records[511];
    s->onUpdate(s);
    // 300 + 3 from the parent + 1 from the stage pan gives 304, while y only takes the parent's
    // -2.
    EXPECT_DOUBLE_EQ(s->x, 304) << "pan and parent";
    EXPECT_DOUBLE_EQ(s->y, 238);
    // Released as it stands on its last frame, one count before the next step.
    const int step = static_cast<int>(s->animSpeed);
    // The style is left to chance, so the lifetime is computed from the record. Fourteen frames at
    // a step of 2, for example, would give 13 * 2 + 1 = 27 updates. The + 1 counts the update
    // already made above.
    EXPECT_EQ(updatesUntilReleased(s) + 1, (s->frameCount - 1) * step + step - 1);

    // An odd serial sends the alternating spark to the muzzle flashes. Its first update moves it
    // by the parent's 3 alone, unlike the pool spark, which also took the pan.
    serialCounter = 1;
    spawnAlternatingEffect(&parent, 300, 240, 1, 0);
    CMover* alt = &world.muzzleFlashPool.records[511];
    alt->onUpdate(alt);
    EXPECT_DOUBLE_EQ(alt->x, 303) << "the first pan is taken back";

    // A one-frame table ends in its first update.
    spawnEffectFromPools(2, 18, nullptr, 300, 240, 1, 0);
    // Records are taken from the highest free index downward, so the one just above the next free
    // record is the spark spawned last, wherever the earlier one stood.
    CMover* one = findFreeFromEnd(world.effectPool) + 1;
    one->framesPerCycle = one->frameCount = 1;
    one->animSpeed = 1;
    EXPECT_EQ(updatesUntilReleased(one), 1);
}

}  // namespace
