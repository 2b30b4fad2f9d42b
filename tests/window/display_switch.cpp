// For display_switch.sh: a real window that shows a fixed pattern through the
// layout drawing and the game's presenters, starting in the small horizontal
// window (size class 0, layout 0). When a file "switch" appears in the
// working folder it applies the display page's choice of size class 2 with
// layout 2, as the options do; a file "quit", or closing the window, ends it.
// Each state is announced on standard output once its first frame is shown.
#include <cstdio>
#include <filesystem>

#include "core/layout_draw.hpp"
#include "core/presentation.hpp"
#include "core/settings.hpp"
#include "core/startup.hpp"
#include "core/startup_words.hpp"
#include "platform/backend.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/kit.hpp"

namespace {

// Red top left, green top right, blue bottom left on a grey logical screen.
void drawPattern() {
    resetBlendMode();
    fillBoxAtLayoutF(0, 0, 640, 480, packColour(90, 90, 90));
    drawBoxAtLayout(40, 40, 200, 160, basicColour(1), 1);
    drawBoxAtLayout(440, 40, 600, 160, basicColour(2), 1);
    drawBoxAtLayout(40, 320, 200, 440, basicColour(3), 1);
}

bool takeFlag(const char* name) {
    std::error_code ignored;
    return std::filesystem::remove(name, ignored);
}

}  // namespace

int main() {
    useWindowBackend();
    runStaticInitialisers();
    setScreenMode(320, 240, 32, 60);
    ChangeWindowMode(1);
    setWindowTitle("vantacore display switch");
    if (initPlatformLayer() != 0) return 1;
    offscreenTargetSmall = createRenderTarget(640, 480, 1);
    offscreenTargetLarge = createRenderTarget(1280, 768, 1);

    settings.sizeClass = 0;
    settings.fullScreen = 0;
    settings.vsync = 0;
    settings.screenLayout = 0;
    selectPresenter(false);
    applyDisplayMode(false, true, 32);

    bool switched = false;
    int framesShown = 0;
    while (pumpWindowMessages() == 0 && !takeFlag("quit")) {
        if (!switched && takeFlag("switch")) {
            settings.pendingDisplay[PENDING_SIZE_CLASS] = 2;
            settings.pendingDisplay[PENDING_FULL_SCREEN] = 0;
            settings.pendingDisplay[PENDING_DISPLAY_MODE_INDEX] = 0;
            settings.pendingDisplay[PENDING_VSYNC] = 0;
            settings.screenLayout = 2;
            applyDisplayMode(true, true, 32);
            settings.sizeClass = settings.pendingDisplay[PENDING_SIZE_CLASS];
            layoutPlacement = {0, 128, 1.6, -4, 0.74, 490, 16, 1.184, 905, 618};
            resetLayoutPlacement();
            switched = true;
            framesShown = 0;
        }
        setTextureFilter(1);
        drawPattern();
        presentCallback();
        // The first frame after a switch draws into the back buffer; from the
        // second on the presenter's target holds the picture.
        if (++framesShown == 3) {
            std::printf("%s %dx%d layout %d\n", switched ? "switched" : "started", screenWidth, screenHeight,
                        settings.screenLayout);
            std::fflush(stdout);
        }
        Sleep(16);
    }
    shutdownPlatformLayer();
    return 0;
}
