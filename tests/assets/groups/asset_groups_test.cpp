// Asset groups on the stand-in data set: every loader fills exactly the
// slots of its list at the listed cell sizes, every releaser frees exactly
// its list, the carry-over rule, the refusals, and a data folder with files
// missing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "assets/files/files.hpp"
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "platform/file_layer.hpp"
#include "platform/loading.hpp"
#include "platform/sound.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"
#include "support/pending_loads.hpp"
#include "support/test_paths.hpp"

namespace {

namespace fs = std::filesystem;

// Drives the real group loaders and releasers and compares the shared image slot arrays with what
// the asset tables predict. Loading tests set the global session, stage and settings state, run a
// loader, have expectList turn the tables into a map from slot address to expected cell, and let
// checkSlots walk the slot registry against it. Release tests work the other way round:
// fillAllSlots marks the slots, a releaser runs, and emptiedArrays reads back which arrays lost
// the mark. Because the slots, settings and remembered stage group are global, each case has to
// start from defaults and empty or freshly filled slots.
constexpr int FAKE_HANDLE = 999999;  // a value no platform call ever gave out

// What one cell of a slot array should hold after a load.
struct Cell {
    int width = 0, height = 0;  // 0: a single image of the stand-in's own size
    bool either = false;        // picked by a random draw: loaded or not
};
using Cells = std::map<const int*, Cell>;

// The cells the active rows of a list load, first row first (a later row
// naming a filled slot loads nothing).
void expectList(const AssetList& list, Cells& cells) {
    for (int i = 0; i < list.rowCount; ++i) {
        const AssetRow& row = list.rows[i];
        // The two key kinds put nothing in a slot, so they add no cell. Inactive rows are dropped
        // as well, which makes checkSlots demand that their slots are empty unless another row
        // names them.
        if (row.kind == ASSET_GREEN_KEY || row.kind == ASSET_BLACK_KEY || !isAssetRowActive(row)) continue;
        if (row.kind == ASSET_SUBLIST) {
            expectList(*row.list, cells);
        } else if (row.kind == ASSET_CALL) {
            // A call row carries a function instead of slots, so its result has to be known here.
            // These two calls are the ones translated; slots filled by another call would be
            // reported by checkSlots as loaded but not in the list.
            if (row.call == loadNameEntryLanguageImages) expectList(nameEntryLanguageImagesList, cells);
            if (row.call == loadTitleShipPicture) cells.emplace(titleShipSlots, Cell{0, 0, true});
        } else {
            // A count of 0 means a single image, so it still takes one cell. A row with count 8
            // expects the eight slots from row.slots to row.slots + 7, all with the same cell
            // size.
            const int n = row.count == 0 ? 1 : row.count;
            for (int c = 0; c < n; ++c) cells.emplace(row.slots + c, Cell{row.cellWidth, row.cellHeight, false});
        }
    }
}

// Writes both join states together, so a case cannot inherit the second player's state from an
// earlier one.
void setPlayers(int first, int second) {
    playSession.joinStates[0] = first;
    playSession.joinStates[1] = second;
}

class AssetGroups : public ::testing::Test {
protected:
    void SetUp() override {
        // Relative paths are resolved against the working directory, which belongs to the whole
        // process, so the old one is kept and put back for tests that run later.
        previous_ = fs::current_path();
        enter(VANTACORE_STANDIN_DIR);
        setDefaults();
    }
    void TearDown() override {
        // Images, sounds and the file layer are closed while the data folder is still current;
        // only then does the process return to its former folder.
        leave();
        fs::current_path(previous_);
        setDefaults();
    }

    // Makes a folder the data root. The archive extension and key are set before the layer is
    // installed, and the slots are reset so that stale handles cannot pass for filled slots, which
    // a loader would skip. Pair each call with leave before entering another folder.
    static void enter(const fs::path& folder) {
        fs::current_path(folder);
        setArchiveExtension("jojo");
        setArchiveKeyString(archiveKeyString());
        installArchiveFileLayer();
        setAsyncLoading(0);
        resetImageHandleSlots();
    }
    // Undoes enter in reverse dependency order: background loading is switched off, then images
    // and sounds are deleted, and only then are the file layer and the archives shut down.
    // Deleting the images and resetting the slots are separate steps, both needed, so that no slot
    // keeps a handle to a deleted image.
    static void leave() {
        setAsyncLoading(0);
        deleteAllImages();
        resetImageHandleSlots();
        deleteAllSounds();  // streamed music holds its archive entry open
        resetMusicHandleSlots();
        uninstallFileLayer();
        endArchiveLayer();
    }
    // Baseline for each case: BOOST, stage 1, play phase, first player alone in TYPE-I, equal
    // stock, no training. Case setups change only what they are about, so a new case that touches
    // another global needs that global added here, or its value leaks into the following cases.
    static void setDefaults() {
        settings.language = 0;
        settings.screenLayout = 0;
        panelType = 0;
        playSession.gameMode = GAME_MODE_BOOST;
        playSession.shipImageVariant = 0;
        playSession.typeZPrimeSelected = 0;
        playSession.trainingFlag = 0;
        stageProgress.stageNumber = 1;
        stageProgress.stageEntryPoint = 0;
        stageProgress.stageStartCode = 0;
        world.stage.phase = PHASE_PLAY;
        world.ship1.shipType = SHIP_TYPE_I;
        world.ship2.shipType = SHIP_TYPE_I;
        setPlayers(JOIN_PLAYING, JOIN_OUT);
        playSession.playerStock = {2, 2};
        // Without this, a case that requests the same stage group as the case before it would be
        // refused as a repeat and load nothing.
        forgetStageAssetGroup();
        setTransparentColour(0, 0, 0);
    }

    // Every slot: loaded at the expected size where cells say so, else empty.
    static void checkSlots(const Cells& cells) {
        int wrong = 0;
        // The limit of ten failures is tested between arrays, not between slots, so an array that
        // has been started is still reported to its end and the total can pass ten.
        for (int a = 0; a < allImageSlotArrayCount && wrong < 10; ++a) {
            const ImageSlotArray& array = allImageSlotArrays[a];
            for (int i = 0; i < array.count; ++i) {
                const int value = array.slots[i];
                const auto it = cells.find(array.slots + i);
                if (it == cells.end()) {
                    if (value != HANDLE_NOT_LOADED) {
                        ADD_FAILURE() << array.name << "[" << i << "] loaded but not in the list";
                        ++wrong;
                    }
                    continue;
                }
                // The random pick may leave this slot filled or empty, so neither result can be
                // judged.
                if (it->second.either) continue;
                int w = -1, h = -1;
                // A slot value alone does not prove a load. The handle must also be accepted by
                // getImageSize, which returns 0 on success and supplies the size compared below.
                // An expected width of 0 skips that comparison.
                if (isHandleSlotEmpty(value) || getImageSize(value, &w, &h) != 0) {
                    ADD_FAILURE() << array.name << "[" << i << "] not loaded";
                    ++wrong;
                } else if (it->second.width != 0 && (w != it->second.width || h != it->second.height)) {
                    ADD_FAILURE() << array.name << "[" << i << "] is " << w << " x " << h << ", listed "
                                  << it->second.width << " x " << it->second.height;
                    ++wrong;
                }
            }
        }
    }

