// The machine-facing kit on the headless backend: clock, passes, prompt,
// scripted input, pads, key codes, the input-script format, the service
// stand-in and the offscreen present path.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/loop/loop.hpp"
#include "core/text/text.hpp"
#include "platform/backend.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/input.hpp"
#include "platform/input/input_script.hpp"
#include "platform/input/key_codes.hpp"
#include "platform/input/pad_mapping.hpp"
#include "platform/input/pad_slots.hpp"
#include "platform/input/sdl_joypads.hpp"
#include "platform/input/virtual_pads.hpp"
#include "platform/kit.hpp"
#include "platform/machine/steam_standin.hpp"
#include "platform/render/renderer.hpp"
#include "platform/steam.hpp"

namespace {

// Drives the platform layer the way the game does, but on a backend that needs no window, so each
// result can be checked exactly. A fixture test picks its options with useHeadlessBackend, which
// also starts a new run with a fresh clock and rumble log; pumpWindowMessages then moves the run
// from pass to pass. Options and screen mode are set before initPlatformLayer, and
// shutdownPlatformLayer ends what it started. The backend choice is shared by the whole process,
// so the teardown puts the window backend back. The pad, key-code and input-script tests work on
// plain functions or SDL virtual joysticks and need no headless run.
class HeadlessKit : public ::testing::Test {
protected:
    void TearDown() override {
        // The service stops while the backend the test chose is still selected. Both calls also
        // run after a fatal assertion, so a failed test does not leave its backend to the next
        // one.
        SteamAPI_Shutdown();
        useWindowBackend();
    }
};

// --- Clock ---

TEST_F(HeadlessKit, VirtualClockMovesOnlyBySleepAndRestartsPerRun) {
    useHeadlessBackend({});
    EXPECT_EQ(getMillisecondCounter(), 0);
    Sleep(16);
    Sleep(0);
    Sleep(-40);  // negative waits are not slept
    Sleep(1200);
    // 16 + 0 + 0 + 1200 = 1216: the wait of -40 must add nothing rather than turn the clock back
    // to 1176.
    EXPECT_EQ(getMillisecondCounter(), 1216);
    pumpWindowMessages();  // a pass by itself takes no time
    EXPECT_EQ(getMillisecondCounter(), 1216);

    // The counter wraps like a real one instead of overflowing.
    Sleep(INT_MAX);
    // Two waits of INT_MAX add 2^32 - 2, which is -2 in a 32-bit counter, so 1216 becomes 1214.
    // The first wait alone already carries the counter past INT_MAX into the negative range.
    Sleep(INT_MAX);
    EXPECT_EQ(getMillisecondCounter(), 1216 - 2);

    // Choosing the backend again is what starts a new run: the counter goes from 1214 back to 0.
    useHeadlessBackend({});
    EXPECT_EQ(getMillisecondCounter(), 0);
    const LocalDateTime when = getLocalDateTime();
    // The virtual calendar starts at a fixed moment, midnight on 1 January 2001, so whatever the
    // game derives from the date is the same in each run.
    EXPECT_EQ(when.year, 2001);
    EXPECT_EQ(when.month, 1);
    EXPECT_EQ(when.day, 1);
    EXPECT_EQ(when.hour * 3600 + when.minute * 60 + when.second, 0);
}

TEST_F(HeadlessKit, RealTimeSleepReallyWaits) {
    HeadlessOptions options;
    options.realTime = true;
    useHeadlessBackend(options);
    // Only the difference counts, as a real-time counter need not start at 0. The check sets a
    // lower bound alone, because a busy machine may sleep far longer than 30 ms.
    const int before = getMillisecondCounter();
    Sleep(30);
    // The counter and the sleep run on different system clocks, which may
    // disagree by part of a millisecond: allow one tick of slack.
    EXPECT_GE(getMillisecondCounter() - before, 29);
}

// --- Passes ---

TEST_F(HeadlessKit, FrameLimitEndsThePumpOnTheRightPass) {
    struct Case {
        int frameLimit;
        int callsReturningZero;
    };
    // The limit is the number of passes that run: with 3, calls one to three return 0 and the
    // fourth reports the end. A limit of 0 ends the run on the very first call.
    for (const Case c : {Case{3, 3}, Case{0, 0}, Case{1, 1}}) {
        SCOPED_TRACE(c.frameLimit);
        HeadlessOptions options;
        options.frameLimit = c.frameLimit;
        useHeadlessBackend(options);
        for (int i = 0; i < c.callsReturningZero; ++i) EXPECT_EQ(pumpWindowMessages(), 0) << "call " << i + 1;
        EXPECT_NE(pumpWindowMessages(), 0);
        EXPECT_NE(pumpWindowMessages(), 0) << "the end is reported for good";
        // The calls that report the end do not count as passes: with a limit of 3 the pump is
        // called five times and the index stays at 3.
        EXPECT_EQ(currentPassIndex(), c.callsReturningZero);
    }

    useHeadlessBackend({});  // -1: never ends by itself
    // An assertion that stops at the first failure, so an early end gives one message and not
    // hundreds.
    for (int i = 0; i < 500; ++i) ASSERT_EQ(pumpWindowMessages(), 0);
    EXPECT_EQ(currentPassIndex(), 500);
}

// --- Lifecycle and recorded wishes ---

TEST_F(HeadlessKit, FailInitMakesTheStartFail) {
    HeadlessOptions options;
    options.failInit = true;
    useHeadlessBackend(options);
    // The start reports failure as -1 and must leave the layer not ready, so a caller can rely on
    // either answer.
    EXPECT_EQ(initPlatformLayer(), -1);
    EXPECT_FALSE(isPlatformLayerReady());
    shutdownPlatformLayer();  // harmless after a failed start
}

TEST_F(HeadlessKit, WishesBeforeTheStartAreRecordedAndBadModesRefused) {
    useHeadlessBackend({});
    // No start has happened yet, so a good mode is only noted for later and still answers 0. A
    // zero width or a negative height is refused with -1.
    EXPECT_EQ(setScreenMode(320, 240, 32, 60), 0);
    EXPECT_EQ(setScreenMode(0, 240, 32, 60), -1);
    EXPECT_EQ(setScreenMode(640, -1, 32, 60), -1);
    EXPECT_EQ(ChangeWindowMode(0), 0);
    EXPECT_EQ(isWindowed(), 0);
    EXPECT_EQ(ChangeWindowMode(1), 0);
    EXPECT_NE(isWindowed(), 0);
    selectMultibyteCharset(1);
    EXPECT_EQ(multibyteCharset(), 1);
    bringWindowToFront();  // no window: nothing happens
    // With no window to lose the focus, a headless run counts as active; otherwise code that waits
    // for focus would stall.
    EXPECT_TRUE(isWindowActive());
}

TEST_F(HeadlessKit, DisplayModesAndDesktopComeFromTheOptions) {
    HeadlessOptions options;
    // A desktop taller than it is wide, so a swap of width and height would show.
    options.desktopWidth = 768;
    options.desktopHeight = 1366;
    // The two modes differ in each field, so reading the wrong entry cannot pass by accident.
    options.displayModes = {{1366, 768, 32, 60}, {800, 600, 16, 75}};
    useHeadlessBackend(options);
    int w = 0, h = 0;
    getDesktopSize(&w, &h);
    EXPECT_EQ(w, 768);
    EXPECT_EQ(h, 1366);
    ASSERT_EQ(countDisplayModes(), 2);
    const DisplayMode second = getDisplayModeAt(1);
    EXPECT_EQ(second.width, 800);
    EXPECT_EQ(second.colourBits, 16);
    EXPECT_EQ(second.refreshRate, 75);
    // Indexes run from 0 to count - 1, so 2 is the first bad one here. A bad index gives a mode of
    // width 0, which callers can test for.
    for (int bad : {-1, 2, INT_MAX}) EXPECT_EQ(getDisplayModeAt(bad).width, 0) << bad;
}

TEST_F(HeadlessKit, ThePromptIsAnsweredByTheOptionOrCancelled) {
    useHeadlessBackend({});
    // With no answerPrompt set, the question counts as cancelled at once, so an unattended run
    // never waits for a person.
    EXPECT_FALSE(askOkCancel("Do you want to exit the game?", "EXIT"));

    std::string seenText, seenCaption;
    HeadlessOptions options;
    options.answerPrompt = [&](const std::string& text, const std::string& caption) {
        seenText = text;
        seenCaption = caption;
        return true;
    };
    useHeadlessBackend(options);
    // The text holds letters outside ASCII: its bytes must reach the callback unchanged.
    EXPECT_TRUE(askOkCancel("Czy chcesz opuścić grę?", "EXIT"));
    EXPECT_EQ(seenText, "Czy chcesz opuścić grę?");
    EXPECT_EQ(seenCaption, "EXIT");
}

// --- Scripted input and pads ---

TEST_F(HeadlessKit, ScriptedInputReachesKeysPadsAndHatsOfItsPass) {
    HeadlessOptions options;
    options.joypadCount = 2;
    // The script gets the number of the pass being started and fills in what is held during it.
    // Its arrays count pads from 0 while the reading functions count from 1, so padWords[0] is pad
    // 1 and padHats[1] is pad 2.
    options.inputScript = [](int pass, HeadlessInput& input) {
        if (pass == 2) {
            input.keys[KEY_ESCAPE] = 1;
            // 0x10 is the first button and 4 is the stick to the right; together pad 1 reads 0x14
            // in pass 2.
            input.padWords[0] = 0x10 | 4;
            input.padWords[2] = 0x20;  // pad 3 does not exist
            input.padHats[1] = 9000;
        }
    };
    useHeadlessBackend(options);
    EXPECT_EQ(countJoypads(), 2);

    unsigned char keys[KEY_CODE_COUNT];
    pumpWindowMessages();
    ASSERT_TRUE(readAllKeyStates(keys));
    EXPECT_EQ(keys[KEY_ESCAPE], 0);
    EXPECT_EQ(readJoypadState(1), 0u);
    // A hat at rest reads -1, because 0 is a real direction: straight up.
    EXPECT_EQ(readJoypadRawState(2), -1);

    pumpWindowMessages();
    ASSERT_TRUE(readAllKeyStates(keys));
    EXPECT_EQ(keys[KEY_ESCAPE], 1);
    EXPECT_EQ(readJoypadState(1), 0x14u);
    EXPECT_EQ(readJoypadRawState(2), 9000);
    EXPECT_EQ(readJoypadState(3), 0u);
    // Pad numbers start at 1, so with two pads both 0 and 3 are just outside. Number 3 must read
    // as released even though the script wrote a word for it.
    for (int missing : {0, -1, 3, 99}) {
        EXPECT_EQ(readJoypadState(missing), 0u) << missing;
        EXPECT_EQ(readJoypadRawState(missing), -1) << missing;
        EXPECT_STREQ(getJoypadName(missing), "") << missing;
    }
    EXPECT_STRNE(getJoypadName(1), "");

    pumpWindowMessages();  // the script released everything
    ASSERT_TRUE(readAllKeyStates(keys));
    EXPECT_EQ(keys[KEY_ESCAPE], 0);
    EXPECT_EQ(readJoypadState(1), 0u);
}

TEST_F(HeadlessKit, RumbleIsLoggedPerPadWithPowerClamped) {
    HeadlessOptions options;
    options.joypadCount = 2;
    useHeadlessBackend(options);
    pumpWindowMessages();
    startJoypadRumble(1, 700, 210);
    pumpWindowMessages();
    // A second call for the same pad replaces the power, time and pass in its record and raises
    // the call count to 2. Power is held to 0..1000, so 1500 is logged as 1000 and the -5 below as
    // 0.
    startJoypadRumble(1, 1500, 120);
    startJoypadRumble(2, -5, 800);
    startJoypadRumble(3, 900, 100);  // no such pad
    startJoypadRumble(0, 900, 100);

    const RumbleRecord one = lastJoypadRumble(1);
    EXPECT_EQ(one.calls, 2);
    EXPECT_EQ(one.power, 1000);
    EXPECT_EQ(one.milliseconds, 120);
    EXPECT_EQ(one.pass, 2);
    EXPECT_EQ(lastJoypadRumble(2).power, 0);
    EXPECT_EQ(lastJoypadRumble(3).calls, 0);
    // Numbers without a pad leave no trace: their calls are dropped, not credited to a neighbour.
    EXPECT_EQ(lastJoypadRumble(0).calls, 0);

    useHeadlessBackend(options);
    EXPECT_EQ(lastJoypadRumble(1).calls, 0) << "a new run starts with an empty log";
}

TEST(PadMapping, StickDeadZoneIsHalfWay) {
    struct Case {
        int x, y;
        unsigned int bits;
    };
    // Direction bits are 1 down, 2 left, 4 right and 8 up, with y growing downwards. An axis
    // counts from 16384 on either side while 16383 is still rest. Both axes combine: (32767,
    // 32767) gives 4 + 1 = 5, and (-32768, -32768) gives 2 + 8 = 10.
    const Case cases[] = {
        {0, 0, 0},           {-16383, 16383, 0},   {-16384, 0, 2},     {16384, 0, 4}, {0, 16384, 1},
        {0, -16384, 8},      {-32768, -32768, 10}, {32767, 32767, 5},  {16383, -16383, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(pad_mapping::directionBits(c.x, c.y), c.bits) << c.x << "," << c.y;
    // Button n sits at 0x10 << n, above the four direction bits, so button 12 gives 0x10000 and
    // button 23 gives bit 27. Numbers outside 0..23 give no bit at all.
    EXPECT_EQ(pad_mapping::buttonBit(0), 0x10u);
    EXPECT_EQ(pad_mapping::buttonBit(12), 0x10000u);
    EXPECT_EQ(pad_mapping::buttonBit(23), 1u << 27);
    EXPECT_EQ(pad_mapping::buttonBit(24), 0u);
    EXPECT_EQ(pad_mapping::buttonBit(-1), 0u);
}

TEST(PadMapping, HatBitsBecomeHundredthsOfADegree) {
    // SDL hat bits: up 1, right 2, down 4, left 8.
    const struct {
        unsigned int bits;
        int angle;
    } cases[] = {{0, -1},     {1, 0},      {3, 4500},  {2, 9000},  {6, 13500}, {4, 18000},
                 {12, 22500}, {8, 27000},  {9, 31500}, {5, -1},    {15, -1}};
    // Angles run clockwise from up: up and right together (1 + 2 = 3) is 45 degrees, or 4500. A
    // centred hat and impossible pairs such as up with down (5) give -1.
    for (const auto& c : cases) EXPECT_EQ(pad_mapping::hatHundredths(c.bits), c.angle) << c.bits;
}

TEST(PadSlots, APulledPadKeepsItsNumberAndGetsItBack) {
    pad_slots::Table t;
    pad_slots::clear(t);
    EXPECT_EQ(pad_slots::count(t), 0);
    // A new device takes a number counted from 1, and its kind is remembered with that number. The
    // first argument after the table is the device's own id, which changes when a pad is plugged
    // in again.
    EXPECT_EQ(pad_slots::arrive(t, 10, "kind-a"), 1);
    EXPECT_EQ(pad_slots::arrive(t, 11, "kind-b"), 2);
    EXPECT_EQ(pad_slots::arrive(t, 10, "kind-a"), 1) << "announced twice, numbered once";

    // Pad 1 goes: pad 2 stays pad 2, and number 1 reads as released.
    EXPECT_EQ(pad_slots::leave(t, 10), 1);
    // The count is the highest number still in use, not the number of connected pads: only pad 2
    // is left, yet a loop from 1 to the count must still reach it.
    EXPECT_EQ(pad_slots::count(t), 2);
    EXPECT_EQ(pad_slots::instanceAt(t, 1), -1);
    EXPECT_EQ(pad_slots::instanceAt(t, 2), 11);
    // Another kind does not take the number that waits; the same kind does.
    EXPECT_EQ(pad_slots::arrive(t, 12, "kind-c"), 3);
    EXPECT_EQ(pad_slots::arrive(t, 13, "kind-a"), 1);
    EXPECT_EQ(pad_slots::instanceAt(t, 1), 13);

    // Numbers above every connected pad are free for any newcomer.
    EXPECT_EQ(pad_slots::leave(t, 12), 3);
    // Number 3 was the last one, so the count falls back to 2 when it goes; number 1 is held by
    // device 13 by now.
    EXPECT_EQ(pad_slots::count(t), 2);
    EXPECT_EQ(pad_slots::arrive(t, 14, "kind-d"), 3);
    EXPECT_EQ(pad_slots::leave(t, 99), 0) << "an unknown device";
    for (int id : {13, 11, 14}) pad_slots::leave(t, id);
    EXPECT_EQ(pad_slots::count(t), 0);
    // Numbers that are vacant and numbers outside the table read alike as -1, so callers need no
    // range check first.
    for (int n : {-1, 0, 1, 3, 4, pad_slots::SLOT_LIMIT + 1}) EXPECT_EQ(pad_slots::instanceAt(t, n), -1) << n;
}

TEST(PadSlots, AFullTableReusesVacantNumbersAndThenRefuses) {
    pad_slots::Table t;
    pad_slots::clear(t);
    for (int i = 0; i < pad_slots::SLOT_LIMIT; ++i) {
        // Each pad is of a different kind, so no number can be matched by kind and the table fills
        // in order.
        const std::string kind = "kind-" + std::to_string(i);
        ASSERT_EQ(pad_slots::arrive(t, 100 + i, kind.c_str()), i + 1);
    }
    // 0 means no number: with each slot held by a connected pad, a newcomer is turned away and
    // nobody is displaced.
    EXPECT_EQ(pad_slots::arrive(t, 200, "one too many"), 0);
    // Ids started at 100, so 104 holds number 5, the only vacancy for the next newcomer.
    pad_slots::leave(t, 104);
    EXPECT_EQ(pad_slots::arrive(t, 201, "new kind"), 5) << "with no number left, a waiting one is given away";
    // A kind name longer than the slot keeps its first characters and still matches.
    const std::string longKind(100, 'x');
    pad_slots::leave(t, 201);
    EXPECT_EQ(pad_slots::arrive(t, 202, longKind.c_str()), 5);
    pad_slots::leave(t, 202);
    EXPECT_EQ(pad_slots::arrive(t, 203, longKind.c_str()), 5);
}

// The window backend's pads, on SDL's virtual joysticks: a pad pulled out
// reads as released and keeps its number, the other pads keep theirs, and
// the same kind plugged in again is found under its old number.
TEST(SdlPads, HotPluggedPadsKeepTheirNumbers) {
    if (!virtual_pads::start()) GTEST_SKIP() << "no joystick support in SDL here";
    // The machine running the test may have pads of its own. Their count is the offset for the
    // numbers below.
    const int base = sdl_joypads::count();  // pads of the machine itself
    const int a = virtual_pads::plugIn(1);
    // Events are handled after each plug-in, so the first pad is numbered before the second one
    // appears and the order is certain.
    virtual_pads::handleEvents();
    const int b = virtual_pads::plugIn(2);
    virtual_pads::handleEvents();
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    // The pad numbers below rest on this count, so the test stops here if it is wrong.
    ASSERT_EQ(sdl_joypads::count(), base + 2);
    const int padA = base + 1, padB = base + 2;

    virtual_pads::press(b, 1, true);
    virtual_pads::setHat(b, 2);  // right
    virtual_pads::handleEvents();
    EXPECT_EQ(sdl_joypads::readState(padB), 16u << 1);
    EXPECT_EQ(sdl_joypads::readHat(padB), 9000);
    EXPECT_EQ(sdl_joypads::readState(padA), 0u);

    virtual_pads::press(a, 0, true);
    virtual_pads::handleEvents();
    // The button must be seen as held before the pad is pulled out, or the released reading below
    // would prove nothing.
    ASSERT_EQ(sdl_joypads::readState(padA), 16u);
    ASSERT_TRUE(virtual_pads::pullOut(a));
    virtual_pads::handleEvents();
    EXPECT_EQ(sdl_joypads::count(), base + 2) << "the number waits for its pad";
    EXPECT_EQ(sdl_joypads::readState(padA), 0u) << "a pad pulled out while held reads as released";
    EXPECT_EQ(sdl_joypads::readHat(padA), -1);
    EXPECT_STREQ(sdl_joypads::name(padA), "");
    EXPECT_EQ(sdl_joypads::readState(padB), 16u << 1) << "the other pad keeps its number";

    const int again = virtual_pads::plugIn(1);
    virtual_pads::handleEvents();
    // A different button from the one held at the unplugging: 16 << 3 can come only from the new
    // device, not from a leftover 16.
    virtual_pads::press(again, 3, true);
    virtual_pads::handleEvents();
    EXPECT_EQ(sdl_joypads::readState(padA), 16u << 3) << "the same kind comes back as the same pad";
    EXPECT_STREQ(sdl_joypads::name(padA), "virtual pad");
    EXPECT_EQ(sdl_joypads::readState(padB), 16u << 1);
    // No third number was handed out for the returning pad.
    EXPECT_EQ(sdl_joypads::readState(base + 3), 0u);

    virtual_pads::stop();
    EXPECT_EQ(sdl_joypads::count(), 0);
}

// --- Key codes ---

TEST(KeyCodes, ScancodesMapByKeyPosition) {
    // SDL scancodes are USB usage numbers.
    const struct {
        int scancode;
        int code;
        const char* key;
    } cases[] = {
        {41, 1, "Escape"},        {29, 44, "Z"},          {27, 45, "X"},           {82, 200, "Up"},
        {81, 208, "Down"},        {80, 203, "Left"},      {79, 205, "Right"},      {96, 72, "numpad 8"},
        {90, 80, "numpad 2"},     {98, 82, "numpad 0"},   {228, 157, "right ctrl"}, {224, 29, "left ctrl"},
        {88, 156, "numpad enter"}, {40, 28, "Return"},    {30, 2, "1"},            {39, 11, "0"},
        {20, 16, "Q"},            {137, 125, "yen"},      {259, 144, "previous track"}, {69, 88, "F12"},
        {0, 0, "unknown"},        {-1, 0, "negative"},    {100000, 0, "out of range"},
    };
    // Twin keys have codes of their own, 128 apart: left ctrl 29 and right ctrl 157, Return 28 and
    // numpad enter 156, numpad 8 at 72 and Up at 200. A scancode that is unknown, negative or out
    // of range gives 0.
    for (const auto& c : cases) EXPECT_EQ(key_codes::fromScancode(c.scancode), c.code) << c.key;
}

TEST(KeyCodes, NoCodeIsProducedByTwoKeysAndNamesRoundTrip) {
    // For each code, the scancode that gave it, or -1 while no key has. A second key with the same
    // code finds the entry taken.
    std::vector<int> owner(256, -1);
    for (int scancode = 0; scancode < 512; ++scancode) {
        const int code = key_codes::fromScancode(scancode);
        // The range is asserted before the code is used as an index into owner.
        ASSERT_GE(code, 0);
        ASSERT_LT(code, 256);
        // 0 means no code and is shared by many scancodes, so it is left out of the check for
        // duplicates.
        if (code == 0) continue;
        EXPECT_EQ(owner[code], -1) << "code " << code << " from scancodes " << owner[code] << " and " << scancode;
        owner[code] = scancode;
    }
    for (int code = 1; code < 256; ++code) {
        const char* name = key_codes::nameOf(code);
        if (name == nullptr) continue;
        // The name given for a code must lead back to that same code, or a script written with
        // these names would press another key.
        EXPECT_EQ(key_codes::fromName(name), code) << name;
    }
    // Names are accepted in upper or mixed case, and an unknown or empty name gives 0, the same
    // answer as a key without a code.
    EXPECT_EQ(key_codes::fromName("numpad8"), 72);
    EXPECT_EQ(key_codes::fromName("LShift"), 42);
    EXPECT_EQ(key_codes::fromName("ENTER"), 28);
    EXPECT_EQ(key_codes::fromName("NOPE"), 0);
    EXPECT_EQ(key_codes::fromName(""), 0);
}

// Every code the key-settings page has a name for can be bound: some key
// yields it, on a US layout or (for the Japanese-keyboard codes) on a
// Japanese one.
TEST(KeyCodes, EveryNamedCodeComesFromSomeKey) {
    // The second argument is the character the key types on the current layout. The characters
    // listed are the ones that can move a key to a Japanese-keyboard code; 0 is none of them.
    const int layoutKeys[] = {0, '^', '@', ':', '[', ']'};
    for (int code = 1; code < 256; ++code) {
        if (std::string(keyCodeName(code)) == "???") continue;
        bool yielded = false;
        for (int scancode = 1; scancode < 512 && !yielded; ++scancode)
            for (int layoutKey : layoutKeys) yielded = yielded || key_codes::fromScancode(scancode, layoutKey) == code;
        EXPECT_TRUE(yielded) << "no key gives code " << code << " (" << keyCodeName(code) << ")";
    }
    // The Japanese layout moves the codes of its keys; others keep the US ones.
    const struct {
        int scancode, layoutKey, code;
    } cases[] = {
        {47, '@', 145}, {47, '[', 26},  {52, ':', 146}, {52, '\'', 40}, {46, '^', 144},
        {46, '=', 13},  {48, '[', 26},  {48, ']', 27},  {49, ']', 27},   {29, 'z', 44},
    };
    // The typed character decides, not only the position: scancode 47 gives 145 when it types '@'
    // but 26 when it types '[', and scancode 48 typing '[' gives 26 too. A letter such as 'z'
    // keeps its code by position.
    for (const auto& c : cases)
        EXPECT_EQ(key_codes::fromScancode(c.scancode, c.layoutKey), c.code) << c.scancode << " typing " << c.layoutKey;
}

// --- Input scripts ---

TEST(InputScriptFormat, RulesCoverTheirPassesAndCombine) {
    const char* text =
        "# warm-up\n"
        "\n"
        "1-3   keys=Z,x pad1=0x10   # fire\n"
        "2     keys=44,0xC8 pad1=4 hat1=9000\n"
        "3 hat1=-1 hat4=31500 pad4=16\r\n"
        "5-5\tkeys=ESCAPE\n";
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.parse(text, error)) << error;
    // Four rules from six lines: the comment line and the blank one count for nothing. The text
    // also mixes spaces, a tab and a CRLF ending, which must all be accepted.
    EXPECT_EQ(script.ruleCount(), 4u);

    HeadlessInput in;
    // Pass 2 lies in both 1-3 and 2. Key 44 is named by both rules (Z and 44) and is simply held,
    // 0xC8 is key 200, and the pad words 0x10 and 4 join to 0x14.
    script.fill(2, in);
    EXPECT_EQ(in.keys[44], 1);
    EXPECT_EQ(in.keys[45], 1);
    EXPECT_EQ(in.keys[200], 1);
    EXPECT_EQ(in.padWords[0], 0x14u) << "pad words of overlapping rules add up";
    EXPECT_EQ(in.padHats[0], 9000);
    EXPECT_EQ(in.padHats[1], -1);

    // The same object is filled again on purpose: fill must clear what pass 2 left, so key 200 is
    // released and the pad word drops back to 0x10.
    script.fill(3, in);
    EXPECT_EQ(in.keys[200], 0);
    EXPECT_EQ(in.padWords[0], 0x10u);
    EXPECT_EQ(in.padHats[0], -1);
    EXPECT_EQ(in.padHats[3], 31500);
    EXPECT_EQ(in.padWords[3], 16u);

    script.fill(4, in);
    // No rule covers pass 4, so all keys must be up.
    for (int code = 0; code < 256; ++code) ASSERT_EQ(in.keys[code], 0) << code;
    EXPECT_EQ(in.padWords[0], 0u);

    script.fill(5, in);
    EXPECT_EQ(in.keys[KEY_ESCAPE], 1);
}

TEST(InputScriptFormat, MalformedLinesAreRefusedWithTheirLineNumber) {
    const struct {
        const char* line;
        const char* mentions;
    } cases[] = {
        {"abc keys=Z", "pass"},          {"0 keys=Z", "pass"},          {"5-3 keys=Z", "ends before"},
        {"1- keys=Z", "end"},            {"1 keys=NOPE", "NOPE"},       {"1 keys=Z,,X", "unknown key"},
        {"1 keys=", "no value"},         {"1 keys=256", "key code"},    {"1 keys=0", "key code"},
        {"1 pad5=1", "unknown field"},   {"1 pad0=1", "unknown field"}, {"1 pad1=0xZZ", "pad word"},
        {"1 pad1=0x100000000", "pad word"}, {"1 pad1=-1", "pad word"},  {"1 hat1=36000", "hat"},
        {"1 hat1=-2", "hat"},            {"1 hat1=90x", "hat"},         {"1 Z", "NAME=VALUE"},
        {"1 mouse=1", "unknown field"},  {"99999999999 keys=Z", "pass"},
    };
    // The cases mark the limits: passes start at 1, key codes at 1 with 256 too high, a pad word
    // must fit in 32 bits, and a hat angle must stay between -1 and 35999. Numbers too large for
    // their type are refused, not wrapped.
    for (const auto& c : cases) {
        InputScript script;
        std::string error;
        // A good script is loaded first, so that the failed parse has rules it must leave in
        // place.
        ASSERT_TRUE(script.parse("1 keys=Z\n", error));
        const std::string text = std::string("# header\n1 keys=X\n") + c.line + "\n";
        EXPECT_FALSE(script.parse(text, error)) << c.line;
        EXPECT_NE(error.find("line 3"), std::string::npos) << c.line << " -> " << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.line << " -> " << error;
        EXPECT_EQ(script.ruleCount(), 1u) << "a failed parse keeps the old rules";
    }
}

// --- Service stand-in ---

TEST_F(HeadlessKit, ServiceIsOffInHeadlessRunsUnlessAsked) {
    useHeadlessBackend({});
    EXPECT_FALSE(SteamAPI_Init());
    // A request is refused with false while the service is off, so the caller knows no answer will
    // come.
    EXPECT_FALSE(steam_standin::enqueueResult([] {}));
    SteamAPI_RunCallbacks();
}

TEST_F(HeadlessKit, ServiceResultsArriveOnlyInRunCallbacksInOrder) {
    HeadlessOptions options;
    options.steamAvailable = true;
    useHeadlessBackend(options);
    ASSERT_TRUE(SteamAPI_Init());

    std::vector<int> delivered;
    steam_standin::enqueueResult([&] {
        delivered.push_back(1);
        // A follow-up request is answered on the next pass, not in this one.
        steam_standin::enqueueResult([&] { delivered.push_back(3); });
    });
    steam_standin::enqueueResult([&] { delivered.push_back(2); });
    EXPECT_TRUE(delivered.empty()) << "never inside the request";

    // One call delivers only what was waiting when it began. The request made inside the first
    // result stays queued, giving 1, 2 now and 3 on the next call.
    SteamAPI_RunCallbacks();
    EXPECT_EQ(delivered, (std::vector<int>{1, 2}));
    SteamAPI_RunCallbacks();
    EXPECT_EQ(delivered, (std::vector<int>{1, 2, 3}));

    steam_standin::enqueueResult([&] { delivered.push_back(4); });
    // Result 4 is still waiting and must be dropped, not delivered late. The second shutdown
    // checks that a repeated call does no harm.
    SteamAPI_Shutdown();
    SteamAPI_Shutdown();
    SteamAPI_RunCallbacks();
    EXPECT_FALSE(steam_standin::enqueueResult([&] { delivered.push_back(5); }));
    EXPECT_EQ(delivered, (std::vector<int>{1, 2, 3})) << "nothing after shutdown";
}

// --- Offscreen present path ---

class ScratchFolder : public HeadlessKit {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("vantacore-kit-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Anything left by an earlier run that was cut short is removed, so the checks that a file
        // does not exist start from an empty folder.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        // The base teardown goes first, so the headless run is given up before its output folder
        // is deleted.
        HeadlessKit::TearDown();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
};

bool startsLikePng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // A PNG file opens with eight signature bytes, of which the second to fourth are the letters
    // PNG. The count check turns a missing or shorter file into false.
    return in.gcount() == 8 && std::string(signature + 1, 3) == "PNG";
}

// Runs passes 1..3 with a red frame in pass 2 and a cleared one otherwise.
void presentThreePasses() {
    for (int pass = 1; pass <= 3; ++pass) {
        // The pump comes before the drawing because it advances the pass, so frame 2 is presented
        // as pass 2. A failure here leaves only this helper; the calling test goes on.
        ASSERT_EQ(pumpWindowMessages(), 0);
        // Selected anew in each pass, because a caller may have left another draw target active.
        selectDrawTarget(BACK_BUFFER);
        clearDrawTarget();
        if (pass == 2) drawRectangle(0, 0, 640, 480, packColour(255, 0, 0), 1);
        presentBackBuffer();
    }
}

TEST_F(ScratchFolder, PresentSavesTheScreenshotOfItsPassAndShowsThePicture) {
    HeadlessOptions options;
    const auto shot = folder / "pass2.png";
    // Keyed by pass number: only the present of pass 2 writes a file.
    options.screenshots[2] = shot.string();
    std::vector<int> presented;
    std::vector<unsigned char> seen;
    int w = 0, h = 0;
    options.afterPresent = [&](int pass) {
        presented.push_back(pass);
        if (pass != 2) return;
        // The picture can be read here because pass 2 has a screenshot asked for; without that or
        // keepPresentedPicture, a present keeps none.
        EXPECT_TRUE(readPresentedPicture(seen, w, h));
    };
    useHeadlessBackend(options);
    // The mode noted before the start sets the first back buffer size. The later call, made while
    // the layer is running, must resize the buffer itself.
    setScreenMode(320, 240, 32, 60);
    ASSERT_EQ(initPlatformLayer(), 0);
    renderer::backBufferSize(&w, &h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    EXPECT_EQ(setScreenMode(640, 480, 32, 60), 0);
    renderer::backBufferSize(&w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);

    presentThreePasses();
    EXPECT_EQ(presented, (std::vector<int>{1, 2, 3}));
    // Four bytes per pixel in the order red, green, blue, alpha. The size is asserted before the
    // first pixel is read.
    ASSERT_EQ(seen.size(), 640u * 480u * 4u);
    EXPECT_EQ(seen[0], 255);
    EXPECT_EQ(seen[1], 0);
    EXPECT_TRUE(startsLikePng(shot));
    EXPECT_FALSE(std::filesystem::exists(folder / "pass1.png"));
    shutdownPlatformLayer();
    EXPECT_FALSE(isPlatformLayerReady());
    EXPECT_FALSE(readPresentedPicture(seen, w, h)) << "pass 3 kept no picture";
}

TEST_F(ScratchFolder, AKeptPictureOutlivesTheRun) {
    HeadlessOptions options;
    // Keeps a picture without any screenshot being asked for, and lets it be read after shutdown.
    options.keepPresentedPicture = true;
    useHeadlessBackend(options);
    setScreenMode(640, 480, 32, 60);
    ASSERT_EQ(initPlatformLayer(), 0);
    presentThreePasses();
    shutdownPlatformLayer();
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(readPresentedPicture(rgba, w, h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(rgba[0], 0) << "the picture of pass 3, which was cleared";
}

// A run that draws nothing starts no GL, yet what the game reads back from
// the drawing layer is what a drawing run reads: handles, sizes, the drawing
// region, and a present per pass. A picture asked for is only not saved.
TEST_F(ScratchFolder, ARunThatDrawsNothingStartsNoGlButKeepsWhatTheGameReads) {
    HeadlessOptions options;
    options.noDraw = true;
    const auto shot = folder / "pass2.png";
    options.screenshots[2] = shot.string();
    std::vector<int> presented;
    options.afterPresent = [&](int pass) { presented.push_back(pass); };
    useHeadlessBackend(options);
    setScreenMode(320, 240, 32, 60);
    ASSERT_EQ(initPlatformLayer(), 0);
    EXPECT_TRUE(isPlatformLayerReady());
    EXPECT_FALSE(renderer::isStarted());
    int w = 0, h = 0;
    renderer::backBufferSize(&w, &h);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    EXPECT_EQ(setScreenMode(640, 480, 32, 60), 0);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The region follows the current target: its right and lower edges equal the back buffer size
    // here, and 64 by 32 once the render target is selected.
    getDrawRegion(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x2, 640);
    EXPECT_EQ(y2, 480);

    // 8 by 4 pixels at four bytes each, 128 bytes in all.
    const std::vector<unsigned char> rgba(8 * 4 * 4, 200);
    const int image = createImageFromPixels(8, 4, rgba.data());
    const int target = createRenderTarget(64, 32, 1);
    ASSERT_GT(image, 0);
    ASSERT_GT(target, 0);
    EXPECT_EQ(getImageSize(image, &w, &h), 0);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 4);
    // A cell reports its own 4 by 2 size, not the 8 by 4 of the image it is cut from.
    const int cell = createImageCell(image, 2, 1, 4, 2);
    EXPECT_EQ(getImageSize(cell, &w, &h), 0);
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 2);
    selectDrawTarget(target);
    getDrawRegion(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x2, 64);
    EXPECT_EQ(y2, 32);
    // Drawing must be accepted without GL, as the game makes the same calls in either kind of run.
    drawImageAt(3, 3, image, 1);

    presentThreePasses();
    EXPECT_EQ(presented, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(std::filesystem::exists(shot));
    EXPECT_EQ(deleteImage(image), 0);
    EXPECT_NE(getImageSize(image, &w, &h), 0);
    shutdownPlatformLayer();
    // This target was never deleted by the test; the shutdown alone makes its handle invalid.
    EXPECT_NE(getImageSize(target, &w, &h), 0) << "handles end with the run";

    // The next run that draws starts GL as before.
    useHeadlessBackend({});
    ASSERT_EQ(initPlatformLayer(), 0);
    EXPECT_TRUE(renderer::isStarted());
    shutdownPlatformLayer();
}

TEST_F(ScratchFolder, SavePicturePngRefusesBadPictures) {
    // 2 * 2 * 4 = 16 bytes, while the 3 by 2 picture below would need 24.
    const std::vector<unsigned char> tiny(2 * 2 * 4, 128);
    const auto path = folder / "p.png";
    EXPECT_FALSE(savePicturePng(path.string(), tiny, 3, 2)) << "fewer bytes than the size needs";
    EXPECT_FALSE(savePicturePng(path.string(), tiny, 0, 2));
    EXPECT_FALSE(savePicturePng(path.string(), tiny, 2, -1));
    EXPECT_FALSE(savePicturePng("", tiny, 2, 2));
    // A missing folder is not created on the way; the save simply fails.
    EXPECT_FALSE(savePicturePng((folder / "missing" / "p.png").string(), tiny, 2, 2));
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(savePicturePng(path.string(), tiny, 2, 2));
    EXPECT_TRUE(startsLikePng(path));
}

TEST_F(ScratchFolder, EnterFolderChangesTheWorkingFolderOnlyWhenItExists) {
    // The working folder belongs to the whole process, so it is noted here and restored at the end
    // for the tests that follow.
    const auto before = std::filesystem::current_path();
    EXPECT_FALSE(enterFolder((folder / "missing").string()));
    EXPECT_FALSE(enterFolder(""));
    EXPECT_EQ(std::filesystem::current_path(), before);
    EXPECT_TRUE(enterFolder(folder.string()));
    // The temporary folder may be reached through a symbolic link while the system reports the
    // resolved path, so the canonical form is compared.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder));
    EXPECT_TRUE(enterExecutableFolder());
    EXPECT_NE(std::filesystem::current_path(), std::filesystem::canonical(folder));
    std::filesystem::current_path(before);
}

}  // namespace
