// The restart snapshot of a stage start, saved after a newly loaded stage
// starts and restored by the pause menu's retry.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "platform/loading.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "player/weapons/weapons.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

// Copies a set of global play values into stageSnapshot and writes them back on a retry, together
// with whole copies of up to two live pool records. Save and restore mirror each other, so a value
// added to one needs its line in the other. A pool record is kept with its index and goes back
// into the same slot, after which the global link to it is set again. The restore writes the plain
// values first, then the break controller with its ship, then the lock-on counter and the replay
// frame, and last starts the training stage if one applies.
StageSnapshot stageSnapshot;

namespace {

// One copy serves both kinds of break, since a ship's breakState is one or the other.
CMover savedController;
CMover savedCounter;

// The ship whose break is looked at: the only playing one, or with both
// playing ship 2 when its player has more ships in stock.
CMyShip* lookedAtShip() {
    const bool one = isPlayerPlaying(0);
    const bool two = isPlayerPlaying(1);
    if (two && !one) return &world.ship2;
    // Stocks of 2 and 3 choose ship 2, while 3 and 3 fall through to ship 1. Ship 1 is also the
    // answer when nobody plays, so the result is never null.
    if (one && two && playSession.playerStock[1] > playSession.playerStock[0]) return &world.ship2;
    return &world.ship1;
}

// The first live record of the pool that runs this update, with its index.
template <int N>
int findRunning(Pool<CMover, N>& pool, MoverCallback update) {
    for (int i = 0; i < N; ++i)
        if (pool.records[i].state == MOVER_LIVE && pool.records[i].onUpdate == update) return i;
    // Not 0, which is a valid slot.
    return -1;
}

int trainingSetting() {
    // Clamps the slot to the table: -1 reads record 0, and a slot past the end reads the last
    // record.
    const int slot = trainingSlot < 0 ? 0 : trainingSlot >= TRAINING_RECORD_COUNT ? TRAINING_RECORD_COUNT - 1 : trainingSlot;
    return trainingSettings[slot][4];
}

// Puts the saved controller back into its slot as the current controller.
CMover* putBackController() {
    const int i = stageSnapshot.breakControllerIndex;
    // A bad index leaves pool and link untouched, and both callers test for the null.
    if (i < 0 || i >= world.breakControllerPool.count) return nullptr;
    CMover* slot = &world.breakControllerPool.records[i];
    copyMoverRecord(slot, &savedController);
    // The link must name the slot in the pool, not savedController, which the pool never updates.
    breakLinks.currentBreakController = slot;
    return slot;
}

void halveOptionSpeeds(CMyShip* ship) {
    // Works in place, so a second call halves again: 1 becomes 0.5, then 0.25.
    for (COption& option : ship->options) option.animSpeed *= 0.5;
}

}  // namespace

const CMover& snapshotBreakController() { return savedController; }
const CMover& snapshotLockOnCounter() { return savedCounter; }

void saveStageSnapshot() {
    StageSnapshot& s = stageSnapshot;
    s.breakGauge = breakMeter.breakGauge;
    s.breakReserve = breakMeter.breakReserve;
    s.serialCounter = serialCounter;
    // The fraction is lost, so a line at 37.9 comes back as 37.
    s.breakGaugeLine = static_cast<int>(breakMeter.breakGaugeLine);
    s.scoreLow = runningResult.score.low;
    s.scoreHigh = runningResult.score.high;
    s.resultBestLevel = runningResult.bestLevel;
    s.resultProgressCode = runningResult.progressCode;
    s.resultEndedInBossFight = runningResult.endedInBossFight;
    for (int i = 0; i < 4; ++i) s.resultDateTime[i] = runningResult.dateTime[i];
    s.levelCounter = scoreCounters.levelCounter;
    s.playerStock = {playSession.playerStock[0], playSession.playerStock[1]};
    s.joinStates = {playSession.joinStates[0], playSession.joinStates[1]};
    s.lateJoinFlag = playSession.midGameJoinFlag;
    s.totalStars = scoreCounters.itemCounters[1];
    s.nextExtendIndex = scoreCounters.nextExtendIndex;
    s.continueCount = playSession.continueCount;
    s.bestLevel = scoreCounters.gameBestLevel;
    s.bestBoostCounter = scoreCounters.gameBestBoostCount;
    // Taken after the stage start has halved it. A saved 3 goes back as 6 and is 3 again once the
    // restart has halved it.
    s.bulletRankCounter = scoreCounters.maxBreakStars;
    s.boostCounter = scoreCounters.boostCount;
    s.boostRankCounter = scoreCounters.stageBoostCount;
    s.breakRankCounter = breakMeter.breakDamageWord;
    s.aimedShotCount = enemyState.partingShotCounter;

    const CMyShip* ship = lookedAtShip();
    // Cleared first, so that a break saved at an earlier stage start is not put back on this one.
    s.breakSaved = 0;
    if (ship->breakState == BREAK_ON) {
        const int i = findRunning(world.breakControllerPool, updateBreakController);
        // The ship's state alone is not enough; without a running controller there is no record to
        // copy and the flag stays 0. The index and the copy mean something only while a flag is
        // set.
        if (i >= 0) {
            s.breakSaved = 1;
            s.breakControllerIndex = i;
            copyMoverRecord(&savedController, &world.breakControllerPool.records[i]);
        }
    }
    // Boost mode leaves the double-break flag as it was, which does no harm to the restore because
    // it skips that flag in the same mode.
    if (playSession.gameMode != GAME_MODE_BOOST) {
        s.doubleBreakSaved = 0;
        if (ship->breakState == DOUBLE_BREAK_ON) {
            const int i = findRunning(world.breakControllerPool, updateDoubleBreakController);
            if (i >= 0) {
                s.doubleBreakSaved = 1;
                s.breakControllerIndex = i;
                copyMoverRecord(&savedController, &world.breakControllerPool.records[i]);
            }
        }
    }
    // Outside training the old index stays, and the restore reads it only with the training flag
    // set.
    if (playSession.trainingFlag) {
        const int i = findRunning(world.uiTaskPool, updateLockOnCounter);
        s.lockOnCounterIndex = i >= 0 ? i : SNAPSHOT_NO_RECORD;
        if (i >= 0) copyMoverRecord(&savedCounter, &world.uiTaskPool.records[i]);
    }
    s.replayFrame = replayState.replayFrame;
}

