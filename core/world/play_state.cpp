// Who plays, and the play state beside the world: the session record, the
// stage words and the stage progress.
#include "core/world/world.hpp"

PlaySession playSession;
StageWords stageWords;
StageProgress stageProgress;

bool areBothPlayersPlaying() { return playSession.joinStates[0] == JOIN_PLAYING && playSession.joinStates[1] == JOIN_PLAYING; }

// The index must be 0 or 1, as it is used unchecked.
bool isPlayerActive(int player) { return playSession.joinStates[player] != JOIN_OUT; }

// Both players out gives false: at least one has to be at game over.
bool isNoPlayerInGame() {
    const auto overOrOut = [](int s) { return s == JOIN_OUT || s == JOIN_GAME_OVER; };
    return (playSession.joinStates[0] == JOIN_GAME_OVER && overOrOut(playSession.joinStates[1])) ||
           (playSession.joinStates[1] == JOIN_GAME_OVER && overOrOut(playSession.joinStates[0]));
}

CMyShip* targetShip() {
    // Stocks of 1 and 2 give the second ship, 2 and 2 the first.
    if (areBothPlayersPlaying()) return playSession.playerStock[1] > playSession.playerStock[0] ? &world.ship2 : &world.ship1;
    if (playSession.joinStates[1] == JOIN_PLAYING) return &world.ship2;
    // Also the answer when neither player is playing, so callers never get null.
    return &world.ship1;
}

CMyShip* shipOfPlayer(int player) { return player == 1 ? &world.ship2 : &world.ship1; }

CMyShip* partnerShip(const CMyShip* ship) { return ship == &world.ship1 ? &world.ship2 : &world.ship1; }

// Ships are told apart by address, so a copy of the first ship would count as the second player's.
int playerOfShip(const CMyShip* ship) { return ship == &world.ship1 ? 0 : 1; }
