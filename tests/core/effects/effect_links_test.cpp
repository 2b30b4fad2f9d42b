// Glows, flashes, stage sprites, followers, blast rays, tyre traces, links
// and timed markers: the numbers each spawner draws and the pool it lands in
// (with room, and with its pools full), and the lifetimes and follow rules
// that replays depend on.
#include <cmath>
#include <functional>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"
#include "support/effects_fixture.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {

using EffectLinks = EffectWorld;

// Image table handed to spawnStageSprite. It has static storage, so a record that keeps the
// pointer stays valid for the whole run.
int spriteImages[4];

TEST_F(EffectLinks, DrawCountsAndPoolsWithRoomAndWhenFull) {
    struct Case {
        const char* name;
        std::function<void()> spawn;
        // Where a spawner can fall back to a second pool, this adds up both pools, so the count
        // rises by one wherever the record lands.
        std::function<int()> live;
        // Has to fill the same pools that live counts. If the fallback pool were left open, the
        // full pass would still gain a record and fail.
        std::function<void()> fill;
        // Random numbers drawn when there is room. With full pools the loop expects 0 for each of
        // these spawners, so they must find a record before they draw.
        int draws;
    } cases[] = {
        {"colour glow", [] { spawnColourGlow(2, 300, 200); }, [] { return liveCount(world.glowPool); },
         [] { fillPool(world.glowPool); }, 0},
        {"screen flash: flip, then sound", [] { spawnScreenFlash(18, 300, 200, 1); },
         [] { return liveCount(world.screenFlashPool); }, [] { fillPool(world.screenFlashPool); }, 2},
        {"stage sprite", [] { spawnStageSprite(spriteImages, 0, 5, 0, 300, 200, 0, 1, 1); },
         [] { return liveCount(world.screenFlashPool) + liveCount(world.stageSpritePool); },
         [] { fillPool(world.screenFlashPool), fillPool(world.stageSpritePool); }, 1},
        {"follower", [] { spawnFollowerSprite(&world.ship1, 0, 0); }, [] { return liveCount(world.glowPool); },
         [] { fillPool(world.glowPool); }, 0},
        {"blast ray", [] { spawnDebrisParticle(&world.ship1, 17, 0, 0, 0, 0.5); },
         [] { return liveCount(world.smallEnemyPool); }, [] { fillPool(world.smallEnemyPool); }, 0},
        {"tyre trace", [] { spawnTranslucentSprite(100, 300, 200); },
         [] { return liveCount(world.screenFlashPool) + liveCount(world.largeEnemyPool); },
         [] { fillPool(world.screenFlashPool), fillPool(world.largeEnemyPool); }, 0},
        {"link", [] { spawnLinkSprite(&world.ship1, &world.ship2, 0, 0, 0, 0.01); },
         [] { return liveCount(world.scoreStarPoolA); }, [] { fillPool(world.scoreStarPoolA); }, 0},
        {"timed marker", [] { spawnHelperMarker(10, &world.ship1, 300, 200); },
         [] { return liveCount(world.scoreStarPoolB); }, [] { fillPool(world.scoreStarPoolB); }, 0},
    };
    for (const Case& c : cases) {
        for (bool full : {false, true}) {
            resetEffectWorld();
            if (full) c.fill();
            // Taken after the optional fill, so the difference below is the new record alone and
            // not the filled ones.
            const int before = c.live();
            const RandomGenerator start = randomGenerator;
            c.spawn();
            EXPECT_EQ(drawsSince(start), full ? 0 : c.draws) << c.name << (full ? " (full)" : "");
            EXPECT_EQ(c.live() - before, full ? 0 : 1) << c.name << (full ? " (full)" : "");
        }
    }
    // The fallback pools take what the first pool has no room for.
    resetEffectWorld();
    // Only the first choice is full here. Both spawners try screenFlashPool first, but they fall
    // back to different pools, which the two counts tell apart.
    fillPool(world.screenFlashPool);
    spawnStageSprite(spriteImages, 0, 5, 0, 300, 200, 0, 1, 1);
    spawnTranslucentSprite(100, 300, 200);
    EXPECT_EQ(liveCount(world.stageSpritePool), 1);
    EXPECT_EQ(liveCount(world.largeEnemyPool), 1);
}

