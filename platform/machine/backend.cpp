/*
 * Offers the choice of backend, control over a run, and PNG and folder helpers. Choosing a backend
 * goes through kit::resetForBackend, which replaces the shared state, so the observer, the end
 * request and the pass limit must be set after that choice. The PNG and folder helpers do not
 * touch that state and report failure by returning false.
 */
#include "platform/backend.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/machine/headless_backend.hpp"
#include "platform/machine/kit_state.hpp"

void useWindowBackend() { kit::resetForBackend(kit::Backend::Window, HeadlessOptions{}); }

void useHeadlessBackend(const HeadlessOptions& options) { kit::resetForBackend(kit::Backend::Headless, options); }

bool isHeadlessBackend() { return kit::headless(); }

void observeWindowPasses(WindowPassObserver observer) { kit::state().windowPasses = std::move(observer); }

void endWindowRun() { kit::state().ended = true; }

int currentPassIndex() { return kit::state().passIndex; }
void endHeadlessRunAfterPass(int pass) {
    kit::State& s = kit::state();
    // A negative limit gives way to the requested pass; otherwise the earlier end wins: with 60
    // set, a call for 80 changes nothing.
    if (s.headless.frameLimit < 0 || pass < s.headless.frameLimit) s.headless.frameLimit = pass;
}

RumbleRecord lastJoypadRumble(int padNumber) { return headless_backend::rumble(padNumber); }

bool readPresentedPicture(std::vector<unsigned char>& rgba, int& width, int& height) {
    if (!kit::headless()) return false;
    return headless_backend::presentedPicture(rgba, width, height);
}

bool savePicturePng(const std::string& path, const std::vector<unsigned char>& rgba, int width, int height) {
    if (path.empty() || width < 1 || height < 1 || width > 16384 || height > 16384) return false;
    // The side limit bounds this product: 16384 * 16384 * 4 is 2^30 bytes, and a row of width * 4
    // is at most 65536, well within int.
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (rgba.size() < bytes) return false;
    // SDL only reads the pixels; the cast does not lead to a write.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(rgba.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

bool loadPicturePng(const std::string& path, std::vector<unsigned char>& rgba, int& width, int& height) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return false;
    // IMG_Load may return other pixel formats; converting gives four bytes per pixel in R, G, B, A
    // order, the layout savePicturePng expects.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (surface == nullptr) return false;
    const bool ok = SDL_LockSurface(surface) == 0;
    if (ok) {
        // The outputs are touched only from here on, so a false result leaves the caller's values
        // as they were.
        width = surface->w;
        height = surface->h;
        rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        const auto* pixels = static_cast<const unsigned char*>(surface->pixels);
        // Copied row by row, because pitch may exceed width * 4 while rgba is packed without gaps.
        for (int y = 0; y < height; ++y)
            std::copy_n(pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(surface->pitch),
                        static_cast<std::size_t>(width) * 4, rgba.data() + static_cast<std::size_t>(y * width) * 4);
        SDL_UnlockSurface(surface);
    }
    SDL_FreeSurface(surface);
    return ok;
}

bool enterExecutableFolder() {
    std::error_code error;
    // On Linux this link names the running executable, whatever the current folder is.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !exe.has_parent_path()) return false;
    // Changes the folder of the whole process, so later relative paths resolve from there; the
    // error argument reports a failure without an exception.
    std::filesystem::current_path(exe.parent_path(), error);
    return !error;
}

bool enterFolder(const std::string& path) {
    if (path.empty()) return false;
    std::error_code error;
    std::filesystem::current_path(path, error);
    return !error;
}
