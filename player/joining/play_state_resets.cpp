// The resets that put the scoring and joining words into a known state: a
// new game, a stage restart from the pause menu, every stage start, and the
// scoring reset they all share. The training start is in training_start.cpp.
#include <algorithm>

#include "core/draw/draw.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/joining/reset_steps.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "player/weapons/weapons.hpp"


namespace {
// Entries after the last real threshold are filled with NO_MORE_EXTENDS, since applyModeTables
// copies the whole list.
constexpr int EXTENDS_ARCADE[EXTEND_THRESHOLD_COUNT] = {100000,          250000,          450000,
                                                        700000,          NO_MORE_EXTENDS, NO_MORE_EXTENDS,
                                                        NO_MORE_EXTENDS, NO_MORE_EXTENDS, NO_MORE_EXTENDS};
constexpr int EXTENDS_NOVICE[EXTEND_THRESHOLD_COUNT] = {50000,           100000,          250000,
                                                        450000,          NO_MORE_EXTENDS, NO_MORE_EXTENDS,
                                                        NO_MORE_EXTENDS, NO_MORE_EXTENDS, NO_MORE_EXTENDS};
constexpr int EXTENDS_NONE[EXTEND_THRESHOLD_COUNT] = {NO_MORE_EXTENDS, NO_MORE_EXTENDS, NO_MORE_EXTENDS,
                                                      NO_MORE_EXTENDS, NO_MORE_EXTENDS, NO_MORE_EXTENDS,
                                                      NO_MORE_EXTENDS, NO_MORE_EXTENDS, NO_MORE_EXTENDS};

void resetResultRecord(PlayerScoreRecord& r) {
    r.score = {0, 0};
    r.bestLevel = 1;
    r.progressCode = 1;
    r.endedInBossFight = 0;
    r.shipType = 0;
    r.bestBoostCount = 0;
}

// The run keeps its break and lock-on counter over a stage end in BOOST and
// in training: the references and their records' states survive the reset.
void resetScoringStateKeepingBreak() {
    // Both references have to be read before the reset, which sets them to null. Either may be
    // null already, and then there is no record whose state could be put back.
    CMover* controller = breakLinks.currentBreakController;
    CMover* counter = scoreLinks.lockOnCounterObject;
    const int controllerState = controller != nullptr ? controller->state : 0;
    const int counterState = counter != nullptr ? counter->state : 0;
    resetScoringState();
    breakLinks.currentBreakController = controller;
    scoreLinks.lockOnCounterObject = counter;
    if (controller != nullptr) controller->state = controllerState;
    if (counter != nullptr) counter->state = counterState;
}
}  // namespace

// The result depends on gameMode and noviceFlag as they stand at the call. BOOST and ORIGINAL
// choose their list by the novice flag, UNLIMITED takes the arcade list regardless, and every
// other mode gets no extends.
void applyModeTables() {
    const int* list = EXTENDS_NONE;
    if (playSession.gameMode == GAME_MODE_BOOST || playSession.gameMode == GAME_MODE_ORIGINAL) list = playSession.noviceFlag ? EXTENDS_NOVICE : EXTENDS_ARCADE;
    else if (playSession.gameMode == GAME_MODE_UNLIMITED) list = EXTENDS_ARCADE;
    std::copy(list, list + EXTEND_THRESHOLD_COUNT, scoreCounters.extendThresholds.begin());
    setHudModeTables();
}

// Clears the shake, bullet-cancel, lock-on and break links and sets the field bounds to 380 by 480
// units. Scores, item counters and the break gauge are left alone, which is why a stage end can
// use it too.
void resetScoringState() {
    shakeOffset = {0, 0};
    shakeMaxPower = 0;
    enemyState.bulletCancelMax = 0;
    latestBulletCancel = nullptr;
    scoreLinks.lockOnCounterObject = nullptr;  // its record is left to run out
    breakLinks.currentBreakController = nullptr;
    scoreCounters.scoreMultiplierWord = 4;
    fieldBounds.fieldLeft = 170;
    fieldBounds.fieldRight = 550;
    fieldBounds.fieldBottom = 480;
    fieldBounds.fieldTop = 0;
    // No BOOST change is left waiting; startBoostTraining relies on this when it returns early.
    scoreCounters.boostPending = 0;
}

void resetGameResultWords() {
    serialCounter = 0;
    resetResultRecord(runningResult);
    resetResultRecord(resultCopy);
}

void resetGameCounters() {
    std::fill(std::begin(scoreCounters.stageScoreLow), std::end(scoreCounters.stageScoreLow), 0);
    std::fill(std::begin(scoreCounters.stageScoreHigh), std::end(scoreCounters.stageScoreHigh), 0);
    scoreCounters.killCount = 0;
    scoreCounters.runKillCount = 0;
    // Both item counters go to zero here. A stage end clears just the first, so the second runs on
    // through the game.
    scoreCounters.itemCounters[0] = scoreCounters.itemCounters[1] = 0;
    bossFightFrames = 0;
    cannonWords.spawnedEnemyCount = 0;
    enemyState.partingShotCounter = 0;
    playSession.continueCount = 0;
    // Index 0 makes the first threshold the next one to reach. The training start replaces it once
    // the recorded stars are loaded.
    scoreCounters.nextExtendIndex = 0;
    stageProgress.noMissFlag = 1;
    scoreCounters.gameBestLevel = 1;
    scoreCounters.gameBestBoostCount = 0;
    stageProgress.stageScriptWord = 0.0;
    hudState.hudModeWord = 3;
}

