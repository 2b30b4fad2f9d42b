// The settings record, its three files and the numbered-file rule, checked
// byte by byte in a fresh temporary folder per test.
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
#include "frontend/frontend.hpp"
#include "platform/files.hpp"
#include "platform/files/folded_paths.hpp"
#include "support/saved_settings.hpp"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads the raw bytes with no whitespace skipped. A file that is missing or cannot be opened gives
// an empty vector instead of an error, so the size checks that follow a call also catch a file
// that was never written.
Bytes readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces any earlier content of the file. The parent folder has to exist, as opening the stream
// does not create it and a failed write goes unreported here; tests therefore create "data" first.
void writeBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    forgetFolderContents();  // written behind the game's back
}

// Reads four bytes, lowest first: 68 29 00 00 (hex) gives 0x2968, which is 10600. The top byte
// becomes unsigned before the shift because a byte of 0x80 or more moved up 24 bits does not fit a
// signed int. at() throws when the file is too short, so a wrong size fails the test rather than
// reading past the end.
std::int32_t int32At(const Bytes& b, std::size_t offset) {
    return static_cast<std::int32_t>(b.at(offset) | b.at(offset + 1) << 8 | b.at(offset + 2) << 16 |
                                     static_cast<std::uint32_t>(b.at(offset + 3)) << 24);
}

// The two bytes combine to an int between 0 and 65535, and the narrowing cast brings the sign
// back: FE FF gives 65534, which becomes -2.
std::int16_t int16At(const Bytes& b, std::size_t offset) {
    return static_cast<std::int16_t>(b.at(offset) | b.at(offset + 1) << 8);
}

// The counterpart of int32At. Going through an unsigned value makes the shifts well defined for
// negative numbers: -15 is stored as F1 FF FF FF. It never grows the vector, so an offset past the
// end throws.
void setInt32(Bytes& b, std::size_t offset, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) b.at(offset + i) = static_cast<std::uint8_t>(v >> (8 * i));
}

// A wide desktop with two pads and a typical mode list.
SettingsEnvironment wideMachine() {
    // The modes are deliberately out of order. Once sorted they are 640, 1024, 1280 and 1920 wide,
    // so the default 1280 x 768 has index 2 and the last valid index is 3. Many expected values
    // below rest on this list and on the pad count of 2.
    SettingsEnvironment e{};
    e.desktopWidth = 1920;
    e.desktopHeight = 1080;
    e.platformReady = true;
    e.joypadCount = 2;
    e.offeredModes = {{1920, 1080, 32, 60}, {640, 480, 32, 60}, {1280, 768, 32, 60}, {1024, 768, 32, 60}};
    return e;
}

// Every test runs in its own empty folder with the settings globals at their
// start-of-run state.
class SettingsFilesTest : public ::testing::Test {
protected:
    // Being a member, it is constructed before SetUp overwrites the globals and destroyed only
    // after TearDown has run.
    SavedSettings keptSettings_;  // put back after TearDown
    void SetUp() override {
        previous_ = fs::current_path();
        std::random_device seed;
        // create_directory returns false when the name already exists, so a clash draws another
        // number and no two runs share a folder. A real error, such as a missing temporary folder,
        // throws and does not loop forever.
        for (;;) {
            folder_ = fs::temp_directory_path() / ("vantacore-settings-" + std::to_string(seed()));
            if (fs::create_directory(folder_)) break;
        }
        // The tests and the code under test use relative paths such as "data/config0000.dat", and
        // this is what directs them into the fresh folder. The current folder belongs to the whole
        // process, so these tests cannot run side by side on threads.
        fs::current_path(folder_);
        settings = Settings{};
        panelType = 0;
        initTrainingSettings();
        trainingSlot = 0;
        // Several tests save without loading first and count on starting at number 0, which makes
        // the first save go to config0000.dat.
        configFileNumber = 0;
        statisticsFileNumber = 0;
        inputRecords[0] = InputRecord{};
        inputRecords[1] = InputRecord{};
        playSession.gameMode = GAME_MODE_BOOST;
    }

