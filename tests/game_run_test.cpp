// The whole game headless, in this process: it starts, runs its loop, and on
// the way out writes its settings and record files; a failed start writes
// nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/main_loop.hpp"
#include "core/settings.hpp"
#include "core/startup.hpp"
#include "headless_run_fixture.hpp"
#include "platform/backend.hpp"

namespace fs = std::filesystem;

namespace {

// Runs WinMain repeatedly in one process against a headless backend and judges it by its return
// value, its counters and the files left under the fixture's folder. Options are filled in before
// useHeadlessBackend, which comes before WinMain; the hooks capture locals by reference, so those
// locals must outlive the run.
class GameRun : public HeadlessRun {
protected:
    // A missing file counts as size 0, so a file that was not written fails the comparison instead
    // of throwing from file_size.
    static std::uintmax_t sizeOf(const fs::path& p) { return fs::exists(p) ? fs::file_size(p) : 0; }
};

TEST_F(GameRun, RunsItsFramesAndWritesItsFilesOnTheWayOut) {
    HeadlessOptions options;
    options.frameLimit = 130;
    int presents = 0;
    // Counts presents apart from the game's own frameCounter, so that a frame run without being
    // presented would show up as a difference.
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
    // The backend is set up anew for the second run while the folder keeps the first run's files.
    useHeadlessBackend(options);
    ASSERT_EQ(WinMain(), 0);
    // Launch count: the first four bytes of the statistics file.
    std::ifstream in(folder / "data" / "bkeep0000.dat", std::ios::binary);
    // The zeroed buffer makes a missing file read as count 0, which fails the check. The bytes are
    // joined lowest first: 2, 0, 0, 0 gives 2.
    unsigned char bytes[4] = {};
    in.read(reinterpret_cast<char*>(bytes), 4);
    EXPECT_EQ(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24, 2);
}

TEST_F(GameRun, AFailedPlatformStartReturnsMinusOneAndWritesNothing) {
    HeadlessOptions options;
    options.failInit = true;
    options.frameLimit = 10;
    useHeadlessBackend(options);
    EXPECT_EQ(WinMain(), -1);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(GameRun, EscapeAsksAndOkEndsTheLoopWithTheFilesWritten) {
    HeadlessOptions options;
    // No frame limit is set here, so the loop's end depends on the key pressed at pass 20 and on
    // the prompt being answered with true.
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

TEST_F(GameRun, AReadOnlyFolderNeverCrashesTheGame) {
    fs::create_directories(folder / "data");
    // Read and execute let the folder be listed and entered, but creating files in it needs the
    // write permission withheld here.
    fs::permissions(folder / "data", fs::perms::owner_read | fs::perms::owner_exec);
    HeadlessOptions options;
    options.frameLimit = 3;
    useHeadlessBackend(options);
    EXPECT_EQ(WinMain(), 0);
    // Gives write permission back so that the folder's contents can be removed afterwards.
    fs::permissions(folder / "data", fs::perms::owner_all);
}

}  // namespace
