// Extends come from the game's item total, never from score: a ship for
// every playing player at each threshold, at most four a game.
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/services/services.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"

namespace {

constexpr int ARCADE_EXTENDS[MAX_EXTENDS] = {100000, 250000, 450000, 700000};
constexpr int NOVICE_EXTENDS[MAX_EXTENDS] = {50000, 100000, 250000, 450000};
constexpr int EXTEND_GLOW = 5;

}  // namespace


// BOOST and ORIGINAL follow the NOVICE flag, UNLIMITED always takes the arcade list, and in
// another mode the list stays null, which fills every entry with the end mark.
void chooseExtendThresholds() {
    const int* list = nullptr;
    if (playSession.gameMode == GAME_MODE_BOOST || playSession.gameMode == GAME_MODE_ORIGINAL) list = playSession.noviceFlag ? NOVICE_EXTENDS : ARCADE_EXTENDS;
    else if (playSession.gameMode == GAME_MODE_UNLIMITED) list = ARCADE_EXTENDS;
    // The i < MAX_EXTENDS test must come before list[i], since the threshold table may run past
    // the four listed values.
    for (int i = 0; i < EXTEND_THRESHOLD_COUNT; ++i)
        scoreCounters.extendThresholds[i] = list != nullptr && i < MAX_EXTENDS ? list[i] : NO_MORE_EXTENDS;
}

bool canGainLife() {
    if (scoreCounters.nextExtendIndex >= MAX_EXTENDS) return false;
    // With both playing, one stock below the cap is enough; otherwise both stocks must be below
    // it, even that of the player who is not in the game.
    if (areBothPlayersPlaying()) return playSession.playerStock[0] < MAX_STOCK_FOR_EXTEND || playSession.playerStock[1] < MAX_STOCK_FOR_EXTEND;
    return playSession.playerStock[0] < MAX_STOCK_FOR_EXTEND && playSession.playerStock[1] < MAX_STOCK_FOR_EXTEND;
}

void applyExtendRule(bool exactTotal) {
    // The last entry stays the end mark: the index never walks off the list.
    if (scoreCounters.nextExtendIndex >= EXTEND_THRESHOLD_COUNT - 1) return;
    const int threshold = scoreCounters.extendThresholds[scoreCounters.nextExtendIndex];
    // With exactTotal a total of 100001 misses a threshold of 100000; without it, reaching or
    // passing counts. Each call settles one threshold at most.
    if (exactTotal ? scoreCounters.itemCounters[1] != threshold : scoreCounters.itemCounters[1] < threshold) return;
    if (canGainLife()) {
        for (int player = 0; player < 2; ++player) {
            // Checked again per player, because canGainLife also passes when just one of two
            // stocks has room.
            if (playSession.joinStates[player] != JOIN_PLAYING || playSession.playerStock[player] >= MAX_STOCK_FOR_EXTEND) continue;
            playSession.playerStock[player] += 1;
            playExtendSound();
            const CMyShip* ship = shipOfPlayer(player);
            spawnColourGlow(EXTEND_GLOW, ship->x, ship->y);
        }
    }
    // The threshold is used up even when nobody could gain a ship, so a full stock forfeits that
    // extend instead of delaying it.
    scoreCounters.nextExtendIndex += 1;
}
