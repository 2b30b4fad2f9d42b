// START TRAINING: the run it sets up for every stage and area, the two
// pages that follow it, the images a start at a boss loads on the way, and
// the page a training run comes back to.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "assets/audio/audio.hpp"
#include "core/sim/sim.hpp"
#include "platform/draw.hpp"
#include "platform/sound.hpp"
#include "support/test_paths.hpp"
#include "support/training_fixture.hpp"

namespace {

using namespace menus;

// Checks what choosing START TRAINING does to the game: the stage to enter, who plays which ship,
// the replay mode and the start counters. startFrom() writes the choices into the current set,
// opens the page on the start row and presses SHOT for one frame, after which the menu record is
// already in its start wait. Further tests follow that wait until the record is gone and check
// which page a finished run returns to. A second fixture with archives on disk calls the stage
// start directly and looks at which image slots it fills.
class TrainingStart : public TrainingTest {
protected:
    // START TRAINING decided on the page with this set as the current one.
    static CMover* startFrom(int stage, int area, int mode, int ship, int owner = 0) {
        int* s = set();
        s[TRAINING_SET_STAGE] = stage;
        s[TRAINING_SET_AREA] = area;
        s[TRAINING_SET_MODE] = mode;
        s[TRAINING_SET_SHIP] = ship;
        CMover* m = openTrainingPage(owner, TRAINING_ROW_START);
        // The page obeys the player who owns it, so for the second player SHOT goes into the
        // second argument.
        if (owner == 1) step(0, SHOT);
        else step(SHOT);
        return m;
    }
};

TEST_F(TrainingStart, EveryStageAndAreaStartsAsTheSetSays) {
    struct Case {
        int stage, area;
        int entryPoint;  // the stage script's section
    };
    // The list covers the eleven places the page can choose. Area 0 enters at section 0, a boss at
    // 1 and the extra boss at 2.
    const Case cases[] = {{1, 0, 0}, {1, 2, 1}, {2, 0, 0}, {2, 2, 1}, {3, 0, 0}, {3, 2, 1},
                          {4, 0, 0}, {4, 2, 1}, {5, 0, 0}, {5, 2, 1}, {5, 3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stage " << c.stage << " area " << c.area);
        // A start value other than 0 shows that the counter is raised by one and not just set.
        settings.playStatistics.restartCounts[4 + GAME_MODE_ORIGINAL] = 7;
        // The replay mode is put back in each turn, because the previous start left it at
        // recording.
        replaySession.replayMode = REPLAY_NONE;
        CMover* m = startFrom(c.stage, c.area, GAME_MODE_ORIGINAL, SHIP_TYPE_II);
        EXPECT_EQ(m->onUpdate, updateTrainingStartWait);
        EXPECT_EQ(menuPanelFlag(m), PANEL_OPEN);
        EXPECT_EQ(m->state, MOVER_LIVE);
        EXPECT_EQ(world.scene, inGameScene);
        EXPECT_EQ(stageProgress.stageNumber, c.stage - 1) << "the transition starts the stage after it";
        EXPECT_EQ(stageProgress.stageStartCode, c.stage);
        EXPECT_EQ(stageProgress.stageEntryPoint, c.entryPoint);
        EXPECT_EQ(bossPractice, c.area != 0 ? 1 : 0);
        EXPECT_EQ(playSession.trainingFlag, 1);
        EXPECT_EQ(playSession.gameMode, GAME_MODE_ORIGINAL);
        EXPECT_EQ(playSession.noviceFlag, 0);
        EXPECT_EQ(playSession.joinStates[0], JOIN_PLAYING);
        EXPECT_EQ(playSession.joinStates[1], JOIN_OUT);
        EXPECT_EQ(world.ship1.shipType, SHIP_TYPE_II);
        // Above NOVICE the counters begin at index 4, so ORIGINAL uses entry 4 + 1 = 5.
        EXPECT_EQ(settings.playStatistics.restartCounts[4 + GAME_MODE_ORIGINAL], 8);
        EXPECT_EQ(replaySession.replayMode, REPLAY_RECORDING) << "recorded from its first frame";
        EXPECT_EQ(world.attachedPartPool.records[0].state, MOVER_RELEASED) << "the title goes";
        // The next turn opens a page of its own and needs pools without the records of this start.
        clearAllPools(world, false);
    }
}

TEST_F(TrainingStart, TypeZPrimeFliesAsTypeZForTheSecondPlayerOnNovice) {
    set()[TRAINING_SET_LEVEL] = 0;
    settings.playStatistics.restartCounts[GAME_MODE_BOOST] = 0;
    // Ship value 4 exists only in the menu: the ship that flies is TYPE-Z, and a separate flag
    // remembers the choice.
    startFrom(1, 0, GAME_MODE_BOOST, 4, 1);
    EXPECT_EQ(playSession.trainingPlayer, 1);
    EXPECT_EQ(world.ship2.shipType, SHIP_TYPE_Z);
    EXPECT_EQ(playSession.chosenShipTypes[1], SHIP_TYPE_Z);
    EXPECT_EQ(playSession.typeZPrimeSelected, 1);
    EXPECT_EQ(playSession.noviceFlag, 1);
    EXPECT_EQ(playSession.joinStates[0], JOIN_OUT);
    EXPECT_EQ(playSession.joinStates[1], JOIN_PLAYING);
    EXPECT_EQ(settings.playStatistics.restartCounts[GAME_MODE_BOOST], 1) << "NOVICE counts in the first four";
}

TEST_F(TrainingStart, AnArmedPlaybackIsPlayedInsteadOfRecorded) {
    // The mode is set before the start, which must leave it alone and not switch to recording.
    replaySession.replayMode = REPLAY_PLAYBACK;
    startFrom(2, 2, GAME_MODE_BOOST, 0);
    EXPECT_EQ(replaySession.replayMode, REPLAY_PLAYBACK);
}

TEST_F(TrainingStart, TheStartWaitBlinksFortyFiveFramesThenThePanelClosesAndTheRecordGoes) {
    CMover* m = startFrom(2, 0, GAME_MODE_ORIGINAL, 0);
    // The global is pointed at this record by hand so that the last check can see it being
    // cleared.
    trainingMenuObject = m;
    int closingAt = 0;
    int panelOnlyAt = 0;
    int goneAt = 0;
    // The loop ends when the record is no longer live. The limit of 100 lies well beyond the
    // expected frame 65.
    for (int f = 1; f <= 100 && goneAt == 0; ++f) {
        step(0);
        if (closingAt == 0 && m->onUpdate == updateTrainingMenuClosing) {
            closingAt = f;
            EXPECT_EQ(menuSubState(m), 1000);
            EXPECT_EQ(menuPanelFlag(m), PANEL_CLOSING);
            EXPECT_EQ(playSession.playerLineup, 0);
        }
        if (panelOnlyAt == 0 && m->onDraw == drawMenuPanelBackground) panelOnlyAt = f;
        if (m->state != MOVER_LIVE) goneAt = f;
    }
    // The start's own frame counts as the first of the 45.
    EXPECT_EQ(closingAt, 44);
    // After the closing begins at frame 44, the page's own drawing stops 11 frames later, leaving
    // the bare panel, and the record goes 10 frames after that.
    EXPECT_EQ(panelOnlyAt, 44 + 11);
    EXPECT_EQ(goneAt, 44 + 21);
    EXPECT_EQ(trainingMenuObject, nullptr) << "no pool clear keeps the freed record";
}

// After a training run the screen fade brings the training page back at
// once, fading in; after any other run the main page.
TEST_F(TrainingStart, ARunComesBackToTheTrainingPageOnlyWhenItWasATrainingRun) {
    for (int training = 0; training < 2; ++training) {
        playSession.trainingFlag = static_cast<unsigned char>(training);
        returnToMainMenuAfterPlay(0);
        CMover* menu = nullptr;
        for (CMover& r : world.menuSpritePool)
            if (r.state == MOVER_LIVE) menu = &r;
        ASSERT_NE(menu, nullptr);
        if (training == 0) {
            EXPECT_EQ(menu->onUpdate, updateMainMenuPage);
            continue;
        }
        EXPECT_EQ(menu->onUpdate, updateTrainingMenuOpening);
        EXPECT_EQ(menu->alpha, 0);
        EXPECT_EQ(menuPanelFlag(menu), PANEL_OPEN);
        // A single pass is enough for the handover, although a normal opening takes 22 frames.
        updatePool(world.menuSpritePool);
        EXPECT_EQ(menu->onUpdate, updateTrainingMenuPage) << "its age is past the opening";
    }
}

// The images a start at a boss or the extra boss loads, from the stand-in data.
class TrainingPreloads : public TrainingTest {
protected:
    // Links the archives into the test's own folder, where the loader looks for them, and then
    // clears the image slots and the remembered stage group. Otherwise images left by an earlier
    // test could be taken for ones loaded here.
    void SetUp() override {
        TrainingTest::SetUp();
        for (const auto& entry : std::filesystem::directory_iterator(VANTACORE_STANDIN_DIR))
            if (entry.path().extension() == ".jojo")
                std::filesystem::create_symlink(entry.path(), folder_->root() / entry.path().filename());
        setArchiveExtension("jojo");
        setArchiveKeyString(archiveKeyString());
        resetImageHandleSlots();
        forgetStageAssetGroup();
    }
    // Background loading is switched off before anything is deleted. The slots are reset after the
    // deletion, so that none keeps the handle of a deleted image, and the base fixture is taken
    // down last.
    void TearDown() override {
        setAsyncLoading(0);
        deleteAllImages();
        resetImageHandleSlots();
        deleteAllSounds();
        resetMusicHandleSlots();
        forgetStageAssetGroup();
        TrainingTest::TearDown();
    }
};

TEST_F(TrainingPreloads, EachBossAreaLoadsWhatItsStageLoadsOnTheWay) {
    struct Case {
        int stage, area;
        std::vector<const int*> loaded, empty;
    };
    // The empty lists matter as much as the loaded ones: they name images of other stages or areas
    // that this start must leave out.
    const Case cases[] = {
        {1, 2, {warning2Slots, mapCannon01CannonSlots, stage01BgBossSlots}, {zakoShip01BaseSlots}},
        {2, 2, {zakoShip01BaseSlots, stage023DBuilding03Slots, lastbgSlots}, {warning2Slots}},
        {3, 2, {warning2Slots, floor0202Slots, floor0203Slots, middleEnemy06BaseSlots, bossLoopBG01Slots}, {}},
        {4, 2, {warning2Slots, middleEnemy08MainSlots, viewBGMountainSlots, middleEnemy07BaseSlots, viewBGCitySlots}, {}},
        {5, 2, {bossMainSlots, parashootSlots, finalSlots}, {warning2Slots, closeRollSlots}},
        {5, 3, {bossHPGaugeBackSlots, closeRollSlots, finalBGLSlots}, {bossMainSlots, warning2Slots}},
    };
    // One player has to be playing, or the stage start loads none of these images.
    playSession.joinStates = {JOIN_PLAYING, JOIN_OUT};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stage " << c.stage << " area " << c.area);
        set()[TRAINING_SET_STAGE] = c.stage;
        set()[TRAINING_SET_AREA] = c.area;
        startTrainingStage();
        // Only the first handle of each slot array is looked at, as a sign for the whole group.
        for (const int* slot : c.loaded) EXPECT_FALSE(isHandleSlotEmpty(*slot));
        for (const int* slot : c.empty) EXPECT_EQ(*slot, HANDLE_NOT_LOADED);
        // Everything is unloaded between the cases. The warning2 images loaded for stage 1, for
        // example, must be absent for stage 2 and would otherwise still be in their slots.
        setAsyncLoading(0);
        deleteAllImages();
        resetImageHandleSlots();
        forgetStageAssetGroup();
    }
    // As in the stage scripts, nothing is loaded while nobody plays.
    playSession.joinStates = {JOIN_GAME_OVER, JOIN_OUT};
    set()[TRAINING_SET_STAGE] = 3;
    startTrainingStage();
    EXPECT_EQ(floor0203Slots[0], HANDLE_NOT_LOADED);
    EXPECT_EQ(warning2Slots[0], HANDLE_NOT_LOADED);
}

}  // namespace
