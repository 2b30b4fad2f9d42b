#pragma once
// For the executables and the tests only: which machine the platform layer
// runs on. Game code never includes this; it cannot tell the backends apart.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/kit.hpp"

constexpr int HEADLESS_PAD_COUNT = 4;

struct HeadlessInput {
    unsigned char keys[256];                  // DirectInput key codes, 1 = down
    unsigned int padWords[HEADLESS_PAD_COUNT];  // pad 1..4: bits as readJoypadState gives them
    int padHats[HEADLESS_PAD_COUNT];          // first hat in 1/100 degree, -1 centred
};

struct HeadlessOptions {
    // Real clock and real sleeps instead of the virtual clock (pacing checks).
    bool realTime = false;
    // Draw calls keep their state effects but rasterise nothing, and image
    // files are read only as far as their headers (sizes and cells as ever).
    bool noDraw = false;
    // Nobody hears the run: sound is neither decoded nor mixed, while every
    // handle, length, position, loop point and play state moves exactly as
    // mixing moves it. What is captured is silence.
    bool noSound = false;
    // pumpWindowMessages reports the end once this many passes have run; -1: never.
    int frameLimit = -1;
    // initPlatformLayer fails (start-up failure path).
    bool failInit = false;
    int desktopWidth = 1920;
    int desktopHeight = 1080;
    std::vector<DisplayMode> displayModes = {
        {640, 480, 32, 60}, {800, 600, 32, 60}, {1024, 768, 32, 60},
        {1280, 720, 32, 60}, {1280, 1024, 32, 60}, {1920, 1080, 32, 60}};
    // Pass index (1 = the first pass) -> PNG path of the picture presented in that pass.
    std::map<int, std::string> screenshots;
    // Fills the input of a pass (1-based); unset: nothing pressed.
    std::function<void(int pass, HeadlessInput& input)> inputScript;
    // Answers the OK/Cancel prompt; unset: Cancel.
    std::function<bool(const std::string& text, const std::string& caption)> answerPrompt;
    // Called after every presentBackBuffer with the pass index.
    std::function<void(int pass)> afterPresent;
    // Every present keeps a copy of its picture for readPresentedPicture
    // (a read-back per pass, which costs more than a light frame's drawing).
    bool keepPresentedPicture = false;
    // SteamAPI_Init succeeds (the local stand-in); off by default, since
    // the service changes what the game does and must match between a
    // recording and its check.
    bool steamAvailable = false;
    // Pads 1..joypadCount exist (0..HEADLESS_PAD_COUNT).
    int joypadCount = HEADLESS_PAD_COUNT;
    // Asynchronous loads finish as soon as they are done, as in a window,
    // instead of at a fixed pass after their request (repeatable runs).
    bool realLoadTiming = false;
    // Without real load timing: a load finishes at this many pass starts
    // after its request (1: the next pass), so waits for loads last a known
    // number of frames. Below 1 counts as 1.
    int loadLatencyPasses = 1;
    // What getLocalDateTime reports, so runs are reproducible.
    LocalDateTime localDateTime = {2001, 1, 1, 0, 0, 0};
    // Where the virtual millisecond counter starts (as an unsigned count; it
    // wraps like the real one).
    unsigned int virtualClockStart = 0;
};

// The deterministic load mode on its own, for checks that run frames without
// a backend's passes: above 0, a load finishes at the passes-th pass start
// after its request (each pumpWindowMessages, or startLoadPass); 0: loads
// finish as soon as their work is done. Choosing a backend sets it anew.
void setDeterministicLoadLatency(int passes);
int deterministicLoadLatency();
// One pass start for the loads alone, as pumpWindowMessages makes.
void startLoadPass();

void useWindowBackend();
void useHeadlessBackend(const HeadlessOptions& options);
bool isHeadlessBackend();

// A window run's passes, for measurements: started is called as a pass
// starts (after the message pump), presented once its picture has gone to
// the window. Unset members are not called; choosing a backend clears both.
struct WindowPassObserver {
    std::function<void(int pass)> started;
    std::function<void(int pass)> presented;
};
void observeWindowPasses(WindowPassObserver observer);
// A window run ends at its next message pump, as when the window is closed.
void endWindowRun();

// Passes started so far: calls of pumpWindowMessages that returned 0.
int currentPassIndex();
// Headless: the run ends once this pass has run (never later than its limit).
void endHeadlessRunAfterPass(int pass);
// Headless: the last startJoypadRumble for a pad. calls = 0 when none.
struct RumbleRecord {
    int calls = 0;
    int power = 0;         // 0..1000 as passed (clamped)
    int milliseconds = 0;
    int pass = 0;          // pass index of the last call
};
RumbleRecord lastJoypadRumble(int padNumber);

// The picture most recently presented, as straight RGBA8 rows from the top.
// Headless only. While afterPresent runs it is read from the back buffer;
// afterwards only when that present kept it (a screenshot pass, or
// keepPresentedPicture). False otherwise.
bool readPresentedPicture(std::vector<unsigned char>& rgba, int& width, int& height);
bool savePicturePng(const std::string& path, const std::vector<unsigned char>& rgba, int width, int height);
// A PNG file as straight RGBA8 rows from the top (reference pictures of tests).
bool loadPicturePng(const std::string& path, std::vector<unsigned char>& rgba, int& width, int& height);

// Makes the folder of the running executable the working folder, where the
// game's data archives and its "data" folder live.
bool enterExecutableFolder();
bool enterFolder(const std::string& path);
