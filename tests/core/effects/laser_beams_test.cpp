// Laser beams: the head's box reaches back along the whole beam (a table of
// ship positions against straight and slanted beams), growth, fading, the
// break-up when the shooter dies, a root whose shooter record was reused,
// the body cells drawn for a long beam and the speed rules of the spawn.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "player/ship/ship.hpp"
#include "support/effects_fixture.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {

class LaserBeams : public EffectWorld {
protected:
    void SetUp() override {
        EffectWorld::SetUp();
        playSession.gameMode = GAME_MODE_ORIGINAL;  // no rank speed-up unless a test asks for it
        world.ship1.breakState = BREAK_OFF;
    }
    void TearDown() override {
        playSession.gameMode = GAME_MODE_BOOST;
        EffectWorld::TearDown();
    }

    static CMover* shooterAt(double x, double y) {
        CMover* s = allocateFromPool(false, world, world.middleEnemyPool);
        initMoverAt(s, nullptr, x, y, 0, 0);
        s->hp = s->maxHp = 100;
        return s;
    }
    static CMover* root() { return &world.attachedEffectPool.records[0]; }
    static CMover* head() { return &world.bigBlastPool.records[0]; }

    // Root first, then head, as the pool passes run them.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (root()->state == MOVER_LIVE) root()->onUpdate(root());
            if (head()->state == MOVER_LIVE) head()->onUpdate(head());
        }
    }
};

TEST_F(LaserBeams, HitAnywhereAlongTheBeam) {
    struct Beam {
        const char* name;
        double angle;
    } beams[] = {{"downward", QUARTER_TURN}, {"slanted 45 degrees", QUARTER_TURN / 2}};
    struct Spot {
        double along, across;  // from the root: along the beam, to its side
        bool hit;
    } spots[] = {
        {0, 0, true},      // at the muzzle
        {100, 0, true},    // mid-beam
        {199, 0, true},    // just behind the head
        {230, 0, true},    // within the head's reach ahead (36 x scale)
        {250, 0, false},   // beyond the head
        // The box reaches the grown length + 15 back from the head, which
        // stands where the previous length put it (190): 25 behind the root,
        // and the ship's own box adds 5.
        {-29, 0, true},
        {-31, 0, false},
        {100, 9, true},    // the ship's box touches the beam's half-width of 4
        {100, 12, false},  // beside the beam
        {100, -12, false},
    };
    for (const Beam& b : beams) {
        resetEffectWorld();
        playSession.gameMode = GAME_MODE_ORIGINAL;
        CMover* shooter = shooterAt(360, 40);
        spawnAttachedEffectSimple(shooter, 0, 0, 0, 200, b.angle, 10, 1.0);
        frames(20);
        ASSERT_EQ(head()->state, MOVER_LIVE) << b.name;
        ASSERT_DOUBLE_EQ(head()->frictionX, 200) << b.name << ": grown by its speed each frame";
        CMover ship;
        initMoverAt(&ship, nullptr, 0, 0, 0, 0);
        ship.boxLeft = ship.boxRight = ship.boxUp = ship.boxDown = 5;
        const double c = std::cos(b.angle), s = std::sin(b.angle);
        for (const Spot& p : spots) {
            ship.x = root()->x + p.along * c - p.across * s;
            ship.y = root()->y + p.along * s + p.across * c;
            EXPECT_EQ(rotatedBoxesOverlap(head(), &ship), p.hit)
                << b.name << " at " << p.along << " along, " << p.across << " across";
        }
        // At its lifetime the beam stops hitting and fades out narrowing.
        frames(200 - 20 + 1);
        ship.x = root()->x + 100 * c;
        ship.y = root()->y + 100 * s;
        EXPECT_EQ(head()->noCollision, 1);
        EXPECT_FALSE(rotatedBoxesOverlap(head(), &ship));
    }
}

TEST_F(LaserBeams, HeadGrowsOnlyNearTheFieldAndFadesAfterItsLifetime) {
    CMover* shooter = shooterAt(360, 40);
    spawnAttachedEffectSimple(shooter, 1, 0, 0, 30, QUARTER_TURN, 20, 1.0);
    frames(29);
    EXPECT_EQ(head()->boxDown, 36);
    EXPECT_EQ(head()->boxUp, static_cast<int>(head()->frictionX + 15));
    frames(11);
    const double length = head()->frictionX;
    EXPECT_LT(length, 40 * 20) << "the head stops running once it is 50 pixels past the field";
    EXPECT_GT(head()->y, fieldBounds.fieldBottom + 50);
    EXPECT_LT(head()->brightness, 255 - 96);
    // scale 0.94^n below 0.04 after 53 fading frames; the shooter's root goes on its own.
    int n = 0;
    while (head()->state == MOVER_LIVE && n < 100) frames(1), ++n;
    EXPECT_EQ(n + 10, 53);
}

TEST_F(LaserBeams, BreaksUpWhenTheShooterDies) {
    CMover* shooter = shooterAt(360, 40);
    shooter->lastHitKind = 3;
    shooter->lastHitValue = 42;
    spawnAttachedEffectSimple(shooter, 2, 0, 0, 200, QUARTER_TURN, 10, 1.0);
    frames(13);  // 120 pixels
    const LaserStarLine line = laserStarLine(head());
    EXPECT_EQ(line.count, 9);
    EXPECT_EQ(line.stepY, -12) << "from the head back toward the root";
    EXPECT_EQ(line.stepX, 0);
    shooter->hp = 0;
    head()->onUpdate(head());
    EXPECT_NE(head()->state, MOVER_LIVE);
    EXPECT_EQ(head()->noCollision, 1);
    EXPECT_EQ(head()->lastHitKind, 3);
    EXPECT_EQ(head()->lastHitValue, 42);
    root()->onUpdate(root());
    EXPECT_NE(root()->state, MOVER_LIVE);
}

