#pragma once
// The legacy viewer's settings: the record of the 1.03 shape, read from the
// game's settings and key files at start-up (twice) and never written; the
// display mode it opens its window in before the platform starts.
#include <cstdint>

#include "core/settings/settings.hpp"

// The fields of the game's Settings in the same order and widths, without
// the vertical-sync flag, the key-input-display switch and the arranged-
// soundtrack switch. The display-mode list and the play-statistics block
// stay in the game's record (settings), which the program reads too; the
// read copies the fields there (vertical sync on, the two switches off).
struct SettingsV103 {
    int worldDrawStyle;
    int starFadeLevel;
    int starDrawStyle;
    int soundEffectVolumeLevel;
    int musicVolumeLevel;
    int scoreDisplayStyle;
    int language;  // 0..6
    std::uint8_t vibrationOn;
    int screenLayout;
    int headerMasks[6];
    int ruleWords[5];
    std::uint8_t keptFlagA;
    std::uint8_t keptFlagB;
    std::uint8_t configLoaded;
    // stageMusicChoiceV103: rows ORIGINAL, BOOST, UNLIMITED; 0 REGULAR, 1 OTHER.
    int stageMusicChoice[3][5];
    int medalDisplay;  // any nonzero value shows the medals
    int buttonMasks[BUTTON_ACTION_COUNT][PLAYER_COUNT];
    int sizeClass;         // the display settings block: size class,
    int fullScreen;        // full-screen flag
    int displayModeIndex;  // and display-mode index
    int windowWidth;       // the game's stretchX, stretchY, moveX, moveY
    int windowHeight;
    int windowX;
    int windowY;
    int scalingFilter;
    std::uint8_t joypadNumber[PLAYER_COUNT];
    std::uint8_t showFps;
    std::uint8_t showFpsGauge;
    std::uint8_t savedJoypadCount;
    int keyCodes[KEY_ACTION_COUNT][PLAYER_COUNT];
};
extern SettingsV103 settingsV103;
// The only languages the viewer has: 0 English to 6 Portuguese.
constexpr int LANGUAGE_COUNT_V103 = 7;
// The settings file's version the viewer takes its frame-rate displays and
// joypad numbers from.
constexpr int SETTINGS_VERSION_V103 = 103;

// The game's defaults (and its display-mode list and input masks), without
// the size-class demotion: the large window stays chosen on a small desktop.
void resetSettingsV103(SettingsV103& record, const SettingsEnvironment& environment);
// Reads the settings file and, when it was read whole, the key file, by the
// 1.03 rules; true when the settings file was read whole. Either way the
// record is copied into the game's. Values the program cannot show are put
// in range: a language above 6 (a Polish setting of the game) reads as
// English, a layout outside 0..5 keeps the default, a training index
// outside 0..9 reads 0, key codes outside 0..255 and pad numbers beyond
// the connected pads keep their defaults.
bool loadSettingsFilesV103(const SettingsEnvironment& environment);
bool loadSettingsFilesV103();
// The record's fields into the game's (vertical sync 1, the two switches 0).
void copySettingsV103IntoGame(const SettingsV103& record, Settings& game);
// The display mode of the settings block: called once, before the platform
// starts (the platform keeps the mode for its start); always 32-bit colour
// and no vertical-sync step.
void applyDisplayModeV103(bool apply);

// Reads by the 1.03 rules and writes nothing.
extern const SettingsCodec LEGACY_SETTINGS_CODEC;
