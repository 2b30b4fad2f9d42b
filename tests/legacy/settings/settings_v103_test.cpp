// The legacy viewer's settings read: the defaults, the files the game
// writes read by the 1.03 rules (the version-103 block, the whole medal
// word, the window block, the mode index), the values put in range, and
// that nothing is ever written.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "legacy/legacy.hpp"
#include "platform/files/folded_paths.hpp"
#include "support/saved_settings.hpp"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks the legacy settings load by writing config files into a temporary working folder and
// reading back settingsV103 and the game's own settings. gameConfig has the game's code build an
// image of its defaults, and a test then edits bytes at fixed offsets before writeConfig stores it
// under data/. The environment passed to the load comes from machine(), so desktop size, pad count
// and platform state are chosen by the test and not by the computer it runs on. File names are
// relative, so SetUp must change the current folder before anything is read or written.
void setInt32(Bytes& b, std::size_t offset, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    // Low byte first: 10300 is 0x283C and is stored as 3C 28 00 00. An offset outside the image
    // throws from at() instead of writing past the end.
    for (int i = 0; i < 4; ++i) b.at(offset + i) = static_cast<std::uint8_t>(v >> (8 * i));
}

// The defaults describe a wide desktop with two pads and the platform started; a test passes only
// what it wants different.
SettingsEnvironment machine(int width = 1920, int height = 1080, bool ready = true, int pads = 2) {
    SettingsEnvironment e{};
    e.desktopWidth = width;
    e.desktopHeight = height;
    e.platformReady = ready;
    e.joypadCount = pads;
    // Three modes make 0 to 2 the listed indexes, which the mode index test relies on: 2 is the
    // last one and 9 is beyond the list.
    e.offeredModes = {{1920, 1080, 32, 60}, {640, 480, 32, 60}, {1280, 768, 32, 60}};
    return e;
}

