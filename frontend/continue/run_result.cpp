// The run-result snapshot and the ship restart of continues and joins.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/continue/continue.hpp"
#include "platform/clock.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int ALL_CLEAR_CODE = 999;
constexpr int EXTRA_BOSS_STAGE = 6;

// The plain stage number, except in stage 6 when extraBossWord is 1 or 2, which gives 6001 or
// 6002. With another extraBossWord, stage 6 still yields 6.
int progressCode() {
    const int stage = stageProgress.stageNumber;
    if (stage == EXTRA_BOSS_STAGE && extraBossWord == 1) return 6001;
    if (stage == EXTRA_BOSS_STAGE && extraBossWord == 2) return 6002;
    return stage;
}

void stampDate(PlayerScoreRecord& record) {
    const LocalDateTime now = getLocalDateTime();
    record.dateTime[0] = now.year;
    record.dateTime[1] = now.month;
    record.dateTime[2] = now.day;
    record.dateTime[3] = now.hour;
    record.dateTime[4] = now.minute;
    record.dateTime[5] = now.second;
}

}  // namespace

// Updates runningResult in place and then copies it whole to resultCopy, so a field a variant
// skips keeps its earlier value in both.
void recordRunResult(RunResultVariant variant) {
    const bool postGame = variant == RUN_RESULT_POST_GAME;
    const bool countdownContinue = variant == RUN_RESULT_COUNTDOWN_CONTINUE;
    runningResult.bestLevel = scoreCounters.gameBestLevel;
    runningResult.bestBoostCount = scoreCounters.gameBestBoostCount;
    runningResult.progressCode = postGame ? ALL_CLEAR_CODE : progressCode();
    // A post-game result leaves the flag as an earlier call set it.
    if (!postGame) runningResult.endedInBossFight = world.stage.phase == PHASE_BOSS ? 1 : 0;
    if (!countdownContinue) {
        stampDate(runningResult);
        runningResult.shipType = world.ship1.shipType;
    }
    // Must come before the copy, so that anything it writes to the record reaches resultCopy too.
    recordStageScore(runningResult);
    resultCopy = runningResult;
    // The continue dates the copy only: the running record keeps its date.
    if (countdownContinue) stampDate(resultCopy);
    if (variant == RUN_RESULT_GAME_OVER || postGame) stageProgress.resultItemTotal = scoreCounters.itemCounters[1];
}

void restartPlayerShip(CMyShip* ship, bool startSounds) {
    // Both values are read before initPlayerShip and written back after it, so they survive the
    // restart whatever it does to them. Truncation drops the fraction: 57.8 comes back as 57.
    const double gauge = std::trunc(breakMeter.breakGauge);
    const double reserve = std::trunc(breakMeter.breakReserve);
    initPlayerShip(ship, ship->shipType, ship->input);
    breakMeter.breakGauge = gauge;
    breakMeter.breakReserve = reserve;
    ship->deployedOptions = 4;
    for (int i = 0; i < SHIP_OPTION_COUNT; ++i) {
        setupShipOptions(&ship->options[i], i, ship);
        // The per-frame limit lets it sound twice at most.
        if (startSounds) playStartSound();
    }
    // Set after initPlayerShip so these handlers are the ones left in place: the ship restarts
    // invulnerable and blinking, and hits do nothing.
    ship->shipUpdate = runInvulnerableShipFrame;
    ship->shipDraw = drawBlinkingShip;
    ship->shipHit = noShipOperation;
    const int player = playerOfShip(ship);
    playSession.playerStock[player] = settings.ruleWords[3];
    playSession.joinStates[player] = JOIN_PLAYING;
    // 1 - player turns 0 into 1 and 1 into 0. The break state is taken over only from a partner
    // who is playing.
    if (playSession.joinStates[1 - player] == JOIN_PLAYING) ship->breakState = partnerShip(ship)->breakState;
    spawnShadow(ship, 0, 0, 0.4);
    playScene.menuOverPlay = 0;
    for (int i = 0; i < ship->deployedOptions; ++i) {
        COption& option = ship->options[i];
        option.height = ship->height;
        spawnOwnerFollower(&option, 0.4);
        option.x = ship->x;
        option.y = ship->y;
    }
    // Fills the whole path with the current position, so no entry from before the restart remains.
    for (int i = 0; i < SHIP_PATH_LENGTH; ++i) {
        ship->pathX[i] = ship->x;
        ship->pathY[i] = ship->y;
    }
}
