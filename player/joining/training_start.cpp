// The training start: a game that begins from the chosen training record,
// with its mode, stock, gauges, counters, break and lock-on states.
#include <algorithm>
#include <iterator>

#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/joining/reset_steps.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"

namespace {
// These are positions in one training record and continue the indexes in reset_steps.hpp. BOOST
// reads 6 and 8 to 13; the other modes read 6, 7, 9, 10 and 14 to 18. The order must match the
// layout of trainingSettings.
constexpr int FIELD_STOCK = 5;
constexpr int FIELD_GAUGE = 6;
constexpr int FIELD_RESERVE = 7;
constexpr int FIELD_BOOST_BREAK = 8;
constexpr int FIELD_GAUGE_LINE = 9;
constexpr int FIELD_STARS = 10;
constexpr int FIELD_TOTAL_BOOST = 11;
constexpr int FIELD_CURRENT_BOOST = 12;
constexpr int FIELD_MAX_BREAK_STARS = 13;
constexpr int FIELD_BREAK_RATE = 14;
constexpr int FIELD_BREAK_MODE = 15;
constexpr int FIELD_BREAK_TIMER = 16;
constexpr int FIELD_LOCK_RATE = 17;
constexpr int FIELD_LOCK_TIMER = 18;
// Where the BOOST counter sits after a break that ended m into a milestone:
// it drains at most 660 back.
constexpr int BOOST_TRAINING_DRAIN = 660;
constexpr int BREAK_WORD_RUNNING = 255;

void noOptionOperation(COption*) {}

// Gives the index of the first threshold not yet passed. With 300000 items the arcade list gives 2
// and the novice list 3. The comparison is strict, so exactly 100000 on the arcade list still
// gives 0.
int extendIndexForItems(int items) {
    static constexpr int ARCADE[4] = {100000, 250000, 450000, 700000};
    static constexpr int NOVICE[4] = {50000, 100000, 250000, 450000};
    // Index 9 lies past the nine listed thresholds.
    if (items > NO_MORE_EXTENDS) return 9;
    const int* list = playSession.noviceFlag ? NOVICE : ARCADE;
    int index = 0;
    for (int i = 0; i < 4; ++i)
        if (items > list[i]) index = i + 1;
    return index;
}

// A plain start ignores the recorded gauge, stars and counts and begins from zero with the
// starting gauge line.
void startBoostTraining(const int* r, bool plain, int area, CMyShip* ship) {
    breakMeter.breakGauge = plain ? 0 : r[FIELD_GAUGE];
    breakMeter.breakGaugeLine = plain ? BREAK_GAUGE_LINE_START : r[FIELD_GAUGE_LINE];
    scoreCounters.itemCounters[1] = plain ? 0 : r[FIELD_STARS];
    scoreCounters.boostCount = plain ? 0 : r[FIELD_TOTAL_BOOST];
    const int breakMode = r[FIELD_BOOST_BREAK];
    scoreCounters.stageBoostCount = plain || breakMode == 0 ? 0 : r[FIELD_CURRENT_BOOST];
    // The recorded maximum counts only when training begins in a break, and for break mode 1 only
    // if the recorded gauge is exactly 4608. Area 2 doubles it, so 500 becomes 1000.
    if (plain || breakMode == 0 || (breakMode == 1 && r[FIELD_GAUGE] != 4608))
        scoreCounters.maxBreakStars = 0;
    else
        scoreCounters.maxBreakStars = r[FIELD_MAX_BREAK_STARS] * (area == 2 ? 2 : 1);
    if (plain) return;
    // A start inside a break needs its controller and leaves the BOOST count as recorded, with no
    // drain pending.
    if (breakMode != 0) {
        spawnModeBreakControllerA(ship);
        return;
    }
    // As after a break: the part above the last milestone drains away.
    const int m = scoreCounters.boostCount % BOOST_MILESTONE;
    if (m < BOOST_TRAINING_DRAIN) {
        scoreCounters.boostPending = -m;
    } else {
        scoreCounters.boostCount = scoreCounters.boostCount - m + BOOST_TRAINING_DRAIN;
        scoreCounters.boostPending = -BOOST_TRAINING_DRAIN;
    }
}

void startModeTraining(const int* r, bool plain, int area, CMyShip* ship) {
    const int breakMode = r[FIELD_BREAK_MODE];
    // Area 2 empties the gauge in break mode 2 and the reserve in break modes 1 and 2; a plain
    // start empties both.
    breakMeter.breakGauge = (area == 2 && breakMode == 2) || plain ? 0 : r[FIELD_GAUGE];
    breakMeter.breakReserve = (area == 2 && breakMode >= 1) || plain ? 0 : r[FIELD_RESERVE];
    breakMeter.breakGaugeLine = plain ? BREAK_GAUGE_LINE_START : r[FIELD_GAUGE_LINE];
    scoreCounters.itemCounters[1] = plain ? 0 : r[FIELD_STARS];
    scoreCounters.levelCounter = area == 0 ? 1 : r[FIELD_BREAK_RATE];
    scoreCounters.levelDisplay = scoreCounters.levelCounter;
    // Area 0 begins at level 1 with neither a break nor a lock-on counter, though on a stage other
    // than 1 the recorded gauges and stars have been loaded.
    if (area == 0) return;
    if (breakMode == 1) {
        spawnModeBreakControllerB(ship, r[FIELD_BREAK_TIMER]);
        // Set after the resets, which put this word to 0.
        breakMeter.breakDamageWord = BREAK_WORD_RUNNING;
    } else if (breakMode == 2) {
        spawnModeBreakControllerC(ship, r[FIELD_BREAK_TIMER]);
        breakMeter.breakDamageWord = BREAK_WORD_RUNNING;
    }
    if (r[FIELD_LOCK_RATE] != 0) {
        // The scoring reset cleared the reference: a counter here is a new one.
        showLockOnCounter(r[FIELD_LOCK_RATE] / 4);
        // The recorded timer replaces the one the new counter was given. The check covers the case
        // where no counter was created.
        if (scoreLinks.lockOnCounterObject != nullptr) scoreLinks.lockOnCounterObject->hp = r[FIELD_LOCK_TIMER];
    }
}
}  // namespace

