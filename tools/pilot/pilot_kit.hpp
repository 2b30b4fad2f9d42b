#pragma once
// Inside the room only: how the pilot weighs the moves of the stick.
#include <cstdint>

struct World;
class CMyShip;

struct PilotChoice {
    std::uint32_t keys = 0;
    double danger = 0;  // of the chosen move
};

// What a move costs when a hit ahead cannot be escaped: a hit in the first
// frames of the horizon.
extern const double PILOT_CORNERED;

// The move with the least danger plus distance from the goal, for a ship
// whose speed is the held one when `held`.
PilotChoice chooseMove(const World& w, const CMyShip* ship, bool held, double goalX, double goalY);

// The enemy the pilot flies under outside the boss fights: the nearest
// above the ship by x, among the enemy pools; goalX is left as it is when
// none is found.
void nearestEnemyX(const World& w, const CMyShip* ship, double& goalX);

// The boss's part or body the pilot aims at in the current stage, null
// while none can be hit (pilot_targets.cpp, a row a stage).
class CMover;
const CMover* pilotBossTarget(const World& w);
// Whether the pilot waits beside that target (as it falls on the field's
// floor) instead of under it.
bool pilotKeepsAside(const CMover* target);
// The part or body aimed at in the mid-boss fight, null for a stage whose mid-boss the
// pilot flies at as the nearest enemy.
const CMover* pilotMidBossTarget(const World& w);

// A time-attack run (time_attack_pilot.cpp): its marks, taken from every
// call; the gesture asked for at this frame (0 none); whether the results
// have reached their last recorded frame, from which the stick is let go
// (the recording's last change of input then comes after the grade, and its
// playback covers the whole of the results); the boss's body.
void noteTimeAttackPilotRun(const World& w);
std::uint32_t timeAttackPilotGesture(const World& w);
bool timeAttackResultsRecorded(const World& w);
const CMover* timeAttackBossTarget(const World& w);
