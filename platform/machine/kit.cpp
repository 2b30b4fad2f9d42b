// The kit's lifecycle and window calls: record the wish before the start,
// apply it through the chosen backend afterwards.
#include "platform/kit.hpp"

#include "platform/files/folded_paths.hpp"

#include <string>

#include "platform/file_layer.hpp"
#include "platform/machine/headless_backend.hpp"
#include "platform/images/image_loads.hpp"
#include "platform/machine/load_queue.hpp"
#include "platform/machine/kit_state.hpp"
#include "platform/render/renderer.hpp"
#include "platform/sound.hpp"
#include "platform/sound/sound_output.hpp"
#include "platform/machine/window_backend.hpp"

namespace {

constexpr int MAX_MODE_SIZE = 16384;

kit::Settings& settings() { return kit::state().settings; }
bool started() { return kit::state().ready; }
bool windowBackend() { return !kit::headless(); }

}  // namespace

int setScreenMode(int width, int height, int colourBits, int refreshRate) {
    if (width < 1 || height < 1 || width > MAX_MODE_SIZE || height > MAX_MODE_SIZE) return -1;
    kit::Settings& s = settings();
    if (started() && windowBackend()) {
        const bool ok = s.windowed ? window_backend::applyWindowedMode(width, height)
                                   : window_backend::applyFullScreenMode(width, height, refreshRate);
        if (!ok) return -1;
    } else if (started()) {
        renderer::resizeBackBuffer(width, height);
    }
    s.modeWidth = width;
    s.modeHeight = height;
    s.colourBits = colourBits;
    s.refreshRate = refreshRate;
    return 0;
}

int ChangeWindowMode(int windowed) {
    kit::Settings& s = settings();
    const bool wantWindow = windowed != 0;
    if (started() && windowBackend() && wantWindow != s.windowed) {
        const bool ok = wantWindow ? window_backend::leaveFullScreen()
                                   : window_backend::applyFullScreenMode(s.modeWidth, s.modeHeight, s.refreshRate);
        if (!ok) return -1;
    }
    s.windowed = wantWindow;
    return 0;
}

int isWindowed() { return settings().windowed ? 1 : 0; }

void setWaitForVerticalSync(int on) {
    settings().vsync = on != 0;
    if (started() && windowBackend()) window_backend::applyVsync();
}

void setWindowTitle(const char* title) {
    settings().title = title ? title : "";
    if (started() && windowBackend()) window_backend::applyTitle();
}

void setKeepRunningInBackground(int on) {
    settings().keepRunningInBackground = on != 0;
    if (windowBackend()) window_backend::applyBackgroundHints();
}

void setXInputUse(int on) { settings().useXInput = on != 0; }

int initPlatformLayer() {
    if (started()) return 0;
    forgetFolderContents();  // a new start looks at the disk afresh
    if (windowBackend()) {
        if (!window_backend::open()) return -1;
    } else if (headless_backend::open() != 0) {
        return -1;
    }
    kit::state().ready = true;
    sound_output::open();
    return 0;
}

bool isPlatformLayerReady() { return started(); }

void shutdownPlatformLayer() {
    if (!started()) return;
    load_queue::finishAll();
    sound_output::close();
    // Streamed sounds read their files through the file layer: they go
    // before it does.
    deleteAllSounds();
    shutdownFileLayer();
    if (windowBackend())
        window_backend::close();
    else
        headless_backend::close();
    kit::state().ready = false;
}

void setVolumeCurve(int on) { settings().volumeCurve = on; }
void setLogFileOutput(int on) { settings().logFileOutput = on; }
void setModeChangeOption(int reload) { settings().modeChangeReload = reload; }

void setWindowResizing(int resizable, int stretch) {
    settings().resizable = resizable != 0;
    settings().stretch = stretch != 0;
    if (started() && windowBackend()) window_backend::applyResizable();
}

void setWindowScale(double scaleX, double scaleY) {
    // Nonsense scales are refused; the window keeps its size.
    if (!(scaleX > 0.0 && scaleX <= 16.0 && scaleY > 0.0 && scaleY <= 16.0)) return;
    settings().scaleX = scaleX;
    settings().scaleY = scaleY;
    if (started() && windowBackend() && settings().windowed) window_backend::resizeToMode();
}

void setImageLoadOption(int on) { settings().imageLoadOption = on; }
void selectMultibyteCharset(int shiftJis) { settings().multibyteCharset = shiftJis; }
int multibyteCharset() { return settings().multibyteCharset; }

int pumpWindowMessages() {
    forgetFolderListings();
    image_loads::onPass();
    sound_output::onPass();
    if (kit::headless()) return headless_backend::pump();
    if (kit::state().ended) return 1;
    if (window_backend::hasWindow() && window_backend::pump() != 0) {
        kit::state().ended = true;
        return 1;
    }
    ++kit::state().passIndex;
    if (const auto& started = kit::state().windowPasses.started) started(kit::state().passIndex);
    return 0;
}

bool isWindowActive() {
    if (kit::headless()) return true;
    return window_backend::isActive();
}

void bringWindowToFront() {
    if (windowBackend()) window_backend::raise();
}

bool askOkCancel(const char* text, const char* caption) {
    if (kit::headless()) {
        const auto& answer = kit::state().headless.answerPrompt;
        return answer ? answer(text ? text : "", caption ? caption : "") : false;
    }
    return window_backend::askOkCancel(text, caption);
}
