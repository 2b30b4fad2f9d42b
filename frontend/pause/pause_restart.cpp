// The two restarts of the pause and the curtain they run behind: the work
// is done at age 23, while the screen is black, and the object leaves the
// play to the stage transition it started after age 40.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/pause/pause.hpp"
#include "frontend/windows/windows.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int RESTART_AT_AGE = 23;
constexpr int LAST_CURTAIN_AGE = 40;
constexpr int CURTAIN_CLOSED_AGE = 20;
constexpr int TRAINING_STOCK_FIELD = 5;
constexpr int EXTRA_BOSS_STAGE = 6;
constexpr int LAST_STAGE = 5;
constexpr int SECOND_PLAYER_PANEL = 512;

CMyShip* const SHIPS[2] = {&world.ship1, &world.ship2};

// The pools go, this object and the training menu stay.
void clearPoolsKeepingMenus(CMover* self) {
    CMover* trainingMenu = trainingMenuObject;
    const int trainingMenuState = trainingMenu != nullptr ? trainingMenu->state : 0;
    clearAllPools(world, true);
    self->state = MOVER_LIVE;
    if (trainingMenu != nullptr && trainingMenuState != 0) trainingMenu->state = trainingMenuState;
}

void loadShipImagesInBackground(int shipType) {
    setAsyncLoading(1);
    asyncLoadLimit = 256;
    loadShipImages(shipType);
    setAsyncLoading(0);
}

void rejoinStartingPlayers() {
    const IntPair& types = playSession.chosenShipTypes;
    switch (playSession.playerLineup) {
        case 2:
            playSession.joinStates = {JOIN_PLAYING, JOIN_PLAYING};
            loadShipImagesInBackground(types[0]);
            loadShipImagesInBackground(types[1]);
            break;
        case 1:
            playSession.joinStates = {1, JOIN_PLAYING};
            loadShipImagesInBackground(types[1]);
            hudState.infoPanelOffset = SECOND_PLAYER_PANEL;
            break;
        default:
            playSession.joinStates = {JOIN_PLAYING, 1};
            loadShipImagesInBackground(types[0]);
            hudState.infoPanelOffset = 0;
            break;
    }
}

void restartRun(CMover* menu) {
    for (int p = 0; p < 2; ++p) initPlayerShip(SHIPS[p], playSession.chosenShipTypes[p], &inputRecords[p]);
    stopAllMusic();
    if (stageProgress.stageStartCode > 0) {
        // A training or stage-select start begins again where it began.
        stageProgress.stageNumber = stageProgress.stageStartCode - 1;
        resetForTrainingStart();
        const int slot = trainingSlot < 0 ? 0 : trainingSlot >= TRAINING_RECORD_COUNT ? TRAINING_RECORD_COUNT - 1 : trainingSlot;
        setPlayerStock(playSession.trainingPlayer, trainingSettings[slot][TRAINING_STOCK_FIELD]);
    } else {
        stageProgress.stageNumber = 0;
        resetForNewGame();
    }
    clearPoolsKeepingMenus(menu);
    beginStageTransition(0);
    hudState.breakIndicator = {0.0, 0.0};
    hudState.breakHudAlpha = 0;
    for (CMyShip* ship : SHIPS) releaseShipImages(ship->shipType);
    rejoinStartingPlayers();
    playSession.midGameJoinFlag = 0;
    resetFrameRateStats();
}

void retryStage(CMover* menu) {
    for (int p = 0; p < 2; ++p) initPlayerShip(SHIPS[p], SHIPS[p]->shipType, &inputRecords[p]);
    stopAllMusic();
    int& stage = stageProgress.stageNumber;
    if (stageProgress.stageStartCode > 0) stage = stageProgress.stageStartCode - 1;
    else if (stage == EXTRA_BOSS_STAGE) stage = LAST_STAGE - 1;  // the extra boss is retried from stage 5
    else stage -= 1;
    clearPoolsKeepingMenus(menu);
    beginStageTransition(0);
    for (CMyShip* ship : SHIPS) {
        ship->y = -1000;
        ship->shipUpdate = runShipFlyOut;
        for (COption& option : ship->options) {
            option.x = ship->x;
            option.y = ship->y;
        }
    }
    restoreStageStart();
}

void releasePause(CMover* menu) {
    menuChoices.pauseMenuOpen = 0;
    menu->release();
    playScene.menuOverPlay = 0;
}

void countStageRestart() {
    const int index = playSession.gameMode + 4 * (playSession.noviceFlag ? 0 : 1);
    if (index >= 0 && index < 8) settings.playStatistics.restartCounts[index] += 1;
}

}  // namespace

void updatePauseRestartGame(CMover* menu) {
    if (menu->age == RESTART_AT_AGE) restartRun(menu);
    if (menu->age > LAST_CURTAIN_AGE) {
        releasePause(menu);
        // The ships wait unseen for the stage start, which sets these again.
        for (CMyShip* ship : SHIPS) {
            ship->shipUpdate = noShipOperation;
            ship->shipDraw = noShipOperation;
            for (COption& option : ship->options) option.onDraw = noOperationCallback;
        }
    }
    menu->age += 1;
}

void updatePauseRetryStage(CMover* menu) {
    if (menu->age == RESTART_AT_AGE) retryStage(menu);
    if (menu->age > LAST_CURTAIN_AGE) {
        releasePause(menu);
        countStageRestart();
    }
    menu->age += 1;
}

void drawPauseCurtain(CMover* menu) {
    const int a = menu->age;
    const unsigned int black = packColour(0, 0, 0);
    setBlendMode(BLEND_NORMAL, 255);
    const bool upright = isUprightLayout(settings.screenLayout);
    if (a <= CURTAIN_CLOSED_AGE) {
        drawMenuMessageWindowOpen(menu);
        const int h = static_cast<int>(a * 0.5);
        if (upright)
            for (int y0 = -80; y0 <= 550; y0 += 10) drawBoxAtLayout(160, y0, 560, y0 + h, black, 1);
        else
            for (int y0 = 0; y0 <= 630; y0 += 10) drawBoxAtLayout(-128, y0, 768, y0 + h, black, 1);
    } else {
        const int t = static_cast<int>((a - CURTAIN_CLOSED_AGE) * 0.5);
        if (upright)
            for (int y1 = -70; y1 <= 560; y1 += 10) drawBoxAtLayout(160, t + y1 - 10, 560, y1, black, 1);
        else
            for (int y0 = 0; y0 <= 630; y0 += 10) drawBoxAtLayout(-128, t + y0, 768, y0 + 10, black, 1);
    }
    setBlendMode(BLEND_NORMAL, 255);
}