    // Puts the same non-empty mark in the registered slots, so that after a release a slot holding
    // HANDLE_NOT_LOADED was freed and one holding FAKE_HANDLE was left alone. No images are
    // loaded, which makes release tests independent of the data files.
    static void fillAllSlots() {
        for (int a = 0; a < allImageSlotArrayCount; ++a) {
            for (int i = 0; i < allImageSlotArrays[a].count; ++i) allImageSlotArrays[a].slots[i] = FAKE_HANDLE;
        }
    }

    fs::path previous_;
};

// One row of the load table: setup changes the defaults, run calls the loader, and lists names the
// asset lists expected to be filled. The function pointers accept lambdas only as long as those
// capture nothing. An empty lists means that no slot may be filled.
struct LoadCase {
    const char* name;
    void (*setup)();
    void (*run)();
    std::vector<const AssetList*> lists;
};

void none() {}

// The expected cells come from the same tables and the same isAssetRowActive test the rows carry,
// so this checks that a group picks the right lists and that the rows land at their listed sizes.
// It cannot notice a wrong condition on a row; the next test, with slots named by hand, covers
// that.
TEST_F(AssetGroups, EveryLoaderFillsExactlyTheSlotsOfItsListAtTheListedSizes) {
    const LoadCase cases[] = {
        {"stage 1", none, [] { loadStageAssetGroup(1); }, {&stage1EnemyImagesList, &stage1BackgroundImagesList}},
        {"stage 1 UNLIMITED", [] { playSession.gameMode = GAME_MODE_UNLIMITED; }, [] { loadStageAssetGroup(1); },
         {&stage1EnemyImagesList, &stage1BackgroundImagesList}},
        {"stage 2", none, [] { loadStageAssetGroup(2); }, {&stage2EnemyImagesList, &stage2BackgroundImagesList}},
        {"stage 3", none, [] { loadStageAssetGroup(3); }, {&stage3EnemyImagesList, &stage3BackgroundImagesList}},
        {"stage 4", none, [] { loadStageAssetGroup(4); }, {&stage4EnemyImagesList, &stage4BackgroundImagesList}},
        {"stage 5", none, [] { loadStageAssetGroup(5); }, {&stage5EnemyImagesList, &stage5BackgroundImagesList}},
        {"stage 6", none, [] { loadStageAssetGroup(6); }, {&finalBossImagesList, &finalStageBackgroundImagesList}},
        {"ending, 1P alone", none, [] { loadStageAssetGroup(7); }, {&endingImagesList, &endingShip1PTypeIList}},
        {"ending, TYPE-I and TYPE-Z",
         [] {
             // With both players in and equal stock, the first ship is expected from the 1P list
             // and the second from the 2P list.
             setPlayers(JOIN_PLAYING, JOIN_PLAYING);
             world.ship2.shipType = SHIP_TYPE_Z;
         },
         [] { loadStageAssetGroup(7); }, {&endingImagesList, &endingShip1PTypeIList, &endingShip2PTypeZList}},
        {"ending, 2P alone, skin 2, Polish",
         [] {
             // Only the second player is left, yet the expected ship list is the 1P one. The list
             // follows the ship's place in the scene, not the number of its player: a lone ship
             // takes the first place.
             setPlayers(JOIN_GAME_OVER, JOIN_PLAYING);
             world.ship2.shipType = SHIP_TYPE_II;
             playSession.shipImageVariant = 2;
             settings.language = 7;
         },
         [] { loadStageAssetGroup(7); }, {&endingImagesList, &endingShip1PTypeIIList}},
        {"not-all-clear ending, vertical, Japanese",
         [] {
             settings.screenLayout = 4;
             settings.language = 1;
         },
         [] { loadStageAssetGroup(8); }, {&notAllClearEndingAssetsList}},
        {"time attack", [] { playSession.gameMode = GAME_MODE_TIME_ATTACK; }, [] { loadStageAssetGroup(9); },
         {&timeAttackBackgroundImagesList, &timeAttackEnemyImagesList}},
        {"13", none, [] { loadStageAssetGroup(13); }, {&rafflesiaImagesList}},
        {"23", none, [] { loadStageAssetGroup(23); }, {&stage3FloorBImagesList}},
        {"59", none, [] { loadStageAssetGroup(59); }, {&timeAttackBaseImagesList}},
        {"101", none, [] { loadStageAssetGroup(101); }, {&stage1MapCannonImagesList, &stage1BossAreaImagesList}},
        {"102", none, [] { loadStageAssetGroup(102); }, {&shipEnemyImagesList, &stage2SeaImagesList}},
        {"103", none, [] { loadStageAssetGroup(103); }, {&stage3RightSideImagesList}},
        {"104 UNLIMITED", [] { playSession.gameMode = GAME_MODE_UNLIMITED; }, [] { loadStageAssetGroup(104); },
         {&stage4MidBossImagesList, &stage4ViewImagesList}},
        {"105", none, [] { loadStageAssetGroup(105); }, {&stage5SecondEnemyImagesList, &stage5FloorImagesList}},
        {"109", none, [] { loadStageAssetGroup(109); },
         {&timeAttackRoadImagesList, &timeAttackShipEnemyImagesList}},
        {"115", none, [] { loadStageAssetGroup(115); }, {&stage5SecondFloorImagesList}},
        {"152", none, [] { loadStageAssetGroup(152); }, {&stage2MidBossImagesList}},
        {"153", none, [] { loadStageAssetGroup(153); }, {&stage3MidBossImagesList}},
        {"154", none, [] { loadStageAssetGroup(154); }, {&middleEnemy07ImagesList, &stage4CityViewImageList}},
        {"155", none, [] { loadStageAssetGroup(155); }, {&stage5MidBossImagesList, &stage5MidBossAreaImagesList}},
        {"159", none, [] { loadStageAssetGroup(159); }, {&timeAttackMidEnemyImagesList}},
        {"162", none, [] { loadStageAssetGroup(162); }, {&stage2MidBossPartImagesList}},
        {"173", none, [] { loadStageAssetGroup(173); }, {&stage3LeftSideImageList}},
        {"202", none, [] { loadStageAssetGroup(202); }, {&trainEnemyImagesList, &stage2TunnelImagesList}},
        {"203", none, [] { loadStageAssetGroup(203); },
         {&stage3SecondHalfBackgroundImagesList, &stage3SecondHalfEnemyImagesList}},
        {"204", none, [] { loadStageAssetGroup(204); }, {&stage4MidBossImagesList, &stage4ViewImagesList}},
        {"205 in stage 2, later entry", [] {
             // Both 205 cases expect the same three lists although the stage differs. What changes
             // is which rows are active, such as the search lights, which are loaded in stage 2
             // and not in stage 5.
             stageProgress.stageNumber = 2;
             stageProgress.stageEntryPoint = 1;
         },
         [] { loadStageAssetGroup(205); },
         {&stage2BossImagesList, &stage5LateEnemyImagesList, &stage5FinalAreaImagesList}},
        {"205 in stage 5", [] { stageProgress.stageNumber = 5; }, [] { loadStageAssetGroup(205); },
         {&stage2BossImagesList, &stage5LateEnemyImagesList, &stage5FinalAreaImagesList}},
        {"209", none, [] { loadStageAssetGroup(209); }, {&timeAttackMidBossImagesList}},
        {"252", none, [] { loadStageAssetGroup(252); }, {&stage2Building3ImageList}},
        {"253", none, [] { loadStageAssetGroup(253); }, {&wormEnemyImagesList}},
        {"255", none, [] { loadStageAssetGroup(255); }, {&bossCoreImagesList}},
        {"259", none, [] { loadStageAssetGroup(259); }, {&timeAttackTrainImagesList, &timeAttackLoopAssetsList}},
        {"302", none, [] { loadStageAssetGroup(302); }, {&stage2LastBackgroundImagesList}},
        {"303", none, [] { loadStageAssetGroup(303); }, {&stage3SecondFloorBImagesList}},
        {"309", none, [] { loadStageAssetGroup(309); }, {&group309List}},
        {"353", none, [] { loadStageAssetGroup(353); }, {&spiderTankVImagesList}},
        {"403", none, [] { loadStageAssetGroup(403); }, {&group403List}},
        {"453", none, [] { loadStageAssetGroup(453); }, {&middleEnemy06ImagesList}},
        {"503", none, [] { loadStageAssetGroup(503); }, {&stage3BossLoopImagesList}},
        {"10003", none, [] { loadStageAssetGroup(10003); }, {&group10003List}},
        {"11003", none, [] { loadStageAssetGroup(11003); }, {&middleEnemy05ImagesList}},
        {"an id without loaders", none, [] { loadStageAssetGroup(77); }, {}},
        {"boss 1", none, [] { loadBossAssetGroup(); }, {&stage1BossImagesList}},
        {"boss 1 TIME ATTACK", [] { playSession.gameMode = GAME_MODE_TIME_ATTACK; }, [] { loadBossAssetGroup(); }, {&timeAttackBossImagesList}},
        {"boss 2", [] { stageProgress.stageNumber = 2; }, [] { loadBossAssetGroup(); }, {&stage2BossImagesList}},
        {"boss 3", [] { stageProgress.stageNumber = 3; }, [] { loadBossAssetGroup(); }, {&stage3BossImagesList}},
        {"boss 4", [] { stageProgress.stageNumber = 4; }, [] { loadBossAssetGroup(); }, {&stage4BossImagesList}},
        {"boss 5", [] { stageProgress.stageNumber = 5; }, [] { loadBossAssetGroup(); }, {&stage5BossImagesList}},
        {"boss 6", [] { stageProgress.stageNumber = 6; }, [] { loadBossAssetGroup(); },
         {&finalBossImagesList, &finalStageBackgroundImagesList}},
        {"boss of no stage", [] { stageProgress.stageNumber = 7; }, [] { loadBossAssetGroup(); }, {}},
        {"screen 0", none, [] { loadScreenAssetGroup(0); }, {&breakModeStartImagesList}},
        {"screen 0, panel 1, ORIGINAL, vertical",
         [] {
             // The screen 0 cases name the same list. The panel type and mode decide whether its
             // panelLightDBSlots row is active, and expectList picks that up from the settings
             // made here.
             panelType = 1;
             playSession.gameMode = GAME_MODE_ORIGINAL;
             settings.screenLayout = 2;
         },
         [] { loadScreenAssetGroup(0); }, {&breakModeStartImagesList}},
        {"screen 0, panel 1, ORIGINAL, horizontal",
         [] {
             panelType = 1;
             playSession.gameMode = GAME_MODE_ORIGINAL;
         },
         [] { loadScreenAssetGroup(0); }, {&breakModeStartImagesList}},
        {"screen 1", none, [] { loadScreenAssetGroup(1); }, {&doubleBreakImagesList}},
        {"screen 3", none, [] { loadScreenAssetGroup(3); }, {&selectCommonImagesList}},
        {"screen 4 Japanese", [] { settings.language = 1; }, [] { loadScreenAssetGroup(4); },
         {&modeSelectImagesList}},
        {"screen 4 Spanish", [] { settings.language = 3; }, [] { loadScreenAssetGroup(4); }, {&modeSelectImagesList}},
        {"screen 5", none, [] { loadScreenAssetGroup(5); }, {&shipSelectImagesList}},
        {"screen 7 panel 0 BOOST", none, [] { loadScreenAssetGroup(7); }, {&gamePanelImagesList}},
        {"screen 7 panel 0 ORIGINAL", [] { playSession.gameMode = GAME_MODE_ORIGINAL; }, [] { loadScreenAssetGroup(7); }, {&gamePanelImagesList}},
        {"screen 7 panel 0 UNLIMITED", [] { playSession.gameMode = GAME_MODE_UNLIMITED; }, [] { loadScreenAssetGroup(7); }, {&gamePanelImagesList}},
        {"screen 7 panel 0 TIME ATTACK", [] { playSession.gameMode = GAME_MODE_TIME_ATTACK; }, [] { loadScreenAssetGroup(7); },
         {&gamePanelImagesList}},
        {"screen 7 panel 1 ORIGINAL", [] {
             panelType = 1;
             playSession.gameMode = GAME_MODE_ORIGINAL;
         },
         [] { loadScreenAssetGroup(7); }, {&gamePanelImagesList}},
        {"screen 7 vertical TIME ATTACK Japanese",
         [] {
             settings.screenLayout = 5;
             settings.language = 1;
             playSession.gameMode = GAME_MODE_TIME_ATTACK;
             panelType = 1;
         },
         [] { loadScreenAssetGroup(7); }, {&gamePanelImagesList}},
        {"screen 8 BOOST", none, [] { loadScreenAssetGroup(8); }, {&tutorialImagesList}},
        {"screen 8 ORIGINAL", [] { playSession.gameMode = GAME_MODE_ORIGINAL; }, [] { loadScreenAssetGroup(8); }, {&tutorialImagesList}},
        {"screen 8 UNLIMITED", [] { playSession.gameMode = GAME_MODE_UNLIMITED; }, [] { loadScreenAssetGroup(8); }, {&tutorialImagesList}},
        {"screen 8 TIME ATTACK", [] { playSession.gameMode = GAME_MODE_TIME_ATTACK; }, [] { loadScreenAssetGroup(8); }, {&tutorialImagesList}},
        {"screen 9", none, [] { loadScreenAssetGroup(9); }, {&warningImagesList}},
        {"screen 9, nobody plays", [] { setPlayers(JOIN_GAME_OVER, JOIN_OUT); }, [] { loadScreenAssetGroup(9); },
         {}},
        {"screen 10", none, [] { loadScreenAssetGroup(10); }, {&bossGaugeImagesList}},
        {"screen 10, nobody plays", [] { setPlayers(JOIN_OUT, JOIN_GAME_OVER); }, [] { loadScreenAssetGroup(10); },
         {}},
        {"screen 11", none, [] { loadScreenAssetGroup(11); }, {&logoImagesList}},
        {"screen 12", none, [] { loadScreenAssetGroup(12); }, {&stageClearScreenList}},
        {"screen 13", none, [] { loadScreenAssetGroup(13); }, {&continueImagesList}},
        {"screen 14", none, [] { loadScreenAssetGroup(14); }, {&gameOverAssetsList}},
        {"screen 15 Polish", [] { settings.language = 7; }, [] { loadScreenAssetGroup(15); },
         {&nameEntryScreenImagesList}},
        {"screen 16 French", [] { settings.language = 2; }, [] { loadScreenAssetGroup(16); },
         {&nameEntryLanguageImagesList}},
        {"screen 19", none, [] { loadScreenAssetGroup(19); }, {&gameOverAssetsList}},
        {"screens without loaders", none, [] {
             // Six ids share one case because none of them may fill a slot; an image loaded by one
             // of them would remain in its slot and be reported after the loop.
             for (int id : {-1, 2, 6, 17, 18, 20}) loadScreenAssetGroup(id);
         },
         {}},
        {"TYPE-I standard", none, [] { loadShipAssetGroup(SHIP_TYPE_I); }, {&shipImagesTypeIList}},
        {"TYPE-I skin 1", [] { playSession.shipImageVariant = 1; }, [] { loadShipAssetGroup(SHIP_TYPE_I); },
         {&shipInfoAlternativesList, &shipImagesTypeIList}},
        {"TYPE-II skin 2", [] { playSession.shipImageVariant = 2; }, [] { loadShipAssetGroup(SHIP_TYPE_II); },
         {&shipInfoAlternativesList, &shipImagesTypeIIList}},
        {"TYPE-III skin 1", [] { playSession.shipImageVariant = 1; }, [] { loadShipAssetGroup(SHIP_TYPE_III); },
         {&shipInfoAlternativesList, &shipImagesTypeIIIList}},
        {"TYPE-Z", none, [] { loadShipAssetGroup(SHIP_TYPE_Z); }, {&shipImagesTypeZList}},
        {"TYPE-Z variant", [] { playSession.typeZPrimeSelected = 1; }, [] { loadShipAssetGroup(SHIP_TYPE_Z); },
         {&shipImagesTypeZList}},
        {"unknown ship type", none, [] { loadShipAssetGroup(9); }, {&shipImagesTypeIList}},
        {"common images", none, loadCommonImages, {&commonImagesList}},
        {"ranking, vertical, French", [] {
             settings.screenLayout = 1;
             settings.language = 2;
         },
         loadRankingScreenImages, {&rankingScreenImagesList}},
        {"ranking, horizontal", none, loadRankingScreenImages, {&rankingScreenImagesList}},
    };
    // The order inside the loop matters: defaults, setup, load, wait, then expectList under the
    // settings the load saw. Calling setDefaults before expectList would activate a different set
    // of rows and compare the load with the wrong cells.
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        setDefaults();
        c.setup();
        c.run();
        // No loader may leave background loading switched on, not even one that has nothing to
        // load, since the flag would carry over into whatever is loaded next.
        EXPECT_EQ(isAsyncLoading(), 0);
        // Slots may only be judged once pending loads are done. ASSERT ends the whole test on a
        // timeout, so later cases do not run on top of unfinished loads.
        ASSERT_TRUE(loadsFinishWithin(std::chrono::seconds(20)));
        Cells cells;
        for (const AssetList* list : c.lists) expectList(*list, cells);
        checkSlots(cells);
        // Loaders skip slots that are already full, so images left from one case would hide a
        // failed load in the next and also show up as slots outside its list.
        deleteAllImages();
        resetImageHandleSlots();
    }
}

