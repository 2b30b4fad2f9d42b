// The real game started on the stand-in data set: the start-up scene loads
// the common images and every sound effect in the background, shows its
// loading screen (with the font's text) for at least 240 frames and hands
// over to the menus with every slot it loads filled; the three fonts read
// their metric files and glyph sheets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/loop/loop.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "support/headless_pictures.hpp"
#include "support/headless_run_fixture.hpp"

namespace {

constexpr int LOADING_PICTURE_PASS = 150;  // the fade-in is over, the rings turn

// The slots of the common list that are still empty, by image name.
std::vector<std::string> emptyCommonSlots() {
    std::vector<std::string> empty;
    for (int i = 0; i < commonImagesList.rowCount; ++i) {
        const AssetRow& row = commonImagesList.rows[i];
        if (row.kind == ASSET_CALL && row.call == loadTitleShipPicture && titleShipSlots[0] == HANDLE_NOT_LOADED)
            empty.push_back("the title ship picture");
        if (row.kind != ASSET_IMAGE || !isAssetRowActive(row)) continue;
        const int cells = row.count == 0 ? 1 : row.count;
        for (int c = 0; c < cells; ++c)
            if (row.slots[c] == HANDLE_NOT_LOADED) empty.push_back(std::string(row.name) + " #" + std::to_string(c));
    }
    return empty;
}

std::vector<std::string> emptySoundSlots() {
    std::vector<std::string> empty;
    for (int i = 0; i < soundEffectFileCount; ++i)
        if (*soundEffectFiles[i].slot == HANDLE_NOT_LOADED) empty.push_back(soundEffectFiles[i].path);
    return empty;
}

// Glyph cells of a font that are not a loaded 32 x 32 image, and glyphs of
// its first row ("a" to "?") the metric file left without a width.
int badGlyphs(int type) {
    const BitmapFont& font = *fontRecord(type);
    int bad = 0;
    auto checkCells = [&](int first, int count) {
        for (int g = first; g < first + count; ++g) {
            int w = 0, h = 0;
            bad += getImageSize(font.handles[g], &w, &h) != 0 || w != 32 || h != 32;
        }
    };
    checkCells(0, 128);
    checkCells(128, 26);
    if (type == FONT_JAPANESE) checkCells(160, 320);
    for (int g = 0; g < 32; ++g) bad += font.glyphs[g].width < 1;
    return bad;
}

using StartUpOnStandInData = HeadlessRun;

// A run in a process whose first start-up read a desktop session's screen.
class StartUpUnderADesktop : public HeadlessRun {
protected:
    void SetUp() override {
        kept_[0] = desktopWidth;
        kept_[1] = desktopHeight;
        desktopWidth = 1280;
        desktopHeight = 1024;
        HeadlessRun::SetUp();
    }
    void TearDown() override {
        HeadlessRun::TearDown();
        desktopWidth = kept_[0];
        desktopHeight = kept_[1];
    }
    int kept_[2] = {};
};

TEST_F(StartUpUnderADesktop, TheRunTakesTheLayoutOfARunWithoutDisplay) {
    ASSERT_EQ(runGame(2, [](int) {}), 0);
    EXPECT_EQ(settings.screenLayout, LAYOUT_HORIZONTAL_SMALL);
    EXPECT_EQ(screenWidth, 640) << "the small window";
}

TEST_F(StartUpOnStandInData, LoadsEverythingOnceAndReachesTheMenusWithTextOnTheLoadingScreen) {
    HeadlessOptions options;
    options.frameLimit = 260;
    int menusAt = 0;
    int startUpPasses = 0;  // passes that ended in the start-up scene before the menus
    int fontsBad[3] = {-1, -1, -1};
    std::vector<std::string> emptyImages, emptySounds;
    picture::Picture loading, menu;
    options.afterPresent = [&](int pass) {
        if (pass == 1)
            for (int type = 0; type < 3; ++type) fontsBad[type] = badGlyphs(type);
        if (pass == LOADING_PICTURE_PASS) readPresentedPicture(loading.rgba, loading.width, loading.height);
        if (menusAt == 0 && world.scene == startupScene) startUpPasses += 1;
        if (menusAt == 0 && world.scene == menuScene) {
            menusAt = pass;
            emptyImages = emptyCommonSlots();
            emptySounds = emptySoundSlots();
            readPresentedPicture(menu.rgba, menu.width, menu.height);
        }
    };
    useHeadlessBackend(options);
    const int result = WinMain();
    ASSERT_EQ(result, 0) << "-1: no offscreen GL context";

    EXPECT_GE(menusAt, 240);
    EXPECT_EQ(startUpPasses, menusAt - 1) << "no other scene came between";
    EXPECT_LE(menusAt, 242) << "the loads were done long before the frame minimum";
    EXPECT_EQ(emptyImages, std::vector<std::string>{});
    EXPECT_EQ(emptySounds, std::vector<std::string>{});
    const char* fontNames[3] = {"Japanese", "general", "tutorial"};
    for (int type = 0; type < 3; ++type) EXPECT_EQ(fontsBad[type], 0) << fontNames[type] << " font";

    ASSERT_GT(loading.width, 0);
    enterFolder(previousFolder);  // pictures left for a look land outside the scratch folder
    if (std::getenv("VANTACORE_KEEP_PICTURES") != nullptr) {
        savePicturePng("startup_loading.png", loading.rgba, loading.width, loading.height);
        savePicturePng("startup_first_menu.png", menu.rgba, menu.width, menu.height);
    }
    picture::expectLikeReference(loading, "startup_loading");
}

}  // namespace
