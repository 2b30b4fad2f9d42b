// A continue offer whose object found no record. Left alone, the player
// would stay offered a continue with nothing counting down, and the run
// would never end; so the offer is made again once a record is free.
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "frontend/continue/continue.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"

namespace {

bool hasCountdown(int player) {
    for (const CMover& record : world.overlayMenuPool)
        if (record.state == MOVER_LIVE && record.onUpdate == updateContinueCountdown && record.boxLeft == player) return true;
    return false;
}

bool hasGameOverMenu() {
    for (const CMover& record : world.fadePool) {
        if (record.state != MOVER_LIVE) continue;
        const MoverCallback page = record.onUpdate;
        if (record.onDraw == drawGameOverMenu || page == updateGameOverMenuWait || page == updateGameOverMenuCountdown ||
            page == updateGameOverMenuContinue || page == updateGameOverMenuEnd)
            return true;
    }
    return false;
}

}  // namespace

bool continueUsesCountdown(int player) {
    const int partner = playSession.joinStates[1 - player];
    return partner == JOIN_PLAYING || partner == JOIN_JOINING || partner == JOIN_CONTINUE_OFFERED ||
           playSession.midGameJoinFlag != 0 || playSession.playerLineup == 2;
}

void retryContinueOffers() {
    if (world.scene != inGameScene || menuChoices.pauseMenuOpen) return;
    for (int player = 0; player < 2; ++player) {
        if (playSession.joinStates[player] != JOIN_CONTINUE_OFFERED || hasCountdown(player) || hasGameOverMenu()) continue;
        if (continueUsesCountdown(player)) spawnContinueCountdown(player);
        else spawnGameOverMenu(shipOfPlayer(player), false);
    }
}
