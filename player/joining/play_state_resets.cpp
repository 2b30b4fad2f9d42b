// The resets that put the scoring and joining words into a known state: a
// new game, a stage restart from the pause menu, every stage start, and the
// scoring reset they all share. The training start is in training_start.cpp.
#include <algorithm>

#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/joining/reset_steps.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "player/weapons/weapons.hpp"
#include "stages/stages.hpp"

unsigned char stageRetriedFlag = 0;
int resultItemTotal = 0;
int stageItemTotals[8] = {};
unsigned char noMissFlag = 1;

namespace {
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
    CMover* controller = currentBreakController;
    CMover* counter = lockOnCounterObject;
    const int controllerState = controller != nullptr ? controller->state : 0;
    const int counterState = counter != nullptr ? counter->state : 0;
    resetScoringState();
    currentBreakController = controller;
    lockOnCounterObject = counter;
    if (controller != nullptr) controller->state = controllerState;
    if (counter != nullptr) counter->state = counterState;
}
}  // namespace

void applyModeTables() {
    const int* list = EXTENDS_NONE;
    if (gameMode == 0 || gameMode == 1) list = noviceFlag ? EXTENDS_NOVICE : EXTENDS_ARCADE;
    else if (gameMode == 2) list = EXTENDS_ARCADE;
    std::copy(list, list + EXTEND_THRESHOLD_COUNT, extendThresholds);
    setHudModeTables();
}

void resetScoringState() {
    shakeOffset = {0, 0};
    shakeMaxPower = 0;
    enemyState.bulletCancelMax = 0;
    latestBulletCancel = nullptr;
    lockOnCounterObject = nullptr;  // its record is left to run out
    currentBreakController = nullptr;
    scoreMultiplierWord = 4;
    fieldLeft = 170;
    fieldRight = 550;
    fieldBottom = 480;
    fieldTop = 0;
    boostPending = 0;
}

void resetGameResultWords() {
    serialCounter = 0;
    resetResultRecord(runningResult);
    resetResultRecord(resultCopy);
}

void resetGameCounters() {
    std::fill(std::begin(stageScoreLow), std::end(stageScoreLow), 0);
    std::fill(std::begin(stageScoreHigh), std::end(stageScoreHigh), 0);
    killCount = 0;
    itemCounters[0] = itemCounters[1] = 0;
    bossFightFrames = 0;
    spawnedEnemyCount = 0;
    enemyState.partingShotCounter = 0;
    continueCount = 0;
    nextExtendIndex = 0;
    noMissFlag = 1;
    gameBestLevel = 1;
    gameBestBoostCount = 0;
    stageScriptWord = 0.0;
    hudModeWord = 3;
}

void resetGameTallies() {
    maxBreakStars = 0;
    boostCount = 0;
    stageBoostCount = 0;
    breakDamageWord = 0;
    enemyFireHold = 0;
    extraBossWord = 0;
    bossWreckWord = 0;
    bossGaugeHudShift = 0;
    infoPanelOffset = joinStates[1] == JOIN_PLAYING && joinStates[0] != JOIN_PLAYING ? 512 : 0;
    std::fill(std::begin(stageBestLevels), std::end(stageBestLevels), 1);
    std::fill(std::begin(stageItemTotals), std::end(stageItemTotals), 0);
    clearStageBreakStatistics();
    std::fill(std::begin(stageBestBoostCounts), std::end(stageBestBoostCounts), 0);
    clearTimeAttackTallies();
    stageRetriedFlag = 0;
    resultItemTotal = 0;
}

void resetForNewGame() {
    resetGameResultWords();
    playerStock[0] = playerStock[1] = settings.ruleWords[3];
    resetGameCounters();
    applyModeTables();
    resetScoringState();
    resetGameTallies();
}

bool isPlainStageStart() { return stageStartCode == 1 && trainingSubCode() == 0; }

int trainingSubCode() {
    return trainingSettings[std::clamp(trainingSlot, 0, TRAINING_RECORD_COUNT - 1)][TRAINING_FIELD_AREA];
}

void prepareShipForPlacement(CMyShip* ship) {
    ship->deployedOptions = 4;
    for (int i = 0; i < SHIP_OPTION_COUNT; ++i) setupShipOptions(&ship->options[i], i, ship);
    ship->shipUpdate = noShipOperation;  // the stage's ship placement installs it again
}

void reinitialiseShip(CMyShip* ship) { initPlayerShip(ship, ship->shipType, ship->input); }

void restoreStageStart() {
    for (CMyShip* ship : {&world.ship1, &world.ship2}) reinitialiseShip(ship);
    if (!isPlainStageStart())
        for (CMyShip* ship : {&world.ship1, &world.ship2}) prepareShipForPlacement(ship);
    applyModeTables();
    resetScoringState();
    const int i = std::clamp(stageNumber, 0, 5);
    stageScoreLow[i] = stageScoreHigh[i] = 0;
    bossGaugeHudShift = 0;
    restoreStageSnapshot();
    breakDamageWord = 0;
    itemCounters[0] = 0;
    if (!trainingFlag) stageRetriedFlag = 1;
}

void resetAtStageEnd() {
    serialCounter = 0;
    killCount = 0;
    noMissFlag = 1;
    bossFightFrames = 0;
    spawnedEnemyCount = 0;
    if (gameMode == 0 || trainingFlag) resetScoringStateKeepingBreak();
    else resetScoringState();
    if (stageStartCode == 0) {
        stageItemTotals[std::clamp(stageNumber, 0, 7)] = itemCounters[0];
        itemCounters[0] = 0;
    }
    maxBreakStars /= 2;
    bossGaugeHudShift = 0;
    world.ship1.lockShotsInFlight = 0;
    world.ship2.lockShotsInFlight = 0;
}

bool isNoBossAlive() {
    for (const CEnemy& e : world.middleEnemyPool)
        if (e.state == MOVER_LIVE) return false;
    for (const CEnemy& e : world.bossPool)
        if (e.state == MOVER_LIVE) return false;
    return true;
}
