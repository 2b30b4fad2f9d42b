// The points and item counts of stars.
#include <algorithm>
#include <cmath>

#include "core/mover/mover.hpp"
#include "core/services/services.hpp"
#include "player/scoring/scoring.hpp"
#include "player/stars/stars.hpp"
#include "player/weapons/weapons.hpp"

// Works out what a star pays and how many items it counts for. The points multiply base and level
// by the better of the live lock-on counter and the source's own lock value, each taken as 10 when
// absent; that factor is in tenths, so 10 leaves the product unchanged.
int starValue(const CMover* source, int base) {
    const int counter = scoreLinks.lockOnCounterObject != nullptr ? scoreLinks.lockOnCounterObject->lockCount1P : 10;
    const int locks =
        source != nullptr && source->lastHitKind == LOCK_SHOT_KILL_CODE ? source->lastHitValue * scoreCounters.scoreMultiplierWord : 10;
    const int b = std::max(counter, locks);
    // In BOOST the level is in tenths too. Base 100, level 50 and lock value 25 give 12500 points
    // normally and 1250 in BOOST.
    const double a = playSession.gameMode == GAME_MODE_BOOST ? static_cast<int>(base * scoreCounters.levelCounter * 0.1) : static_cast<double>(base) * scoreCounters.levelCounter;
    // In double until capped: the product easily passes 32 bits.
    double v = std::trunc(0.1 * b * a);
    if (v > STAR_VALUE_CAP) v = STAR_VALUE_CAP;
    const int value = static_cast<int>(v);
    // Integer division drops the last digit: 12347 becomes 12340.
    return value / 10 * 10;
}

int starItemCount(int kind) {
    switch (kind) {
        case STAR_HOMING: return 2;
        case STAR_HOMING_BREAK: return 3;
        case STAR_HOMING_DOUBLE_BREAK: return 4;
        case STAR_HIT: return 1;
        case STAR_HIT_DOUBLE_BREAK: return 2;
        case STAR_HIT_BIG: return playSession.gameMode == GAME_MODE_BOOST ? 7 : 6;
        case STAR_HIT_BIG_DOUBLE_BREAK: return 12;
        case STAR_SMALL: return 1;
        case STAR_ITEM: return 5;
        // Burst items end up here, since their spawner sets no kind.
        default: return 1;
    }
}
