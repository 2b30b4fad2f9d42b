// Pictures of the select screen in the real game on the stand-in data: the
// mode page with the cursor on each mode and the NOVICE refusal, the ship
// page at unlock progress 9.9, 40 and 100, in a horizontal and an upright
// layout, in English, Japanese and French.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "assets/groups/groups.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "platform/platform.hpp"
#include "support/headless_pictures.hpp"
#include "support/headless_run_fixture.hpp"

namespace {

constexpr int PRESS_AT = 560;
constexpr int SHOT_GAP = 4;

struct Shot {
    bool shipPage;
    int layout;
    int language;
    int cursor;
    int stars;
    bool novice;
    const char* name;
};

const Shot SHOTS[] = {
    {false, 3, 0, 0, 0, false, "select_mode_boost"},
    {false, 3, 0, 1, 0, false, "select_mode_original"},
    {false, 3, 0, 2, 0, false, "select_mode_unlimited"},
    {false, 3, 0, 3, 0, false, "select_mode_timeattack"},
    {false, 3, 0, 2, 0, true, "select_refusal_english"},
    {false, 3, 1, 2, 0, true, "select_refusal_japanese"},
    {false, 3, 2, 3, 0, true, "select_refusal_french"},
    {false, 1, 0, 1, 0, false, "select_mode_layout1"},
    {true, 3, 0, 2, 297000, false, "select_ship_progress9"},
    {true, 3, 0, 3, 1200000, false, "select_ship_progress40"},
    {true, 3, 0, 3, 3000000, false, "select_ship_progress100"},
    {true, 1, 0, 3, 1200000, false, "select_ship_progress40_layout1"},
    {true, 3, 1, 3, 1200000, false, "select_ship_progress40_japanese"},
    {true, 3, 2, 3, 1200000, false, "select_ship_progress40_french"},
    {true, 4, 2, 0, 3000000, false, "select_ship_progress100_french_layout4"},
};
constexpr int SHOT_COUNT = static_cast<int>(std::size(SHOTS));

CMover* selectObject() {
    for (CMover& r : world.uiTaskPool)
        if (r.state == MOVER_LIVE && r.onDraw == drawSelectScreen) return &r;
    return nullptr;
}

CMover* mainMenu() {
    for (CMover& r : world.menuSpritePool)
        if (r.state == MOVER_LIVE && (r.onUpdate == updateMainMenuPage || r.onUpdate == updateStartGamePage))
            return &r;
    return nullptr;
}

void useLayoutAndLanguage(const Shot& s) {
    if (settings.screenLayout != s.layout) {
        settings.screenLayout = s.layout;
        settings.sizeClass = s.layout < 3 ? 0 : 1;
        applyDisplayMode(false, true, 32);
    }
    if (settings.language != s.language) {
        settings.language = s.language;
        // The language's pictures replace the ones loaded before.
        releaseModeSelectImages();
        releaseShipSelectImages();
        releaseHandleArray(csMsTitSlots, 1);
        releaseHandleArray(csFsTitSlots, 1);
        releaseHandleArray(msKoumokuSyousaiSlots, 10);
        loadScreenAssetGroup(4);
        loadScreenAssetGroup(5);
    }
}

using SelectPictures = HeadlessRun;

// One run of the game with the shots' settings applied on their passes; the
// passes of the shots come back. With pictures given, the presented frame
// of each of those passes is written there.
std::vector<int> runTheShots(bool draw, const std::map<int, std::string>& pictures, int passes) {
    // The select's scan lines draw from the generator before any seed, as
    // in a fresh program, whatever ran before in this process.
    randomGenerator = RandomGenerator{};
    int lastPress = 0;
    int startGameSteps = 0;
    int phaseStart = 0;  // the pass the current page's shots began
    int shot = 0;
    std::vector<int> shotPass(SHOT_COUNT, 0);
    HeadlessOptions options;
    options.frameLimit = passes;
    options.noDraw = !draw;
    options.screenshots = pictures;
    options.inputScript = [&](int pass, HeadlessInput& input) {
        std::uint32_t word = 0;
        if (pass == PRESS_AT) word = 0x10;
        const CMover* menu = mainMenu();
        CMover* select = selectObject();
        if (pass > PRESS_AT + 30 && pass - lastPress > 20 && menu != nullptr) {
            if (menu->onUpdate == updateMainMenuPage) word = 0x10;
            else if (startGameSteps++ == 0) word = INPUT_DOWN;
            else word = 0x10;
            lastPress = pass;
        }
        if (select != nullptr && shot < SHOT_COUNT) {
            const Shot& s = SHOTS[shot];
            const bool onPage = s.shipPage ? select->onUpdate == updateShipPage : select->onUpdate == updateModePage;
            if (onPage && select->age >= 35 && phaseStart == 0) phaseStart = pass;
            if (!onPage && s.shipPage && select->onUpdate == updateModePage && select->age >= 35 &&
                countPendingLoads() == 0) {
                playSession.noviceFlag = 0;
                select->vy = 1;
                word = 0x10;  // decide ORIGINAL, on to the ship page
            }
            if (onPage && phaseStart != 0 && pass == phaseStart + SHOT_GAP * (shot + 1) - 2) {
                useLayoutAndLanguage(s);
                playSession.noviceFlag = s.novice ? 1 : 0;
                settings.playStatistics.lifetimeStarCount = s.stars;
                select->vy = s.cursor;
                playSession.gameMode = s.shipPage ? GAME_MODE_ORIGINAL : static_cast<GameMode>(s.cursor);
                select->age = 100;
                select->height = 200;
                shotPass[shot] = pass + 2;
            }
        }
        input.padWords[0] = word;
    };
    options.afterPresent = [&](int pass) {
        if (shot < SHOT_COUNT && pass == shotPass[shot]) {
            ++shot;
            if (shot < SHOT_COUNT && SHOTS[shot].shipPage != SHOTS[shot - 1].shipPage) phaseStart = 0;
        }
    };
    useHeadlessBackend(options);
    const int result = WinMain();
    if (result != 0) return {};
    return shotPass;
}

TEST_F(SelectPictures, ModeAndShipPagesInTwoLayoutsAndThreeLanguages) {
    const RandomGenerator savedGenerator = randomGenerator;
    clearFontGlyphTables();  // a run before this one in the process left stale sheet handles
    const std::vector<int> passes = runTheShots(false, {}, 1400);
    ASSERT_EQ(passes.size(), static_cast<std::size_t>(SHOT_COUNT));
    for (int pass : passes) ASSERT_GT(pass, 0) << "every shot found its page";
    TearDown();
    SetUp();
    clearFontGlyphTables();
    std::map<int, std::string> files;
    for (int i = 0; i < SHOT_COUNT; ++i) files[passes[i]] = (folder / (std::string(SHOTS[i].name) + ".png")).string();
    const std::vector<int> drawn = runTheShots(true, files, passes.back());
    if (drawn.empty()) GTEST_SKIP() << "no offscreen GL context";
    ASSERT_EQ(drawn, passes) << "drawing changes nothing the game does";
    enterFolder(previousFolder);
    randomGenerator = savedGenerator;
    for (int i = 0; i < SHOT_COUNT; ++i) {
        picture::Picture got;
        ASSERT_TRUE(loadPicturePng(files[passes[i]], got.rgba, got.width, got.height)) << SHOTS[i].name;
        if (std::getenv("VANTACORE_KEEP_PICTURES") != nullptr)
            savePicturePng(std::string(SHOTS[i].name) + ".png", got.rgba, got.width, got.height);
        picture::expectLikeReference(got, SHOTS[i].name);
    }
}

}  // namespace
