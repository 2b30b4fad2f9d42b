/*
 * Holds the one report that the fights' scripts fill, and plays player 1 for them. Each frame a
 * script seeds or spawns, tops up the ships, steers, and copies the game's state into the report.
 * Frame fields keep their first value, so they must be back at -1 before a fight starts.
 */
#include "tools/fights/fight_kit.hpp"

#include "core/input/input.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "tools/autopilot/autopilot.hpp"

namespace {
BossFightReport report;
}  // namespace

BossFightReport& fightReport() { return report; }

const BossFightReport& bossFightReport() { return report; }

void seedFight(const StageContext& stage) {
    if (stage.frame != 0) return;
    seedRandom(FIGHT_SEED);
    randomGenerator.drawCount = 0;
}

bool spawnFightBoss(StageContext& stage, void (*spawnPending)(StageContext&), bool bossPhase) {
    seedFight(stage);
    if (stage.frame == 0) {
        stage.bossSpawnRetry = 1;
        if (bossPhase) stage.phase = PHASE_BOSS;
    }
    // A zero flag means the boss already came, so later frames stop here and its spawn frame
    // stays.
    if (stage.bossSpawnRetry == 0) return false;
    spawnPending(stage);
    if (stage.bossSpawnRetry != 0) return false;
    report.spawnFrame = stage.frame;
    return true;
}

void keepFighting() {
    playSession.playerStock[0] = 9;
    noteWreckEnd(&world.ship1, report.wreckTaken);
    watchWreck();
}

void noteFightProgress(const StageContext& stage) {
    if (report.killFrame < 0 && stage.phase == PHASE_BOSS_DOWN) report.killFrame = stage.frame;
    if (report.clearFrame < 0 && stage.phase == PHASE_STAGE_CLEAR) report.clearFrame = stage.frame;
    report.score = scoreValue(runningResult.score);
    report.items = scoreCounters.itemCounters[1];
    report.draws = randomGenerator.drawCount;
}

void noteMidBossFightEnd(const StageContext& stage) {
    // Without the spawn check, play before the boss comes would count as the end.
    if (report.spawnFrame >= 0 && report.endFrame < 0 && stage.phase == PHASE_PLAY) report.endFrame = stage.frame;
    report.items = scoreCounters.itemCounters[1];
    report.draws = randomGenerator.drawCount;
}

void flyUnder(double x, int frame, bool holdFire, double y) {
    InputRecord& in = inputRecords[0];
    // Assigned rather than or-ed, which drops last frame's buttons.
    in.current = holdFire ? 0 : static_cast<std::uint32_t>(in.playButton1);
    const CMyShip* ship = &world.ship1;
    if (steerToWreckStar(in, ship)) return;
    pressToward(in, ship, x, y);
    if (holdFire) return;
    // Frames 0 to 89 hold the lock, 90 to 239 release it, and 240 holds again.
    if (frame % 240 < 90) in.current |= static_cast<std::uint32_t>(in.playButton2);
    // Even frames only, so the button is up between presses.
    if (breakMeter.breakGauge == BREAK_GAUGE_FULL && frame % 2 == 0)
        in.current |= static_cast<std::uint32_t>(in.playButton3);
}