TEST_F(EffectLinks, LifetimesOfGlowFlashAndMarker) {
    spawnColourGlow(0, 300, 200);
    CMover* glow = &world.glowPool.records[0];
    // The glow drifts by (1, -1) per update, so 25 updates take it from (300, 200) to (325, 175).
    // Its alpha must still be 0 at that point.
    for (int i = 0; i < 25; ++i) glow->onUpdate(glow);
    EXPECT_EQ(glow->alpha, 0) << "opaque for its first 25 frames";
    EXPECT_DOUBLE_EQ(glow->x, 325);
    EXPECT_DOUBLE_EQ(glow->y, 175);
    EXPECT_EQ(updatesUntilReleased(glow), 27) << "one more step, then 26 fading frames";

    spawnScreenFlash(18, 300, 200, 1);
    EXPECT_EQ(updatesUntilReleased(&world.screenFlashPool.records[0]), 51);

    // The marker accepts a null parent. Its first argument is its duration: with 10 it lives
    // through ten updates and is released in the eleventh.
    CMover* marker = spawnHelperMarker(10, nullptr, 0, 0);
    // An assertion that stops the test, because the next line dereferences the pointer.
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(updatesUntilReleased(marker), 11);
}

TEST_F(EffectLinks, StageSpriteOnStageFiveAndInTimeAttack) {
    stageProgress.stageNumber = 5;
    spawnStageSprite(spriteImages, 101, 5, 0, 300, 200, 0, 1, 1);
    CMover* s = &world.screenFlashPool.records[0];
    EXPECT_EQ(s->alpha, 50);
    EXPECT_EQ(s->onDraw, drawStageSpriteTinted);
    // Put back before the second half, so that the stage 5 rule cannot affect the time attack
    // sprite.
    stageProgress.stageNumber = 0;

    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    // The start scale sits just under 6 so that a single update crosses the limit: 5.99 * 1.01 =
    // 6.0499. The same update speeds up vy by 2 %, from 1 to 1.02.
    spawnStageSprite(spriteImages, 0, 5, 0, 300, 200, 0, 1, 5.99);
    // Slot 1, because the first sprite was never updated and still holds slot 0.
    CMover* grown = &world.screenFlashPool.records[1];
    grown->onUpdate(grown);
    EXPECT_DOUBLE_EQ(grown->scale, 5.99 * 1.01);
    EXPECT_DOUBLE_EQ(grown->vy, 1.02);
    EXPECT_EQ(grown->state, MOVER_LIVE) << "past scale 6 it is no longer drawn, but still moves";
    playSession.gameMode = GAME_MODE_BOOST;
}

TEST_F(EffectLinks, FollowerFadesHoldsAndDiesWithItsParent) {
    CMover* parent = &world.effectPool.records[0];
    initMoverAt(parent, nullptr, 300, 200, 0, 0);
    spawnFollowerSprite(parent, 4, -6);
    CMover* m = &world.glowPool.records[0];
    m->onUpdate(m);
    EXPECT_DOUBLE_EQ(m->x, 304);
    EXPECT_DOUBLE_EQ(m->y, 194);
    // The fade in takes 4 off the alpha per update, starting from 255. After 63 updates 3 is left
    // and the 64th uses it up, which is where the 64 in the sum below comes from.
    EXPECT_EQ(m->alpha, 251);
    // 64 frames to fade in; the timer passes 120 in the 120th frame after,
    // which is already the first of 51 fading frames.
    EXPECT_EQ(updatesUntilReleased(m) + 1, 64 + 119 + 51);

    spawnFollowerSprite(parent, 0, 0);
    // The first follower ran out while its parent was still live, so this one is found by state
    // and not by slot.
    CMover* second = firstLive(world.glowPool);
    // Only the state is changed. The follower has to notice it by looking at its parent during its
    // own update.
    parent->state = MOVER_RELEASED;
    second->onUpdate(second);
    EXPECT_NE(second->state, MOVER_LIVE) << "released in the update its parent is gone";
}

