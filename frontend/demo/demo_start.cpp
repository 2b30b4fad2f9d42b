// The demonstration object: its start after the ship select, its page (the
// skip and the end fade) and the hand-over into stage 1.
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "frontend/demo/demo.hpp"
#include "frontend/select/select.hpp"
#include "frontend/texts/texts.hpp"
#include "platform/platform.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

// Starts the demonstration, watches for its end and turns the game over to stage 1. The start
// takes a menu record, switches input to playback and installs the stage script; the record's
// update then waits for START or for the script's end frame, fades to white and calls the
// hand-over at full white. The player's novice flag is parked in the record's kind meanwhile, and
// the hand-over puts it back. The page timing functions here also serve the script, which takes
// its caption and end frames from them.
int demoSoundHandle = -1;

namespace {

constexpr int MODE_SELECT_TRACK = 1;
constexpr int FADE_STEP = 4;
constexpr int MUSIC_FADE_FRAMES = 180;
constexpr double SHOWN_SHIP_Y = 315;
constexpr double BOOST_BREAK_INDICATOR = 16.0;

void playCancelSound() { playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEBOSS01_JYA00]); }

// The start waits for a free menu record: this script stands in for the
// screen until one is free.
void retryDemonstrationStart(StageContext&) { startModeDemonstration(); }

// When channel 0 is on this track, the track is ended through the channel; its handle is released
// directly only if the channel is not using it.
void freeModeSelectTrack() {
    if (musicChannels[0] == &musicTracks[MODE_SELECT_TRACK]) stopMusicChannel(0);
    else releaseHandleSlot(&musicTracks[MODE_SELECT_TRACK]);
}

CMyShip& shownShip() {
    const IntPair& join = playSession.joinStates;
    // With both players in, the larger stock decides, and a tie goes to ship 1. Ship 1 is also the
    // answer when neither is playing.
    if (join[0] == JOIN_PLAYING && join[1] == JOIN_PLAYING)
        return playSession.playerStock[1] > playSession.playerStock[0] ? world.ship2 : world.ship1;
    if (join[0] != JOIN_PLAYING && join[1] == JOIN_PLAYING) return world.ship2;
    return world.ship1;
}

void resetBreakHud() {
    const double indicator = playSession.gameMode == GAME_MODE_BOOST ? BOOST_BREAK_INDICATOR : 0.0;
    hudState.breakIndicator = {indicator, indicator};
    hudState.breakHudAlpha = 0;
    for (auto& lamps : hudState.breakLamps) lamps.fill(0.0);
    hudState.breakWarningCue = 0.0;
}

void handOverToStage1(CMover* demo) {
    // Must be read before the release, as the record is given up here and the pools are cleared
    // further down.
    const unsigned char savedNovice = demo->kind;
    demo->release();
    serialCounter = 0;  // as every game start: the run's serials do not depend on the menus,
    world.ship1.height = world.ship2.height = 0;  // nor the ships' height, which their init keeps,
    seedRandom(0);  // nor the draws of the transition before the stage seeds the generator
    world.scene = framedPlayScene;
    stageProgress.stageNumber = 0;
    for (CMyShip* ship : {&world.ship1, &world.ship2}) initPlayerShip(ship, ship->shipType, ship->input);
    world.stage.phase = PHASE_STAGE_INTRO;
    releaseTitleAssets();
    releaseSelectScreenAssets();
    releaseTutorialImages();
    releaseRankingViewImages();
    // Ends the playback that the start of the demonstration switched on.
    replaySession.replayMode = REPLAY_NONE;
    replayState.replayFrame = 0;
    if (playSession.joinStates[1] == JOIN_HELD_FOR_DEMO) playSession.joinStates[1] = JOIN_PLAYING;
    resetBreakHud();
    clearAllPools(world, false);
    wipeFreeRecords(world);  // nor what the records kept from the demonstration and earlier runs
    beginStageTransition(0);
    for (CMyShip* ship : {&world.ship1, &world.ship2}) {
        // The ships and their options neither move nor draw until other code gives them callbacks
        // again. This has to follow initPlayerShip, which has set the ships up earlier in this
        // function.
        ship->shipUpdate = noShipOperation;
        ship->shipDraw = noShipOperation;
        for (COption& option : ship->options) option.onDraw = noOperationCallback;
    }
    StageContext& stage = world.stage;
    stage.frame = 0;
    stage.panOffsetA = stage.panOffsetB = 0.0;
    stage.scroll = 0.0;
    stage.panSpeedA = stage.panSpeedB = 0.0;
    stage.scrollSpeed = 0.0;
    stage.phase = PHASE_PLAY;
    stage.panFollowsShips = 1;
    enemyFireHold = 0;
    // Restored before the reset, so that resetForNewGame runs with the player's own choice.
    playSession.noviceFlag = savedNovice;
    resetForNewGame();
    // The phase was set to play for the reset above; the intro is the value that remains.
    stage.phase = PHASE_STAGE_INTRO;
}

}  // namespace