// One row of the choice table. The pointers name single slots, not arrays: mainPanelSlots + 3
// stands for the fourth cell, and a bare array name for its first. Slots that appear in neither
// vector are not checked.
struct ChoiceCase {
    const char* name;
    void (*setup)();
    void (*run)();
    std::vector<const int*> loaded, empty;
};

// Names the chosen and the rejected images by hand, independent of the row conditions in the asset
// tables. Most rows come in opposing pairs: the slots one case expects loaded, its counterpart
// expects empty, so a condition that is inverted or always true fails at least one of them.
TEST_F(AssetGroups, ModeLayoutPanelPlayerAndSkinChoicesPickTheirOwnImages) {
    const auto stage4Views = [] { loadStageAssetGroup(204); };
    const auto panel = [] { loadScreenAssetGroup(7); };
    const auto ending = [] { loadStageAssetGroup(7); };
    const ChoiceCase cases[] = {
        {"stage 1", none, [] { loadStageAssetGroup(1); }, {bgSeaChip01Slots, bgSea01FlearSlots},
         {bgSeaChip03Slots, bgSea02FlearSlots}},
        {"stage 1 UNLIMITED", [] { playSession.gameMode = GAME_MODE_UNLIMITED; }, [] { loadStageAssetGroup(1); },
         {bgSeaChip03Slots, bgSea02FlearSlots}, {bgSeaChip01Slots, bgSea01FlearSlots}},
        {"stage 4 views", none, stage4Views, {viewBGMoonSlots}, {viewBGMoonULSlots}},
        {"stage 4 views UNLIMITED", [] { playSession.gameMode = GAME_MODE_UNLIMITED; }, stage4Views, {viewBGMoonULSlots}, {viewBGMoonSlots}},
        {"stage-2 boss in stage 2", [] { stageProgress.stageNumber = 2; }, [] { loadStageAssetGroup(205); },
         {searchLightSlots, searchLightLineSlots}, {}},
        {"stage-2 boss in stage 5", [] { stageProgress.stageNumber = 5; }, [] { loadStageAssetGroup(205); }, {},
         {searchLightSlots, searchLightLineSlots}},
        {"ending TYPE-I and TYPE-Z",
         [] {
             setPlayers(JOIN_PLAYING, JOIN_PLAYING);
             world.ship2.shipType = SHIP_TYPE_Z;
         },
         ending, {endingMyship011PSlots, endingMyship042PSlots + 7}, {endingMyship012PSlots, endingMyship041PSlots}},
        // The ship with more stock flies near, from the first player's table.
        {"ending, 2P ahead",
         [] {
             setPlayers(JOIN_PLAYING, JOIN_PLAYING);
             world.ship2.shipType = SHIP_TYPE_II;
             // Stock 1 against 3 puts the second player's TYPE-II in the near place, so it comes
             // from endingMyship021PSlots, while the first player's TYPE-I moves to
             // endingMyship012PSlots. With the default 2 against 2 the first player keeps the near
             // place.
             playSession.playerStock = {1, 3};
         },
         ending, {endingMyship021PSlots, endingMyship012PSlots}, {endingMyship011PSlots, endingMyship022PSlots}},
        {"ending, 2P alone",
         [] {
             setPlayers(JOIN_GAME_OVER, JOIN_PLAYING);
             world.ship2.shipType = SHIP_TYPE_II;
         },
         ending, {endingMyship021PSlots}, {endingMyship022PSlots, endingMyship011PSlots}},
        {"panel BOOST", none, panel, {breakRateSlots, boostCountBonusSlots, breakGaugeFrameSimpleSlots},
         {bonusSlots, breakGaugeFrameSlots}},
        {"panel TIME ATTACK", [] { playSession.gameMode = GAME_MODE_TIME_ATTACK; }, panel, {breakRateSlots, bonusSlots, breakGaugeFrameSlots},
         {boostCountBonusSlots, breakGaugeFrameSimpleSlots}},
        {"panel horizontal, type 0", none, panel, {panelInfoDoujinVerSlots, mainPanelSlots + 3, mainShutterEasySlots},
         {panelInfoSlots, mainShutterHDSlots, mainPanelSlots + 4}},
        {"panel horizontal, type 1", [] { panelType = 1; }, panel, {panelInfoSlots, mainPanelSlots + 5, mainShutterHDSlots},
         {panelInfoDoujinVerSlots, mainShutterEasySlots}},
        {"panel vertical, type 0", [] { settings.screenLayout = 1; }, panel, {panelInfoSlots, mainPanelSlots + 1},
         {mainPanelSlots + 2, mainShutterHDSlots, panelInfoDoujinVerSlots}},
        {"panel vertical, type 1",
         [] {
             settings.screenLayout = 1;
             panelType = 1;
         },
         panel, {panelInfoSlots, mainPanelSlots + 1}, {mainPanelSlots + 2, mainShutterHDSlots, panelInfoDoujinVerSlots}},
        {"break start, panel 1, BOOST", [] { panelType = 1; }, [] { loadScreenAssetGroup(0); }, {}, {panelLightDBSlots}},
        {"break start, panel 1, ORIGINAL",
         [] {
             panelType = 1;
             playSession.gameMode = GAME_MODE_ORIGINAL;
         },
         [] { loadScreenAssetGroup(0); }, {panelLightDBSlots}, {}},
        {"TYPE-Z", none, [] { loadShipImages(SHIP_TYPE_Z); }, {myshipZSlots, myshipZOpenSlots}, {myship05Slots}},
        {"TYPE-Z variant", [] { playSession.typeZPrimeSelected = 1; }, [] { loadShipImages(SHIP_TYPE_Z); }, {myship05Slots},
         {myshipZSlots, myshipZOpenSlots}},
        {"TYPE-I skin 1", [] { playSession.shipImageVariant = 1; }, [] { loadShipImages(SHIP_TYPE_I); },
         {myshipTopSlots, shipInfoAlterSlots}, {myship02Slots}},
        {"TYPE-I standard", none, [] { loadShipImages(SHIP_TYPE_I); }, {myshipTopSlots}, {shipInfoAlterSlots}},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        setDefaults();
        c.setup();
        c.run();
        // Loaded slots are tested with isHandleSlotEmpty, while the rejected ones must hold
        // exactly HANDLE_NOT_LOADED, the value the reset before the case put there.
        for (const int* slot : c.loaded) EXPECT_FALSE(isHandleSlotEmpty(*slot));
        for (const int* slot : c.empty) EXPECT_EQ(*slot, HANDLE_NOT_LOADED);
        deleteAllImages();
        resetImageHandleSlots();
    }

    // A changed skin takes effect only after the ship's release.
    playSession.shipImageVariant = 1;
    loadShipImages(SHIP_TYPE_I);
    // Keeps the handle of the skin 1 image. The second load, now with variant 0, finds the slot
    // full and leaves that handle in place; only after the release does a load fill the slot
    // again, which shows as a different handle.
    const int alternative = myshipTopSlots[0];
    playSession.shipImageVariant = 0;
    loadShipImages(SHIP_TYPE_I);
    EXPECT_EQ(myshipTopSlots[0], alternative);
    EXPECT_EQ(shipInfoAlterSlots[0], HANDLE_NOT_LOADED);  // freed by every ship load
    releaseShipImages(SHIP_TYPE_I);
    loadShipImages(SHIP_TYPE_I);
    EXPECT_NE(myshipTopSlots[0], alternative);
}

