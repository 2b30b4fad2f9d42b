// The ending scene: its record, the sea's sheets in turn, the veil's
// counting and the one freeing at 254, the ships it flies (which one near,
// which picture) with their random numbers in every layout and backend,
// and the staff-roll column's logo cover, tiles and closing picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <vector>

#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "platform/sound.hpp"
#include "support/game_folder_fixture.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/stage_fixture.hpp"
#include "support/test_paths.hpp"

namespace {

// Works on the ending's single record, fetched by scene(), either by stepping its update or by
// setting its age and calling its draw. The screen layout and the current stage asset group are
// global, so they are saved and put back around each test.
class EndingScene : public StageState {
protected:
    void SetUp() override {
        StageState::SetUp();
        savedLayout_ = settings.screenLayout;
        savedStageGroup_ = currentStageAssetGroup;
        settings.screenLayout = LAYOUT_HORIZONTAL_LARGE;
    }
    void TearDown() override {
        settings.screenLayout = savedLayout_;
        currentStageAssetGroup = savedStageGroup_;
        // Tests write made-up handles into the image slots. They must be gone before other code
        // takes them for loaded pictures.
        resetImageHandleSlots();
        StageState::TearDown();
    }
    // Returns the first live record with the sea's update, or null when the pool had no room. A
    // test that calls it more than once clears the pools in between, or it would get the earlier
    // scene back.
    static CMover* scene() {
        startStaffRoll(200, 300);
        for (CMover& r : world.largeEnemyPool)
            if (r.state == MOVER_LIVE && r.onUpdate == updateEndingSea) return &r;
        return nullptr;
    }
    // Distinct made-up handles in the ships' slots, to see which is drawn.
    static void markShipSlots() {
        // Each number names both the table and the cell, so 4102 can only be cell 2 of
        // endingMyship041PSlots.
        for (int i = 0; i < 8; ++i) {
            endingMyship041PSlots[i] = 4100 + i;
            endingMyship042PSlots[i] = 4200 + i;
        }
        endingMyship011PSlots[0] = 1100;
        endingMyship021PSlots[0] = 2100;
        endingMyship012PSlots[0] = 1200;
        endingMyship022PSlots[0] = 2200;
    }
    // The ship pictures one draw of the scene puts on the target, in order.
    static std::vector<int> shipsDrawn(CMover* s) {
        // The recorder has to exist before the draw, because the calls are read back from it
        // afterwards.
        KitRecorder kit;
        s->onDraw(s);
        std::vector<int> images;
        for (const KitCall& c : KitRecorder::calls()) {
            if (c.op != "drawImageScaledRotatedF" && c.op != "drawImageScaledRotated") continue;
            const int image = static_cast<int>(c.args[4]);
            // The range covers every number that markShipSlots hands out, from 1100 to 4207, and
            // leaves out the scene's other pictures.
            if (image >= 1100 && image < 4300) images.push_back(image);
        }
        return images;
    }
    int savedLayout_ = 0;
    int savedStageGroup_ = -1;
};

TEST_F(EndingScene, TheSceneIsOneRecordOfTheFirstDrawnEnemyPoolAtLayerThree) {
    CMover* s = scene();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->drawLayer, 3);
    EXPECT_EQ(s->alpha, 255) << "the veil is black";
    EXPECT_EQ(s->images, seaLoop01Slots);
    EXPECT_EQ(s->onDraw, drawEndingScene);
    // The position is checked only after one update.
    updatePool(world.largeEnemyPool);
    EXPECT_DOUBLE_EQ(s->x, 125);
    EXPECT_DOUBLE_EQ(s->y, 340);
    clearAllPools(world, false);
    // Marking every record live is enough to make the pool full, because the start looks for a
    // free one.
    for (CEnemy& r : world.largeEnemyPool) r.state = MOVER_LIVE;
    const int serial = serialCounter;
    startStaffRoll(200, 300);  // a full pool: nothing, and nothing breaks
    EXPECT_EQ(serialCounter, serial) << "no record was made";
    // Only the state was changed above, so setting it back undoes the whole preparation.
    for (CEnemy& r : world.largeEnemyPool) r.state = MOVER_FREE;
}

