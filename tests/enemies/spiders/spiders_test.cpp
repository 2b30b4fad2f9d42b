// The spider tanks: the random start of the walk, the turrets' volleys,
// their break-off points and the fire holds of the SpiderTank01 turrets.
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "support/enemy_fixture.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {

// Heading of a quarter turn in radians; screen y grows downwards, so this points to the bottom of
// the picture.
constexpr double DOWN = 1.570796327;

class SpiderTanks : public StillGroundWorld {
protected:
    // The ship's y is written after the base set-up so that 470 is the last value set. Tests that
    // call startCase() for each case set up the world again, so the volley test writes 470 once
    // more after it.
    void SetUp() override {
        StillGroundWorld::SetUp();
        world.ship1.y = 470;
    }
};

// Runs the bodies before their turrets, so a turret sees the position and hit points its body has
// in the same frame. Bullets and effects are not updated here: once made they stay live, and the
// growth of a count is what the frames in between produced.
void spiderFrame() {
    updatePool(world.largeEnemyPool);
    updatePool(world.attachedPartPool);
}

int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

// The spawn's random values are checked by replaying them: the same seed is set again and the two
// draws are repeated by hand in the spawn's order, tick first and frame second. Swapping the two
// draws in the spawn would keep the total of four but break this replay.
TEST_F(SpiderTanks, TwoWalkersSpawnedTogetherStartAtDifferentPointsOfTheWalk) {
    seedRandom(5);
    const auto drawsBefore = randomGenerator.drawCount;
    CMover* a = spawnSpiderTank01(noOperationCallback, 300, 100, DOWN, 0.5, 0);
    CMover* b = spawnSpiderTank01(noOperationCallback, 400, 100, DOWN, 0.5, 0);
    EXPECT_EQ(randomGenerator.drawCount - drawsBefore, 4u) << "tick, then frame, for each";
    EXPECT_TRUE(a->frame != b->frame || a->animCounter != b->animCounter);
    seedRandom(5);
    const int tick = randomUpTo(3);
    const int frame = randomUpTo(192);
    EXPECT_EQ(a->animCounter, tick);
    EXPECT_EQ(a->frame, frame);
    CMover* heavy = spawnSpiderTank02(noOperationCallback, 360, 200, DOWN, 0.5);
    EXPECT_EQ(heavy->animSpeed, 4.0);
    EXPECT_EQ(heavy->frameCount, SPIDER_WALK_FRAMES);
}

TEST_F(SpiderTanks, AStartFrameOnePastTheSheetIsKeptAndDrawnWrapped) {
    // A seed whose frame draw gives the bound itself, 192.
    std::uint32_t seed = 1;
    // randomUpTo includes its bound, so the frame draw has 193 possible results for a sheet of 192
    // frames. The first draw of each seed stands for the tick and has to be made, or the second
    // would not be the one the spawn uses for the frame.
    for (;; ++seed) {
        seedRandom(seed);
        randomUpTo(3);
        if (randomUpTo(SPIDER_WALK_FRAMES) == SPIDER_WALK_FRAMES) break;
    }
    // The search has used up this seed's draws, so the generator is set back for the spawn to get
    // the same two.
    seedRandom(seed);
    // Each slot gets a handle that tells its frame: 1000 is frame 0 and 1191 the last one. The
    // handle in the recorded draw call then shows which frame was picked.
    for (int i = 0; i < SPIDER_WALK_FRAMES; ++i) spiderTank01BaseSlots[i] = 1000 + i;
    CMover* b = spawnSpiderTank01(noOperationCallback, 360, 200, DOWN, 0, 0);
    EXPECT_EQ(b->frame, SPIDER_WALK_FRAMES) << "the draw and the stored frame are kept";
    {
        KitRecorder recorder;
        b->onDraw(b);
        ASSERT_EQ(KitRecorder::calls().size(), 1u);
        const KitCall& call = KitRecorder::calls()[0];
        ASSERT_EQ(call.op.rfind("drawImageScaledRotated", 0), 0u) << call.op;
        EXPECT_EQ(call.args[4], 1000.0) << "drawn as frame 0 of the sheet";
    }
    EXPECT_EQ(b->frame, SPIDER_WALK_FRAMES);
    for (int n = 0; n < 4; ++n) spiderFrame();
    EXPECT_LT(b->frame, SPIDER_WALK_FRAMES) << "the first animation step brings it back into the sheet";
    // The slot table is global and outlives the test, so the made-up handles are taken out again.
    for (int& slot : spiderTank01BaseSlots) slot = HANDLE_NOT_LOADED;
}