    void TearDown() override {
        // The process has to leave the folder before it is deleted, since some systems refuse to
        // remove the current folder.
        fs::current_path(previous_);
        std::error_code ignored;
        // Some tests take write permission away from files or from the data folder, and a folder
        // without it does not let its entries be deleted. The iterator enters a folder only when
        // it advances, so the permissions added here are already in place by then.
        for (const auto& entry : fs::recursive_directory_iterator(folder_, ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }

    // A complete config file of this program's making with one field changed.
    static Bytes configWith(const SettingsEnvironment& e, void (*edit)(Bytes&)) {
        // The image comes from a local record, so preparing a file leaves the global settings as
        // the test set them. The edit is a plain function pointer: lambdas passed here cannot
        // capture anything, and null means the file stays unedited.
        Settings s{};
        resetSettings(s, e);
        std::uint8_t image[CONFIG_FILE_SIZE];
        buildConfigImage(image, s, e.joypadCount);
        Bytes bytes(image, image + CONFIG_FILE_SIZE);
        if (edit) edit(bytes);
        return bytes;
    }

    fs::path previous_;
    fs::path folder_;
};

// ---- defaults and their bytes ----------------------------------------------

TEST_F(SettingsFilesTest, FirstSaveWritesTheDefaultsAtTheirOffsets) {
    // The load comes before the save because it is what fills the global record with the defaults
    // for this machine; SetUp leaves only an empty Settings{}.
    const SettingsEnvironment e = wideMachine();
    EXPECT_FALSE(loadSettingsFiles(e));  // no files yet: defaults
    EXPECT_EQ(configFileNumber, 0);
    // Until a config file is read, pause and start are 2048.
    EXPECT_EQ(inputRecords[0].pauseMask, 2048);
    EXPECT_EQ(inputRecords[1].startMask, 2048);
    ASSERT_TRUE(saveSettingsFiles(settings, e.joypadCount));

    const Bytes c = readBytes("data/config0000.dat");
    ASSERT_EQ(c.size(), CONFIG_FILE_SIZE);
    const int ruleWords[5] = {0, 0, 1, 2, 60};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(int32At(c, 4 * i), ruleWords[i]);
    EXPECT_EQ(int32At(c, 20), 60);
    EXPECT_EQ(int32At(c, 24), 60);
    // The music choices are three rows of five stages, four bytes each, at 28 + 4 * (5 * row +
    // stage - 1). Index 4 is therefore row 0, stage 5, and index 10 is row 2, stage 1. The fifteen
    // values end at byte 88, where the language begins.
    EXPECT_EQ(int32At(c, 28 + 4 * 4), 0);      // ORIGINAL, stage 5
    EXPECT_EQ(int32At(c, 28 + 4 * 10), 1);     // UNLIMITED, stage 1
    EXPECT_EQ(int32At(c, 88), 0);
    EXPECT_EQ(c[92], 1);
    EXPECT_EQ(int32At(c, 96), 3);
    // One number holds two values: the version times 100 plus the panel type, so 10600 is version
    // 106 with panel type 0.
    EXPECT_EQ(int32At(c, 100), 10600);
    // Each of the seven actions has a pair of masks, first player then second, at 104 + 8 * action
    // + 4 * player. The pairs end at 104 + 56 = 160, where the training records start.
    const int masks[7] = {16, 32, 64, 16, 32, 2048, 2048};  // the first save stores the first-run masks
    for (int a = 0; a < 7; ++a) {
        EXPECT_EQ(int32At(c, 104 + 8 * a), masks[a]) << "action " << a;
        EXPECT_EQ(int32At(c, 108 + 8 * a), masks[a]) << "action " << a;
    }
    // Ten records of 19 values take 76 bytes each, so a field lies at 160 + 76 * record + 4 *
    // field. The table ends at 160 + 760 = 920, which holds the training slot.
    EXPECT_EQ(int32At(c, 160 + 9 * 4), 921);   // record 0, bomb line
    EXPECT_EQ(int32At(c, 160 + 76 * 9 + 16 * 4), 26);  // record 9, break mode timer
    EXPECT_EQ(int32At(c, 920), 0);
    // Four switches share this value as decimal digits: medal display counts 1, key input display
    // 10, vsync 100 and the arranged soundtrack 1000. The default 101 is medal and vsync on, the
    // other two off.
    EXPECT_EQ(int32At(c, 924), 101);           // medal 1, vsync 1
    EXPECT_EQ(c[928], 1);
    EXPECT_EQ(c[929], 1);
    EXPECT_EQ(c[932], 1);                      // size class
    EXPECT_EQ(c[933], 0);
    EXPECT_EQ(c[934], 2);                      // 1280 x 768 in 640, 1024, 1280, 1920
    EXPECT_EQ(c[935], 1);
    EXPECT_EQ(c[936], 1);
    EXPECT_EQ(c[937], 2);
    // Also packed in decimal: the fps display counts 1 and its gauge 10, so 11 means both are on.
    EXPECT_EQ(c[938], 11);
    EXPECT_EQ(c[939], 2);
    EXPECT_EQ(int32At(c, 944), 1000);
    EXPECT_EQ(int32At(c, 948), 1000);
    EXPECT_EQ(int32At(c, 952), 0);
    EXPECT_EQ(int32At(c, 956), 0);
    // The bytes between the fields must be written as zero. buildConfigImage may be handed an
    // uninitialised array, as in configWith, so leaving them out would put random bytes in the
    // file and break every byte comparison.
    for (std::size_t reserved : {93, 94, 95, 930, 931, 940, 941, 942, 943}) EXPECT_EQ(c[reserved], 0) << reserved;

    const Bytes k = readBytes("data/keyboardSetting.dat");
    ASSERT_EQ(k.size(), KEYBOARD_FILE_SIZE);
    // Key codes are stored per action as a pair, first player then second, at 8 * action + 4 *
    // player. Action 6 is the unused one at 48 and 52, up is action 7 at 56, and the last pair
    // starts at 80.
    EXPECT_EQ(int32At(k, 0), 44);   // 1P play 1: Z
    EXPECT_EQ(int32At(k, 4), 16);   // 2P play 1: Q
    EXPECT_EQ(int32At(k, 40), 47);  // 1P start: V
    EXPECT_EQ(int32At(k, 48), 0);   // the unused action is written as 0
    EXPECT_EQ(int32At(k, 52), 0);
    EXPECT_EQ(int32At(k, 56), 200);
    EXPECT_EQ(int32At(k, 60), 72);
    EXPECT_EQ(int32At(k, 80), 205);
    EXPECT_EQ(int32At(k, 84), 77);
}

TEST_F(SettingsFilesTest, EverySavedFieldComesBack) {
    const SettingsEnvironment e = wideMachine();
    // The return value is left out because no file exists yet. The call is still needed: it fills
    // in the defaults and the mode list, without which display mode index 3 below would have
    // nothing to point at.
    loadSettingsFiles(e);
    // The new values are chosen to differ from the defaults, for example effect volume 35 against
    // 60, so a field that was dropped on the way would come back as its default and be noticed.
    settings.soundEffectVolumeLevel = 35;
    settings.musicVolumeLevel = 100;
    settings.language = 5;
    settings.vibrationOn = 0;
    settings.screenLayout = 0;
    settings.ruleWords[2] = 3;
    settings.stageMusicChoice[1][3] = 1;
    settings.medalDisplay = 0;
    settings.keyInputDisplay = 1;
    settings.vsync = 0;
    settings.arrangedSoundtrack = 1;
    settings.keptFlagB = 0;
    settings.sizeClass = 0;
    settings.fullScreen = 1;
    settings.displayModeIndex = 3;
    settings.scalingFilter = 0;
    settings.stretchX = 1500;
    settings.stretchY = 100;
    settings.moveX = -2000;
    settings.moveY = 37;
    settings.joypadNumber[0] = 2;
    settings.joypadNumber[1] = 1;
    settings.showFps = 0;
    settings.keyCodes[KEY_ACTION_LEFT][1] = 30;
    // The mask is changed only in the input record, not in settings.buttonMasks. It is expected in
    // buttonMasks after the load, which shows that a save takes the masks from the input records.
    inputRecords[1].pauseMask = 1 << 20;
    panelType = 1;
    trainingSlot = 4;
    trainingSettings[4][14] = 25000;
    ASSERT_TRUE(saveSettingsFiles(settings, e.joypadCount));

    // Clearing the globals makes sure that the values checked in settings, the panel type and the
    // training data come from the files and not from memory left by the first half.
    settings = Settings{};
    panelType = 0;
    trainingSlot = 0;
    initTrainingSettings();
    ASSERT_TRUE(loadSettingsFiles(e));
    EXPECT_EQ(configFileNumber, 0);
    EXPECT_EQ(settings.soundEffectVolumeLevel, 35);
    EXPECT_EQ(settings.musicVolumeLevel, 100);
    EXPECT_EQ(settings.language, 5);
    EXPECT_EQ(settings.vibrationOn, 0);
    EXPECT_EQ(settings.screenLayout, 0);
    EXPECT_EQ(settings.ruleWords[2], 3);
    EXPECT_EQ(settings.stageMusicChoice[1][3], 1);
    EXPECT_EQ(settings.medalDisplay, 0);
    EXPECT_EQ(settings.keyInputDisplay, 1);
    EXPECT_EQ(settings.vsync, 0);
    EXPECT_EQ(settings.arrangedSoundtrack, 1);
    EXPECT_EQ(settings.keptFlagA, 1);
    EXPECT_EQ(settings.keptFlagB, 0);
    EXPECT_EQ(settings.sizeClass, 0);
    EXPECT_EQ(settings.fullScreen, 1);
    EXPECT_EQ(settings.displayModeIndex, 3);
    EXPECT_EQ(settings.scalingFilter, 0);
    EXPECT_EQ(settings.stretchX, 1500);
    EXPECT_EQ(settings.stretchY, 100);
    EXPECT_EQ(settings.moveX, -2000);
    EXPECT_EQ(settings.moveY, 37);
    EXPECT_EQ(settings.joypadNumber[0], 2);
    EXPECT_EQ(settings.joypadNumber[1], 1);
    EXPECT_EQ(settings.showFps, 0);
    EXPECT_EQ(settings.showFpsGauge, 1);
    EXPECT_EQ(settings.savedJoypadCount, 2);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_LEFT][1], 30);
    EXPECT_EQ(settings.buttonMasks[BUTTON_PAUSE][1], 1 << 20);
    EXPECT_EQ(inputRecords[1].pauseMask, 1 << 20);
    EXPECT_EQ(inputRecords[0].startMask, 2048);
    EXPECT_EQ(panelType, 1);
    EXPECT_EQ(trainingSlot, 4);
    EXPECT_EQ(trainingSettings[4][14], 25000);
}

