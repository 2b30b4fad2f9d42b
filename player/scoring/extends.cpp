// Extends come from the game's item total, never from score: a ship for
// every playing player at each threshold, at most four a game.
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"

namespace {

constexpr int ARCADE_EXTENDS[MAX_EXTENDS] = {100000, 250000, 450000, 700000};
constexpr int NOVICE_EXTENDS[MAX_EXTENDS] = {50000, 100000, 250000, 450000};
constexpr int EXTEND_GLOW = 5;

}  // namespace

int extendThresholds[EXTEND_THRESHOLD_COUNT] = {100000, 250000, 450000, 700000, NO_MORE_EXTENDS, NO_MORE_EXTENDS,
                                                NO_MORE_EXTENDS, NO_MORE_EXTENDS, NO_MORE_EXTENDS};
int nextExtendIndex = 0;

void chooseExtendThresholds() {
    const int* list = nullptr;
    if (gameMode == 0 || gameMode == 1) list = noviceFlag ? NOVICE_EXTENDS : ARCADE_EXTENDS;
    else if (gameMode == 2) list = ARCADE_EXTENDS;
    for (int i = 0; i < EXTEND_THRESHOLD_COUNT; ++i)
        extendThresholds[i] = list != nullptr && i < MAX_EXTENDS ? list[i] : NO_MORE_EXTENDS;
}

bool canGainLife() {
    if (nextExtendIndex >= MAX_EXTENDS) return false;
    if (areBothPlayersPlaying()) return playerStock[0] < MAX_STOCK_FOR_EXTEND || playerStock[1] < MAX_STOCK_FOR_EXTEND;
    return playerStock[0] < MAX_STOCK_FOR_EXTEND && playerStock[1] < MAX_STOCK_FOR_EXTEND;
}

void applyExtendRule(bool exactTotal) {
    // The last entry stays the end mark: the index never walks off the list.
    if (nextExtendIndex >= EXTEND_THRESHOLD_COUNT - 1) return;
    const int threshold = extendThresholds[nextExtendIndex];
    if (exactTotal ? itemCounters[1] != threshold : itemCounters[1] < threshold) return;
    if (canGainLife()) {
        for (int player = 0; player < 2; ++player) {
            if (joinStates[player] != JOIN_PLAYING || playerStock[player] >= MAX_STOCK_FOR_EXTEND) continue;
            playerStock[player] += 1;
            playExtendSound();
            const CMyShip* ship = shipOfPlayer(player);
            spawnColourGlow(EXTEND_GLOW, ship->x, ship->y);
        }
    }
    nextExtendIndex += 1;
}