TEST_F(EndingScene, TheSeaLoopsThroughItsFourSheets) {
    CMover* s = scene();
    // Records the age at which the scene switches to another table of slots. The addresses of the
    // tables are compared, not the handles in them, so no picture has to be loaded.
    std::vector<std::pair<int, const int*>> changes;
    const int* shown = s->images;
    for (int f = 1; f <= 300; ++f) {
        updateEndingSea(s);
        if (s->images != shown) changes.push_back({s->age, s->images});
        shown = s->images;
    }
    // Three sheets of 20 cells at 2 frames last 40 frames each and the fourth, with 10 cells,
    // lasts 20. One round is therefore 140 frames, and the second round repeats the first 140
    // later.
    const std::vector<std::pair<int, const int*>> expected{
        {40, seaLoop02Slots}, {80, seaLoop03Slots}, {120, seaLoop04Slots}, {140, seaLoop01Slots},
        {180, seaLoop02Slots}, {220, seaLoop03Slots}, {260, seaLoop04Slots}, {280, seaLoop01Slots}};
    EXPECT_EQ(changes, expected) << "20 cells at 2 frames each, the last sheet 10";
}

TEST_F(EndingScene, TheVeilCountsOnEighthFramesUpToClearAndFourthFramesBackToAlmostBlack) {
    CMover* s = scene();
    std::map<int, int> veil;
    // The ages lie on both sides of each change. The veil first drops at 784 and then every 8
    // frames, so it reaches 0 at 784 + 254 * 8 = 2816. It rises from 6004 every 4 frames, so it is
    // 254 at 6004 + 253 * 4 = 7016 and 255 at 7020, where it stays.
    const std::vector<int> ages{780, 784, 791, 792, 2815, 2816, 2900, 6000, 6004, 6007, 6008, 7015, 7016, 7020, 7100};
    for (int f = 1; f <= 7100; ++f) {
        updateEndingSea(s);
        veil[s->age] = s->alpha;
    }
    const std::map<int, int> expected{{780, 255}, {784, 254}, {791, 254}, {792, 253}, {2815, 1},
                                      {2816, 0},   {2900, 0},   {6000, 0},   {6004, 1},   {6007, 1},
                                      {6008, 2},   {7015, 253}, {7016, 254}, {7020, 255}, {7100, 255}};
    for (int age : ages) EXPECT_EQ(veil[age], expected.at(age)) << "age " << age;
}

// With the stand-in data: at veil 254 the sea, the background and the ships'
// pictures go, once; the staff roll and the logo stay for the closing picture.
class EndingImages : public EndingScene {
protected:
    void SetUp() override {
        EndingScene::SetUp();
        folder_ = new TemporaryGameFolder("vantacore-ending-");
        for (const auto& entry : std::filesystem::directory_iterator(VANTACORE_STANDIN_DIR))
            if (entry.path().extension() == ".jojo")
                std::filesystem::create_symlink(entry.path(), folder_->root() / entry.path().filename());
        setArchiveExtension("jojo");
        setArchiveKeyString(archiveKeyString());
        resetImageHandleSlots();
        forgetStageAssetGroup();
    }
    // The images and sounds are deleted before their slots are reset, and the temporary folder
    // goes only after both.
    void TearDown() override {
        setAsyncLoading(0);
        deleteAllImages();
        resetImageHandleSlots();
        deleteAllSounds();
        resetMusicHandleSlots();
        delete folder_;
        EndingScene::TearDown();
    }
    TemporaryGameFolder* folder_ = nullptr;
};

