/*
 * Converts settings, key bindings and play statistics to and from fixed byte images and moves
 * those images to and from disk. A config load first resets the settings, so a refused value or
 * file leaves defaults standing, then passes values through one ConfigReading that notes repairs.
 * That note picks the file number the next save writes to, so a save builds on the load before it.
 * The load and save calls without an environment or pad count go through the active codec; the
 * overloads that take one do the work.
 */
#include "core/settings/settings.hpp"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/input/input.hpp"
#include "core/settings/settings_bytes.hpp"
#include "platform/files.hpp"
#include "platform/input.hpp"
#include "platform/kit.hpp"

namespace {

// Config file layout.
constexpr std::size_t CONFIG_RULE_WORDS = 0;            // 5 ints
constexpr std::size_t CONFIG_EFFECT_VOLUME = 20;
constexpr std::size_t CONFIG_MUSIC_VOLUME = 24;
constexpr std::size_t CONFIG_STAGE_MUSIC = 28;          // 3 rows of 5 ints
constexpr std::size_t CONFIG_LANGUAGE = 88;
constexpr std::size_t CONFIG_VIBRATION = 92;            // byte; 93-95 reserved
constexpr std::size_t CONFIG_SCREEN_LAYOUT = 96;
constexpr std::size_t CONFIG_VERSION_WORD = 100;        // 100 x version + panelType
constexpr std::size_t CONFIG_BUTTON_MASKS = 104;        // 7 actions x (1P, 2P)
constexpr std::size_t CONFIG_TRAINING = 160;            // 10 records of 19 ints
constexpr std::size_t CONFIG_TRAINING_SLOT = 920;
constexpr std::size_t CONFIG_PACKED_SWITCHES = 924;     // medal + 10 key input + 100 vsync + 1000 arranged
constexpr std::size_t CONFIG_KEPT_FLAG_A = 928;         // byte
constexpr std::size_t CONFIG_KEPT_FLAG_B = 929;         // byte; 930-931 reserved
constexpr std::size_t CONFIG_SIZE_CLASS = 932;          // byte
constexpr std::size_t CONFIG_FULL_SCREEN = 933;         // byte
constexpr std::size_t CONFIG_DISPLAY_MODE = 934;        // byte
constexpr std::size_t CONFIG_SCALING_FILTER = 935;      // byte
constexpr std::size_t CONFIG_JOYPAD_1P = 936;           // byte
constexpr std::size_t CONFIG_JOYPAD_2P = 937;           // byte
constexpr std::size_t CONFIG_FPS_FLAGS = 938;           // byte: 10 x gauge + fps
constexpr std::size_t CONFIG_JOYPAD_COUNT = 939;        // byte; 940-943 reserved
constexpr std::size_t CONFIG_STRETCH_X = 944;
constexpr std::size_t CONFIG_STRETCH_Y = 948;
constexpr std::size_t CONFIG_MOVE_X = 952;
constexpr std::size_t CONFIG_MOVE_Y = 956;

// These checks stop the build when a count or offset change would open a gap or an overlap: 28 +
// 15 x 4 = 88, 104 + 7 x 2 x 4 = 160, 160 + 10 x 19 x 4 = 920, and 956 + 4 = 960 closes the file.
static_assert(CONFIG_STAGE_MUSIC + 15 * 4 == CONFIG_LANGUAGE);
static_assert(CONFIG_BUTTON_MASKS + BUTTON_ACTION_COUNT * PLAYER_COUNT * 4 == CONFIG_TRAINING);
static_assert(CONFIG_TRAINING + TRAINING_RECORD_COUNT * TRAINING_FIELD_COUNT * 4 == CONFIG_TRAINING_SLOT);
static_assert(CONFIG_MOVE_Y + 4 == CONFIG_FILE_SIZE);
static_assert(KEY_ACTION_COUNT * PLAYER_COUNT * 4 == KEYBOARD_FILE_SIZE);

// Statistics file layout.
constexpr std::size_t STATS_LAUNCH_COUNT = 0;
constexpr std::size_t STATS_SPARE_WORDS = 4;            // 2 ints
constexpr std::size_t STATS_MAIN_LOOP_FRAMES = 12;
constexpr std::size_t STATS_IN_GAME_FRAMES = 16;
constexpr std::size_t STATS_WORD_20 = 20;
constexpr std::size_t STATS_EXTRA_MODE = 24;
constexpr std::size_t STATS_STAGE1_STARTS = 28;         // 8 ints
constexpr std::size_t STATS_RESTARTS = 60;              // 8 ints
constexpr std::size_t STATS_WORD_92 = 92;
constexpr std::size_t STATS_LIFETIME_STARS = 96;
constexpr std::size_t STATS_BLOCK_100 = 100;
constexpr std::size_t STATS_ARCADE_PROGRESS = 2496;     // 35 records of 320 bytes
constexpr std::size_t STATS_NOVICE_PROGRESS = 13696;
constexpr std::size_t STATS_REST = 24896;
// Progress words are stored as 16 bits each, hence the factor 2; at 320 bytes a record holds 160
// words.
constexpr std::size_t BEST_PROGRESS_RECORD_BYTES = BEST_PROGRESS_WORD_COUNT * 2;

// Ties the raw copies of block100 and rest to the layout: resizing either array moves a boundary
// and fails here. The two progress tables take 35 x 320 = 11200 bytes each, so 2496 leads to 13696
// and then to 24896.
static_assert(STATS_BLOCK_100 + sizeof(PlayStatistics::block100) == STATS_ARCADE_PROGRESS);
static_assert(STATS_ARCADE_PROGRESS + BEST_PROGRESS_RECORD_COUNT * BEST_PROGRESS_RECORD_BYTES == STATS_NOVICE_PROGRESS);
static_assert(STATS_NOVICE_PROGRESS + BEST_PROGRESS_RECORD_COUNT * BEST_PROGRESS_RECORD_BYTES == STATS_REST);
static_assert(STATS_REST + sizeof(PlayStatistics::rest) == STATISTICS_FILE_SIZE);

// The ranges the training menu can produce, per field of a record.
struct FieldRange {
    int low;
    int high;
};
// Both bounds are inclusive, and the rows stand in the order of the fields within a stored record.
// A row left out at the end would become {0, 0} and accept nothing but 0, so a new field needs its
// row here.
constexpr FieldRange TRAINING_FIELD_RANGES[TRAINING_FIELD_COUNT] = {
    {0, 1},    {0, 2},       {0, 4},      {1, 5},      {0, 3},       {0, 8},     {0, 4608},
    {0, 4608}, {0, 1},       {921, 4608}, {0, 2000000}, {0, 216000}, {0, 216000}, {0, 2000000},
    {1, 25000}, {0, 2},      {26, 1032},  {0, 128},    {1, 999},
};

// Keeps the low eight bits, so 300 becomes 44 and -1 becomes 255. The window bytes written through
// this are all refused on load when they read 255.
std::uint8_t lowByte(int value) { return static_cast<std::uint8_t>(value & 0xFF); }
// Holds a switch to one decimal digit so that it cannot carry into its neighbour in the packed
// word: 12 is stored as 9 instead of adding 1 to the tens.
int digit(int value) { return std::clamp(value, 0, 9); }

// ---- config: values a damaged or foreign file may hold are kept in range
// here, since later code indexes tables with them. Every value that had to be
// put back in range marks the file as damaged.

struct ConfigReading {
    // Set by any repair and not cleared again during a load, so one bad value is enough to move
    // the next save to a new file number.
    bool damaged = false;
    // `value` when it lies in low..high, else `fallback` (and the file is damaged).
    int within(std::int32_t value, int low, int high, int fallback) {
        if (value >= low && value <= high) return value;
        damaged = true;
        return fallback;
    }
    // The nearest bound serves as the fallback: a volume of 130 in 0..100 becomes 100 and marks
    // the file, while 100 itself passes unmarked.
    int clamped(std::int32_t value, int low, int high) { return within(value, low, high, std::clamp(value, low, high)); }
};

void takeButtonMasks(const std::uint8_t* image, Settings& s, ConfigReading& reading) {
    for (int action = 0; action < BUTTON_ACTION_COUNT; ++action) {
        for (int player = 0; player < PLAYER_COUNT; ++player) {
            // Actions are 8 bytes apart and the players 4 bytes within each: action 2 for 2P is
            // read at 104 + 16 + 4 = 124. buildConfigImage uses the same formula, so change both
            // together.
            const int mask = getInt32(image, CONFIG_BUTTON_MASKS + 8 * action + 4 * player);
            const bool refused = isNotSingleButtonMask(mask);
            reading.damaged = reading.damaged || refused;
            // Each mask is judged alone, so one bad entry leaves the others as stored. The default
            // depends on the action and is the same for both players.
            s.buttonMasks[action][player] = refused ? BUTTON_MASK_DEFAULTS[action] : mask;
        }
    }
}

void takeTrainingSettings(const std::uint8_t* image, ConfigReading& reading) {
    for (int r = 0; r < TRAINING_RECORD_COUNT; ++r) {
        int record[TRAINING_FIELD_COUNT];
        bool valid = true;
        for (int f = 0; f < TRAINING_FIELD_COUNT; ++f) {
            // Record 3, field 9 is read at 160 + 4 x (19 x 3 + 9) = 424 and must lie in 921..4608.
            // Reading goes on after a bad field; the record is then dropped as a whole.
            record[f] = getInt32(image, CONFIG_TRAINING + 4 * (TRAINING_FIELD_COUNT * r + f));
            valid = valid && record[f] >= TRAINING_FIELD_RANGES[f].low && record[f] <= TRAINING_FIELD_RANGES[f].high;
        }
        // A record is taken whole or not at all: its fields depend on each other.
        reading.damaged = reading.damaged || !valid;
        const int* source = valid ? record : TRAINING_RECORD_DEFAULTS;
        // The destination is the shared trainingSettings array, not the Settings object. Each
        // record is overwritten here, by the file's values or by the one default record.
        std::copy(source, source + TRAINING_FIELD_COUNT, trainingSettings[r]);
    }
}

void takePackedSwitches(std::int32_t packed, Settings& s, ConfigReading& reading) {
    if (packed < 0 || packed > 9999) {  // not a word this program writes: defaults stand
        reading.damaged = true;
        return;
    }
    // The digits are peeled off from the right: 1012 gives medal 2, key input 1, vsync 0 and
    // arranged 1. The vsync digit is provisional, since takeWindowBlock may replace it afterwards.
    s.medalDisplay = packed % 10;
    s.keyInputDisplay = (packed % 100) / 10;
    s.vsync = (packed % 1000) / 100;
    s.arrangedSoundtrack = packed / 1000;
}

// Checks without storing anything, so that takeWindowBlock can copy the fields once all of them
// have passed. The byte fields are unsigned and need just an upper bound. The screen layout is
// left out on purpose of this test: it is repaired on its own.
bool windowBlockValid(const std::uint8_t* image) {
    const auto within = [](std::int32_t v, int low, int high) { return v >= low && v <= high; };
    return image[CONFIG_SIZE_CLASS] <= 3 && image[CONFIG_FULL_SCREEN] <= 1 && image[CONFIG_DISPLAY_MODE] <= 127 &&
           within(getInt32(image, CONFIG_STRETCH_X), 100, 2000) && within(getInt32(image, CONFIG_STRETCH_Y), 100, 2000) &&
           within(getInt32(image, CONFIG_MOVE_X), -2000, 2000) && within(getInt32(image, CONFIG_MOVE_Y), -2000, 2000) &&
           image[CONFIG_SCALING_FILTER] <= 1;
}

void takeExtensionBlock(const std::uint8_t* image, int version, Settings& s, const SettingsEnvironment& environment,
                        ConfigReading& reading) {
    // The byte is 10 x gauge + fps, so 11 shows both, 10 the gauge alone and 1 the number alone.
    // Comparing with 0 instead of 1 keeps this working for negative values: 246 reads as -10,
    // which is gauge alone.
    const std::int8_t fpsFlags = static_cast<std::int8_t>(image[CONFIG_FPS_FLAGS]);
    s.showFps = fpsFlags % 10 != 0;
    s.showFpsGauge = fpsFlags / 10 != 0;
    s.savedJoypadCount = image[CONFIG_JOYPAD_COUNT];
    // Without a ready platform layer the pad count means nothing, so both players get pad number 0
    // and the stored numbers are not looked at.
    if (!environment.platformReady) {
        s.joypadNumber[0] = 0;
        s.joypadNumber[1] = 0;
    } else if (environment.joypadCount == image[CONFIG_JOYPAD_COUNT]) {
        // Reached when as many pads are connected as at the save. With another count the numbers
        // from the reset stay, and that is not damage.
        const int pad1 = image[CONFIG_JOYPAD_1P];
        const int pad2 = image[CONFIG_JOYPAD_2P];
        // Pad numbers beyond the connected pads keep the defaults.
        if (pad1 <= environment.joypadCount && pad2 <= environment.joypadCount) {
            // Both numbers are taken or neither. The count itself is allowed, so with two pads
            // connected 0, 1 and 2 pass, while a 3 for either player rejects the pair.
            s.joypadNumber[0] = static_cast<std::uint8_t>(pad1);
            s.joypadNumber[1] = static_cast<std::uint8_t>(pad2);
        } else {
            reading.damaged = true;
        }
    }
    // Version 103 files always get vsync on, whatever their packed word says; this works because
    // takePackedSwitches has already run.
    if (version == 103) s.vsync = 1;
}

// The window block is taken whole or not at all. A block refused whole is
// an ordinary outcome of the load, not damage: its defaults stand and the
// file keeps its number, like a mode index the monitor lacks.
void takeWindowBlock(const std::uint8_t* image, int version, Settings& s, const SettingsEnvironment& environment,
                     ConfigReading& reading) {
    // Leaving here also skips the screen layout and the extension block, and the vsync digit from
    // the packed word then stands for any version.
    if (!windowBlockValid(image)) return;
    s.scalingFilter = image[CONFIG_SCALING_FILTER];
    s.sizeClass = image[CONFIG_SIZE_CLASS];
    s.fullScreen = image[CONFIG_FULL_SCREEN];
    s.displayModeIndex = image[CONFIG_DISPLAY_MODE];
    s.stretchX = getInt32(image, CONFIG_STRETCH_X);
    s.stretchY = getInt32(image, CONFIG_STRETCH_Y);
    s.moveX = getInt32(image, CONFIG_MOVE_X);
    s.moveY = getInt32(image, CONFIG_MOVE_Y);
    // The fallback is the layout already in the settings, which the reset put there. Unlike a
    // refused window block, a layout outside 0..5 does mark the file as damaged.
    s.screenLayout = reading.within(getInt32(image, CONFIG_SCREEN_LAYOUT), 0, 5, s.screenLayout);
    // Another monitor, not damage: the index of a mode it lacks means window mode.
    if (s.displayModes.empty() || s.displayModeIndex >= static_cast<int>(s.displayModes.size())) {
        s.displayModeIndex = 0;
        s.fullScreen = 0;
    }
    // Bytes 936 to 939 are read for versions 103 to 106 alone. Any other version gets vsync on in
    // place of its packed digit, so raising PROGRAM_VERSION means raising this bound too, or new
    // files would lose these fields.
    if (version >= 103 && version <= 106) takeExtensionBlock(image, version, s, environment, reading);
    else s.vsync = 1;
}

// False when some value had to be put back in range.
bool takeConfigImage(const std::uint8_t* image, Settings& s, const SettingsEnvironment& environment) {
    ConfigReading reading;
    for (int i = 0; i < 5; ++i) s.ruleWords[i] = getInt32(image, CONFIG_RULE_WORDS + 4 * i);
    s.soundEffectVolumeLevel = reading.clamped(getInt32(image, CONFIG_EFFECT_VOLUME), 0, 100);
    s.musicVolumeLevel = reading.clamped(getInt32(image, CONFIG_MUSIC_VOLUME), 0, 100);
    // Row 2 falls back to 1 and the other rows to 0. The last entry, row 2 stage 4, lies at 28 + 4
    // x 14 = 84, just before the language at 88.
    for (int row = 0; row < 3; ++row)
        for (int stage = 0; stage < 5; ++stage)
            s.stageMusicChoice[row][stage] =  // 0 standard track, 1 the "UL-" one
                reading.within(getInt32(image, CONFIG_STAGE_MUSIC + 4 * (5 * row + stage)), 0, 1, row == 2 ? 1 : 0);
    s.language = reading.within(getInt32(image, CONFIG_LANGUAGE), 0, 7, 0);
    s.vibrationOn = image[CONFIG_VIBRATION];
    takeButtonMasks(image, s, reading);
    takeTrainingSettings(image, reading);
    trainingSlot = reading.within(getInt32(image, CONFIG_TRAINING_SLOT), 0, TRAINING_RECORD_COUNT - 1, 0);
    // Exactly 1 counts as set; any other byte reads as off without marking the file.
    s.keptFlagA = image[CONFIG_KEPT_FLAG_A] == 1;
    s.keptFlagB = image[CONFIG_KEPT_FLAG_B] == 1;
    s.configLoaded = 1;

    const std::int32_t versionWord = getInt32(image, CONFIG_VERSION_WORD);
    // 10601 splits into panel type 1 and version 106. A remainder such as 50, or a negative one,
    // becomes panel 0 and marks the file, while the version is still used.
    panelType = reading.within(versionWord % 100, 0, 1, 0);
    const int version = versionWord / 100;
    // The packed switches come before the window block because the latter may override vsync;
    // swapped, the stored digit would win.
    takePackedSwitches(getInt32(image, CONFIG_PACKED_SWITCHES), s, reading);
    takeWindowBlock(image, version, s, environment, reading);
    // Runs after the window block so that it works on the size class finally chosen, from the file
    // or from the defaults.
    applySizeClassCorrections(s, environment);
    return !reading.damaged;
}

// A short file is refused whole, and so is each code outside 0..255: the
// default of that key stands.
void readKeyboardFile(Settings& s) {
    std::uint8_t image[KEYBOARD_FILE_SIZE];
    if (readWholeFile(KEYBOARD_FILE_PATH, image, sizeof image) != static_cast<long long>(sizeof image)) return;
    for (int action = 0; action < KEY_ACTION_COUNT; ++action) {
        // This slot is skipped by buildKeyboardImage as well, so its bytes carry nothing.
        if (action == KEY_ACTION_UNUSED) continue;
        for (int player = 0; player < PLAYER_COUNT; ++player) {
            const std::int32_t code = getInt32(image, 8 * action + 4 * player);
            // A refused code is dropped silently: the key file has no number to advance, and each
            // save rewrites it under the same path.
            if (code >= 0 && code <= 255) s.keyCodes[action][player] = code;
        }
    }
}

// The pads are counted only once the platform layer is ready; a negative count is stored as 0.
int currentJoypadCount() { return isPlatformLayerReady() ? std::max(0, countJoypads()) : 0; }

}  // namespace

