// The pilot in a time-attack run: its marks (the mid-boss and boss by their
// updates, since neither sets the stage phase on its death; the clear, the
// grade the results gave, the quick restarts and a give-up), the gestures
// asked of it, and its target in the boss fight.
#include <cstdint>

#include "bosses/bosses.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"
#include "tools/pilot/pilot.hpp"
#include "tools/pilot/pilot_kit.hpp"

namespace {

// The recording stops when the results hand over to the game-over scene
// (age 601): a change of input a frame before that is still recorded.
constexpr int RESULTS_LAST_RECORDED_AGE = 599;
// The age of the results at which the play rank shows.
constexpr int RESULTS_GRADE_AGE = 260;

TimeAttackPilotRun run;
int restartFrame = 0;
int giveUpFrame = 0;
bool restarted = false;
bool wasRestarting = false;

template <typename P>
const CMover* liveWith(const P& pool, MoverCallback update) {
    for (const auto& r : pool.records)
        if (r.state == MOVER_LIVE && r.onUpdate == update) return &r;
    return nullptr;
}

}  // namespace

void noteTimeAttackPilotRun(const World& w) {
    const int frame = replayState.replayFrame;
    if (w.scene == gameOverScene && run.clearFrame < 0) run.gaveUp = true;
    if (w.scene != inGameScene) return;
    if (run.midBossFrame < 0 && liveWith(w.largeEnemyPool, updateTimeAttackMidBoss)) run.midBossFrame = frame;
    if (run.midBossDownFrame < 0 && liveWith(w.largeEnemyPool, updateTimeAttackMidBossDeath))
        run.midBossDownFrame = frame;
    if (run.bossFrame < 0 && liveWith(w.largeEnemyPool, updateTimeAttackBoss)) run.bossFrame = frame;
    if (run.bossDownFrame < 0 && liveWith(w.largeEnemyPool, updateTimeAttackBossDeath)) run.bossDownFrame = frame;
    if (run.clearFrame < 0 && w.stage.phase == PHASE_STAGE_CLEAR) run.clearFrame = frame;
    bool restarting = false;
    for (const auto& c : w.uiTaskPool.records) {
        if (c.state != MOVER_LIVE) continue;
        if (isTimeAttackRunController(&c) && c.frictionX == TIME_ATTACK_RESTART_RUNNING) restarting = true;
        if (c.onUpdate == runTimeAttackResults && c.age == RESULTS_GRADE_AGE) {
            run.score = scoreValue(runningResult.score);
            run.grade = timeAttackRankGrade();
        }
    }
    if (wasRestarting && !restarting) {
        // The run begins again: the marks are the new attempt's.
        const int restarts = run.restarts + 1;
        run = TimeAttackPilotRun{};
        run.restarts = restarts;
    }
    wasRestarting = restarting;
}

std::uint32_t timeAttackPilotGesture(const World& w) {
    if (w.scene != inGameScene) return 0;
    const InputRecord& in = inputRecords[0];
    const auto buttons = static_cast<std::uint32_t>(in.startMask | in.playButton1 | in.playButton2 | in.playButton3);
    if (restartFrame > 0 && !restarted && w.stage.frame == restartFrame) {
        restarted = true;
        return buttons;
    }
    if (giveUpFrame > 0 && w.stage.frame >= giveUpFrame) return buttons | INPUT_DOWN;
    return 0;
}

bool timeAttackResultsRecorded(const World& w) {
    const CMover* results = liveWith(w.uiTaskPool, runTimeAttackResults);
    return results != nullptr && results->age >= RESULTS_LAST_RECORDED_AGE;
}

const CMover* timeAttackBossTarget(const World& w) { return liveWith(w.largeEnemyPool, updateTimeAttackBoss); }

void setStagePilotTimeAttackGestures(int restartAt, int giveUpAt) {
    restartFrame = restartAt;
    giveUpFrame = giveUpAt;
}

const TimeAttackPilotRun& timeAttackPilotRun() { return run; }
