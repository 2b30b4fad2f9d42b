#pragma once
// What the window drivers share: a real window with the game's offscreen
// targets, the fixed pattern they show through the layout drawing, and the
// flag files the scripts raise in the working folder.
#include <filesystem>

#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "platform/backend.hpp"
#include "platform/draw.hpp"
#include "platform/kit.hpp"

namespace pattern_window {

// False when the window cannot be opened.
inline bool open(const char* title) {
    useWindowBackend();
    runStaticInitialisers();
    setScreenMode(320, 240, 32, 60);
    ChangeWindowMode(1);
    setWindowTitle(title);
    if (initPlatformLayer() != 0) return false;
    offscreenTargetSmall = createRenderTarget(640, 480, 1);
    offscreenTargetLarge = createRenderTarget(1280, 768, 1);
    return true;
}

// Red top left, green top right, blue bottom left on a grey logical screen.
inline void drawPattern() {
    resetBlendMode();
    fillBoxAtLayoutF(0, 0, 640, 480, packColour(90, 90, 90));
    drawBoxAtLayout(40, 40, 200, 160, basicColour(1), 1);
    drawBoxAtLayout(440, 40, 600, 160, basicColour(2), 1);
    drawBoxAtLayout(40, 320, 200, 440, basicColour(3), 1);
}

// The flag file was there (and is gone now).
inline bool takeFlag(const char* name) {
    std::error_code ignored;
    return std::filesystem::remove(name, ignored);
}

}  // namespace pattern_window