TEST_F(LaserBeams, StarLineByLengthAndScale) {
    struct Case {
        double length, scale;
        int count;
    } cases[] = {
        {11, 1.0, 0},  // below 12 / scale: no star
        {23, 1.0, 0},  // k = 1 gives no line either
        {24, 1.0, 1},
        {120, 1.0, 9},
        {120, 0.5, 4},
        {600, 1.0, 49},
    };
    CMover rootRecord, headRecord;
    initMoverAt(&rootRecord, nullptr, 300, 100, 0, 0);
    for (const Case& c : cases) {
        initMoverAt(&headRecord, nullptr, 300, 100 + c.length, 0, 0);
        headRecord.parent = &rootRecord;
        headRecord.frictionX = c.length;
        headRecord.scale = c.scale;
        EXPECT_EQ(laserStarLine(&headRecord).count, c.count) << c.length << " at scale " << c.scale;
    }
}

TEST_F(LaserBeams, ACancelCollapsesTheBeamUntilItEnds) {
    CMover* shooter = shooterAt(360, 40);
    spawnAttachedEffectSimple(shooter, 0, 0, 0, 200, QUARTER_TURN, 10, 1.0);
    frames(10);
    enemyState.bulletCancelMax = 1;
    head()->onUpdate(head());
    EXPECT_EQ(head()->frictionX, 0.0);
    EXPECT_NE(head()->onDraw, drawLaserBeam);
    enemyState.bulletCancelMax = 0;
    head()->onUpdate(head());
    EXPECT_EQ(head()->onDraw, drawLaserBeam);
    EXPECT_EQ(head()->state, MOVER_LIVE);
    enemyState.bulletCancelMax = 2;  // a strong cancel ends the root as well
    root()->onUpdate(root());
    EXPECT_NE(root()->state, MOVER_LIVE);
    head()->onUpdate(head());
    EXPECT_NE(head()->state, MOVER_LIVE);
    enemyState.bulletCancelMax = 0;
}

TEST_F(LaserBeams, AReusedShooterRecordEndsTheLaser) {
    CMover* shooter = shooterAt(360, 40);
    spawnAttachedEffect(shooter, 1, 20, 0, 200, 0, 10, 1.0, 0, 1.0);
    EXPECT_EQ(root()->alpha, shooter->serial);
    initMoverAt(shooter, nullptr, 100, 100, 0, 0);  // another object takes the record
    shooter->hp = 100;
    root()->onUpdate(root());
    EXPECT_NE(root()->state, MOVER_LIVE);
    head()->onUpdate(head());
    EXPECT_NE(head()->state, MOVER_LIVE) << "the head follows its root";
}

TEST_F(LaserBeams, SpawnSpeedAndRootDraws) {
    CMover* shooter = shooterAt(360, 40);
    playSession.gameMode = GAME_MODE_BOOST;
    world.ship1.breakState = DOUBLE_BREAK_ON;
    const RandomGenerator start = randomGenerator;
    spawnAttachedEffectSimple(shooter, 3, 0, 0, 200, QUARTER_TURN, 4, 1.0);
    EXPECT_EQ(drawsSince(start), 0);
    EXPECT_DOUBLE_EQ(head()->speed, (4 + bulletRankSpeedFactor(3.0) * 0.15) * 0.75);
    EXPECT_EQ(head()->images, laserHeadBRSlots);
    EXPECT_EQ(head()->shadowImages, laserBRSlots);
    EXPECT_EQ(root()->frame, 2) << "the orange-blue beam takes the orange root";
    // The root throws one spark on even frames: seven draws.
    const RandomGenerator even = randomGenerator;
    root()->onUpdate(root());
    EXPECT_EQ(drawsSince(even), 7);
    const RandomGenerator odd = randomGenerator;
    root()->onUpdate(root());
    EXPECT_EQ(drawsSince(odd), 0);

    resetEffectWorld();
    fillPool(world.attachedEffectPool);
    spawnAttachedEffectSimple(shooterAt(360, 40), 0, 0, 0, 200, QUARTER_TURN, 4, 1.0);
    EXPECT_EQ(liveCount(world.bigBlastPool), 0) << "no root, no head";
    resetEffectWorld();
    spawnEffectEmitter(100, 300, 50, 0, QUARTER_TURN, 4, 1.0);
    CMover* emitter = firstLive(world.enemyPartPool);
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(updatesUntilReleased(emitter), 160);
    root()->onUpdate(root());
    EXPECT_NE(root()->state, MOVER_LIVE);
}

TEST_F(LaserBeams, ALongBeamDrawsTwoBodyPieces) {
    for (int k = 0; k < 16; ++k) laserBSlots[k] = 1000 + k;
    settings.screenLayout = LAYOUT_HORIZONTAL_SMALL;
    CMover* shooter = shooterAt(360, 0);
    spawnAttachedEffectSimple(shooter, 0, 0, 0, 200, QUARTER_TURN, 10, 1.0);
    root()->onUpdate(root());
    head()->y = root()->y + 600;
    head()->x = root()->x;
    KitRecorder recorder;
    drawLaserBeam(head());
    const auto pieces = KitRecorder::callsOf("drawImageAboutPivot");
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].args[6], 1015);
    EXPECT_EQ(pieces[1].args[6], 1002) << "trunc(18.75 - 16)";
    EXPECT_EQ(pieces[1].args[1], static_cast<int>(root()->y + 512));
    for (int k = 0; k < 16; ++k) laserBSlots[k] = 0;
}

}  // namespace
