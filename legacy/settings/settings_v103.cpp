// The 1.03 settings read: the defaults, the 960-byte settings file by its
// offsets, the window block, the version-103 block and the key file.
#include "legacy/settings/settings.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "platform/files.hpp"

// Fills a record of the 1.03 shape from the settings and key files and copies it into the game's
// settings. loadSettingsFilesV103 starts from the defaults, then lays the file's blocks over them:
// first the fields read unconditionally, then the window block if it is valid as a whole, and only
// after that the version-103 block. The key file comes last and is read through the game's record,
// whose key codes are then copied back. Without a whole settings file the defaults alone are
// copied.
SettingsV103 settingsV103{};

namespace {

// Offsets of the settings file (the layout the game writes).
constexpr std::size_t RULE_WORDS = 0x00;
constexpr std::size_t EFFECT_VOLUME = 0x14;
constexpr std::size_t MUSIC_VOLUME = 0x18;
constexpr std::size_t STAGE_MUSIC = 0x1c;  // 3 rows of 5
constexpr std::size_t LANGUAGE = 0x58;
constexpr std::size_t VIBRATION = 0x5c;
constexpr std::size_t SCREEN_LAYOUT = 0x60;
constexpr std::size_t VERSION_WORD = 0x64;
constexpr std::size_t BUTTON_MASKS = 0x68;
constexpr std::size_t TRAINING = 0xa0;
constexpr std::size_t TRAINING_SLOT = 0x398;
constexpr std::size_t MEDAL_WORD = 0x39c;
constexpr std::size_t KEPT_FLAG_A = 0x3a0;
constexpr std::size_t KEPT_FLAG_B = 0x3a1;
constexpr std::size_t SIZE_CLASS = 0x3a4;
constexpr std::size_t FULL_SCREEN = 0x3a5;
constexpr std::size_t DISPLAY_MODE = 0x3a6;
constexpr std::size_t SCALING_FILTER = 0x3a7;
constexpr std::size_t JOYPAD_1P = 0x3a8;
constexpr std::size_t JOYPAD_2P = 0x3a9;
constexpr std::size_t FPS_FLAGS = 0x3aa;
constexpr std::size_t JOYPAD_COUNT = 0x3ab;
constexpr std::size_t WINDOW = 0x3b0;  // width, height, x, y
// The window block's four words must end with the file, 0x3b0 + 16 = 960, so the read at WINDOW +
// 12 stays inside the image.
static_assert(WINDOW + 16 == CONFIG_FILE_SIZE);
// Ties the training table to the file: records and fields must fill exactly the 760 bytes from
// 0xa0 to 0x398, or the offsets after it would be wrong.
static_assert(TRAINING + TRAINING_RECORD_COUNT * TRAINING_FIELD_COUNT * 4 == TRAINING_SLOT);

// Builds a little-endian word byte by byte, so neither alignment nor the host's byte order
// matters. The shifts are done unsigned because a high byte of 0x80 or more would not fit a signed
// int; bytes fe ff ff ff give -2. The caller has to keep at + 3 inside the image.
std::int32_t word(const std::uint8_t* image, std::size_t at) {
    const std::uint32_t v = static_cast<std::uint32_t>(image[at]) | static_cast<std::uint32_t>(image[at + 1]) << 8 |
                            static_cast<std::uint32_t>(image[at + 2]) << 16 |
                            static_cast<std::uint32_t>(image[at + 3]) << 24;
    return static_cast<std::int32_t>(v);
}

bool within(std::int32_t v, int low, int high) { return v >= low && v <= high; }

bool desktopUpright(const SettingsEnvironment& environment) {
    return environment.desktopHeight > environment.desktopWidth;
}

// Counterpart of copySettingsV103IntoGame: a field added to the record has to be added to both.
// The window fields go by other names in the game, stretchX and stretchY for the size, moveX and
// moveY for the position.
void takeFromGame(const Settings& s, SettingsV103& r) {
    r.worldDrawStyle = s.worldDrawStyle;
    r.starFadeLevel = s.starFadeLevel;
    r.starDrawStyle = s.starDrawStyle;
    r.soundEffectVolumeLevel = s.soundEffectVolumeLevel;
    r.musicVolumeLevel = s.musicVolumeLevel;
    r.scoreDisplayStyle = s.scoreDisplayStyle;
    r.language = s.language;
    r.vibrationOn = s.vibrationOn;
    r.screenLayout = s.screenLayout;
    std::copy(std::begin(s.headerMasks), std::end(s.headerMasks), r.headerMasks);
    std::copy(std::begin(s.ruleWords), std::end(s.ruleWords), r.ruleWords);
    r.keptFlagA = s.keptFlagA;
    r.keptFlagB = s.keptFlagB;
    r.configLoaded = s.configLoaded;
    std::memcpy(r.stageMusicChoice, s.stageMusicChoice, sizeof r.stageMusicChoice);
    r.medalDisplay = s.medalDisplay;
    std::memcpy(r.buttonMasks, s.buttonMasks, sizeof r.buttonMasks);
    r.sizeClass = s.sizeClass;
    r.fullScreen = s.fullScreen;
    r.displayModeIndex = s.displayModeIndex;
    r.windowWidth = s.stretchX;
    r.windowHeight = s.stretchY;
    r.windowX = s.moveX;
    r.windowY = s.moveY;
    r.scalingFilter = s.scalingFilter;
    r.joypadNumber[0] = s.joypadNumber[0];
    r.joypadNumber[1] = s.joypadNumber[1];
    r.showFps = s.showFps;
    r.showFpsGauge = s.showFpsGauge;
    r.savedJoypadCount = s.savedJoypadCount;
    std::memcpy(r.keyCodes, s.keyCodes, sizeof r.keyCodes);
}

// The window block is taken whole or not at all.
bool windowBlockValid(const std::uint8_t* image) {
    // The display mode is tested as a signed byte, so 0x80 and above count as negative and refuse
    // the block. The limits are inclusive: a width of 100 passes, while 99 refuses everything in
    // the block, the screen layout included.
    return image[SIZE_CLASS] <= 3 && image[FULL_SCREEN] <= 1 && static_cast<std::int8_t>(image[DISPLAY_MODE]) >= 0 &&
           within(word(image, WINDOW), 100, 2000) && within(word(image, WINDOW + 4), 100, 2000) &&
           within(word(image, WINDOW + 8), -2000, 2000) && within(word(image, WINDOW + 12), -2000, 2000) &&
           image[SCALING_FILTER] <= 1;
}

void takeWindowBlock(const std::uint8_t* image, SettingsV103& r, const Settings& game) {
    r.sizeClass = image[SIZE_CLASS];
    r.fullScreen = image[FULL_SCREEN];
    r.displayModeIndex = static_cast<std::int8_t>(image[DISPLAY_MODE]);
    r.scalingFilter = image[SCALING_FILTER];
    r.windowWidth = word(image, WINDOW);
    r.windowHeight = word(image, WINDOW + 4);
    r.windowX = word(image, WINDOW + 8);
    r.windowY = word(image, WINDOW + 12);
    // A layout the program has no drawing for keeps the default.
    const std::int32_t layout = word(image, SCREEN_LAYOUT);
    if (within(layout, 0, 5)) r.screenLayout = layout;
    // Another monitor: its list lacks the mode. The full-screen flag stays as read.
    if (r.displayModeIndex >= static_cast<int>(game.displayModes.size())) r.displayModeIndex = 0;
}

void takeVersion103Block(const std::uint8_t* image, SettingsV103& r, const SettingsEnvironment& environment) {
    // Two flags share one byte as decimal digits: 1 shows the rate alone, 10 the gauge alone, 11
    // both.
    const std::int8_t fps = static_cast<std::int8_t>(image[FPS_FLAGS]);
    r.showFps = fps % 10 != 0;
    r.showFpsGauge = fps / 10 != 0;
    r.savedJoypadCount = image[JOYPAD_COUNT];
    // Without a ready platform the pad count is not compared; both numbers become 0 and the saved
    // ones are left unread.
    if (!environment.platformReady) {
        r.joypadNumber[0] = 0;
        r.joypadNumber[1] = 0;
        return;
    }
    // The saved numbers are taken only when as many pads are connected as were saved; otherwise
    // they could name other devices.
    if (environment.joypadCount != image[JOYPAD_COUNT]) return;
    // A pad number beyond the connected pads keeps the default.
    const int pads[2] = {image[JOYPAD_1P], image[JOYPAD_2P]};
    for (int p = 0; p < 2; ++p)
        if (pads[p] <= environment.joypadCount) r.joypadNumber[p] = static_cast<std::uint8_t>(pads[p]);
}

// These fields depend on neither the window block nor the file's version. The training values go
// to the caller's array, but trainingSlot is set directly.
void takeAlwaysRead(const std::uint8_t* image, SettingsV103& r, int (&training)[TRAINING_RECORD_COUNT][TRAINING_FIELD_COUNT]) {
    for (int i = 0; i < 5; ++i) r.ruleWords[i] = word(image, RULE_WORDS + 4 * i);
    r.soundEffectVolumeLevel = word(image, EFFECT_VOLUME);
    r.musicVolumeLevel = word(image, MUSIC_VOLUME);
    // Stored row by row: row 1, stage 2 is word 7, at 0x1c + 28 = 0x38.
    for (int row = 0; row < 3; ++row)
        for (int stage = 0; stage < 5; ++stage) r.stageMusicChoice[row][stage] = word(image, STAGE_MUSIC + 4 * (5 * row + stage));
    // Every per-language table here has seven rows: another language reads as English.
    const std::int32_t language = word(image, LANGUAGE);
    r.language = within(language, 0, LANGUAGE_COUNT_V103 - 1) ? language : 0;
    r.vibrationOn = image[VIBRATION];
    // Eight bytes per action, one word for each of two players: action 1 with player index 1 is at
    // 0x68 + 8 + 4 = 0x74.
    for (int action = 0; action < BUTTON_ACTION_COUNT; ++action)
        for (int player = 0; player < PLAYER_COUNT; ++player)
            r.buttonMasks[action][player] = word(image, BUTTON_MASKS + 8 * action + 4 * player);
    for (int record = 0; record < TRAINING_RECORD_COUNT; ++record)
        for (int field = 0; field < TRAINING_FIELD_COUNT; ++field)
            training[record][field] = word(image, TRAINING + 4 * (TRAINING_FIELD_COUNT * record + field));
    const std::int32_t slot = word(image, TRAINING_SLOT);
    trainingSlot = within(slot, 0, TRAINING_RECORD_COUNT - 1) ? slot : 0;
    r.medalDisplay = word(image, MEDAL_WORD);  // the whole word, whatever the game packs into it
    // Only a byte of exactly 1 counts as set; a 2 reads as off.
    r.keptFlagA = image[KEPT_FLAG_A] == 1;
    r.keptFlagB = image[KEPT_FLAG_B] == 1;
}

bool loadGameFormSettings() { return loadSettingsFilesV103(); }
bool writeNothing(Settings&) { return false; }

}  // namespace

