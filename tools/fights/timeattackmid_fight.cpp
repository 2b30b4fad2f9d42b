// The time-attack mid-boss in an empty time-attack stage at the scroll of
// the intermission that brings it: its spawn asked for on script frame 10
// and retried while the pool has no room. The ship stays under the body,
// swaying a little, the shot held, and takes the wreck's star (with
// holdFire it never fires or breaks, and the boss, which has no time limit,
// stays). The stage runs as stage 1, with the ship in the double break the
// stage's first frame leaves it in.
#include <ostream>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"
#include "tools/fights/fight_kit.hpp"
#include "tools/fights/fight_list.hpp"

namespace {

constexpr double INTERMISSION_SCROLL = 15000;
constexpr double INTERMISSION_SCROLL_SPEED = 5.98;
constexpr int SPAWN_FRAME = 10;
bool holdsFire = false;

const CMover* liveMidBossRecord(MoverCallback update) {
    for (const CEnemy& e : world.largeEnemyPool.records)
        if (e.state == MOVER_LIVE && e.onUpdate == update) return &e;
    return nullptr;
}

void timeAttackMidFightStage(StageContext& stage) {
    const int f = stage.frame;
    BossFightReport& report = fightReport();
    seedFight(stage);
    if (f == SPAWN_FRAME) stage.bossSpawnRetry = 1;
    if (stage.bossSpawnRetry != 0) {
        spawnPendingTimeAttackMidBoss(stage);
        if (stage.bossSpawnRetry == 0) report.spawnFrame = f;
    }
    keepFighting();
    const CMover* body = liveMidBossRecord(updateTimeAttackMidBoss);
    const bool dying = liveMidBossRecord(updateTimeAttackMidBossDeath) != nullptr;
    if (report.killFrame < 0 && dying) report.killFrame = f;
    if (report.killFrame >= 0 && report.endFrame < 0 && !dying) report.endFrame = f;
    static const double SWAY[4] = {30, 30, 0, -30};
    flyUnder(body != nullptr ? body->x + SWAY[(f / 40) % 4] : 360, f, holdsFire, 440);
    noteFightProgress(stage);
}

void startTimeAttackMidFight(World& w, int, bool holdFire) {
    stageProgress.stageNumber = 1;
    w.ship1.breakState = DOUBLE_BREAK_ON;
    loadTimeAttackMidBossImages();
    loadBossGaugeImages();
    // The spawn loads the boss's area group whatever ran before.
    forgetStageAssetGroup();
    w.stage.scroll = INTERMISSION_SCROLL;
    w.stage.scrollSpeed = INTERMISSION_SCROLL_SPEED;
    holdsFire = holdFire;
    w.screen = timeAttackMidFightStage;
}

void describeTimeAttackMidFight(std::ostream& out, const BossFightReport& r) {
    out << "time-attack mid-boss at " << r.spawnFrame << ", kill frame " << r.killFrame << ", end " << r.endFrame
        << "; score " << r.score << ", items " << r.items << ", wreck " << r.wreckTaken << ", draws " << r.draws;
}

// Down and burnt out to its wreck in every mode; held fire, still there.
const char* timeAttackMidFightVerdict(const BossFightReport& r, int, bool holdFire) {
    if (r.spawnFrame < 0) return "the mid-boss never came";
    if (holdFire) return r.killFrame < 0 ? nullptr : "the mid-boss went down unshot";
    if (r.killFrame < 0 || r.endFrame < 0) return "the mid-boss never went down, or never burnt out";
    return nullptr;
}

}  // namespace

// Passes per mode: the fights end with the wreck.
extern const BossFight timeAttackMidFight = {"timeattackmid", {3200, 3200, 3200, 3200}, startTimeAttackMidFight,
                                             describeTimeAttackMidFight, timeAttackMidFightVerdict};
