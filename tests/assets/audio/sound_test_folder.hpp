#pragma once
// A scratch game folder for the sound tests: the headless backend, the
// working folder moved into the scratch folder (the game opens its sound
// files by relative paths), and stand-in files written where asked.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/backend.hpp"
#include "platform/files/folded_paths.hpp"
#include "platform/sound_backend.hpp"
#include "tools/sound_synth.hpp"

class SoundTestFolder : public ::testing::Test {
protected:
    void SetUp() override {
        useHeadlessBackend(HeadlessOptions{});
        std::random_device seed;
        previous_ = std::filesystem::current_path();
        folder_ = std::filesystem::temp_directory_path() /
                  ("vantacore-sound-game-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(folder_);
        ASSERT_TRUE(enterFolder(folder_.string()));
    }
    void TearDown() override {
        useWindowBackend();
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    // A short tone as a WAV at a game path ("Sh/sound/...").
    static void writeEffect(const std::string& path, double seconds = 0.05) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(writeWavFile(path, synthTone(880.0, seconds, 22050, 1, 0.5)));
        forgetFolderContents();  // written behind the game's back
    }
    // A quiet tone of the given length at a music path. The content decides
    // the format, so long stand-ins are WAV at a low rate: quick to write.
    static void writeTrack(const std::string& path, double seconds, int rate = 8000) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(writeWavFile(path, synthTone(200.0, seconds, rate, 1, 0.3)));
        forgetFolderContents();
    }
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};