// Gives other code the file-local reader, for loading the key bindings without touching the
// config.
void readKeyboardSettingFile(Settings& s) { readKeyboardFile(s); }

void buildConfigImage(std::uint8_t (&image)[CONFIG_FILE_SIZE], const Settings& s, int joypadCount) {
    std::memset(image, 0, sizeof image);  // reserved bytes are 0
    for (int i = 0; i < 5; ++i) putInt32(image, CONFIG_RULE_WORDS + 4 * i, s.ruleWords[i]);    // 0
    putInt32(image, CONFIG_EFFECT_VOLUME, s.soundEffectVolumeLevel);                            // 20
    putInt32(image, CONFIG_MUSIC_VOLUME, s.musicVolumeLevel);                                   // 24
    for (int row = 0; row < 3; ++row)                                                           // 28
        for (int stage = 0; stage < 5; ++stage)
            putInt32(image, CONFIG_STAGE_MUSIC + 4 * (5 * row + stage), s.stageMusicChoice[row][stage]);
    putInt32(image, CONFIG_LANGUAGE, s.language);                                               // 88
    image[CONFIG_VIBRATION] = s.vibrationOn;                                                    // 92
    putInt32(image, CONFIG_SCREEN_LAYOUT, s.screenLayout);                                      // 96
    // The current version is written whatever version was loaded, as 10600 or 10601 for the two
    // panel types. An older file once saved is therefore read with its extension block and its own
    // vsync digit next time.
    putInt32(image, CONFIG_VERSION_WORD, PROGRAM_VERSION * 100 + panelType);                    // 100
    for (int action = 0; action < BUTTON_ACTION_COUNT; ++action)                                // 104
        for (int player = 0; player < PLAYER_COUNT; ++player)
            putInt32(image, CONFIG_BUTTON_MASKS + 8 * action + 4 * player, s.buttonMasks[action][player]);
    for (int r = 0; r < TRAINING_RECORD_COUNT; ++r)                                             // 160
        for (int f = 0; f < TRAINING_FIELD_COUNT; ++f)
            putInt32(image, CONFIG_TRAINING + 4 * (TRAINING_FIELD_COUNT * r + f), trainingSettings[r][f]);
    putInt32(image, CONFIG_TRAINING_SLOT, trainingSlot);                                        // 920
    putInt32(image, CONFIG_PACKED_SWITCHES, digit(s.medalDisplay) + 10 * digit(s.keyInputDisplay) +  // 924
                                                100 * digit(s.vsync) + 1000 * digit(s.arrangedSoundtrack));
    image[CONFIG_KEPT_FLAG_A] = s.keptFlagA ? 1 : 0;                                            // 928
    image[CONFIG_KEPT_FLAG_B] = s.keptFlagB ? 1 : 0;                                            // 929
    image[CONFIG_SIZE_CLASS] = lowByte(s.sizeClass);                                            // 932
    image[CONFIG_FULL_SCREEN] = lowByte(s.fullScreen);                                          // 933
    image[CONFIG_DISPLAY_MODE] = lowByte(s.displayModeIndex);                                   // 934
    image[CONFIG_SCALING_FILTER] = lowByte(s.scalingFilter);                                    // 935
    image[CONFIG_JOYPAD_1P] = s.joypadNumber[0];                                                // 936
    image[CONFIG_JOYPAD_2P] = s.joypadNumber[1];                                                // 937
    image[CONFIG_FPS_FLAGS] = static_cast<std::uint8_t>(10 * (s.showFpsGauge ? 1 : 0) + (s.showFps ? 1 : 0));  // 938
    // Held to one byte, because the load compares this byte with the pad count to decide whether
    // the stored pad numbers still apply.
    image[CONFIG_JOYPAD_COUNT] = static_cast<std::uint8_t>(std::clamp(joypadCount, 0, 255));   // 939
    putInt32(image, CONFIG_STRETCH_X, s.stretchX);                                              // 944
    putInt32(image, CONFIG_STRETCH_Y, s.stretchY);                                              // 948
    putInt32(image, CONFIG_MOVE_X, s.moveX);                                                    // 952
    putInt32(image, CONFIG_MOVE_Y, s.moveY);                                                    // 956
}

