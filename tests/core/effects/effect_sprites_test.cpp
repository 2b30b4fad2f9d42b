// Effect sprites and explosions: the numbers each spawner draws with room,
// with the first pool full and with every pool full; the pool each record
// lands in; the sheet timings and the ring overlay.
#include <cmath>
#include <functional>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "support/effects_fixture.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {

using EffectSprites = EffectWorld;

// Holds what one spawn call changed: the random draws it used and the records it added to the
// effect, overflow and screen flash pools. The table rows below fill it positionally in this
// order, so moving a field silently changes the meaning of each row.
struct Spawned {
    int draws;
    int effect;
    int overflow;
    int flash;
};

// Works by difference: the live counts and the generator state are copied first, and the return
// value subtracts them after the spawn. Records that prepare has already filled therefore don't
// show up, and a spawn refused by full pools gives all zeros unless it still draws random numbers.
Spawned spawnAndCount(const std::function<void()>& spawn) {
    const int effect = liveCount(world.effectPool);
    const int overflow = liveCount(world.effectOverflowPool);
    const int flash = liveCount(world.screenFlashPool);
    const RandomGenerator before = randomGenerator;
    spawn();
    return {drawsSince(before), liveCount(world.effectPool) - effect, liveCount(world.effectOverflowPool) - overflow,
            liveCount(world.screenFlashPool) - flash};
}

// effectFull leaves the overflow and flash pools empty, so it shows whether a spawner falls back
// or gives up. oneEffectFree has space for a sprite but not for the burst that would follow it.
enum class Pools { room, effectFull, oneEffectFree, allFull };

// Expects a world that has just been reset: room does nothing and relies on the pools being empty
// already. The second argument of fillPool is the number of records left free.
void prepare(Pools p) {
    switch (p) {
        case Pools::room: break;
        case Pools::effectFull: fillPool(world.effectPool); break;
        case Pools::oneEffectFree: fillPool(world.effectPool, 1); break;
        case Pools::allFull:
            fillPool(world.effectPool);
            fillPool(world.effectOverflowPool);
            fillPool(world.screenFlashPool);
            break;
    }
}

