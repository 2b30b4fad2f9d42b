// The real game headless on the stand-in data from the title through START
// GAME, the mode and ship select and the whole mode demonstration to the
// first frame of stage 1; two runs of the program on the same inputs give
// the same digests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"
#include "support/headless_run_fixture.hpp"
#include "support/test_paths.hpp"

namespace {

constexpr int PRESS_AT = 560;  // the title waits for PRESS START by then
constexpr int PASS_LIMIT = 8000;

struct DemoRunRecord {
    std::vector<std::pair<int, std::uint32_t>> presses;  // pass and pad word, when not 0
    int selectAt = 0;     // the select object lives
    int shipPageAt = 0;
    int demoAt = 0;       // the demonstration's script is the world's screen
    int demoEndAt = 0;    // its end is requested
    int framedAt = 0;     // the framed play scene after the hand-over
    int stage1At = 0;     // the first pass with stage 1's script
    int maxDemoScriptFrame = 0;
    bool demoObjectSeen = false;
};

CMover* liveWith(MoverCallback draw) {
    for (CMover& r : world.uiTaskPool)
        if (r.state == MOVER_LIVE && r.onDraw == draw) return &r;
    for (CMover& r : world.menuSpritePool)
        if (r.state == MOVER_LIVE && r.onDraw == draw) return &r;
    return nullptr;
}

CMover* mainMenu() {
    for (CMover& r : world.menuSpritePool)
        if (r.state == MOVER_LIVE && (r.onUpdate == updateMainMenuPage || r.onUpdate == updateStartGamePage))
            return &r;
    return nullptr;
}

class DemoRun : public HeadlessRun {
protected:
    // Presses come one pass on, one pass off, so every one is a new press.
    DemoRunRecord runToStage1() {
        DemoRunRecord rec;
        int lastPress = 0;
        int startGameSteps = 0;
        HeadlessOptions options;
        options.frameLimit = PASS_LIMIT;
        options.noDraw = true;
        options.inputScript = [&](int pass, HeadlessInput& input) {
            std::uint32_t word = 0;
            if (pass == PRESS_AT) word = 0x10;
            const CMover* menu = mainMenu();
            const CMover* select = liveWith(drawSelectScreen);
            if (pass > PRESS_AT + 30 && pass - lastPress > 20 && menu != nullptr) {
                if (menu->onUpdate == updateMainMenuPage) word = 0x10;  // START GAME
                else if (startGameSteps++ == 0) word = INPUT_DOWN;      // to ARCADE
                else word = 0x10;
            }
            if (select != nullptr && select->age >= 40 &&
                (select->onUpdate == updateModePage || select->onUpdate == updateShipPage))
                word = 0x10;  // decide held: ORIGINAL, then TYPE-I
            if (word != 0 && select == nullptr) lastPress = pass;
            if (word != 0) rec.presses.push_back({pass, word});
            input.padWords[0] = word;
        };
        options.afterPresent = [&](int pass) {
            const CMover* select = liveWith(drawSelectScreen);
            if (select != nullptr && rec.selectAt == 0) rec.selectAt = pass;
            if (select != nullptr && select->onUpdate == updateShipPage && rec.shipPageAt == 0) rec.shipPageAt = pass;
            if (world.screen == demoStageScript) {
                if (rec.demoAt == 0) rec.demoAt = pass;
                if (world.stage.frame < DEMO_END_FRAME && world.stage.frame > rec.maxDemoScriptFrame)
                    rec.maxDemoScriptFrame = world.stage.frame;
            }
            const CMover* demo = liveWith(drawModeDemonstration);
            if (demo != nullptr) {
                rec.demoObjectSeen = true;
                if (demo->pattern == 1 && rec.demoEndAt == 0) rec.demoEndAt = pass;
            }
            if (world.scene == framedPlayScene && rec.framedAt == 0) rec.framedAt = pass;
            if (world.screen == stage1Script && stageProgress.stageNumber == 1 && rec.stage1At == 0) rec.stage1At = pass;
        };
        useHeadlessBackend(options);
        EXPECT_EQ(WinMain(), 0);
        return rec;
    }
};

TEST_F(DemoRun, FromTheTitleThroughTheSelectAndTheDemonstrationToStageOne) {
    const DemoRunRecord first = runToStage1();
    ASSERT_GT(first.selectAt, PRESS_AT) << "START GAME led to the select";
    EXPECT_GT(first.shipPageAt, first.selectAt);
    ASSERT_GT(first.demoAt, first.shipPageAt) << "the ship select started the demonstration";
    EXPECT_TRUE(first.demoObjectSeen);
    EXPECT_EQ(first.maxDemoScriptFrame, 4970) << "English ORIGINAL runs to its end frame";
    ASSERT_GT(first.demoEndAt, first.demoAt);
    EXPECT_GT(first.framedAt, first.demoEndAt);
    ASSERT_GT(first.stage1At, first.framedAt) << "the transition of kind 0 started stage 1";
    EXPECT_EQ(playSession.gameMode, GAME_MODE_ORIGINAL);
    EXPECT_EQ(playSession.noviceFlag, 0) << "ARCADE restored after the demonstration";
    EXPECT_EQ(playSession.joinStates[0], JOIN_PLAYING);

    // The program itself, twice, with the same inputs.
    {
        std::ofstream input(folder / "input.txt");
        for (const auto& [pass, word] : first.presses) input << pass << " pad1=0x" << std::hex << word << std::dec << "\n";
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
                                    std::to_string(first.stage1At) + " --game-dir " + game.string() + " --input " +
                                    (folder / "input.txt").string() + " --digest " + out.string() + " > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        digests[i] = text.str();
    }
    EXPECT_EQ(std::count(digests[0].begin(), digests[0].end(), '\n'), first.stage1At);
    EXPECT_EQ(digests[0], digests[1]) << "the same inputs play the same game";
}

}  // namespace