// The list holds the images common to every achievement, and the icon is added by hand because its
// slot depends on the index: 3 fills achievementIconSlots + 3. An empty Cell has width 0, so only
// the presence of the icon is checked, not its size.
TEST_F(AssetGroups, AchievementImagesLoadTheIconOfTheirIndexOnly) {
    loadAchievementImages(3);
    Cells cells;
    expectList(achievementImagesList, cells);
    cells.emplace(achievementIconSlots + 3, Cell{});
    checkSlots(cells);
    // Indices outside the icon table load the frame and no icon.
    loadAchievementImages(35);
    loadAchievementImages(-1);
    // The same cells are expected as before: the icon of index 3 stays loaded, and neither 35 nor
    // -1 may have touched a slot, including those next to the icon table.
    checkSlots(cells);
}

// Blasts and effect sprites draw ringImages[frame]: the five ring rows must
// land in that table, in its order, not in slots of their own.
TEST_F(AssetGroups, TheCommonImagesFillTheRingTableThatBlastsDraw) {
    loadCommonImages();
    int width = 0, height = 0;
    for (int k = 0; k < RING_IMAGE_COUNT; ++k) {
        ASSERT_NE(ringImages[k], HANDLE_NOT_LOADED) << k;
        EXPECT_EQ(getImageSize(ringImages[k], &width, &height), 0) << k;
    }
    // Neighbouring frames must have different handles, so one image repeated over the whole table
    // would not pass.
    for (int k = 1; k < RING_IMAGE_COUNT; ++k) EXPECT_NE(ringImages[k], ringImages[k - 1]) << k;
}

