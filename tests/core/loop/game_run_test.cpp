// The whole game headless, in this process: it starts, runs its loop, and on
// the way out writes its settings and record files; a failed start writes
// nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/backend.hpp"
#include "platform/files/folded_paths.hpp"
#include "support/headless_run_fixture.hpp"

namespace fs = std::filesystem;

namespace {

class GameRun : public HeadlessRun {
protected:
    static std::uintmax_t sizeOf(const fs::path& p) { return fs::exists(p) ? fs::file_size(p) : 0; }
};

TEST_F(GameRun, RunsItsFramesAndWritesItsFilesOnTheWayOut) {
    HeadlessOptions options;
    options.frameLimit = 130;
    int presents = 0;
    options.afterPresent = [&](int) { presents += 1; };
    useHeadlessBackend(options);
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(presents, 130);
    EXPECT_EQ(frameCounter, 130);
    EXPECT_GT(framesPerSecond, 59.0);  // the virtual clock paces exactly
    EXPECT_EQ(sizeOf(folder / "data" / "config0000.dat"), 960u);
    EXPECT_EQ(sizeOf(folder / "data" / "keyboardSetting.dat"), 88u);
    EXPECT_EQ(sizeOf(folder / "data" / "bkeep0000.dat"), 27576u);
}

TEST_F(GameRun, ASecondRunReadsWhatTheFirstWroteAndCountsALaunch) {
    HeadlessOptions options;
    options.frameLimit = 5;
    useHeadlessBackend(options);
    ASSERT_EQ(WinMain(), 0);
    useHeadlessBackend(options);
    ASSERT_EQ(WinMain(), 0);
    // Launch count: the first four bytes of the statistics file.
    std::ifstream in(folder / "data" / "bkeep0000.dat", std::ios::binary);
    unsigned char bytes[4] = {};
    in.read(reinterpret_cast<char*>(bytes), 4);
    EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24, 2);
}

// Without its data the start-up asks for every missing image again each
// frame; once each name has been looked for, those frames cost the disk
// next to nothing.
TEST_F(GameRun, AGameFolderWithoutDataIsNotProbedAgainEveryFrame) {
    dropStandInData();
    HeadlessOptions options;
    options.frameLimit = 40;
    options.noDraw = true;
    long long at20 = 0, at40 = 0;
    options.afterPresent = [&](int pass) {
        if (pass == 20) at20 = folderProbeCount();
        if (pass == 40) at40 = folderProbeCount();
    };
    useHeadlessBackend(options);
    ASSERT_EQ(WinMain(), 0);
    EXPECT_GT(at20, 0);
    // Thousands a frame without the memory of missing names; a write of the
    // game's own (which forgets them) may cost a few.
    EXPECT_LT(at40 - at20, 20) << "disk probes in passes 21..40";
}

TEST_F(GameRun, AFailedPlatformStartReturnsMinusOneAndWritesNothing) {
    dropStandInData();
    HeadlessOptions options;
    options.failInit = true;
    options.frameLimit = 10;
    useHeadlessBackend(options);
    EXPECT_EQ(WinMain(), -1);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(GameRun, EscapeAsksAndOkEndsTheLoopWithTheFilesWritten) {
    HeadlessOptions options;
    options.inputScript = [](int pass, HeadlessInput& input) {
        if (pass == 20) input.keys[1] = 1;  // Escape
    };
    std::string asked;
    options.answerPrompt = [&](const std::string& text, const std::string& caption) {
        asked = caption + ": " + text;
        return true;
    };
    useHeadlessBackend(options);
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(asked, "EXIT: Do you want to exit the game?");
    EXPECT_EQ(frameCounter, 20);
    EXPECT_EQ(sizeOf(folder / "data" / "config0000.dat"), 960u);
}

TEST_F(GameRun, ThePromptAsksFromAWindowAndCancelGoesBackToFullScreen) {
    // Full screen from pass 5 on (as a full-screen setting would leave it),
    // Escape at 10 (Cancel) and 20 (OK), in Polish.
    HeadlessOptions options;
    options.frameLimit = 100;
    options.inputScript = [](int pass, HeadlessInput& input) {
        if (pass == 5) {
            ChangeWindowMode(0);
            settings.language = 7;
        }
        if (pass == 10 || pass == 20) input.keys[1] = 1;
    };
    std::vector<std::string> asked;
    std::vector<int> windowedWhenAsked;
    options.answerPrompt = [&](const std::string& text, const std::string& caption) {
        asked.push_back(caption + ": " + text);
        windowedWhenAsked.push_back(isWindowed());
        return asked.size() == 2;
    };
    std::vector<int> windowedAfterPass;
    options.afterPresent = [&](int) { windowedAfterPass.push_back(isWindowed()); };
    useHeadlessBackend(options);
    EXPECT_EQ(WinMain(), 0);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], "EXIT: Czy chcesz opuścić grę?");  // UTF-8 for the message box
    EXPECT_EQ(windowedWhenAsked, (std::vector<int>{1, 1}));
    EXPECT_EQ(frameCounter, 20);
    ASSERT_EQ(windowedAfterPass.size(), 20u);
    EXPECT_EQ(windowedAfterPass[10], 0) << "back to full screen after Cancel";
    EXPECT_EQ(isWindowed(), 1) << "OK ends the loop in the window";
    EXPECT_EQ(sizeOf(folder / "data" / "config0000.dat"), 960u);
}