void buildKeyboardImage(std::uint8_t (&image)[KEYBOARD_FILE_SIZE], const Settings& s) {
    // Key action k at 8 x k, 1P then 2P; the unused action's slot stays 0.
    std::memset(image, 0, sizeof image);
    for (int action = 0; action < KEY_ACTION_COUNT; ++action) {
        if (action == KEY_ACTION_UNUSED) continue;
        for (int player = 0; player < PLAYER_COUNT; ++player)
            putInt32(image, 8 * action + 4 * player, s.keyCodes[action][player]);
    }
}

// No clearing is needed first: the fields cover the image from byte 0 to its end without a gap. A
// field removed here would leave old bytes from the caller's buffer in the file.
void buildStatisticsImage(std::uint8_t (&image)[STATISTICS_FILE_SIZE], const PlayStatistics& st) {
    putInt32(image, STATS_LAUNCH_COUNT, st.launchCount);                            // 0
    for (int i = 0; i < 2; ++i) putInt32(image, STATS_SPARE_WORDS + 4 * i, st.spareWords4[i]);  // 4
    putInt32(image, STATS_MAIN_LOOP_FRAMES, st.mainLoopFrames);                     // 12
    putInt32(image, STATS_IN_GAME_FRAMES, st.inGameFrames);                         // 16
    putInt32(image, STATS_WORD_20, st.word20);                                      // 20
    putInt32(image, STATS_EXTRA_MODE, st.extraModeAvailability);                    // 24
    for (int i = 0; i < 8; ++i) putInt32(image, STATS_STAGE1_STARTS + 4 * i, st.stage1StartCounts[i]);  // 28
    for (int i = 0; i < 8; ++i) putInt32(image, STATS_RESTARTS + 4 * i, st.restartCounts[i]);           // 60
    putInt32(image, STATS_WORD_92, st.word92);                                      // 92
    putInt32(image, STATS_LIFETIME_STARS, st.lifetimeStarCount);                    // 96
    // Copied as raw memory, unlike the integer fields around it, and read back the same way.
    std::memcpy(image + STATS_BLOCK_100, st.block100, sizeof st.block100);         // 100
    for (int r = 0; r < BEST_PROGRESS_RECORD_COUNT; ++r) {
        for (int w = 0; w < BEST_PROGRESS_WORD_COUNT; ++w) {
            // Record 1, word 3 lies at 2496 + 320 + 6 = 2822 in the arcade table and at 14022 in
            // the novice one.
            putInt16(image, STATS_ARCADE_PROGRESS + BEST_PROGRESS_RECORD_BYTES * r + 2 * w, st.arcadeBestProgress[r].words[w]);  // 2496
            putInt16(image, STATS_NOVICE_PROGRESS + BEST_PROGRESS_RECORD_BYTES * r + 2 * w, st.noviceBestProgress[r].words[w]);  // 13696
        }
    }
    std::memcpy(image + STATS_REST, st.rest, sizeof st.rest);                       // 24896
}