// A stage request is accepted with 0 or turned down with ASSET_GROUP_REFUSED. It is refused when
// its id equals the remembered one, or when neither player still counts as playing.
TEST_F(AssetGroups, StageRequestsAreRefusedWhenRepeatedOrWhenNobodyPlays) {
    EXPECT_EQ(loadStageAssetGroup(23), 0);
    const int first = floor0102Slots[0];
    EXPECT_FALSE(isHandleSlotEmpty(first));
    EXPECT_EQ(loadStageAssetGroup(23), ASSET_GROUP_REFUSED);
    // Forgetting the id lifts the refusal but does not empty the slots. The request is accepted
    // again and the old handle stays, so forgetting alone does not reload a group.
    forgetStageAssetGroup();
    EXPECT_EQ(loadStageAssetGroup(23), 0);  // accepted; its slots are full, so nothing new
    EXPECT_EQ(floor0102Slots[0], first);
    // The id is taken also when it has no loaders.
    EXPECT_EQ(loadStageAssetGroup(77), 0);
    EXPECT_EQ(currentStageAssetGroup, 77);
    EXPECT_EQ(loadStageAssetGroup(77), ASSET_GROUP_REFUSED);

    struct Players {
        int first, second;
        bool refused;
    };
    // A player whose continue is offered still counts, so that pair is accepted. One playing
    // player is enough, whichever side it is; game over, out and the state 1 beside a game over do
    // not count.
    const Players players[] = {
        {JOIN_GAME_OVER, JOIN_OUT, true},     {JOIN_GAME_OVER, 1, true},
        {JOIN_GAME_OVER, JOIN_GAME_OVER, true}, {JOIN_OUT, JOIN_GAME_OVER, true},
        {JOIN_GAME_OVER, JOIN_PLAYING, false}, {JOIN_CONTINUE_OFFERED, JOIN_OUT, false},
        {JOIN_PLAYING, JOIN_OUT, false},
    };
    for (const Players& p : players) {
        SCOPED_TRACE(std::to_string(p.first) + " " + std::to_string(p.second));
        // The slots are cleared without deleting the images, which is enough for the emptiness
        // check below; the images themselves are deleted in TearDown.
        resetImageHandleSlots();
        forgetStageAssetGroup();
        setPlayers(p.first, p.second);
        EXPECT_EQ(loadStageAssetGroup(59), p.refused ? ASSET_GROUP_REFUSED : 0);
        EXPECT_EQ(loadBossAssetGroup(), p.refused ? ASSET_GROUP_REFUSED : 0);
        EXPECT_EQ(isHandleSlotEmpty(stage01MiddleBossMainCannonSlots[0]), p.refused);
        // A refusal must not take the id: after forgetStageAssetGroup the value stays -1, so the
        // same group can be requested successfully once somebody plays again.
        EXPECT_EQ(currentStageAssetGroup, p.refused ? -1 : 59);
    }

    // Screen group 9 while nobody plays loads nothing but still ends the background loading.
    setPlayers(JOIN_GAME_OVER, JOIN_OUT);
    resetImageHandleSlots();
    // Background loading is switched on by hand so that the call has something to end. Unlike the
    // stage and boss groups, the screen group answers 0 here and not ASSET_GROUP_REFUSED.
    setAsyncLoading(1);
    EXPECT_EQ(loadScreenAssetGroup(9), 0);
    EXPECT_EQ(isAsyncLoading(), 0);
    EXPECT_EQ(warning2Slots[0], HANDLE_NOT_LOADED);
}

