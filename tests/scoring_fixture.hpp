#pragma once
// The player fixture with the scoring words at their new-game values: no
// lock-on counter, the level counter at 1, empty item counters and the
// ARCADE extend list.
#include "player_fixture.hpp"

inline void resetScoringWords() {
    resetPlayState();
    levelCounter = 1;
    levelFraction = 0;
    gameBestLevel = 1;
    for (int& best : stageBestLevels) best = 1;
    scoreMultiplierWord = 4;
    lockOnCounterObject = nullptr;
    world.stage.phase = PHASE_PLAY;
}

class ScoringState : public ::testing::Test {
protected:
    void SetUp() override { resetScoringWords(); }
    void TearDown() override { resetScoringWords(); }
};
