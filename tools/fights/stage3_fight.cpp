// The stage-3 boss at the boss section's scroll in an empty stage 3: the
// ship stays under the body (under the lowest live turret of the ring in
// the second phase, to shoot it down), lock-on volleys held a while of
// every few seconds, and flies into the wreck's star once the boss is down.
#include <ostream>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "stages/stages.hpp"
#include "tools/fights/fight_kit.hpp"
#include "tools/fights/fight_list.hpp"

namespace {

const CMover* stage3BossBody() {
    for (const auto& e : world.middleEnemyPool.records)
        if (e.state == MOVER_LIVE && e.onHit == stage3BossDestroyed) return &e;
    return nullptr;
}

// The lowest turret of the ring that can be hit, else null.
const CMover* lowestTurret() {
    const CMover* best = nullptr;
    for (const auto& e : world.smallEnemyPool.records)
        if (e.state == MOVER_LIVE && isStage3BossTurret(&e) && e.noCollision == 0 && (best == nullptr || e.y > best->y))
            best = &e;
    return best;
}

void stage3FightStage(StageContext& stage) {
    const int f = stage.frame;
    BossFightReport& report = fightReport();
    spawnFightBoss(stage, [](StageContext& s) { spawnPendingStage3Boss(s); }, true);
    keepFighting();
    const CMover* body = stage3BossBody();
    const CMover* turret = lowestTurret();
    double x = 360;
    if (turret != nullptr) x = turret->x;
    else if (body != nullptr) x = body->x;
    flyUnder(x, f);
    if (body != nullptr) {
        if (body->onUpdate == stage3BossPhase2Entry && report.phaseFrames[0] < 0) report.phaseFrames[0] = f;
        if (body->onUpdate == stage3BossPhase3Entry && report.phaseFrames[1] < 0) report.phaseFrames[1] = f;
        if (body->onUpdate == stage3BossCorePattern && report.phaseFrames[2] < 0) report.phaseFrames[2] = f;
    }
    noteFightProgress(stage);
    report.segmentsLost = stage3BossTurretKills;
}

void startStage3Fight(World& w, int, bool) {
    stageProgress.stageNumber = 3;
    // The boss section's scroll and speed as the boss comes.
    w.stage.scroll = STAGE3_BOSS_SCROLL;
    w.stage.scrollSpeed = 0.7;
    stage3BossState = Stage3BossState{};
    loadStage3BossImages();
    loadStage3BossLoopImages();
    loadBossGaugeImages();
    w.screen = stage3FightStage;
}

void describeStage3Fight(std::ostream& out, const BossFightReport& r) {
    out << "stage-3 boss at " << r.spawnFrame << ", phase 2 " << r.phaseFrames[0] << ", phase 3 " << r.phaseFrames[1]
        << ", core " << r.phaseFrames[2] << ", kill frame " << r.killFrame << ", clear frame " << r.clearFrame
        << ", turrets shot down " << r.segmentsLost << "; score " << r.score << ", items " << r.items << ", wreck "
        << r.wreckTaken << ", draws " << r.draws;
}

// Every game mode but TIME ATTACK to the stage clear, through all three
// phases; TIME ATTACK never meets it (no hit points: the first hit kills it).
const char* stage3FightVerdict(const BossFightReport& r, int mode, bool) {
    if (mode == 3) return nullptr;
    if (r.phaseFrames[0] < 0 || r.phaseFrames[1] < 0) return "the boss never reached its last phase";
    if (r.killFrame < 0 || r.clearFrame < 0) return "the boss never went down, or the stage never cleared";
    return nullptr;
}

}  // namespace

extern const BossFight stage3Fight = {"stage3", {18500, 18000, 19800, 1500}, startStage3Fight, describeStage3Fight,
                                      stage3FightVerdict};
