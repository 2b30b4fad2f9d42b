// The game-over screen object. Fades in for 255 frames, holds to frame 275,
// fades out to frame 530 and hands over to the ranking screen.
#include "core/draw/draw.hpp"

#include "assets/groups/groups.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"

namespace {

// The first fading frame: at age 276 the alpha is 530 - 276 = 254, one step below the 255 held
// until then, so the fade starts without a jump.
constexpr int FADE_OUT_FROM = 276;
constexpr int FADE_OUT_END = 530;
constexpr int TWO_PLAYER_PAGE = 4;
constexpr int WIDE_LAYOUT_OFFSET = -41;

// Join state 1 counts as not having played, just like JOIN_OUT.
bool tookPart(int player) { return playSession.joinStates[player] != JOIN_OUT && playSession.joinStates[player] != 1; }

// Must run before the join states are reset to JOIN_OUT, or the result is 0 whoever played.
int rankingShipOfPlay() {
    if (tookPart(0) && tookPart(1)) return TWO_PLAYER_PAGE;
    if (tookPart(0)) return world.ship1.shipType;
    if (tookPart(1)) return world.ship2.shipType;
    return 0;
}

void startGameOverMusic() {
    // A track that is already playing runs on instead of starting over.
    if (isMusicTrackPlaying(GAME_OVER_MUSIC_SLOT)) return;
    stopMusicChannel(0);
    world.stage.musicFadeOutSpeed = 0;
    musicChannels[0] = &musicTracks[GAME_OVER_MUSIC_SLOT];
    applyMusicVolume(GAME_OVER_MUSIC_SLOT, 0);
    playMusicTrackOnce(GAME_OVER_MUSIC_SLOT);
}

void handOverToRanking(CMover* s) {
    s->release();
    spawnRankingScreen(0);
    menuChoices.rankingCategory = playSession.gameMode * 2;
    menuChoices.rankingShip = rankingShipOfPlay();
    menuChoices.rankingView = 0;
    releaseGameOverAssets();
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
}

}  // namespace

void spawnGameOverScreen() {
    CMover* s = allocateFromPool(false, world, world.uiTaskPool);
    // When the pool yields no object, no music starts and menuOverPlay keeps its value.
    if (s == nullptr) return;
    initMoverAt(s, nullptr, 360, 240, 0, 0);
    s->frictionX = s->frictionY = 0;
    s->alpha = 0;
    s->onUpdate = updateGameOverScreen;
    s->onDraw = drawGameOverScreen;
    startGameOverMusic();
    playScene.menuOverPlay = 0;
}

void updateGameOverScreen(CMover* s) {
    s->age += 1;
    s->alpha = s->age < 256 ? s->age : 255;
    if (s->age < FADE_OUT_FROM) return;
    s->alpha = FADE_OUT_END - s->age;
    // Age 530 gives alpha 0 and the screen still lives; at 531 the alpha is -1 and it hands over.
    // The object is released in there, so nothing may use it afterwards.
    if (s->alpha < 0) handOverToRanking(s);
}

void drawGameOverScreen(CMover* s) {
    drawThanksMessage(s->alpha, s->age, isUprightLayout(settings.screenLayout) ? 0 : WIDE_LAYOUT_OFFSET);
}
