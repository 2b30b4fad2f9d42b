#pragma once
// Inside platform/ only: what the parts of the kit share — the chosen
// backend, the settings the game asked for, and the pass counter.
#include <string>

#include "platform/backend.hpp"

namespace kit {

enum class Backend { Window, Headless };

// What the game asked for. Before initPlatformLayer these are only wishes;
// afterwards they describe the mode in force.
struct Settings {
    int modeWidth = 640;
    int modeHeight = 480;
    int colourBits = 32;
    int refreshRate = 60;
    bool windowed = true;
    bool vsync = false;
    std::string title = "vantacore";
    bool keepRunningInBackground = false;
    bool useXInput = true;
    bool resizable = false;
    bool stretch = false;
    double scaleX = 1.0;
    double scaleY = 1.0;
    int volumeCurve = 0;
    int logFileOutput = 1;
    int modeChangeReload = 1;
    int imageLoadOption = 0;
    int multibyteCharset = 0;
};

struct State {
    Backend backend = Backend::Window;
    HeadlessOptions headless;
    Settings settings;
    bool ready = false;
    // Passes started: calls of pumpWindowMessages that did not report the end.
    int passIndex = 0;
    bool ended = false;
    // Headless virtual clock; unsigned so that it wraps like a real counter.
    unsigned int virtualMilliseconds = 0;
    WindowPassObserver windowPasses;
};

State& state();
inline bool headless() { return state().backend == Backend::Headless; }

// Stops the platform layer if it runs and puts every setting back to its
// default, for a fresh run on the given backend.
void resetForBackend(Backend backend, const HeadlessOptions& options);

}  // namespace kit