// The three files built byte by byte from their tables, every field set to a
// value of its own: a load followed by a save gives back the same bytes.
TEST_F(SettingsFilesTest, FilesBuiltFromTheTablesComeBackByteForByte) {
    const SettingsEnvironment e = wideMachine();
    // Starting from zeros leaves the bytes between the fields as a save writes them. The values
    // set below must all be in range and fit this machine, because a load that repaired or refused
    // one would make the saved bytes differ.
    Bytes config(CONFIG_FILE_SIZE, 0);
    const int rules[5] = {3, 0, 2, 4, 45};
    for (int i = 0; i < 5; ++i) setInt32(config, 4 * i, rules[i]);
    setInt32(config, 20, 35);
    setInt32(config, 24, 80);
    for (int i = 0; i < 15; ++i) setInt32(config, 28 + 4 * i, i % 2);
    setInt32(config, 88, 6);
    config[92] = 0;
    setInt32(config, 96, 4);
    setInt32(config, 100, 10601);  // version 106, panel type 1
    // Every action and player gets a bit of its own, from bit 2 to bit 15, so swapped players or
    // actions cannot go unnoticed. The last one, start for the second player, is 1 << (2 + 12 +
    // 1), the 1 << 15 checked below.
    for (int a = 0; a < 7; ++a)
        for (int p = 0; p < 2; ++p) setInt32(config, 104 + 8 * a + 4 * p, 1 << (2 + 2 * a + p));
    for (int r = 0; r < 10; ++r)
        for (int f = 0; f < 19; ++f) {
            // Most fields take their default so that the record stays valid. Fields 9 and 14 vary
            // with the record number, giving 1000 to 1009 and 1 to 10, which exposes records
            // stored in the wrong order.
            int v = TRAINING_RECORD_DEFAULTS[f];
            if (f == 9) v = 1000 + r;
            if (f == 14) v = r + 1;
            setInt32(config, 160 + 4 * (19 * r + f), v);
        }
    setInt32(config, 920, 7);
    setInt32(config, 924, 1011);  // medal 1, key input 1, vsync 0, arranged 1
    config[928] = 1;
    config[929] = 0;
    config[932] = 1;   // size class
    config[933] = 1;   // full screen
    config[934] = 2;   // 1280 x 768 in the sorted list
    config[935] = 0;   // scaling
    config[936] = 2;
    config[937] = 1;
    config[938] = 1;   // fps on, gauge off
    // This has to equal the pad count of the machine. With another count the stored pads 2 and 1
    // would not be taken, and the save would write different bytes.
    config[939] = 2;   // the two pads of the machine
    setInt32(config, 944, 1200);
    setInt32(config, 948, 900);
    setInt32(config, 952, -15);
    setInt32(config, 956, 33);

    Bytes keys(KEYBOARD_FILE_SIZE, 0);
    // The codes run from 100 to 121, all different and inside the accepted range of 0 to 255. The
    // unused action stays 0 because that is what a save writes there.
    for (int a = 0; a < 11; ++a)
        for (int p = 0; p < 2; ++p)
            if (a != KEY_ACTION_UNUSED) setInt32(keys, 8 * a + 4 * p, 100 + 2 * a + p);

    // The statistics are kept whatever their values are, so random bytes must survive unchanged.
    // The fixed seed gives the same bytes in every run, which makes a failure repeatable.
    Bytes statistics(STATISTICS_FILE_SIZE);
    std::mt19937 generator(11);
    for (auto& byte : statistics) byte = static_cast<std::uint8_t>(generator());

    fs::create_directory("data");
    writeBytes("data/config0000.dat", config);
    writeBytes("data/keyboardSetting.dat", keys);
    writeBytes("data/bkeep0000.dat", statistics);
    ASSERT_TRUE(loadSettingsFiles(e));
    ASSERT_TRUE(loadPlayRecordFile(settings));
    EXPECT_EQ(configFileNumber, 0);
    EXPECT_EQ(panelType, 1);
    EXPECT_EQ(settings.medalDisplay, 1);
    EXPECT_EQ(settings.keyInputDisplay, 1);
    EXPECT_EQ(settings.vsync, 0);
    EXPECT_EQ(settings.arrangedSoundtrack, 1);
    EXPECT_EQ(settings.showFps, 1);
    EXPECT_EQ(settings.showFpsGauge, 0);
    EXPECT_EQ(settings.displayModeIndex, 2);
    EXPECT_EQ(settings.screenLayout, 4);
    EXPECT_EQ(inputRecords[1].startMask, 1 << 15);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_UNUSED][0], 47);  // its slot is not read

    ASSERT_TRUE(saveSettingsFiles(settings, e.joypadCount));
    ASSERT_TRUE(savePlayRecordFile(settings));
    EXPECT_EQ(readBytes("data/config0000.dat"), config);
    EXPECT_EQ(readBytes("data/keyboardSetting.dat"), keys);
    EXPECT_EQ(readBytes("data/bkeep0000.dat"), statistics);
}

// ---- refused and damaged files ---------------------------------------------

TEST_F(SettingsFilesTest, AConfigFileOneByteShortIsRefusedAndTheNextNumberIsWritten) {
    const SettingsEnvironment e = wideMachine();
    fs::create_directory("data");
    // The language shows which file was used: 4 would mean falling back to the older complete
    // file, 6 that the short one was read after all. The expected 0 means neither. The highest
    // number decides alone, and the next save goes to 5 + 1 = 6.
    writeBytes("data/config0003.dat", configWith(e, [](Bytes& b) { setInt32(b, 88, 4); }));
    Bytes shortFile = configWith(e, [](Bytes& b) { setInt32(b, 88, 6); });
    shortFile.pop_back();
    writeBytes("data/config0005.dat", shortFile);
    // This file is complete and would set each key it stores to 0, so the default code 200 for up
    // proves that it was not read once the config file had been refused.
    writeBytes("data/keyboardSetting.dat", Bytes(KEYBOARD_FILE_SIZE, 0));

    EXPECT_FALSE(loadSettingsFiles(e));
    EXPECT_EQ(settings.language, 0);                      // defaults stand
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_UP][0], 200);  // the keyboard file is not read
    EXPECT_EQ(inputRecords[0].pauseMask, 2048);
    EXPECT_EQ(configFileNumber, 6);
    ASSERT_TRUE(saveSettingsFiles(settings, e.joypadCount));
    EXPECT_TRUE(fs::exists("data/config0006.dat"));
    EXPECT_EQ(fs::file_size("data/config0005.dat"), CONFIG_FILE_SIZE - 1);  // nothing is deleted or mended
    EXPECT_TRUE(fs::exists("data/config0003.dat"));
}

TEST_F(SettingsFilesTest, AKeyboardFileOneByteShortLeavesTheDefaultKeys) {
    const SettingsEnvironment e = wideMachine();
    fs::create_directory("data");
    writeBytes("data/config0000.dat", configWith(e, nullptr));
    // The first code is present and valid, and differs from the default 44, so reading the file up
    // to its end would show. The load still returns true, since its result depends on the config
    // file.
    Bytes keys(KEYBOARD_FILE_SIZE - 1, 0);
    setInt32(keys, 0, 30);
    writeBytes("data/keyboardSetting.dat", keys);

    EXPECT_TRUE(loadSettingsFiles(e));
    for (int a = 0; a < KEY_ACTION_COUNT; ++a)
        for (int p = 0; p < 2; ++p) EXPECT_EQ(settings.keyCodes[a][p], KEY_CODE_DEFAULTS[a][p]);
}

TEST_F(SettingsFilesTest, KeyCodesOutsideTheKeyTableAreRefusedOneByOne) {
    const SettingsEnvironment e = wideMachine();
    fs::create_directory("data");
    writeBytes("data/config0000.dat", configWith(e, nullptr));
    Bytes keys(KEYBOARD_FILE_SIZE, 0);
    // Both ends of the range are tried: 0 and 255 are accepted, -1 and 256 are not. Each refused
    // code leaves the default of its own slot, so one bad value does not cost the player the other
    // keys.
    setInt32(keys, 0, 256);        // 1P play 1
    setInt32(keys, 4, -1);         // 2P play 1
    setInt32(keys, 56, 255);       // 1P up
    setInt32(keys, 60, 0);         // 2P up
    setInt32(keys, 8, 0x7fffffff); // 1P play 2
    writeBytes("data/keyboardSetting.dat", keys);

    ASSERT_TRUE(loadSettingsFiles(e));
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_PLAY1][0], 44);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_PLAY1][1], 16);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_PLAY2][0], 45);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_UP][0], 255);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_UP][1], 0);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_UNUSED][0], 47);  // never read
}