// Runs the emitter over ages 0 to 99 and records the ages at which it fires. In play and boss
// phases it fires every 25 frames from age 20; in the midboss phase every 20 frames from age 15.
TEST_F(EffectLinks, WreckEmitterFiresOnItsAgesWithItsDraws) {
    struct Case {
        int phase;
        // With 15 the radius has no random spread left, so that case can check the exact distance;
        // with 5 the distance varies and is not checked.
        int minimumRadius;
        std::vector<int> firingAges;
    } cases[] = {
        {PHASE_PLAY, 5, {20, 45, 70, 95}},
        {PHASE_MIDBOSS, 5, {15, 35, 55, 75, 95}},
        {PHASE_BOSS, 15, {20, 45, 70, 95}},  // randomUpTo(0) still draws
    };
    for (const Case& c : cases) {
        resetEffectWorld();
        world.stage.phase = static_cast<StagePhase>(c.phase);
        CMover* wreck = &world.effectPool.records[0];
        initMoverAt(wreck, nullptr, 300, 200, 0, 0);
        std::vector<int> fired;
        for (int age = 0; age < 100; ++age) {
            // The age is set by hand and the wreck is never updated, so it stays at its start
            // position while the ages pass.
            wreck->age = age;
            // Also serves as the index of the next ray. The rays are never updated here, so none
            // is released and they fill the pool in order: with 6 live, the next pair is in slots
            // 6 and 7.
            const int raysBefore = liveCount(world.smallEnemyPool);
            const RandomGenerator start = randomGenerator;
            emitWreckDebris(wreck, 10, c.minimumRadius);
            const int rays = liveCount(world.smallEnemyPool) - raysBefore;
            if (rays == 0) {
                EXPECT_EQ(drawsSince(start), 0);
                continue;
            }
            fired.push_back(age);
            // Must stop the test on a mismatch, because the lines below read two new records.
            ASSERT_EQ(rays, 2);
            // Four draws and a fifth unless the layer was 17; the second ray
            // adds its turn.
            CMover* first = &world.smallEnemyPool.records[raysBefore];
            CMover* second = &world.smallEnemyPool.records[raysBefore + 1];
            // Four draws for the first ray and five for the second make 9, and each ray whose
            // layer is not 17 adds one. Layers 17 and 17 give 9, one other layer gives 10, two
            // give 11.
            const int expected = 9 + (first->drawLayer != 17) + (second->drawLayer != 17);
            EXPECT_EQ(drawsSince(start), expected) << "age " << age;
            if (c.minimumRadius == 15) {
                // A ray keeps its offset from the wreck in frictionX and frictionY. With 10 taken
                // off the vertical part, the length of the offset is exactly the minimum radius.
                EXPECT_NEAR(std::hypot(first->frictionX, first->frictionY - 10), 15, 1e-9);
            }
            // The start scale grows with the wreck's age: 45 / 150 = 0.3 in play, 15 / 120 = 0.125
            // in the midboss phase.
            EXPECT_DOUBLE_EQ(first->scale, age / (c.phase == PHASE_MIDBOSS ? 120.0 : 150.0));
        }
        // Comparing whole vectors catches a missing age, an extra one and a wrong order at once.
        EXPECT_EQ(fired, c.firingAges) << "phase " << c.phase;
    }
}

