#include "tools/pilot/pilot.hpp"

#include <algorithm>

#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"
#include "tools/autopilot/autopilot.hpp"
#include "tools/pilot/pilot_kit.hpp"

namespace {

StagePilotReport pilotReport;

// The replay frames at which a stage reached its mid-boss, the end of that
// fight, the boss, its death and the clear.
void notePilotPhase(const World& w) {
    const int stage = stageProgress.stageNumber;
    if (w.scene != inGameScene || !pilotKnowsStage(stage)) return;
    StagePilotStage& r = pilotReport.stages[stage - 1];
    const int frame = replayState.replayFrame;
    const int phase = w.stage.phase;
    if (phase == PHASE_MIDBOSS && r.midBossFrame < 0) r.midBossFrame = frame;
    if (phase != PHASE_MIDBOSS && r.midBossFrame >= 0 && r.midBossEndFrame < 0) r.midBossEndFrame = frame;
    if (phase == PHASE_BOSS && r.bossFrame < 0) r.bossFrame = frame;
    if (phase == PHASE_BOSS_DOWN && r.bossDownFrame < 0) r.bossDownFrame = frame;
    if (phase == PHASE_STAGE_CLEAR && r.clearFrame < 0) r.clearFrame = frame;
}

std::uint32_t flyStage(const World& w) {
    const InputRecord& in = inputRecords[0];
    const CMyShip* ship = &w.ship1;
    InputRecord out{};
    const int f = w.stage.frame;
    // Through the clear and the next stage's intro the stick is held down,
    // not the shot, which would cut the tally short: a recording's last
    // change of input comes once the result is over, so its playback covers
    // the whole result.
    // A training run goes back to its menu after the result, and the last
    // stage's result goes on to the ending, with no stage intro between:
    // the stick is let go and taken again every few frames so that the
    // recording's events, and with them its playback, run to their end.
    const bool lastResult = playSession.trainingFlag != 0 || stageProgress.stageNumber >= 5;
    if (w.stage.phase == PHASE_STAGE_CLEAR && lastResult)
        return replayState.replayFrame / 8 % 2 == 0 ? INPUT_DOWN : 0;
    if (w.stage.phase == PHASE_STAGE_CLEAR || w.stage.phase == PHASE_STAGE_INTRO) return INPUT_DOWN;
    out.current = static_cast<std::uint32_t>(in.playButton1);
    if (steerToWreckStar(out, ship)) return out.current;
    // Lock-on: hold until the volley is full or a while has passed, then let go.
    bool hold;
    if (ship->lockHeld != 0) hold = ship->lockCount < ship->maxLocks && f % 150 < 120;
    else hold = ship->lockShotsInFlight == 0 && f % 150 < 100;
    double goalX = 360, goalY = 420;
    const CMover* target = nullptr;
    if (w.stage.phase == PHASE_BOSS) target = pilotBossTarget(w);
    if (w.stage.phase == PHASE_MIDBOSS) target = pilotMidBossTarget(w);
    if (target != nullptr && target->noCollision == 0) {
        goalX = target->x;
        goalY = std::clamp(target->y + 200, 280.0, 430.0);
        if (pilotKeepsAside(target)) {
            // The side with more room, well clear of its box and its mounts.
            const double aside = target->boxLeft + target->boxRight + 40.0;
            goalX = target->x < 360 ? target->x + aside : target->x - aside;
            goalY = 430;
        }
    } else {
        nearestEnemyX(w, ship, goalX);
    }
    PilotChoice c = chooseMove(w, ship, hold, goalX, goalY);
    if (hold && c.danger > 200) {
        // Too slow with the lock held: let go and look again.
        hold = false;
        c = chooseMove(w, ship, hold, goalX, goalY);
    }
    out.current |= c.keys;
    if (hold) out.current |= static_cast<std::uint32_t>(in.playButton2);
    // A hit ahead that no move escapes: a break for its cover, if the gauge has it.
    const bool cornered = c.danger >= PILOT_CORNERED;
    const bool fullGauge = breakMeter.breakGauge == BREAK_GAUGE_FULL;
    if (ship->shipHit == hitPlayerShip && breakMeter.breakGauge >= breakMeter.breakGaugeLine && cornered)
        out.current |= static_cast<std::uint32_t>(in.playButton3);
    else if (playSession.gameMode != GAME_MODE_BOOST && fullGauge && target != nullptr && target->noCollision == 0)
        out.current |= static_cast<std::uint32_t>(in.playButton3);
    return out.current;
}

// Its ships lost, the pilot takes the continue: start pressed on every
// other call while it is offered.
std::uint32_t takeContinue(const World&) {
    static int calls = 0;
    static int lastState = JOIN_OUT;
    const int state = playSession.joinStates[0];
    if (lastState == JOIN_CONTINUE_OFFERED && state == JOIN_PLAYING) pilotReport.continues += 1;
    lastState = state;
    if (state != JOIN_CONTINUE_OFFERED) return 0;
    calls += 1;
    return calls % 2 == 0 ? static_cast<std::uint32_t>(inputRecords[0].startMask) : 0;
}

}  // namespace

const StagePilotReport& stagePilotReport() { return pilotReport; }

std::uint32_t stagePilotWord(const World& w) {
    notePilotPhase(w);
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) {
        noteTimeAttackPilotRun(w);
        const std::uint32_t gesture = timeAttackPilotGesture(w);
        if (gesture != 0) return gesture;
        if (timeAttackResultsRecorded(w)) return 0;
    }
    if (w.scene != inGameScene || !pilotKnowsStage(stageProgress.stageNumber)) {
        forgetWreck();
        return 0;
    }
    const std::uint32_t continueWord = takeContinue(w);
    if (playSession.joinStates[0] != JOIN_PLAYING) {
        forgetWreck();
        return continueWord;
    }
    int taken = -1;  // the pilot keeps no account of the sub-items
    noteWreckEnd(&w.ship1, taken);
    watchWreck();
    return flyStage(w);
}
