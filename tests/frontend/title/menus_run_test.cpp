// The real game on the stand-in data from the start-up to the menus: the
// logos, the title's opening and PRESS START, the main menu, and back to
// the PRESS START wait by cancel; the same inputs give the same digests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "frontend/windows/windows.hpp"
#include "platform/draw.hpp"
#include "replay/replay.hpp"
#include "support/headless_pictures.hpp"
#include "support/headless_run_fixture.hpp"
#include "support/test_paths.hpp"

namespace {

constexpr int PRESS_AT = 560;    // the title waits for PRESS START by then
constexpr int CANCEL_AT = 640;   // the main page is up by then
constexpr int PASSES = 700;

struct RunRecord {
    std::vector<std::uint64_t> digests;
    int titleAt = 0;       // first pass with a title object
    int waitAt = 0;        // first pass on the PRESS START wait
    int menuAt = 0;        // first pass with the main menu's main page
    int backToWaitAt = 0;  // the wait again after the cancel
};

const CMover* mainMenuObject() {
    for (const CMover& r : world.menuSpritePool)
        if (r.state == MOVER_LIVE) return &r;
    return nullptr;
}

using MenusRun = HeadlessRun;

RunRecord runToTheMenuAndBack(HeadlessRun& run) {
    RunRecord rec;
    HeadlessOptions options;
    options.frameLimit = PASSES;
    options.noDraw = true;
    options.inputScript = [](int pass, HeadlessInput& input) {
        if (pass == PRESS_AT) input.padWords[0] = 0x10;   // shot
        if (pass == CANCEL_AT) input.padWords[0] = 0x20;  // lock-on: cancel
    };
    options.afterPresent = [&](int pass) {
        rec.digests.push_back(stateDigest(world));
        const CMover* title = findTitleObject();
        if (title != nullptr && rec.titleAt == 0) rec.titleAt = pass;
        if (title != nullptr && title->onUpdate == updatePressStartWait) {
            if (rec.waitAt == 0) rec.waitAt = pass;
            if (rec.menuAt != 0 && rec.backToWaitAt == 0) rec.backToWaitAt = pass;
        }
        const CMover* menu = mainMenuObject();
        if (menu != nullptr && menu->onUpdate == updateMainMenuPage && rec.menuAt == 0) rec.menuAt = pass;
    };
    useHeadlessBackend(options);
    EXPECT_EQ(WinMain(), 0);
    (void)run;
    return rec;
}

TEST_F(MenusRun, FromTheLogosToTheMainMenuAndBack) {
    const RunRecord run = runToTheMenuAndBack(*this);
    EXPECT_GT(run.titleAt, 241 + 250) << "two logos after the start-up scene";
    EXPECT_LT(run.titleAt, 241 + 260);
    EXPECT_EQ(run.waitAt, run.titleAt + 12) << "the opening after the loads";
    EXPECT_EQ(run.menuAt, PRESS_AT + 11) << "the opening hands over once its age is above 10";
    EXPECT_EQ(run.backToWaitAt, CANCEL_AT + 10);
    EXPECT_EQ(run.digests.size(), static_cast<std::size_t>(PASSES));
}

// A settings file with a language and a layout outside their ranges: the
// game reaches the main menu with both clamped and draws it.
TEST_F(MenusRun, OutOfRangeLanguageAndLayoutReachTheMenusClamped) {
    const auto writeConfig = [&](std::int32_t language, std::int32_t layout) {
        Settings defaults;
        resetSettings(defaults);
        std::uint8_t image[CONFIG_FILE_SIZE];
        buildConfigImage(image, defaults, 0);
        const auto put = [&](std::size_t at, std::int32_t v) {
            for (int i = 0; i < 4; ++i)
                image[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
        };
        put(88, language);
        put(96, layout);
        std::filesystem::create_directories(folder / "data");
        std::ofstream(folder / "data" / "config0000.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(image), sizeof image);
    };
    writeConfig(7, 3);  // the file is read: a language in range stands
    runToTheMenuAndBack(*this);
    EXPECT_EQ(settings.language, 7);

    TearDown();
    SetUp();
    writeConfig(99, -7);
    const RunRecord run = runToTheMenuAndBack(*this);
    EXPECT_EQ(settings.language, 0);
    EXPECT_GE(settings.screenLayout, 0);
    EXPECT_LE(settings.screenLayout, 5);
    EXPECT_EQ(run.menuAt, PRESS_AT + 11);
}

// Two runs of the headless program with the same inputs write the same
// digest after every pass.
TEST_F(MenusRun, TwoRunsOfTheSameInputsGiveTheSameDigests) {
    {
        std::ofstream input(folder / "input.txt");
        input << PRESS_AT << " pad1=0x10\n" << CANCEL_AT << " pad1=0x20\n";
    }
    std::string digests[2];
    for (int i = 0; i < 2; ++i) {
        const std::filesystem::path game = folder / ("game" + std::to_string(i));
        std::filesystem::create_directories(game);
        for (const auto& entry : std::filesystem::directory_iterator(VANTACORE_STANDIN_DIR))
            if (entry.path().extension() == ".jojo")
                std::filesystem::create_symlink(entry.path(), game / entry.path().filename());
        const std::filesystem::path out = folder / ("digest" + std::to_string(i) + ".txt");
        const std::string command = std::string(VANTACORE_HEADLESS) + " --no-draw --frames " +
                                    std::to_string(PASSES) + " --game-dir " + game.string() + " --input " +
                                    (folder / "input.txt").string() + " --digest " + out.string() + " > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        digests[i] = text.str();
    }
    EXPECT_EQ(std::count(digests[0].begin(), digests[0].end(), '\n'), PASSES);
    EXPECT_EQ(digests[0], digests[1]);
}

// Pictures of the main menu with its help box in every layout, in Japanese
// and Polish, and of the message window over it.
TEST_F(MenusRun, PicturesOfTheMainMenuInEveryLayoutAndThreeLanguages) {
    struct Shot {
        int pass;
        int layout;
        int language;
        bool message;
        const char* name;
        bool oldReplay = false;  // the replay list's question on a replay of an old version
    };
    const Shot shots[] = {
        {600, 3, 0, false, "menu_layout3_english"}, {604, 0, 0, false, "menu_layout0"},
        {608, 1, 0, false, "menu_layout1"},         {612, 2, 0, false, "menu_layout2"},
        {616, 4, 0, false, "menu_layout4"},         {620, 5, 0, false, "menu_layout5"},
        {624, 3, 1, false, "menu_japanese"},        {628, 3, 7, false, "menu_polish"},
        {632, 3, 0, true, "message_window"},        {636, 4, 7, true, "message_window_polish_layout4"},
        {640, 3, 0, true, "old_replay_warning", true}, {644, 2, 1, true, "old_replay_warning_japanese_layout2", true},
    };
    clearFontGlyphTables();  // a run before this one in the process left stale sheet handles
    HeadlessOptions options;
    options.frameLimit = 645;
    options.keepPresentedPicture = true;
    options.inputScript = [&](int pass, HeadlessInput& input) {
        if (pass == PRESS_AT) input.padWords[0] = 0x10;
        for (const Shot& s : shots) {
            if (pass != s.pass - 2) continue;
            settings.language = s.language;
            if (settings.screenLayout != s.layout) {
                settings.screenLayout = s.layout;
                settings.sizeClass = s.layout < 3 ? 0 : 1;
                applyDisplayMode(false, true, 32);
            }
            CMover* menu = const_cast<CMover*>(mainMenuObject());
            if (menu != nullptr) {
                menu->onDraw = s.message ? drawPauseConfirmPage : drawOptionsMenuPages;
                menu->age = 60;
                if (s.oldReplay) {
                    menu->onUpdate = confirmReplayPlayback;
                    menu->onDraw = drawReplayConfirmWindow;
                    menu->pattern = 0;
                    menu->vy = 0;
                }
            }
        }
    };
    std::vector<picture::Picture> pictures(std::size(shots));
    options.afterPresent = [&](int pass) {
        for (std::size_t i = 0; i < std::size(shots); ++i)
            if (pass == shots[i].pass) readPresentedPicture(pictures[i].rgba, pictures[i].width, pictures[i].height);
    };
    useHeadlessBackend(options);
    const int result = WinMain();
    if (result == -1) GTEST_SKIP() << "no offscreen GL context";
    ASSERT_EQ(result, 0);
    enterFolder(previousFolder);
    for (std::size_t i = 0; i < std::size(shots); ++i) {
        ASSERT_GT(pictures[i].width, 0) << shots[i].name;
        if (std::getenv("VANTACORE_KEEP_PICTURES") != nullptr)
            savePicturePng(std::string(shots[i].name) + ".png", pictures[i].rgba, pictures[i].width,
                           pictures[i].height);
        picture::expectLikeReference(pictures[i], shots[i].name);
    }
}

}  // namespace
