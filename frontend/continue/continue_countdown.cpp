// The per-player countdown: "CONTINUE? %d" under the player's side of the
// field while the other player plays on (or waits too).
#include <cstdio>

#include "assets/groups/groups.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/continue/continue.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"

namespace {

constexpr int COUNT_FRAMES = 120;
// Ten counts of 120 frames, 9 down to 0.
constexpr int TIME_UP_AFTER = 1200;
constexpr int MAX_CONTINUES = 9;
constexpr double TEXT_SCALE = 0.8;
constexpr double TEXT_SPACING = -5;

// The box fields hold player numbers here, 0 or 1, not a hit box; retryContinueOffers finds a
// player's countdown by boxLeft.
int playerOf(const CMover* countdown) { return countdown->boxLeft; }
int otherOf(const CMover* countdown) { return countdown->boxRight; }

void timeUp(CMover* countdown) {
    countdown->release();
    CMyShip* ship = countdown->aimShip;
    // Ship images are shared by type, so they stay loaded while the partner's ship is of the same
    // type.
    if (partnerShip(ship)->shipType != ship->shipType) releaseShipImages(ship->shipType);
    // If both players are waiting, the first to run out only marks itself; the second then finds
    // that mark and ends the run.
    if (playSession.joinStates[otherOf(countdown)] != JOIN_GAME_OVER) {
        playSession.joinStates[playerOf(countdown)] = JOIN_GAME_OVER;  // the other plays on alone
        return;
    }
    world.scene = gameOverScene;
    stopAllMusic();
    if (playSession.continueCount == 0) recordRunResult(RUN_RESULT_COUNTDOWN_GAME_OVER);
}

// The score stays; its last digit counts the continues.
void continuePlaying(CMover* countdown) {
    countdown->release();
    releaseContinueImages();
    restartPlayerShip(countdown->aimShip, true);
    playDecideSound();
    // The digit must be read before addScorePoints raises it. A last digit of 0 means no continue
    // yet, so the result is recorded once; the digit then stops at 9.
    if (runningResult.score.low % 10 == 0) recordRunResult(RUN_RESULT_COUNTDOWN_CONTINUE);
    if (playSession.continueCount < MAX_CONTINUES) playSession.continueCount += 1;
    if (runningResult.score.low % 10 != 9) addScorePoints(&runningResult, 1);
    releaseContinueImages();
    releaseGameOverAssets();
    world.stage.pauseLockFrames = 120;
}

}  // namespace

void spawnContinueCountdown(int player) {
    CMover* countdown = allocateFromPool(false, world, world.overlayMenuPool);
    // With no free record the join state is left alone; retryContinueOffers tries again for a
    // player whose state is already an offer.
    if (countdown == nullptr) return;
    const int other = player == 1 ? 0 : 1;
    initMover(countdown, nullptr, 0, 450, 0, 0, 1.570796327, 0.034906585, 1.0);
    countdown->x = player == 1 ? 420 : 180;
    countdown->aimShip = shipOfPlayer(player);
    countdown->onUpdate = updateContinueCountdown;
    countdown->alpha = 255;
    countdown->onDraw = drawContinueCountdown;
    playSession.joinStates[player] = JOIN_CONTINUE_OFFERED;
    if (playSession.joinStates[other] != JOIN_PLAYING) playScene.menuOverPlay = 1;
    countdown->boxLeft = player == 1 ? 1 : 0;
    countdown->boxRight = other;
}

void updateContinueCountdown(CMover* countdown) {
    // An open pause menu stops the count, since the age does not rise.
    if (menuChoices.pauseMenuOpen) return;
    countdown->age += 1;
    // Ticks on the last frame of a count, just before the number falls.
    if (countdown->age % COUNT_FRAMES == COUNT_FRAMES - 1) playTickSound();
    if (countdown->age > TIME_UP_AFTER) {
        timeUp(countdown);
        return;
    }
    const InputRecord& input = *countdown->aimShip->input;
    if (noButtonHeld(&input) && countdown->age > COUNT_FRAMES &&
        (input.current & static_cast<std::uint32_t>(input.decideMask)) != 0) {
        // Jumps to the start of the next count: age 250 becomes 250 - 10 + 120 = 360, and the
        // number goes from 7 to 6.
        countdown->age = countdown->age - countdown->age % COUNT_FRAMES + COUNT_FRAMES;
        playTickSound();
    }
    const int player = playerOf(countdown);
    if (handleStartPress(player) == player) continuePlaying(countdown);
}

void drawContinueCountdown(CMover* countdown) {
    const int count = 9 - countdown->age / COUNT_FRAMES;
    // At age 1200 the count is -1 and nothing is drawn; the time runs out one frame later.
    if (count < 0) return;
    char text[24];
    std::snprintf(text, sizeof text, "CONTINUE? %d", count);
    drawGlyphTextLeft(fontAlphabet01Slots, text, countdown->x, countdown->y, TEXT_SCALE, TEXT_SPACING);
}
