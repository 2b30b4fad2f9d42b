#pragma once
// A headless platform layer that keeps what it presents, with the desktop,
// settings and present callback saved and put back afterwards, for the tests
// that compare a presented frame with a reference picture.
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "platform/backend.hpp"
#include "platform/draw.hpp"
#include "platform/kit.hpp"
#include "support/picture_helpers.hpp"

struct HeadlessPictureSession {
    // False when no offscreen GL context can be had. withService: the
    // achievements and leaderboards stand-in may start (SteamAPI_Init).
    bool open(bool withService = false) {
        HeadlessOptions options;
        options.keepPresentedPicture = true;
        options.steamAvailable = withService;
        useHeadlessBackend(options);
        ChangeWindowMode(1);
        if (initPlatformLayer() != 0) return false;
        savedDesktop[0] = desktopWidth;
        savedDesktop[1] = desktopHeight;
        desktopWidth = 1920;
        desktopHeight = 1080;
        savedSettings = settings;
        savedPresent = presentCallback;
        // The HUD's blinks, spins and scrolling panels follow these counters.
        savedFrameCounter = frameCounter;
        savedPanelScroll = panelScrollCounter;
        frameCounter = 0;
        panelScrollCounter = 0;
        offscreenTargetSmall = createRenderTarget(640, 480, 1);
        offscreenTargetLarge = createRenderTarget(1280, 768, 1);
        return true;
    }
    void close() {
        const bool opened = isPlatformLayerReady();
        if (opened) shutdownPlatformLayer();
        useWindowBackend();
        if (!opened) return;
        settings = savedSettings;
        presentCallback = savedPresent;
        frameCounter = savedFrameCounter;
        panelScrollCounter = savedPanelScroll;
        layoutPlacement = picture::INITIAL_PLACEMENT;
        offscreenTargetSmall = offscreenTargetLarge = -1;
        desktopWidth = savedDesktop[0];
        desktopHeight = savedDesktop[1];
    }

    Settings savedSettings;
    int savedDesktop[2] = {0, 0};
    PresentFunction savedPresent = nullptr;
    int savedFrameCounter = 0;
    int savedPanelScroll = 0;
};