TEST_F(SpiderTanks, TurretVolleysByTypeAndMode) {
    struct Case {
        const char* name;
        int type;  // 0 normal, 1 "V", 2 SpiderTank02
        int mode;
        unsigned char novice;
        int period;  // 0: never in 200 updates
        int perVolley;
    };
    // The modes are the GameMode values 0 BOOST, 1 ORIGINAL, 2 UNLIMITED and 3 TIME ATTACK. A
    // period of 0 stands for a turret that holds its fire.
    const Case cases[] = {
        {"01, ORIGINAL", 0, 1, 0, 30, 1},        {"01, ORIGINAL NOVICE", 0, 1, 1, 70, 1},
        {"01, UNLIMITED", 0, 2, 0, 8, 1},        {"01, BOOST", 0, 0, 0, 45, 1},
        {"01, TIME ATTACK", 0, 3, 0, 0, 0},      {"V, ORIGINAL NOVICE", 1, 1, 1, 80, 1},
        {"V, BOOST NOVICE", 1, 0, 1, 75, 1},     {"V, TIME ATTACK", 1, 3, 0, 0, 0},
        {"02, ORIGINAL", 2, 1, 0, 30, 2},        {"02, UNLIMITED: two fans of five", 2, 2, 0, 20, 10},
        {"02, BOOST NOVICE", 2, 0, 1, 75, 2},    {"02, TIME ATTACK", 2, 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        world.ship1.y = 470;
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        if (c.type == 2)
            spawnSpiderTank02(noOperationCallback, 360, 100, DOWN, 0);
        else
            spawnSpiderTank01(noOperationCallback, 360, 100, DOWN, 0, static_cast<unsigned char>(c.type));
        const CMover* turret = &world.attachedPartPool.records[0];
        std::vector<int> ages;
        for (int n = 0; n < 200; ++n) {
            const int before = liveBullets();
            spiderFrame();
            const int fired = liveBullets() - before;
            if (fired == 0) continue;
            ages.push_back(turret->age);
            EXPECT_EQ(fired, c.perVolley) << "at age " << turret->age;
        }
        std::vector<int> expected;
        // Builds the multiples of the period up to 200: period 45 gives 45, 90, 135 and 180. The
        // test for a period above 0 also ends the loop for silent turrets, where the age would not
        // grow.
        for (int age = c.period; c.period > 0 && age <= 200; age += c.period) expected.push_back(age);
        EXPECT_EQ(ages, expected);
    }
}

TEST_F(SpiderTanks, SpiderTank02FansAreThirtyDegreesApart) {
    playSession.gameMode = GAME_MODE_UNLIMITED;
    spawnSpiderTank02(noOperationCallback, 360, 100, DOWN, 0);
    // Twenty updates end exactly on the first volley of this mode, so the pool holds its two fans
    // of five and nothing else.
    for (int n = 0; n < 20; ++n) spiderFrame();
    std::vector<double> angles;
    for (const CEnemyBullet& b : world.bulletPoolA)
        if (b.state == MOVER_LIVE) angles.push_back(b.angle);
    ASSERT_EQ(angles.size(), 10u);
    // 0.523598776 radians are 30 degrees. The first five angles are one fan, so they give four
    // gaps; the step from the fifth to the sixth would cross into the other fan.
    for (int i = 1; i < 5; ++i) EXPECT_NEAR(angles[i] - angles[i - 1], 0.523598776, 1e-9);
}

TEST_F(SpiderTanks, SpiderTank01TurretsHoldFireWithTheirBody) {
    playSession.gameMode = GAME_MODE_UNLIMITED;
    // The body just below the fire line with its turret above it (offset -10).
    CMover* body = spawnSpiderTank01(noOperationCallback, 360, 295, DOWN, 0, 0);
    const CMover* turret = &world.attachedPartPool.records[0];
    // The turret stands at 295 - 10 = 285, inside the band, so the body's position is what stops
    // the fire. At one shot every 8 ages, 16 frames would otherwise give two shots.
    for (int n = 0; n < 16; ++n) spiderFrame();
    EXPECT_LE(turret->y, 290);
    EXPECT_EQ(liveBullets(), 0) << "the body is outside the firing band";
    // Back inside the band, the body now differs from a firing one just by its noCollision mark.
    body->y = 150;
    body->noCollision = 1;
    for (int n = 0; n < 16; ++n) spiderFrame();
    EXPECT_EQ(liveBullets(), 0) << "the body is marked non-colliding";
    body->noCollision = 0;
    // The turret's age kept running while it held its fire. These frames cover ages 33 to 48, with
    // shots at 40 and 48.
    for (int n = 0; n < 16; ++n) spiderFrame();
    EXPECT_EQ(liveBullets(), 2);
}

TEST_F(SpiderTanks, TurretsBreakOffAtTheirShareAndTheBodySmokes) {
    struct Case {
        const char* name;
        bool heavy;
        int bodyHp;
        int breakAt;  // body hit points
        int turretScore;
    };
    const Case cases[] = {{"SpiderTank01", false, 390, 140, 310}, {"SpiderTank02", true, 1200, 600, 540}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startCase();
        playSession.gameMode = GAME_MODE_TIME_ATTACK;
        stageProgress.stageNumber = 5;
        CMover* body = c.heavy ? spawnSpiderTank02(noOperationCallback, 360, 100, DOWN, 0)
                               : spawnSpiderTank01(noOperationCallback, 360, 100, DOWN, 0, 0);
        CMover* turret = &world.attachedPartPool.records[0];
        EXPECT_EQ(body->hp, c.bodyHp);
        EXPECT_EQ(turret->killScore, c.turretScore);
        // Leaves the body one point above its limit: 390 - 249 = 141 for SpiderTank01 and 1200 -
        // 599 = 601 for SpiderTank02.
        damageMover(body, c.bodyHp - c.breakAt - 1, 0, 0);
        spiderFrame();
        EXPECT_EQ(turret->state, MOVER_LIVE) << "one hit point short";
        damageMover(body, 1, 0, 0);
        // Read after the damage and before the frame, so the gain comes from the turret breaking
        // off in its update; the body is still alive.
        const int before = runningResult.score.low;
        spiderFrame();
        EXPECT_EQ(turret->state, MOVER_RELEASED);
        EXPECT_EQ(body->pattern, 1);
        EXPECT_GT(runningResult.score.low, before);
        int puffs = 0;
        for (int n = 0; n < 8; ++n) {
            // Puffs of earlier frames are still live in the pool, so just those with a newer
            // serial are counted. Eight ages in a row hold two multiples of four, wherever they
            // start.
            const int last = serialCounter;
            spiderFrame();
            for (const CMover& r : world.effectPool)
                puffs += r.state == MOVER_LIVE && r.onUpdate == updateFlamePuff && r.serial > last;
        }
        EXPECT_EQ(puffs, 2) << "every fourth age";
        // Destroyed, it leaves the stage-1 mark whatever the stage.
        damageMover(body, body->hp, 0, 0);
        EXPECT_EQ(body->state, MOVER_RELEASED);
        bool marked = false;
        for (const CMover& m : world.screenFlashPool)
            marked = marked || (m.state == MOVER_LIVE && m.images == breakMarkSt01S02Slots);
        EXPECT_TRUE(marked);
    }
}

}  // namespace
