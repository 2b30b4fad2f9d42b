/*
 * Keeps the global settings record, the panel type, the training table and the file numbers, and
 * applies the rules that fill and edit them. A reset takes a snapshot of desktop size, pads and
 * display modes from readSettingsEnvironment and passes it to resetSettings, which writes the
 * defaults, builds the mode list if it is empty, then picks a mode index and corrects the size
 * class from that list, in that order. The short overloads fetch the live values and call the full
 * ones. Button masks exist twice, in the record and in the global inputRecords, and a reset leaves
 * the two different until one of the copy functions runs.
 */
#include "core/draw/draw.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"

#include <algorithm>
#include <cstdint>

#include "core/text/text.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "platform/input.hpp"
#include "platform/kit.hpp"

Settings settings;
int panelType = 0;
// Each row repeats TRAINING_RECORD_DEFAULTS, so the table is usable before initTrainingSettings
// runs. A changed default has to be changed in both places.
int trainingSettings[TRAINING_RECORD_COUNT][TRAINING_FIELD_COUNT] = {
    {1, 0, 0, 1, 0, 2, 0, 0, 0, 921, 0, 0, 0, 0, 1, 0, 26, 0, 1},
    {1, 0, 0, 1, 0, 2, 0, 0, 0, 921, 0, 0, 0, 0, 1, 0, 26, 0, 1},
    {1, 0, 0, 1, 0, 2, 0, 0, 0, 921, 0, 0, 0, 0, 1, 0, 26, 0, 1},
    {1, 0, 0, 1, 0, 2, 0, 0, 0, 921, 0, 0, 0, 0, 1, 0, 26, 0, 1},
    {1, 0, 0, 1, 0, 2, 0, 0, 0, 921, 0, 0, 0, 0, 1, 0, 26, 0, 1},
    {1, 0, 0, 1, 0, 2, 0, 0, 0, 921, 0, 0, 0, 0, 1, 0, 26, 0, 1},
    {1, 0, 0, 1, 0, 2, 0, 0, 0, 921, 0, 0, 0, 0, 1, 0, 26, 0, 1},
    {1, 0, 0, 1, 0, 2, 0, 0, 0, 921, 0, 0, 0, 0, 1, 0, 26, 0, 1},
    {1, 0, 0, 1, 0, 2, 0, 0, 0, 921, 0, 0, 0, 0, 1, 0, 26, 0, 1},
    {1, 0, 0, 1, 0, 2, 0, 0, 0, 921, 0, 0, 0, 0, 1, 0, 26, 0, 1},
};
int trainingSlot = 0;
// Starting from 0, writeNumberedFile tries the name ending in 0000 first.
int configFileNumber = 0;
int statisticsFileNumber = 0;

