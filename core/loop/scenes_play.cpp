// The in-game scene and the flash into play after the mode demonstration.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/platform.hpp"

namespace {

void placeInGameLayout() {
    LayoutPlacement& p = layoutPlacement;
    switch (settings.screenLayout) {
    case 1: p.scaleSmall = 1.26; p.pivotSmall = 170; p.originSmall = p.sceneWidthMark; break;
    case 2: p.scaleSmall = 1.26; p.pivotSmall = 550; p.originSmall = 23; break;
    case 4: p.pivotLarge = 170; p.originLarge = p.sceneWidthMark + 498; p.scaleLarge = 2.016; break;
    case 5: p.pivotLarge = 550; p.originLarge = 163; p.scaleLarge = 2.016; break;
    default: break;
    }
}

bool holds(int player, int mask) {
    return (inputRecords[player].current & static_cast<std::uint32_t>(mask)) != 0;
}

// In playback the replay's player pauses; otherwise the first playing
// player who holds pause. Never while the cool-down runs.
void offerPause(const StageContext& stage) {
    if (stage.pauseLockFrames != 0) return;
    if (replaySession.replayMode == REPLAY_PLAYBACK) {
        if (holds(replaySession.replayViewer, inputRecords[replaySession.replayViewer].pauseMask)) spawnPauseMenu(replaySession.replayViewer);
        return;
    }
    for (int player = 0; player < 2; ++player) {
        if (playSession.joinStates[player] == JOIN_PLAYING && holds(player, inputRecords[player].pauseMask)) {
            spawnPauseMenu(player);
            return;
        }
    }
}

bool viewingReplayFile() { return replaySession.replayMode == REPLAY_PLAYBACK && replayState.replayEventsActive == 1; }

// A damaged replay ends at the frame it can no longer follow, the way a
// playback ends after its game over: the play stops where it stands and the
// replay list comes back. A menu over the play goes with it.
constexpr int CUT_FADE_FRAMES = 20;
bool endPlaybackAtItsCut(World& w) {
    if (!replayReachesItsCut()) return false;
    clearPool(w.overlayMenuPool);
    clearPool(w.fadePool);
    stopReplay();
    playScene.menuOverPlay = 1;  // nothing of the play runs while the fade does
    w.scene = menuScene;
    spawnScreenFade(packColour(0, 0, 0), CUT_FADE_FRAMES, FADE_FULL, FADE_TO_REPLAY_LIST, replaySession.replayViewer);
    return true;
}

void coolDownPause(StageContext& stage) {
    if (stage.pauseLockFrames > 0) stage.pauseLockFrames -= 1;
}

void countPlayedFrame() {
    if (replaySession.replayMode == REPLAY_PLAYBACK) return;
    playScene.playTimeFrames += 1;
    countInGameFrame();
    for (int player = 0; player < 2; ++player)
        if (playSession.joinStates[player] == JOIN_PLAYING) playScene.playingFrames[player] += 1;
}

// The world stands still under the menu, but replay frames go on being
// recorded or played, except under the pause menu and in the stage intro.
void runFrozenFrames(World& w) {
    clearViewerHeldControls();
    const int n = !menuChoices.pauseMenuOpen && viewingReplayFile() ? readReplayViewerControls() : 1;
    for (int i = 0; i < n; ++i) {
        if (viewingReplayFile()) {
            handleStartPress(0);
            handleStartPress(1);
        }
        if (i > 0) {
            for (InputRecord& record : inputRecords) {
                record.previous = record.current;
                record.current = 0;
            }
        }
        if (!menuChoices.pauseMenuOpen && w.stage.phase != PHASE_STAGE_INTRO) {
            if (endPlaybackAtItsCut(w)) return;
            stepReplayFrame();
        }
        retryContinueOffers();
        retryFighterSelects();
        updatePool(w.overlayMenuPool);
        updatePool(w.fadePool);
        if (!playScene.menuOverPlay) break;
    }
}

}  // namespace

void runLogicalFrames(World& w, int n) {
    StageContext& stage = w.stage;
    for (int i = 0; i < n; ++i) {
        // A menu holds the game from the tick it opens: the pause opened
        // before the first tick runs none, so no frame of the run (recorded,
        // or played back without that pause) ever sees the pause open.
        if (playScene.menuOverPlay || endPlaybackAtItsCut(w)) return;
        if (slowMotion.slowMotionActive && stage.inGameFrame % slowMotion.slowMotionPeriod == 0) {
            stage.inGameFrame += 1;  // skipped, but it counts
        } else {
            w.screen(stage);
            updateWorld(w);
        }
        if (playScene.menuOverPlay) return;  // this frame is not counted
        if (playSession.continueCount == 0) countFrameRate(framesPerSecond);
    }
}

void inGameScene(World& w) {
    placeInGameLayout();
    if (!inputReadThisPass) {
        readPadInput(&inputRecords[0], settings.joypadNumber[0]);
        readPadInput(&inputRecords[1], settings.joypadNumber[1]);
        readKeyboardInput();
    }
    // The frame shows the state before this tick's updates, however many run.
    drawWorld(w);
    if (!playScene.menuOverPlay) {
        offerPause(w.stage);
        const int n = viewingReplayFile() ? readReplayViewerControls() : 1;
        runLogicalFrames(w, n);
        if (w.scene == menuScene) return;  // the playback ended at its cut
        coolDownPause(w.stage);
        countPlayedFrame();
    } else {
        runFrozenFrames(w);
    }
    drawAchievementPopups();
}

void framedPlayScene(World& w) {
    StageContext& stage = w.stage;
    LayoutPlacement& p = layoutPlacement;
    switch (settings.screenLayout) {
    case 1: p.scaleSmall = 1.26; p.pivotSmall = 170; break;
    case 2: p.scaleSmall = 1.26; p.pivotSmall = 550; break;
    case 4:
    case 5: p.scaleLarge = 2.016; break;
    default: break;
    }
    p.offsetX0 = -40;
    p.offsetX3 = 62;
    setClipAtLayout(shakeOffset.x + 169, shakeOffset.y + 5, shakeOffset.x + 552, shakeOffset.y + 477);

    drawPool(w.muzzleFlashPool);
    drawPool(w.menuSpritePool);
    drawGameHud();
    if (isVerticalLayout(settings)) drawVerticalPanels();
    if (replaySession.replayMode == REPLAY_PLAYBACK) drawReplayInputOverlay();

    const int a = 255 - 4 * stage.frame;
    setBlendMode(BLEND_ADD, a);
    drawRectangle(0, 0, 1280, 768, packColour(255, 255, 255), 1);
    setBlendMode(BLEND_NORMAL, 255);

    if (a < 0) {
        stage.frame = 0;
        w.scene = inGameScene;
        if (!isHandleSlotEmpty(demoSoundHandle) && deleteImage(demoSoundHandle) == 0) demoSoundHandle = -1;
        return;
    }
    stage.inGameFrame += 1;
    stage.frame += 1;
    if (stage.musicChannelLevels[0].current != 0) fadeOutMusic(0, 90);
}
