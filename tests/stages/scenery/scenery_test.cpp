// Background objects: tile strips with their fallback size, the release of
// passed tiles, the strip updates, scenery objects, looping layers and the
// side wall's column release.
#include "support/background_fixture.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {

// Each test spawns records into world.backgroundPool, takes the newest with lastSpawned, and calls
// its onUpdate or onDraw by hand, so every frame that passes is one written in the test. Updates
// are checked on the record's own fields and callbacks. Draws are checked through KitRecorder,
// which lists the drawing calls with their arguments. The image tables are globals:
// fillSlots(table, n, base) gives slot i the handle STANDIN + base + i, so an expected handle
// tells which tile was used.
class Scenery : public BackgroundState {};

// Returns the live record furthest along the pool, not the latest in time; the two agree while
// spawns take slots in rising order. Tests with several cases therefore clear the pool before each
// spawn. With no live record it returns null, which the callers do not check.
CMover* lastSpawned() {
    CMover* last = nullptr;
    for (CMover& r : world.backgroundPool)
        if (r.state == MOVER_LIVE) last = &r;
    return last;
}

TEST_F(Scenery, AStripWithoutItsImageUses64PixelTilesAboutTheMiddleOf512) {
    PlainLayoutScope plain;
    fillSlots(bgBuilding2Slots, 32, 800);  // handles the platform cannot size
    spawnTileStripLayer(bgBuilding2Slots, 4, 32, updateScrollingTileLayer, 70, -100, 1, 1);
    CMover* r = lastSpawned();
    EXPECT_EQ(stripTileHeight(r), 64);
    KitRecorder recorder;
    r->onDraw(r);
    const auto draws = KitRecorder::callsOf("drawImageAboutPivotXYF");
    // Tiles 1 (top -36) to 9 (top 476) reach the screen; tile 0 lies above it.
    ASSERT_EQ(draws.size(), 9u);
    // Tile 1 has its middle at -100 + 64 + 32 = -4, and the pivot 256, 32 is the middle of a 512 x
    // 64 tile. Argument 7 is the image handle, 801 for slot 1.
    EXPECT_EQ(draws[0].args, (std::vector<double>{360, -100 + 64 + 32, 256, 32, 1, 1.000001, 0, STANDIN + 801, 1, 0}));
    // The list starts at tile 1, so entry 8 is tile 9.
    EXPECT_EQ(draws[8].args[7], STANDIN + 809);
}

TEST_F(Scenery, StripTablesRunOnIntoTheSlotsDeclaredAfterThem) {
    EXPECT_EQ(stripTileSlot(bgBuilding11Slots, 31), &bgBuilding11Slots[31]);
    // Index 32 is one past the end of this table and carries on at slot 0 of the next one; index
    // 63 lands on 63 - 32 = 31 there.
    EXPECT_EQ(stripTileSlot(bgBuilding11Slots, 32), &bgBuilding12Slots[0]);
    EXPECT_EQ(stripTileSlot(bgBuilding11Slots, 63), &bgBuilding12Slots[31]);
    // Running on works forwards only: a negative index gives null, not a slot of the table before.
    EXPECT_EQ(stripTileSlot(bgBuilding11Slots, -1), nullptr);
    // The last table has nothing after it to run on into, so one past its end must give null.
    const ImageSlotArray& last = allImageSlotArrays[allImageSlotArrayCount - 1];
    EXPECT_EQ(stripTileSlot(last.slots, last.count), nullptr);
}

TEST_F(Scenery, PassedTilesAreReleasedOnlyOnAgesDivisibleBy8AndNeverForKeptTables) {
    // One table with the game it is used in. roadLSlots comes twice because whether it is kept
    // depends on the mode: kept in time attack, released in the original mode.
    struct Case {
        int* table;
        GameMode mode;
        int stage;
        bool released;
    };
    // A 12-tile strip of 64-pixel tiles whose top is just below the screen:
    // tiles 1 to 11 lie a tile or more below it and cannot come back.
    for (const Case& c : {Case{bgBuilding2Slots, GAME_MODE_ORIGINAL, 1, true},
                          Case{floor02Slots, GAME_MODE_ORIGINAL, 5, false},
                          Case{stage033DSmorkSSlots, GAME_MODE_ORIGINAL, 3, false},
                          Case{roadLSlots, GAME_MODE_TIME_ATTACK, 1, false},
                          Case{roadLSlots, GAME_MODE_ORIGINAL, 1, true}}) {
        // Without this, strips of earlier cases would stay live beside the new one.
        clearPool(world.backgroundPool);
        playSession.gameMode = c.mode;
        stageProgress.stageNumber = c.stage;
        fillSlots(c.table, 12, 900);
        spawnScrollingTileLayer(c.table, 1, 12, 0, 500, 1);
        CMover* r = lastSpawned();
        for (int age = 1; age <= 7; ++age) r->onUpdate(r);
        EXPECT_EQ(c.table[11], STANDIN + 911);  // ages 1 to 7 release nothing
        r->onUpdate(r);               // age 8
        // Comparing with c.released makes one line serve both ways: the handle must be gone for a
        // released table and still be there for a kept one.
        EXPECT_EQ(c.table[11] == HANDLE_NOT_LOADED, c.released) << c.table << " mode " << c.mode;
        EXPECT_EQ(c.table[0], STANDIN + 900);  // k = 1: the first tile stays
        EXPECT_EQ(c.table[1] == HANDLE_NOT_LOADED, c.released);
    }
}