class SettingsV103Test : public ::testing::Test {
protected:
    SavedSettings keptSettings_;
    // Copied when the fixture is built, before SetUp runs, and written back in TearDown.
    SettingsV103 keptRecord_ = settingsV103;
    void SetUp() override {
        previous_ = fs::current_path();
        std::random_device seed;
        for (;;) {
            folder_ = fs::temp_directory_path() / ("vantacore-legacy-settings-" + std::to_string(seed()));
            // create_directory gives false when the folder already exists, so another number is
            // drawn and no other run's folder is shared. A real error throws and ends the loop.
            if (fs::create_directory(folder_)) break;
        }
        fs::current_path(folder_);
        // Known values for the globals the checks read, so what a test finds there afterwards
        // comes from its own loads.
        settings = Settings{};
        panelType = 0;
        initTrainingSettings();
        trainingSlot = 0;
        configFileNumber = 0;
    }
    void TearDown() override {
        settingsV103 = keptRecord_;
        // Leaves the folder before removing it, since Windows refuses to delete a process's
        // current folder. The error code keeps a failed removal from throwing out of TearDown.
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    // A config file of the game's making (version 106) with fields changed.
    static Bytes gameConfig(const SettingsEnvironment& e, void (*edit)(Bytes&) = nullptr) {
        Settings s{};
        resetSettings(s, e);
        std::uint8_t image[CONFIG_FILE_SIZE];
        buildConfigImage(image, s, e.joypadCount);
        Bytes bytes(image, image + CONFIG_FILE_SIZE);
        // Edits the finished bytes, not the Settings, so a file can hold values such as layout 9
        // or pad 7. With no edit the defaults go out as built.
        if (edit) edit(bytes);
        return bytes;
    }
    // The default name has number 3. A test that writes a second file gives it a higher number,
    // and the load then takes that one although the first is still there.
    static void writeConfig(const Bytes& bytes, const char* name = "data/config0003.dat") {
        fs::create_directories("data");
        std::ofstream out(name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        // Done after the stream is closed, so the next load looks at the folder as it now is.
        forgetFolderContents();
    }
    fs::path previous_;
    fs::path folder_;
};

// The load reports false because no file was read, yet the record is filled. The desktop decides
// only by its shape here: 1024 x 600 still gets size class 1 and layout 3, while 1080 x 1920 gets
// 3 and 5.
TEST_F(SettingsV103Test, NoFileGivesTheDefaultsAndTheLargeWindowEvenOnASmallDesktop) {
    struct Case {
        const char* what;
        SettingsEnvironment machine;
        int sizeClass;
        int layout;
    };
    const Case cases[] = {
        {"wide desktop", machine(), 1, 3},
        {"desktop smaller than 1280 x 768", machine(1024, 600), 1, 3},
        {"upright desktop", machine(1080, 1920), 3, 5},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(loadSettingsFilesV103(c.machine)) << c.what;
        const SettingsV103& r = settingsV103;
        EXPECT_EQ(r.sizeClass, c.sizeClass) << c.what << ": no demotion";
        EXPECT_EQ(r.screenLayout, c.layout) << c.what;
        EXPECT_EQ(r.fullScreen, 0) << c.what;
        EXPECT_EQ(r.soundEffectVolumeLevel, 60);
        EXPECT_EQ(r.musicVolumeLevel, 60);
        EXPECT_EQ(r.language, 0);
        for (int stage = 0; stage < 5; ++stage) {
            EXPECT_EQ(r.stageMusicChoice[0][stage], 0) << "ORIGINAL REGULAR";
            EXPECT_EQ(r.stageMusicChoice[1][stage], 0) << "BOOST REGULAR";
            EXPECT_EQ(r.stageMusicChoice[2][stage], 1) << "UNLIMITED OTHER";
        }
        // The game's record carries them, vertical sync on, the switches off.
        EXPECT_EQ(settings.sizeClass, c.sizeClass);
        EXPECT_EQ(settings.vsync, 1);
        EXPECT_EQ(settings.arrangedSoundtrack, 0);
        EXPECT_EQ(settings.keyInputDisplay, 0);
        EXPECT_EQ(configFileNumber, 0);
    }
}

// The first file edits the bytes from 0x3a8 on but keeps its version word, so they must have no
// effect while the other fields are taken. The second file changes the version word as well, and
// there the same bytes count.
TEST_F(SettingsV103Test, AGameFileOfVersion106KeepsTheDefaultFrameRateDisplaysAndPads) {
    const Bytes bytes = gameConfig(machine(), [](Bytes& b) {
        setInt32(b, 0x14, 35);   // effects
        setInt32(b, 0x18, 80);   // music
        setInt32(b, 0x30, 1);    // BOOST stage 1: OTHER
        setInt32(b, 0x58, 2);    // French
        setInt32(b, 0x60, 4);    // layout
        b[0x3a4] = 3;            // size class
        b[0x3a8] = 2;            // pads swapped
        b[0x3a9] = 1;
        b[0x3aa] = 0;            // both frame-rate displays off
        setInt32(b, 0x39c, 100);  // the game's word: medals off, vertical sync on
    });
    writeConfig(bytes);
    ASSERT_TRUE(loadSettingsFilesV103(machine()));
    // Refers to the global record, so the checks after each later load see that load's values.
    const SettingsV103& r = settingsV103;
    EXPECT_EQ(r.soundEffectVolumeLevel, 35);
    EXPECT_EQ(r.musicVolumeLevel, 80);
    EXPECT_EQ(r.stageMusicChoice[1][0], 1);
    EXPECT_EQ(r.language, 2);
    EXPECT_EQ(r.screenLayout, 4);
    EXPECT_EQ(r.sizeClass, 3);
    EXPECT_EQ(r.showFps, 1) << "version 106: the displays keep their defaults";
    EXPECT_EQ(r.showFpsGauge, 1);
    EXPECT_EQ(r.joypadNumber[0], 1) << "and so do the pads";
    EXPECT_EQ(r.joypadNumber[1], 2);
    EXPECT_EQ(r.medalDisplay, 100) << "the whole word: the medals show";
    EXPECT_EQ(r.configLoaded, 1);
    EXPECT_EQ(settings.medalDisplay, 100);
    EXPECT_EQ(settings.vsync, 1);
    // The same file of version 103 gives the block to the viewer.
    writeConfig(gameConfig(machine(), [](Bytes& b) {
        // Not only 10300 counts as version 103: this word, one higher, opens the block too.
        setInt32(b, 0x64, 10301);
        b[0x3a8] = 2;
        b[0x3a9] = 1;
        b[0x3aa] = 10;  // the gauge only
        // The pad count the file was saved with. It equals the two pads of machine(), so the
        // swapped numbers are taken; with three pads, at the end of the test, they are not.
        b[0x3ab] = 2;
    }), "data/config0004.dat");
    ASSERT_TRUE(loadSettingsFilesV103(machine()));
    EXPECT_EQ(r.showFps, 0);
    EXPECT_EQ(r.showFpsGauge, 1);
    EXPECT_EQ(r.joypadNumber[0], 2);
    EXPECT_EQ(r.joypadNumber[1], 1);
    EXPECT_EQ(panelType, 1);
    // Before the platform starts, both pads read 0; with another pad count they keep the defaults.
    ASSERT_TRUE(loadSettingsFilesV103(machine(1920, 1080, false, 0)));
    EXPECT_EQ(r.joypadNumber[0], 0);
    EXPECT_EQ(r.joypadNumber[1], 0);
    ASSERT_TRUE(loadSettingsFilesV103(machine(1920, 1080, true, 3)));
    EXPECT_EQ(r.joypadNumber[0], 1);
    EXPECT_EQ(r.joypadNumber[1], 2);
}

// A refused block does not fail the load, which still returns true; full screen and layout then
// keep their defaults. Each edit stores layout 0 because the default is 3, so the layout tells
// whether the block was taken.
TEST_F(SettingsV103Test, TheWindowBlockAndTheModeIndex) {
    struct Case {
        const char* what;
        void (*edit)(Bytes&);
        bool taken;
        int fullScreen;
        // -1 where the index is not checked.
        int modeIndex;
    };
    // Index 9 becomes 0 and the block is still taken, but 0xff, which is -1 as a signed byte,
    // refuses all of it.
    const Case cases[] = {
        {"a mode index beyond the list: 0, full screen as read",
         [](Bytes& b) { b[0x3a5] = 1, b[0x3a6] = 9, setInt32(b, 0x60, 0); }, true, 1, 0},
        {"a listed mode", [](Bytes& b) { b[0x3a5] = 1, b[0x3a6] = 2, setInt32(b, 0x60, 0); }, true, 1, 2},
        {"a negative mode index refuses the block", [](Bytes& b) { b[0x3a5] = 1, b[0x3a6] = 0xff, setInt32(b, 0x60, 0); },
         false, 0, -1},
        {"a width of 99 refuses the block", [](Bytes& b) { setInt32(b, 0x3b0, 99), setInt32(b, 0x60, 0); }, false, 0, -1},
        {"a filter of 2 refuses the block", [](Bytes& b) { b[0x3a7] = 2, setInt32(b, 0x60, 0); }, false, 0, -1},
    };
    for (const Case& c : cases) {
        writeConfig(gameConfig(machine(), c.edit));
        ASSERT_TRUE(loadSettingsFilesV103(machine())) << c.what;
        const SettingsV103& r = settingsV103;
        EXPECT_EQ(r.fullScreen, c.fullScreen) << c.what;
        if (c.modeIndex >= 0) EXPECT_EQ(r.displayModeIndex, c.modeIndex) << c.what;
        EXPECT_EQ(r.screenLayout, c.taken ? 0 : 3) << c.what << ": the layout comes with the block";
    }
}

// Each bad value falls back by itself: the load succeeds, and key code 57, next to the bad 300, is
// still taken.
TEST_F(SettingsV103Test, ValuesTheViewerCannotShowArePutInRange) {
    writeConfig(gameConfig(machine(), [](Bytes& b) {
        setInt32(b, 0x58, 7);       // the game's Polish
        setInt32(b, 0x60, 9);       // no such layout
        setInt32(b, 0x398, 12);     // no such training set
        b[0x3a8] = 7;               // no such pad
        // Without version 103 the pad bytes would not be read, and the default pad would prove
        // nothing about the range check.
        setInt32(b, 0x64, 10300);
        b[0x3ab] = 2;
    }));
    fs::create_directories("data");
    {
        // The key file: action 0 of 1P out of the table, action 1 of 1P fine.
        std::vector<std::uint8_t> keys(KEYBOARD_FILE_SIZE, 0);
        const std::int32_t codes[2] = {300, 57};
        // An action takes 8 bytes and 1P's code is the first 4 of them, low byte first: 300 goes
        // to byte 0 as 2C 01 00 00 and 57 to byte 8 as 39 00 00 00.
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 4; ++k) keys[8 * i + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(codes[i]) >> (8 * k));
        // Local to this block, so the file is flushed and closed before the load opens it.
        std::ofstream out("data/keyboardSetting.dat", std::ios::binary);
        out.write(reinterpret_cast<const char*>(keys.data()), static_cast<std::streamsize>(keys.size()));
    }
    forgetFolderContents();
    ASSERT_TRUE(loadSettingsFilesV103(machine()));
    const SettingsV103& r = settingsV103;
    EXPECT_EQ(r.language, LANGUAGE_ENGLISH) << "a Polish setting reads as English";
    EXPECT_EQ(settings.language, LANGUAGE_ENGLISH);
    EXPECT_EQ(r.screenLayout, 3) << "the default layout stays";
    EXPECT_EQ(trainingSlot, 0);
    EXPECT_EQ(r.joypadNumber[0], 1) << "pad 7 of two: the default stays";
    EXPECT_EQ(r.keyCodes[0][0], KEY_CODE_DEFAULTS[0][0]) << "code 300: the default stays";
    EXPECT_EQ(r.keyCodes[1][0], 57);
    // Every language 0..6 reads as itself.
    for (int language = 0; language < LANGUAGE_COUNT_V103; ++language) {
        writeConfig(gameConfig(machine(), nullptr), "data/config0008.dat");
        // The edit is a plain function pointer and cannot capture `language`, so the word is
        // patched in the written file. Opening for both reading and writing keeps the rest of its
        // bytes.
        std::fstream patch("data/config0008.dat", std::ios::in | std::ios::out | std::ios::binary);
        patch.seekp(0x58);
        const char word[4] = {static_cast<char>(language), 0, 0, 0};
        patch.write(word, 4);
        patch.close();
        // The file changed again after writeConfig, so the folder is forgotten a second time.
        forgetFolderContents();
        ASSERT_TRUE(loadSettingsFilesV103(machine()));
        EXPECT_EQ(r.language, language);
    }
}

TEST_F(SettingsV103Test, AShortFileKeepsTheDefaultsAndTheKeyFileUnread) {
    Bytes bytes = gameConfig(machine(), [](Bytes& b) { setInt32(b, 0x18, 5); });
    // One byte short is enough to refuse the file: the music level 5 inside it is not taken and 60
    // stays.
    bytes.pop_back();
    writeConfig(bytes, "data/config0006.dat");
    EXPECT_FALSE(loadSettingsFilesV103(machine()));
    EXPECT_EQ(settingsV103.musicVolumeLevel, 60);
    // The refused file still counts for the numbering: 6 is the highest there and the number ends
    // one past it.
    EXPECT_EQ(configFileNumber, 7);
}

TEST_F(SettingsV103Test, TheViewersCodecWritesNothing) {
    const Bytes bytes = gameConfig(machine());
    writeConfig(bytes);
    // The load and the save below are the common functions; the form in force is what makes them
    // act as the viewer's.
    ProgramFormScope form(LEGACY_PROGRAM);
    ASSERT_TRUE(loadSettingsFiles());
    // Makes the settings differ from the file, so a save would have something to write.
    settings.musicVolumeLevel = 12;
    EXPECT_FALSE(saveSettingsFiles());
    std::vector<std::string> files;
    // Goes through subfolders as well, so a new file or folder anywhere under data/ would change
    // the count.
    for (const auto& entry : fs::recursive_directory_iterator("data")) files.push_back(entry.path().filename().string());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], "config0003.dat");
}

}  // namespace