TEST_F(SettingsFilesTest, DamagedConfigValuesAreKeptInRange) {
    const SettingsEnvironment e = wideMachine();
    fs::create_directory("data");
    // Garbage of every kind, each of it a whole 960-byte file.
    std::mt19937 generator(7);
    // Filled with 0xFF, every 32-bit field reads as -1; filled with 0x80, it reads as a very large
    // negative number. The random files add values on both sides of zero, and the fixed seed keeps
    // them the same in every run.
    std::vector<Bytes> files = {Bytes(CONFIG_FILE_SIZE, 0xFF), Bytes(CONFIG_FILE_SIZE, 0x80)};
    for (int i = 0; i < 20; ++i) {
        Bytes b(CONFIG_FILE_SIZE);
        for (auto& byte : b) byte = static_cast<std::uint8_t>(generator());
        files.push_back(b);
    }
    for (const Bytes& file : files) {
        // Nothing is saved inside this loop, so config0000.dat stays the only config file and each
        // round loads the bytes just written.
        settings = Settings{};
        writeBytes("data/config0000.dat", file);
        writeBytes("data/keyboardSetting.dat", Bytes(KEYBOARD_FILE_SIZE, 0xFF));
        ASSERT_TRUE(loadSettingsFiles(e));
        EXPECT_GE(settings.language, 0);
        EXPECT_LE(settings.language, 7);
        EXPECT_GE(settings.screenLayout, 0);
        EXPECT_LE(settings.screenLayout, 5);
        EXPECT_GE(settings.soundEffectVolumeLevel, 0);
        EXPECT_LE(settings.soundEffectVolumeLevel, 100);
        EXPECT_GE(settings.musicVolumeLevel, 0);
        EXPECT_LE(settings.musicVolumeLevel, 100);
        EXPECT_GE(trainingSlot, 0);
        EXPECT_LE(trainingSlot, 9);
        EXPECT_TRUE(panelType == 0 || panelType == 1);
        for (const auto& row : settings.stageMusicChoice)
            for (int choice : row) EXPECT_TRUE(choice == 0 || choice == 1) << "a music choice picks one of two tracks";
        EXPECT_GE(settings.sizeClass, 0);
        EXPECT_LE(settings.sizeClass, 3);
        EXPECT_LT(settings.displayModeIndex, static_cast<int>(settings.displayModes.size()));
        EXPECT_LE(settings.joypadNumber[0], e.joypadCount);
        EXPECT_LE(settings.joypadNumber[1], e.joypadCount);
        for (int a = 0; a < BUTTON_ACTION_COUNT; ++a)
            for (int p = 0; p < 2; ++p) EXPECT_FALSE(isNotSingleButtonMask(settings.buttonMasks[a][p]));
        for (int a = 0; a < KEY_ACTION_COUNT; ++a)
            for (int p = 0; p < 2; ++p) {
                EXPECT_GE(settings.keyCodes[a][p], 0);
                EXPECT_LE(settings.keyCodes[a][p], 255);
            }
        for (const auto& record : trainingSettings) {
            EXPECT_GE(record[1], 0);  // game mode
            EXPECT_LE(record[1], 2);
            EXPECT_GE(record[3], 1);  // stage
            EXPECT_LE(record[3], 5);
        }
    }
}

TEST_F(SettingsFilesTest, TheWindowBlockIsTakenWholeOrNotAtAll) {
    const SettingsEnvironment e = wideMachine();
    fs::create_directory("data");
    // Stretch 50 is out of range: layout, size class, display and window
    // values keep their defaults, the rest of the file is taken.
    writeBytes("data/config0000.dat", configWith(e, [](Bytes& b) {
                   // Only the stretch is wrong. Layout 0, size class 0, full screen 1 and pad 2
                   // would each be accepted alone, so finding their defaults after the load shows
                   // that one bad value drops the whole group. Volume, language and the button
                   // mask lie outside it and must still arrive.
                   setInt32(b, 944, 50);
                   setInt32(b, 96, 0);
                   b[932] = 0;
                   b[933] = 1;
                   b[936] = 2;
                   setInt32(b, 20, 10);
                   setInt32(b, 88, 3);
                   setInt32(b, 104, 1 << 9);
               }));
    ASSERT_TRUE(loadSettingsFiles(e));
    EXPECT_EQ(settings.screenLayout, 3);
    EXPECT_EQ(settings.sizeClass, 1);
    EXPECT_EQ(settings.fullScreen, 0);
    EXPECT_EQ(settings.stretchX, 1000);
    EXPECT_EQ(settings.joypadNumber[0], 1);  // the extension block goes with it
    EXPECT_EQ(settings.soundEffectVolumeLevel, 10);
    EXPECT_EQ(settings.language, 3);
    EXPECT_EQ(inputRecords[0].playButton1, 1 << 9);
}

TEST_F(SettingsFilesTest, TheStoredVersionDecidesTheExtensionBlockAndVsync) {
    const SettingsEnvironment e = wideMachine();
    fs::create_directory("data");
    // The version is the word divided by 100 and the panel type is the rest, so 10401 is version
    // 104 with panel type 1. In these cases the extension block is taken for 103, 104 and 106 but
    // not for 102 or the newer 107. The stored vsync counts for 104 and 106; the others keep the
    // default 1. The panel type is read in every case.
    struct Case {
        int versionWord;
        bool extensionTaken;
        int vsync;
    };
    const Case cases[] = {{10600, true, 0}, {10401, true, 0}, {10300, true, 1}, {10200, false, 1}, {10700, false, 1}};
    for (const Case& c : cases) {
        settings = Settings{};
        // The edit is a plain function pointer and cannot capture the loop variable. A static
        // local can be used in the lambda without capture, and it is set anew for each case before
        // the file is built.
        static int versionWord;
        versionWord = c.versionWord;
        writeBytes("data/config0000.dat", configWith(e, [](Bytes& b) {
                       setInt32(b, 100, versionWord);
                       // The value 1 has a hundreds digit of 0, so it stores vsync off with medal
                       // display on. The default is on, which makes the two outcomes
                       // distinguishable.
                       setInt32(b, 924, 1);  // vsync stored as 0
                       b[936] = 2;
                       b[937] = 1;
                       b[938] = 10;  // gauge on, fps off
                   }));
        ASSERT_TRUE(loadSettingsFiles(e));
        EXPECT_EQ(settings.vsync, c.vsync) << c.versionWord;
        EXPECT_EQ(settings.joypadNumber[0], c.extensionTaken ? 2 : 1) << c.versionWord;
        EXPECT_EQ(settings.showFps, c.extensionTaken ? 0 : 1) << c.versionWord;
        EXPECT_EQ(panelType, c.versionWord % 100) << c.versionWord;
    }
}

TEST_F(SettingsFilesTest, StoredPadsAreTakenOnlyWithTheSamePadCount) {
    SettingsEnvironment e = wideMachine();
    fs::create_directory("data");
    // The file stores pads 2 and 1 for a machine with three pads. Pad numbers from another set of
    // devices are not applied, so the defaults 1 and 2 stand, although the stored count itself is
    // still read.
    writeBytes("data/config0000.dat", configWith(e, [](Bytes& b) {
                   b[936] = 2;
                   b[937] = 1;
                   b[939] = 3;
               }));
    ASSERT_TRUE(loadSettingsFiles(e));  // two pads now, three stored
    EXPECT_EQ(settings.joypadNumber[0], 1);
    EXPECT_EQ(settings.joypadNumber[1], 2);
    EXPECT_EQ(settings.savedJoypadCount, 3);

    // resetSettings leaves the pad numbers alone while the platform is not ready, yet the 1 and 2
    // from the load above may not survive here: with no pads connected, both players must end at
    // 0.
    e.platformReady = false;
    e.joypadCount = 0;
    ASSERT_TRUE(loadSettingsFiles(e));
    EXPECT_EQ(settings.joypadNumber[0], 0);
    EXPECT_EQ(settings.joypadNumber[1], 0);
}

