// The title object: its creation, the opening fade, the PRESS START wait
// that creates the main menu, the idle page that keeps the title music
// running under the menus, and the reset of the run state.
#include "assets/groups/groups.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "frontend/mainmenu/mainmenu.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/title/title.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"
#include "platform/sound.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

int titleMusicPosition = 0;

namespace {

constexpr int OPENING_ALPHA_STEP = 22;
constexpr int TITLE_TRACK = 0;
constexpr int PRESS_START_SOUND = 7;
constexpr int PRESS_START_SOUND_LIMIT = 999;
constexpr int SELECT_COMMON_GROUP = 3;

// The title track where the menus left it, unless the game-over track plays.
// The title's first page of some programs starts it from wherever it stands.
void resumeTitleTrackIfStopped(bool seek) {
    if (isMusicTrackPlaying(TITLE_TRACK)) return;
    if (seek) seekSoundSamples(musicTrackHandle(TITLE_TRACK), titleMusicPosition);
    if (!isMusicTrackPlaying(GAME_OVER_MUSIC_SLOT)) startTitleTrack();
}

void freeLogoImage(int* slot) {
    if (isHandleSlotEmpty(*slot)) return;
    deleteImage(*slot);
    *slot = HANDLE_NOT_LOADED;
}

// The player who takes the menu: shot, start or break held; 1P wins a tie.
int pressingPlayer() {
    for (int p = 0; p < 2; ++p) {
        const InputRecord& in = inputRecords[p];
        const unsigned int mask = static_cast<unsigned>(in.playButton1 | in.startMask | in.playButton3);
        if ((in.current & mask) != 0) return p;
    }
    return -1;
}

}  // namespace

void startTitleTrack() { musicService().startTitle(); }

CMover* createTitleScreen() {
    CMover* title = allocateFromPool(false, world, world.attachedPartPool);
    if (title == nullptr) return nullptr;
    initMover(title, nullptr, 0, 0, 0, 0, 1.570796327, 0.034906585, 1.0);
    title->frame = 0;
    title->boxLeft = title->boxRight = title->boxUp = title->boxDown = 0;
    title->drawLayer = 3;
    title->onUpdate = updateTitleOpening;
    title->alpha = 255;
    title->onDraw = drawTitleScreen;
    inputRecords[0].repeatDelay = 10;
    replaySession.replayMode = REPLAY_NONE;
    readReplaySlotFile();
    resetPlayState();
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
    return title;
}

void resetPlayState() {
    for (auto& lamps : hudState.breakLamps)
        for (double& lamp : lamps) lamp = 0;
    hudState.breakIndicator[0] = hudState.breakIndicator[1] = 0;
    hudState.breakWarningCue = 0;
    scoreCounters.boostCount = 0;
    scoreCounters.stageBoostCount = 0;
    playSession.midGameJoinFlag = 0;
    playSession.playerLineup = 0;
    hudState.breakHudAlpha = 0;
    menuState.startBlockWord = -1;
    soundEffectsVolumeOnly = 1;
    loadSoundEffects();
    soundEffectsVolumeOnly = 0;
    for (int& progress : stageProgress.stageProgressByMode) progress = 0;
    playSession.typeZPrimeSelected = 0;
    timeAttackRetryLock = 0;
    settings.ruleWords[1] = 0;  // free play
    playSession.trainingFlag = 0;
    menuChoices.rankingScreenShown = 0;
    if (replaySession.replayMode == REPLAY_RECORDING || replaySession.replayMode == REPLAY_PLAYBACK) {
        replaySession.replayMode = REPLAY_NONE;
        for (auto& states : replayState.replayButtonState)
            for (int i = 0; i < 8; ++i) states[i] = 0;
    }
    world.stage.phase = PHASE_PLAY;
    resetFrameRateStats();
    playSession.gameMode = GAME_MODE_ORIGINAL;
}

void updateTitleOpening(CMover* title) {
    if (title->age == 0) resetPlayState();
    if (countPendingLoads() != 0) return;
    forgetStageAssetGroup();
    resumeTitleTrackIfStopped(titleTrackResumesOnOpening());
    title->alpha -= OPENING_ALPHA_STEP;
    if (title->alpha < 0) {
        title->onUpdate = updatePressStartWait;
        world.stage.phase = PHASE_PLAY;
        setAsyncLoading(1);
        asyncLoadLimit = 256;
        loadScreenAssetGroup(SELECT_COMMON_GROUP);
    }
    title->age += 1;
}

void updatePressStartWait(CMover* title) {
    const int p = pressingPlayer();
    if (p < 0) {
        title->age += 1;
        return;
    }
    playSession.joinStates[p] = JOIN_OUT;
    title->aimShip = p == 1 ? &world.ship2 : &world.ship1;
    // With the menu pool full the wait goes on, so a later frame can still
    // open the menu instead of leaving the title with no way forward.
    if (createMainMenu(title) == nullptr) {
        title->age += 1;
        return;
    }
    playNumberedSoundEffect(PRESS_START_SOUND, PRESS_START_SOUND_LIMIT);
    title->onUpdate = updateTitleIdle;
    freeLogoImage(&logoTaviskSlot);
    freeLogoImage(&circleLogoSlot);
    clearOnlineRankingEntries();
    buildFontGlyphTables();
    title->age += 1;
}

void updateTitleIdle(CMover* title) {
    title->age += 1;
    if (isMusicTrackPlaying(TITLE_TRACK)) titleMusicPosition = getSoundSamplePosition(musicTrackHandle(TITLE_TRACK));
    else resumeTitleTrackIfStopped(true);
}

CMover* findTitleObject() {
    for (CMover& record : world.attachedPartPool)
        if (record.state == MOVER_LIVE && record.onDraw == drawTitleScreen) return &record;
    return nullptr;
}
