// Joining and continuing. Play is always free: the credit setting is 0
// whenever a start can happen.
#include "assets/groups/groups.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"

namespace {


bool inGame() { return world.scene == inGameScene; }

// During playback the start button comes from the recorded button state and the live device is not
// consulted for it.
bool startPressed(int player) {
    if (replaySession.replayMode == REPLAY_PLAYBACK) return replayState.replayButtonState[player][REPLAY_START_BYTE] == 1;
    return (inputRecords[player].current & static_cast<std::uint32_t>(inputRecords[player].startMask)) != 0;
}

bool startHeldBefore(int player) {
    return (inputRecords[player].previous & static_cast<std::uint32_t>(inputRecords[player].startMask)) != 0;
}

}  // namespace

bool canPlayerStart(int player) {
    if (creditsOfPlayer(player) <= 0) return false;
    const int s = playSession.joinStates[player];
    if (s == JOIN_PLAYING || s == JOIN_JOINING) return false;
    // In the game a player may start from out, from a continue offer or after a game over. In
    // other scenes being out is the one state that allows it.
    if (inGame() ? !(s == JOIN_OUT || s == JOIN_CONTINUE_OFFERED || s == JOIN_GAME_OVER) : s != JOIN_OUT) return false;
    // A ship choice that is still being settled by either player blocks a start for both.
    if (playSession.joinStates[0] == JOIN_SHIP_CHOSEN || playSession.joinStates[1] == JOIN_SHIP_CHOSEN) return false;
    const int phase = world.stage.phase;
    if (phase == PHASE_STAGE_CLEAR || phase == PHASE_STAGE_INTRO) return false;
    return !menuChoices.rankingScreenShown && menuState.startBlockWord <= 0 && !menuChoices.pauseMenuOpen;
}

// Returns -1 without changing anything when the start is not allowed or the button is not newly
// pressed. Holding the button down therefore cannot start twice.
int handleStartPress(int player) {
    if (!canPlayerStart(player)) return -1;
    const bool pressed = startPressed(player);
    // Only a new press counts.
    if (startHeldBefore(player) || !pressed) return -1;
    if (inGame()) {
        // The stock is refilled for a continue as well as for a new join.
        playSession.playerStock[player] = settings.ruleWords[3];
        const int s = playSession.joinStates[player];
        // A new join goes through fighter select and begins with an empty play record. A continue
        // skips both: the player is playing again at once and the record is kept.
        if (s == JOIN_OUT || s == JOIN_GAME_OVER) {
            spawnFighterSelect(player);
            playSession.joinStates[player] = JOIN_JOINING;
            playerPlayRecords[player] = PlayerPlayRecord{};
        } else if (s == JOIN_CONTINUE_OFFERED) {
            playSession.joinStates[player] = JOIN_PLAYING;
        }
    } else if (playSession.joinStates[player] == JOIN_OUT) {
        // Outside the game the player is just marked as joining; the stock is filled later by
        // resetForNewGame.
        playSession.joinStates[player] = JOIN_JOINING;
    }
    if (world.scene != menuScene) playStartSound();
    useCredit(player);
    return player;
}

// With this constant the credit test in canPlayerStart always passes, and useCredit has nothing to
// take away.
int creditsOfPlayer(int) { return FREE_PLAY_CREDITS; }

void useCredit(int) {}

bool shotsAllowedInPhase() {
    const int phase = world.stage.phase;
    return !(phase == PHASE_MIDBOSS || phase == PHASE_BOSS || phase == PHASE_BOSS_DOWN || phase == PHASE_STAGE_CLEAR ||
             phase == PHASE_STAGE_INTRO);
}

// At least one player must be out, and a negative availability value closes the mode whatever the
// join states are.
bool isExtraModeAvailable() {
    return settings.playStatistics.extraModeAvailability >= 0 &&
           (playSession.joinStates[0] == JOIN_OUT || playSession.joinStates[1] == JOIN_OUT);
}