TEST_F(AssetGroups, Group104FreesTheFirstHalfViewsBeforeItLoads) {
    loadStageAssetGroup(4);
    // Makes sure the slot was really filled first; otherwise the check after group 104 would pass
    // without anything having been freed.
    ASSERT_FALSE(isHandleSlotEmpty(viewBGZenhanSlots[0]));
    loadStageAssetGroup(104);
    EXPECT_EQ(viewBGZenhanSlots[0], HANDLE_NOT_LOADED);
    EXPECT_FALSE(isHandleSlotEmpty(middleEnemy08MainSlots[0]));
}

// The slot arrays a releaser frees outside the carry-over state: its own,
// those of every list it names, and those of the releasers it calls.
// The registered array a slot lies in (a row of a shared table, such as the
// clouds' or the item lights', names one slot inside it).
const int* arrayHolding(const int* slot) {
    for (int a = 0; a < allImageSlotArrayCount; ++a) {
        const ImageSlotArray& array = allImageSlotArrays[a];
        if (slot >= array.slots && slot < array.slots + array.count) return array.slots;
    }
    return slot;
}

// Collects the first slots of the arrays a releaser should empty, descending through the releasers
// it calls. It ignores the keptInCarryOver and keptInTimeAttack members, so the result holds only
// outside those states. An entry with a null list names an array directly; otherwise the arrays
// come from the list.
void releasedBy(const Releaser& releaser, std::set<const int*>& arrays) {
    for (const ReleaserRef& called : releaser.calls) releasedBy(*called.releaser, arrays);
    for (const ReleaseEntry& entry : releaser.frees) {
        if (entry.list == nullptr) {
            arrays.insert(entry.slots);
        } else {
            forEachListSlotArray(
                *entry.list,
                [](int* slots, int, void* out) { static_cast<std::set<const int*>*>(out)->insert(arrayHolding(slots)); },
                &arrays);
        }
    }
}

