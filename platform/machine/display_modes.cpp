// Display modes and the desktop size. The game asks for them in static
// initialisers, long before initPlatformLayer, so SDL's video part is started
// on demand for these questions.
#include <SDL.h>

#include "platform/kit.hpp"
#include "platform/machine/kit_state.hpp"

namespace {

// Without any display the game cannot start anyway; this keeps the layout
// maths away from zero sizes until initPlatformLayer reports the failure.
constexpr int FALLBACK_WIDTH = 640;
constexpr int FALLBACK_HEIGHT = 480;
constexpr int UNKNOWN_REFRESH_RATE = 60;

bool videoReady() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// SDL names XRGB8888 24 bits; the game keeps only 32-bit modes.
int colourBitsOf(Uint32 format) {
    const int bits = SDL_BITSPERPIXEL(format);
    return (bits == 24 && SDL_BYTESPERPIXEL(format) == 4) ? 32 : bits;
}

}  // namespace

int countDisplayModes() {
    if (kit::headless()) return static_cast<int>(kit::state().headless.displayModes.size());
    if (!videoReady()) return 0;
    const int n = SDL_GetNumDisplayModes(0);
    return n < 0 ? 0 : n;
}

DisplayMode getDisplayModeAt(int index) {
    if (kit::headless()) {
        const auto& modes = kit::state().headless.displayModes;
        if (index < 0 || index >= static_cast<int>(modes.size())) return {0, 0, 0, 0};
        return modes[static_cast<std::size_t>(index)];
    }
    SDL_DisplayMode m;
    if (index < 0 || !videoReady() || SDL_GetDisplayMode(0, index, &m) != 0) return {0, 0, 0, 0};
    // SDL says 0 when the driver does not know the rate (Xvfb, some
    // virtual machines); the game would then drop every mode.
    return {m.w, m.h, colourBitsOf(m.format), m.refresh_rate > 0 ? m.refresh_rate : UNKNOWN_REFRESH_RATE};
}

void getDesktopSize(int* width, int* height) {
    int w = FALLBACK_WIDTH, h = FALLBACK_HEIGHT;
    if (kit::headless()) {
        w = kit::state().headless.desktopWidth;
        h = kit::state().headless.desktopHeight;
    } else {
        SDL_DisplayMode m;
        if (videoReady() && SDL_GetDesktopDisplayMode(0, &m) == 0) {
            w = m.w;
            h = m.h;
        }
    }
    if (width) *width = w;
    if (height) *height = h;
}