TEST_F(Scenery, AReleasedTileIsSkippedWhenDrawing) {
    PlainLayoutScope plain;
    fillSlots(bgBuilding2Slots, 4, 800);
    // The gap is put in the middle, so the tiles after it show whether they keep their own images
    // and do not close up.
    bgBuilding2Slots[1] = HANDLE_NOT_LOADED;
    spawnTileStripLayer(bgBuilding2Slots, 4, 4, updateScrollingTileLayer, 0, 0, 1, 1);
    KitRecorder recorder;
    lastSpawned()->onDraw(lastSpawned());
    std::vector<double> images;
    for (const KitCall& d : KitRecorder::callsOf("drawImageAboutPivotXYF")) images.push_back(d.args[7]);
    EXPECT_EQ(images, (std::vector<double>{STANDIN + 800, STANDIN + 802, STANDIN + 803}));
}

TEST_F(Scenery, TakeOffStripPansWithoutScrollingUntilTheMainSectionRuns) {
    world.stage.panSpeedA = 1;
    world.stage.scrollSpeed = 4;
    spawnTileStripLayer(bgBuilding12Slots, 4, 64, updateStage1TakeOffStrip, 69.999, -4468.001, 1, 1);
    CMover* r = lastSpawned();
    // The strip looks at which screen function is current to choose its movement; the function
    // itself is not run here.
    world.screen = stage1Script;
    r->onUpdate(r);
    EXPECT_EQ(r->x, 69.999 + 1);
    EXPECT_EQ(r->y, -4468.001);
    // The first update in the main section only swaps the callback. Scrolling by 4 starts with the
    // update after it.
    world.screen = stage1MainSection;
    r->onUpdate(r);
    EXPECT_EQ(r->onUpdate, updateScrollingTileLayer);
    EXPECT_EQ(r->y, -4468.001);  // it moves from the next frame
    r->onUpdate(r);
    EXPECT_EQ(r->y, -4468.001 + 4);
}

TEST_F(Scenery, StripsHideOrFadeOnceTheScrollStops) {
    struct Case {
        MoverCallback update;
        double scroll;
        int layer;
        // Alpha after the first update, and also whether the strip ends: with 1 the record is
        // released once alpha has reached 255, with 0 it stays live even then.
        int fade;
    };
    // The scroll position decides as well as the stop: the hiding strip reacts at 8000 but not at
    // 8300, the fading one at 7000 but not at 7900. Layer 22 is expected in both hiding cases,
    // even where alpha stays 0.
    for (const Case& c : {Case{updateStripHideOnStop, 8000, 22, 1}, Case{updateStripHideOnStop, 8300, 22, 0},
                          Case{updateStripFadeOnStop, 7000, 4, 1}, Case{updateStripFadeOnStop, 7900, 4, 0}}) {
        clearPool(world.backgroundPool);
        world.stage.scroll = c.scroll;
        // A speed of 0.04 already counts as stopped, while 0.05 further down counts as moving.
        world.stage.scrollSpeed = 0.04;
        spawnTileStripLayer(bgBuilding2Slots, 4, 32, c.update, 0, 0, 1, 1);
        CMover* r = lastSpawned();
        r->onUpdate(r);
        EXPECT_EQ(r->drawLayer, c.layer);
        EXPECT_EQ(r->alpha, c.fade);
        // Jumps to the end of the fade instead of running the updates in between.
        r->alpha = 255;
        r->onUpdate(r);
        EXPECT_EQ(r->state, c.fade != 0 ? MOVER_RELEASED : MOVER_LIVE) << c.scroll;
    }
    world.stage.scrollSpeed = 0.05;  // moving: nothing changes
    clearPool(world.backgroundPool);
    spawnTileStripLayer(bgBuilding2Slots, 4, 32, updateStripHideOnStop, 0, 0, 1, 1);
    lastSpawned()->onUpdate(lastSpawned());
    EXPECT_EQ(lastSpawned()->drawLayer, 4);
    EXPECT_EQ(lastSpawned()->onDraw, drawTileStrip);
}