TEST_F(EffectLinks, RayThrowsSparksEveryFourthFrameAndEndsWithItsParent) {
    CMover* parent = &world.effectPool.records[0];
    initMoverAt(parent, nullptr, 300, 200, 0, 0);
    spawnDebrisParticle(parent, 17, 10, 0, 0, 0.5);
    CMover* r = firstLive(world.smallEnemyPool);
    // Filled after the parent and the ray have their records. With no room for sparks, their own
    // draws cannot blur the count of angle draws.
    fillPool(world.effectPool);
    fillPool(world.effectOverflowPool);  // the sparks find no record: only the angle draw remains
    int draws = 0;
    for (int i = 0; i < 8; ++i) {
        const RandomGenerator start = randomGenerator;
        r->onUpdate(r);
        draws += drawsSince(start);
    }
    EXPECT_EQ(draws, 2) << "ages 4 and 8";
    // The ray sits at its parent's position plus the offset given at the spawn: 300 + 10.
    EXPECT_DOUBLE_EQ(r->x, 310);
    parent->state = MOVER_RELEASED;
    r->onUpdate(r);
    EXPECT_NE(r->state, MOVER_LIVE);
}

TEST_F(EffectLinks, LinkTurnsTowardItsTargetAndEndsWithTheBossPhase) {
    CMover* a = &world.effectPool.records[0];
    CMover* b = &world.effectPool.records[1];
    initMoverAt(a, nullptr, 300, 100, 0, 0);
    initMoverAt(b, nullptr, 200, 100, 0, 0);  // straight left: target angle atan2(0, 100) = 0
    // The link starts at angle 0.5 with a turning step of -0.1, so it turns toward the target
    // angle 0.
    spawnLinkSprite(a, b, 0, 0, 0.5, -0.1);
    CMover* l = &world.scoreStarPoolA.records[0];
    l->onUpdate(l);
    // The first update already turns by 0.103 and not 0.1, because the step is enlarged by 3 %
    // before it is applied.
    EXPECT_NEAR(l->angle, 0.5 - 0.103, 1e-12);
    // Six updates in total are enough: even at a steady 0.103 the angle of 0.5 would be covered in
    // five. The exact 0.0 shows that the last step does not overshoot.
    for (int i = 0; i < 5; ++i) l->onUpdate(l);
    EXPECT_DOUBLE_EQ(l->angle, 0.0) << "it snaps onto the target within one step";
    EXPECT_EQ(l->state, MOVER_LIVE);
    // The pointer is only assigned and never called by the test. The link ends when it finds this
    // function as the update rule of its first mover.
    a->onUpdate = stage2BossPhase3Opening;
    l->onUpdate(l);
    EXPECT_NE(l->state, MOVER_LIVE);
}

// The beam's image table has one slot; the light it draws where it points is
// the search light's own image, not whatever lies past that slot.
TEST_F(EffectLinks, LinkDrawsItsBeamAndTheSearchLightAtItsTarget) {
    // Both slots are globals shared with other tests, so their values are kept and written back at
    // the end.
    const int beam = searchLightLineSlots[0], light = searchLightSlots[0];
    // Two different numbers, so that the recorded calls show which image was drawn and in which
    // order.
    searchLightLineSlots[0] = 41;
    searchLightSlots[0] = 42;
    CMover* a = &world.effectPool.records[0];
    CMover* b = &world.effectPool.records[1];
    initMoverAt(a, nullptr, 300, 100, 0, 0);
    initMoverAt(b, nullptr, 200, 100, 0, 0);
    spawnLinkSprite(a, b, 0, 0, 0, 0);
    CMover* l = &world.scoreStarPoolA.records[0];
    {
        KitRecorder recorder;
        l->onDraw(l);
        std::vector<double> images;
        // Keeps the image argument of each image call and skips other kit calls. The argument is
        // at index 6 for drawImageAboutPivot and at index 4 for the other image calls.
        for (const KitCall& c : KitRecorder::calls())
            if (c.op.rfind("drawImage", 0) == 0) images.push_back(c.op == "drawImageAboutPivot" ? c.args[6] : c.args[4]);
        // Demands the beam first, then the light, and no further image.
        EXPECT_EQ(images, (std::vector<double>{41, 42}));
    }
    searchLightLineSlots[0] = beam;
    searchLightSlots[0] = light;
}

}  // namespace