void restoreStageSnapshot() {
    const StageSnapshot& s = stageSnapshot;
    breakMeter.breakGauge = s.breakGauge;
    breakMeter.breakReserve = s.breakReserve;
    serialCounter = s.serialCounter;
    breakMeter.breakGaugeLine = s.breakGaugeLine;
    runningResult.score.low = s.scoreLow;
    runningResult.score.high = s.scoreHigh;
    runningResult.bestLevel = s.resultBestLevel;
    runningResult.progressCode = s.resultProgressCode;
    runningResult.endedInBossFight = s.resultEndedInBossFight;
    for (int i = 0; i < 4; ++i) runningResult.dateTime[i] = s.resultDateTime[i];
    scoreCounters.levelCounter = s.levelCounter;
    // The displayed level is not saved; it takes the counter's value so that the two start out
    // equal.
    scoreCounters.levelDisplay = s.levelCounter;
    playSession.playerStock[0] = s.playerStock[0];
    playSession.playerStock[1] = s.playerStock[1];
    playSession.joinStates[0] = s.joinStates[0];
    playSession.joinStates[1] = s.joinStates[1];
    playSession.midGameJoinFlag = s.lateJoinFlag;
    scoreCounters.itemCounters[1] = s.totalStars;
    scoreCounters.nextExtendIndex = s.nextExtendIndex;
    playSession.continueCount = s.continueCount;
    scoreCounters.gameBestLevel = s.bestLevel;
    scoreCounters.gameBestBoostCount = s.bestBoostCounter;
    // The stage start halves it again.
    scoreCounters.maxBreakStars = 2 * s.bulletRankCounter;
    scoreCounters.boostCount = s.boostCounter;
    scoreCounters.stageBoostCount = s.boostRankCounter;
    breakMeter.breakDamageWord = s.breakRankCounter;
    enemyState.partingShotCounter = s.aimedShotCount;

    if (s.breakSaved) {
        CMover* controller = putBackController();
        // The ship comes from the pointer inside the copied record, not from lookedAtShip, so the
        // break returns to the ship that owned it even if the choice would now differ.
        if (controller != nullptr && controller->aimShip != nullptr) {
            controller->aimShip->breakState = BREAK_ON;
            if (playSession.gameMode != GAME_MODE_BOOST) halveOptionSpeeds(controller->aimShip);
        }
    }
    if (playSession.gameMode != GAME_MODE_BOOST && s.doubleBreakSaved) {
        CMover* controller = putBackController();
        CMyShip* ship = controller != nullptr ? controller->aimShip : nullptr;
        if (ship != nullptr) {
            ship->breakState = DOUBLE_BREAK_ON;
            // Adds up to two options; the count is tested before each, which keeps the index
            // inside the options array.
            for (int k = 0; k < 2; ++k)
                if (ship->deployedOptions < SHIP_OPTION_COUNT) spawnShipOption(&ship->options[ship->deployedOptions]);
            ship->maxLocks += 8;
            // After the spawning, so that the new options are halved along with the old ones.
            halveOptionSpeeds(ship);
            // Asynchronous loading is on for this one group and off again before anything else
            // loads.
            setAsyncLoading(1);
            asyncLoadLimit = 256;
            loadScreenAssetGroup(1);
            setAsyncLoading(0);
        }
    }
    const bool trainingReload = playSession.trainingFlag && trainingSetting() >= 2;
    // The marker 9999 means no counter was found at the save; the range test then protects the
    // pool access.
    if (trainingReload && s.lockOnCounterIndex != SNAPSHOT_NO_RECORD && s.lockOnCounterIndex >= 0 &&
        s.lockOnCounterIndex < world.uiTaskPool.count) {
        CMover* slot = &world.uiTaskPool.records[s.lockOnCounterIndex];
        copyMoverRecord(slot, &savedCounter);
        scoreLinks.lockOnCounterObject = slot;
    }
    replayState.replayFrame = s.replayFrame;
    // Last, so that the training start finds the restored values in place.
    if (trainingReload) startTrainingStage();
}
