#pragma once
// Inside the room only: what every fight's own script shares.
#include <cstdint>

#include "tools/fights/fights.hpp"

struct InputRecord;
struct StageContext;
class CMyShip;

// Every fight starts the generator here, as a stage script seeds it.
constexpr std::uint32_t FIGHT_SEED = 20260611;

// The report the running fight fills.
BossFightReport& fightReport();

// The fight's first frame seeds the generator and counts draws from there.
void seedFight(const StageContext& stage);
// The opening of a fight's frame: seedFight, the boss called on frame 0
// (with bossPhase the stage put in its boss phase) and spawnPending retried
// while the pool is full, as the stages do. True on the frame the boss
// came, which the report keeps as its spawn frame.
bool spawnFightBoss(StageContext& stage, void (*spawnPending)(StageContext&), bool bossPhase);
// Ships to spare for good: the fight must run to its end, never into the
// game-over menu, however often the ship is hit; and the wreck watched.
void keepFighting();
// The frames of the boss's fall and the clear, the score, items and draws.
void noteFightProgress(const StageContext& stage);
// A mid-boss fight's last notes of the frame: the frame play goes on after
// the fight (the end), the items and the draws.
void noteMidBossFightEnd(const StageContext& stage);
// Player 1 under x (at y), the shot held, the lock held for 90 frames of
// every 240 and a full gauge broken at once; into the wreck's star once
// the boss is down. With holdFire only the stick moves.
void flyUnder(double x, int frame, bool holdFire = false, double y = 420);
