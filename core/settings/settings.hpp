#pragma once
// The settings record: everything the player can set and everything that
// survives between runs, with its defaults and the rules that edit it; the
// files that hold it, the numbered-file rule they follow, and the key string
// of the data archives.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int BUTTON_ACTION_COUNT = 7;
constexpr int KEY_ACTION_COUNT = 11;
constexpr int PLAYER_COUNT = 2;
constexpr int TRAINING_RECORD_COUNT = 10;
constexpr int TRAINING_FIELD_COUNT = 19;
constexpr int BEST_PROGRESS_RECORD_COUNT = 35;
constexpr int BEST_PROGRESS_WORD_COUNT = 160;  // 320 bytes of 16-bit values
// The window block stores the display-mode index in a byte checked to 0..127.
constexpr int DISPLAY_MODE_LIST_LIMIT = 128;

// Index into buttonMasks; each is copied to the matching mask of the
// player's InputRecord.
enum ButtonAction : int {
    BUTTON_PLAY1 = 0,
    BUTTON_PLAY2 = 1,
    BUTTON_PLAY3 = 2,
    BUTTON_DECIDE = 3,
    BUTTON_CANCEL = 4,
    BUTTON_PAUSE = 5,
    BUTTON_START = 6,
};

// Index into keyCodes.
enum KeyAction : int {
    KEY_ACTION_PLAY1 = 0,
    KEY_ACTION_PLAY2 = 1,
    KEY_ACTION_PLAY3 = 2,
    KEY_ACTION_DECIDE = 3,  // mirrors KEY_ACTION_PLAY1; not read by the keyboard reader
    KEY_ACTION_CANCEL = 4,  // mirrors KEY_ACTION_PLAY2; not read by the keyboard reader
    KEY_ACTION_START = 5,
    KEY_ACTION_UNUSED = 6,  // never saved, never read
    KEY_ACTION_UP = 7,
    KEY_ACTION_DOWN = 8,
    KEY_ACTION_LEFT = 9,
    KEY_ACTION_RIGHT = 10,
};

// Index into Settings::pendingDisplay.
enum PendingDisplayField : int {
    PENDING_SIZE_CLASS = 0,
    PENDING_FULL_SCREEN = 1,
    PENDING_DISPLAY_MODE_INDEX = 2,
    PENDING_VSYNC = 3,
};

struct DisplayModeEntry {
    int width;
    int height;
    int colourBits;
    int refreshRate;
};

// One record of a best-progress table; the first word is the best progress
// display number reached so far (0 = none).
struct BestProgressRecord {
    std::int16_t words[BEST_PROGRESS_WORD_COUNT];
};

// The statistics block, saved whole as the numbered "bkeep" file. The
// comments give each field's byte offset in the file.
struct PlayStatistics {
    std::int32_t launchCount;             // 0: +1 after the start-up world reset read the file
    std::int32_t spareWords4[2];          // 4
    std::int32_t mainLoopFrames;          // 12: +1 per main-loop frame
    std::int32_t inGameFrames;            // 16: +1 per in-game scene frame
    std::int32_t word20;                  // 20: -1 when no statistics file could be read
    std::int32_t extraModeAvailability;   // 24: game mode 3 is offered while >= 0
    std::int32_t stage1StartCounts[8];    // 28: index game mode + 4 for ARCADE
    std::int32_t restartCounts[8];        // 60: same index; retries and training starts
    std::int32_t word92;                  // 92: 3 when no statistics file could be read
    std::int32_t lifetimeStarCount;       // 96: collected star items over all plays
    std::uint8_t block100[2396];          // 100
    BestProgressRecord arcadeBestProgress[BEST_PROGRESS_RECORD_COUNT];  // 2496: record ship + 5 x mode
    BestProgressRecord noviceBestProgress[BEST_PROGRESS_RECORD_COUNT];  // 13696
    std::uint8_t rest[2680];              // 24896
};

