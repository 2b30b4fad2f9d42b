// The pause object: its opening, its list by context, its closing, and the
// music it holds meanwhile.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "frontend/demo/demo.hpp"
#include "frontend/frontend.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/pause/pause.hpp"
#include "frontend/windows/windows.hpp"
#include "platform/sound.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

constexpr double PAUSE_X = 360;
constexpr double PAUSE_Y = 240;
constexpr int OPENING_FRAMES = 10;
constexpr int CLOSING_FRAMES = 10;
// The frame-rate figures count a pause of a run without continues as slow
// frames, so pausing cannot hide a slow machine from the record guard.
constexpr int PAUSE_SLOW_FRAMES = 30;

constexpr PauseItem FULL_LIST[] = {PAUSE_ITEM_BACK, PAUSE_ITEM_RESTART_STAGE, PAUSE_ITEM_RESTART_GAME,
                                   PAUSE_ITEM_SETTINGS, PAUSE_ITEM_QUIT};
constexpr PauseItem SHORT_LIST[] = {PAUSE_ITEM_BACK, PAUSE_ITEM_RESTART_STAGE, PAUSE_ITEM_SETTINGS, PAUSE_ITEM_QUIT};
constexpr PauseItem PLAYBACK_LIST[] = {PAUSE_ITEM_BACK, PAUSE_ITEM_SETTINGS, PAUSE_ITEM_QUIT};

struct PauseList {
    const PauseItem* items;
    int count;
};

template <int N>
constexpr PauseList listOf(const PauseItem (&items)[N]) {
    return {items, N};
}

// Training uses the short list's rows under its own labels.
PauseList pauseList(const CMover* pause) {
    if (isTrainingPause(pause)) return listOf(SHORT_LIST);
    if (isReplayPause(pause)) return listOf(PLAYBACK_LIST);
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK || stageProgress.stageNumber == 1) return listOf(SHORT_LIST);
    return listOf(FULL_LIST);
}

bool pauseRefused(const World& w) {
    if (w.scene == menuScene || w.screen == demoStageScript) return true;
    if (w.screen == stage1Script && w.stage.frame < STAGE1_FIRST_PAUSE_FRAME) return true;
    return w.stage.phase == PHASE_STAGE_INTRO || playScene.menuOverPlay != 0;
}

PauseKind pauseKindNow() {
    if (playSession.trainingFlag) return PAUSE_TRAINING;
    if (replaySession.replayMode == REPLAY_PLAYBACK) return PAUSE_PLAYBACK;
    return PAUSE_PLAY;
}

void openConfirm(CMover* menu, int subState) {
    menuDecideStep(menu, subState);
    menu->onUpdate = updatePauseConfirmPage;
    menu->onDraw = drawPauseConfirmPage;
}

void releaseMenusOn(MoverCallback page) {
    for (CMover& record : world.overlayMenuPool)
        if (record.state == MOVER_LIVE && record.onUpdate == page) record.release();
}

}  // namespace

void spawnPauseMenu(int player) {
    World& w = world;
    if (pauseRefused(w)) return;
    CMover* pause = allocateFromPool(false, w, w.overlayMenuPool);
    if (pause == nullptr) return;
    initMoverAt(pause, nullptr, PAUSE_X, PAUSE_Y, 0, 0);
    pause->onUpdate = updatePauseOpening;
    pause->onDraw = drawOptionsMenuPages;
    pause->alpha = 255;
    pause->aimShip = shipOfPlayer(player);
    setMenuCursor(pause, 0);
    pause->vx = 0;

    playScene.menuOverPlay = 1;
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_TAMA1]);
    // The menu is no object of the run: the serial sequence a replay
    // depends on must not see it.
    serialCounter -= 1;
    menuChoices.pauseMenuOpen = 1;
    pause->height = pauseKindNow();
    setMenuPanelFlag(pause, PANEL_NONE);
    if (playSession.continueCount == 0) frameRateStats.framesBelow20 += PAUSE_SLOW_FRAMES;
    holdMusicForPause();
}

bool isTrainingPause(const CMover* pause) { return menuPauseKind(pause) == PAUSE_TRAINING; }

bool isReplayPause(const CMover* pause) { return menuPauseKind(pause) == PAUSE_PLAYBACK; }

int pauseItemCount(const CMover* pause) { return pauseList(pause).count; }

PauseItem pauseItemAt(const CMover* pause, int row) {
    const PauseList list = pauseList(pause);
    return row >= 0 && row < list.count ? list.items[row] : PAUSE_ITEM_BACK;
}

int pauseSettingsRow(const CMover* pause) {
    const PauseList list = pauseList(pause);
    for (int row = 0; row < list.count; ++row)
        if (list.items[row] == PAUSE_ITEM_SETTINGS) return row;
    return 0;
}

void killContinueCountdowns() { releaseMenusOn(updateContinueCountdown); }

void killFighterSelects() { releaseMenusOn(updateFighterSelect); }

void updatePauseOpening(CMover* menu) {
    if (menu->age > OPENING_FRAMES) menu->onUpdate = updatePausePage;
    menu->age += 1;
}

void updatePausePage(CMover* menu) {
    const int player = menuOwnerPlayer(menu);
    int cursor = pauseMenuCursorStep(menu, pauseItemCount(menu), menuCursor(menu), true);
    bool leave = false;
    if (isMenuDecidePressed(player)) {
        switch (pauseItemAt(menu, cursor)) {
            case PAUSE_ITEM_BACK: leave = true; break;
            case PAUSE_ITEM_RESTART_STAGE: openConfirm(menu, PAUSE_CONFIRM_STAGE); break;
            case PAUSE_ITEM_RESTART_GAME: openConfirm(menu, PAUSE_CONFIRM_GAME); break;
            case PAUSE_ITEM_SETTINGS:
                // A program whose playback pause offers no options takes the press without a change.
                if (isReplayPause(menu) && !frontendForm().playbackPauseSettingsActs) break;
                // The options pages see no parent and come back to this page
                // with the cursor on this row.
                menuDecideStep(menu, cursor);
                menu->onUpdate = updateOptionsTopPage;
                cursor = 0;
                break;
            case PAUSE_ITEM_QUIT:
                openConfirm(menu, cursor);
                menu->pattern = PAUSE_CONFIRM_QUIT;
                break;
        }
    }
    // Cancel stands over a decision of the same frame; BACK TO GAME leaves
    // with the cancel sound.
    if (leave || isMenuCancelPressed(player)) {
        menuCancelStep(menu, cursor);
        menu->onUpdate = updatePauseClosing;
        menu->onDraw = drawOptionsMenuPages;
    }
    menu->age += 1;
    setMenuCursor(menu, cursor);
}

void updatePauseClosing(CMover* menu) {
    menu->age += 1;
    if (menu->age <= CLOSING_FRAMES) return;
    menu->release();
    menuChoices.pauseMenuOpen = 0;
    playScene.menuOverPlay = 0;
    world.stage.pauseLockFrames = PAUSE_BLOCK_FRAMES;
    resumeMusicAfterPause();
}
