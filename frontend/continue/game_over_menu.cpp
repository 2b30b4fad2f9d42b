// The game-over menu: nobody plays on, the play is frozen and a full-screen
// continue screen counts from 9 to 0 (120 frames a count).
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/continue/continue.hpp"
#include "frontend/select/select.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int WAIT_FRAMES = 40;
constexpr int COUNT_FRAMES = 120;
constexpr int COUNT_END_AGE = 1199;
constexpr int SPECIAL_START_CODES = 100;
constexpr double POST_GAME_MARK = 100.0;
constexpr double OFF_FIELD_Y = 6800;
constexpr int GAME_OVER_GROUP = 14;
constexpr int RING_FRAME = 4;
constexpr int RING_LAYER = 17;
constexpr int CONTINUE_FRAMES = 27;

// The join states as the menu saw them in the previous frame.
int& seenJoinState(CMover* menu, int player) { return player == 0 ? menu->boxLeft : menu->boxRight; }

void rememberJoinStates(CMover* menu) {
    seenJoinState(menu, 0) = playSession.joinStates[0];
    seenJoinState(menu, 1) = playSession.joinStates[1];
}

void releaseAllShipImages() {
    for (int type = SHIP_TYPE_I; type <= SHIP_TYPE_Z; ++type) releaseShipImages(type);
}

// A decide press after the first count jumps to the start of the next one.
void skipToNextCount(CMover* menu, const InputRecord& input) {
    if (!noButtonHeld(&input) || menu->age <= COUNT_FRAMES) return;
    if ((input.current & static_cast<std::uint32_t>(input.decideMask)) == 0) return;
    menu->age = menu->age - menu->age % COUNT_FRAMES + COUNT_FRAMES;
    playTickSound();
}

void continuePlayer(CMover* menu, int player) {
    menu->onUpdate = updateGameOverMenuContinue;
    const double x = static_cast<int>(menu->aimShip->x);
    const double y = static_cast<int>(menu->aimShip->y);
    for (double scale : {0.6, 0.5, 0.3, 0.6, 0.5, 0.3}) spawnBlastWith(RING_FRAME, RING_LAYER, blastGrowFast, x, y, scale);
    startShakeAndVibration(700, 10, 2, 1.5);
    playScene.menuOverPlay = 0;
    // The death sequence, running again now, takes one ship as it returns.
    setPlayerStock(player, settings.ruleWords[3] + 1);
    playDecideSound();
    world.stage.pauseLockFrames = 120;
}

}  // namespace

CMover* spawnGameOverMenu(CMyShip* ship, bool postGame) {
    CMover* menu = allocateFromPool(false, world, world.fadePool);
    if (menu == nullptr) return nullptr;
    initMover(menu, nullptr, 360, 240, 0, 0, 1.570796327, 0.034906585, 1.0);
    menu->onUpdate = updateGameOverMenuWait;
    menu->alpha = 255;
    menu->onDraw = drawGameOverMenu;
    playScene.menuOverPlay = 1;
    menu->aimShip = ship;
    if (postGame) {
        menu->onUpdate = updateGameOverMenuEnd;
        menu->onDraw = noOperationCallback;
        // A playback records nothing and ends by the normal game-over path.
        if (replaySession.replayMode == REPLAY_PLAYBACK) return menu;
        if (playSession.continueCount <= 0) recordRunResult(RUN_RESULT_POST_GAME);
        menu->height = POST_GAME_MARK;
        return menu;
    }
    if (stageProgress.stageStartCode > SPECIAL_START_CODES) {
        menu->onUpdate = updateGameOverMenuEnd;  // special starts offer no continue
    } else {
        // Twice in a row: the second restarts it, so it is heard once.
        playSoundEffectHandle(soundEffectSlots[SE_VOICE_CONTINUE]);
        playSoundEffectHandle(soundEffectSlots[SE_VOICE_CONTINUE]);
        if (playSession.continueCount == 0) recordRunResult(RUN_RESULT_GAME_OVER);
    }
    rememberJoinStates(menu);
    slowMotion.slowMotionActive = 0;
    asyncLoadLimit = 256;
    setAsyncLoading(1);
    loadScreenAssetGroup(GAME_OVER_GROUP);
    return menu;
}