// Which arrays a release emptied; FAKE_HANDLE marks those it left.
std::set<const int*> emptiedArrays() {
    std::set<const int*> emptied;
    for (int a = 0; a < allImageSlotArrayCount; ++a) {
        const ImageSlotArray& array = allImageSlotArrays[a];
        bool any = false, all = true;
        for (int i = 0; i < array.count; ++i) {
            any = any || array.slots[i] == HANDLE_NOT_LOADED;
            all = all && array.slots[i] == HANDLE_NOT_LOADED;
        }
        EXPECT_EQ(any, all) << array.name << " partly freed";
        if (all) emptied.insert(array.slots);
    }
    return emptied;
}

// The slot registry is what the reset clears and what these tests fill and
// check: every slot a row loads into and every array a releaser names lies in
// it, and no slot is in it twice.
TEST(AssetTables, TheSlotRegistryHoldsEverySlotTheTablesNameOnce) {
    // The ranges compared belong to unrelated arrays, and std::less gives pointers a total order
    // where the built-in operator does not promise one.
    const std::less<const int*> before;
    const auto registered = [&before](const int* slots, int count) {
        int found = 0;
        for (int a = 0; a < allImageSlotArrayCount; ++a) {
            const ImageSlotArray& array = allImageSlotArrays[a];
            // True when the range lies wholly inside this array. In an array of 8, two slots from
            // index 6 fit, while three would end at 9 and do not. The count must come to exactly
            // 1: 0 means unregistered, 2 or more means the slots are registered twice.
            if (!before(slots, array.slots) && !before(array.slots + array.count, slots + count)) ++found;
        }
        return found == 1;
    };
    for (int a = 0; a < allImageSlotArrayCount; ++a) {
        EXPECT_TRUE(registered(allImageSlotArrays[a].slots, allImageSlotArrays[a].count)) << allImageSlotArrays[a].name;
    }
    for (int l = 0; l < allAssetListCount; ++l) {
        const AssetList& list = *allAssetLists[l];
        for (int i = 0; i < list.rowCount; ++i) {
            const AssetRow& row = list.rows[i];
            // Only these two kinds name slots of their own; key, sublist and call rows have no
            // slot range to look up.
            if (row.kind != ASSET_IMAGE && row.kind != ASSET_LANGUAGE_IMAGE) continue;
            EXPECT_TRUE(registered(row.slots, row.slotCount)) << list.loader << ": " << row.name;
        }
    }
    for (int r = 0; r < allReleaserCount; ++r) {
        const Releaser& releaser = *allReleasers[r];
        for (const ReleaseEntry& entry : releaser.frees) {
            if (entry.list == nullptr) {
                EXPECT_TRUE(registered(entry.slots, entry.count)) << releaser.name;
            }
        }
        // The kept arrays are checked too, since a carry-over test could not see a kept slot that
        // is outside the registry.
        for (const auto& kept : {releaser.keptInCarryOver, releaser.keptInTimeAttack}) {
            for (const SlotArrayRef& k : kept) EXPECT_TRUE(registered(k.slots, k.count)) << releaser.name;
        }
    }
}

// Runs under the fixture's defaults, the play phase of a BOOST game without training, where
// neither carry-over nor the time-attack exception applies. That is what allows releasedBy to
// leave the kept arrays out of account.
TEST_F(AssetGroups, EveryReleaserFreesExactlyItsListAndNothingElse) {
    for (int r = 0; r < allReleaserCount; ++r) {
        const Releaser& releaser = *allReleasers[r];
        SCOPED_TRACE(releaser.name);
        fillAllSlots();
        runReleaser(releaser);
        std::set<const int*> expected;
        releasedBy(releaser, expected);
        // Comparing whole sets catches both directions: an array that should have been freed but
        // was not, and one that was freed without being named.
        EXPECT_EQ(emptiedArrays(), expected);
        // Two empty sets would compare equal, so a releaser that names nothing has to be caught
        // separately.
        EXPECT_FALSE(expected.empty());
    }

    // Slots named in the lists by hand: each releaser frees the copy of its
    // own stage or screen of the names that have two slots.
    struct Named {
        void (*release)();
        std::vector<const int*> freed, kept;
    };
    // These expectations do not come from the releaser tables, so an array entered under the wrong
    // releaser is caught here. The ship rows show that a TYPE-Z release frees both variants,
    // whichever is selected, and the panel rows that one panel's release leaves the other panels'
    // slots alone.
    const Named named[] = {
        {releaseStage1Assets, {stage01BgBossSlots, zakoFly01Slots, mapCannon01CannonSlots, bgSea02FlearSlots,
                               stage01MiddleBossMainCannonSlots},
         {bgSea02FlearStage2Slots}},
        {releaseStage2BossAreaImages, {bgSea02FlearStage2Slots}, {bgSea02FlearSlots}},
        {releaseStage4Assets, {rainDropSlots, viewBGZenhanSlots}, {rainDropStage5Slots}},
        {releaseStage5Assets, {rainDropStage5Slots}, {rainDropSlots}},
        {releaseRankingScreenImages, {scrollCloud02RankingSlots}, {scrollCloud02Slots}},
        {releaseStage4ViewImages, {scrollCloud02Slots}, {scrollCloud02RankingSlots}},
        {[] { releaseShipImages(SHIP_TYPE_I); }, {myshipTopSlots, option01270degSlots, myship01AuraSlots},
         {shipInfoAlterSlots, myship02Slots}},
        {[] { releaseShipImages(SHIP_TYPE_Z); }, {myshipZSlots, myship05Slots}, {myshipTopSlots}},
        {[] { releaseGamePanelImages(1); }, {mainShutterSlots, lockShutterOSlots, mainPanelSlots, itemInfoSlots},
         {mainShutterEasySlots, lockShutterSSlots, breakModeAnnounceSlots, verticalUnderSheetSlots}},
        {releaseAllGamePanelImages, {mainShutterEasySlots, mainShutterTimeAttackSlots, lockShutterSSlots},
         {breakModeAnnounceSlots, verticalUnderSheetSlots}},
    };
    for (const Named& n : named) {
        fillAllSlots();
        n.release();
        for (const int* slots : n.freed) EXPECT_EQ(slots[0], HANDLE_NOT_LOADED);
        // Only the first slot of an array is looked at; the loop over the releasers above already
        // checks that arrays are freed whole.
        for (const int* slots : n.kept) EXPECT_EQ(slots[0], FAKE_HANDLE);
    }

    // A second release finds nothing to free.
    fillAllSlots();
    releaseStage3Assets();
    const std::set<const int*> once = emptiedArrays();
    // The slots are not refilled in between, so the second call meets arrays that are already
    // empty. It must accept them and must not touch any further array.
    releaseStage3Assets();
    EXPECT_EQ(emptiedArrays(), once);
}