const SettingsCodec LEGACY_SETTINGS_CODEC = {"config and key files, read by the 1.03 rules, never written",
                                             loadGameFormSettings, writeNothing};

void resetSettingsV103(SettingsV103& r, const SettingsEnvironment& environment) {
    // The game's steps and values, its display-mode list and input masks.
    resetSettings(settings, environment);
    // resetSettings has to run first, as it fills the record copied here. The size class chosen
    // below is set in r alone and reaches the game's settings through copySettingsV103IntoGame.
    takeFromGame(settings, r);
    // Without the demotion of the large size class on a small desktop.
    r.sizeClass = desktopUpright(environment) ? 3 : 1;
}

void copySettingsV103IntoGame(const SettingsV103& r, Settings& s) {
    s.worldDrawStyle = r.worldDrawStyle;
    s.starFadeLevel = r.starFadeLevel;
    s.starDrawStyle = r.starDrawStyle;
    s.soundEffectVolumeLevel = r.soundEffectVolumeLevel;
    s.musicVolumeLevel = r.musicVolumeLevel;
    s.scoreDisplayStyle = r.scoreDisplayStyle;
    s.language = r.language;
    s.vibrationOn = r.vibrationOn;
    s.screenLayout = r.screenLayout;
    std::copy(std::begin(r.headerMasks), std::end(r.headerMasks), s.headerMasks);
    std::copy(std::begin(r.ruleWords), std::end(r.ruleWords), s.ruleWords);
    s.keptFlagA = r.keptFlagA;
    s.keptFlagB = r.keptFlagB;
    s.configLoaded = r.configLoaded;
    std::memcpy(s.stageMusicChoice, r.stageMusicChoice, sizeof s.stageMusicChoice);
    s.medalDisplay = r.medalDisplay;
    s.keyInputDisplay = 0;
    s.arrangedSoundtrack = 0;
    std::memcpy(s.buttonMasks, r.buttonMasks, sizeof s.buttonMasks);
    s.sizeClass = r.sizeClass;
    s.fullScreen = r.fullScreen;
    s.displayModeIndex = r.displayModeIndex;
    s.vsync = 1;
    // The pending choices get the same values as the active ones, so that the two agree after a
    // load.
    s.pendingDisplay[PENDING_SIZE_CLASS] = r.sizeClass;
    s.pendingDisplay[PENDING_FULL_SCREEN] = r.fullScreen;
    s.pendingDisplay[PENDING_DISPLAY_MODE_INDEX] = r.displayModeIndex;
    s.pendingDisplay[PENDING_VSYNC] = 1;
    s.stretchX = r.windowWidth;
    s.stretchY = r.windowHeight;
    s.moveX = r.windowX;
    s.moveY = r.windowY;
    s.scalingFilter = r.scalingFilter;
    s.joypadNumber[0] = r.joypadNumber[0];
    s.joypadNumber[1] = r.joypadNumber[1];
    s.showFps = r.showFps;
    s.showFpsGauge = r.showFpsGauge;
    s.savedJoypadCount = r.savedJoypadCount;
    std::memcpy(s.keyCodes, r.keyCodes, sizeof s.keyCodes);
}