void updateGameOverMenuWait(CMover* menu) {
    slowMotion.slowMotionActive = 0;
    if (menu->age > WAIT_FRAMES) menu->onUpdate = updateGameOverMenuCountdown;
    menu->age += 1;
}

void updateGameOverMenuCountdown(CMover* menu) {
    slowMotion.slowMotionActive = 0;
    menu->age += 1;
    // The other player pressed start: the fighter select takes over.
    if (playSession.joinStates[0] == JOIN_JOINING || playSession.joinStates[1] == JOIN_JOINING) {
        menu->release();
        releaseContinueImages();
        releaseAllShipImages();
        playSession.joinStates[playerOfShip(menu->aimShip)] = JOIN_GAME_OVER;
        return;
    }
    skipToNextCount(menu, *menu->aimShip->input);
    for (int player = 0; player < 2; ++player) {
        if (seenJoinState(menu, player) == JOIN_CONTINUE_OFFERED && playSession.joinStates[player] == JOIN_PLAYING) {
            continuePlayer(menu, player);
            return;
        }
    }
    rememberJoinStates(menu);
    if (menu->age >= COUNT_END_AGE) {
        menu->onUpdate = updateGameOverMenuEnd;
        releaseAllShipImages();
        return;
    }
    if (menu->age % COUNT_FRAMES == COUNT_FRAMES - 1) playTickSound();  // the count is about to fall
}

void updateGameOverMenuContinue(CMover* menu) {
    menu->release();
    // The score starts again from the continues used, in its last digit.
    restartScoreForContinue();
    scoreCounters.levelCounter = 1;
    scoreCounters.nextExtendIndex = 0;
    scoreCounters.itemCounters = {0, 0};
    releaseContinueImages();
    releaseGameOverAssets();
}

void updateGameOverMenuEnd(CMover* menu) {
    CMyShip& ship = world.ship1;
    ship.y = OFF_FIELD_Y;
    for (COption& option : ship.options)
        if (option.state == MOVER_LIVE) option.y = OFF_FIELD_Y;
    ship.shipUpdate = noShipOperation;
    slowMotion.slowMotionActive = 0;
    world.stage.sceneFrame = 0;
    world.stage.pauseLockFrames = 256;
    if (menu->height == POST_GAME_MARK) {
        // Two frames: the first fades, the second hands over to name entry.
        menu->alpha = std::clamp(menu->alpha - 128, 0, 255);
        if (menu->alpha == 0) {
            clearAllPools(world, false);
            world.scene = menuScene;
            startNameEntry(1);
        }
    } else {
        if (playSession.playerStock[0] < 0) menu->release();
        else menu->onUpdate = noOperationCallback;  // stays, still drawn, until the pools clear
        world.scene = gameOverScene;
        stopAllMusic();
    }
    for (int player = 0; player < 2; ++player) {
        int& state = playSession.joinStates[player];
        if (state == JOIN_OUT || state == JOIN_ABSENT || state == JOIN_GAME_OVER) continue;
        state = JOIN_GAME_OVER;
        if (playSession.joinStates[1 - player] == JOIN_OUT) playSession.joinStates[1 - player] = JOIN_ABSENT;
    }
    releaseContinueImages();
    if (replaySession.replayMode == REPLAY_RECORDING) stopReplay();
}

void drawGameOverMenu(CMover* menu) {
    setTextureFilter(1);
    setBlendMode(BLEND_NORMAL, 156);
    drawRectangle(0, 0, 1280, 768, packColour(0, 0, 0), 1);
    setBlendMode(BLEND_NORMAL, 255);
    const int t = menu->age;
    const double scale = std::min(t / 10.0, 1.0);
    drawImageRotated(continueSlots[(t / 2) % CONTINUE_FRAMES], 1, 0, 360, 150, scale, 0);
    drawNumberAtAngle(9 - t / COUNT_FRAMES, continueCountDownSlots, 0, 360, 260, 0.5, 0);
    if (replaySession.replayMode == REPLAY_PLAYBACK) drawReplayInputOverlay();
}

bool isPostGameMenu(const CMover* record) { return record->onDraw == drawGameOverMenu; }