TEST_F(AssetGroups, StageReleasersKeepTheCarriedOverImagesInTheIntroOfANormalGameAndInTraining) {
    struct Case {
        int startCode, phase;
        unsigned char training;
        bool carryOver;
    };
    // Together the rows spell out the rule: images are carried over in training whatever the
    // phase, and otherwise only in the stage intro with start code 0. Start code 1 in the intro
    // without training frees everything, while start code 1 during play with training keeps the
    // images.
    const Case cases[] = {
        {0, PHASE_STAGE_INTRO, 0, true},  {0, PHASE_PLAY, 0, false},     {0, PHASE_BOSS, 0, false},
        {1, PHASE_STAGE_INTRO, 0, false}, {1, PHASE_PLAY, 1, true},      {0, PHASE_STAGE_CLEAR, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.startCode) + " " + std::to_string(c.phase) + " " + std::to_string(c.training));
        stageProgress.stageStartCode = c.startCode;
        world.stage.phase = static_cast<StagePhase>(c.phase);
        playSession.trainingFlag = c.training;
        // One fill serves the three releasers that follow, so a slot checked after a later one
        // must not have been freed by an earlier one.
        fillAllSlots();
        releaseStage1Assets();
        // Kept by the releaser itself, by the releasers it calls, and by a list it frees whole.
        EXPECT_EQ(zakoFly01Slots[0] == FAKE_HANDLE, c.carryOver);
        EXPECT_EQ(base45degreeSlots[0] == FAKE_HANDLE, c.carryOver);
        EXPECT_EQ(zakoFly02RollSlots[0] == FAKE_HANDLE, c.carryOver);
        // The boss background and the map cannon are not among the kept images, so they must go
        // even in the carry-over state. Without these checks, a releaser that did nothing at all
        // would pass the carry-over rows.
        EXPECT_EQ(stage01BgBossSlots[0], HANDLE_NOT_LOADED);
        EXPECT_EQ(mapCannon01CannonSlots[0], HANDLE_NOT_LOADED);
        releaseStage4BossImages();
        EXPECT_EQ(cannonMiniCannonSlots[0] == FAKE_HANDLE, c.carryOver);
        releaseTutorialImages();
        EXPECT_EQ(tank01BaseSlots[0] == FAKE_HANDLE, c.carryOver);
        EXPECT_EQ(l01Slots[0], HANDLE_NOT_LOADED);
    }
    // The time-attack digits stay through the select-screen release in that mode only.
    for (int mode : {0, 3}) {
        playSession.gameMode = static_cast<GameMode>(mode);
        fillAllSlots();
        releaseSelectScreenAssets();
        EXPECT_EQ(timeAttackDigitSlots[0] == FAKE_HANDLE, mode == 3);
    }
}

TEST_F(AssetGroups, AFolderWithFilesMissingLoadsTheRestAndLeavesTheMissingSlotsEmpty) {
    // A loose copy of the stage-1 enemy files, two of them left out.
    std::random_device seed;
    // The random suffix keeps test runs that share the temporary directory from using the same
    // folder.
    const fs::path folder = fs::temp_directory_path() / ("vantacore-missing-" + std::to_string(seed()));
    std::vector<std::string> names;
    // A lambda cannot refer to itself by name, so it is handed to itself as the second argument to
    // descend into sublists. Only plain image rows are collected, whether active or not, and a
    // name that occurs twice simply writes the same file again.
    const auto collect = [&names](const AssetList& list, auto& self) -> void {
        for (int i = 0; i < list.rowCount; ++i) {
            if (list.rows[i].kind == ASSET_SUBLIST) self(*list.rows[i].list, self);
            if (list.rows[i].kind == ASSET_IMAGE) names.push_back(list.rows[i].name);
        }
    };
    collect(stage1EnemyImagesList, collect);
    const std::set<std::string> leftOut = {"enemy/stageALL/tank01/cannon", "enemy/stageALL/bigTank01/shadow"};
    for (const std::string& name : names) {
        if (leftOut.count(name) != 0) continue;
        // Builds the path a loader asks for, so enemy/stageALL/tank01/shell would become
        // Sh/img_tga/enemy/stageALL/tank01/shell.tga. The same relative path is recreated below
        // the temporary folder.
        const std::string path = "Sh/img_tga/" + name + ".tga";
        std::vector<unsigned char> bytes;
        ASSERT_TRUE(readWholeLayerFile(path.c_str(), bytes)) << path;
        fs::create_directories((folder / path).parent_path());
        std::ofstream(folder / path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    leave();
    enter(folder);
    // Missing files do not make the request fail: the result is still 0, and the gaps show only in
    // the slots.
    EXPECT_EQ(loadStageAssetGroup(1), 0);
    Cells cells;
    expectList(stage1EnemyImagesList, cells);
    const SlotArrayRef missing[] = {tank01CannonSlots, bigTank01ShadowSlots};
    for (const SlotArrayRef& m : missing) {
        // Taking the cells out of the map turns the expectation round: checkSlots now demands that
        // these slots are empty, while the rest of the enemy list must still be loaded at its
        // listed sizes.
        for (int i = 0; i < m.count; ++i) cells.erase(m.slots + i);
    }
    checkSlots(cells);
    EXPECT_EQ(tank01CannonSlots[0], HANDLE_NOT_LOADED);
    EXPECT_EQ(bigTank01ShadowSlots[0], HANDLE_NOT_LOADED);
    // The background half of the group has no files at all: every slot stays empty.
    EXPECT_EQ(bgBuilding11Slots[0], HANDLE_NOT_LOADED);
    leave();
    enter(VANTACORE_STANDIN_DIR);
    // With an error code the removal reports problems instead of throwing, so a leftover temporary
    // folder cannot fail the test.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

}  // namespace