// One static record (settings), zero before start-up.
struct Settings {
    int worldDrawStyle;
    int starFadeLevel;
    int starDrawStyle;
    int soundEffectVolumeLevel;  // 0..100, 60 neutral
    int musicVolumeLevel;        // 0..100, 60 neutral
    int scoreDisplayStyle;
    int language;                // Language 0..7
    std::uint8_t vibrationOn;
    int screenLayout;            // ScreenLayout 0..5
    // [0] seeds both decide masks, [1] both cancel masks, [5] skips the
    // game-over scene; the others have no reader.
    int headerMasks[6];
    // [1] playSession.credits (0 free play), [2] difficulty (standard 1), [3] starting stock (standard 2).
    int ruleWords[5];
    std::uint8_t keptFlagA;
    std::uint8_t keptFlagB;
    std::uint8_t configLoaded;
    // Rows: 0 ORIGINAL, 1 BOOST, 2 UNLIMITED; entry stage - 1; 0 standard track, 1 "UL-" track.
    int stageMusicChoice[3][5];
    int medalDisplay;
    int keyInputDisplay;
    int arrangedSoundtrack;
    int buttonMasks[BUTTON_ACTION_COUNT][PLAYER_COUNT];  // [action][1P, 2P]
    int sizeClass;         // 0..3
    int fullScreen;        // 1 full screen, 0 window
    int displayModeIndex;  // into displayModes
    int vsync;
    // The display page's edited copies of sizeClass, fullScreen,
    // displayModeIndex and vsync (PendingDisplayField).
    int pendingDisplay[4];
    // screenLayout as it was before the display code applied pendingDisplay.
    int savedScreenLayout;
    int stretchX;  // thousandths
    int stretchY;
    int moveX;     // pixels
    int moveY;
    int scalingFilter;
    std::uint8_t joypadNumber[PLAYER_COUNT];  // 0 no pad, n pad n (from 1)
    std::uint8_t showFps;
    std::uint8_t showFpsGauge;
    std::uint8_t savedJoypadCount;  // the joypad count stored in the config file read
    int keyCodes[KEY_ACTION_COUNT][PLAYER_COUNT];  // [action][1P, 2P], DirectInput codes 0..255
    // The time-attack quick restart: above 0 offered (then the give-up),
    // 0 only the give-up gesture, below 0 neither. Kept in memory only: the
    // config file has no word for it, so every start-up begins at 0.
    int quickRestartSetting;
    std::vector<DisplayModeEntry> displayModes;    // full-screen modes offered, built once
    PlayStatistics playStatistics;
};

extern Settings settings;
// Kept outside the record, stored in the config file.
extern int panelType;  // "PANEL TYPE": 0 or 1
extern int trainingSettings[TRAINING_RECORD_COUNT][TRAINING_FIELD_COUNT];
extern int trainingSlot;  // which training record is selected
// The current number of each numbered file kind.
extern int configFileNumber;
extern int statisticsFileNumber;

constexpr int TRAINING_RECORD_DEFAULTS[TRAINING_FIELD_COUNT] = {1, 0, 0, 1, 0, 2, 0, 0, 0, 921, 0,
                                                                0, 0, 0, 1, 0, 26, 0, 1};
constexpr int BUTTON_MASK_DEFAULTS[BUTTON_ACTION_COUNT] = {16, 32, 64, 16, 32, 256, 256};
constexpr int KEY_CODE_DEFAULTS[KEY_ACTION_COUNT][PLAYER_COUNT] = {
    {44, 16}, {45, 17}, {46, 18}, {44, 16}, {45, 17}, {47, 19}, {47, 19}, {200, 72}, {208, 80}, {203, 75}, {205, 77}};

// What the settings rules ask of the machine, read at the moment of use.
struct SettingsEnvironment {
    int desktopWidth;
    int desktopHeight;
    bool platformReady;
    int joypadCount;
    std::vector<DisplayModeEntry> offeredModes;  // the kit's modes, in its order
};

// The desktop size of the start-up, the kit's readiness, joypads and modes.
SettingsEnvironment readSettingsEnvironment();

// Every training record back to its initial values.
void initTrainingSettings();
void resetTrainingSettings(int (&records)[TRAINING_RECORD_COUNT][TRAINING_FIELD_COUNT]);

// The draw styles, volumes, language, vibration, layout and header masks.
void setSettingsHeaderDefaults(Settings& settings);
void setSettingsHeaderDefaults(Settings& settings, const SettingsEnvironment& environment);
// Every default, the display-mode list, the size-class corrections and both
// players' input masks.
void resetSettings(Settings& settings);
void resetSettings(Settings& settings, const SettingsEnvironment& environment);
// Demotes large size classes that the modes or the desktop cannot show.
void applySizeClassCorrections(Settings& settings, const SettingsEnvironment& environment);
// Some listed mode can hold the large layout of the desktop's orientation.
bool hasLargeDisplayMode(const Settings& settings);
bool hasLargeDisplayMode(const Settings& settings, const SettingsEnvironment& environment);

// Empties the display-mode list (it is built again by the next reset).
void clearDisplayModeList();
// Entry `index` of the list, clamped into it; 640 x 480 at 32 bits and
// 60 Hz when the list is empty.
DisplayModeEntry displayModeEntryAt(int index);

// Layouts 1, 2, 4 and 5.
bool isVerticalLayout(const Settings& settings);
// The music choice of playSession.gameMode for the stage (1..5): 0 with the arranged
// soundtrack; -1 in game mode 3 and above, or for another stage.
int settingForGameMode(const Settings& settings, int stage);
// Puts the pending display-mode index back into the list; false when it had
// to be moved.
bool clampDisplayModeIndex(Settings& settings);
// Any pending display value differs from the one in force.
bool windowRectChanged(const Settings& settings);

struct JoypadCycle {
    bool changed;           // the page plays its tick
    bool ownerToOtherShip;  // the page must hand its owner to the other player's ship
};
// Steps the player's joypad number by delta among the `joypadCount` pads,
// keeping the two players on different pads.
JoypadCycle cycleJoypadNumber(Settings& settings, int delta, int player, int joypadCount);
JoypadCycle cycleJoypadNumber(Settings& settings, int delta, int player);