void resetForTrainingStart() {
    resetGameResultWords();
    playSession.playerStock[0] = settings.ruleWords[3];
    resetGameCounters();
    // Must follow resetGameCounters, which sets this to 0.
    scoreCounters.gameBestBoostCount = 1;
    applyModeTables();
    resetScoringState();
    resetGameTallies();
    for (CMyShip* ship : {&world.ship1, &world.ship2}) reinitialiseShip(ship);
    // Both ships are reinitialised, but just the training player's ship is prepared for placement.
    if (!isPlainStageStart()) prepareShipForPlacement(shipOfPlayer(playSession.trainingPlayer));
    stageProgress.stageEntryPoint = trainingSubCode();
    updateBreakGauge(targetShip(), 1.0);
    bossGaugeHudShift = 0;
}

// The reset comes first because it clears the counters that the record then fills; called later,
// it would wipe them.
void startTrainingGame() {
    resetForTrainingStart();
    // A slot outside the table would read past it; the menu never offers one.
    const int* r = trainingSettings[std::clamp(trainingSlot, 0, TRAINING_RECORD_COUNT - 1)];
    CMyShip* ship = shipOfPlayer(playSession.trainingPlayer);
    setPlayerStock(playSession.trainingPlayer, r[FIELD_STOCK]);
    playSession.gameMode = static_cast<GameMode>(r[TRAINING_FIELD_MODE]);
    const int area = r[TRAINING_FIELD_AREA];
    // A plain start needs both stage 1 and area 0 in the record.
    const bool plain = r[TRAINING_FIELD_STAGE] == 1 && area == 0;
    if (playSession.gameMode == GAME_MODE_BOOST) startBoostTraining(r, plain, area, ship);
    else startModeTraining(r, plain, area, ship);
    // This must wait until the stars are loaded. Thresholds they have already passed are skipped
    // and do not pay out at the start.
    scoreCounters.nextExtendIndex = extendIndexForItems(scoreCounters.itemCounters[1]);
    // At stage 0 both ships and their deployed options get operations in place of their normal
    // updates, the option one doing nothing at all.
    if (stageProgress.stageNumber == 0) {
        for (CMyShip* s : {&world.ship1, &world.ship2}) {
            s->shipUpdate = noShipOperation;
            for (int i = 0; i < s->deployedOptions; ++i) s->options[i].optionUpdate = noOptionOperation;
        }
    }
}