TEST_F(SettingsFilesTest, AModeIndexBeyondTheListFallsBackToWindowMode) {
    const SettingsEnvironment e = wideMachine();
    fs::create_directory("data");
    writeBytes("data/config0000.dat", configWith(e, [](Bytes& b) {
                   // The list has four modes, so index 100 points at nothing. Full screen has to
                   // be given up along with the index, otherwise the game would switch to mode 0,
                   // which nobody chose.
                   b[933] = 1;
                   b[934] = 100;
               }));
    ASSERT_TRUE(loadSettingsFiles(e));
    EXPECT_EQ(settings.displayModeIndex, 0);
    EXPECT_EQ(settings.fullScreen, 0);
}

TEST_F(SettingsFilesTest, HostileValuesGiveDefaultsAndTheRepairedSettingsGoToTheNextNumber) {
    const SettingsEnvironment e = wideMachine();
    // Each case changes one valid file, checks the value in force through the globals, and tells
    // whether the change counts as damage. The load returns true in all of them; damage shows only
    // in the file number.
    struct Case {
        const char* what;
        void (*edit)(Bytes&);
        bool (*repaired)();  // the value in force after the load
        bool damaged;        // the file is kept and the next number written
    };
    const Case cases[] = {
        {"language 9", [](Bytes& b) { setInt32(b, 88, 9); }, [] { return settings.language == 0; }, true},
        {"layout 7", [](Bytes& b) { setInt32(b, 96, 7); b[932] = 0; },
         [] { return settings.screenLayout == 3 && settings.sizeClass == 0; }, true},
        // A window block out of range is refused whole: an ordinary outcome,
        // the file keeps its number.
        {"stretch 5", [](Bytes& b) { setInt32(b, 944, 5); setInt32(b, 96, 1); },
         [] { return settings.stretchX == 1000 && settings.screenLayout == 3; }, false},
        {"scaling byte 2", [](Bytes& b) { b[935] = 2; b[933] = 1; },
         [] { return settings.scalingFilter == 1 && settings.fullScreen == 0; }, false},
        {"volume -5", [](Bytes& b) { setInt32(b, 20, -5); }, [] { return settings.soundEffectVolumeLevel == 0; }, true},
        {"training slot 12", [](Bytes& b) { setInt32(b, 920, 12); }, [] { return trainingSlot == 0; }, true},
        {"panel type 7", [](Bytes& b) { setInt32(b, 100, 10607); }, [] { return panelType == 0; }, true},
        {"pad 9 of 2", [](Bytes& b) { b[936] = 9; }, [] { return settings.joypadNumber[0] == 1; }, true},
        {"music choice 2 in the UNLIMITED row", [](Bytes& b) { setInt32(b, 28 + 4 * (5 * 2 + 3), 2); },
         [] { return settings.stageMusicChoice[2][3] == 1; }, true},
        // Another monitor, not damage: window mode, and the file is rewritten.
        {"mode index past the list", [](Bytes& b) { b[933] = 1; b[934] = 100; },
         [] { return settings.displayModeIndex == 0 && settings.fullScreen == 0; }, false},
    };
    for (const Case& c : cases) {
        // A config0005.dat left by the previous case would be the highest number and hide the new
        // config0004.dat, so every case starts with an empty folder.
        fs::remove_all("data");
        fs::create_directory("data");
        const Bytes hostile = configWith(e, c.edit);
        writeBytes("data/config0004.dat", hostile);
        settings = Settings{};
        panelType = 0;
        trainingSlot = 0;
        ASSERT_TRUE(loadSettingsFiles(e)) << c.what;
        EXPECT_TRUE(c.repaired()) << c.what;
        // Damage moves the number on during the load itself, from 4 to 5, so the following save
        // cannot overwrite the file that was found. Without damage the number stays 4 and the same
        // file is rewritten.
        EXPECT_EQ(configFileNumber, c.damaged ? 5 : 4) << c.what;

        ASSERT_TRUE(saveSettingsFiles(settings, e.joypadCount)) << c.what;
        if (c.damaged) {
            EXPECT_EQ(readBytes("data/config0004.dat"), hostile) << c.what << ": kept as it was";
        }
        const std::string written = c.damaged ? "data/config0005.dat" : "data/config0004.dat";
        ASSERT_EQ(readBytes(written).size(), CONFIG_FILE_SIZE) << c.what;
        // The file written is clean: it loads without repair, under its own number.
        ASSERT_TRUE(loadSettingsFiles(e)) << c.what;
        // If the written file still held a value out of range, this second load would move the
        // number on again, from 5 to 6 or from 4 to 5.
        EXPECT_EQ(configFileNumber, c.damaged ? 5 : 4) << c.what;
        EXPECT_TRUE(c.repaired()) << c.what;
    }
}

TEST_F(SettingsFilesTest, FilesOfForeignSizeNeverCrash) {
    const SettingsEnvironment e = wideMachine();
    fs::create_directory("data");
    // Longer files are read for their first bytes, like any other file.
    for (std::size_t size : {1u, 4u, 959u, 961u, 5000u}) {
        // 959 and 961 lie one byte on either side of the config size. Even 5000 bytes are far
        // fewer than the statistics file needs, so the statistics load has to fail for every size
        // in the list.
        writeBytes("data/config0000.dat", Bytes(size, 0x5A));
        writeBytes("data/keyboardSetting.dat", Bytes(size, 0x5A));
        writeBytes("data/bkeep0000.dat", Bytes(size, 0x5A));
        EXPECT_EQ(loadSettingsFiles(e), size >= CONFIG_FILE_SIZE) << size;
        EXPECT_EQ(loadPlayRecordFile(settings), size >= STATISTICS_FILE_SIZE) << size;
    }
}

// ---- the numbered-file rule ------------------------------------------------

TEST_F(SettingsFilesTest, TheNewestCompleteVisibleNumberIsFound) {
    struct Case {
        std::vector<std::string> files;  // a trailing '/' makes a folder, "!" an empty file
        int number;
        std::string path;
    };
    // The highest number wins, with prefix and extension compared regardless of case. Empty files,
    // folders, names starting with a dot and 9999 do not count, and neither do five digits, a
    // minus sign, a space or no digits at all. The path returned uses a backslash and keeps the
    // spelling on disk.
    const std::vector<Case> cases = {
        {{"config0003.dat", "config0012.dat"}, 12, "data\\config0012.dat"},
        {{"config0012.dat", "!config0020.dat", "config0030.dat/", "config9999.dat", ".config0040.dat"}, 12,
         "data\\config0012.dat"},
        {{"config7.dat", "config0007.dat"}, 7, "data\\config0007.dat"},  // a tie: the first in name order
        {{"config0001.dat", "config0009.dat", "CONFIG0004.DAT"}, 9, "data\\config0009.dat"},
        {{"Config0050.Dat", "config0049.dat"}, 50, "data\\Config0050.Dat"},
        {{"configx12.dat", "config12.txt", "bkeep0099.dat", "config.dat", "config-3.dat", "config 4.dat"}, -1, ""},
        {{"config9998.dat", "config10000.dat"}, 9998, "data\\config9998.dat"},
    };
    for (const Case& c : cases) {
        fs::remove_all("data");
        fs::create_directory("data");
        for (const std::string& name : c.files) {
            // The ordinary files hold just four bytes, which shows that the search accepts a file
            // once it is not empty. Whether it is long enough for its kind is decided later, by
            // the load.
            if (name.back() == '/') fs::create_directory("data/" + name.substr(0, name.size() - 1));
            else if (name[0] == '!') writeBytes("data/" + name.substr(1), {});
            else writeBytes("data/" + name, Bytes(4, 1));
        }
        std::string path = "untouched";
        EXPECT_EQ(findNewestNumberedFile("data", "config", "dat", path), c.number) << c.files[0];
        EXPECT_EQ(path, c.number < 0 ? "untouched" : c.path) << c.files[0];
    }
    // A missing folder gives the same answer as one without a matching name: -1, with the caller's
    // path left as it was.
    fs::remove_all("data");
    std::string path = "untouched";
    EXPECT_EQ(findNewestNumberedFile("data", "config", "dat", path), -1);
    EXPECT_EQ(path, "untouched");
}

