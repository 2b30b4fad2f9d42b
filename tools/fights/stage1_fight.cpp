// The stage-1 boss in an empty stage 1: the ship weaves under the boss, a
// lock-on volley every few seconds; once the boss is down it flies into
// the wreck's star sub-item. The boss is spawned on the script's first
// frame (and on each later frame while its pool has no record).
#include <ostream>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "tools/fights/fight_kit.hpp"
#include "tools/fights/fight_list.hpp"

namespace {

bool bossSpawned = false;

void stage1FightStage(StageContext& stage) {
    const int f = stage.frame;
    seedFight(stage);
    if (!bossSpawned) bossSpawned = spawnStage1Boss(stage.panOffsetB + 362, 260);
    keepFighting();
    // Under the boss, swaying a little.
    const CMover* boss = &world.largeEnemyPool.records[0];
    static const double SWAY[4] = {95, 95, 0, -90};
    flyUnder(boss->state == MOVER_LIVE ? boss->x + SWAY[(f / 40) % 4] : 360, f);
    noteFightProgress(stage);
    BossFightReport& r = fightReport();
    r.partsBroken = stage1BossState.partsBrokenCounter;
    if (r.firstBreakFrame < 0 && r.partsBroken > 0) r.firstBreakFrame = f;
}

void startStage1Fight(World& w, int, bool) {
    bossSpawned = false;
    loadStage1BossImages();
    loadBossGaugeImages();
    w.screen = stage1FightStage;
}

void describeStage1Fight(std::ostream& out, const BossFightReport& r) {
    out << "kill frame " << r.killFrame << ", score " << r.score << ", items " << r.items << ", wreck "
        << r.wreckTaken << ", clear frame " << r.clearFrame << ", draws " << r.draws << ", parts broken "
        << r.partsBroken << " (first at " << r.firstBreakFrame << ")";
}

// BOOST and TIME ATTACK kill the boss, the others outlast it: every mode
// ends in the stage clear.
const char* stage1FightVerdict(const BossFightReport& r, int, bool) {
    if (r.killFrame < 0 || r.clearFrame < 0) return "the boss never went down, or the stage never cleared";
    return nullptr;
}

}  // namespace

// Passes per mode past the stage clear: the death run's slow motion takes
// several passes a frame.
extern const BossFight stage1Fight = {"stage1", {8000, 9000, 9000, 6500}, startStage1Fight, describeStage1Fight,
                                      stage1FightVerdict};
