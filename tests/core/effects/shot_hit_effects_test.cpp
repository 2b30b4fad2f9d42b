// Shot-hit effects: the sheet, scale and fall speed chosen by ship type,
// break state, strong hit and single-hit frame, and the exact number of
// random draws of each variant (replays re-simulate them). The spark pools
// are kept full so that a trail draws exactly its own four numbers; a shower
// spark draws 7 all the same, and a call for silver pieces draws its size and
// then 8 a piece.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "support/effects_fixture.hpp"
#include "support/layout_kit_recorder.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"

namespace {

using ShotHitEffects = EffectWorld;

constexpr double RANDOM = NAN;  // the value comes from a draw

CMyShot* shotOf(int shipType, int breakState) {
    world.ship1.shipType = static_cast<ShipType>(shipType);
    world.ship1.breakState = static_cast<BreakState>(breakState);
    CMyShot* shot = &world.mainShotPool.records[0];
    shot->aimShip = &world.ship1;
    return shot;
}

void fillSparkPools() {
    fillPool(world.effectPool);
    fillPool(world.effectOverflowPool);  // a shower draws its numbers all the same
    fillPool(world.stageSpritePool);
}

TEST_F(ShotHitEffects, SheetScaleSpeedAndDrawsPerVariant) {
    struct Case {
        const char* name;
        int type, breakState;
        unsigned char strong;
        int shotFrame, stageFrame;
        const int* sheet;
        double scale, vy;
        int frames, draws;
    } cases[] = {
        {"I strong", SHIP_TYPE_I, BREAK_OFF, 1, 0, 2, shotHitBlast01Slots, 0.495, 4.0, 5, 3 * 7 + 2 * 17 + 2 * 4},
        {"I weak, odd frame", SHIP_TYPE_I, BREAK_OFF, 0, 0, 3, shotHitBlast01Slots, 0.45, 4.0, 5, 17},
        {"I break single", SHIP_TYPE_I, BREAK_ON, 0, 1, 2, shotHitBlastBreak01SingleHitSlots, 0.37, 4.0, 5,
         1 + 7 + 17 + 2 * 4},
        {"I break starting counts as off", SHIP_TYPE_I, BREAK_STARTING, 0, 0, 3, shotHitBlast01Slots, 0.45, 4.0, 5,
         17},
        {"Z break strong", SHIP_TYPE_Z, BREAK_ON, 1, 0, 2, shotHitBlastBreak04Slots, 0.37, 4.0, 5,
         1 + 3 * 7 + 2 * 17 + 4 * 4},
        {"Z off", SHIP_TYPE_Z, BREAK_OFF, 0, 0, 3, shotHitBlast04Slots, 0.484, 4.0, 5, 17},
        {"Z double break", SHIP_TYPE_Z, DOUBLE_BREAK_ON, 0, 0, 2, shotHitBlastDBSlots, 0.48, 4.0, 5,
         1 + 17 + 7 + 2 * 4},
        {"III strong", SHIP_TYPE_III, BREAK_OFF, 1, 0, 2, shotHitBlast03Slots, 0.44, 1.0, 4, 3 * 7 + 2 * 17 + 2 * 4},
        {"III break", SHIP_TYPE_III, BREAK_ON, 0, 0, 3, shotHitBlastBreak03Slots, 0.37, 1.0, 4, 1 + 17 + 2 * 4},
        {"II weak", SHIP_TYPE_II, BREAK_OFF, 0, 0, 3, shotHitBlast02Slots, 1.0, RANDOM, 7, 3 + 9},
        {"II break strong", SHIP_TYPE_II, BREAK_ON, 1, 0, 2, shotHitBlastBreak02Slots, 0.37 * 1.2, RANDOM, 7,
         2 + 3 * 7 + 2 * 9 + 4 * 4},
        {"II double break strong single", SHIP_TYPE_II, DOUBLE_BREAK_ON, 1, 1, 3, shotHitBlastDBSingleHitSlots,
         0.528 * 1.2, RANDOM, 7, 2 + 7 + 2 * 9 + 4 * 4},
    };
    for (const Case& c : cases) {
        for (int serialBefore : {1, 2}) {  // even and odd serial of the hit sprite
            resetEffectWorld();
            fillSparkPools();
            world.stage.frame = c.stageFrame;
            CMyShot* shot = shotOf(c.type, c.breakState);
            serialCounter = serialBefore;
            const RandomGenerator start = randomGenerator;
            spawnShotHitEffect(shot, c.strong, 300, 200, 2, -8, c.shotFrame);
            CMover* h = &world.shotHitPool.records[0];
            ASSERT_EQ(h->state, MOVER_LIVE) << c.name;
            const bool oddSkipsShower = h->serial % 2 != 0 && c.strong && c.type != SHIP_TYPE_II;
            EXPECT_EQ(drawsSince(start), c.draws - (oddSkipsShower ? 7 : 0)) << c.name << " serial " << h->serial;
            EXPECT_EQ(h->images, c.sheet) << c.name;
            EXPECT_DOUBLE_EQ(h->scale, c.scale) << c.name;
            if (!std::isnan(c.vy)) {
                EXPECT_DOUBLE_EQ(h->vy, c.vy) << c.name;
            }
            EXPECT_EQ(h->frameCount, c.frames) << c.name;
            EXPECT_EQ(h->frame, -1) << c.name;
        }
    }
}

TEST_F(ShotHitEffects, TrailsByBreakStateAndStrength) {
    struct Case {
        const char* name;
        int breakState;
        unsigned char strong;
        int trails;
    } cases[] = {
        {"off, weak", BREAK_OFF, 0, 0},
        {"off, strong", BREAK_OFF, 1, 2},
        {"break, weak", BREAK_ON, 0, 2},
        {"break, strong", BREAK_ON, 1, 4},
        {"double break, strong", DOUBLE_BREAK_ON, 1, 4},
    };
    for (const Case& c : cases) {
        resetEffectWorld();
        world.stage.frame = 1;  // no stage-frame showers
        serialCounter = 1;      // the hit sprite's serial is even
        spawnShotHitEffect(shotOf(SHIP_TYPE_I, c.breakState), c.strong, 300, 200, 0, 0, 0);
        // A trail lands in one of three pools by the serial counter; the only
        // shower spark here is the strong hit's downward one.
        const int sparks = liveCount(world.effectPool) + liveCount(world.stageSpritePool) +
                           liveCount(world.effectOverflowPool) - (c.strong ? 1 : 0);
        EXPECT_EQ(sparks, c.trails) << c.name;
    }
}

TEST_F(ShotHitEffects, FullPoolSkipsEverythingAndDrawsNothing) {
    fillPool(world.shotHitPool);
    const RandomGenerator start = randomGenerator;
    spawnShotHitEffect(shotOf(SHIP_TYPE_II, BREAK_ON), 1, 300, 200, 1, 1, 0);
    spawnShotHitEffect(shotOf(SHIP_TYPE_I, DOUBLE_BREAK_ON), 1, 300, 200, 1, 1, 0);
    EXPECT_EQ(drawsSince(start), 0);
    EXPECT_EQ(liveCount(world.flashPool) + liveCount(world.effectOverflowPool), 0);
}

TEST_F(ShotHitEffects, AHitPlaysOutItsSheetWithoutShowingTheLastFrame) {
    spawnShotHitEffect(shotOf(SHIP_TYPE_I, BREAK_OFF), 0, 300, 200, 0, 0, 0);
    CMover* h = &world.shotHitPool.records[0];
    EXPECT_DOUBLE_EQ(h->y, 168);
    {
        // The world draw comes before the first update: frame -1 shows nothing
        // (it would read the slot before the sheet).
        KitRecorder recorder;
        h->onDraw(h);
        EXPECT_TRUE(KitRecorder::callsOf("drawImageScaledRotatedF").empty());
        h->frame = 0;
        h->onDraw(h);
        EXPECT_EQ(KitRecorder::callsOf("drawImageScaledRotatedF").size(), 1u);
        h->frame = -1;
    }
    int n = 0;
    while (h->state == MOVER_LIVE && n < 10) {
        h->onUpdate(h);
        ++n;
        if (h->state == MOVER_LIVE) {
            EXPECT_LE(h->frame, 3);
        }
    }
    EXPECT_NE(h->state, MOVER_LIVE);
    EXPECT_LE(n, 5);
    EXPECT_GE(n, 3);
}

TEST_F(ShotHitEffects, LockOnSparksGrowFadeAndDrawOnce) {
    int sparkImages[2] = {};
    const RandomGenerator start = randomGenerator;
    spawnShotSparkA(sparkImages, 300, 200, 0, 0);
    EXPECT_EQ(drawsSince(start), 1 + 2 * 7) << "its angle, then two shower sparks";
    CMover* a = &world.shotSparkPool.records[0];
    EXPECT_DOUBLE_EQ(a->scale, 0.4);
    const double expected[] = {0.4 * 1.09, 0.4 * 1.09 * 1.09, 0.4 * 1.09 * 1.09 * 1.09};
    for (double e : expected) {
        a->onUpdate(a);
        EXPECT_NEAR(a->scale, e, 1e-12);
    }
    EXPECT_EQ(updatesUntilReleased(a) + 3, 18);

    spawnShotSparkB(sparkImages, 300, 200, 0, 0);
    CMover* b = firstLive(world.shotSparkPool);
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->angularSpeed, 0.75);
    EXPECT_EQ(b->brightness, 180);
    // Past 1.2 the growth is 1.04 a frame.
    b->onUpdate(b);
    EXPECT_NEAR(b->scale, 0.8 * 1.09, 1e-12);
    b->scale = 1.25;
    b->onUpdate(b);
    EXPECT_NEAR(b->scale, 1.3, 1e-12);
    EXPECT_EQ(updatesUntilReleased(b) + 2, 13);
}

}  // namespace
