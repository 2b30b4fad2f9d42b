// For options_display.sh: a real window driven through the SCREEN SETTINGS
// page and its resolution confirm, as a player's decide and cancel presses
// drive them. It starts in the small horizontal window (640x480, layout 0)
// and reacts to files appearing in the working folder:
//   "large"   GAME RESOLUTION to HIGH and APPLY (the window becomes 1280x768)
//   "cancel"  cancel on the confirm: the previous mode comes back
//   "upright" ROTATION right, GAME RESOLUTION to LOW-V and APPLY (480x640,
//             the target turned), then no answer: it reverts by itself
//   "quit"    ends it
// Each state is announced on standard output once its picture is shown.
#include <cstdio>
#include <filesystem>

#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/backend.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/kit.hpp"
#include "pattern_window.hpp"

namespace {

constexpr std::uint32_t DECIDE = 16;
constexpr std::uint32_t CANCEL = 32;

// Presses queued for the coming frames: one bit word a frame.
struct Script {
    std::uint32_t words[8];
    int count = 0;
    int next = 0;
    void add(std::uint32_t word) {
        words[count++] = word;
        words[count++] = 0;
    }
    std::uint32_t take() { return next < count ? words[next++] : 0; }
    void clear() { count = next = 0; }
};

}  // namespace

int main() {
    if (!pattern_window::open("vantacore options display")) return 1;

    resetSettings(settings);
    settings.sizeClass = 0;
    settings.fullScreen = 0;
    settings.vsync = 0;
    settings.screenLayout = 0;
    selectPresenter(false);
    applyDisplayMode(false, true, 32);
    copyButtonMasksToInput(settings);
    InputRecord& input = inputRecords[0];
    input.decideMask = DECIDE;
    input.cancelMask = CANCEL;

    // The main menu object on SCREEN SETTINGS, as the options top page opens it.
    static CMover menu;
    initMoverAt(&menu, nullptr, 320, 275, 0, 0);
    menu.onUpdate = updateScreenPage;
    menu.onDraw = drawOptionsMenuPages;
    menu.parent = &menu;
    menu.aimShip = &world.ship1;
    for (int i = 0; i < 4; ++i) settings.pendingDisplay[i] = (&settings.sizeClass)[i];

    const char* state = "started";
    Script script;
    MoverCallback shownPage = updateScreenPage;
    int framesShown = 0;
    int changes = 0;  // numbers the announcements: each state is new
    while (pumpWindowMessages() == 0 && !pattern_window::takeFlag("quit")) {
        if (pattern_window::takeFlag("large")) {
            setMenuCursor(&menu, 4);
            settings.pendingDisplay[PENDING_SIZE_CLASS] = 1;
            script.clear();
            script.add(DECIDE);
        }
        if (pattern_window::takeFlag("cancel")) {
            script.clear();
            script.add(CANCEL);
        }
        if (pattern_window::takeFlag("upright")) {
            setMenuCursor(&menu, 6);
            script.clear();
            script.add(INPUT_RIGHT);  // ROTATION: NORMAL to VERTICAL1
        }
        input.previous = input.current;
        input.current = script.take();
        if (input.repeatDelay > 0) input.repeatDelay -= 1;
        frameCounter += 1;
        menu.onUpdate(&menu);
        if (menuCursor(&menu) == 6 && settings.screenLayout == 1 && script.next >= script.count &&
            settings.pendingDisplay[PENDING_SIZE_CLASS] != 2) {
            setMenuCursor(&menu, 4);
            settings.pendingDisplay[PENDING_SIZE_CLASS] = 2;
            script.clear();
            script.add(DECIDE);
        }
        if (menu.onUpdate != shownPage) {
            shownPage = menu.onUpdate;
            state = shownPage == updateResolutionConfirmPage ? "applied" : "reverted";
            changes += 1;
            framesShown = 0;
        }
        setTextureFilter(1);
        pattern_window::drawPattern();
        presentCallback();
        // The first frame after a switch draws into the back buffer; from the
        // second on the presenter's target holds the picture.
        if (++framesShown == 3) {
            std::printf("%d %s %dx%d layout %d\n", changes, state, screenWidth, screenHeight, settings.screenLayout);
            std::fflush(stdout);
        }
        Sleep(16);
    }
    shutdownPlatformLayer();
    return 0;
}
