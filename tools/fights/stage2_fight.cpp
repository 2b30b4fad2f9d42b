// The stage-2 boss at the boss section's falling scroll in an empty stage 2:
// the ship stays under the body, lock-on volleys held a while of every few
// seconds, and flies into the wreck's star once the boss is down.
#include <ostream>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "stages/stages.hpp"
#include "tools/fights/fight_kit.hpp"
#include "tools/fights/fight_list.hpp"

namespace {

// The stage-2 boss's body while it can be hit, else null.
const CMover* stage2BossBody() {
    for (const auto& e : world.bossPool.records)
        if (e.state == MOVER_LIVE && e.images == bossMainSlots && e.noCollision == 0) return &e;
    return nullptr;
}

void stage2FightStage(StageContext& stage) {
    const int f = stage.frame;
    BossFightReport& report = fightReport();
    spawnFightBoss(stage, spawnPendingStage2Boss, true);
    keepFighting();
    // Under the body, swaying a little.
    const CMover* body = stage2BossBody();
    static const double SWAY[4] = {60, 60, 0, -60};
    flyUnder(body != nullptr ? body->x + SWAY[(f / 40) % 4] : 360, f);
    for (const CEnemy& e : world.bossPool.records) {
        if (e.state != MOVER_LIVE || e.images != bossMainSlots) continue;
        if (e.onUpdate == stage2BossPhase2Entry && report.phaseFrames[0] < 0) report.phaseFrames[0] = f;
        if (e.onUpdate == stage2BossPhase3Entry && report.phaseFrames[1] < 0) report.phaseFrames[1] = f;
    }
    noteFightProgress(stage);
    report.segmentsLost = stage2BossLossTotal();
}

void startStage2Fight(World& w, int, bool) {
    stageProgress.stageNumber = 2;
    // The boss section's scroll, falling as the boss comes.
    w.stage.scroll = STAGE2_BOSS_SCROLL;
    w.stage.scrollSpeed = -1.0;
    stage2BossState = Stage2BossState{};
    loadStage2BossImages();
    loadBossGaugeImages();
    w.screen = stage2FightStage;
}

void describeStage2Fight(std::ostream& out, const BossFightReport& r) {
    out << "stage-2 boss at " << r.spawnFrame << ", phase 2 " << r.phaseFrames[0] << ", phase 3 "
        << r.phaseFrames[1] << ", kill frame " << r.killFrame << ", clear frame " << r.clearFrame
        << ", segments lost " << r.segmentsLost << "; score " << r.score << ", items " << r.items << ", wreck "
        << r.wreckTaken << ", draws " << r.draws;
}

// BOOST and ORIGINAL to the stage clear (their last phase times out),
// UNLIMITED into its third phase; TIME ATTACK never meets it (no hit
// points: the first hit kills it).
const char* stage2FightVerdict(const BossFightReport& r, int mode, bool) {
    if (mode != 2 && (r.killFrame < 0 || r.clearFrame < 0)) return "the boss never went down, or the stage never cleared";
    return nullptr;
}

}  // namespace

extern const BossFight stage2Fight = {"stage2", {15000, 15500, 12500, 1500}, startStage2Fight, describeStage2Fight,
                                      stage2FightVerdict};
