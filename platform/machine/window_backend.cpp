/*
 * Owns the one SDL window with its OpenGL context and ties them to the renderer, the keyboard and
 * the pads. open builds them step by step, and undoOpen takes down whatever exists, both after a
 * failed start and on close. In each pass pump turns SDL events into input notes and the quit
 * flag, and present copies the renderer's back buffer to the window. The back buffer has the size
 * of the game's mode, while a window on the desktop has that size times the scale settings.
 */
#include "platform/machine/window_backend.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/render/gl_driver_pin.hpp"
#include "platform/machine/kit_state.hpp"
#include "platform/render/renderer.hpp"
#include "platform/input/sdl_joypads.hpp"
#include "platform/input/sdl_keyboard.hpp"

namespace window_backend {

namespace {

constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_JOYSTICK;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
// Stays set until the next open, so once a quit has been seen every later pump reports it.
bool quitSeen = false;

kit::Settings& settings() { return kit::state().settings; }

int scaled(int size, double scale) {
    // Rounds to the nearest pixel, halves upwards: 333 at scale 0.5 is 166.5 and becomes 167. The
    // limits 1 and 16384 are applied while the value is still a double, as casting one too large
    // for an int is undefined.
    const double v = std::floor(size * scale + 0.5);
    return v < 1.0 ? 1 : (v > 16384.0 ? 16384 : static_cast<int>(v));
}

void windowSizeForMode(int width, int height, int* w, int* h) {
    *w = scaled(width, settings().scaleX);
    *h = scaled(height, settings().scaleY);
}

bool displayHasSize(int width, int height) {
    // Asks the display the window is on; display 0 serves when there is no window or SDL cannot
    // tell.
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    const int n = SDL_GetNumDisplayModes(display < 0 ? 0 : display);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m;
        // Only the size has to match; the refresh rate is left for SDL to settle.
        if (SDL_GetDisplayMode(display < 0 ? 0 : display, i, &m) == 0 && m.w == width && m.h == height) return true;
    }
    return false;
}

void showWindow() {
    if (window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) != 0) SDL_ShowWindow(window);
}

void undoOpen() {
    // The renderer stops while its context still exists, the context goes before its window, and
    // the pads are closed before SDL_Quit ends the joystick subsystem. Each step copes with a
    // start that got only part of the way.
    if (renderer::isStarted()) renderer::stop();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    sdl_joypads::closeAll();
    SDL_Quit();
}

}  // namespace

bool open() {
    kit::Settings& s = settings();
    quitSeen = false;
    // Comes before the window is made, so the focus-loss rule already holds when it first goes
    // full screen.
    applyBackgroundHints();
    // Pads are read whether or not the window has the focus; only the
    // keyboard follows the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SUBSYSTEMS) != 0) {
        std::fprintf(stderr, "vantacore: SDL could not start: %s\n", SDL_GetError());
        SDL_Quit();
        return false;
    }
    // SDL uses these attributes when it creates the window and the context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    int w = 0, h = 0;
    windowSizeForMode(s.modeWidth, s.modeHeight, &w, &h);
    // Hidden until the game applies its display mode (or presents a first
    // picture): the start-up's provisional mode is far smaller than the
    // layout's, and a player would see that small window flash first.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (s.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (window == nullptr) {
        std::fprintf(stderr, "vantacore: no window: %s\n", SDL_GetError());
        undoOpen();
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (context == nullptr || SDL_GL_MakeCurrent(window, context) != 0) {
        std::fprintf(stderr, "vantacore: no OpenGL 3.3 core context: %s\n", SDL_GetError());
        undoOpen();
        return false;
    }
    gl_driver_pin::keepLoaded();
    // Needs the context made current just above; an earlier call of applyVsync has no effect.
    applyVsync();
    if (!renderer::start(s.modeWidth, s.modeHeight)) {
        std::fprintf(stderr, "vantacore: the renderer could not start\n");
        undoOpen();
        return false;
    }
    sdl_keyboard::forgetTaps();
    sdl_joypads::openAll();
    // Full screen asked for before the start: the window exists now.
    if (!s.windowed) {
        // Counts as windowed until full screen has really been entered. If it is refused, the
        // setting stays true and open still succeeds with a window.
        s.windowed = true;
        if (applyFullScreenMode(s.modeWidth, s.modeHeight, s.refreshRate)) s.windowed = false;
    }
    return true;
}

void close() {
    // Also makes a second close, or one after a failed open, do nothing.
    if (window == nullptr) return;
    undoOpen();
}

bool hasWindow() { return window != nullptr; }

bool applyWindowedMode(int width, int height) {
    if (window == nullptr) return false;
    int w = 0, h = 0;
    windowSizeForMode(width, height, &w, &h);
    SDL_SetWindowSize(window, w, h);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    // Takes the unscaled size: a 640 x 480 mode at scale 2 has a 1280 x 960 window over a 640 x
    // 480 back buffer.
    renderer::resizeBackBuffer(width, height);
    showWindow();
    return true;
}