TEST_F(GameRun, DuringPlayEscapeStillAsksThroughTheScenesOwnRead) {
    // With the in-game scene current the loop reads no key itself; the scene
    // reads the input once, and the loop's Escape check sees that read.
    HeadlessOptions options;
    options.frameLimit = 40;
    options.inputScript = [](int pass, HeadlessInput& input) {
        if (pass == 5) world.scene = inGameScene;
        if (pass >= 10) input.keys[1] = 1;
    };
    int questions = 0;
    options.answerPrompt = [&](const std::string&, const std::string&) { return ++questions > 0; };
    useHeadlessBackend(options);
    EXPECT_EQ(WinMain(), 0);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(frameCounter, 10) << "OK ends the loop in the pass Escape was first down";
}

TEST_F(GameRun, PanelScrollCounterShowsItsTopValueForOneFrame) {
    for (const int layout : {3, 1}) {
        const int top = layout == 1 ? 800 : 1280;
        SCOPED_TRACE(layout);
        HeadlessOptions options;
        options.noDraw = true;
        options.frameLimit = top + 2;
        options.inputScript = [layout](int pass, HeadlessInput&) {
            if (pass == 1) settings.screenLayout = layout;
        };
        std::vector<int> counter;
        options.afterPresent = [&](int) { counter.push_back(panelScrollCounter); };
        useHeadlessBackend(options);
        ASSERT_EQ(WinMain(), 0);
        ASSERT_EQ(counter.size(), static_cast<std::size_t>(top + 2));
        EXPECT_EQ(counter[0], 1);
        EXPECT_EQ(counter[top - 1], top);
        EXPECT_EQ(counter[top], 0);
        EXPECT_EQ(counter[top + 1], 1);
    }
}

TEST_F(GameRun, DamagedOrUnreachableDataStartsWithDefaults) {
    // data/ as a plain file, and data/ holding a cut-off settings file and a
    // folder where a record file should be: the game starts on its defaults
    // and runs. Files it cannot write are simply not written.
    struct Case {
        const char* what;
        void (*prepare)(const fs::path& data);
    };
    const Case cases[] = {
        {"data is a file",
         [](const fs::path& data) { std::ofstream(data) << "not a folder"; }},
        {"cut-off and misplaced files",
         [](const fs::path& data) {
             fs::create_directories(data / "bkeep0000.dat");
             std::ofstream(data / "config0000.dat", std::ios::binary) << std::string(100, '\x7f');
             std::ofstream(data / "keyboardSetting.dat", std::ios::binary) << std::string(87, '\xff');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder / "data");
        c.prepare(folder / "data");
        settings = Settings{};
        HeadlessOptions options;
        options.frameLimit = 3;
        useHeadlessBackend(options);
        EXPECT_EQ(WinMain(), 0);
        EXPECT_EQ(settings.language, 0);
        EXPECT_EQ(settings.playStatistics.launchCount, 1);
    }
    // The cut-off settings file was replaced by a whole one.
    EXPECT_EQ(sizeOf(folder / "data" / "keyboardSetting.dat"), 88u);
}

TEST_F(GameRun, AWriteThatFailsPartWayLeavesNoHalfFile) {
    // Files may grow to 1000 bytes: the 960-byte settings file and the key
    // file are written, the 27,576-byte record file fails part-way. It must
    // leave neither a cut-off file nor its temporary behind.
    HeadlessOptions options;
    options.frameLimit = 3;
    useHeadlessBackend(options);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 1000;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const int result = WinMain();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(result, 0);
    EXPECT_EQ(sizeOf(folder / "data" / "config0000.dat"), 960u);
    EXPECT_EQ(sizeOf(folder / "data" / "keyboardSetting.dat"), 88u);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder / "data")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"config0000.dat", "keyboardSetting.dat"}));
}

TEST_F(GameRun, AReadOnlyFolderNeverCrashesTheGame) {
    fs::create_directories(folder / "data");
    fs::permissions(folder / "data", fs::perms::owner_read | fs::perms::owner_exec);
    HeadlessOptions options;
    options.frameLimit = 3;
    useHeadlessBackend(options);
    EXPECT_EQ(WinMain(), 0);
    fs::permissions(folder / "data", fs::perms::owner_all);
}

}  // namespace
