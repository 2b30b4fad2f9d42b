// The pause's YES/NO page: a restart behind the curtain, or the quit
// through the screen fade.
#include "assets/audio/audio.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/pause/pause.hpp"
#include "frontend/windows/windows.hpp"
#include "player/joining/joining.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int QUIT_FADE_FRAMES = 30;
constexpr int CONFIRM_YES = 0;
constexpr int CONFIRM_NO = 1;
// Back on the list, the window stands open at once.
constexpr int LIST_SHOWN_AGE = 100;

// Stage 1 (and a training run that began at its stage's start) has no
// stage to go back to but the run's own start.
bool restartsWholeRun() {
    return stageProgress.stageNumber == 1 && (!playSession.trainingFlag || bossPractice == 0);
}

void beginRestart(CMover* menu, MoverCallback page) {
    menu->onUpdate = page;
    menu->onDraw = drawPauseCurtain;
    menu->age = 0;
    menu->kind = 1;
    killContinueCountdowns();
    killFighterSelects();
}

void beginQuit(CMover* menu) {
    int kind = FADE_TO_TITLE;
    int owner = 0;
    if (isTrainingPause(menu)) {
        kind = FADE_TO_MAIN_MENU;
        owner = playSession.trainingPlayer;
    } else if (isReplayPause(menu)) {
        kind = FADE_TO_REPLAY_LIST;
        owner = replaySession.replayViewer;
    }
    // With both fade records taken the request waits and is tried again
    // from this page every frame: the play is held until the fade runs.
    requestScreenFade(0, QUIT_FADE_FRAMES, FADE_CURTAIN, kind, owner);
    menu->kind = 1;
    resetFrameRateStats();
}

// True when YES started something (the page then takes no more input).
bool confirmYes(CMover* menu) {
    switch (menuSubState(menu)) {
        case PAUSE_CONFIRM_GAME: beginRestart(menu, updatePauseRestartGame); break;
        case PAUSE_CONFIRM_STAGE:
            beginRestart(menu, restartsWholeRun() ? updatePauseRestartGame : updatePauseRetryStage);
            break;
        case PAUSE_CONFIRM_QUIT: beginQuit(menu); break;
        default: return false;
    }
    playTickSound();
    // The run that was recorded or played ends here.
    if (replaySession.replayMode == REPLAY_RECORDING || replaySession.replayMode == REPLAY_PLAYBACK) stopReplay();
    return true;
}

}  // namespace

void updatePauseConfirmPage(CMover* menu) {
    if (isMenuBusy(menu)) {
        if (menuSubState(menu) == PAUSE_CONFIRM_QUIT) retryPendingScreenFade();
        return;
    }
    const int player = menuOwnerPlayer(menu);
    const int choice = menuCursorStep(static_cast<int>(menu->vx), 2, false, player);
    menu->vx = choice;
    bool back = false;
    if (isMenuDecidePressed(player)) {
        if (choice == CONFIRM_NO) back = true;
        // A decision under way ignores the rest of the frame's input too.
        else if (choice == CONFIRM_YES && confirmYes(menu)) return;
    }
    if (back || isMenuCancelPressed(player)) {
        // The list cursor still stands on the row that asked.
        menuCancelStep(menu, choice);
        menu->onUpdate = updatePausePage;
        menu->onDraw = drawOptionsMenuPages;
        menu->age = LIST_SHOWN_AGE;
        menu->vx = CONFIRM_YES;
        return;
    }
    menu->age += 1;
}

void drawPauseConfirmPage(CMover* menu) {
    drawOptionsMenuPages(menu);
    drawMenuMessageWindow(menu);
}
