// The stage-2 mid-boss in an empty stage 2 at the scroll where it comes: the
// ship stays under the gatling, then under the right pod, the left pod and
// the body in turn, the shot held (with holdFire it never fires or breaks,
// and the boss escapes). The script asks for the spawn on its first frame
// and the spawn is retried while the 8-record pool has no room.
#include <ostream>

#include "assets/groups/groups.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/scoring/scoring.hpp"
#include "stages/stages.hpp"
#include "tools/fights/fight_kit.hpp"
#include "tools/fights/fight_list.hpp"

namespace {

constexpr double MID_BOSS_SCROLL = 3850;
bool holdsFire = false;

// The fight's records, as the spawn left them.
struct MidBossRecords {
    CMover* body = nullptr;
    CMover* gatling = nullptr;
    CMover* rightPod = nullptr;
    CMover* leftPod = nullptr;
    MoverCallback last[4] = {};  // each one's update as last seen
    long long scoreBefore = 0;
} mid;

void findMidBossRecords() {
    for (CEnemy& e : world.bossPool) {
        if (e.state != MOVER_LIVE) continue;
        if (e.onUpdate == updateStage2MidBoss) mid.body = &e;
        if (e.onUpdate == updateStage2MidBossGatling) mid.gatling = &e;
        if (e.onUpdate == updateStage2MidBossRightPod) mid.rightPod = &e;
        if (e.onUpdate == updateStage2MidBossLeftPod) mid.leftPod = &e;
    }
    CMover* records[4] = {mid.gatling, mid.rightPod, mid.leftPod, mid.body};
    for (int i = 0; i < 4; ++i) mid.last[i] = records[i] != nullptr ? records[i]->onUpdate : nullptr;
}

void noteMidBossKill(MidBossKill record, int f) {
    BossFightReport& r = fightReport();
    if (r.killCount >= 4) return;
    r.kills[r.killCount++] = {record, f, r.score - mid.scoreBefore};
}

// What the last frame changed: the body's phases and the kills.
void noteMidBossFight(int f) {
    BossFightReport& report = fightReport();
    CMover* records[4] = {mid.gatling, mid.rightPod, mid.leftPod, mid.body};
    static const MoverCallback BROKEN[4] = {updateStage2MidBossBrokenGatling, updateStage2MidBossBrokenPod,
                                            updateStage2MidBossBrokenPod, stage2MidBossDeathRun};
    for (int i = 0; i < 4; ++i) {
        CMover* r = records[i];
        if (r == nullptr || r->onUpdate == mid.last[i]) continue;
        mid.last[i] = r->onUpdate;
        if (r->onUpdate == BROKEN[i]) noteMidBossKill(static_cast<MidBossKill>(i), f);
        if (i != KILL_BODY) continue;
        if (r->onUpdate == updateStage2MidBossRegrouping) report.regroupFrame = f;
        if (r->onUpdate == updateStage2MidBossNoGatling) report.podsFrame = f;
        if (r->onUpdate == updateStage2MidBossOnePodLeft) report.onePodFrame = f;
        if (r->onUpdate == updateStage2MidBossNoPods) report.noPodsFrame = f;
        if (r->onUpdate == updateStage2MidBossLeaving) report.escapeFrame = f;
        if (r->onUpdate == stage2MidBossDeathRun) report.killFrame = f;
    }
}

// The part the ship sits under: the standing gatling, then the flying right
// pod, the flying left pod, then the body.
const CMover* midBossTarget() {
    if (mid.body == nullptr || mid.body->state != MOVER_LIVE) return nullptr;
    if (mid.gatling != nullptr && mid.gatling->state == MOVER_LIVE && mid.gatling->onUpdate == updateStage2MidBossGatling)
        return mid.gatling;
    if (mid.rightPod != nullptr && mid.rightPod->state == MOVER_LIVE && mid.rightPod->onUpdate == flyStage2MidBossRightPod)
        return mid.rightPod;
    if (mid.leftPod != nullptr && mid.leftPod->state == MOVER_LIVE && mid.leftPod->onUpdate == flyStage2MidBossLeftPod)
        return mid.leftPod;
    return mid.body;
}

void stage2MidFightStage(StageContext& stage) {
    const int f = stage.frame;
    BossFightReport& report = fightReport();
    if (spawnFightBoss(stage, spawnPendingStage2MidBoss, false)) {
        findMidBossRecords();
    }
    keepFighting();
    report.score = scoreValue(runningResult.score);
    noteMidBossFight(f);
    mid.scoreBefore = report.score;
    const CMover* target = midBossTarget();
    flyUnder(target != nullptr ? target->x : 360, f, holdsFire);
    noteMidBossFightEnd(stage);
}

void startStage2MidFight(World& w, int, bool holdFire) {
    stageProgress.stageNumber = 2;
    w.stage.scroll = MID_BOSS_SCROLL;
    loadStage2MidBossImages();
    loadBossGaugeImages();
    // The spawn loads the flying parts' group whatever ran before.
    forgetStageAssetGroup();
    mid = MidBossRecords{};
    holdsFire = holdFire;
    w.screen = stage2MidFightStage;
}

void describeStage2MidFight(std::ostream& out, const BossFightReport& r) {
    static const char* const KILLED[4] = {"gatling", "right pod", "left pod", "body"};
    out << "stage-2 mid-boss at " << r.spawnFrame << ", regroup " << r.regroupFrame << ", pods " << r.podsFrame
        << ", one pod " << r.onePodFrame << ", no pods " << r.noPodsFrame << ", escape " << r.escapeFrame
        << ", kill frame " << r.killFrame << ", end " << r.endFrame << "; kills:";
    for (int i = 0; i < r.killCount; ++i)
        out << " " << KILLED[r.kills[i].record] << " " << r.kills[i].frame << " (+" << r.kills[i].paid << ")";
    out << "; score " << r.score << ", items " << r.items << ", wreck " << r.wreckTaken << ", draws " << r.draws;
}

// The gatling, the right pod, the left pod and the body go down in turn
// before the escape in every mode; held fire, the boss escapes whole.
const char* stage2MidFightVerdict(const BossFightReport& r, int, bool holdFire) {
    if (holdFire) return r.escapeFrame >= 0 && r.killCount == 0 ? nullptr : "the boss did not escape whole";
    if (r.killCount != 4) return "the parts and the body did not go down in turn";
    for (int i = 0; i < 4; ++i)
        if (r.kills[i].record != i) return "the parts and the body did not go down in turn";
    return nullptr;
}

}  // namespace

// Passes per mode: the fights end with the wreck.
extern const BossFight stage2MidFight = {"stage2mid", {6500, 6500, 7000, 5400}, startStage2MidFight,
                                         describeStage2MidFight, stage2MidFightVerdict};