TEST_F(SettingsFilesTest, ASaveRewritesTheNumberReadAndMovesOnOnlyWhenItCannot) {
    const SettingsEnvironment e = wideMachine();
    fs::create_directory("data");
    writeBytes("data/config0003.dat", configWith(e, nullptr));
    // The languages differ, 0 in the older file and 2 in the newer, so the value loaded tells
    // which one was chosen.
    writeBytes("data/config0012.dat", configWith(e, [](Bytes& b) { setInt32(b, 88, 2); }));
    ASSERT_TRUE(loadSettingsFiles(e));
    EXPECT_EQ(settings.language, 2);
    EXPECT_EQ(configFileNumber, 12);

    settings.language = 6;
    ASSERT_TRUE(saveSettingsFiles(settings, 2));
    EXPECT_EQ(int32At(readBytes("data/config0012.dat"), 88), 6);
    EXPECT_FALSE(fs::exists("data/config0013.dat"));

    // A read-only file refuses the write for every account.
    fs::permissions("data/config0012.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    settings.language = 7;
    ASSERT_TRUE(saveSettingsFiles(settings, 2));
    EXPECT_EQ(configFileNumber, 13);
    EXPECT_EQ(int32At(readBytes("data/config0012.dat"), 88), 6);
    EXPECT_EQ(int32At(readBytes("data/config0013.dat"), 88), 7);
    // 13 is now the highest number, so the next load prefers the new file over the read-only one,
    // and the player's last change is kept.
    ASSERT_TRUE(loadSettingsFiles(e));
    EXPECT_EQ(settings.language, 7);
}

TEST_F(SettingsFilesTest, EightNumbersAreTriedWhenTheCurrentOnesCannotBeWritten) {
    fs::create_directory("data");
    // A folder carrying the name of a config file cannot be written as a file, which blocks that
    // number on any system. With 0 to 2 blocked, the save starting at 0 succeeds at its fourth
    // try, number 3.
    for (int n = 0; n < 3; ++n) fs::create_directory("data/config000" + std::to_string(n) + ".dat");
    Settings s{};
    resetSettings(s, wideMachine());
    ASSERT_TRUE(saveSettingsFiles(s, 2));
    EXPECT_EQ(configFileNumber, 3);
    EXPECT_EQ(fs::file_size("data/config0003.dat"), CONFIG_FILE_SIZE);

    // All eight tries blocked: false, and the number stays.
    fs::remove("data/config0003.dat");
    // The tries start at the current number 3, so the blocked names 3 to 10 use up all eight.
    // Number 11 is free but must not be reached, which fixes the limit at exactly eight. The
    // shorter padding for 10 keeps the names at four digits.
    for (int n = 3; n < 11; ++n) fs::create_directory("data/config" + std::string(n < 10 ? "000" : "00") + std::to_string(n) + ".dat");
    EXPECT_FALSE(saveSettingsFiles(s, 2));
    EXPECT_EQ(configFileNumber, 3);
    EXPECT_FALSE(fs::exists("data/config0011.dat"));

    statisticsFileNumber = 0;
    // Here 0 to 6 are blocked, so the eighth and last try, number 7, is the one that succeeds.
    for (int n = 0; n < 7; ++n) fs::create_directory("data/bkeep000" + std::to_string(n) + ".dat");
    ASSERT_TRUE(savePlayRecordFile(s));
    EXPECT_EQ(statisticsFileNumber, 7);
    EXPECT_EQ(fs::file_size("data/bkeep0007.dat"), STATISTICS_FILE_SIZE);
}

// At the top of the number range (9999 is never read) a save has nowhere to
// go but 9998: it rewrites a good 9998 and fails, writing nothing, when 9998
// is damaged or cannot be written. No save wraps to a lower number, which
// would not be the highest.
TEST_F(SettingsFilesTest, AtTheTopNumberADamagedFileIsNeverOverwritten) {
    const SettingsEnvironment e = wideMachine();
    struct Case {
        const char* what;
        Bytes file9998;
        bool readOnly;
        // 9999 stands for having no number left. The search never reads a file 9999, so a save
        // there would be lost to the next load; it fails instead, and the damaged 9998 remains.
        int numberAfterLoad;
        bool saved;
    };
    Bytes cut = configWith(e, nullptr);
    cut.resize(100);
    const Case cases[] = {
        {"a good file", configWith(e, nullptr), false, 9998, true},
        {"a window block refused whole", configWith(e, [](Bytes& b) { setInt32(b, 948, 50); }), false, 9998, true},
        {"a short file", cut, false, 9999, false},
        {"a value out of range", configWith(e, [](Bytes& b) { setInt32(b, 88, 9); }), false, 9999, false},
        {"a read-only good file", configWith(e, nullptr), true, 9998, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all("data");
        fs::create_directory("data");
        writeBytes("data/config0012.dat", configWith(e, nullptr));
        writeBytes("data/config9998.dat", c.file9998);
        // The permission is set before the load, which needs only to read. The number therefore
        // stays 9998 and the failure comes from the save.
        if (c.readOnly) fs::permissions("data/config9998.dat", fs::perms::owner_read);
        settings = Settings{};
        loadSettingsFiles(e);
        EXPECT_EQ(configFileNumber, c.numberAfterLoad);

        settings.language = 4;
        EXPECT_EQ(saveSettingsFiles(settings, e.joypadCount), c.saved);
        EXPECT_EQ(configFileNumber, c.numberAfterLoad) << "the number stays";
        if (!c.saved) {
            EXPECT_EQ(readBytes("data/config9998.dat"), c.file9998) << "kept as it was";
        }
        // rfind with position 0 matches only at the start of the name, so this counts the config
        // files and leaves out the keyboard file, which a save may also write. The two expected
        // are 0012 and 9998.
        int configFiles = 0;
        for (const auto& entry : fs::directory_iterator("data"))
            configFiles += entry.path().filename().string().rfind("config", 0) == 0;
        EXPECT_EQ(configFiles, 2) << "neither 9999 nor a lower number is written";
        EXPECT_EQ(readBytes("data/config0012.dat"), configWith(e, nullptr));

        // The next load still finds 9998, and takes the save when there was one.
        fs::permissions("data/config9998.dat", fs::perms::owner_all);
        // With the record cleared, language 4 can only come from the disk. The files before the
        // save hold 0, or 9 in the damaged case, so finding 4 is proof that the save arrived.
        settings = Settings{};
        loadSettingsFiles(e);
        EXPECT_EQ(settings.language == 4, c.saved);
    }

    // The statistics file follows the same rule.
    fs::remove_all("data");
    fs::create_directory("data");
    const Bytes shortStatistics(STATISTICS_FILE_SIZE - 1, 0x33);
    writeBytes("data/bkeep9998.dat", shortStatistics);
    Settings s{};
    EXPECT_FALSE(loadPlayRecordFile(s));
    EXPECT_EQ(statisticsFileNumber, 9999);
    EXPECT_FALSE(savePlayRecordFile(s));
    EXPECT_EQ(readBytes("data/bkeep9998.dat"), shortStatistics);
    EXPECT_FALSE(fs::exists("data/bkeep9999.dat"));
}

TEST_F(SettingsFilesTest, AReadOnlyDataFolderFailsTheSaveAndKeepsTheOldFiles) {
    Settings s{};
    resetSettings(s, wideMachine());
    ASSERT_TRUE(saveSettingsFiles(s, 2));
    ASSERT_TRUE(savePlayRecordFile(s));
    const Bytes config = readBytes("data/config0000.dat");
    const Bytes keys = readBytes("data/keyboardSetting.dat");
    const Bytes statistics = readBytes("data/bkeep0000.dat");

    // The files stay writable themselves; what the folder refuses is creating or replacing an
    // entry. The save must report this and not fall back to writing in place, and the number does
    // not move on because the next one would be in the same folder. Execute permission is kept so
    // that the folder can still be entered.
    fs::permissions("data", fs::perms::owner_read | fs::perms::owner_exec);
    // One value changes for each of the three files, so any file that was written in spite of the
    // failure would differ from its copy.
    s.language = 3;
    s.keyCodes[KEY_ACTION_UP][0] = 30;
    s.playStatistics.launchCount = 99;
    EXPECT_FALSE(saveSettingsFiles(s, 2));
    EXPECT_FALSE(savePlayRecordFile(s));
    EXPECT_EQ(configFileNumber, 0);
    EXPECT_EQ(statisticsFileNumber, 0);
    fs::permissions("data", fs::perms::owner_all);

    EXPECT_EQ(readBytes("data/config0000.dat"), config);
    EXPECT_EQ(readBytes("data/keyboardSetting.dat"), keys);
    EXPECT_EQ(readBytes("data/bkeep0000.dat"), statistics);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("data")) ++entries;
    EXPECT_EQ(entries, 3);  // no temporary file left behind
}

TEST_F(SettingsFilesTest, ALostKeyboardFileIsReportedAsAFailedSave) {
    fs::create_directory("data");
    // The keyboard file has no number and so no other name to try. A true result from the save
    // means both files were written; false does not mean that the config file is missing.
    fs::create_directory("data/keyboardSetting.dat");
    Settings s{};
    resetSettings(s, wideMachine());
    EXPECT_FALSE(saveSettingsFiles(s, 2));
    EXPECT_TRUE(fs::exists("data/config0000.dat"));  // the config file is still written
}

TEST_F(SettingsFilesTest, TheDataFolderIsCreatedBeforeWriting) {
    Settings s{};
    resetSettings(s, wideMachine());
    ASSERT_FALSE(fs::exists("data"));
    ASSERT_TRUE(savePlayRecordFile(s));
    EXPECT_TRUE(fs::is_directory("data"));
    // An upper-case folder on disk is the same folder.
    fs::remove_all("data");
    fs::create_directory("DATA");
    // Names are matched without regard to case, so the save has to find DATA and not create a
    // second folder beside it. The check that "data" does not exist only holds on a file system
    // that tells the two spellings apart.
    ASSERT_TRUE(saveSettingsFiles(s, 2));
    EXPECT_TRUE(fs::exists("DATA/config0000.dat"));
    EXPECT_FALSE(fs::exists("data"));
    // The extra byte lets a file longer than expected show itself: the count would be one too
    // high, where a buffer of the exact size could not tell.
    std::uint8_t image[CONFIG_FILE_SIZE + 1];
    EXPECT_EQ(readWholeFile("data\\CONFIG0000.Dat", image, sizeof image), static_cast<long long>(CONFIG_FILE_SIZE));
    EXPECT_EQ(readWholeFile("data\\config0001.dat", image, sizeof image), -1);
    EXPECT_EQ(readWholeFile("data", image, sizeof image), -1);  // a folder is not a file
}

// ---- the statistics file ---------------------------------------------------

TEST_F(SettingsFilesTest, StatisticsAreStoredByteForByteAtTheirOffsets) {
    Settings s{};
    PlayStatistics& st = s.playStatistics;
    st.launchCount = 3;
    st.mainLoopFrames = 1234567;
    st.inGameFrames = -5;
    st.extraModeAvailability = -1;
    st.stage1StartCounts[5] = 9;
    st.restartCounts[2] = 4;
    st.lifetimeStarCount = 3000001;
    st.block100[0] = 0x11;
    st.arcadeBestProgress[7].words[0] = 42;
    st.noviceBestProgress[34].words[159] = -2;
    st.rest[2679] = 0xAB;
    ASSERT_TRUE(savePlayRecordFile(s));

    const Bytes b = readBytes("data/bkeep0000.dat");
    ASSERT_EQ(b.size(), STATISTICS_FILE_SIZE);
    EXPECT_EQ(int32At(b, 0), 3);
    EXPECT_EQ(int32At(b, 12), 1234567);
    EXPECT_EQ(int32At(b, 16), -5);
    EXPECT_EQ(int32At(b, 24), -1);
    EXPECT_EQ(int32At(b, 28 + 4 * 5), 9);
    EXPECT_EQ(int32At(b, 60 + 4 * 2), 4);
    EXPECT_EQ(int32At(b, 96), 3000001);
    EXPECT_EQ(b[100], 0x11);
    // Both progress tables have 35 entries of 160 words, 320 bytes each: 2496 + 35 * 320 = 13696,
    // where the second begins. Entry 34, word 159 lies at 13696 + 10880 + 318 = 24894, the last
    // word before the remaining 2680 bytes, which start at 24896 and end with byte 27575.
    EXPECT_EQ(int16At(b, 2496 + 320 * 7), 42);
    EXPECT_EQ(int16At(b, 13696 + 320 * 34 + 318), -2);
    EXPECT_EQ(b[27575], 0xAB);

    Settings loaded{};
    ASSERT_TRUE(loadPlayRecordFile(loaded));
    EXPECT_EQ(statisticsFileNumber, 0);
    // Building the image again from the loaded record compares the whole file at once, so a byte
    // that the load dropped is found even where no field was checked above.
    std::uint8_t again[STATISTICS_FILE_SIZE];
    buildStatisticsImage(again, loaded.playStatistics);
    EXPECT_EQ(Bytes(again, again + STATISTICS_FILE_SIZE), b);
}

TEST_F(SettingsFilesTest, AMissingOrShortStatisticsFileMarksThreeWordsOnly) {
    // The two counts are set beforehand to show that a failed load leaves them alone and does not
    // clear the statistics.
    Settings s{};
    s.playStatistics.launchCount = 7;
    s.playStatistics.lifetimeStarCount = 12;
    EXPECT_FALSE(loadPlayRecordFile(s));
    EXPECT_EQ(statisticsFileNumber, 0);
    EXPECT_EQ(s.playStatistics.word20, -1);
    EXPECT_EQ(s.playStatistics.extraModeAvailability, 1);
    EXPECT_EQ(s.playStatistics.word92, 3);
    EXPECT_EQ(s.playStatistics.launchCount, 7);

    fs::create_directory("data");
    // As with the config files, a short file is not overwritten: the number moves on from 4 to 5.
    writeBytes("data/bkeep0004.dat", Bytes(STATISTICS_FILE_SIZE - 1, 0x22));
    EXPECT_FALSE(loadPlayRecordFile(s));
    EXPECT_EQ(statisticsFileNumber, 5);
    EXPECT_EQ(s.playStatistics.launchCount, 7);
    EXPECT_EQ(s.playStatistics.lifetimeStarCount, 12);
}

// ---- defaults that depend on the machine -----------------------------------

TEST_F(SettingsFilesTest, TheModeListKeepsOneFastTrueColourModePerSize) {
    SettingsEnvironment e = wideMachine();
    // The 16-bit mode and the 59 Hz mode are left out. Of several good modes with one size the
    // first offered is kept, not the fastest: 640 x 480 stays at 60 although 120 follows, and 1280
    // x 768 has 75 because it came first. The result is sorted by width, then height.
    e.offeredModes = {{1280, 768, 16, 60}, {1280, 768, 32, 75}, {1280, 768, 32, 60}, {800, 600, 32, 59},
                      {640, 480, 32, 60},  {1280, 720, 32, 60}, {1024, 768, 32, 60}, {640, 480, 32, 120}};
    Settings s{};
    resetSettings(s, e);
    ASSERT_EQ(s.displayModes.size(), 4u);
    const int expected[4][3] = {{640, 480, 60}, {1024, 768, 60}, {1280, 720, 60}, {1280, 768, 75}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.displayModes[i].width, expected[i][0]);
        EXPECT_EQ(s.displayModes[i].height, expected[i][1]);
        EXPECT_EQ(s.displayModes[i].refreshRate, expected[i][2]);
    }
    EXPECT_EQ(s.displayModeIndex, 3);

    struct Case {
        std::vector<DisplayModeEntry> modes;
        int index;
    };
    // Without 1280 x 768 the default is the first mode 1280 wide. The first list sorts to 800,
    // 1280 x 720, 1280 x 1024 and 1920, which gives index 1. With no such width, or no modes at
    // all, it is 0.
    const Case cases[] = {
        {{{1280, 1024, 32, 60}, {800, 600, 32, 60}, {1280, 720, 32, 60}, {1920, 1080, 32, 60}}, 1},  // the first 1280 wide
        {{{800, 600, 32, 60}, {1920, 1080, 32, 60}}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        Settings t{};
        e.offeredModes = c.modes;
        resetSettings(t, e);
        EXPECT_EQ(t.displayModeIndex, c.index);
    }
}

TEST_F(SettingsFilesTest, SizeClassAndLayoutFollowTheDesktop) {
    // Size classes 0 and 1 are the small and large size for a wide desktop, 2 and 3 the same for
    // an upright one. The large class needs both a desktop that is big enough and a matching mode.
    // The default layout depends only on the orientation: 3 for wide, 5 for upright.
    struct Case {
        int desktopWidth, desktopHeight;
        std::vector<DisplayModeEntry> modes;
        int sizeClass, layout;
    };
    const Case cases[] = {
        {1920, 1080, {{1280, 768, 32, 60}}, 1, 3},
        {1024, 768, {{1280, 768, 32, 60}}, 0, 3},       // a small desktop, whatever the modes
        {1920, 1080, {{1024, 768, 32, 60}}, 0, 3},      // no large mode
        {1080, 1920, {{1080, 1920, 32, 60}}, 3, 5},     // taller than wide
        {1080, 1920, {{1280, 768, 32, 60}}, 2, 5},      // no upright large mode
        {768, 1024, {{768, 1280, 32, 60}}, 2, 5},       // too short for the large upright size
    };
    for (const Case& c : cases) {
        SettingsEnvironment e = wideMachine();
        e.desktopWidth = c.desktopWidth;
        e.desktopHeight = c.desktopHeight;
        e.offeredModes = c.modes;
        Settings s{};
        resetSettings(s, e);
        EXPECT_EQ(s.sizeClass, c.sizeClass) << c.desktopWidth << "x" << c.desktopHeight;
        EXPECT_EQ(s.screenLayout, c.layout) << c.desktopWidth << "x" << c.desktopHeight;
    }
}

TEST_F(SettingsFilesTest, DefaultPadsFollowThePadCountOnceTheKitIsReady) {
    struct Case {
        bool ready;
        int pads;
        int first, second;
    };
    // The starting value 7 is not a default of any case, so it reveals whether the pads were set.
    // It survives only while the platform is not ready. Five pads still give 1 and 2, as there are
    // two players.
    const Case cases[] = {{true, 0, 0, 0}, {true, 1, 1, 0}, {true, 2, 1, 2}, {true, 5, 1, 2}, {false, 2, 7, 7}};
    for (const Case& c : cases) {
        SettingsEnvironment e = wideMachine();
        e.platformReady = c.ready;
        e.joypadCount = c.pads;
        Settings s{};
        s.joypadNumber[0] = 7;
        s.joypadNumber[1] = 7;
        resetSettings(s, e);
        EXPECT_EQ(s.joypadNumber[0], c.first) << c.pads;
        EXPECT_EQ(s.joypadNumber[1], c.second) << c.pads;
    }
}

TEST_F(SettingsFilesTest, DisplayPageHelpers) {
    Settings s{};
    resetSettings(s, wideMachine());
    // The pending values have to be copied from the current ones first. Settings{} leaves them at
    // zero while the size class is 1, so the comparison would otherwise report a change at once.
    s.pendingDisplay[PENDING_SIZE_CLASS] = s.sizeClass;
    s.pendingDisplay[PENDING_FULL_SCREEN] = s.fullScreen;
    s.pendingDisplay[PENDING_DISPLAY_MODE_INDEX] = s.displayModeIndex;
    s.pendingDisplay[PENDING_VSYNC] = s.vsync;
    EXPECT_FALSE(windowRectChanged(s));
    s.pendingDisplay[PENDING_VSYNC] = 0;
    EXPECT_TRUE(windowRectChanged(s));

    // Index 3 is the last of four modes and passes. Read as unsigned, -1 is larger than any index,
    // so it is set to the last mode, 3, and the result is false. With an empty list there is no
    // last mode and the index becomes 0.
    s.pendingDisplay[PENDING_DISPLAY_MODE_INDEX] = 3;
    EXPECT_TRUE(clampDisplayModeIndex(s));
    s.pendingDisplay[PENDING_DISPLAY_MODE_INDEX] = -1;  // compared unsigned
    EXPECT_FALSE(clampDisplayModeIndex(s));
    EXPECT_EQ(s.pendingDisplay[PENDING_DISPLAY_MODE_INDEX], 3);
    s.displayModes.clear();
    EXPECT_FALSE(clampDisplayModeIndex(s));
    EXPECT_EQ(s.pendingDisplay[PENDING_DISPLAY_MODE_INDEX], 0);

    for (int layout = 0; layout < 6; ++layout) {
        s.screenLayout = layout;
        EXPECT_EQ(isVerticalLayout(s), layout == 1 || layout == 2 || layout == 4 || layout == 5);
    }
}

TEST_F(SettingsFilesTest, TheEmptyModeListNeverIndexesOutOfRange) {
    clearDisplayModeList();
    // Any caller may ask for an entry, so an empty list answers with 640 x 480. Once the list is
    // filled, an index too high gives the last mode and a negative one the first, unlike the
    // pending index above, where -1 ends at the last.
    const DisplayModeEntry none = displayModeEntryAt(5);
    EXPECT_EQ(none.width, 640);
    EXPECT_EQ(none.height, 480);
    resetSettings(settings, wideMachine());
    EXPECT_EQ(displayModeEntryAt(99).width, 1920);
    EXPECT_EQ(displayModeEntryAt(-3).width, 640);
}

TEST_F(SettingsFilesTest, StageMusicChoiceByGameMode) {
    Settings s{};
    resetSettings(s, wideMachine());
    // This differs from the default 0, so the first case shows that the stored choice is used. The
    // arranged soundtrack overrides it and gives 0 for the same stage.
    s.stageMusicChoice[0][1] = 1;  // ORIGINAL stage 2
    struct Case {
        int mode, stage, arranged, expected;
    };
    // -1 is the answer when there is no choice to make: game mode 3, or a stage outside 1 to 5.
    // Stages count from 1, so stage 2 reads column 1.
    const Case cases[] = {{1, 2, 0, 1}, {0, 2, 0, 0}, {2, 2, 0, 1}, {3, 2, 0, -1}, {1, 2, 1, 0},
                          {2, 5, 0, 1}, {0, 0, 0, -1}, {0, 6, 0, -1}};
    for (const Case& c : cases) {
        // The game mode is not a parameter of settingForGameMode but is taken from the global
        // session, so it has to be set before each call.
        playSession.gameMode = static_cast<GameMode>(c.mode);
        s.arrangedSoundtrack = c.arranged;
        EXPECT_EQ(settingForGameMode(s, c.stage), c.expected) << c.mode << " " << c.stage;
    }
}

}  // namespace
