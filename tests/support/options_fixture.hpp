#pragma once
// The options pages on a menu object without the main loop: a headless
// platform that is not started (so the display calls only record their
// state and waits cost no time), a fresh game folder for the settings
// files, the settings at the defaults of a wide desktop, and a pad count of
// the test's choosing. Everything it changes is put back.
#include <cstring>

#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "frontend/options/options.hpp"
#include "platform/backend.hpp"
#include "platform/loading.hpp"
#include "stages/stages.hpp"
#include "support/game_folder_fixture.hpp"
#include "support/menu_fixture.hpp"

namespace options_test {
inline int pads = 0;
inline int padCount() { return pads; }
}  // namespace options_test

class OptionsTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        HeadlessOptions headless;
        headless.noDraw = true;
        useHeadlessBackend(headless);
        savedAsync_ = isAsyncLoading();
        folder_ = new TemporaryGameFolder("vantacore-options-");
        savedCounters_[0] = frameCounter;
        savedCounters_[1] = panelType;
        savedCounters_[2] = configFileNumber;
        savedCounters_[3] = desktopWidth;
        savedCounters_[4] = desktopHeight;
        savedProgress_ = stageProgress;
        savedScene_ = world.scene;
        savedChoices_ = menuChoices;
        std::memcpy(savedKeys_, keyStates, sizeof keyStates);
        std::memset(keyStates, 0, sizeof keyStates);
        savedPadCount_ = optionsJoypadCount;
        optionsJoypadCount = options_test::padCount;
        desktopWidth = 1920;
        desktopHeight = 1080;
        frameCounter = 5000;
        configFileNumber = 0;
        resetOptionsState();
    }
    // The settings at the defaults of a wide desktop with two pads and
    // three full-screen modes; no pad connected for the pages.
    void resetOptionsState() {
        options_test::pads = 0;
        playSession.gameMode = GAME_MODE_ORIGINAL;
        settings = Settings{};
        SettingsEnvironment machine{};
        machine.desktopWidth = 1920;
        machine.desktopHeight = 1080;
        machine.platformReady = true;
        machine.joypadCount = 2;
        machine.offeredModes = {{640, 480, 32, 60}, {1280, 768, 32, 60}, {1920, 1080, 32, 60}};
        resetSettings(settings, machine);
        copyButtonMasksToInput(settings);
        panelType = 1;
        // As the top page leaves it on the way into SCREEN SETTINGS.
        settings.pendingDisplay[PENDING_SIZE_CLASS] = settings.sizeClass;
        settings.pendingDisplay[PENDING_FULL_SCREEN] = settings.fullScreen;
        settings.pendingDisplay[PENDING_DISPLAY_MODE_INDEX] = settings.displayModeIndex;
        settings.pendingDisplay[PENDING_VSYNC] = settings.vsync;
    }
    void TearDown() override {
        optionsJoypadCount = savedPadCount_;
        std::memcpy(keyStates, savedKeys_, sizeof keyStates);
        menuChoices = savedChoices_;
        stageProgress = savedProgress_;
        world.scene = savedScene_;
        frameCounter = savedCounters_[0];
        panelType = savedCounters_[1];
        configFileNumber = savedCounters_[2];
        desktopWidth = savedCounters_[3];
        desktopHeight = savedCounters_[4];
        delete folder_;
        setAsyncLoading(savedAsync_);
        useWindowBackend();
        MenuTest::TearDown();
    }
    // One frame of input for both players, then the menu pool, as the loop
    // runs it (the frame counter first).
    static void step(std::uint32_t first, std::uint32_t second = 0) {
        frameCounter += 1;
        frame(first, second);
    }
    // A new press, then a frame with nothing held.
    static void tap(std::uint32_t bits) {
        step(bits);
        step(0);
    }
    static void idle(int frames) {
        for (int i = 0; i < frames; ++i) step(0);
    }
    static int ticksOver(std::uint32_t first, int frames = 1) {
        const int before = optionsTickCount;
        for (int i = 0; i < frames; ++i) step(first);
        return optionsTickCount - before;
    }
    // A menu on the page: from the main menu (with a parent) or the pause.
    static CMover* openOn(MoverCallback page, bool fromPause, int cursor = 0, int owner = 0) {
        CMover* m = menuOn(page, owner);
        m->parent = fromPause ? nullptr : m;
        m->age = 40;
        m->historyX[0] = 320;
        setMenuCursor(m, cursor);
        return m;
    }

    TemporaryGameFolder* folder_ = nullptr;
    int savedAsync_ = 0;
    int savedCounters_[5] = {};
    StageProgress savedProgress_{};
    SceneFunction savedScene_ = nullptr;
    MenuChoices savedChoices_{};
    unsigned char savedKeys_[256] = {};
    int (*savedPadCount_)() = nullptr;
};