TEST_F(EffectSprites, DrawsAndPoolsOfEverySpawner) {
    struct Case {
        const char* name;
        Pools pools;
        std::function<void()> spawn;
        // For the debris ring of 5, the outer ring has 5 sprites and the inner one 5 / 2 = 2, so 7
        // sprites take 7 * 5 = 35 draws. With room, each also gets a burst, which adds 7 draws and
        // makes 14 records. With the effect pool full, the 7 sprites go to overflow without bursts
        // and the draws stay at 35.
        Spawned expected;
    } cases[] = {
        // A sprite and its burst; the burst's draw only when both found a record.
        {"explosion sprite", Pools::room, [] { spawnExplosionSprite(300, 240, 8, 8); }, {1, 2, 0, 0}},
        {"explosion sprite, effect pool full", Pools::effectFull, [] { spawnExplosionSprite(300, 240, 8, 8); },
         {0, 0, 1, 0}},
        {"explosion sprite, one effect record", Pools::oneEffectFree,
         [] { spawnExplosionSpriteSmall(300, 240, 0, 0, 1, 18); }, {0, 1, 0, 0}},
        {"explosion sprite, all full", Pools::allFull, [] { spawnExplosionSpriteSmall(300, 240, 0, 0, 1, 18); },
         {0, 0, 0, 0}},
        {"spinning piece", Pools::room, [] { spawnSpinningPiece(18, 300, 240, 0, 0, 1); }, {1, 1, 0, 0}},
        {"spinning piece takes no overflow", Pools::effectFull, [] { spawnSpinningPiece(18, 300, 240, 0, 0, 1); },
         {0, 0, 0, 0}},
        {"spinning fade sprite", Pools::room, [] { spawnSpinningFadeSprite(1, 18, 300, 240, 0, 0, 1); }, {0, 1, 0, 0}},
        {"spinning fade sprite, overflow", Pools::effectFull,
         [] { spawnSpinningFadeSprite(1, 18, 300, 240, 0, 0, 1); }, {0, 0, 1, 0}},
        {"water splash", Pools::room, [] { spawnFlashSprite(1, 1, 18, 300, 240, 0, 0, 1); }, {0, 1, 0, 0}},
        {"water splash, flash pool", Pools::effectFull, [] { spawnFlashSprite(1, 1, 18, 300, 240, 0, 0, 1); },
         {0, 0, 0, 1}},
        {"water splash, overflow", Pools::effectFull, [] { spawnFlashSprite(1, 0, 18, 300, 240, 0, 0, 1); },
         {0, 0, 1, 0}},
        {"water splash, all full", Pools::allFull, [] { spawnFlashSprite(1, 1, 18, 300, 240, 0, 0, 1); },
         {0, 0, 0, 0}},
        {"flame puff", Pools::room, [] { spawnSmokePuff(18, 300, 240, 0, -1, 1); }, {1, 1, 0, 0}},
        {"flame puff takes no overflow", Pools::effectFull, [] { spawnSmokePuff(18, 300, 240, 0, -1, 1); },
         {0, 0, 0, 0}},
        // 256 sparks of seven draws each.
        {"ship explosion", Pools::room, [] { spawnLightFlash(300, 240); }, {1792, 1, 256, 0}},
        {"ship explosion, effect pool full", Pools::effectFull, [] { spawnLightFlash(300, 240); }, {0, 0, 0, 0}},
        // Five draws per ring sprite whether or not it finds a record, plus its burst.
        {"debris ring of 5", Pools::room, [] { spawnDebrisRing(5, 18, 300, 240, 1); }, {35 + 7, 14, 0, 0}},
        {"debris ring of 5, effect pool full", Pools::effectFull, [] { spawnDebrisRing(5, 18, 300, 240, 1); },
         {35, 0, 7, 0}},
        {"debris ring of 5, all full", Pools::allFull, [] { spawnDebrisRing(5, 18, 300, 240, 1); }, {35, 0, 0, 0}},
        {"debris ring of 1", Pools::room, [] { spawnDebrisRing(1, 18, 300, 240, 1); }, {6, 2, 0, 0}},
        {"debris ring of 0", Pools::room, [] { spawnDebrisRing(0, 18, 300, 240, 1); }, {0, 0, 0, 0}},
        {"debris ring of -3", Pools::room, [] { spawnDebrisRing(-3, 18, 300, 240, 1); }, {0, 0, 0, 0}},
        // 24 ring sprites (120 draws), 4 side sprites, 12 fan sprites (24 draws), 2 centre sprites: 42
        // sprites with 42 bursts, plus 3 blasts.
        {"big explosion", Pools::room, [] { spawnBigExplosion(300, 240, 18); }, {120 + 24 + 42, 87, 0, 0}},
        {"big explosion, effect pool full", Pools::effectFull, [] { spawnBigExplosion(300, 240, 18); },
         {144, 0, 42, 0}},
        {"big explosion, all full", Pools::allFull, [] { spawnBigExplosion(300, 240, 18); }, {144, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The reset has to come before prepare, because pools filled for one row would otherwise
        // still be full for the next.
        resetEffectWorld();
        prepare(c.pools);
        const Spawned got = spawnAndCount(c.spawn);
        // The rows share these four checks, so the name in the message is what tells which spawner
        // and pool state failed.
        EXPECT_EQ(got.draws, c.expected.draws) << c.name;
        EXPECT_EQ(got.effect, c.expected.effect) << c.name;
        EXPECT_EQ(got.overflow, c.expected.overflow) << c.name;
        EXPECT_EQ(got.flash, c.expected.flash) << c.name;
    }
}

// Checks the order of the random draws, not just their number. It saves the generator, lets the
// spawner run, then rewinds and makes the same draws by hand to predict the velocities of the
// first two fan sprites. A spawner that made the same draws in another order would still pass the
// counting table but fail here.
TEST_F(EffectSprites, BigExplosionInterleavesEachBurstDrawAfterItsSprite) {
    const RandomGenerator start = randomGenerator;
    spawnBigExplosion(300, 240, 18);
    const RandomGenerator after = randomGenerator;
    randomGenerator = start;
    // Skips 120 ring draws, 24 ring bursts and 4 side bursts, 148 in all; the side sprites draw
    // nothing themselves. The bound of 1 is irrelevant, since each call moves the generator on by
    // one draw whatever its bound.
    for (int i = 0; i < 24 * 5 + 24 + 4; ++i) randomUpTo(1);  // both rings with their bursts, the side sprites
    // The first draw of the pair becomes vy and the second vx. The burst's angle is drawn between
    // the two fan sprites, so these five statements must stay in this order.
    const int a = randomUpTo(-9) + 12;
    const int b = randomUpTo(-9) + 12;
    const double burstAngle = degreeToRadian(randomUpTo(359));
    const int c = randomUpTo(-9) + 12;
    const int d = randomUpTo(9) - 12;
    // Puts the generator back where the spawner left it, so the replay leaves no trace in the
    // random sequence.
    randomGenerator = after;
    // Records: 24 ring sprites and 4 side sprites, each followed by its burst.
    const CMover& fan = world.effectPool.records[56];
    // Index 56 follows from 28 sprites with one burst each. The fan then alternates as well: 57 is
    // the first fan sprite's burst and 58 the second fan sprite.
    EXPECT_EQ(fan.images, blast42Slots);
    EXPECT_EQ(fan.kind, 1);
    EXPECT_DOUBLE_EQ(fan.vx, b);
    EXPECT_DOUBLE_EQ(fan.vy, a);
    EXPECT_DOUBLE_EQ(world.effectPool.records[57].angle, burstAngle);
    const CMover& second = world.effectPool.records[58];
    EXPECT_EQ(second.kind, 0);
    EXPECT_DOUBLE_EQ(second.vx, d);
    EXPECT_DOUBLE_EQ(second.vy, c);
    EXPECT_GE(d, -12);
    EXPECT_LE(d, -3);
    // The three blasts close the explosion.
    EXPECT_EQ(world.effectPool.records[84].images, ringImages);
    // The 12 fan sprites and their bursts fill records 56 to 79 and the 2 centre sprites with
    // theirs 80 to 83, so the blasts start at 84 and end at 86, which agrees with the 87 records
    // in the table.
    EXPECT_EQ(world.effectPool.records[84].frame, 3);
    EXPECT_EQ(world.effectPool.records[85].onUpdate, blastGrowFast);
    EXPECT_EQ(world.effectPool.records[86].onUpdate, blastGrowFast);
}

// Uses the same rewind to predict one outer sprite completely. Each sprite draws its angle jitter,
// speed, scale, vertical radius and horizontal radius, in that order, before its burst draws once.
TEST_F(EffectSprites, DebrisRingSpriteFromItsFiveDraws) {
    const RandomGenerator start = randomGenerator;
    spawnDebrisRing(4, 18, 300, 240, 2.0);
    const RandomGenerator after = randomGenerator;
    randomGenerator = start;
    // Second sprite of the first ring: i = 1, step 90 degrees; after the first sprite's five draws and burst.
    for (int i = 0; i < 6; ++i) randomUpTo(1);
    // With 4 sprites the step is 360 / 4 = 90 degrees, so the sprite with i = 1 sits at 90 degrees
    // plus its jitter. The bound is repeated with its sign, because the replay must ask for the
    // same value as the spawner.
    const double angle = 90 * SINGLE_PI / 180 + degreeToRadian(randomUpTo(-10) + 5);
    const double speed = (randomUpTo(-70) + 80) / 10.0;
    const int q = randomUpTo(-100) + 200;  // A = 200, B = -100
    const int ry = randomUpTo(-20) + 50;
    const int rx = randomUpTo(-20) + 50;
    randomGenerator = after;
    // Sprites and bursts alternate, so record 1 is the first sprite's burst and record 2 the
    // second sprite.
    const CMover& e = world.effectPool.records[2];
    EXPECT_EQ(e.images, blast30Slots);
    EXPECT_DOUBLE_EQ(e.x, 300 + rx * std::cos(angle));
    // The ring is centred 20 pixels above the given point, and the two radii are drawn separately,
    // so the sprites don't lie on a true circle.
    EXPECT_DOUBLE_EQ(e.y, 240 - 20 + ry * std::sin(angle));
    EXPECT_DOUBLE_EQ(e.vx, speed * std::cos(angle));
    EXPECT_DOUBLE_EQ(e.vy, speed * std::sin(angle));
    EXPECT_DOUBLE_EQ(e.scale, q / 100.0);
    // The second ring: count / 2 sprites of blast31 at step 2, scale q / 120.
    const CMover& inner = world.effectPool.records[8];
    // The 4 outer sprites and their bursts take records 0 to 7, which puts the first inner sprite
    // at 8. Its scale is only checked against limits here, about 0.84 to 1.66, and is not
    // replayed.
    EXPECT_EQ(inner.images, blast31Slots);
    EXPECT_DOUBLE_EQ(inner.animSpeed, 2.0);
    EXPECT_EQ(inner.frameCount, 16);
    EXPECT_GE(inner.scale, 101 / 120.0);
    EXPECT_LE(inner.scale, 199 / 120.0);
}

TEST_F(EffectSprites, DebrisRingStepsAreRealDivisionsOf360) {
    // 360 / 7 is 51.43 degrees, not 51; the big explosion's 16 give 22.5, not 22.
    for (int count : {7, 16}) {
        resetEffectWorld();
        const RandomGenerator start = randomGenerator;
        spawnDebrisRing(count, 18, 300, 240, 1.0);
        const RandomGenerator after = randomGenerator;
        randomGenerator = start;
        for (int i = 0; i < 6; ++i) randomUpTo(1);  // the first sprite's five and its burst
        // The sprite with i = 1 is enough to expose a truncated step: for 7 sprites the angle
        // would be off by about 0.43 degrees, far more than the double comparison lets through.
        const double angle = 1 * (360.0 / count) * SINGLE_PI / 180 + degreeToRadian(randomUpTo(-10) + 5);
        // The replay stops after two of the sprite's five draws because velocity depends on angle
        // and speed alone.
        const double speed = (randomUpTo(-70) + 80) / 10.0;
        randomGenerator = after;
        const CMover& e = world.effectPool.records[2];
        EXPECT_DOUBLE_EQ(e.vx, speed * std::cos(angle)) << count;
        EXPECT_DOUBLE_EQ(e.vy, speed * std::sin(angle)) << count;
    }
}

// Runs the spawner in break states 0 to 4. The flash itself appears each time, but the 256
// overflow sparks and their 256 * 7 = 1792 draws come only in state 0; in the other four states
// nothing is drawn from the generator.
TEST_F(EffectSprites, ShipExplosionShowsNoShowerInAnyBreakState) {
    const int saved = world.ship1.breakState;
    for (int state = 0; state <= 4; ++state) {
        resetEffectWorld();
        world.ship1.breakState = static_cast<BreakState>(state);
        const Spawned got = spawnAndCount([] { spawnLightFlash(300, 240); });
        EXPECT_EQ(got.overflow, state == 0 ? 256 : 0) << state;
        EXPECT_EQ(got.draws, state == 0 ? 1792 : 0) << state;
        const CMover& f = world.effectPool.records[0];
        EXPECT_EQ(f.hp, 1);
        EXPECT_EQ(f.killScore, 0);
        EXPECT_EQ(f.drawLayer, 19);
        EXPECT_DOUBLE_EQ(f.scale, 3.0);
    }
    // The ship belongs to the shared world, so its state is put back for later tests. The flash
    // examined next is the one left by the last pass, state 4.
    world.ship1.breakState = static_cast<BreakState>(saved);
    CMover* flash = &world.effectPool.records[0];
    EXPECT_EQ(updatesUntilReleased(flash), 31) << "16 frames at step 2, on its last frame";
}

// Follows one blast30 sprite through its change of speed, then checks how each sheet turns the
// requested step and scale into the stored ones and how long the record lives.
TEST_F(EffectSprites, SheetTimings) {
    // blast30: step 2 for frames 0..31, one jump up at frame 32, step 1 to the end.
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, 300, 240, 0, 0, 0.5, 1.0, 18, 48);
    CMover* e = &world.effectPool.records[0];
    // A step of 1 was requested, but this sheet stores one more, so its first 32 frames take 32 *
    // 2 = 64 updates.
    EXPECT_DOUBLE_EQ(e->animSpeed, 2.0);
    int updates = 0;
    while (e->frame < 32) {
        e->onUpdate(e);
        ++updates;
    }
    EXPECT_EQ(updates, 64);
    // The jump is scaled with the sprite: 19 * 0.5 = 9.5 pixels, taking y from 240 to 230.5. After
    // it, the remaining 16 frames last one update each, which gives 64 + 16 = 80.
    EXPECT_DOUBLE_EQ(e->y, 240 - 19 * 0.5);
    EXPECT_DOUBLE_EQ(e->animSpeed, 1.0);
    EXPECT_DOUBLE_EQ(e->workValues[0], 16.0);
    EXPECT_EQ(updatesUntilReleased(e), 16) << "released after 80 updates";
    EXPECT_DOUBLE_EQ(e->y, 240 - 19 * 0.5) << "the jump happens once";

    // step and scale are what the caller asks for; drawnScale and animSpeed are what the record
    // ends up with. The lifetime is normally frames times stored step, such as 48 * 3 = 144 for
    // blast30. The blast34 row enlarges its scale, 0.75 * 1.3333333 = 0.999999975.
    struct Case {
        const int* images;
        int step, frames;
        double scale;
        double drawnScale, animSpeed;
        int updates;
    } cases[] = {
        {blast34Slots, 1, 24, 0.75, 0.999999975, 1, 24},
        {blast30Slots, 2, 48, 1.0, 1.0, 3, 144},  // step 2 becomes 3, and only step 2 slows at the jump
        {blast42Slots, 1, 1, 1.0, 1.0, 1, 2},          // a one-frame table ends in its second update
        {blast39Slots, 2, 8, 2.0, 2.0, 2, 16},
    };
    for (const Case& c : cases) {
        resetEffectWorld();
        spawnEffectSprite(c.images, c.step, 0, 0, 0, 300, 240, 0, 0, c.scale, 1.0, 18, c.frames);
        CMover* s = &world.effectPool.records[0];
        EXPECT_DOUBLE_EQ(s->scale, c.drawnScale);
        EXPECT_DOUBLE_EQ(s->animSpeed, c.animSpeed);
        EXPECT_EQ(updatesUntilReleased(s), c.updates) << c.frames;
    }
}

TEST_F(EffectSprites, RingOverlayGrowsFadesAndFollowsTheOffset) {
    const int savedLayout = settings.screenLayout;
    settings.screenLayout = LAYOUT_HORIZONTAL_SMALL;
    resetLayoutPlacement();
    // An arbitrary handle that lets the recorded calls for the ring be told apart from those for
    // the sprite's own frame.
    ringImages[0] = 77;
    spawnEffectSprite(blast42Slots, 1, 0, 10, -4, 300, 240, 0, 0, 2.0, 1.5, 18, 16);
    CMover* e = &world.effectPool.records[0];
    const CMover* burst = &world.effectPool.records[1];
    // The offset (10, -4) is multiplied by the sprite's scale of 2.0, so the burst lands at 300 +
    // 20 and 240 - 8. The burst keeps its own scale of 1.5.
    EXPECT_DOUBLE_EQ(burst->x, 320) << "the burst sits on the ring";
    EXPECT_DOUBLE_EQ(burst->y, 232);
    EXPECT_DOUBLE_EQ(burst->scale, 1.5);
    EXPECT_EQ(burst->brightness, 240);
    EXPECT_EQ(e->drawLayer, 18);
    EXPECT_EQ(e->shakeWithScreen, 1);
    int rings = 0;
    // The ring starts at half the burst scale, 1.5 / 2, and grows by an eleventh of its current
    // size in each round of draw and update.
    double ringScale = 0.75;
    {
        KitRecorder recorder;
        for (int frame = 0; frame < 16; ++frame) {
            // Clearing before each draw makes the call counts apply to one frame alone.
            KitRecorder::calls().clear();
            e->onDraw(e);
            // The sprite's own frame, then the ring while it still shows.
            const auto all = KitRecorder::callsOf("drawImageScaledRotatedF");
            std::vector<KitCall> drawn;
            for (const KitCall& c : all)
                if (c.args[4] == 77) drawn.push_back(c);
            EXPECT_EQ(all.size(), drawn.size() + 1);
            // The ring's strength is 255 - 18 * frame: 3 at frame 14, and it would be -15 at frame
            // 15, so the last of the 16 frames draws only the sprite.
            if (!drawn.empty()) {
                ++rings;
                ASSERT_EQ(drawn.size(), 1u);
                EXPECT_EQ(drawn[0].args[4], 77);
                EXPECT_DOUBLE_EQ(drawn[0].args[2], ringScale);
                EXPECT_EQ(drawn[0].blendMode, BLEND_ADD);
                EXPECT_EQ(drawn[0].blendParam, 255 - 18 * frame);
            }
            // The ring switches to additive blending, and onDraw must return to normal at full
            // strength, or whatever is drawn next would inherit the ring's mode.
            int mode = 0, param = 0;
            getBlendMode(&mode, &param);
            EXPECT_EQ(mode, BLEND_NORMAL);
            EXPECT_EQ(param, 255);
            e->onUpdate(e);
            ringScale = ringScale + ringScale / 11;
        }
    }
    EXPECT_EQ(rings, 15) << "255, 237, ..., 3";
    // The handle and the layout are global, and the placement is worked out again after the layout
    // is restored so that the two agree.
    ringImages[0] = 0;
    settings.screenLayout = savedLayout;
    resetLayoutPlacement();
}

TEST_F(EffectSprites, WaterSplashDrawsEveryFrameAndEndsAtItsLastFrame) {
    world.stage.scrollSpeed = 0.5;
    spawnFlashSprite(1, 0, 18, 300, 240, 0, 0, 1);
    CMover* s = &world.effectPool.records[0];
    EXPECT_EQ(s->frameCount, 64);
    int updates = 0;
    // The cap of 100 ends the loop if the splash is never released. Each update must use exactly
    // one draw, whether or not that draw brings an extra frame.
    while (s->state == MOVER_LIVE && updates < 100) {
        const RandomGenerator before = randomGenerator;
        s->onUpdate(s);
        ASSERT_EQ(drawsSince(before), 1);
        ++updates;
        EXPECT_DOUBLE_EQ(s->y, 240 + 0.5 * updates);
    }
    EXPECT_LT(updates, 64) << "the random extra steps shorten it";
    EXPECT_GT(updates, 20);

    // Pushed to the end by an extra step: released in that same update.
    resetEffectWorld();
    spawnFlashSprite(1, 0, 18, 300, 240, 0, 0, 1);
    s = &world.effectPool.records[0];
    s->frame = 62;
    // Looks for a seed whose first randomUpTo(1) is 0, the result that gives the extra step. The
    // probe copy then puts that draw back so onUpdate receives it, and frame 62 moves by 1 + 1 to
    // 64, the frame count.
    for (std::uint32_t seed = 1;; ++seed) {
        seedRandom(seed);
        RandomGenerator probe = randomGenerator;
        if (randomUpTo(1) == 0) {
            randomGenerator = probe;
            break;
        }
    }
    s->onUpdate(s);
    EXPECT_EQ(s->frame, 64);
    EXPECT_EQ(s->state, MOVER_RELEASED);
}

// The puff and its spark both take the highest free record, hence 511 and then 510. The test
// overwrites pattern after spawning so that its parity, and with it the spark, no longer depends
// on chance.
TEST_F(EffectSprites, FlamePuffTakesTheLastRecordAndThrowsOneSpark) {
    spawnSmokePuff(18, 300, 240, 0, -2, 1.5);
    CMover* p = &world.effectPool.records[511];
    ASSERT_EQ(p->state, MOVER_LIVE);
    EXPECT_DOUBLE_EQ(p->scale, 3.0);
    EXPECT_EQ(p->boxLeft, 15) << "the 10 x 10 default box at scale 3";
    p->pattern = 0;  // even: a spark at age 1
    const RandomGenerator before = randomGenerator;
    p->onUpdate(p);
    const int draws = drawsSince(before);
    // Drift, the spark's angle, then the spark's one or two style draws.
    EXPECT_TRUE(draws == 3 || draws == 4) << draws;
    EXPECT_EQ(world.effectPool.records[510].state, MOVER_LIVE) << "the spark from the end as well";
    const CMover& spark = world.effectPool.records[510];
    // The puff doubles the requested 1.5 to 3.0 and passes half of that to the spark. One spark
    // style keeps 1.5 and the other enlarges it to 1.5 * 1.8 + 0.2 = 2.9.
    EXPECT_TRUE(spark.scale == 1.5 || spark.scale == 1.5 * 1.8 + 0.2) << "half the puff's scale";
    EXPECT_EQ(spark.drawLayer, 18);
    EXPECT_DOUBLE_EQ(p->vy, -2 * 0.95);
    for (int i = 0; i < 4; ++i) p->onUpdate(p);
    // This is the fifth update, the first that fades. From 231, nine more steps of 24 leave 15 and
    // the tenth goes below zero, which is where the record is released.
    EXPECT_EQ(p->brightness, 255 - 24);
    EXPECT_EQ(updatesUntilReleased(p), 10) << "fades by 24 from age 5";

    resetEffectWorld();
    spawnSmokePuff(18, 300, 240, 0, -2, 1.5);
    p = &world.effectPool.records[511];
    p->pattern = 1;
    p->onUpdate(p);
    EXPECT_EQ(liveCount(world.effectPool), 1) << "odd pattern: no spark";
}

}  // namespace
