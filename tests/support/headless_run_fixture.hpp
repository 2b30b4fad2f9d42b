#pragma once
// The whole game headless in this process, in a scratch folder of its own
// (the game writes its settings and record files there), with the settings
// record zeroed as before a program start. The folder links the stand-in
// data archives, so the start-up loads succeed once instead of retrying
// every missing file on every frame; dropStandInData empties it again for
// the runs that start with no data at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <type_traits>
#include <unistd.h>

#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "core/settings/settings.hpp"
#include "frontend/menus/menus.hpp"
#include "platform/backend.hpp"
#include "player/joining/joining.hpp"
#include "replay/replay.hpp"
#include "support/play_words.hpp"
#include "support/saved_settings.hpp"
#include "support/test_paths.hpp"

class HeadlessRun : public ::testing::Test {
protected:
    SavedSettings keptSettings_;  // put back after TearDown
    PlaySession keptPlaySession_{};
    ReplayHeader keptReplayHeaders_[REPLAY_HEADER_COUNT]{};
    // The run starts from the play words of a fresh program, whatever ran
    // before it in this process, and leaves them as it found them.
    SavedPlayWords keptPlayWords_{};
    MenuState keptMenuState_{};
    int keptDesktop_[2] = {};
    static constexpr int RUN_DESKTOP_WIDTH = 640;
    static constexpr int RUN_DESKTOP_HEIGHT = 480;
    void SetUp() override {
        char buffer[4096];
        ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
        previousFolder = buffer;
        folder = std::filesystem::temp_directory_path() /
                 ("vantacore-headless-run-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const auto& entry : std::filesystem::directory_iterator(VANTACORE_STANDIN_DIR))
            if (entry.path().extension() == ".jojo")
                std::filesystem::create_symlink(entry.path(), folder / entry.path().filename());
        keptPlaySession_ = playSession;
        keptPlayWords_.save();
        keptMenuState_ = menuState;
#define RESET_PLAY_WORD(name) resetPlayWord(name);
        PLAY_WORDS(RESET_PLAY_WORD)
#undef RESET_PLAY_WORD
        menuState = MenuState{};
        std::copy(std::begin(replayHeaders), std::end(replayHeaders), keptReplayHeaders_);
        ASSERT_TRUE(enterFolder(folder.string()));
        runStaticInitialisers();
        // The desktop the reference pictures were drawn for: the one the
        // start-up reads with no display at all. The first start-up of the
        // process read the machine's (a developer's desktop chose the large
        // layout), or a test before left its own.
        keptDesktop_[0] = desktopWidth;
        keptDesktop_[1] = desktopHeight;
        desktopWidth = RUN_DESKTOP_WIDTH;
        desktopHeight = RUN_DESKTOP_HEIGHT;
        settings = Settings{};
    }
    void TearDown() override {
        // A run leaves the players joined; the next test starts as this one did.
        playSession = keptPlaySession_;
        useWindowBackend();
        // A scripted run records; the next test starts with no replay. A
        // run that ends while a ship goes down leaves the screen shaken.
        replayState = ReplayState{};
        replaySession = ReplaySession{};
        shakeOffset = {0, 0};
        shakeMaxPower = 0;
        // A run that ends in a stage transition leaves its shutter pieces,
        // which clearing the pools keeps by rule; the next test finds none.
        clearAllPools(world, false);
        wipeFreeRecords(world);  // and what the records kept from earlier tests
        clearPool(world.muzzleFlashPool);
        // The run's replay lists scanned its own folder.
        std::copy(std::begin(keptReplayHeaders_), std::end(keptReplayHeaders_), replayHeaders);
        keptPlayWords_.restore();
        menuState = keptMenuState_;
        desktopWidth = keptDesktop_[0];
        desktopHeight = keptDesktop_[1];
        enterFolder(previousFolder);
        std::filesystem::remove_all(folder);
    }

    void dropStandInData() {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".jojo") std::filesystem::remove(entry.path());
    }

    // Runs the game for `passes` passes without rasterising; afterPass runs
    // after every present with the pass index.
    template <class F>
    int runGame(int passes, F&& afterPass) {
        HeadlessOptions options;
        options.frameLimit = passes;
        options.noDraw = true;
        options.afterPresent = afterPass;
        useHeadlessBackend(options);
        return WinMain();
    }

    std::filesystem::path folder;
    std::string previousFolder;
};
