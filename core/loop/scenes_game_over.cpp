// The end of a game: play runs on under the game-over menu for 256 frames,
// the thanks message fades in and out, and at frame 530 the game hands over
// to the name entry or, after a playback or a stage-select start, to a fade.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/platform.hpp"

namespace {

constexpr int PLAY_RUNS_UNTIL = 256;
constexpr int GAME_OVER_MUSIC_AT = 30;
constexpr int FADE_OUT_FROM = 276;
constexpr int RELEASE_STAGES_AT = 330;
constexpr int LOAD_NEXT_SCREEN_AT = 390;
constexpr int END_AT = 530;
// A player in this join state holds the scene at frame 256.
constexpr int JOIN_HOLDS_GAME_OVER = 8;
// The fades that leave the scene: black, over 20 frames, full screen.
constexpr int LEAVING_FADE_FRAMES = 20;
constexpr int LEAVING_FADE_STYLE = 1;
constexpr int FADE_TO_MAIN_MENU = 1;
constexpr int FADE_TO_REPLAY_LISTS = 2;

void startGameOverMusic() {
    if (isMusicTrackPlaying(GAME_OVER_MUSIC_SLOT)) return;
    startMusicTrackInline(0, GAME_OVER_MUSIC_SLOT, SOUND_PLAY_ONCE, 0, world);
}

void releaseStageAssets() {
    releaseStage1Assets();
    releaseStage2Assets();
    releaseStage3Assets();
    releaseStage4Assets();
    releaseStage5Assets();
    releaseTimeAttackAssets();
}

void leaveGameOver(World& w) {
    stopAllMusic();
    releaseGameOverAssets();
    const unsigned int black = packColour(0, 0, 0);
    if (stageProgress.stageStartCode != 0) {
        spawnScreenFade(black, LEAVING_FADE_FRAMES, LEAVING_FADE_STYLE, FADE_TO_MAIN_MENU,
                        playerOfShip(targetShip()));
    } else if (replaySession.replayMode != REPLAY_PLAYBACK) {
        playScene.menuOverPlay = 0;
        w.scene = menuScene;
        startNameEntry(0);
        return;
    } else {
        replaySession.replayMode = REPLAY_NONE;
        spawnScreenFade(black, LEAVING_FADE_FRAMES, LEAVING_FADE_STYLE, FADE_TO_REPLAY_LISTS, replaySession.replayViewer);
    }
    w.scene = menuScene;
}

}  // namespace

void gameOverScene(World& w) {
    StageContext& stage = w.stage;
    int t = stage.sceneFrame;
    if (!playScene.menuOverPlay) {
        const int startMask = settings.headerMasks[5];
        if ((inputRecords[0].current & static_cast<std::uint32_t>(startMask)) != 0 && stage.pauseLockFrames == 0)
            stage.pauseLockFrames = 10;
        if (t < PLAY_RUNS_UNTIL) inGameScene(w);
        drawThanksMessage(t < 255 ? t : 255, t, 0);
        return;
    }
    if (t < PLAY_RUNS_UNTIL ||
        (playSession.joinStates[0] != JOIN_HOLDS_GAME_OVER && playSession.joinStates[1] != JOIN_HOLDS_GAME_OVER))
        t += 1;
    stage.sceneFrame = t;
    if (t == GAME_OVER_MUSIC_AT) startGameOverMusic();
    if (t < PLAY_RUNS_UNTIL) inGameScene(w);
    int fade = t < 255 ? t : 255;
    if (t >= FADE_OUT_FROM) fade = END_AT - t;
    if (t == RELEASE_STAGES_AT) releaseStageAssets();
    if (t == LOAD_NEXT_SCREEN_AT) {
        setAsyncLoading(1);
        loadScreenAssetGroup(15);
        setAsyncLoading(0);
    }
    if (t == END_AT) leaveGameOver(w);
    drawThanksMessage(fade, t, 0);
}