// Mirrors buildStatisticsImage field for field; an offset or width changed in one must change in
// the other, or saved statistics come back shifted.
void readStatisticsImage(const std::uint8_t (&image)[STATISTICS_FILE_SIZE], PlayStatistics& st) {
    st.launchCount = getInt32(image, STATS_LAUNCH_COUNT);
    for (int i = 0; i < 2; ++i) st.spareWords4[i] = getInt32(image, STATS_SPARE_WORDS + 4 * i);
    st.mainLoopFrames = getInt32(image, STATS_MAIN_LOOP_FRAMES);
    st.inGameFrames = getInt32(image, STATS_IN_GAME_FRAMES);
    st.word20 = getInt32(image, STATS_WORD_20);
    st.extraModeAvailability = getInt32(image, STATS_EXTRA_MODE);
    for (int i = 0; i < 8; ++i) st.stage1StartCounts[i] = getInt32(image, STATS_STAGE1_STARTS + 4 * i);
    for (int i = 0; i < 8; ++i) st.restartCounts[i] = getInt32(image, STATS_RESTARTS + 4 * i);
    st.word92 = getInt32(image, STATS_WORD_92);
    st.lifetimeStarCount = getInt32(image, STATS_LIFETIME_STARS);
    std::memcpy(st.block100, image + STATS_BLOCK_100, sizeof st.block100);
    for (int r = 0; r < BEST_PROGRESS_RECORD_COUNT; ++r) {
        for (int w = 0; w < BEST_PROGRESS_WORD_COUNT; ++w) {
            st.arcadeBestProgress[r].words[w] = getInt16(image, STATS_ARCADE_PROGRESS + BEST_PROGRESS_RECORD_BYTES * r + 2 * w);
            st.noviceBestProgress[r].words[w] = getInt16(image, STATS_NOVICE_PROGRESS + BEST_PROGRESS_RECORD_BYTES * r + 2 * w);
        }
    }
    std::memcpy(st.rest, image + STATS_REST, sizeof st.rest);
}

