// Headless pictures of the screens after play on the stand-in data: the
// name entry in a horizontal and an upright layout (one player typing, the
// second out, a rank position and the time left), and the save-replay list
// with one slot filled.
#include <gtest/gtest.h>

#include <cstring>

#include "core/text/text.hpp"
#include "platform/loading.hpp"
#include "support/end_of_run_fixture.hpp"
#include "support/game_folder_fixture.hpp"
#include "support/headless_pictures.hpp"
#include "support/rendered_fonts.hpp"
#include "support/standin_images.hpp"

namespace {

using namespace picture;

constexpr int NAME_ENTRY_IMAGES = 15;

// Each test picks a layout, fixes frameCounter, puts one task in world.uiTaskPool and compares a
// single drawn picture with a named reference. No update callback runs, so fields an update would
// normally advance, such as alpha and age, are set by hand. The settings, names, ranks, replay
// headers and frame counter are copied in SetUp and put back in TearDown.
class AfterPlayPictures : public HeadlessPictures {
protected:
    void SetUp() override {
        HeadlessPictures::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be checked
        // here before anything is saved or loaded.
        if (IsSkipped()) return;
        savedSettings_ = settings;
        resetEndOfRunState();
        std::memcpy(savedNames_, lastEntryNames, sizeof savedNames_);
        std::memcpy(savedRanks_, rankPositions, sizeof savedRanks_);
        std::memcpy(savedHeaders_, replayHeaders, sizeof savedHeaders_);
        savedFrame_ = frameCounter;
        {
            // The temporary folder lives only to the end of this block, so the fonts must be
            // loaded inside it.
            TemporaryGameFolder game("vantacore-after-play-");
            loadRenderedFonts(game);
        }
        images.load(loadCommonImages, [] { loadScreenAssetGroup(NAME_ENTRY_IMAGES); });
    }
    void TearDown() override {
        // gtest calls TearDown even after a skipped SetUp. Going on would then write the still
        // zeroed copies over the live globals.
        if (!isPlatformLayerReady()) return;
        clearAllPools(world, false);
        images.release();
        clearFontGlyphTables();
        resetEndOfRunState();
        std::memcpy(lastEntryNames, savedNames_, sizeof savedNames_);
        std::memcpy(rankPositions, savedRanks_, sizeof savedRanks_);
        std::memcpy(replayHeaders, savedHeaders_, sizeof savedHeaders_);
        frameCounter = savedFrame_;
        // Assigning the whole struct would also overwrite screenLayout, so the current value is
        // carried across for the base class to deal with.
        const int layout = settings.screenLayout;
        settings = savedSettings_;
        settings.screenLayout = layout;  // the session puts the layout back
        HeadlessPictures::TearDown();
    }
    static picture::Picture drawOnly() {
        clearDrawTarget();
        drawPool(world.uiTaskPool);
        // A draw callback may leave its own blend mode set, so the mode is reset before the
        // picture is taken.
        resetBlendMode();
        return present();
    }
    // The entry of a one-player ORIGINAL run that ended at the stage-3 boss.
    static CMover* typingTask() {
        playSession.gameMode = GAME_MODE_ORIGINAL;
        playSession.joinStates[0] = JOIN_GAME_OVER;
        playSession.joinStates[1] = 1;
        playSession.chosenShipTypes[0] = SHIP_TYPE_II;
        resultCopy = PlayerScoreRecord{};
        resultCopy.score = {34567890, 1};
        resultCopy.progressCode = 3;
        resultCopy.endedInBossFight = 1;
        resultCopy.bestLevel = 57;
        scoreCounters.stageScoreLow[1] = 2345678;
        std::strcpy(lastEntryNames[0], "PILOT");
        lastEntryNames[1][0] = '\0';
        rankPositions[0] = 4;
        rankPositions[1] = 12;
        CMover* task = allocateFromPool(false, world, world.uiTaskPool);
        initMoverAt(task, nullptr, 360, 240, 0, 0);
        task->onUpdate = updateNameEntry;
        task->onDraw = drawNameEntry;
        task->alpha = 255;
        task->age = 600;
        // Column 4 of row 2 is a letter cell: with 13 cells to a row it is cell 2 * 13 + 4 = 30,
        // the "e". The second player gets no cursor.
        nameCursorColumn(task, 0) = 4;
        nameCursorRow(task, 0) = 2;
        nameCursorColumn(task, 1) = nameCursorRow(task, 1) = CURSOR_INACTIVE;
        return task;
    }

    StandinImages images;
    Settings savedSettings_{};
    char savedNames_[2][ENTRY_NAME_BYTES]{};
    int savedRanks_[2]{};
    ReplayHeader savedHeaders_[REPLAY_HEADER_COUNT]{};
    int savedFrame_ = 0;
};

TEST_F(AfterPlayPictures, TheNameEntryHorizontal) {
    useLayout(0);
    frameCounter = 300;
    typingTask();
    expectLikeReference(drawOnly(), "name_entry_layout0");
}

TEST_F(AfterPlayPictures, TheNameEntryUpright) {
    useLayout(4);
    frameCounter = 300;
    typingTask();
    expectLikeReference(drawOnly(), "name_entry_layout4");
}

TEST_F(AfterPlayPictures, TheSaveReplayList) {
    useLayout(0);
    frameCounter = 300;
    // Headers left by earlier tests would show up as filled slots, so all are cleared before index
    // 1 is built.
    for (ReplayHeader& h : replayHeaders) h = ReplayHeader{};
    buildReplayHeader(REPLAY_VERSION, replayHeaders[1], 123456789, "PILOT", "", GAME_MODE_ORIGINAL, 1, -1, 31, 0);
    CMover* s = allocateFromPool(false, world, world.uiTaskPool);
    initMoverAt(s, nullptr, 360, 240, 0, 0);
    s->onUpdate = updateSaveReplayList;
    s->onDraw = drawSaveReplayList;
    s->alpha = 255;
    // The same index as the header filled above, the second slot.
    s->vy = 1;
    expectLikeReference(drawOnly(), "save_replay_list");
}

}  // namespace
