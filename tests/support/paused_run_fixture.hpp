#pragma once
// The whole game headless (HeadlessRun) for runs that pause it: the pause
// and its restarts move the HUD and stage words and the menu words, which
// are put back afterwards with the replay's event arrays.
#include <cstring>

#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "player/hud/hud.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"
#include "support/headless_run_fixture.hpp"

// The pause object (or any other menu of the 8-record pool), or null.
inline CMover* livePause() {
    for (CMover& r : world.overlayMenuPool)
        if (r.state == MOVER_LIVE) return &r;
    return nullptr;
}

class PausedRun : public HeadlessRun {
protected:
    void SetUp() override {
        HeadlessRun::SetUp();
        savedHud = hudState;
        savedStage = stageProgress;
        savedStageWords = stageWords;
        // The frame-rate gauge of the pictures shows what earlier runs counted.
        resetFrameRateStats();
    }
    void TearDown() override {
        hudState = savedHud;
        stageProgress = savedStage;
        stageWords = savedStageWords;
        playScene.menuOverPlay = 0;
        menuChoices.pauseMenuOpen = 0;
        quitRequested = 0;
        resetFrameRateStats();
        std::memset(replayEventFrames, 0, sizeof replayEventFrames);
        std::memset(replayEventButtons, 0, sizeof replayEventButtons);
        HeadlessRun::TearDown();
    }
    HudState savedHud;
    StageProgress savedStage;
    StageWords savedStageWords;
};