int demoCaptionPageCount(int gameMode, int language) {
    switch (gameMode) {
    case GAME_MODE_BOOST: return 14;
    case GAME_MODE_ORIGINAL: return language == LANGUAGE_FRENCH || language == LANGUAGE_POLISH ? 16 : 15;
    case GAME_MODE_UNLIMITED: return 7;
    default: return 4;
    }
}

// Page 0 runs from 50 to 230, page 1 starts at 260, page 2 at 590. A start every 330 frames and a
// length of 300 leave a gap of 30, so two pages do not overlap.
int demoCaptionStart(int page) { return page == 0 ? 50 : 260 + 330 * (page - 1); }
int demoCaptionDuration(int page) { return page == 0 ? 180 : 300; }

// The last page's end plus 120 frames. With 14 pages the last is 13: it starts at 4220, lasts 300,
// and the end frame is 4640. With 4 pages it is 1340.
int demoEndFrameOf(int gameMode, int language) {
    const int last = demoCaptionPageCount(gameMode, language) - 1;
    return demoCaptionStart(last) + demoCaptionDuration(last) + 120;
}

void startModeDemonstration() {
    world.stage.inGameFrame = 0;
    // The record is sought before the rest of the state is touched, so a failed start can simply
    // be run again from the top.
    CMover* demo = findFreeFromEnd(world.menuSpritePool);
    if (demo == nullptr) {
        // Without a record the screen would stay empty for good.
        world.screen = retryDemonstrationStart;
        return;
    }
    initMover(demo, nullptr, 0, 100, 0, 0, 1.570796327, 0.034906585, 1.0);
    demo->vy = 0.0;
    demo->onDraw = drawModeDemonstration;
    demo->alpha = 0;
    if (demo->aimShip != nullptr && demo->aimShip->input != nullptr) demo->aimShip->input->previous = 1;
    playCancelSound();
    replaySession.replayMode = REPLAY_PLAYBACK;
    replayState.replayEventsActive = 0;  // the inputs come from the slot file's byte stream
    replaySession.demoSlotStream = demoSlotForMode(playSession.gameMode, targetShip()->shipType);
    replayState.replayFrame = 0;
    releaseTrainingPanelImages();
    // Counting restarts from 0 so that the script meets frame 1, where it seeds the generator and
    // places the ship.
    world.stage.frame = 0;
    world.screen = demoStageScript;
    resetForNewGame();
    releaseSelectScreenAssets();
    freeModeSelectTrack();
    world.scene = inGameScene;
    demo->onUpdate = updateModeDemonstration;
    demo->age = 0;
    playCancelSound();
    // The update takes a nonzero value as a skip, so one left over from the menus would end the
    // demonstration at once.
    worldPass.startHeld[0] = worldPass.startHeld[1] = 0;
    shownShip().y = SHOWN_SHIP_Y;
    placeInputDisplay();
    demo->kind = playSession.noviceFlag;
    playSession.noviceFlag = 0;
}

void updateModeDemonstration(CMover* demo) {
    demo->age += 1;
    for (int player = 0; player < 2; ++player)
        if (countPendingLoads() == 0 && worldPass.startHeld[player] != 0) demo->pattern = 1;
    if (world.stage.frame >= DEMO_END_FRAME) demo->pattern = 1;
    if (demo->pattern == 1) {
        // Steps of 4 reach 252 after 63 updates and are capped at 255 on the 64th, when the
        // hand-over follows in the same call.
        demo->alpha = std::min(255, demo->alpha + FADE_STEP);
        if (world.stage.musicChannelLevels[0].current != 0) fadeOutMusic(0, MUSIC_FADE_FRAMES);
    }
    // Has to stay last, since the hand-over releases the record.
    if (demo->alpha >= 255) handOverToStage1(demo);
}
