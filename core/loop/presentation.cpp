/*
 * Turns the display settings into a screen mode and brings finished frames to the screen through
 * presentCallback. applyDisplayModeOf first corrects the size class, full-screen choice and
 * layout, then derives the resolution and calls selectPresenter, which picks the presenter from
 * the corrected values. The scaled and rotated presenters share presentTarget, which draws an
 * off-screen target onto the back buffer, while presentDirect shows the back buffer as it is.
 */
#include "core/loop/loop.hpp"

#include "core/settings/settings.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/kit.hpp"

PresentFunction presentCallback = presentDirect;
PresentFunction previousPresentCallback = presentDirect;
int screenWidth = 640;
int screenHeight = 480;
int offscreenTargetSmall = -1;
int offscreenTargetLarge = -1;

// A quarter turn in single precision, as the rotated presenters have always used it.
static constexpr double QUARTER_TURN = 1.5707963705062866;

namespace {

// The display settings in use: the edited copies of the display page, or the
// settings themselves.
struct DisplayGroup {
    int* sizeClass;
    int* fullScreen;
    int* displayModeIndex;
    int* vsync;
};

// The group holds pointers, so a correction written through it lands in the pending copies or in
// the live settings, whichever was asked for.
DisplayGroup displayGroup(bool usePending) {
    if (usePending)
        return {&settings.pendingDisplay[0], &settings.pendingDisplay[1], &settings.pendingDisplay[2],
                &settings.pendingDisplay[3]};
    return {&settings.sizeClass, &settings.fullScreen, &settings.displayModeIndex, &settings.vsync};
}

// The pivot is the target's own centre and the window position is where that centre lands. On
// return the target is selected and cleared again, so the next frame is drawn into it and not onto
// the back buffer.
void presentTarget(int target, int pivotX, int pivotY, int windowX, int windowY, double angle, bool rotated) {
    selectDrawTarget(BACK_BUFFER);
    setTextureFilter(settings.scalingFilter);
    if (!isWindowed()) {
        const double stretchX = settings.stretchX / 1000.0;
        const double stretchY = settings.stretchY / 1000.0;
        // A quarter turn lays the image's x axis along the screen's y axis, so the two factors
        // trade places and stretchX still widens the picture horizontally. The settings are in
        // thousandths: 1250 gives 1.25.
        drawImageAboutPivotXYF(static_cast<float>(screenWidth / 2 + settings.moveX),
                               static_cast<float>(screenHeight / 2 + settings.moveY), static_cast<float>(pivotX),
                               static_cast<float>(pivotY), rotated ? stretchY : stretchX,
                               rotated ? stretchX : stretchY, angle, target, 1, 0);
    } else {
        drawImageAboutPivotXYF(static_cast<float>(windowX), static_cast<float>(windowY), static_cast<float>(pivotX),
                               static_cast<float>(pivotY), 1.0, 1.0, angle, target, 1, 0);
    }
    presentBackBuffer();
    clearDrawTarget();
    selectDrawTarget(target);
    clearDrawTarget();
}

}  // namespace

void applyDisplayMode(bool usePending, bool apply, int colourBits) {
    applyDisplayModeOf(usePending, apply, colourBits, true);
}