bool loadSettingsFiles(const SettingsEnvironment& environment) {
    // Must come first, since the readers below skip refused values and rely on defaults being in
    // place already.
    resetSettings(settings, environment);
    std::string path;
    const int number = findNewestNumberedFile(SETTINGS_FOLDER, CONFIG_FILE_STEM, SETTINGS_FILE_EXTENSION, path);
    std::uint8_t image[CONFIG_FILE_SIZE];
    // A file of the wrong length counts as no file: a short number 4 is left alone and the next
    // save goes to 5. The early return also skips the key file, so the default bindings stay even
    // if that file is intact.
    if (number < 0 || readWholeFile(path.c_str(), image, sizeof image) != static_cast<long long>(sizeof image)) {
        // Defaults stand, and the first-run input masks stay until the first save.
        configFileNumber = number + 1;
        return false;
    }
    // A damaged file stays as it is; the repaired settings go to the next number.
    configFileNumber = takeConfigImage(image, settings, environment) ? number : number + 1;
    readKeyboardFile(settings);
    // Comes after the config is taken, so that the input side receives masks that have already
    // been checked and repaired.
    copyButtonMasksToInput(settings);
    return true;
}

namespace {
// Calls the overload with an environment. The one without arguments leads back through the codec
// to this function and would recurse without end.
bool loadGameSettingsFiles() { return loadSettingsFiles(readSettingsEnvironment()); }
bool saveGameSettingsFiles(Settings& s) { return saveSettingsFiles(s, currentJoypadCount()); }
// Just the address is taken, so the codec may be defined further down, and the default is in place
// before any call to useSettingsCodec.
const SettingsCodec* activeCodec = &GAME_SETTINGS_CODEC;
}  // namespace