TEST_F(EndingImages, AtVeil254TheSceneFreesItsOwnImagesOnce) {
    loadStageAssetGroup(7);
    setAsyncLoading(0);
    ASSERT_FALSE(isHandleSlotEmpty(seaLoop01Slots[0]));
    CMover* s = scene();
    while (s->age < 7015) updateEndingSea(s);
    // At age 7015 the veil is 253, one step before the freeing, and the sea must still be loaded.
    EXPECT_FALSE(isHandleSlotEmpty(seaLoop03Slots[5]));
    updateEndingSea(s);
    ASSERT_EQ(s->alpha, 254);
    // Samples of what goes: the first cell of the first sheet, the last of the ten cells of the
    // fourth, the background and a ship.
    for (const int* slot : {seaLoop01Slots, seaLoop04Slots + 9, bgSlots, endingMyship011PSlots})
        EXPECT_EQ(*slot, HANDLE_NOT_LOADED);
    for (const int* slot : {staffRollDivKxSlots, staffRollEndKxSlots + 1, staffRollDivKxCommonSlots + 33,
                            titleLogoKXSlots})
        EXPECT_FALSE(isHandleSlotEmpty(*slot));
    EXPECT_FALSE(isHandleSlotEmpty(nameTaiSlots[0])) << "the name entry's images come next";
    // Loaded again, the sea stays: the freeing happened on the frame of 254 only.
    forgetStageAssetGroup();
    loadStageAssetGroup(7);
    setAsyncLoading(0);
    // These updates cover ages 7017 to 7020. The veil still reads 254 on the first three, so a
    // freeing tied to the value alone, and not to the frame on which it is reached, would empty
    // the slots again.
    for (int f = 0; f < 4; ++f) updateEndingSea(s);
    EXPECT_FALSE(isHandleSlotEmpty(seaLoop01Slots[0]));
}

TEST_F(EndingScene, TheNearShipIsTheOneAheadAndTheFarOneFliesOnlyWithBothPlaying) {
    struct Case {
        const char* name;
        IntPair joins;
        IntPair stock;
        ShipType first, second;
        unsigned char typeZPrime;
        std::vector<int> drawn;  // far first, then near
    };
    // With one player in the game only the near ship is drawn. With two, the larger stock decides
    // which is near and a tie goes to the first player. The animated ship changes its cell every 2
    // frames over 8 cells: at age 500 that is 250 % 8 = 2, hence 4102.
    const Case cases[] = {
        {"only 2P: its ship, from the 1P table", {JOIN_GAME_OVER, JOIN_PLAYING}, {0, 2}, SHIP_TYPE_I, SHIP_TYPE_II, 0,
         {2100}},
        {"equal stock: 1P near", {JOIN_PLAYING, JOIN_PLAYING}, {2, 2}, SHIP_TYPE_I, SHIP_TYPE_II, 0, {2200, 1100}},
        {"2P ahead: 2P near", {JOIN_PLAYING, JOIN_PLAYING}, {1, 3}, SHIP_TYPE_I, SHIP_TYPE_II, 0, {1200, 2100}},
        {"TYPE-Z animates", {JOIN_PLAYING, JOIN_OUT}, {2, 0}, SHIP_TYPE_Z, SHIP_TYPE_I, 0, {4100 + 500 / 2 % 8}},
        {"TYPE-Z' stands still in TYPE-Z's slot", {JOIN_PLAYING, JOIN_OUT}, {2, 0}, SHIP_TYPE_Z, SHIP_TYPE_I, 1, {4100}},
    };
    for (const Case& c : cases) {
        playSession.joinStates = c.joins;
        playSession.playerStock = c.stock;
        world.ship1.shipType = c.first;
        world.ship2.shipType = c.second;
        playSession.typeZPrimeSelected = c.typeZPrime;
        markShipSlots();
        CMover* s = scene();
        // Setting the age directly puts the scene at a moment when the ships fly, without the 500
        // updates before it.
        s->age = 500;
        EXPECT_EQ(shipsDrawn(s), c.drawn) << c.name;
        clearAllPools(world, false);
    }
    playSession.typeZPrimeSelected = 0;
}

// The shake is drawn in the drawing: one random number for every ship on
// every drawn frame, whatever the layout, and with no pictures made at all.
TEST_F(EndingScene, EachDrawnFrameTakesOneRandomNumberPerShip) {
    for (int layout : {LAYOUT_HORIZONTAL_SMALL, LAYOUT_HORIZONTAL_LARGE, LAYOUT_VERTICAL_SMALL_A, LAYOUT_VERTICAL_LARGE_B}) {
        settings.screenLayout = layout;
        for (int both = 0; both < 2; ++both) {
            playSession.joinStates = {JOIN_PLAYING, both ? JOIN_PLAYING : JOIN_OUT};
            CMover* s = scene();
            s->age = 900;
            // A copy of the generator taken before the draw is the mark from which drawsSince
            // counts.
            const RandomGenerator before = randomGenerator;
            s->onDraw(s);
            EXPECT_EQ(drawsSince(before), both ? 2 : 1) << "layout " << layout;
            {
                // The same draw is repeated with the recorder in place. The count has to be equal
                // both times, or the random sequence would depend on whether pictures are really
                // drawn.
                KitRecorder kit;
                const RandomGenerator recorded = randomGenerator;
                s->onDraw(s);
                EXPECT_EQ(drawsSince(recorded), both ? 2 : 1) << "layout " << layout << " drawn";
            }
            clearAllPools(world, false);
        }
    }
}

