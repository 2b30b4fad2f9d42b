// Pieces, sparks, glows, converging particles, streaks and confetti: the
// numbers each spawner draws (with room and with a full pool), the pool each
// record lands in, and the motion rules that replays depend on.
#include <cmath>
#include <functional>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"
#include "support/effects_fixture.hpp"

namespace {

using EffectParticles = EffectWorld;

// Debris pieces run through 32 frames, so the table has one slot for each.
int pieceImages[32];

// Names the pool that a row of the table below is expected to land in; liveIn and fill turn it
// into the real pool.
enum class Target { stageSprites, flashes, overflow, menuSprites, muzzleFlashes };

// The default branch stands for muzzleFlashes. A new enumerator needs its own case here and in
// fill, or it would silently be counted in the muzzle flash pool.
int liveIn(Target t) {
    switch (t) {
        case Target::stageSprites: return liveCount(world.stageSpritePool);
        case Target::flashes: return liveCount(world.flashPool);
        case Target::overflow: return liveCount(world.effectOverflowPool);
        case Target::menuSprites: return liveCount(world.menuSpritePool);
        default: return liveCount(world.muzzleFlashPool);
    }
}

void fill(Target t) {
    switch (t) {
        case Target::stageSprites: fillPool(world.stageSpritePool); break;
        case Target::flashes: fillPool(world.flashPool); break;
        case Target::overflow: fillPool(world.effectOverflowPool); break;
        case Target::menuSprites: fillPool(world.menuSpritePool); break;
        default: fillPool(world.muzzleFlashPool); break;
    }
}

// Replays need the same sequence of random numbers whether or not a pool has room, so both counts
// are pinned. An explosion piece draws 6 numbers before it asks for a record and 2 after: three
// pieces make 24 with room and 18 without. Spark showers and bursts draw 7 per spark up front, so
// their counts do not change.
TEST_F(EffectParticles, DrawCountsAndPoolsWithRoomAndWhenFull) {
    struct Case {
        const char* name;
        std::function<void()> spawn;
        Target pool;
        // Records gained when there is room; with a full pool the gain must be 0.
        int records;
        int draws;      // with room
        int drawsFull;  // with the pool full: the draws before each allocation stay
    } cases[] = {
        {"debris piece", [] { spawnDebrisPiece(pieceImages, 300, 240, 2, 3, 1, 1, 1); }, Target::stageSprites, 1, 2, 0},
        {"explosion pieces", [] { spawnExplosionPieces(3, pieceImages, 300, 240, 1, 2, 1, 1, 1); },
         Target::stageSprites, 3, 24, 18},
        {"uniform pieces", [] { spawnExplosionPiecesUniform(4, pieceImages, 300, 240, 2, 1, 1, 1); },
         Target::stageSprites, 4, 32, 24},
        {"no pieces", [] { spawnExplosionPieces(0, pieceImages, 300, 240, 1, 1, 1, 1, 1); }, Target::stageSprites, 0,
         0, 0},
        {"silver piece", [] { spawnSilverPiece(300, 240, 1, 1, 1, 1, 1); }, Target::flashes, 1, 2, 0},
        {"falling silver", [] { spawnFallingSilverPieces(5, 300, 240, 1, 1, 1, 1, 1); }, Target::flashes, 5, 40, 30},
        {"spark", [] { spawnSparkSprite(particleRedSlots, 0, 300, 240, 1, 1, 1, 1, 1); }, Target::overflow, 1, 0, 0},
        {"spark shower", [] { spawnSparkShower(10, particleRedSlots, 1, 0, 300, 240, 1, 1, 1); }, Target::overflow,
         10, 70, 70},
        {"spark burst", [] { spawnSparkBurst(6, particleRedSlots, 300, 240, 1, 1, 1); }, Target::overflow, 6, 42, 42},
        {"glow", [] { spawnGlowSprite(particleRedSlots, 300, 240, 1, 1, 1, 1, 1); }, Target::menuSprites, 1, 0, 0},
        {"muzzle flare", [] { spawnMuzzleFlare(nullptr, particleRedSlots, 0, 0, 40, 1, 4, 1, 0.1); },
         Target::muzzleFlashes, 1, 0, 0},
        {"streak", [] { spawnStreakSprite(pieceImages, 300, 240, 1, 4, 1, 1, 1); }, Target::overflow, 1, 0, 0},
        {"confetti", [] { spawnResultSparkle(0, 300, 240, 1, 4, 1, 1, 1); }, Target::overflow, 1, 0, 0},
    };
    for (const Case& c : cases) {
        for (bool full : {false, true}) {
            // Each pass starts from a fresh world, so one row's records cannot use up room that
            // the next row needs.
            resetEffectWorld();
            if (full) fill(c.pool);
            // A freshly reset pool counts as 0, so the check with room also fails if the reset
            // left records behind.
            const int before = full ? liveIn(c.pool) : 0;
            const RandomGenerator start = randomGenerator;
            c.spawn();
            EXPECT_EQ(drawsSince(start), full ? c.drawsFull : c.draws) << c.name << (full ? " (full)" : "");
            EXPECT_EQ(liveIn(c.pool) - before, full ? 0 : c.records) << c.name;
        }
    }
}

TEST_F(EffectParticles, ScaledNoise) {
    // The first and last table entries are pinned, because a shifted or changed table would alter
    // the noise built on it.
    EXPECT_EQ(noiseTable[0], 81);
    EXPECT_EQ(noiseTable[255], 196);
    EXPECT_EQ(scaledNoise(0, 2), 1);  // 0.63 rounds up
    EXPECT_EQ(scaledNoise(32, 2), 0);
    EXPECT_EQ(scaledNoise(7, 2), 2);
    EXPECT_EQ(scaledNoise(256 + 7, 2), 2) << "indices wrap at 256";
}

// Each zero component is replaced by 1 on its own, so (3, 0) starts as (3, 1). The animation step
// is then vy / vx of the replaced values: 1 / 4 = 0.25, and 8 / -2 = -4 is limited to -1. The
// angle comes from the vx that was passed in, which is why a still piece starts at 0 and not at 1.
TEST_F(EffectParticles, DebrisPieceStartFromItsVelocity) {
    struct Case {
        double vx, vy;
        double startVx, startVy, angle, animSpeed;
    } cases[] = {
        {0, 0, 1, 1, 0, 1},      // a still piece moves at (1, 1) and starts at angle 0
        {-2, 8, -2, 8, -2, -1},  // backwards, limited to -1
        {4, 1, 4, 1, 4, 0.25},
        {3, 0, 3, 1, 3, 1.0 / 3},
    };
    for (const Case& c : cases) {
        resetEffectWorld();
        spawnDebrisPiece(pieceImages, 300, 240, c.vx, c.vy, 0.9, 0.95, 1.5);
        CMover* p = &world.stageSpritePool.records[0];
        EXPECT_DOUBLE_EQ(p->vx, c.startVx);
        EXPECT_DOUBLE_EQ(p->vy, c.startVy);
        EXPECT_DOUBLE_EQ(p->angle, c.angle);
        EXPECT_DOUBLE_EQ(p->animSpeed, c.animSpeed);
        EXPECT_DOUBLE_EQ(p->scale, 1.5) << "the first draw changes nothing";
        EXPECT_EQ(p->frameCount, 32);
        // The start frame is random, so only its range can be checked. It covers 0 to 16, not all
        // 32 frames.
        EXPECT_GE(p->frame, 0);
        EXPECT_LE(p->frame, 16);
    }
    // Silver pieces land in flashPool, start at frame 0 and draw their animation step from 1 to 3
    // instead of deriving it from the velocity.
    spawnSilverPiece(300, 240, 0, 2, 1, 1, 1);
    CMover* silver = &world.flashPool.records[0];
    EXPECT_EQ(silver->images, hahenSilverSlots);
    EXPECT_EQ(silver->frame, 0);
    EXPECT_GE(silver->animSpeed, 1);
    EXPECT_LE(silver->animSpeed, 3);
    EXPECT_DOUBLE_EQ(silver->vx, 1.0);
}

TEST_F(EffectParticles, DebrisPieceTumblesFadesAndEnds) {
    // The velocity (-2, 8) is passed to get an animation step of -1. It is overwritten only after
    // the spawn, since the step is worked out there.
    spawnDebrisPiece(pieceImages, 300, 240, -2, 8, 1, 1, 1);
    CMover* p = &world.stageSpritePool.records[0];
    p->vy = 0.001;  // stays on the field
    p->vx = 0.001;
    p->frame = 0;
    p->onUpdate(p);
    // Two tumble steps back from 0 give the last frame, then the animation's own step back.
    EXPECT_EQ(p->frame, 30);
    while (p->age < 64) p->onUpdate(p);
    EXPECT_EQ(p->onDraw, drawMoverFrameRotated);
    // This update takes the piece from age 64 to 65, where the draw function changes while the
    // alpha is still 0.
    p->onUpdate(p);
    EXPECT_EQ(p->onDraw, drawTranslucentMoverFrameRotated) << "translucent from age 65";
    EXPECT_EQ(p->alpha, 0);
    // 65 + 26 = 91.
    EXPECT_EQ(updatesUntilReleased(p), 26) << "released at age 91";

    // Forward at animation step 1: 2 + 1 frames a frame, then 1 + 1, then the animation alone.
    resetEffectWorld();
    serialCounter = 6;  // serial 7: phases end at ages 27 and 47
    // Equal components give an animation step of 1, and their small size keeps the piece almost in
    // place for 60 updates.
    spawnDebrisPiece(pieceImages, 300, 240, 0.001, 0.001, 1, 1, 1);
    CMover* f = &world.stageSpritePool.records[0];
    f->frame = 0;
    int expected = 0;
    for (int age = 0; age < 60; ++age) {
        f->onUpdate(f);
        // Uses the age before the update. The first 27 updates add 81 frames, the next 20 add 40
        // and the last 13 add 13: 134 in all, which wraps to frame 6.
        expected = (expected + (age < 27 ? 3 : age < 47 ? 2 : 1)) % 32;
        ASSERT_EQ(f->frame, expected) << "age " << age;
    }

    // The 0.5 is the factor applied to the scale per update: 0.5, 0.25, 0.125, then 0.0625 in the
    // fourth update, the first value under the limit.
    spawnDebrisPiece(pieceImages, 300, 240, 1, 1, 1, 0.5, 1);
    CMover* shrinking = &world.stageSpritePool.records[1];
    EXPECT_EQ(updatesUntilReleased(shrinking), 4) << "scale 0.0625 is below 0.1f";
}

TEST_F(EffectParticles, SparkMotionAndLifetimes) {
    spawnSparkSprite(particleRedSlots, 0, 300, 240, 0, 0, 1, 1, 1);
    CMover* s = &world.effectOverflowPool.records[0];
    // A spark given no velocity moves at (1, 1), but its angle is still taken from the zero
    // velocity that was passed in.
    EXPECT_DOUBLE_EQ(s->vx, 1.0);
    EXPECT_DOUBLE_EQ(s->vy, 1.0);
    EXPECT_DOUBLE_EQ(s->angle, std::atan2(0.0, 0.0) + 4.712388981) << "the angle of the given velocity";
    EXPECT_EQ(s->brightness, 255);
    EXPECT_EQ(s->frameCount, 2);
    // Nearly stops the spark, so that its age ends it and not its position.
    s->vx = s->vy = 0.001;
    EXPECT_EQ(updatesUntilReleased(s), 91);

    // The second argument picks the kind of spark: 1 gives the rising one with a single frame, 0
    // the plain one with two. The tiny velocity avoids the replacement of a zero velocity by (1,
    // 1).
    spawnSparkSprite(particleRedSlots, 1, 300, 240, 0.001, 0.001, 1, 1, 1);
    CMover* rising = firstLive(world.effectOverflowPool);
    EXPECT_EQ(rising->onUpdate, updateRisingSpark);
    EXPECT_EQ(rising->frameCount, 1);
    rising->onUpdate(rising);
    // The lift takes 0.05 off vy in each update.
    EXPECT_NEAR(rising->vy, 0.001 - 0.05, 1e-15);
    EXPECT_NEAR(rising->angle, std::atan2(0.001, 0.001) + 4.712388981 + 0.034906585, 1e-12)
        << "turns 2 degrees a frame";
    rising->vy = 0;
    rising->frictionY = 1;
    // The limit of 200 only keeps a spark that never ends from hanging the test; the expected end
    // is at age 193. Setting vy to 0 before each update stops the lift from building up and
    // carrying the spark away.
    for (int i = 0; i < 200 && rising->state == MOVER_LIVE; ++i) {
        rising->vy = 0;
        rising->onUpdate(rising);
    }
    // Ages 66 to 193 are 128 fading updates. After 127 of them the brightness is 255 - 254 = 1,
    // and the last one takes it below zero.
    EXPECT_EQ(rising->age, 66 + 127) << "fades by 2 a frame from age 66";
    EXPECT_LE(rising->brightness, 0);
}

TEST_F(EffectParticles, GlowsGiveTheirSerialBackAndDriftFromRest) {
    // Set to a known value, so that both the serial the glow gets (41) and the counter's return to
    // 40 can be checked. Other rules depend on serials, such as the animation step of confetti, so
    // glows must not shift the count.
    serialCounter = 40;
    spawnGlowSprite(particleRedSlots, 300, 240, 0, 0, 1, 1, 1);
    CMover* g = &world.menuSpritePool.records[0];
    EXPECT_EQ(serialCounter, 40);
    EXPECT_EQ(g->serial, 41) << "the next object takes the same serial";
    EXPECT_DOUBLE_EQ(g->vx, 1.0);
    EXPECT_DOUBLE_EQ(g->vy, 1.0);
    EXPECT_DOUBLE_EQ(g->angle, 4.712388981);
    EXPECT_EQ(g->kind, 1);
    EXPECT_EQ(g->frameCount, 2);
    // This image set has one frame, where the red particles have two.
    spawnGlowSprite(particleEX002Slots, 300, 240, 0, 2, 1, 1, 1);
    EXPECT_EQ(world.menuSpritePool.records[1].frameCount, 1);
    EXPECT_DOUBLE_EQ(world.menuSpritePool.records[1].vx, 0.0) << "only both zero become 1";

    // With pans of 2 and 3 in force the glow still moves by just its own velocity of 1, from 300
    // to 301.
    world.stage.panSpeedA = 2;
    world.stage.panSpeedB = 3;
    g->onUpdate(g);
    EXPECT_DOUBLE_EQ(g->x, 301) << "the pans are taken back";
    EXPECT_DOUBLE_EQ(g->scale, 0.97);
    EXPECT_EQ(updatesUntilReleased(g) + 1, 51);
}

TEST_F(EffectParticles, BonusBurstByModeAndLayout) {
    struct Case {
        int mode, layout, second;
        // One burst is 72 glows and each glow takes 5 draws, so a single burst costs 360 draws and
        // two bursts 720.
        int glows;
    } cases[] = {
        {1, LAYOUT_HORIZONTAL_SMALL, JOIN_PLAYING, 0},  // BOOST only
        {0, LAYOUT_HORIZONTAL_SMALL, JOIN_OUT, 72},
        {0, LAYOUT_HORIZONTAL_LARGE, JOIN_PLAYING, 144},  // a burst per playing panel
        {0, LAYOUT_VERTICAL_SMALL_A, JOIN_PLAYING, 72},   // one burst by the compact timer
        {0, LAYOUT_VERTICAL_LARGE_B, JOIN_OUT, 72},
    };
    // The game mode and the layout are globals that outlive this test, so they are saved here and
    // restored at the end.
    const int savedMode = playSession.gameMode;
    const int savedLayout = settings.screenLayout;
    for (const Case& c : cases) {
        resetEffectWorld();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        settings.screenLayout = c.layout;
        playSession.joinStates[0] = JOIN_PLAYING;
        playSession.joinStates[1] = c.second;
        const RandomGenerator start = randomGenerator;
        spawnBonusBurst();
        EXPECT_EQ(liveCount(world.menuSpritePool), c.glows) << c.mode << " " << c.layout;
        EXPECT_EQ(drawsSince(start), c.glows * 5);
        // Holds even after 144 glows, because each one gives its serial back.
        EXPECT_EQ(serialCounter, 0);
    }
    // The draws stay when the glow pool is full.
    resetEffectWorld();
    fillPool(world.menuSpritePool);
    playSession.gameMode = GAME_MODE_BOOST;
    settings.screenLayout = LAYOUT_HORIZONTAL_SMALL;
    // With the second player out there is a single burst, so 360 draws are expected although no
    // glow finds a record.
    playSession.joinStates[1] = JOIN_OUT;
    const RandomGenerator start = randomGenerator;
    spawnBonusBurst();
    EXPECT_EQ(drawsSince(start), 360);

    resetEffectWorld();
    // Moves the panel and the gauge away from their rest positions, to show that the burst's
    // centre follows both.
    hudState.panelSlide = 212;
    bossGaugeHudShift = 14;
    settings.screenLayout = LAYOUT_VERTICAL_SMALL_A;
    spawnBonusBurst();
    const CMover* first = &world.menuSpritePool.records[0];
    // Centre (212, trunc(35 + 89 - 22.1) = 101); angle 0; the draws move it by under a pixel.
    EXPECT_NEAR(first->x, 212 + 32, 0.34);
    EXPECT_NEAR(first->y, 101, 0.67);
    // These HUD values are globals too and go back to zero for the tests that follow.
    hudState.panelSlide = 0;
    bossGaugeHudShift = 0;
    playSession.gameMode = static_cast<GameMode>(savedMode);
    settings.screenLayout = savedLayout;
    playSession.joinStates[1] = JOIN_OUT;
}

TEST_F(EffectParticles, MuzzleFlareConvergesOnItsParent) {
    CMover parent;
    parent.x = 300;
    parent.y = 300;
    // The start point is the parent plus the offset (10, -20) plus a distance of 60 at angle 0: x
    // = 300 + 10 + 60 = 370, y = 300 - 20 = 280.
    spawnMuzzleFlare(&parent, particleRedSlots, 10, -20, 60, 0, 6, 1.0, 0.2);
    CMover* f = &world.muzzleFlashPool.records[0];
    EXPECT_DOUBLE_EQ(f->x, 370);
    EXPECT_DOUBLE_EQ(f->y, 280);
    // The flare keeps its offset in boxLeft and boxUp, and in pattern the 6 it was given.
    EXPECT_EQ(f->boxLeft, 10);
    EXPECT_EQ(f->boxUp, -20);
    EXPECT_EQ(f->pattern, 6);
    // Doubles in each update from 10; the sixth step would give 320 and is limited to 255.
    const int brightness[] = {10, 20, 40, 80, 160, 255};
    for (int b : brightness) {
        f->onUpdate(f);
        EXPECT_EQ(f->brightness, b);
    }
    // An upper bound only: the flare ends by coming close to its parent, not at a fixed age.
    EXPECT_LE(updatesUntilReleased(f), 40);
    // Released within 2 pixels of the parent itself (not of the offset point).
    spawnMuzzleFlare(&parent, particleRedSlots, 0, 0, 2, 0, 6, 1.0, 0.2);
    CMover* near = firstLive(world.muzzleFlashPool);
    near->onUpdate(near);
    EXPECT_NE(near->state, MOVER_LIVE);
}

TEST_F(EffectParticles, StreakAndConfettiStart) {
    const int savedStage = stageProgress.stageNumber;
    for (int stage : {1, 5}) {
        resetEffectWorld();
        stageProgress.stageNumber = stage;
        // Direction 0 and speed 4 give the velocity (4, 0). The drawn angle is the direction less
        // a quarter turn.
        spawnStreakSprite(pieceImages, 300, 240, 0, 4, 0.9, 0.8, 1);
        const CMover* s = &world.effectOverflowPool.records[0];
        EXPECT_EQ(s->alpha, stage == 5 ? 200 : 150);
        EXPECT_DOUBLE_EQ(s->vx, 4);
        EXPECT_DOUBLE_EQ(s->vy, 0);
        EXPECT_DOUBLE_EQ(s->angle, -1.570796327);
        EXPECT_EQ(s->onDraw, drawTranslucentMoverFrameRotated);
    }
    stageProgress.stageNumber = savedStage;
    // The streak from the last pass still holds slot 0, so the three pieces of confetti land in
    // slots 1 to 3.
    for (int i = 0; i < 3; ++i) spawnResultSparkle(77, 300, 240, 0, 4, 1, 1, 1);
    for (int i = 0; i < 3; ++i) {
        const CMover& c = world.effectOverflowPool.records[1 + i];
        EXPECT_EQ(c.images, kamifubukiSlots);
        EXPECT_EQ(c.alpha, 77);
        // Three serials in a row leave the remainders 0, 1 and 2 in some order, so the three
        // pieces cover the steps 1, 2 and 3.
        EXPECT_DOUBLE_EQ(c.animSpeed, c.serial % 3 + 1);
    }
}

}  // namespace
