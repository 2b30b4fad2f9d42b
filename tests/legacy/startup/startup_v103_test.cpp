// The legacy viewer's start and end in-process and headless: the window it
// opens in the mode its settings file gives, read before the platform
// starts; vertical sync always on; the exit question in English; and the
// session's bytes: the settings and key files untouched, the statistics
// file the only one written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "legacy/legacy.hpp"
#include "platform/input.hpp"
#include "platform/machine/kit_state.hpp"
#include "support/headless_run_fixture.hpp"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class StartupV103 : public HeadlessRun {
protected:
    void SetUp() override {
        HeadlessRun::SetUp();
        keptRecord_ = settingsV103;
        useProgramForm(LEGACY_PROGRAM);
    }
    void TearDown() override {
        useProgramForm(GAME_PROGRAM);
        settingsV103 = keptRecord_;
        HeadlessRun::TearDown();
    }
    // The game's settings file of a machine like the run's (version 103,
    // size class and language given), and its key file.
    void writeSettings(int sizeClass, int language) {
        Settings s{};
        SettingsEnvironment e{};
        e.desktopWidth = 1920;
        e.desktopHeight = 1080;
        resetSettings(s, e);
        std::uint8_t image[CONFIG_FILE_SIZE];
        buildConfigImage(image, s, 0);
        Bytes config(image, image + CONFIG_FILE_SIZE);
        config[0x3a4] = static_cast<std::uint8_t>(sizeClass);
        config[0x58] = static_cast<std::uint8_t>(language);
        config[0x64] = 10300 & 0xff;  // version 1.03
        config[0x65] = 10300 >> 8;
        writeBytes(folder / "data" / "config0003.dat", config);
        std::uint8_t keys[KEYBOARD_FILE_SIZE];
        buildKeyboardImage(keys, s);
        writeBytes(folder / "data" / "keyboardSetting.dat", Bytes(keys, keys + KEYBOARD_FILE_SIZE));
    }
    struct Start {
        int width = 0, height = 0;
        bool vsync = false, windowed = false;
    };
    // The mode in force at the first pass, with the desktop given.
    Start runWith(int desktopW, int desktopH) {
        Start seen;
        HeadlessOptions options;
        options.frameLimit = 2;
        options.noDraw = true;
        options.desktopWidth = desktopW;
        options.desktopHeight = desktopH;
        options.afterPresent = [&seen](int pass) {
            if (pass != 1) return;
            const kit::Settings& s = kit::state().settings;
            seen = {s.modeWidth, s.modeHeight, s.vsync, s.windowed};
        };
        useHeadlessBackend(options);
        desktopWidth = desktopW;
        desktopHeight = desktopH;
        EXPECT_EQ(programForm().start(), 0);
        return seen;
    }
    SettingsV103 keptRecord_{};
};

TEST_F(StartupV103, TheWindowOpensInTheModeTheSettingsGive) {
    // On a desktop smaller than 1280 x 768 the game falls back to the small
    // window; the viewer keeps the large one of its defaults.
    Start start = runWith(1024, 600);
    EXPECT_EQ(start.width, 1280);
    EXPECT_EQ(start.height, 768);
    EXPECT_TRUE(start.vsync) << "always with vertical sync";
    EXPECT_TRUE(start.windowed);
    {
        ProgramFormScope game(GAME_PROGRAM);
        const Start gameStart = runWith(1024, 600);
        EXPECT_EQ(gameStart.width, 640);
        EXPECT_EQ(gameStart.height, 480);
    }
    // The settings file's size class 0: the 640 x 480 window.
    writeSettings(0, 0);
    start = runWith(1920, 1080);
    EXPECT_EQ(start.width, 640);
    EXPECT_EQ(start.height, 480);
}

TEST_F(StartupV103, ASessionWritesOnlyTheStatisticsFile) {
    writeSettings(1, 7);  // a Polish setting of the game
    const Bytes config = readBytes(folder / "data" / "config0003.dat");
    const Bytes keys = readBytes(folder / "data" / "keyboardSetting.dat");
    std::string asked, caption;
    HeadlessOptions options;
    options.frameLimit = 600;
    options.noDraw = true;
    options.inputScript = [](int pass, HeadlessInput& input) {
        if (pass == 400) input.keys[KEY_ESCAPE] = 1;
    };
    options.answerPrompt = [&](const std::string& text, const std::string& c) {
        asked = text;
        caption = c;
        return true;
    };
    useHeadlessBackend(options);
    EXPECT_EQ(WinMainV103(), 0);
    EXPECT_EQ(asked, "Do you want to exit the game?") << "English in every language";
    EXPECT_EQ(caption, "EXIT");
    EXPECT_LT(currentPassIndex(), 600) << "OK ended the loop";
    EXPECT_EQ(readBytes(folder / "data" / "config0003.dat"), config) << "the settings file untouched";
    EXPECT_EQ(readBytes(folder / "data" / "keyboardSetting.dat"), keys) << "the key file untouched";
    std::set<std::string> written;
    for (const auto& entry : fs::directory_iterator(folder / "data")) written.insert(entry.path().filename().string());
    EXPECT_EQ(written, (std::set<std::string>{"bkeep0000.dat", "config0003.dat", "keyboardSetting.dat"}));
    EXPECT_EQ(fs::file_size(folder / "data" / "bkeep0000.dat"), STATISTICS_FILE_SIZE);
    EXPECT_EQ(settings.language, LANGUAGE_ENGLISH) << "the Polish setting read as English";
}

}  // namespace
