// Per-player input words, button and key assignment, joypad cycling and the
// names of key codes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/input/input.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "frontend/frontend.hpp"
#include "support/saved_settings.hpp"

namespace {

SettingsEnvironment plainMachine() {
    SettingsEnvironment e{};
    e.desktopWidth = 1920;
    e.desktopHeight = 1080;
    e.platformReady = true;
    e.joypadCount = 2;
    e.offeredModes = {{1280, 768, 32, 60}};
    return e;
}

class InputTest : public ::testing::Test {
protected:
    SavedSettings keptSettings_;  // put back after TearDown
    void SetUp() override {
        settings = Settings{};
        inputRecords[0] = InputRecord{};
        inputRecords[1] = InputRecord{};
        resetSettings(settings, plainMachine());
        copyButtonMasksToInput(settings);  // play 16/32/64, start 256
        std::memset(keyStates, 0, sizeof keyStates);
        menuChoices.keyboardBlocked = 0;
    }
};

TEST_F(InputTest, HatAnglesMapToTheirDirectionsOnly) {
    struct Case {
        int angle;
        std::uint32_t bits;
    };
    const Case cases[] = {{0, 8},      {4500, 12}, {9000, 4},  {13500, 5}, {18000, 1}, {22500, 3}, {27000, 2},
                          {31500, 10}, {-1, 0},    {100, 0},   {4499, 0},  {36000, 0}, {65535, 0}};
    for (const Case& c : cases) EXPECT_EQ(hatDirectionBits(c.angle), c.bits) << c.angle;
}

TEST_F(InputTest, ThePadStepMergesStickButtonsAndHat) {
    InputRecord& r = inputRecords[0];
    r.enabled = 1;
    r.current = 0x30;
    r.repeatDelay = 2;

    // Up-right on the hat and right on the stick: one right bit, not another button.
    storePadState(&r, INPUT_RIGHT | 16, 4500);
    EXPECT_EQ(r.previous, 0x30u);
    EXPECT_EQ(r.current, INPUT_UP | INPUT_RIGHT | 16);
    EXPECT_EQ(r.repeatDelay, 1);
    storePadState(&r, 0, -1);
    EXPECT_EQ(r.current, 0u);
    EXPECT_EQ(r.repeatDelay, 0);
    storePadState(&r, 0, -1);
    EXPECT_EQ(r.repeatDelay, 0);  // never below 0

    // A disabled record ignores the pad word but still takes the hat.
    r.enabled = 0;
    storePadState(&r, INPUT_DOWN | 64, 27000);
    EXPECT_EQ(r.current, INPUT_LEFT);
    storePadState(nullptr, 1, 0);  // no record: nothing happens
}

TEST_F(InputTest, BoundKeysMergeIntoTheWordOfTheirPlayer) {
    InputRecord& one = inputRecords[0];
    InputRecord& two = inputRecords[1];
    one.current = 16;  // the pad's first button, the same mask as the Z key
    two.current = 0;
    keyStates[44] = 1;   // Z: 1P play 1
    keyStates[200] = 1;  // up: 1P up
    keyStates[19] = 1;   // R: 2P start
    keyStates[77] = 1;   // numpad 6: 2P right
    keyStates[46] = 2;   // only the value 1 counts as down
    mergeKeyBindings(&one, settings, 0, keyStates);
    mergeKeyBindings(&two, settings, 1, keyStates);
    EXPECT_EQ(one.current, 16u | INPUT_UP);
    EXPECT_EQ(two.current, static_cast<std::uint32_t>(two.startMask) | INPUT_RIGHT);

    // The keys of the mirrored and unused actions are not read.
    one.current = 0;
    std::memset(keyStates, 0, sizeof keyStates);
    settings.keyCodes[KEY_ACTION_DECIDE][0] = 30;
    settings.keyCodes[KEY_ACTION_UNUSED][0] = 31;
    keyStates[30] = 1;
    keyStates[31] = 1;
    mergeKeyBindings(&one, settings, 0, keyStates);
    EXPECT_EQ(one.current, 0u);

    // A code outside the key table is never looked up.
    settings.keyCodes[KEY_ACTION_PLAY1][0] = 300;
    settings.keyCodes[KEY_ACTION_DOWN][0] = -4;
    mergeKeyBindings(&one, settings, 0, keyStates);
    EXPECT_EQ(one.current, 0u);
}

TEST_F(InputTest, ABlockedKeyboardLeavesTheKeyStatesCleared) {
    menuChoices.keyboardBlocked = 1;
    keyStates[44] = 1;
    inputRecords[0].current = 8;
    readKeyboardInput();
    for (std::uint8_t key : keyStates) EXPECT_EQ(key, 0);
    EXPECT_EQ(inputRecords[0].current, 8u);
}

TEST_F(InputTest, OnlySingleBitsFromTwoToTwoPowerTwentySevenAreButtonMasks) {
    struct Case {
        int value;
        bool notSingle;
    };
    const Case cases[] = {{1, true},        {2, false},       {16, false},  {1 << 27, false}, {1 << 28, true},
                          {0, true},        {3, true},        {48, true},   {-1, true},       {INT32_MIN, true}};
    for (const Case& c : cases) EXPECT_EQ(isNotSingleButtonMask(c.value), c.notSingle) << c.value;
}

TEST_F(InputTest, NothingIsHeldWithNoBitsOrOnlyTheHeldStartBit) {
    struct Case {
        std::uint32_t previous;
        bool none;
    };
    const Case cases[] = {{0, true}, {0x10000, true}, {0x10001, false}, {16, false}, {0x30000, false}};
    for (const Case& c : cases) {
        InputRecord r{};
        r.previous = c.previous;
        r.current = 0x55;  // the current word does not matter
        EXPECT_EQ(noButtonHeld(&r), c.none) << c.previous;
    }
}

TEST_F(InputTest, AssigningAHeldBitSwapsItWithinItsGroup) {
    InputRecord& r = inputRecords[0];
    r.playButton1 = 16;
    r.playButton2 = 32;
    r.playButton3 = 64;
    r.pauseMask = 256;
    r.decideMask = 16;
    r.cancelMask = 32;

    EXPECT_EQ(swapButtonAssignment(&r, &r.playButton1, 64, false), 1);
    EXPECT_EQ(r.playButton1, 64);
    EXPECT_EQ(r.playButton3, 16);
    EXPECT_EQ(r.decideMask, 16);  // another group is left alone

    EXPECT_EQ(swapButtonAssignment(&r, &r.pauseMask, 32, false), 1);
    EXPECT_EQ(r.pauseMask, 32);
    EXPECT_EQ(r.playButton2, 256);

    EXPECT_EQ(swapButtonAssignment(&r, &r.playButton2, 1024, false), 0);
    EXPECT_EQ(r.playButton2, 1024);

    EXPECT_EQ(swapButtonAssignment(&r, &r.decideMask, 32, true), 1);
    EXPECT_EQ(r.decideMask, 32);
    EXPECT_EQ(r.cancelMask, 16);
    EXPECT_EQ(r.pauseMask, 32);  // the play group is not the menu group

    EXPECT_EQ(swapButtonAssignment(nullptr, &r.decideMask, 2, true), 0);
}

TEST_F(InputTest, KeyCodeNames) {
    struct Case {
        int code;
        const char* name;
    };
    const Case cases[] = {
        {1, "Z"},        {2, "1"},          {11, "0"},         {12, "MINUS"},     {13, "???"},      {16, "Q"},
        {25, "P"},       {26, "L_BRACKET"}, {28, "ENTER"},     {30, "A"},         {38, "L"},        {40, "???"},
        {41, "???"},     {44, "Z"},         {50, "M"},         {57, "SPACE"},     {58, "???"},      {59, "F1"},
        {68, "F10"},     {69, "???"},       {71, "NUMPAD7"},   {74, "SUBTRACT"},  {76, "NUMPAD5"},  {79, "NUMPAD1"},
        {82, "NUMPAD0"}, {83, "DECIMAL"},   {84, "???"},       {87, "F11"},       {88, "F12"},      {100, "???"},
        {125, "YEN"},    {145, "@"},        {146, "COLON"},    {156, "???"},      {157, "RCTRL"},   {184, "R_ALT"},
        {197, "PAUSE"},  {200, "UP"},       {203, "LEFT"},     {205, "RIGHT"},    {208, "DOWN"},    {211, "DELETE"},
        {212, "???"},    {255, "???"},      {0, "???"},        {256, "???"},      {-1, "???"},      {100000, "???"},
    };
    for (const Case& c : cases) EXPECT_STREQ(keyCodeName(c.code), c.name) << c.code;
}

TEST_F(InputTest, RebindingSwapsKeysBetweenActionsAndPlayers) {
    keyStates[45] = 1;  // X, held by 1P play 2
    keyStates[60] = 1;  // a higher code also down: the lowest wins
    rebindKey(settings, settings.keyCodes[KEY_ACTION_PLAY1][0]);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_PLAY1][0], 45);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_PLAY2][0], 44);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_DECIDE][0], 45);  // mirrors play 1
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_CANCEL][0], 44);  // mirrors play 2
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_UNUSED][0], 47);  // never touched

    // Q belongs to 2P play 1: it takes 1P's old up key.
    std::memset(keyStates, 0, sizeof keyStates);
    keyStates[16] = 1;
    rebindKey(settings, settings.keyCodes[KEY_ACTION_UP][0]);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_UP][0], 16);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_PLAY1][1], 200);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_DECIDE][1], 200);

    // No key down binds code 0.
    std::memset(keyStates, 0, sizeof keyStates);
    rebindKey(settings, settings.keyCodes[KEY_ACTION_START][1]);
    EXPECT_EQ(settings.keyCodes[KEY_ACTION_START][1], 0);
}

