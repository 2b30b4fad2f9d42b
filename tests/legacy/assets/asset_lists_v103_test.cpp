// The legacy viewer's asset lists on its own stand-in set: the sheets it
// cuts otherwise, the images it never loads, its caption, the stage music
// by the stored choice, the screen groups, and no path of the alternative
// images or the arranged soundtrack.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "assets/files/files.hpp"
#include "assets/groups/groups.hpp"
#include "core/text/text.hpp"
#include "core/settings/settings.hpp"
#include "legacy/legacy.hpp"
#include "platform/draw.hpp"
#include "platform/file_layer.hpp"
#include "platform/loading.hpp"
#include "platform/sound.hpp"
#include "player/joining/joining.hpp"
#include "support/test_paths.hpp"

namespace fs = std::filesystem;

namespace {

class AssetListsV103 : public ::testing::Test {
protected:
    void SetUp() override {
        // Taken before the directory changes, since TearDown needs the old path to return.
        previous_ = fs::current_path();
        fs::current_path(VANTACORE_LEGACY_STANDIN_DIR);
        // The extension and key are set before the archive layer is installed, so they are in
        // place for the first file opened through it.
        setArchiveExtension("jojo");
        setArchiveKeyString(archiveKeyString());
        installArchiveFileLayer();
        // Loading is made synchronous because the tests read image sizes and handles directly
        // after the loaders return.
        setAsyncLoading(0);
        resetImageHandleSlots();
        resetMusicHandleSlots();
        resetMusicSlotsV103();
        useProgramForm(LEGACY_PROGRAM);
        keptMode_ = playSession.gameMode;
        keptJoin_[0] = playSession.joinStates[0];
        keptJoin_[1] = playSession.joinStates[1];
        keptLanguage_ = settings.language;
        std::memcpy(keptChoice_, settings.stageMusicChoice, sizeof keptChoice_);
        settings.language = LANGUAGE_ENGLISH;
    }
    void TearDown() override {
        useProgramForm(GAME_PROGRAM);
        // Images and sounds are deleted before their slots are reset, and while the file layer is
        // still installed.
        deleteAllImages();
        resetImageHandleSlots();
        deleteAllSounds();
        resetMusicHandleSlots();
        resetMusicSlotsV103();
        uninstallFileLayer();
        endArchiveLayer();
        fs::current_path(previous_);
        playSession.gameMode = keptMode_;
        playSession.joinStates[0] = keptJoin_[0];
        playSession.joinStates[1] = keptJoin_[1];
        settings.language = keptLanguage_;
        std::memcpy(settings.stageMusicChoice, keptChoice_, sizeof keptChoice_);
    }
    // Needs a handle in the slot and an image behind it whose size can be read; a stale number
    // alone does not count.
    static bool loaded(int slot) {
        int w = 0, h = 0;
        return !isHandleSlotEmpty(slot) && getImageSize(slot, &w, &h) == 0;
    }
    // A failed ASSERT leaves this helper but not the calling test, so the later checks still run.
    static void expectSize(int slot, int width, int height, const char* what) {
        int w = 0, h = 0;
        ASSERT_FALSE(isHandleSlotEmpty(slot)) << what;
        ASSERT_EQ(getImageSize(slot, &w, &h), 0) << what;
        EXPECT_EQ(w, width) << what;
        EXPECT_EQ(h, height) << what;
    }
    fs::path previous_;
    GameMode keptMode_{};
    int keptJoin_[2] = {};
    int keptLanguage_ = 0;
    int keptChoice_[3][5] = {};
};

TEST_F(AssetListsV103, TheCommonAndSelectImagesAreCutAsTheViewerCutsThem) {
    loadCommonImages();
    loadSelectCommonImages();
    expectSize(coinstatusSlots[6], 256, 32, "the coin-status strip's seventh cell");
    // An empty slot right after the last filled one pins the cell count: slot 6 filled and slot 7
    // empty means seven cells.
    EXPECT_EQ(coinstatusSlots[7], HANDLE_NOT_LOADED) << "no eighth cell: no replay caption";
    EXPECT_TRUE(loaded(pushStartSlots[0])) << "PRESS START in one picture";
    EXPECT_EQ(pushStartSlots[1], HANDLE_NOT_LOADED);
    expectSize(menuDecoSlots[1], 384, 64, "the ornament's second cell");
    EXPECT_EQ(menuDecoSlots[2], HANDLE_NOT_LOADED) << "two cells";
    EXPECT_TRUE(loaded(legacyViewerHomeTitleSlots[0])) << "the caption comes with the common images";
    for (const int* slot : {keyLogStickNSlots, keyLogStick8DSlots, keyLogButtonSlots})
        EXPECT_EQ(slot[0], HANDLE_NOT_LOADED) << "no key-input display";
    EXPECT_GT(musicTracksV103[0], 0) << "the title track into slot 0";
    EXPECT_GT(musicTracksV103[1], 0) << "the mode-select track into slot 1";
    for (int n = 0; n < MUSIC_TRACK_COUNT; ++n) EXPECT_EQ(musicTracks[n], HANDLE_NOT_LOADED) << "the game's slot " << n;
}

TEST_F(AssetListsV103, NoListOfTheViewerNamesAnAlternativeOrKeyInputImage) {
    int rows = 0;
    for (int i = 0; i < allAssetListCount; ++i) {
        const AssetList& list = *allAssetLists[i];
        AssetRow buffer;
        for (int r = 0; r < list.rowCount; ++r) {
            // A null result means the row has no place in the viewer's form, so the names are
            // checked after this selection and not on the raw table.
            const AssetRow* row = assetRowOfForm(ASSETS_V103, list, list.rows[r], buffer);
            if (row == nullptr || row->name == nullptr) continue;
            ++rows;
            EXPECT_NE(std::strncmp(row->name, "Ru3/", 4), 0) << list.loader << ": " << row->name;
            EXPECT_EQ(std::strstr(row->name, "keyLog"), nullptr) << list.loader << ": " << row->name;
        }
    }
    // Guards against an empty pass: if the selection dropped nearly every row, the name checks
    // above would succeed without testing much.
    EXPECT_GT(rows, 1000);
    // The name entry loads no ranking captions; the ranking screen still does.
    AssetRow buffer;
    // Matches the raw row name first, then counts the row if the viewer's form keeps it. A total
    // of 1 across both lists shows that one of them drops it.
    int captions = 0;
    for (const AssetList* list : {&nameEntryScreenImagesList, &rankingScreenImagesList})
        for (int r = 0; r < list->rowCount; ++r)
            if (list->rows[r].name != nullptr && std::strcmp(list->rows[r].name, "consumer/ran_kouDiv_ENG") == 0 &&
                assetRowOfForm(ASSETS_V103, *list, list->rows[r], buffer) != nullptr)
                ++captions;
    EXPECT_EQ(captions, 1);
    EXPECT_EQ(ASSETS_V103.languageCount, 7);
    EXPECT_FALSE(ASSETS_V103.hasAlternativeImages);
}

TEST_F(AssetListsV103, TheStageTrackIsTheStoredChoiceAndNoneInTimeAttack) {
    struct Case {
        const char* what;
        GameMode mode;
        int choice;  // of stage 1 in the mode's row
        int slot;    // -1: no stage track
    };
    const Case cases[] = {
        {"BOOST, REGULAR", GAME_MODE_BOOST, 0, 2},      {"BOOST, OTHER", GAME_MODE_BOOST, 1, 19},
        {"ORIGINAL, OTHER", GAME_MODE_ORIGINAL, 1, 19}, {"UNLIMITED, REGULAR", GAME_MODE_UNLIMITED, 0, 2},
        {"a choice of 2", GAME_MODE_BOOST, 2, -1},      {"a choice of -1", GAME_MODE_ORIGINAL, -1, -1},
        {"TIME ATTACK", GAME_MODE_TIME_ATTACK, 0, -1},  {"TIME ATTACK, OTHER", GAME_MODE_TIME_ATTACK, 1, -1},
    };
    for (const Case& c : cases) {
        resetMusicSlotsV103();
        playSession.gameMode = c.mode;
        // ORIGINAL uses row 0, BOOST row 1, and the remaining modes, UNLIMITED and TIME ATTACK,
        // share row 2.
        const int row = c.mode == GAME_MODE_ORIGINAL ? 0 : c.mode == GAME_MODE_BOOST ? 1 : 2;
        // Zeroing stage 1 in the other rows exposes a read from the wrong one: with BOOST set to
        // 1, slot 19 is expected, while a wrong row would give 0 and so slot 2.
        for (auto& r : settings.stageMusicChoice) r[0] = 0;
        settings.stageMusicChoice[row][0] = c.choice;
        loadStage1Music();
        // Looks at every slot, so a track loaded into an extra slot fails too. With an expected
        // slot of -1 no index matches, and all must be empty.
        for (int slot = 0; slot < MUSIC_SLOT_COUNT_V103; ++slot)
            EXPECT_EQ(musicTracksV103[slot] > 0, slot == c.slot) << c.what << ": slot " << slot;
        deleteAllSounds();
    }
}

TEST_F(AssetListsV103, ScreenGroupsOutsideOneToEighteenLoadGroupZero) {
    playSession.joinStates[0] = JOIN_PLAYING;
    playSession.joinStates[1] = JOIN_OUT;
    EXPECT_EQ(loadScreenAssetGroupV103(19), 0);
    EXPECT_TRUE(loaded(breakModeStartFontSlots[0])) << "group 19 does not exist: group 0 loads";
    resetImageHandleSlots();
    loadScreenAssetGroupV103(2);
    EXPECT_GT(musicTracksV103[1], 0) << "group 2 loads the mode-select track";
    // Compares addresses, so the active form must be the legacy object itself and not an equal
    // copy.
    EXPECT_EQ(&programForm(), &LEGACY_PROGRAM) << "the V103 loader leaves the form it found";
}

// The font tool's legacy sheets and metrics, loaded as the viewer loads them:
// the second sheets of 9 and 8 cells and none for the tutorial font, the
// Japanese sheet of 288 cells, no width for the Polish letters.
TEST_F(AssetListsV103, TheFontSheetsHoldTheViewersGlyphsOnly) {
    // The font records are global, so they are copied here and put back at the end. The checks
    // between use EXPECT, which lets a failing test still reach the restore.
    BitmapFont fonts[3];
    for (int k = 0; k < 3; ++k) fonts[k] = *fontRecord(k);
    for (int k = 0; k < 3; ++k) {
        *fontRecord(k) = BitmapFont{};
        loadFontMetricsV103(fontRecord(k), k);
    }
    const BitmapFont& japanese = *fontRecord(FONT_JAPANESE);
    const BitmapFont& general = *fontRecord(FONT_GENERAL);
    const BitmapFont& tutorial = *fontRecord(FONT_TUTORIAL);
    // The second sheet starts at glyph 128, so its ninth cell is 128 + 8 = 136 and 137 must be
    // empty. The general font's eight cells end at 135 in the same way.
    EXPECT_TRUE(loaded(japanese.handles[136])) << "the ninth cell of the Japanese font's second sheet";
    EXPECT_EQ(japanese.handles[137], 0);
    EXPECT_TRUE(loaded(general.handles[135]));
    EXPECT_EQ(general.handles[136], 0);
    EXPECT_EQ(tutorial.handles[128], 0) << "no second sheet";
    // Counting from zero, the last of 288 cells has offset 287; offset 288 is the first past the
    // sheet.
    EXPECT_TRUE(loaded(japanese.handles[FIRST_JAPANESE_GLYPH + 287]));
    EXPECT_EQ(japanese.handles[FIRST_JAPANESE_GLYPH + 288], 0);
    for (int glyph = 137; glyph <= 152; ++glyph) EXPECT_EQ(general.glyphs[glyph].width, 0) << glyph;
    // Glyph 136 lies just below the range without widths, which shows that the zeros above do not
    // come from metrics that failed to load.
    EXPECT_GT(general.glyphs[136].width, 0);
    EXPECT_EQ(general.glyphs[141].verticalOffset, 0) << "only 80 to 114 are raised";
    EXPECT_EQ(general.glyphs[100].verticalOffset, 5);
    for (int k = 0; k < 3; ++k) *fontRecord(k) = fonts[k];
}

}  // namespace