TEST_F(EndingScene, TheColumnCoversTheLogoFadesThenScrollsTilesAndFadesTheClosingPictureInAndOut) {
    struct Case {
        int age;
        int logoCover;     // -1: no logo drawn
        int closingAlpha;  // the closing picture's blend parameter
    };
    // The logo's cover goes from 255 to 0 by age 200 and is back at 255 by 599; from 600 on the
    // logo is no longer drawn. The closing picture is still fading in at 6600, is full at 6800 and
    // is almost gone at 7190.
    const Case cases[] = {{20, 255, 0},  {100, 135, 0},   {200, 0, 0},     {400, 156, 0},
                          {599, 255, 0}, {600, -1, 0},    {6600, -1, 70},  {6800, -1, 255},
                          {7190, -1, 10}, {7300, -1, 0}};
    // The column takes its age from this record, which belongs to no pool and is never updated.
    CMover owner;
    for (const Case& c : cases) {
        owner.age = c.age;
        KitRecorder kit;
        // The y falls as the age grows, which is what scrolls the column upwards.
        drawStaffRollColumn(320, 525 - c.age / 1.07, 0.6, 190, &owner);
        std::vector<KitCall> images;
        // Stays at -1 when no rectangle is drawn, which is how the table marks a frame without the
        // logo.
        int cover = -1;
        for (const KitCall& call : KitRecorder::calls()) {
            if (call.op == "drawImageScaledRotatedF") images.push_back(call);
            if (call.op == "drawRectangle") cover = call.blendParam;
        }
        EXPECT_EQ(cover, c.logoCover) << c.age;
        // The logo twice, every tile, then the closing picture.
        EXPECT_EQ(static_cast<int>(images.size()), STAFF_ROLL_TILE_COUNT + 1 + (c.logoCover < 0 ? 0 : 2)) << c.age;
        ASSERT_FALSE(images.empty());
        // The closing picture is drawn last on every frame, even with a blend value of 0, so the
        // last image is the right one to read at each age.
        EXPECT_EQ(images.back().blendParam, c.closingAlpha) << c.age;
    }
}

TEST_F(EndingScene, TilesStandAtTheirOffsetsTimesTheColumnScale) {
    CMover owner;
    owner.age = 1000;
    staffRollDivKxSlots[3] = 7003;
    staffRollEndKxSlots[0] = 7100;
    KitRecorder kit;
    settings.screenLayout = LAYOUT_HORIZONTAL_SMALL;
    drawStaffRollColumn(320, 100, 0.5, 190, &owner);
    // Keyed by handle, so later draws of the same handle replace earlier ones. The two tiles under
    // test get handles of their own to keep them apart.
    std::map<int, std::vector<double>> at;
    for (const KitCall& c : KitRecorder::calls())
        if (c.op == "drawImageScaledRotatedF") at[static_cast<int>(c.args[4])] = {c.args[0], c.args[1], c.args[2]};
    const auto expectAt = [&](int image, double x, double y, double scale) {
        // Looking up a handle that was not drawn creates an empty entry, so the size has to be
        // checked before the values are read.
        ASSERT_EQ(at[image].size(), 3u) << image;
        EXPECT_FLOAT_EQ(at[image][0], x) << image;
        EXPECT_FLOAT_EQ(at[image][1], y) << image;
        EXPECT_FLOAT_EQ(at[image][2], scale) << image;
    };
    // An offset of 620 at column scale 0.5 puts the tile at y 100 + 310 = 410, drawn at scale 0.6.
    // The tile below stands at x 190 + 124 = 314 and y 100 + 4628.3 = 4728.3.
    expectAt(7003, 320, 100 + 620 * 0.5, 1.2 * 0.5);      // the first caption
    expectAt(7100, 190 + 124, 100 + 9256.6 * 0.5, 1.1 * 0.5);  // the last, at endX
}

}  // namespace