// Binds the lowest key now down to `slot` (one of settings.keyCodes), giving
// the slot's old key to any other action that held the new one.
void rebindKey(Settings& settings, int& slot);

void applyCharsetDefaults();

// Both players' input masks to the first-run values in force until a config
// file is read.
void resetInputMasks();
// buttonMasks into both InputRecords, and back.
void copyButtonMasksToInput(const Settings& settings);
void copyInputMasksToSettings(Settings& settings);

// The statistics counters of the main loop and the in-game scene.
void countLaunch();
void countFrameRun();
void countInGameFrame();

// --- The settings files ---
// The three settings files and their byte images. All integers are
// little-endian; the offsets are written next to each field in
// settings_files.cpp.
//   data\configNNNN.dat        960 bytes: the settings, numbered
//   data\keyboardSetting.dat    88 bytes: the key bindings
//   data\bkeepNNNN.dat      27,576 bytes: the play statistics, numbered
bool loadSettingsFiles();
bool loadSettingsFiles(const SettingsEnvironment& environment);
bool saveSettingsFiles(Settings& record = settings);
bool saveSettingsFiles(Settings& record, int joypadCount);
// The key bindings of the key file into the record: a short file is refused
// whole, and each code outside 0..255 keeps its binding.
void readKeyboardSettingFile(Settings& record);
bool loadPlayRecordFile(Settings& record = settings);
bool savePlayRecordFile(Settings& record = settings);

// How a program reads and writes its settings and key files: the game's own
// reads and writes them (the two calls above without an environment or a
// pad count go through it); another program may read them by other rules
// and write neither (the legacy viewer).
struct SettingsCodec {
    const char* name;
    bool (*load)();                  // true when the settings file was read whole
    bool (*save)(Settings& record);  // true when both files were written
};
extern const SettingsCodec GAME_SETTINGS_CODEC;
const SettingsCodec& settingsCodec();
void useSettingsCodec(const SettingsCodec& codec);

constexpr std::size_t CONFIG_FILE_SIZE = 960;
constexpr std::size_t KEYBOARD_FILE_SIZE = 88;
constexpr std::size_t STATISTICS_FILE_SIZE = 27576;
// Stored in the config file's version word as 100 x version + panelType.
constexpr int PROGRAM_VERSION = 106;

constexpr const char* SETTINGS_FOLDER = "data";
constexpr const char* CONFIG_FILE_STEM = "config";
constexpr const char* STATISTICS_FILE_STEM = "bkeep";
constexpr const char* SETTINGS_FILE_EXTENSION = "dat";
constexpr const char* KEYBOARD_FILE_PATH = "data\\keyboardSetting.dat";

// `joypadCount` goes into the file so that a later load takes the stored pad
// numbers only while the same number of pads is connected.
void buildConfigImage(std::uint8_t (&image)[CONFIG_FILE_SIZE], const Settings& settings, int joypadCount);
void buildKeyboardImage(std::uint8_t (&image)[KEYBOARD_FILE_SIZE], const Settings& settings);
void buildStatisticsImage(std::uint8_t (&image)[STATISTICS_FILE_SIZE], const PlayStatistics& statistics);
void readStatisticsImage(const std::uint8_t (&image)[STATISTICS_FILE_SIZE], PlayStatistics& statistics);

// --- Numbered files ---
// "data\\config0012.dat" and its kin. A load takes the highest number
// present; a save rewrites the current number and moves on to the next ones
// only when a write fails. Nothing ever deletes a number.
// Numbers above this are never read, so they are never written either.
constexpr int NUMBERED_FILE_MAX = 9998;
constexpr int NUMBERED_FILE_WRITE_TRIES = 8;

// folder + "\\" + stem + the number as four digits + "." + extension.
std::string numberedFilePath(const char* folder, const char* stem, int number, const char* extension);

// The highest number among the folder's non-empty, visible files named
// stem + digits + "." + extension (letters compared without regard to case,
// so config7.dat and CONFIG0007.DAT both give 7); among equal numbers the
// first in name order. Its path goes to pathOut. -1, with pathOut untouched,
// when none qualifies or the folder cannot be listed.
int findNewestNumberedFile(const char* folder, const char* stem, const char* extension, std::string& pathOut);

// Writes `data` under the current number, then the following ones, at most
// eight tries and never past NUMBERED_FILE_MAX; never under a lower number.
// On success the number used becomes current; when every try fails, or the
// current number is already past NUMBERED_FILE_MAX (a load that found the
// top number damaged), false and the number stays.
bool writeNumberedFile(const char* folder, const char* stem, const char* extension, int& currentNumber,
                       const void* data, std::size_t size);

// --- The archive key string ---
// The key string the data archives were built with: a setting whose default
// is the game's key, handed to the file layer once at start-up (the layer
// itself starts with no key). The key derivation and the masking live in
// assets/archive/archive.hpp.
const char* archiveKeyString();
// Null or empty: no key string. At most 12 characters count.
void setArchiveKeySetting(const char* key);