TEST_F(InputTest, JoypadCyclingKeepsThePlayersOnDifferentPads) {
    struct Case {
        int pads;
        int first, second;  // before
        int delta, player;
        int firstAfter, secondAfter;
        bool changed, ownerToOther;
    };
    const Case cases[] = {
        {1, 0, 1, +1, 0, 1, 0, true, true},    // one pad: 1P takes it, 2P loses it
        {1, 1, 0, -1, 0, 0, 1, true, true},    // and back
        {1, 0, 1, -1, 0, 0, 1, false, false},  // not below 0
        {1, 1, 0, +1, 0, 1, 0, false, false},  // not above the pad count
        {2, 1, 2, +1, 0, 2, 1, true, true},    // a collision hands over the old number
        {3, 1, 2, -1, 0, 1, 2, false, false},  // with two or more, not below 1
        {3, 1, 2, +1, 1, 1, 3, true, false},
        {3, 3, 2, +1, 0, 3, 2, false, false},
        {0, 0, 0, -1, 1, 0, 0, false, false},
        {0, 2, 1, -1, 0, 0, 1, false, false},  // pads gone: clamped to the count
    };
    for (const Case& c : cases) {
        settings.joypadNumber[0] = static_cast<std::uint8_t>(c.first);
        settings.joypadNumber[1] = static_cast<std::uint8_t>(c.second);
        const JoypadCycle result = cycleJoypadNumber(settings, c.delta, c.player, c.pads);
        const std::string label = std::to_string(c.pads) + " pads, " + std::to_string(c.first) + "/" +
                                  std::to_string(c.second) + " " + std::to_string(c.delta);
        EXPECT_EQ(settings.joypadNumber[0], c.firstAfter) << label;
        EXPECT_EQ(settings.joypadNumber[1], c.secondAfter) << label;
        EXPECT_EQ(result.changed, c.changed) << label;
        EXPECT_EQ(result.ownerToOtherShip, c.ownerToOther) << label;
    }
    const JoypadCycle refused = cycleJoypadNumber(settings, 1, 2, 2);
    EXPECT_FALSE(refused.changed);
}

TEST_F(InputTest, MasksTravelBetweenTheRecordsAndTheSettings) {
    resetInputMasks();
    EXPECT_EQ(inputRecords[1].pauseMask, 2048);
    EXPECT_EQ(inputRecords[1].masksAfterPause[2], 256);
    EXPECT_EQ(inputRecords[1].masksAfterStart[1], 131072);
    inputRecords[0].playButton3 = 1 << 12;
    copyInputMasksToSettings(settings);
    EXPECT_EQ(settings.buttonMasks[BUTTON_PLAY3][0], 1 << 12);
    EXPECT_EQ(settings.buttonMasks[BUTTON_START][1], 2048);
    settings.buttonMasks[BUTTON_DECIDE][1] = 1 << 5;
    copyButtonMasksToInput(settings);
    EXPECT_EQ(inputRecords[1].decideMask, 1 << 5);
    EXPECT_EQ(inputRecords[1].masksAfterPause[2], 256);  // only the seven action masks travel
}

}  // namespace