bool loadSettingsFilesV103(const SettingsEnvironment& environment) {
    SettingsV103& r = settingsV103;
    resetSettingsV103(r, environment);
    static int training[TRAINING_RECORD_COUNT][TRAINING_FIELD_COUNT];
    // Filled aside and copied to trainingSettings only once the settings file has been read whole.
    resetTrainingSettings(training);
    std::string path;
    const int number = findNewestNumberedFile(SETTINGS_FOLDER, CONFIG_FILE_STEM, SETTINGS_FILE_EXTENSION, path);
    std::uint8_t image[CONFIG_FILE_SIZE];
    // A short file counts like a missing one. If file 7 is short, configFileNumber becomes 8; if
    // it is read whole, the number is 7.
    if (number < 0 || readWholeFile(path.c_str(), image, sizeof image) != static_cast<long long>(sizeof image)) {
        // The defaults stay, and the key file is not read.
        configFileNumber = number + 1;
        copySettingsV103IntoGame(r, settings);
        return false;
    }
    takeAlwaysRead(image, r, training);
    std::memcpy(trainingSettings, training, sizeof trainingSettings);
    const std::int32_t versionWord = word(image, VERSION_WORD);
    // The word holds version x 100 + panelType: 10301 gives panelType 1 and version 103.
    panelType = versionWord % 100;
    const int version = versionWord / 100;
    // A refused window block also keeps the version-103 block from being read, so the frame-rate
    // displays and pad numbers then keep their defaults.
    if (windowBlockValid(image)) {
        takeWindowBlock(image, r, settings);
        if (version == SETTINGS_VERSION_V103) takeVersion103Block(image, r, environment);
    }
    r.configLoaded = 1;
    configFileNumber = number;
    // Must precede the key file: readKeyboardSettingFile is given the game's settings, and copying
    // r afterwards would put the default key codes back over those it read.
    copySettingsV103IntoGame(r, settings);
    // The key file as the game reads it, and the masks into both input records.
    readKeyboardSettingFile(settings);
    std::memcpy(r.keyCodes, settings.keyCodes, sizeof r.keyCodes);
    copyButtonMasksToInput(settings);
    return true;
}

bool loadSettingsFilesV103() { return loadSettingsFilesV103(readSettingsEnvironment()); }

void applyDisplayModeV103(bool apply) { applyDisplayModeOf(false, apply, 32, false); }