namespace {

// The most modes the kit is asked about; a real display offers a few dozen.
constexpr int OFFERED_MODE_LIMIT = 4096;

// The comparison is strict, so a square desktop counts as landscape.
bool desktopTallerThanWide(const SettingsEnvironment& environment) {
    return environment.desktopHeight > environment.desktopWidth;
}

// The limits swap with the orientation and are inclusive: 1366 x 768 is large enough, 1280 x 720
// is not, and an upright 1080 x 1920 is.
bool desktopTooSmall(const SettingsEnvironment& environment) {
    if (desktopTallerThanWide(environment))
        return environment.desktopWidth < 768 || environment.desktopHeight < 1280;
    return environment.desktopWidth < 1280 || environment.desktopHeight < 768;
}

// Goes down one step within a pair, 1 to 0 or 3 to 2. Classes 0 and 2 stay, so calling it twice
// does no more than calling it once.
void demoteLargeSizeClass(Settings& s) {
    if (s.sizeClass == 1) s.sizeClass = 0;
    else if (s.sizeClass == 3) s.sizeClass = 2;
}

// 32-bit modes of 60 Hz or more, one per size (the first the kit offers
// decides), ordered by width and then height.
void buildDisplayModeList(Settings& s, const std::vector<DisplayModeEntry>& offered) {
    for (const DisplayModeEntry& mode : offered) {
        // The cap applies in the kit's order, before the sort, so sizes past the first 128
        // accepted are dropped whatever their width.
        if (static_cast<int>(s.displayModes.size()) >= DISPLAY_MODE_LIST_LIMIT) break;
        // Only accepted modes are compared. If 1024 x 768 comes at 16 bits, then at 32 bits and 60
        // Hz, then at 32 bits and 75 Hz, the first is rejected without blocking the size, the
        // second is listed and the third is skipped.
        const bool sizeListed = std::any_of(s.displayModes.begin(), s.displayModes.end(), [&](const DisplayModeEntry& e) {
            return e.width == mode.width && e.height == mode.height;
        });
        if (sizeListed) continue;
        if (mode.colourBits == 32 && mode.refreshRate >= 60) s.displayModes.push_back(mode);
    }
    std::stable_sort(s.displayModes.begin(), s.displayModes.end(), [](const DisplayModeEntry& a, const DisplayModeEntry& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
}

// Relies on the list being sorted: with no 1280 x 768, the first entry 1280 wide is the one of
// least height. From 800 x 600, 1280 x 720 and 1280 x 1024 it returns 1. The fallback 0 is also
// the answer for an empty list, so the result is not proof that an entry exists.
int defaultDisplayModeIndex(const std::vector<DisplayModeEntry>& modes) {
    for (std::size_t i = 0; i < modes.size(); ++i)
        if (modes[i].width == 1280 && modes[i].height == 768) return static_cast<int>(i);
    for (std::size_t i = 0; i < modes.size(); ++i)
        if (modes[i].width == 1280) return static_cast<int>(i);
    return 0;
}

// One pad gives {1, 0}, two or more give {1, 2}, and none gives {0, 0}.
void setDefaultJoypadNumbers(Settings& s, int joypadCount) {
    s.joypadNumber[0] = joypadCount >= 1 ? 1 : 0;
    s.joypadNumber[1] = joypadCount >= 2 ? 2 : 0;
}

// The sum is made in unsigned arithmetic because signed overflow is undefined; 2147483647 becomes
// -2147483648.
std::int32_t plusOne(std::int32_t value) {
    // Counters of a long life wrap instead of overflowing.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + 1u);
}

}  // namespace

SettingsEnvironment readSettingsEnvironment() {
    SettingsEnvironment environment{};
    environment.desktopWidth = desktopWidth;
    environment.desktopHeight = desktopHeight;
    environment.platformReady = isPlatformLayerReady();
    // Pads are counted only once the platform layer is ready, and a negative count is taken as
    // none. The ready flag travels with the count so that resetSettings can tell "no pads" from
    // "not known yet".
    environment.joypadCount = environment.platformReady ? std::max(0, countJoypads()) : 0;
    const int count = std::min(countDisplayModes(), OFFERED_MODE_LIMIT);
    for (int i = 0; i < count; ++i) {
        const DisplayMode mode = getDisplayModeAt(i);
        environment.offeredModes.push_back({mode.width, mode.height, mode.colourBits, mode.refreshRate});
    }
    return environment;
}

void resetTrainingSettings(int (&records)[TRAINING_RECORD_COUNT][TRAINING_FIELD_COUNT]) {
    for (auto& record : records) std::copy(std::begin(TRAINING_RECORD_DEFAULTS), std::end(TRAINING_RECORD_DEFAULTS), record);
}

void initTrainingSettings() { resetTrainingSettings(trainingSettings); }

void setSettingsHeaderDefaults(Settings& s, const SettingsEnvironment& environment) {
    s.worldDrawStyle = 4;
    s.starFadeLevel = 180;
    s.starDrawStyle = 2;
    s.soundEffectVolumeLevel = 60;
    s.musicVolumeLevel = 60;
    s.scoreDisplayStyle = 1;
    s.language = 0;
    s.vibrationOn = 1;
    // Upright desktops start in layout 5, which isVerticalLayout accepts, and others in layout 3,
    // which it does not. resetSettings picks the size class by the same orientation test, so the
    // two choices belong together.
    s.screenLayout = desktopTallerThanWide(environment) ? 5 : 3;
    const int headerMasks[6] = {16, 32, 64, 16, 32, 256};
    std::copy(std::begin(headerMasks), std::end(headerMasks), s.headerMasks);
}

// Fills in the desktop size alone, the one part of the environment the full overload reads, so
// neither pads nor display modes are queried.
void setSettingsHeaderDefaults(Settings& s) {
    SettingsEnvironment environment{};
    environment.desktopWidth = desktopWidth;
    environment.desktopHeight = desktopHeight;
    setSettingsHeaderDefaults(s, environment);
}

// Leaves pendingDisplay, savedScreenLayout, savedJoypadCount and playStatistics as they were.
// Whichever record is passed, it also writes the globals panelType and inputRecords.
void resetSettings(Settings& s, const SettingsEnvironment& environment) {
    setSettingsHeaderDefaults(s, environment);
    const int ruleWords[5] = {0, 0, 1, 2, 60};
    std::copy(std::begin(ruleWords), std::end(ruleWords), s.ruleWords);
    s.keptFlagA = 1;
    s.keptFlagB = 1;
    s.configLoaded = 1;
    for (int stage = 0; stage < 5; ++stage) {
        s.stageMusicChoice[0][stage] = 0;
        s.stageMusicChoice[1][stage] = 0;
        s.stageMusicChoice[2][stage] = 1;
    }
    s.medalDisplay = 1;
    s.keyInputDisplay = 0;
    s.arrangedSoundtrack = 0;
    for (int action = 0; action < BUTTON_ACTION_COUNT; ++action)
        for (int player = 0; player < PLAYER_COUNT; ++player) s.buttonMasks[action][player] = BUTTON_MASK_DEFAULTS[action];
    s.sizeClass = desktopTallerThanWide(environment) ? 3 : 1;
    s.fullScreen = 0;
    s.vsync = 1;
    // In thousandths, so 1000 means no stretching.
    s.stretchX = 1000;
    s.stretchY = 1000;
    s.moveX = 0;
    s.moveY = 0;
    s.scalingFilter = 1;
    s.showFps = 1;
    s.showFpsGauge = 1;
    for (int action = 0; action < KEY_ACTION_COUNT; ++action)
        for (int player = 0; player < PLAYER_COUNT; ++player) s.keyCodes[action][player] = KEY_CODE_DEFAULTS[action][player];
    s.quickRestartSetting = 0;
    panelType = 0;

    // Without a ready platform the pad count means nothing, so the record keeps the pad numbers it
    // had.
    if (environment.platformReady) setDefaultJoypadNumbers(s, environment.joypadCount);
    // A list already built is kept across resets. It must exist before the next two steps: the
    // default index is a position in it, and the size-class correction searches it for a large
    // enough mode.
    if (s.displayModes.empty()) buildDisplayModeList(s, environment.offeredModes);
    s.displayModeIndex = defaultDisplayModeIndex(s.displayModes);
    applySizeClassCorrections(s, environment);
    resetInputMasks();
}

void resetSettings(Settings& s) { resetSettings(s, readSettingsEnvironment()); }

bool hasLargeDisplayMode(const Settings& s, const SettingsEnvironment& environment) {
    const bool upright = desktopTallerThanWide(environment);
    return std::any_of(s.displayModes.begin(), s.displayModes.end(), [&](const DisplayModeEntry& e) {
        return upright ? (e.width >= 768 && e.height >= 1280) : (e.width >= 1280 && e.height >= 768);
    });
}

bool hasLargeDisplayMode(const Settings& s) {
    SettingsEnvironment environment{};
    environment.desktopWidth = desktopWidth;
    environment.desktopHeight = desktopHeight;
    return hasLargeDisplayMode(s, environment);
}

// Each test alone is enough to demote, and failing both still costs one step. An empty mode list
// fails the first test, so a large class does not survive it.
void applySizeClassCorrections(Settings& s, const SettingsEnvironment& environment) {
    if (!hasLargeDisplayMode(s, environment)) demoteLargeSizeClass(s);
    if (desktopTooSmall(environment)) demoteLargeSizeClass(s);
}

void clearDisplayModeList() {
    settings.displayModes.clear();
    settings.displayModes.shrink_to_fit();
}

// The empty case must be handled first: last would be -1, and std::clamp is undefined when its
// upper bound is below its lower one. With five entries, index 9 gives entry 4 and index -3 gives
// entry 0.
DisplayModeEntry displayModeEntryAt(int index) {
    // A full-screen choice with no listed mode at all shows the smallest window size.
    if (settings.displayModes.empty()) return {640, 480, 32, 60};
    const int last = static_cast<int>(settings.displayModes.size()) - 1;
    return settings.displayModes[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

bool isVerticalLayout(const Settings& s) {
    const int layout = s.screenLayout;
    return layout == LAYOUT_VERTICAL_SMALL_A || layout == LAYOUT_VERTICAL_SMALL_B || layout == LAYOUT_VERTICAL_LARGE_A || layout == LAYOUT_VERTICAL_LARGE_B;
}

int settingForGameMode(const Settings& s, int stage) {
    // Tested before the stage range, so the arranged soundtrack gives 0 even for a stage outside
    // 1..5.
    if (s.arrangedSoundtrack) return 0;
    if (stage < 1 || stage > 5) return -1;
    switch (playSession.gameMode) {
    case GAME_MODE_ORIGINAL: return s.stageMusicChoice[0][stage - 1];
    case GAME_MODE_BOOST: return s.stageMusicChoice[1][stage - 1];
    case GAME_MODE_UNLIMITED: return s.stageMusicChoice[2][stage - 1];
    default: return -1;
    }
}

bool clampDisplayModeIndex(Settings& s) {
    const std::size_t count = s.displayModes.size();
    int& index = s.pendingDisplay[PENDING_DISPLAY_MODE_INDEX];
    // The unsigned cast turns a negative index into a huge number, so one comparison covers both
    // ends. With ten modes, -1 and 10 both end up as 9. An empty list sets 0 and returns false
    // even if the index was 0 already.
    if (static_cast<std::size_t>(static_cast<unsigned int>(index)) < count) return true;
    index = count == 0 ? 0 : static_cast<int>(count) - 1;
    return false;
}

// A vsync change alone also counts, although it leaves the window's size untouched.
bool windowRectChanged(const Settings& s) {
    return s.sizeClass != s.pendingDisplay[PENDING_SIZE_CLASS] || s.fullScreen != s.pendingDisplay[PENDING_FULL_SCREEN] ||
           s.displayModeIndex != s.pendingDisplay[PENDING_DISPLAY_MODE_INDEX] ||
           s.vsync != s.pendingDisplay[PENDING_VSYNC];
}

JoypadCycle cycleJoypadNumber(Settings& s, int delta, int player, int joypadCount) {
    if (player < 0 || player > 1) return {false, false};
    // Pad numbers are stored in bytes, hence the ceiling of 255.
    const int n = std::clamp(joypadCount, 0, 255);
    std::uint8_t& mineSlot = s.joypadNumber[player];
    std::uint8_t& otherSlot = s.joypadNumber[1 - player];
    const int old = mineSlot;
    int mine = old + delta;
    int other = otherSlot;
    JoypadCycle result{false, false};

    // A step past the last pad stops there with nothing reported as changed, and the other
    // player's number stays.
    if (mine > n) {
        mine = n;
    } else if (n == 1) {
        if (mine < 0) {
            mine = 0;
        } else {
            // A single pad is handed back and forth: whoever steps to 1 leaves the other at 0, and
            // stepping to 0 gives the other 1.
            other = mine == 0 ? 1 : 0;
            result = {true, true};
        }
    } else if (n >= 2) {
        if (mine < 1) {
            mine = 1;
        } else {
            result.changed = true;
            // Landing on the other player's pad swaps the two. With three pads and numbers 1 and
            // 2, player 0 stepping by +1 gets 2 and player 1 gets 1.
            if (mine == other) {
                other = old;
                result.ownerToOtherShip = true;
            }
        }
    } else {
        mine = 0;
    }
    mineSlot = static_cast<std::uint8_t>(std::clamp(mine, 0, 255));
    otherSlot = static_cast<std::uint8_t>(std::clamp(other, 0, 255));
    return result;
}

// Before the platform layer is ready the count is 0, which puts this player's number at 0 and
// leaves the other's alone.
JoypadCycle cycleJoypadNumber(Settings& s, int delta, int player) {
    return cycleJoypadNumber(s, delta, player, isPlatformLayerReady() ? countJoypads() : 0);
}

void rebindKey(Settings& s, int& slot) {
    int code = 0;
    for (int c = 0; c < 256; ++c) {
        // The scan stops at the first entry equal to 1, so the lowest code wins. If there is none,
        // code stays 0 and 0 is what gets bound.
        if (keyStates[c] == 1) {
            code = c;
            break;
        }
    }
    const int old = slot;
    slot = code;
    // The other action that had the key takes the slot's old one, so two
    // actions never share a key, across players too.
    constexpr int swappedActions[] = {KEY_ACTION_UP,    KEY_ACTION_DOWN,  KEY_ACTION_LEFT,  KEY_ACTION_RIGHT,
                                      KEY_ACTION_PLAY1, KEY_ACTION_PLAY2, KEY_ACTION_PLAY3, KEY_ACTION_START};
    for (int action : swappedActions) {
        for (int player = 0; player < PLAYER_COUNT; ++player) {
            int& other = s.keyCodes[action][player];
            // The slot already holds the new code, so without the address test it would match
            // itself and get its old key back. For example, binding 45 to player 0's PLAY1, which
            // held 44, gives 44 to the PLAY2 that held 45.
            if (&other != &slot && other == code) other = old;
        }
    }
    // DECIDE and CANCEL are left out of the swap and copied afresh here, after PLAY1 and PLAY2
    // have their final keys.
    for (int player = 0; player < PLAYER_COUNT; ++player) {
        s.keyCodes[KEY_ACTION_DECIDE][player] = s.keyCodes[KEY_ACTION_PLAY1][player];
        s.keyCodes[KEY_ACTION_CANCEL][player] = s.keyCodes[KEY_ACTION_PLAY2][player];
    }
}

// The image load option is 0 during the charset and font-word setup and ends at 1, whatever it was
// before.
void applyCharsetDefaults() {
    setImageLoadOption(0);
    selectMultibyteCharset(1);
    for (int kind = 0; kind < 5; ++kind) fontKindWords[kind] = kind;
    setImageLoadOption(1);
}

// Pause and start get 2048 here, while BUTTON_MASK_DEFAULTS has 256 for both. Calling
// copyInputMasksToSettings straight after a reset would therefore replace the record's defaults
// with 2048.
void resetInputMasks() {
    for (InputRecord& record : inputRecords) {
        record.playButton1 = 16;
        record.playButton2 = 32;
        record.playButton3 = 64;
        record.decideMask = 16;
        record.cancelMask = 32;
        record.pauseMask = 2048;
        const int afterPause[6] = {512, 32, 256, 128, 128, 2048};
        std::copy(std::begin(afterPause), std::end(afterPause), record.masksAfterPause.begin());
        record.startMask = 2048;
        record.masksAfterStart[0] = 65536;
        record.masksAfterStart[1] = 131072;
        record.repeatDelay = 0;
    }
}

// Carries seven masks; masksAfterPause, masksAfterStart and repeatDelay keep what resetInputMasks
// gave them. A mask added here needs its counterpart in copyInputMasksToSettings, or it is lost on
// the way back.
void copyButtonMasksToInput(const Settings& s) {
    for (int player = 0; player < PLAYER_COUNT; ++player) {
        InputRecord& record = inputRecords[player];
        record.playButton1 = s.buttonMasks[BUTTON_PLAY1][player];
        record.playButton2 = s.buttonMasks[BUTTON_PLAY2][player];
        record.playButton3 = s.buttonMasks[BUTTON_PLAY3][player];
        record.decideMask = s.buttonMasks[BUTTON_DECIDE][player];
        record.cancelMask = s.buttonMasks[BUTTON_CANCEL][player];
        record.pauseMask = s.buttonMasks[BUTTON_PAUSE][player];
        record.startMask = s.buttonMasks[BUTTON_START][player];
    }
}

void copyInputMasksToSettings(Settings& s) {
    for (int player = 0; player < PLAYER_COUNT; ++player) {
        const InputRecord& record = inputRecords[player];
        s.buttonMasks[BUTTON_PLAY1][player] = record.playButton1;
        s.buttonMasks[BUTTON_PLAY2][player] = record.playButton2;
        s.buttonMasks[BUTTON_PLAY3][player] = record.playButton3;
        s.buttonMasks[BUTTON_DECIDE][player] = record.decideMask;
        s.buttonMasks[BUTTON_CANCEL][player] = record.cancelMask;
        s.buttonMasks[BUTTON_PAUSE][player] = record.pauseMask;
        s.buttonMasks[BUTTON_START][player] = record.startMask;
    }
}

void countLaunch() { settings.playStatistics.launchCount = plusOne(settings.playStatistics.launchCount); }
void countFrameRun() { settings.playStatistics.mainLoopFrames = plusOne(settings.playStatistics.mainLoopFrames); }
void countInGameFrame() { settings.playStatistics.inGameFrames = plusOne(settings.playStatistics.inGameFrames); }
