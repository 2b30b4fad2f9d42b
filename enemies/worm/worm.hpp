#pragma once
// The worm of the stage-3 boss section: a steering head in bossPool and a
// chain of 18 body segments and a tail in smallEnemyPool, each following its
// leader (parent) and leading its follower (link). A shot-down link stays in
// the chain as an untouchable husk; the head's death runs down the chain,
// each link exploding ten frames after it was reached, husks paying again.
#include "core/mover/mover.hpp"

// Variant 0 steers toward the ship, 1 circles clockwise, 2 counter-clockwise.
// Nothing when bossPool is full; a full smallEnemyPool cuts the chain short.
void spawnWorm01(double x, double y, double speed, int variant);
// Links n down to 0 behind the leader, 20 pixels apart upward from (x, y);
// link 0 is the tail.
void spawnWormBody(CMover* leader, int n, double x, double y);

void updateWormHead(CMover* head);
void updateWormHeadClockwise(CMover* head);
void updateWormHeadCounterClockwise(CMover* head);
void stepWormHead(CMover* head);
void drawWormHead(CMover* head);
void destroyWormHead(CMover* head);
void updateWormSegment(CMover* link);
void drawWormSegment(CMover* link);
void destroyWormSegment(CMover* link);
void destroyWormTail(CMover* link);
void explodeWormSegment(CMover* link);
// On even ages: two blue lamps either side of the link, radius apart.
void drawWormLamps(CMover* link, double radius, double scale);

constexpr int WORM_SEGMENTS = 18;
constexpr int WORM_HEAD_MUZZLES = 10;
// A link's counter: its place in the chain (18 first .. 0 tail) while the
// chain lives; from WORM_CHAIN_DEATH on, frames since the chain death
// reached it (+100).
constexpr int WORM_CHAIN_DEATH = 100;
constexpr int WORM_PASS_ON = 105;
constexpr int WORM_EXPLODE = 110;

// Offsets of muzzle k at facing f, entry 32 k + f, from the head's centre.
extern const int wormHeadMuzzleX[WORM_HEAD_MUZZLES * 32];
extern const int wormHeadMuzzleY[WORM_HEAD_MUZZLES * 32];
// Whole-degree offsets of the muzzles' directions, ORIGINAL and UNLIMITED.
extern const int wormHeadOriginalTurns[WORM_HEAD_MUZZLES];
extern const int wormHeadUnlimitedTurns[WORM_HEAD_MUZZLES];
