// The transition object: its start by kind, its frames until the next stage
// starts, and its blackout.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"
#include "player/break/break.hpp"
#include "player/scoring/scoring.hpp"
#include "stages/stages.hpp"

// Carries the game from one stage to the next through a single object taken from glowPool.
// beginStageTransition decides by its kind whether pools are cleared, assets loaded and the
// shutter closed at once. The object's update then raises the blackout, slides tiles in where
// needed, waits for pending loads and starts the stage. lastLoadedStage steers that wait: if it
// already equals the next stage the update only waits, otherwise it clears and resets on each
// frame until loading is done. Releasing the object is what lets the tiles open.
TransitionWords transitionWords;

namespace {

constexpr int TIME_ATTACK_STAGE = 9;
constexpr int SHUTTER_PIECES = 100;
constexpr int SLIDE_IN_START = 30;

int nextStage() { return playSession.gameMode == GAME_MODE_TIME_ATTACK ? TIME_ATTACK_STAGE : stageProgress.stageNumber + 1; }

bool isShutterClosedAtOnce(int kind) { return kind == 0 || kind == 3; }
bool clearsAtStart(int kind) { return kind == 2 || kind == 3 || kind == 4; }
bool loadsAtStart(int kind) { return kind == 0 || kind == 4; }

void resetContext(StageContext& s) {
    s.frame = 0;
    s.sectionFrame = 0;
    s.panOffsetA = 0;
    s.panOffsetB = 0;
    s.scroll = 0;
    s.panSpeedA = 0;
    s.scrollSpeed = 0;
    s.panSpeedB = 0;
    s.panFollowsShips = 1;
    s.bossSpawnRetry = 0;
    enemyFireHold = 0;
}

void releaseStageAssets(int stage) {
    switch (stage) {
    case 1: releaseStage1Assets(); break;
    case 2: releaseStage2Assets(); break;
    case 3: releaseStage3Assets(); break;
    case 4: releaseStage4Assets(); break;
    case 5: releaseStage5Assets(); break;
    case TIME_ATTACK_STAGE: releaseTimeAttackAssets(); break;
    default: break;
    }
}

// The records a transition's pool clear keeps: their pointers stay, their
// states are written back after the clear.
struct Survivors {
    // The initialisers read the states at construction, so a Survivors must be made before the
    // clear; made afterwards it would record the states the clear left behind.
    CMover* controller = breakLinks.currentBreakController;
    int controllerState = breakLinks.currentBreakController != nullptr ? breakLinks.currentBreakController->state : 0;
    CMover* counter = scoreLinks.lockOnCounterObject;
    int counterState = scoreLinks.lockOnCounterObject != nullptr ? scoreLinks.lockOnCounterObject->state : 0;
    CMover* menu = trainingMenuObject;
    int menuState = trainingMenuObject != nullptr ? trainingMenuObject->state : 0;
};

void clearPoolsKeeping(const Survivors& kept, CMover* self) {
    clearAllPools(world, true);
    // The clear covers the transition's own record as well, so it is set live again to go on with
    // the wait.
    self->state = MOVER_LIVE;
    if (kept.counter != nullptr) kept.counter->state = kept.counterState;
    if ((playSession.gameMode == GAME_MODE_BOOST || playSession.trainingFlag) && kept.controller != nullptr) kept.controller->state = kept.controllerState;
    if (kept.menu != nullptr && kept.menuState != 0) kept.menu->state = kept.menuState;
}

void retryRefusedTransition(StageContext&) {
    // Runs as the world's script until a record is free: success sets refusedKind to -1 and
    // installs noOperationScript, failure installs this function again.
    if (transitionWords.refusedKind >= 0) beginStageTransition(transitionWords.refusedKind);
}

}  // namespace