const SettingsCodec GAME_SETTINGS_CODEC = {"config and key files, read and written", loadGameSettingsFiles,
                                           saveGameSettingsFiles};
const SettingsCodec& settingsCodec() { return *activeCodec; }
// Keeps a pointer, not a copy: the codec passed in must outlive its use, so a temporary would
// leave the pointer dangling.
void useSettingsCodec(const SettingsCodec& codec) { activeCodec = &codec; }

bool loadSettingsFiles() { return settingsCodec().load(); }

bool saveSettingsFiles(Settings& s, int joypadCount) {
    // The reverse of the copy at the end of a load. It has to precede the image, or the file would
    // get the masks held in the settings instead of those in use by the input side; it is also why
    // the settings are not const.
    copyInputMasksToSettings(s);
    std::uint8_t config[CONFIG_FILE_SIZE];
    buildConfigImage(config, s, joypadCount);
    // Both files live in this folder, so it is made before either write.
    makeFolder(SETTINGS_FOLDER);
    const bool configSaved = writeNumberedFile(SETTINGS_FOLDER, CONFIG_FILE_STEM, SETTINGS_FILE_EXTENSION,
                                               configFileNumber, config, sizeof config);
    std::uint8_t keyboard[KEYBOARD_FILE_SIZE];
    buildKeyboardImage(keyboard, s);
    // Written even when the config write failed, so one failure does not cost the other file.
    const bool keyboardSaved = writeWholeFile(KEYBOARD_FILE_PATH, keyboard, sizeof keyboard);
    // Success only when both are on disk: either one lost is settings lost.
    return configSaved && keyboardSaved;
}