TEST_F(Scenery, GlowingStripTurnsAdditiveAndPulses) {
    spawnTileStripLayer(bgBuilding2Slots, 4, 32, updateGlowingTileLayer, 0, 0, 1, 1);
    CMover* r = lastSpawned();
    r->onUpdate(r);
    EXPECT_EQ(r->onDraw, drawTileStripAdditive);
    // The one update has both swapped the draw callback and set alpha to 128 plus half the wave
    // value.
    EXPECT_EQ(r->alpha, 128 + waveValue(1, 5) / 2);
}

TEST_F(Scenery, SceneryObjectsOffsetEveryRowByTheColumnCount) {
    PlainLayoutScope plain;
    fillSlots(bgBuilding2Slots, 32, 800);
    spawnSceneryObject(bgBuilding2Slots, 16, 2, 4, updateScrollingTileLayer, 220, 100, 0.5);
    CMover* r = lastSpawned();
    // 16 columns x 2 rows.
    EXPECT_EQ(r->frameCount, 32);
    EXPECT_EQ(r->onDraw, drawSceneryObject);
    KitRecorder recorder;
    r->onDraw(r);
    const auto draws = KitRecorder::callsOf("drawImageScaledRotatedF");
    ASSERT_FALSE(draws.empty());
    // Cell 0 at (220 x 0.5, (100 + 0 + 16) x 0.5): the 16 columns push it down by 16 x scale.
    EXPECT_EQ(draws[0].args[0], 110);
    EXPECT_EQ(draws[0].args[1], 58);
    EXPECT_EQ(draws[0].args[4], STANDIN + 800);
    EXPECT_EQ(pixelSnap, 1);  // the draw leaves the nudge switched on
    // pixelSnap is a global, so it is put back before anything else draws.
    pixelSnap = 0;
    // Missing first image: 64 x 64 cells.
    clearPool(world.backgroundPool);
    bgBuilding2Slots[0] = HANDLE_NOT_LOADED;
    spawnSceneryObject(bgBuilding2Slots, 1, 1, 4, nullptr, 0, 0, 1);
    EXPECT_EQ(lastSpawned()->boxUp + lastSpawned()->boxDown, 64);
    // The spawn function picks the draw callback by the slot table it is given: these two tables
    // get their own, while bgBuilding2Slots above got drawSceneryObject.
    spawnSceneryObject(side01RSlots, 16, 16, 4, nullptr, 0, 0, 1);
    EXPECT_EQ(lastSpawned()->onDraw, drawSideWallScenery);
    spawnSceneryObject(finalBackgroundMarkerSlots, 1, 1, 1, nullptr, 0, 0, 1);
    EXPECT_EQ(lastSpawned()->onDraw, drawFinalBackgroundScenery);
}

TEST_F(Scenery, SmokeStaysInvisibleUpToScroll3000ThenDrifts) {
    spawnSceneryObject(stage033DSmorkSSlots, 16, 6, 6, updateDriftingSmoke, 100, 50, 1);
    CMover* r = lastSpawned();
    // The limit itself still counts as hidden: at exactly 3000 the speed is set but x does not
    // move, and at 3001 the drift of 0.12 to the left begins.
    world.stage.scroll = 3000;
    r->onUpdate(r);
    EXPECT_EQ(r->onDraw, noOperationCallback);
    EXPECT_EQ(r->speed, 0.5);
    EXPECT_EQ(r->x, 100);
    world.stage.scroll = 3001;
    r->onUpdate(r);
    EXPECT_EQ(r->onDraw, drawSceneryObjectAlpha);
    EXPECT_EQ(r->x, 100 - 0.12);
    EXPECT_EQ(r->alpha, 160 + waveValue(1, 1) / 10);
}

TEST_F(Scenery, ALoopingLayerSpawnedHiddenDrawsNothingBeforeItsFirstUpdate) {
    PlainLayoutScope plain;
    fillSlots(bossLoopBG01Slots, 10, 300);
    spawnLoopingLayer(bossLoopBG01Slots, 10, 1, 104, 0);
    CMover* r = lastSpawned();
    EXPECT_EQ(r->drawLayer, 1);
    // Still loading at spawn: 512 x 48 tiles.
    EXPECT_EQ(r->boxUp + r->boxDown, 48);
    {
        // The inner scope ends this recorder before the next one is made, so the two draws are
        // counted apart.
        KitRecorder recorder;
        r->onDraw(r);
        EXPECT_TRUE(KitRecorder::callsOf("drawImageAtF").empty());
    }
    r->onUpdate(r);
    // Alpha 0 does not mean hidden for this layer: the draw below still puts out all ten tiles.
    EXPECT_EQ(r->alpha, 0);
    EXPECT_EQ(r->onUpdate, updateLoopingLayer);
    KitRecorder recorder;
    r->onDraw(r);
    // One loop of ten 48-pixel tiles fills the screen from y 0.
    const auto draws = KitRecorder::callsOf("drawImageAtF");
    ASSERT_EQ(draws.size(), 10u);
    EXPECT_EQ(draws[0].args[0], 104);
    EXPECT_EQ(draws[9].args[1], 9 * 48);
}