void beginStageTransition(int kind) {
    StageContext& stage = world.stage;
    CMover* controller = breakLinks.currentBreakController;
    // Saved before the clear so that a boost run gets its controller back with the state it had.
    const int controllerState = controller != nullptr ? controller->state : 0;
    if (clearsAtStart(kind)) {
        clearAllPools(world, true);
        if (playSession.gameMode == GAME_MODE_BOOST) {
            breakLinks.currentBreakController = controller;
            if (controller != nullptr) controller->state = controllerState;
        }
    }
    CMover* t = allocateFromPool(false, world, world.glowPool);
    if (t == nullptr) {
        // Without a record the original stalls for good; a freed record on a
        // later frame lets the transition start then instead.
        transitionWords.refusedKind = kind;
        world.screen = retryRefusedTransition;
        return;
    }
    transitionWords.refusedKind = -1;
    initMover(t, nullptr, 360, 240, 0, 0, 1.570796327, 0.034906585, 1.0);
    t->killScore = 0;
    t->onUpdate = stageTransitionUpdate;
    world.screen = noOperationScript;
    // Done only once a record was obtained, so a refused start does not reset the stage words. The
    // intro phase is set afterwards for all kinds.
    if (clearsAtStart(kind)) resetContext(stage);
    stage.phase = PHASE_STAGE_INTRO;
    t->onDraw = drawTransitionBlackout;
    stage.overlayAlpha = 0;
    if (loadsAtStart(kind)) {
        const int next = nextStage();
        if (next == TIME_ATTACK_STAGE) releaseTimeAttackAssets();
        releaseStageAssets(lastLoadedStage);
        // A stored 0 sends the update down its second branch, where it waits for the load begun
        // here.
        lastLoadedStage = 0;
        loadStageAssetGroup(next);
    }
    stage.panSpeedA = 0;
    stage.panSpeedB = 0;
    world.ship1.vx = 0;
    world.ship2.vx = 0;
    t->alpha = 0;
    // This is not the kind passed in but whether the shutter is already closed; with it set, the
    // update's second branch begins after age 30 instead of 190.
    t->kind = isShutterClosedAtOnce(kind) ? 1 : 0;
    if (t->kind != 0)
        for (int i = 0; i < SHUTTER_PIECES; ++i) spawnTransitionShutterPiece(t, i, shutterClosedX(i), shutterY(i));
}

void stageTransitionUpdate(CMover* t) {
    StageContext& stage = world.stage;
    const int next = nextStage();
    t->alpha += 2;
    if (t->kind == 0) {
        // Tiles come one a frame: at ages 0 to 99 in time attack, at 30 to 129 in the other modes.
        const int d = playSession.gameMode == GAME_MODE_TIME_ATTACK ? 0 : SLIDE_IN_START;
        if (playSession.gameMode == GAME_MODE_TIME_ATTACK && t->age == 0) {
            // Must come before the first tile, which is spawned on this same frame and would
            // otherwise be cleared with the rest.
            clearAllPools(world, false);
            t->state = MOVER_LIVE;
            resetContext(stage);
            stage.phase = PHASE_PLAY;
        }
        if (d <= t->age && t->age < d + SHUTTER_PIECES) {
            const int i = t->age - d;
            spawnTransitionShutterPiece(t, i, shutterSlideInX(i), shutterY(i));
        }
    }
    if (lastLoadedStage == next) {
        if (t->age > 200 && countPendingLoads() == 0) {
            forgetStageAssetGroup();
            t->release();
            startStage(next, stageProgress.stageEntryPoint);
        }
    } else if (t->age > (t->kind != 0 ? 30 : 190)) {
        const Survivors kept;
        clearPoolsKeeping(kept, t);
        if (lastLoadedStage != next) releaseStageAssets(lastLoadedStage);
        // With 0 stored, the later frames of the wait come back to this branch and release nothing
        // more, since releaseStageAssets has no case for 0.
        lastLoadedStage = 0;
        stage.overlayAlpha = 0;
        resetContext(stage);
        stage.phase = PHASE_STAGE_INTRO;
        // Our loads always complete, so the wait keeps no time-out.
        if (countPendingLoads() == 0) {
            forgetStageAssetGroup();
            lastLoadedStage = next;
            t->release();
            startStage(next, stageProgress.stageEntryPoint);
            saveStageSnapshot();
        }
    }
    fadeMusicForStageTransition();
    t->age += 1;
}

void drawTransitionBlackout(CMover* t) {
    setBlendMode(BLEND_NORMAL, t->alpha);
    layoutDrawKit.drawRectangle(0, 0, 1280, 768, basicColour(4), 1);
    resetBlendMode();
}