void resetGameTallies() {
    scoreCounters.maxBreakStars = 0;
    scoreCounters.boostCount = 0;
    scoreCounters.stageBoostCount = 0;
    breakMeter.breakDamageWord = 0;
    enemyFireHold = 0;
    extraBossWord = 0;
    extendItemsCollected = 0;
    bossGaugeHudShift = 0;
    // The offset is 512 when the second player plays alone and 0 otherwise, so the join states
    // must be settled before this runs.
    hudState.infoPanelOffset = playSession.joinStates[1] == JOIN_PLAYING && playSession.joinStates[0] != JOIN_PLAYING ? 512 : 0;
    // Best levels start at 1, as gameBestLevel does, while the best BOOST counts start at 0.
    std::fill(std::begin(scoreCounters.stageBestLevels), std::end(scoreCounters.stageBestLevels), 1);
    std::fill(std::begin(stageProgress.stageItemTotals), std::end(stageProgress.stageItemTotals), 0);
    clearStageBreakStatistics();
    std::fill(std::begin(scoreCounters.stageBestBoostCounts), std::end(scoreCounters.stageBestBoostCounts), 0);
    clearTimeAttackTallies();
    stageProgress.stageRetriedFlag = 0;
    stageProgress.resultItemTotal = 0;
}

// Runs the same steps as the training start but fills both players' stock. The mode and novice
// flag must be set beforehand because applyModeTables reads them.
void resetForNewGame() {
    resetGameResultWords();
    playSession.playerStock[0] = playSession.playerStock[1] = settings.ruleWords[3];
    resetGameCounters();
    applyModeTables();
    resetScoringState();
    resetGameTallies();
}

bool isPlainStageStart() { return stageProgress.stageStartCode == 1 && trainingSubCode() == 0; }

// The slot is clamped, so a value outside the table reads the first or last record instead of
// foreign memory.
int trainingSubCode() {
    return trainingSettings[std::clamp(trainingSlot, 0, TRAINING_RECORD_COUNT - 1)][TRAINING_FIELD_AREA];
}

void prepareShipForPlacement(CMyShip* ship) {
    ship->deployedOptions = 4;
    // Setup runs over SHIP_OPTION_COUNT, not over the deployed count set above.
    for (int i = 0; i < SHIP_OPTION_COUNT; ++i) setupShipOptions(&ship->options[i], i, ship);
    ship->shipUpdate = noShipOperation;  // the stage's ship placement installs it again
}

// The ship's present type and input are handed back to the initialiser, so the chosen ship and its
// controls carry over.
void reinitialiseShip(CMyShip* ship) { initPlayerShip(ship, ship->shipType, ship->input); }

// Ships are reinitialised before they are prepared, so the four options and the idle update are
// what remains. Scoring is reset before the stage snapshot is brought back, so the snapshot has
// the later word.
void restoreStageStart() {
    for (CMyShip* ship : {&world.ship1, &world.ship2}) reinitialiseShip(ship);
    if (!isPlainStageStart())
        for (CMyShip* ship : {&world.ship1, &world.ship2}) prepareShipForPlacement(ship);
    applyModeTables();
    resetScoringState();
    // The stage number is limited to 0 to 5, so stage 7 would clear entry 5. Scores of the other
    // stages stay.
    const int i = std::clamp(stageProgress.stageNumber, 0, 5);
    scoreCounters.stageScoreLow[i] = scoreCounters.stageScoreHigh[i] = 0;
    bossGaugeHudShift = 0;
    restoreStageSnapshot();
    // These two are zeroed after the snapshot, so they end at 0 whatever it restored.
    breakMeter.breakDamageWord = 0;
    scoreCounters.itemCounters[0] = 0;
    // A restart in training does not count as a retried stage.
    if (!playSession.trainingFlag) stageProgress.stageRetriedFlag = 1;
}

void resetAtStageEnd() {
    serialCounter = 0;
    scoreCounters.killCount = 0;
    stageProgress.noMissFlag = 1;
    bossFightFrames = 0;
    cannonWords.spawnedEnemyCount = 0;
    // In BOOST and in training a running break and its lock-on counter go on into the next stage;
    // elsewhere the plain reset drops both links.
    if (playSession.gameMode == GAME_MODE_BOOST || playSession.trainingFlag) resetScoringStateKeepingBreak();
    else resetScoringState();
    if (stageProgress.stageStartCode == 0) {
        // The stage's item count is stored before the counter is cleared, because reversing the
        // two lines would store 0. The index is held within 0 to 7.
        stageProgress.stageItemTotals[std::clamp(stageProgress.stageNumber, 0, 7)] = scoreCounters.itemCounters[0];
        scoreCounters.itemCounters[0] = 0;
    }
    // Half of the maximum is carried over a stage end. The division drops the remainder, so 25
    // becomes 12.
    scoreCounters.maxBreakStars /= 2;
    bossGaugeHudShift = 0;
    world.ship1.lockShotsInFlight = 0;
    world.ship2.lockShotsInFlight = 0;
}

// One live record in either pool is enough for false. Records in any other state are ignored, so
// idle pools give true.
bool isNoBossAlive() {
    for (const CEnemy& e : world.middleEnemyPool)
        if (e.state == MOVER_LIVE) return false;
    for (const CEnemy& e : world.bossPool)
        if (e.state == MOVER_LIVE) return false;
    return true;
}
