// For display_switch.sh: a real window that shows a fixed pattern through the
// layout drawing and the game's presenters, starting in the small horizontal
// window (size class 0, layout 0). When a file "switch" appears in the
// working folder it applies the display page's choice of size class 2 with
// layout 2, as the options do; a file "fullscreen" then asks for the small
// class in full screen at the desktop's mode, stretched and moved; a file
// "quit", or closing the window, ends it. Each state is announced on
// standard output once its picture is shown.
#include <cstdio>
#include <filesystem>

#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "platform/backend.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/kit.hpp"
#include "pattern_window.hpp"

namespace {

// The display page's choice, applied as the page applies it.
void choose(int sizeClass, int fullScreen, int modeIndex, int layout) {
    settings.pendingDisplay[PENDING_SIZE_CLASS] = sizeClass;
    settings.pendingDisplay[PENDING_FULL_SCREEN] = fullScreen;
    settings.pendingDisplay[PENDING_DISPLAY_MODE_INDEX] = modeIndex;
    settings.pendingDisplay[PENDING_VSYNC] = 0;
    settings.screenLayout = layout;
    applyDisplayMode(true, true, 32);
    settings.sizeClass = settings.pendingDisplay[PENDING_SIZE_CLASS];
    settings.fullScreen = fullScreen;
    settings.displayModeIndex = modeIndex;
    layoutPlacement = {0, 128, 1.6, -4, 0.74, 490, 16, 1.184, 905, 618};
    resetLayoutPlacement();
}

// The listed mode of the desktop's size.
int desktopModeIndex() {
    for (std::size_t i = 0; i < settings.displayModes.size(); ++i)
        if (settings.displayModes[i].width == desktopWidth && settings.displayModes[i].height == desktopHeight)
            return static_cast<int>(i);
    return 0;
}

}  // namespace

int main() {
    if (!pattern_window::open("vantacore display switch")) return 1;

    resetSettings(settings);  // the display-mode list of this screen
    settings.sizeClass = 0;
    settings.fullScreen = 0;
    settings.vsync = 0;
    settings.screenLayout = 0;
    selectPresenter(false);
    applyDisplayMode(false, true, 32);

    const char* state = "started";
    int framesShown = 0;
    while (pumpWindowMessages() == 0 && !pattern_window::takeFlag("quit")) {
        if (pattern_window::takeFlag("switch")) {
            choose(2, 0, 0, 2);
            state = "switched";
            framesShown = 0;
        }
        if (pattern_window::takeFlag("fullscreen")) {
            settings.stretchX = 1500;
            settings.stretchY = 1000;
            settings.moveX = 100;
            settings.moveY = -50;
            choose(0, 1, desktopModeIndex(), 0);
            state = "full screen";
            framesShown = 0;
        }
        setTextureFilter(1);
        pattern_window::drawPattern();
        presentCallback();
        // The first frame after a switch draws into the back buffer; from the
        // second on the presenter's target holds the picture.
        if (++framesShown == 3) {
            std::printf("%s %dx%d layout %d\n", state, screenWidth, screenHeight, settings.screenLayout);
            std::fflush(stdout);
        }
        Sleep(16);
    }
    shutdownPlatformLayer();
    return 0;
}
