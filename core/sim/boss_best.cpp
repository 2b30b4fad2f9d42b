// The best item counts reached at each boss; kept for the run of the
// program, not saved.
#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"

BossBests bossBests;

namespace {
constexpr int MODES = BOSS_BEST_MODES;
constexpr int BOSSES = BOSS_BEST_BOSSES;
constexpr int SHIP_TYPES = BOSS_BEST_SHIP_TYPES;
// Returned by reference for indices out of range, so it has to be an object that outlives the
// call.
const BossBest NONE = {0, 0};
}  // namespace

void recordBossBest(int boss, int flag) {
    // Also the bounds check for the mode index used below.
    if (playSession.gameMode < GAME_MODE_BOOST || playSession.gameMode >= MODES || replaySession.replayMode == REPLAY_PLAYBACK || stageProgress.stageStartCode > 0) return;
    const int type = world.ship1.shipType;
    if (boss < 0 || boss >= BOSSES || type < 0 || type >= SHIP_TYPES) return;
    BossBest& best = bossBests.bests[playSession.gameMode][boss][type];
    // The total is a running maximum whatever the flag says, while the stage count needs flag 1: a
    // stored 40 stays when 35 arrives.
    if (scoreCounters.itemCounters[1] > best.totalItems) best.totalItems = scoreCounters.itemCounters[1];
    if (flag == 1 && scoreCounters.itemCounters[0] > best.stageItems) best.stageItems = scoreCounters.itemCounters[0];
}

const BossBest& bossBest(int mode, int boss, int shipType) {
    if (mode < 0 || mode >= MODES || boss < 0 || boss >= BOSSES || shipType < 0 || shipType >= SHIP_TYPES) return NONE;
    return bossBests.bests[mode][boss][shipType];
}

// Assigned in place, so references from bossBest stay valid and show the cleared entries.
void clearBossBests() { bossBests = BossBests{}; }
