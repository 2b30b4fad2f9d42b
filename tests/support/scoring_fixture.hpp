#pragma once
// The player fixture with the scoring words at their new-game values: no
// lock-on counter, the level counter at 1, empty item counters and the
// ARCADE extend list.
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "support/player_fixture.hpp"

inline void resetScoringWords() {
    resetPlayerTestState();
    scoreCounters = ScoreCounters{};
    scoreLinks.lockOnCounterObject = nullptr;
    world.stage.phase = PHASE_PLAY;
    chooseExtendThresholds();
    starPickupCount = 0;
    breakMeter = BreakMeter{};
    settings.starFadeLevel = 0;
    settings.playStatistics.lifetimeStarCount = 0;
}

// A lock-on counter record showing value (lock hits x 4), set by hand.
inline void showCounterValue(int value) {
    CMover* counter = &world.uiTaskPool.records[15];
    counter->state = MOVER_LIVE;
    counter->lockCount1P = value;
    scoreLinks.lockOnCounterObject = counter;
}

class ScoringState : public ::testing::Test {
protected:
    void SetUp() override { resetScoringWords(); }
    void TearDown() override { resetScoringWords(); }
};

// The ship's position point lies in the record's box, edges included.
inline bool shipInStarBox(const CMover* r, const CMyShip* ship) {
    return ship->x >= r->x - r->boxLeft && ship->x <= r->x + r->boxRight && ship->y >= r->y - r->boxUp &&
           ship->y <= r->y + r->boxDown;
}

// One pass of a pool whose records a touching ship collects: after the
// update, on even ages only, each playing ship in the record's box.
template <int N>
void updateStarPool(Pool<CMover, N>& pool) {
    for (CMover& r : pool) {
        if (r.state == MOVER_RELEASED) {
            r.state = MOVER_FREE;
            continue;
        }
        if (r.state != MOVER_LIVE) continue;
        r.onUpdate(&r);
        if (r.age % 2 != 0) continue;
        for (int player = 0; player < 2 && r.state == MOVER_LIVE; ++player) {
            CMyShip* ship = shipOfPlayer(player);
            if (playSession.joinStates[player] != JOIN_PLAYING || isShipInDeathSequence(ship) || !shipInStarBox(&r, ship)) continue;
            r.aimShip = ship;
            r.onHit(&r);
        }
    }
}

template <int N>
void updatePlainPool(Pool<CMover, N>& pool) {
    for (CMover& r : pool) {
        if (r.state == MOVER_RELEASED) r.state = MOVER_FREE;
        else if (r.state == MOVER_LIVE) r.onUpdate(&r);
    }
}

template <class T, int N>
int liveRecords(const Pool<T, N>& pool) {
    int n = 0;
    for (const T& r : pool.records) n += r.state == MOVER_LIVE;
    return n;
}
