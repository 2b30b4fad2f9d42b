// The screen fade between the big screens. Its values live in the mover's
// fields: colour in vx, duration in maxHp and hp, the alpha in brightness,
// the destination in pattern, the player's ship in aimShip and the
// both-players flag in kind.

#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"

namespace {

constexpr double FADE_ANGLE = 1.570796327;
constexpr double FADE_ANGULAR_SPEED = 0.034906585;
constexpr int PAUSE_LOCK_AT_SPAWN = 256;
constexpr int PAUSE_LOCK_WHILE_FADING = 32;

int durationOf(const CMover* f) { return f->maxHp; }
unsigned int colourOf(const CMover* f) { return static_cast<unsigned int>(f->vx); }
int playerOf(const CMover* f) { return f->aimShip == &world.ship2 ? 1 : 0; }

// Until the stage places them the ships are neither moved nor drawn. They
// keep the hit callback initPlayerShip gave them, as the mode demonstration's
// hand-over leaves them, so that a playback started here runs the take-off
// of the recording that was started there.
void silenceShip(CMyShip* ship) {
    ship->onUpdate = ship->onDraw = ship->onHit = noOperationCallback;
    ship->shipUpdate = ship->shipDraw = noShipOperation;
    for (COption& option : ship->options) option.onUpdate = option.onDraw = option.onHit = noOperationCallback;
}

void startPlay(CMover* f) {
    const bool bothPlayers = f->kind != 0;
    const int player = playerOf(f);
    // The run's serials, from its first object on, do not depend on the
    // menus visited before it, so a replay's playback takes the recording's.
    serialCounter = 0;
    world.ship1.height = world.ship2.height = 0;  // nor the ships' height, which their init keeps,
    seedRandom(0);  // nor the draws of the transition before the stage seeds the generator
    world.scene = framedPlayScene;
    stageProgress.stageNumber = 0;
    initPlayerShip(&world.ship1, world.ship1.shipType, world.ship1.input);
    initPlayerShip(&world.ship2, world.ship2.shipType, world.ship2.input);
    world.stage.phase = PHASE_STAGE_INTRO;
    releaseTitleAssets();
    releaseSelectScreenAssets();
    releaseTutorialImages();
    releaseRankingViewImages();
    resetPlayPanelValues();
    clearAllPools(world, false);
    // Nor what the records kept from the menus and earlier runs (the fade's
    // own record among them: it is not read again).
    wipeFreeRecords(world);
    beginStageTransition(0);
    silenceShip(&world.ship1);
    silenceShip(&world.ship2);
    StageContext& s = world.stage;
    s.frame = 0;
    s.scroll = 0;
    s.panOffsetA = s.panOffsetB = 0;
    s.panSpeedA = s.panSpeedB = s.scrollSpeed = 0;
    s.panFollowsShips = 1;
    enemyFireHold = 0;
    resetForNewGame();
    s.phase = PHASE_STAGE_INTRO;
    replayState.replayFrame = 0;
    if (bothPlayers) {
        playSession.joinStates[0] = playSession.joinStates[1] = JOIN_PLAYING;
        playSession.playerLineup = 2;
    } else {
        playSession.joinStates[player] = JOIN_PLAYING;
    }
}

void toRanking(CMover* f, int online) {
    returnToMenus(true, false);
    spawnRankingScreen(online);
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
    world.scene = menuScene;
    f->release();
}

// The change the fade was made for, made while the screen is covered.
void makeChange(CMover* f) {
    switch (f->pattern) {
        case FADE_TO_TITLE:
            returnToMenus(true, true);
            f->release();
            playScene.menuOverPlay = 0;
            break;
        case FADE_TO_MAIN_MENU:
        case FADE_TO_REPLAY_LIST:
            if (f->pattern == FADE_TO_MAIN_MENU) returnToMainMenuAfterPlay(playerOf(f));
            else returnToReplayListAfterPlayback(playerOf(f));
            f->state = MOVER_LIVE;  // the change cleared the pools; the fade stays over the loading
            f->pattern = FADE_DONE;
            break;
        case FADE_TO_LOCAL_RANKING: toRanking(f, 0); break;
        case FADE_TO_ONLINE_RANKING: toRanking(f, 1); break;
        case FADE_TO_PLAY: startPlay(f); break;
        case FADE_TO_GAME_OVER:
            f->release();
            clearAllPools(world, false);
            spawnGameOverScreen();
            break;
        default: return;
    }
    // The page that asked for a fade still waiting for a record is gone with
    // its screen; its fade would fire on the next one (three quick decides on
    // the RANKING page opened the ranking screen again after its exit).
    menuState.pendingFadeKind = -1;
}

}  // namespace

CMover* spawnScreenFade(unsigned int colour, int duration, int style, int destination, int player) {
    CMover* f = allocateFromPool(false, world, world.fadePool);
    if (f == nullptr) return nullptr;
    duration = std::max(duration, FADE_SHORTEST_DURATION);
    initMover(f, nullptr, 360, 240, 0, 0, FADE_ANGLE, FADE_ANGULAR_SPEED, 1.0);
    f->vx = colour;
    f->maxHp = f->hp = duration;
    f->brightness = 255;
    f->pattern = destination;
    f->aimShip = player == 1 ? &world.ship2 : &world.ship1;
    f->kind = player == 2 ? 1 : 0;
    f->onUpdate = screenFadeUpdate;
    f->onDraw = style == FADE_CURTAIN ? drawFadeCurtain : style == FADE_FULL ? drawFadeFull : noOperationCallback;
    world.stage.pauseLockFrames = PAUSE_LOCK_AT_SPAWN;
    return f;
}

void screenFadeUpdate(CMover* f) {
    const int duration = durationOf(f);
    f->brightness = std::clamp(f->brightness + -255 / (duration - 10), 0, 255);
    f->age += 1;
    world.stage.pauseLockFrames = PAUSE_LOCK_WHILE_FADING;
    if (f->age < duration && f->pattern == FADE_TO_TITLE) fadeMusicForScreenFade(duration);
    if (f->age == duration) makeChange(f);
    if (f->age > duration && countPendingLoads() == 0) {
        f->release();
        playScene.menuOverPlay = 0;
    }
}

// Stripes that grow from 0 to 10 pixels and close like blinds.
void drawFadeCurtain(CMover* f) {
    const double growth = 10.0 / (durationOf(f) - 10) * f->age;
    const unsigned int colour = colourOf(f);
    if (isUprightLayout(settings.screenLayout)) {
        for (int p = -80; p < 560; p += 10) drawBoxAtLayout(120, p, 560, static_cast<int>(p + growth), colour, 1);
    } else {
        for (int p = 0; p < 640; p += 10) drawBoxAtLayout(-128, p, 768, static_cast<int>(p + growth), colour, 1);
    }
}

void drawFadeFull(CMover* f) {
    setBlendMode(BLEND_NORMAL, 255 - f->brightness);
    drawRectangle(0, 0, 1280, 768, colourOf(f), 1);
    setBlendMode(BLEND_NORMAL, 255);
}