void applyDisplayModeOf(bool usePending, bool apply, int colourBits, bool setsVerticalSync) {
    DisplayGroup s = displayGroup(usePending);
    // Taken before the twin shift below, so the saved value is the layout as it was on entry.
    if (usePending) settings.savedScreenLayout = settings.screenLayout;
    int refreshRate = 60;

    if (setsVerticalSync && (*s.vsync == 0 || *s.vsync == 1)) setWaitForVerticalSync(*s.vsync);
    // Full screen needs a listed mode; without any the choice becomes a window.
    if (*s.fullScreen == 1 && settings.displayModes.empty()) *s.fullScreen = 0;

    // The layout follows the size class between its small and large twins only.
    if (*s.sizeClass == 0 || *s.sizeClass == 2) {
        // Example: layout 4 becomes 1. A layout already in 0..2 stays, so repeated calls do not
        // shift it twice.
        if (settings.screenLayout >= 3 && settings.screenLayout <= 5) settings.screenLayout -= 3;
    } else if (*s.sizeClass == 1 || *s.sizeClass == 3) {
        if (settings.screenLayout >= 0 && settings.screenLayout <= 2) settings.screenLayout += 3;
    }

    // The size class follows the desktop's orientation.
    const bool desktopUpright = desktopWidth < desktopHeight;
    // The small classes turn only in full screen, the large ones in a window too: on a 1080 by
    // 1920 desktop class 1 becomes 3 either way, but a windowed class 0 stays 0.
    if (*s.sizeClass == 0 && desktopUpright && *s.fullScreen == 1) *s.sizeClass = 2;
    else if (*s.sizeClass == 1 && desktopUpright) *s.sizeClass = 3;
    else if (*s.sizeClass == 2 && !desktopUpright && *s.fullScreen == 1) *s.sizeClass = 0;
    else if (*s.sizeClass == 3 && !desktopUpright) *s.sizeClass = 1;

    int width = 640;
    int height = 480;
    // In full screen the listed mode alone gives the resolution; the size class then only decides
    // the presenter.
    if (*s.fullScreen == 1) {
        const DisplayModeEntry mode = displayModeEntryAt(*s.displayModeIndex);
        width = mode.width;
        height = mode.height;
        refreshRate = mode.refreshRate;
    } else {
        switch (*s.sizeClass) {
        case 1: width = 1280; height = 768; break;
        case 2: width = 480; height = 640; break;
        case 3: width = 768; height = 1280; break;
        default: width = 640; height = 480; break;
        }
    }

    if (apply) {
        if (*s.fullScreen != 1) {
            ChangeWindowMode(1);
            setWindowScale(1, 1);
            setScreenMode(width, height, colourBits, refreshRate);
        } else {
            // The mode is set while still windowed, and the switch to full screen comes last.
            ChangeWindowMode(1);
            setScreenMode(width, height, colourBits, refreshRate);
            ChangeWindowMode(0);
        }
        Sleep(1200);
    }
    bringWindowToFront();
    // Must follow the corrections above, because the presenter is chosen from the corrected size
    // class and full-screen flag.
    selectPresenter(usePending);
    screenWidth = width;
    screenHeight = height;
}

void selectPresenter(bool usePending) {
    DisplayGroup s = displayGroup(usePending);
    previousPresentCallback = presentCallback;
    if (*s.fullScreen == 1) {
        switch (*s.sizeClass) {
        case 0: presentCallback = presentSmall; break;
        case 1: presentCallback = presentLarge; break;
        case 2: presentCallback = presentSmallRotated; break;
        case 3: presentCallback = presentLargeRotated; break;
        default: break;
        }
    } else {
        // Windowed classes 0 and 1 need neither scaling nor turning, so they present directly. A
        // class outside 0..3 keeps the presenter already set.
        switch (*s.sizeClass) {
        case 0:
        case 1: presentCallback = presentDirect; break;
        case 2: presentCallback = presentSmallRotated; break;
        case 3: presentCallback = presentLargeRotated; break;
        default: break;
        }
    }
    selectDrawTarget(BACK_BUFFER);
    setDrawRegion(0, 0, 1280, 768);
}

void presentDirect() {
    presentBackBuffer();
    clearDrawTarget();
}

void presentSmall() { presentTarget(offscreenTargetSmall, 320, 240, 320, 240, 0.0, false); }
void presentLarge() { presentTarget(offscreenTargetLarge, 640, 384, 640, 384, 0.0, false); }
// The 640 by 480 target has its centre at (320, 240); turned, it covers 480 by 640, whose centre
// is (240, 320).
void presentSmallRotated() { presentTarget(offscreenTargetSmall, 320, 240, 240, 320, QUARTER_TURN, true); }
void presentLargeRotated() { presentTarget(offscreenTargetLarge, 640, 384, 384, 640, QUARTER_TURN, true); }
