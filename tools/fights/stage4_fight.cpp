// The stage-4 boss in an empty stage 4, called in as the boss section
// calls it: the ship sits under the body, swaying over its wings while
// they last, lock-on volleys held a while of every few seconds, and flies
// into the wreck's star once the boss is down.
#include <ostream>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/world/world.hpp"
#include "stages/stages.hpp"
#include "tools/fights/fight_kit.hpp"
#include "tools/fights/fight_list.hpp"

namespace {

const CMover* stage4BossBody() {
    for (const auto& e : world.smallEnemyPool.records)
        if (e.state == MOVER_LIVE && e.images == stage04BossMain01Slots) return &e;
    return nullptr;
}

void stage4FightStage(StageContext& stage) {
    const int f = stage.frame;
    BossFightReport& report = fightReport();
    spawnFightBoss(stage, spawnPendingStage4Boss, true);
    keepFighting();
    const CMover* body = stage4BossBody();
    static const double SWAY[4] = {0, 90, 0, -90};
    flyUnder(body != nullptr ? body->x + SWAY[(f / 60) % 4] : 360, f);
    if (body != nullptr) {
        if (body->onUpdate == stage4BossPhase2Entry && report.phaseFrames[0] < 0) report.phaseFrames[0] = f;
        if (body->onUpdate == stage4BossPhase3Entry && report.phaseFrames[1] < 0) report.phaseFrames[1] = f;
    }
    noteFightProgress(stage);
    report.partsBroken = stage4ReloadKills;
}

void startStage4Fight(World& w, int, bool) {
    stageProgress.stageNumber = 4;
    stage4BossState = Stage4BossState{};
    loadStage4BossImages();
    loadBossGaugeImages();
    w.screen = stage4FightStage;
}

void describeStage4Fight(std::ostream& out, const BossFightReport& r) {
    out << "stage-4 boss at " << r.spawnFrame << ", phase 2 " << r.phaseFrames[0] << ", phase 3 "
        << r.phaseFrames[1] << ", kill frame " << r.killFrame << ", clear frame " << r.clearFrame
        << ", reload turrets destroyed " << r.partsBroken << "; score " << r.score << ", items " << r.items
        << ", wreck " << r.wreckTaken << ", draws " << r.draws;
}

// Every mode that meets the boss to the stage clear, through both its
// phases (the last one's time-out destroys it); TIME ATTACK never meets it
// (no hit points: the first hit kills it).
const char* stage4FightVerdict(const BossFightReport& r, int mode, bool) {
    if (mode == 3) return nullptr;
    if (r.phaseFrames[0] < 0 || r.phaseFrames[1] < 0) return "the boss never reached its third phase";
    if (r.killFrame < 0 || r.clearFrame < 0) return "the boss never went down, or the stage never cleared";
    return nullptr;
}

}  // namespace

extern const BossFight stage4Fight = {"stage4", {15100, 19300, 20800, 1500}, startStage4Fight, describeStage4Fight,
                                      stage4FightVerdict};
