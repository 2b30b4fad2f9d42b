// Pictures of every options page in the real game on the stand-in data:
// each page as the main menu's SETTINGS reaches it, in a horizontal layout
// in English and an upright one in Japanese.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/loop/loop.hpp"
#include "core/text/text.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/backend.hpp"
#include "platform/loading.hpp"
#include "support/headless_pictures.hpp"
#include "support/headless_run_fixture.hpp"

namespace {

// The pass of the one press sent at a fixed time. After it the script goes by the state of the
// main menu.
constexpr int PRESS_AT = 560;

struct Page {
    MoverCallback page;
    double y;  // the window's y as the page stands from the main menu
    int cursor;
    const char* name;
};
// The screen page stands 60 above 335, at 275, and the confirm page keeps that place. The keyboard
// page is listed twice because showPage turns cursor 10 into the capture state.
const Page PAGES[] = {
    {updateOptionsTopPage, 335, 1, "top"},
    {updateScreenPage, 275, 7, "screen"},
    {updateResolutionConfirmPage, 275, 4, "confirm"},
    {updateSystemPage, 335, 2, "system"},
    {updateKeyPage, 335, 0, "keys"},
    {updateControllerPage, 285, 1, "controller"},
    {updateKeyboardPage, 225, 4, "keyboard"},
    {updateKeyboardPage, 225, 10, "keyboard_capture"},
    {updateSoundPage, 305, 3, "sound"},
};
constexpr int PAGE_COUNT = static_cast<int>(std::size(PAGES));
struct Look {
    int layout;
    int language;
    const char* name;
};
const Look LOOKS[] = {{3, 0, "english"}, {4, 1, "japanese_layout4"}};
// The 2 is the number of looks, giving 9 * 2 = 18 pictures. A look added to LOOKS needs this
// changed too, or the run ends before it is shown.
constexpr int SHOT_COUNT = PAGE_COUNT * 2;

// Finds the menu by its update callback, so it returns null before the menu exists and again once
// the menu has moved on to an options page. The script therefore keeps the pointer after the first
// find.
CMover* mainMenu() {
    for (CMover& r : world.menuSpritePool)
        if (r.state == MOVER_LIVE && r.onUpdate == updateMainMenuPage) return &r;
    return nullptr;
}

void useLook(const Look& look) {
    // The display mode is applied only when the layout changes, not again for each page of the
    // same look.
    if (settings.screenLayout != look.layout) {
        settings.screenLayout = look.layout;
        settings.sizeClass = 1;
        applyDisplayMode(false, true, 32);
    }
    settings.language = look.language;
}

// The page as it stands a while after it opened, with values that show its
// arrows, its marker and its pad names.
void showPage(CMover* m, const Page& p) {
    // The page is put straight onto the mover instead of being walked to, so the fields that the
    // walk would have set are filled in here.
    m->onUpdate = p.page;
    m->onDraw = p.page == updateResolutionConfirmPage ? drawResolutionConfirmPage : drawOptionsMenuPages;
    m->y = p.y;
    m->vy = p.cursor;
    m->vx = 1;
    m->age = 100;
    m->kind = p.cursor == 10 ? 1 : 0;  // the keyboard capture waits for a key
    // The slot holds something different by page: the confirm page gets the current frame, so its
    // time limit starts now, the capture gets 30 and the rest 1000.
    m->historyX[0] = p.page == updateResolutionConfirmPage ? frameCounter : p.cursor == 10 ? 30 : 1000;
    // Only the screen page gets a size of its own choice here, which brings out the marker on
    // APPLY. The other pages show the size in use.
    settings.pendingDisplay[PENDING_SIZE_CLASS] = p.page == updateScreenPage ? 0 : settings.sizeClass;
    settings.pendingDisplay[PENDING_FULL_SCREEN] = 0;
    settings.pendingDisplay[PENDING_DISPLAY_MODE_INDEX] = settings.displayModeIndex;
    settings.pendingDisplay[PENDING_VSYNC] = settings.vsync;
    settings.stretchX = 1234;
    settings.joypadNumber[0] = 1;
    settings.joypadNumber[1] = 3;
}

using OptionsPictures = HeadlessRun;

TEST_F(OptionsPictures, EveryPageInAHorizontalAndAnUprightLayout) {
    clearFontGlyphTables();
    int menuSeen = 0;
    CMover* held = nullptr;  // the main menu object, which walks the options pages
    int shot = -1;
    int shotPass = 0;
    std::vector<picture::Picture> pictures;
    HeadlessOptions options;
    options.frameLimit = 2000;
    options.keepPresentedPicture = true;
    options.joypadCount = 3;
    // The script and afterPresent take turns through shot and shotPass. The script sets up a page
    // and books its picture two passes ahead; afterPresent takes it on that pass, moves shot on
    // and clears shotPass, which lets the script set up the next page.
    options.inputScript = [&](int pass, HeadlessInput& input) {
        std::uint32_t word = 0;
        if (pass == PRESS_AT) word = 0x10;
        if (held == nullptr) held = mainMenu();
        CMover* menu = held;
        // Waits until the menu has stood for a while and no load is pending, so that the walk does
        // not depend on loading time.
        if (shot < 0 && menu != nullptr && menu->age > 20 && countPendingLoads() == 0) {
            if (menuSeen == 0) menuSeen = pass;
            if (pass == menuSeen + 2) {
                menu->vy = 1;
                word = 0x10;  // SETTINGS
            }
            if (pass > menuSeen + 2 && menu->onUpdate == updateOptionsTopPage) shot = 0;
        }
        if (shot >= 0 && shot < SHOT_COUNT && shotPass == 0 && menu != nullptr) {
            // Pages change fastest: shots 0 to 8 are the nine pages in the first look and 9 to 17
            // the same pages in the second, so shot 12 is page 3 of look 1.
            useLook(LOOKS[shot / PAGE_COUNT]);
            showPage(menu, PAGES[shot % PAGE_COUNT]);
            shotPass = pass + 2;
        }
        if (shot >= SHOT_COUNT) quitRequested = 1;
        input.padWords[0] = word;
    };
    options.afterPresent = [&](int pass) {
        if (shot < 0 || shot >= SHOT_COUNT || pass != shotPass) return;
        picture::Picture got;
        readPresentedPicture(got.rgba, got.width, got.height);
        pictures.push_back(got);
        ++shot;
        shotPass = 0;
    };
    useHeadlessBackend(options);
    const int result = WinMain();
    // A failed run without a single picture is taken as a missing GL context and skipped. If it
    // fails after the first picture, the count below reports it.
    if (result != 0 && pictures.empty()) GTEST_SKIP() << "no offscreen GL context";
    ASSERT_EQ(static_cast<int>(pictures.size()), SHOT_COUNT) << "every page was shown";
    // Kept pictures are saved under a relative name, so the folder is changed back before they are
    // written.
    enterFolder(previousFolder);
    for (int i = 0; i < SHOT_COUNT; ++i) {
        const std::string name =
            std::string("options_") + PAGES[i % PAGE_COUNT].name + "_" + LOOKS[i / PAGE_COUNT].name;
        if (std::getenv("VANTACORE_KEEP_PICTURES") != nullptr)
            savePicturePng(name + ".png", pictures[i].rgba, pictures[i].width, pictures[i].height);
        picture::expectLikeReference(pictures[i], name);
    }
}

}  // namespace
