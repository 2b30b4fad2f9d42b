// Background layers: the tiled layer's wrap and tile sizes, the smoke's
// fade, the stage-4 strip loop, the two shutters' thresholds and cancel,
// the expiring layer and the find and release helpers.
#include "support/background_fixture.hpp"
#include "support/layout_kit_recorder.hpp"

#include <cmath>
#include <limits>

#include "core/sim/sim.hpp"

namespace {

// Spawns background layers and set pieces into the world's pool, calls their onUpdate and onDraw
// directly, and checks the record's fields or the draw calls a recorder caught. The scroll and pan
// values in world.stage drive the movement. Records reuse general fields for their own state:
// frictionX and frictionY are the shutter halves' offsets, while frictionY is the first tile's
// index in the stage-4 strip. Tests that spawn repeatedly clear the pool first, because
// lastSpawned goes by position in the pool.
class Backgrounds : public BackgroundState {};

// Returns the last live record in pool order, or null when none is live. That is the newest one as
// long as the pool fills from the front without gaps, which clearing it beforehand ensures.
CMover* lastSpawned() {
    CMover* last = nullptr;
    for (CMover& r : world.backgroundPool)
        if (r.state == MOVER_LIVE) last = &r;
    return last;
}

// Shakes live in the death-sequence pool and are told apart by their timer, so a shake of another
// length is not counted.
int shakesOfFrames(int frames) {
    int n = 0;
    for (const CMover& r : world.deathSequencePool) n += r.state == MOVER_LIVE && r.timer == frames;
    return n;
}

TEST_F(Backgrounds, TiledLayerWrapsSidewaysOnlyWhenItDrifts) {
    PlainLayoutScope plain;
    struct Case {
        double vx;
        double x;
        bool drawsTiles;
    };
    // 2 x 2 tiles of 100 (caller's size), block 200 wide: at x = -700 the
    // block lies left of the field; only a drifting layer wraps it back.
    for (const Case& c : {Case{0, -700, false}, Case{0.1, -700, true}, Case{-0.1, 900, true}, Case{0, 900, false},
                          Case{0, 0, true}}) {
        clearPool(world.backgroundPool);
        ASSERT_NE(spawnTiledBackgroundLayer(bgBuilding2Slots, 2, 2, c.x, 0, c.vx, 0, 1, 1, 100, 100), nullptr);
        // Created after the spawn, so it holds the calls of the draw alone.
        KitRecorder recorder;
        lastSpawned()->onDraw(lastSpawned());
        const auto draws = KitRecorder::callsOf("drawImageAboutPivotXYF");
        EXPECT_EQ(!draws.empty(), c.drawsTiles) << "vx " << c.vx << " x " << c.x;
        if (c.vx == 0) {
            // One column of blocks: every tile at x + 170 or a tile to its right.
            for (const KitCall& d : draws) EXPECT_TRUE(d.args[0] == c.x + 170 || d.args[0] == c.x + 270) << d.args[0];
        }
        // The draw has to leave normal blending at full strength behind, or whatever is drawn next
        // would inherit its blend.
        int mode = 0;
        int param = 0;
        getBlendMode(&mode, &param);
        EXPECT_EQ(mode, BLEND_NORMAL);
        EXPECT_EQ(param, 255);
    }
}

TEST_F(Backgrounds, TileSizeComesFromTheCallerOrFallsBackTo10By10) {
    struct Case {
        int width, height;
        int left, right, up, down;
    };
    // No image is loaded in the tests: the box initMover makes is 10 x 10.
    for (const Case& c : {Case{0, 0, 5, 5, 5, 5}, Case{512, 16, 256, 256, 8, 8}, Case{15, 0, 7, 8, 5, 5}}) {
        clearPool(world.backgroundPool);
        spawnTiledBackgroundLayer(bgSeaChip01Slots, 1, 50, 170, 0, 0.1, 0.05, 1, 0.625, c.width, c.height);
        const CMover* r = lastSpawned();
        ASSERT_NE(r, nullptr);
        // The box holds half extents, and an odd size gives the spare pixel to the far side: 15
        // splits into 7 and 8. A 0 falls back to 10 for that axis alone, so 15 by 0 still gives 5
        // and 5 vertically.
        EXPECT_EQ((std::array<int, 4>{r->boxLeft, r->boxRight, r->boxUp, r->boxDown}),
                  (std::array<int, 4>{c.left, c.right, c.up, c.down}))
            << c.width << " x " << c.height;
        EXPECT_EQ(r->onDraw, drawSeaLayerWithGlow01);
        EXPECT_EQ(r->drawLayer, 1);
        EXPECT_EQ(r->brightness, 255);
    }
    // The draw function is chosen by the image table: the sea tables have their own glow versions,
    // and the building table gets the plain tiled draw.
    EXPECT_EQ(tiledLayerDrawFor(bgSeaChip02Slots), drawSeaLayerWithGlow02);
    EXPECT_EQ(tiledLayerDrawFor(bgSeaChip03Slots), drawSeaLayerWithGlow03);
    EXPECT_EQ(tiledLayerDrawFor(bgBuilding2Slots), drawTiledBackgroundLayer);
}

TEST_F(Backgrounds, DegenerateTiledLayersDrawNothingInsteadOfLoopingForEver) {
    PlainLayoutScope plain;
    // A zero scale gives tiles no width to step by, and NaN makes ordered comparisons false, so a
    // loop that steps until it passes an edge might not end. The draw has to turn these values
    // away beforehand.
    for (double scale : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
        clearPool(world.backgroundPool);
        spawnTiledBackgroundLayer(bgBuilding2Slots, 2, 2, 0, 0, 1, 0, 1, scale, 0, 0);
        KitRecorder recorder;
        lastSpawned()->onDraw(lastSpawned());
        EXPECT_TRUE(KitRecorder::callsOf("drawImageAboutPivotXYF").empty()) << scale;
    }
    clearPool(world.backgroundPool);
    // At 1e300 a double does not change when a tile width is subtracted, so wrapping by repeated
    // steps would never get there. Returning from the draw is itself the check.
    spawnTiledBackgroundLayer(bgBuilding2Slots, 2, 2, 1e300, 0, 1, 0, 1, 1, 0, 0);
    KitRecorder recorder;
    lastSpawned()->onDraw(lastSpawned());  // a far position wraps in a few steps
}

TEST_F(Backgrounds, LayersFollowTheStageMotionWithTheirParallaxAndDrift) {
    world.stage.panSpeedA = 2;
    world.stage.panSpeedB = 1;
    world.stage.scrollSpeed = 4;
    spawnTiledBackgroundLayer(bgBuilding2Slots, 1, 1, 10, 20, 0.5, -1, 0.25, 1, 0, 0);
    CMover* r = lastSpawned();
    r->onUpdate(r);
    // Both pans count here: (2 + 1) x 0.25 parallax is 0.75, plus the drift of 0.5. Vertically the
    // scroll gives 4 x 0.25 = 1, which the drift of -1 cancels.
    EXPECT_EQ(r->x, 10 + 0.75 + 0.5);
    EXPECT_EQ(r->y, 20 + 1.0 - 1);
    EXPECT_EQ(r->age, 1);
    // The expiring update follows pan A and the scroll only, and goes at age 1500.
    r->onUpdate = updateExpiringTiledLayer;
    // The first update makes the age 1499 and the layer lives; the second reaches 1500 and
    // releases it.
    r->age = 1498;
    r->onUpdate(r);
    // The first update left x at 11.25. Pan A alone adds 2 x 0.25 = 0.5; with pan B it would have
    // been 0.75.
    EXPECT_EQ(r->x, 11.25 + 0.5);
    EXPECT_EQ(r->state, MOVER_LIVE);
    r->onUpdate(r);
    EXPECT_EQ(r->state, MOVER_RELEASED);
}

TEST_F(Backgrounds, SmokeFadesInTo70JustBeforeAge700ThenPulses) {
    spawnFadingBackgroundLayer(0, 0, 0, 0);
    CMover* r = lastSpawned();
    EXPECT_EQ(r->images, darkSmorkSlots);
    EXPECT_EQ(r->drawLayer, 2);
    EXPECT_EQ(r->brightness, 0);
    // Ages 0 to 701, enough to take in the first two frames of the pulse.
    std::vector<int> seen(702);
    for (int age = 0; age < 702; ++age) {
        r->onUpdate(r);
        seen[age] = r->brightness;
    }
    // Each entry is the brightness after the update that began at that age. The fade is 1 + age /
    // 10 in whole numbers: age 9 gives 1, age 10 gives 2, and age 690 gives 70.
    EXPECT_EQ(seen[0], 1);
    EXPECT_EQ(seen[9], 1);
    EXPECT_EQ(seen[10], 2);
    EXPECT_EQ(seen[689], 69);
    EXPECT_EQ(seen[690], 70);
    EXPECT_EQ(seen[699], 70);
    // From age 700 the fade formula no longer applies: the brightness becomes 32 plus a fifth of
    // the wave, cut to a whole number, with the wave read 413 ahead of the age.
    EXPECT_EQ(seen[700], 32 + static_cast<int>(0.2 * waveValue(700 + 413, 1)));
    EXPECT_EQ(seen[701], 32 + static_cast<int>(0.2 * waveValue(701 + 413, 1)));
}

TEST_F(Backgrounds, ViewLayerTakes512By64TilesWithoutAnImage) {
    spawnStage4ViewLayer(scrollCloud01Slots, 16, 0, 0, 0, 0, 0.05);
    const CMover* r = lastSpawned();
    // Half extents again: 512 / 2 = 256 and 64 / 2 = 32.
    EXPECT_EQ((std::array<int, 4>{r->boxLeft, r->boxRight, r->boxUp, r->boxDown}), (std::array<int, 4>{256, 256, 32, 32}));
    EXPECT_EQ(r->scale, 0.5);
    // The second spawn argument is carried in frictionY.
    EXPECT_EQ(r->frictionY, 16);
    EXPECT_EQ(r->onDraw, drawFadedTiledLayer);
}

TEST_F(Backgrounds, Stage4StripStepsItsFirstTileAroundTheLoopAndFades) {
    world.stage.scrollSpeed = 6;
    spawnStage4BackgroundLayer(scrollCloud01Slots, 6, 1, -15, 0, 0, 0, 0, 1);
    CMover* r = lastSpawned();
    EXPECT_EQ(r->alpha, 255);
    // 10 x 10 box: each 10 pixels scrolled step the first tile back by one.
    r->onUpdate(r);  // y 6
    EXPECT_EQ(r->frictionY, 0);
    r->onUpdate(r);  // y 12 -> 2, index 0 - 1 -> 9
    EXPECT_EQ(r->y, 2);
    EXPECT_EQ(r->frictionY, 9);
    // The fade argument of -15 is added on each update: 255 - 2 x 15 = 225.
    EXPECT_EQ(r->alpha, 225);
    world.stage.scrollSpeed = -13;
    r->onUpdate(r);  // y -11 -> -1, index back to 0 past the loop's end
    EXPECT_EQ(r->frictionY, 0);
    // The alpha is 210 at this point and would need 14 updates to run out; the other 16 show that
    // it stops at 0 instead of going negative.
    for (int i = 0; i < 30; ++i) r->onUpdate(r);
    EXPECT_EQ(r->alpha, 0);
    // The draw walks the loop from the first tile, flipped.
    PlainLayoutScope plain;
    KitRecorder recorder;
    // Ten consecutive handles, 700 to 709, so a recorded handle tells which tile was drawn.
    fillSlots(scrollCloud01Slots, 10, 700);
    r->frictionY = 7;
    r->onDraw(r);
    const auto draws = KitRecorder::callsOf("drawImageScaledRotatedF");
    // 48 tiles of 10 plus 3 more make 51. Starting from index 7 the order is 7, 8, 9 and then 0,
    // which is why the fourth call shows handle 700.
    ASSERT_EQ(draws.size(), 480u / 10 + 3);
    EXPECT_EQ(draws[0].args[4], STANDIN + 707);
    EXPECT_EQ(draws[3].args[4], STANDIN + 700);
    EXPECT_EQ(draws[0].args[6], 1);
}

// One scroll position and what a single update must do there: how many 30-frame shakes start, and
// how far the shutter has opened from 0.
struct ShutterCase {
    bool vertical;
    double scroll;
    int slams;
    double opened;  // offset a after the update
};

TEST_F(Backgrounds, ShutterThresholdsAreStrict) {
    // Speed 1: the shake fires only while 4190 < scroll < 4191 (4170 for
    // the horizontal one); growth needs scroll above 4200 (4180).
    for (const ShutterCase& c : {ShutterCase{true, 4190, 0, 0}, ShutterCase{true, 4190.5, 1, 0},
                                 ShutterCase{true, 4191, 0, 0}, ShutterCase{true, 4200, 0, 0},
                                 ShutterCase{true, 4200.5, 0, 0.3}, ShutterCase{true, 6000.5, 0, 0.6},
                                 ShutterCase{false, 4170, 0, 0}, ShutterCase{false, 4170.5, 1, 0},
                                 ShutterCase{false, 4180, 0, 0}, ShutterCase{false, 4180.5, 0, 0.3},
                                 ShutterCase{false, 6000.5, 0, 0.3}}) {
        clearPool(world.backgroundPool);
        clearPool(world.deathSequencePool);
        world.stage.scroll = c.scroll;
        world.stage.scrollSpeed = 1;
        // The two shutters have separate spawners with different thresholds; the flag picks one,
        // and both leave their record where lastSpawned finds it.
        if (c.vertical) spawnScrollTriggeredSetPiece(22, 360, 0);
        else spawnShakingSetPiece(360, 0);
        CMover* r = lastSpawned();
        r->age = 1;  // off the grinding frames
        r->onUpdate(r);
        EXPECT_EQ(shakesOfFrames(30), c.slams) << c.vertical << " at " << c.scroll;
        // One step is 0.3. By scroll 6000.5 the vertical shutter opens at twice that, 0.6, while
        // the horizontal one keeps to 0.3.
        EXPECT_DOUBLE_EQ(r->frictionX, c.opened) << c.vertical << " at " << c.scroll;
    }
}

TEST_F(Backgrounds, VerticalShutterOpensOntoItsFinalLayerAndCancelsOnSerialsOf6) {
    // 6 and 12 divide by six and must cancel bullets; their neighbours 5 and 13 must not.
    for (int serial : {5, 6, 12, 13}) {
        clearPool(world.backgroundPool);
        clearPool(world.breakControllerPool);
        // Cleared on each pass, or the cancel made for serial 6 would still be seen for 13.
        latestBulletCancel = nullptr;
        world.stage.scroll = 5000;
        world.stage.scrollSpeed = 1;
        spawnScrollTriggeredSetPiece(22, 360, 0);
        CMover* r = lastSpawned();
        r->serial = serial;
        // One step short of fully open: 144.8 + 0.3 = 145.1 ends the movement, sets pattern to 1
        // and moves the shutter to the layer given at the spawn.
        r->frictionX = 144.8;
        r->onUpdate(r);
        EXPECT_EQ(r->pattern, 1);
        EXPECT_EQ(r->drawLayer, 22);
        EXPECT_EQ(latestBulletCancel != nullptr, serial % 6 == 0) << serial;
        // Finished: nothing moves any more.
        r->onUpdate(r);
        EXPECT_DOUBLE_EQ(r->frictionX, 145.1);
    }
}

TEST_F(Backgrounds, ShutterDrawsShowTwoHalvesOnTheOverlayOrTheThirdCell) {
    PlainLayoutScope plain;
    fillSlots(bigShutterVSlots, 3, 500);
    for (int finalLayer : {22, 4}) {
        clearPool(world.backgroundPool);
        spawnScrollTriggeredSetPiece(finalLayer, 360, 300);
        CMover* r = lastSpawned();
        // Different values for the two offsets show which half follows which: the first draw moves
        // down by frictionY, the second up by frictionX.
        r->frictionX = 10;
        r->frictionY = 20;
        r->alpha = 100;
        KitRecorder recorder;
        r->onDraw(r);
        const auto draws = KitRecorder::callsOf("drawImageScaledRotatedF");
        if (finalLayer == 22) {
            ASSERT_EQ(draws.size(), 2u);
            EXPECT_EQ(draws[0].args[4], STANDIN + 501);
            EXPECT_EQ(draws[0].args[1], 300 + 20 - 168);
            // The first half takes its strength from half the alpha, 128 - 100 / 2 = 78, and the
            // second from the whole of it, 255 - 100 = 155.
            EXPECT_EQ(draws[0].blendParam, 128 - 50);
            EXPECT_EQ(draws[1].args[4], STANDIN + 500);
            EXPECT_EQ(draws[1].args[1], 300 - 10 - 168);
            EXPECT_EQ(draws[1].blendParam, 155);
        } else {
            // Any final layer but 22 is covered here by 4: one call with the third cell, shifted
            // down by frictionX, so y is 300 + 10 - 32 = 278.
            ASSERT_EQ(draws.size(), 1u);
            EXPECT_EQ(draws[0].args[4], STANDIN + 502);
            EXPECT_EQ(draws[0].args[1], 300 + 10 - 32);
        }
    }
}

TEST_F(Backgrounds, HorizontalShutterDrawsOnlyTheCellsItsSheetHas) {
    PlainLayoutScope plain;
    fillSlots(bigShutterHSlots, 12, 600);
    fillSlots(bigShutterHCoverSlots, 1, 650);
    spawnShakingSetPiece(60, 480);
    CMover* r = lastSpawned();
    // One opening on either side of 210, the last at which the cover is still drawn.
    for (double opened : {0.0, 220.0}) {
        r->frictionX = opened;
        KitRecorder recorder;
        r->onDraw(r);
        const auto draws = KitRecorder::callsOf("drawImageScaledRotatedF");
        // Twelve shutter cells, plus the cover as a thirteenth call while it shows. At 220 the
        // cells stand at 360 - 330 = 30 and 360 + 330 = 690.
        ASSERT_EQ(draws.size(), opened <= 210 ? 13u : 12u);
        for (size_t i = 0; i < 12; ++i) {
            EXPECT_EQ(draws[i].args[4], STANDIN + 600 + i);
            // Even cells left, odd right of the middle at 360.
            EXPECT_EQ(draws[i].args[0], i % 2 == 0 ? 360 - 110 - opened : 360 + 110 + opened);
        }
        if (opened <= 210) {
            EXPECT_EQ(draws[12].args[4], STANDIN + 650);
        }
    }
}

TEST_F(Backgrounds, DemoBackdropDrawsItsTwoGridsOfLines) {
    PlainLayoutScope plain;
    spawnDemoBackdrop();
    CMover* r = lastSpawned();
    EXPECT_EQ(r->drawLayer, 2);
    EXPECT_EQ(r->images, bigShutterHSlots);
    r->age = 9;
    world.stage.panOffsetB = 10;
    KitRecorder recorder;
    r->onDraw(r);
    const auto lines = KitRecorder::callsOf("drawLineSegment");
    // The first grid makes 60 pairs and the second 30, 180 lines in all. In the pairs checked a
    // line across comes first and an upright one second, so index 120 opens the second grid.
    ASSERT_EQ(lines.size(), 2u * 60 + 2u * 30);
    EXPECT_EQ(lines[0].args, (std::vector<double>{0, 2, 640, 2, double(packColour(0, 50, 0)), 1}));
    EXPECT_EQ(lines[1].args[0], 90);  // 0.5 x 10 + 85
    EXPECT_EQ(lines[120].args[1], 4);
    EXPECT_EQ(lines[121].args[0], 100);
}

TEST_F(Backgrounds, FindAndReleaseByTableAndLayer) {
    spawnTiledBackgroundLayer(bgBuilding2Slots, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0);
    spawnFadingBackgroundLayer(0, 0, 0, 0);
    spawnTiledBackgroundLayer(bgBuilding2Slots, 1, 1, 5, 0, 0, 0, 1, 1, 0, 0);
    // The pool fills in spawn order: the building layers are records 0 and 2, with the smoke
    // between them as record 1.
    EXPECT_EQ(findFirstBackground(bgBuilding2Slots), &world.backgroundPool.records[0]);
    EXPECT_EQ(findLastBackground(bgBuilding2Slots), &world.backgroundPool.records[2]);
    EXPECT_EQ(findFirstBackground(floor02Slots), nullptr);
    // The smoke sits on layer 2 and the building layers on layer 1, so this leaves records 0 and 2
    // for the release by table below.
    releaseBackgroundsOnLayer(2);
    EXPECT_EQ(world.backgroundPool.records[1].state, MOVER_RELEASED);
    releaseBackgroundsShowing(bgBuilding2Slots);
    EXPECT_EQ(liveBackgrounds(), 0);
    // Passing true takes the records all the way to MOVER_FREE, while the releases above left them
    // at MOVER_RELEASED.
    releaseAllBackgrounds(true);
    for (const CMover& r : world.backgroundPool) EXPECT_EQ(r.state, MOVER_FREE);
}

TEST_F(Backgrounds, AFullPoolDropsTheLayer) {
    // Marking the records live is enough to leave no room; nothing is really spawned.
    for (CMover& r : world.backgroundPool) r.state = MOVER_LIVE;
    // Taken before the attempts: a spawn that finds no free record must not use up a serial, since
    // the vertical shutter bases its bullet cancel on that number.
    const int serial = serialCounter;
    EXPECT_EQ(spawnTiledBackgroundLayer(bgBuilding2Slots, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0), nullptr);
    spawnScrollTriggeredSetPiece(22, 0, 0);
    spawnDemoBackdrop();
    EXPECT_EQ(serialCounter, serial);
}

}  // namespace