bool saveSettingsFiles(Settings& s) { return settingsCodec().save(s); }

bool loadPlayRecordFile(Settings& s) {
    std::string path;
    const int number = findNewestNumberedFile(SETTINGS_FOLDER, STATISTICS_FILE_STEM, SETTINGS_FILE_EXTENSION, path);
    // Static to keep 27,576 bytes off the stack; the buffer is shared between calls, so they must
    // not overlap.
    static std::uint8_t image[STATISTICS_FILE_SIZE];
    if (number >= 0 && readWholeFile(path.c_str(), image, sizeof image) == static_cast<long long>(sizeof image)) {
        // The next save goes to the number just read, while an unusable file moves it to the
        // following one.
        statisticsFileNumber = number;
        readStatisticsImage(image, s.playStatistics);
        return true;
    }
    statisticsFileNumber = number + 1;
    // Just these three fields get starting values; the other statistics stay as the caller had
    // them.
    s.playStatistics.word20 = -1;
    s.playStatistics.extraModeAvailability = 1;
    s.playStatistics.word92 = 3;
    return false;
}

// Writes under the number that loadPlayRecordFile chose, so that load belongs before the first
// save.
bool savePlayRecordFile(Settings& s) {
    static std::uint8_t image[STATISTICS_FILE_SIZE];
    buildStatisticsImage(image, s.playStatistics);
    makeFolder(SETTINGS_FOLDER);
    return writeNumberedFile(SETTINGS_FOLDER, STATISTICS_FILE_STEM, SETTINGS_FILE_EXTENSION, statisticsFileNumber, image,
                             sizeof image);
}
