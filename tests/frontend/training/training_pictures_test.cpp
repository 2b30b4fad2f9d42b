// Pictures of the training page (a BOOST set and a set of the other modes,
// each with its cursor on a row with values and the held-SHOT hint) and of
// the STATS page with its figures, in the real game on the stand-in data,
// as the main menu reaches them: horizontal in English, upright in Japanese.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/backend.hpp"
#include "platform/loading.hpp"
#include "support/headless_pictures.hpp"
#include "support/headless_run_fixture.hpp"

namespace {

// Runs the whole game without a window, presses one button to reach the main menu, and then turns
// that menu's record into each page to be pictured. Two callbacks share the work through shot and
// shotPass: the input script sets up a page and names the pass to capture, and the callback after
// presenting reads the picture and moves on to the next. After the last picture the script asks
// the game to quit, and the pictures are compared with their references.
constexpr int PRESS_AT = 560;

struct Page {
    const char* name;
    void (*show)(CMover* menu);
};

// Values for both kinds of mode are filled in, and the mode decides which of them the page shows.
// The reset has to come before the writes, since it would wipe them. The boost total of 54600
// frames is 15 minutes 10 seconds at 60 frames a second.
void trainingSet(int mode, int stage, int area) {
    int* s = trainingSettings[0];
    trainingSlot = 0;
    resetTrainingSettings(trainingSettings);
    s[TRAINING_SET_MODE] = mode;
    s[TRAINING_SET_STAGE] = stage;
    s[TRAINING_SET_AREA] = area;
    s[TRAINING_SET_SHIP] = 2;
    s[TRAINING_SET_BREAK_GAUGE] = 2350;
    s[TRAINING_SET_BOMB_LINE] = 1860;
    s[TRAINING_SET_STAR_COUNT] = 123450;
    s[TRAINING_SET_BOOST_BREAK] = 1;
    s[TRAINING_SET_BOOST_TOTAL] = 54600;
    s[TRAINING_SET_BOOST_CURRENT] = 1230;
    s[TRAINING_SET_MAX_BREAK_STARS] = 4000;
    s[TRAINING_SET_BREAK_RATE] = 350;
    s[TRAINING_SET_BREAK_MODE] = 1;
    s[TRAINING_SET_BREAK_TIMER] = 300;
    s[TRAINING_SET_LOCK_RATE] = 64;
    s[TRAINING_SET_LOCK_TIMER] = 400;
}

// Puts the record in the state of a page that has finished opening: fully faded in, with its panel
// open and its age well past the opening. Both callbacks must change together, or one page would
// be updated and another drawn. The cursor row is kept in vy.
void onTrainingPage(CMover* m, int cursor) {
    m->onUpdate = updateTrainingMenuPage;
    m->onDraw = drawTrainingMenu;
    setMenuPanelFlag(m, PANEL_OPEN);
    m->alpha = 255;
    m->age = 100;
    m->vy = cursor;
}

// The lambdas capture nothing, which is what lets them be stored as plain function pointers.
const Page PAGES[] = {
    {"training_boost",
     [](CMover* m) {
         trainingSet(GAME_MODE_BOOST, 3, 2);
         onTrainingPage(m, 10);
     }},
    {"training_original",
     [](CMover* m) {
         trainingSet(GAME_MODE_UNLIMITED, 5, 3);
         onTrainingPage(m, 4);
     }},
    {"stats",
     [](CMover* m) {
         PlayStatistics& p = settings.playStatistics;
         p.lifetimeStarCount = 3123456;
         // This adds up to 738420 frames, which is 3 hours, 25 minutes and 7 seconds at 60 frames
         // a second.
         p.mainLoopFrames = 216000 * 3 + 3600 * 25 + 60 * 7;
         for (int i = 0; i < 8; ++i) {
             p.stage1StartCounts[i] = 10 + 7 * i;
             p.restartCounts[i] = 3 * i;
         }
         // Each mode has five entries in a row, of which the first four are filled. Mode 3 with
         // ship 3 is entry 18 and gets 2 + 3 + 9 = 14.
         for (int mode = 0; mode < 4; ++mode)
             for (int ship = 0; ship < 4; ++ship) p.arcadeBestProgress[5 * mode + ship].words[0] = static_cast<std::int16_t>(2 + mode + 3 * ship);
         for (int mode = 0; mode < 2; ++mode)
             for (int ship = 0; ship < 4; ++ship) p.noviceBestProgress[5 * mode + ship].words[0] = static_cast<std::int16_t>(1 + ship + mode);
         m->onUpdate = updateStatsPage;
         m->onDraw = drawOptionsMenuPages;
         m->y = STATS_PAGE_Y;
         m->vy = 18;
         m->age = 100;
         setMenuPanelFlag(m, PANEL_OPEN);
     }},
};
constexpr int PAGE_COUNT = static_cast<int>(std::size(PAGES));
struct Look {
    int layout;
    int language;
    const char* name;
};
const Look LOOKS[] = {{3, 0, "english"}, {4, 1, "japanese_layout4"}};
// The factor 2 is the number of entries in LOOKS and must change with it.
constexpr int SHOT_COUNT = PAGE_COUNT * 2;

// Gives null until the main page is running, so the caller can ask again in every pass.
CMover* mainMenu() {
    for (CMover& r : world.menuSpritePool)
        if (r.state == MOVER_LIVE && r.onUpdate == updateMainMenuPage) return &r;
    return nullptr;
}

using TrainingPictures = HeadlessRun;

TEST_F(TrainingPictures, TheTrainingPageAndStatsInAHorizontalAndAnUprightLayout) {
    clearFontGlyphTables();
    CMover* held = nullptr;
    int shot = -1;
    int shotPass = 0;
    std::vector<picture::Picture> pictures;
    HeadlessOptions options;
    options.frameLimit = 1600;
    options.keepPresentedPicture = true;
    options.inputScript = [&](int pass, HeadlessInput& input) {
        input.padWords[0] = pass == PRESS_AT ? 0x10 : 0;
        // The record is kept once found. After the first page is shown its onUpdate is a different
        // one, and mainMenu() would not find it again.
        if (held == nullptr) held = mainMenu();
        // No picture is set up while images are still loading, since it would show the page
        // without them.
        if (shot < 0 && held != nullptr && held->age > 20 && countPendingLoads() == 0) shot = 0;
        if (shot >= 0 && shot < SHOT_COUNT && shotPass == 0) {
            // Shots go through all pages in one look before the next look: shot 4 is look 1 and
            // page 1.
            const Look& look = LOOKS[shot / PAGE_COUNT];
            if (settings.screenLayout != look.layout) {
                settings.screenLayout = look.layout;
                settings.sizeClass = 1;
                applyDisplayMode(false, true, 32);
            }
            settings.language = look.language;
            PAGES[shot % PAGE_COUNT].show(held);
            // The hint of the BOOST page shows the held SHOT's wider arrows.
            if (shot % PAGE_COUNT == 0) input.padWords[0] = 0x10;
            // The capture comes two passes later, which leaves time for the new page to be updated
            // and drawn.
            shotPass = pass + 2;
        }
        // The pad word is cleared at the top of every pass, so the held button has to be set again
        // until the picture is taken.
        if (shot >= 0 && shot < SHOT_COUNT && shotPass != 0 && shot % PAGE_COUNT == 0) input.padWords[0] = 0x10;
        if (shot >= SHOT_COUNT) quitRequested = 1;
    };
    options.afterPresent = [&](int pass) {
        if (shot < 0 || shot >= SHOT_COUNT || pass != shotPass) return;
        picture::Picture got;
        readPresentedPicture(got.rgba, got.width, got.height);
        pictures.push_back(got);
        ++shot;
        // Zero tells the input script that the next page may be set up.
        shotPass = 0;
    };
    useHeadlessBackend(options);
    const int result = WinMain();
    // A run that fails before its first picture is skipped; one that fails later is caught by the
    // count below.
    if (result != 0 && pictures.empty()) GTEST_SKIP() << "no offscreen GL context";
    // This must stop the test, because the loop below indexes pictures up to SHOT_COUNT.
    ASSERT_EQ(static_cast<int>(pictures.size()), SHOT_COUNT) << "every page was shown";
    enterFolder(previousFolder);
    for (int i = 0; i < SHOT_COUNT; ++i) {
        const std::string name = std::string(PAGES[i % PAGE_COUNT].name) + "_" + LOOKS[i / PAGE_COUNT].name;
        if (std::getenv("VANTACORE_KEEP_PICTURES") != nullptr)
            savePicturePng(name + ".png", pictures[i].rgba, pictures[i].width, pictures[i].height);
        picture::expectLikeReference(pictures[i], name);
    }
}

}  // namespace