TEST_F(Scenery, LoopingLayersWrapUpButAreHeldRatherThanWrappedDown) {
    spawnLoopingLayer(bossLoopBgSlots, 4, 0, 0, 0);
    CMover* r = lastSpawned();
    const double L = 10.0 * 4;  // the test images have no size: 10-pixel tiles
    world.stage.scrollSpeed = 1;
    r->y = -0.5;
    r->onUpdate(r);
    // -0.5 + 1 = 0.5 passes 0, and y is set to exactly -40; the overshoot of 0.5 is dropped, not
    // carried over to -39.5.
    EXPECT_EQ(r->y, -L);
    world.stage.scrollSpeed = -3;
    r->onUpdate(r);
    // -40 - 3 = -43 would lie beyond one loop, so y is held at -40 and does not jump up by a loop.
    EXPECT_EQ(r->y, -L);
}

TEST_F(Scenery, RecordsWithNothingToRepeatDrawNothingRatherThanDivideByZero) {
    PlainLayoutScope plain;
    fillSlots(bgBuilding2Slots, 4, 800);
    spawnSceneryObject(bgBuilding2Slots, 0, 4, 4, nullptr, 300, 100, 1);  // no columns
    spawnLoopingLayer(bgBuilding2Slots, 0, 0, 300, 0);                       // no tiles in the loop
    spawnStage4BackgroundLayer(bgBuilding2Slots, 4, 0, 0, 300, 100, 0, 0, 1);
    // The height is the sum of both box fields. It is cleared after the spawn, since a spawn may
    // fill in a height of its own, as the 64-pixel fallback of strips does.
    findLastBackground(bgBuilding2Slots)->boxUp = findLastBackground(bgBuilding2Slots)->boxDown = 0;
    spawnTileStripLayer(bgBuilding2Slots, 4, 4, nullptr, 0, 0, 1, 1);
    findLastBackground(bgBuilding2Slots)->boxUp = findLastBackground(bgBuilding2Slots)->boxDown = 0;
    KitRecorder recorder;
    // The records spawned with a null update can be drawn, because onUpdate is never called here.
    for (CMover& r : world.backgroundPool)
        if (r.state == MOVER_LIVE) r.onDraw(&r);
    EXPECT_TRUE(KitRecorder::callsOf("drawImageScaledRotatedF").empty());
    EXPECT_TRUE(KitRecorder::callsOf("drawImageAtF").empty());
    EXPECT_TRUE(KitRecorder::callsOf("drawImageAboutPivotXYF").empty());
}

TEST_F(Scenery, SideWallDeletesTheColumnThatPassedOnEvery8thFrame) {
    fillSlots(side01LSlots, 256, 1000);
    fillSlots(side01RSlots, 256, 2000);
    // c = trunc(x + 1024 - 760 - panOffsetB + 30) = 320, so column k = 16 - c / 64 = 11 of the left sheet.
    spawnScrollingTileLayer(side01RSlots, 2, 256, -294 + 5 * 64, 0, 1);
    CMover* r = lastSpawned();
    // Starting at 6 puts the two updates on ages 7 and 8, one on each side of the release.
    r->age = 6;
    r->onUpdate(r);  // age 7: nothing
    EXPECT_EQ(side01LSlots[11], STANDIN + 1011);
    r->onUpdate(r);  // age 8
    // The sheet is 16 x 16 slots stored row by row, so column 11 is slots 11, 27, 43 and so on to
    // 251.
    for (int row = 0; row < 16; ++row) EXPECT_EQ(side01LSlots[11 + 16 * row], HANDLE_NOT_LOADED) << row;
    EXPECT_EQ(side01LSlots[10], STANDIN + 1010);
    EXPECT_EQ(side01LSlots[12], STANDIN + 1012);
    // The record was spawned with the right sheet, yet this position releases from the left one;
    // the same column on the right must stay.
    EXPECT_EQ(side01RSlots[11], STANDIN + 2011);
}

}  // namespace