bool applyFullScreenMode(int width, int height, int refreshRate) {
    if (window == nullptr) return false;
    bool done = false;
    if (displayHasSize(width, height)) {
        SDL_DisplayMode mode;
        std::memset(&mode, 0, sizeof mode);
        mode.w = width;
        mode.h = height;
        mode.refresh_rate = refreshRate;
        // The display mode has to be set first, since SDL uses it on entering full screen. If
        // either call fails, the desktop mode below is tried.
        done = SDL_SetWindowDisplayMode(window, &mode) == 0 &&
               SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) == 0;
    }
    // No such mode, or refused: the desktop's own mode, picture stretched.
    if (!done) done = SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
    if (!done) {
        // Both ways were refused: back to a plain window, with the back buffer left at its old
        // size.
        SDL_SetWindowFullscreen(window, 0);
        return false;
    }
    // The game's size also when the desktop mode was taken; present does the stretching.
    renderer::resizeBackBuffer(width, height);
    showWindow();
    return true;
}

bool leaveFullScreen() {
    if (window == nullptr) return false;
    if (SDL_SetWindowFullscreen(window, 0) != 0) return false;
    // Brings back the size and place of the current mode, as full screen may have been entered
    // with another one.
    resizeToMode();
    return true;
}

// Changes only the window; the back buffer keeps its size.
void resizeToMode() {
    if (window == nullptr) return;
    int w = 0, h = 0;
    windowSizeForMode(settings().modeWidth, settings().modeHeight, &w, &h);
    SDL_SetWindowSize(window, w, h);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// The swap interval belongs to the current context, so without one there is nothing to set; open
// calls this again once it has made one.
void applyVsync() {
    if (context == nullptr) return;
    SDL_GL_SetSwapInterval(settings().vsync ? 1 : 0);
}

void applyTitle() {
    if (window) SDL_SetWindowTitle(window, settings().title.c_str());
}

void applyResizable() {
    if (window) SDL_SetWindowResizable(window, settings().resizable ? SDL_TRUE : SDL_FALSE);
}

void applyBackgroundHints() {
    // Full screen would otherwise minimise, and so stop drawing, on focus loss.
    if (settings().keepRunningInBackground)
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    else
        SDL_ResetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS);
}

int pump() {
    SDL_Event e;
    // Empties the whole queue in one call, so no event waits for a later pass.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quitSeen = true;
                break;
            case SDL_KEYDOWN:
                sdl_keyboard::noteKeyDown(e.key.keysym.scancode);
                break;
            case SDL_WINDOWEVENT:
                // Forgets key presses noted before the focus went, so they do not act later.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) sdl_keyboard::forgetTaps();
                break;
            case SDL_JOYDEVICEADDED:
                // For an added pad SDL gives a device index here, but for a removed one the
                // instance id; the two numbers are not interchangeable.
                sdl_joypads::deviceAdded(e.jdevice.which);
                break;
            case SDL_JOYDEVICEREMOVED:
                sdl_joypads::deviceRemoved(e.jdevice.which);
                break;
            default:
                break;
        }
    }
    return quitSeen ? 1 : 0;
}

bool isActive() { return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0; }

void present() {
    if (window == nullptr || !renderer::isStarted()) return;
    // Has to come before the window's framebuffer is bound and the copy is made, or drawing still
    // waiting would miss this picture.
    renderer::flush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    int w = 0, h = 0;
    // Measured in pixels at each present, since on a high-DPI display it can be larger than the
    // window size that was asked for.
    SDL_GL_GetDrawableSize(window, &w, &h);
    renderer::blitBackBufferToWindow(w, h);
    SDL_GL_SwapWindow(window);
    // Runs after the swap, so the hook sees a pass whose picture has already been handed to the
    // window.
    if (const auto& presented = kit::state().windowPasses.presented) presented(kit::state().passIndex);
    showWindow();  // a program that never sets a mode still shows its picture
}

void raise() {
    if (window) SDL_RaiseWindow(window);
}

bool askOkCancel(const char* text, const char* caption) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "OK"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Cancel"},
    };
    // SDL 2.26 places a box that has a parent at a wrong, partly off-screen
    // spot on X11; without one it is centred on the screen.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool x11 = driver != nullptr && std::strcmp(driver, "x11") == 0;
    SDL_MessageBoxData box;
    std::memset(&box, 0, sizeof box);
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = x11 ? nullptr : window;
    box.title = caption ? caption : "";
    box.message = text ? text : "";
    box.numbuttons = 2;
    box.buttons = buttons;
    int chosen = 0;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        std::fprintf(stderr, "vantacore: the question could not be shown: %s\n", SDL_GetError());
        return false;
    }
    // The key that answered the box must not reach the game as a tap.
    sdl_keyboard::forgetTaps();
    // Only the OK button has id 1; Cancel gives 0 and closing the box without a button gives -1,
    // so both count as no.
    return chosen == 1;
}

}  // namespace window_backend
