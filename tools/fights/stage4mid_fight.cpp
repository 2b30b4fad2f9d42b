// The stage-4 mid-boss in an empty stage 4, coming down from above as the
// stage brings it: the ship stays under the hull, the shot held, lock-on
// volleys held a while of every few seconds (with holdFire it never fires
// or breaks, and the hull escapes). The script asks for the spawn on its
// first frame and the spawn is retried while largeEnemyPool has no room.
#include <ostream>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/scoring/scoring.hpp"
#include "stages/stages.hpp"
#include "tools/fights/fight_kit.hpp"
#include "tools/fights/fight_list.hpp"

namespace {

bool holdsFire = false;

// The fight's records, as the spawn left them.
struct Stage4MidRecords {
    CMover* hull = nullptr;
    CMover* lasers[2] = {};
    bool lasersLive[2] = {};
    MoverCallback last = nullptr;  // the hull's update as last seen
    long long scoreBefore = 0;
} mid;

void findHull() {
    for (CEnemy& e : world.largeEnemyPool)
        if (e.state == MOVER_LIVE && e.onUpdate == updateStage4MidBoss) mid.hull = &e;
    if (mid.hull == nullptr) return;
    mid.last = mid.hull->onUpdate;
    for (int i = 0; i < 2; ++i) {
        mid.lasers[i] = mid.hull->children[STAGE4_MID_LASER_FIRST_SLOT + i];
        mid.lasersLive[i] = mid.lasers[i] != nullptr;
    }
}

void notePayment(Stage4MidBossKill record, int f) {
    BossFightReport& r = fightReport();
    if (r.killCount >= 16) return;
    r.kills[r.killCount++] = {record, f, r.score - mid.scoreBefore};
}

// What the last frame changed: the hull's phases, the laser cannons shot
// down (not those the hull took with it) and the payments.
void noteStage4MidFight(int f) {
    BossFightReport& report = fightReport();
    CMover* h = mid.hull;
    if (h == nullptr) return;
    for (int i = 0; i < 2; ++i) {
        if (!mid.lasersLive[i] || mid.lasers[i]->state == MOVER_LIVE) continue;
        mid.lasersLive[i] = false;
        if (h->state == MOVER_LIVE && h->hp > 0) notePayment(STAGE4_MID_KILL_LASER_CANNON, f);
    }
    if (h->state != MOVER_LIVE || h->onUpdate == mid.last) return;
    mid.last = h->onUpdate;
    if (h->onUpdate == stage4MidBossPhase2Entry) report.phaseFrames[0] = f;
    if (h->onUpdate == updateStage4MidBossStunned) notePayment(STAGE4_MID_KILL_SHELL, f);
    if (h->onUpdate == updateStage4MidBoss && h->frame == 0) report.phaseFrames[1] = f;
    if (h->onUpdate == stage4MidBossEscape) report.escapeFrame = f;
    if (h->onUpdate == stage4MidBossDeathUpdate) {
        report.killFrame = f;
        notePayment(STAGE4_MID_KILL_HULL, f);
    }
}

void stage4MidFightStage(StageContext& stage) {
    const int f = stage.frame;
    BossFightReport& report = fightReport();
    if (spawnFightBoss(stage, spawnPendingStage4MidBoss, false)) {
        findHull();
    }
    keepFighting();
    report.score = scoreValue(runningResult.score);
    noteStage4MidFight(f);
    mid.scoreBefore = report.score;
    const CMover* h = mid.hull;
    flyUnder(h != nullptr && h->state == MOVER_LIVE ? h->x : 360, f, holdsFire);
    noteMidBossFightEnd(stage);
}

void startStage4MidFight(World& w, int, bool holdFire) {
    stageProgress.stageNumber = 4;
    loadStage4MidBossImages();
    loadBossGaugeImages();
    // The hull's end loads the rest of the stage whatever ran before.
    forgetStageAssetGroup();
    mid = Stage4MidRecords{};
    holdsFire = holdFire;
    w.screen = stage4MidFightStage;
}

void describeStage4MidFight(std::ostream& out, const BossFightReport& r) {
    static const char* const PAID[3] = {"shell", "laser cannon", "hull"};
    out << "stage-4 mid-boss at " << r.spawnFrame << ", shell broken " << r.phaseFrames[0] << ", phase 2 "
        << r.phaseFrames[1] << ", escape " << r.escapeFrame << ", kill frame " << r.killFrame << ", end "
        << r.endFrame << "; paid:";
    for (int i = 0; i < r.killCount; ++i)
        out << " " << PAID[r.kills[i].record] << " " << r.kills[i].frame << " (+" << r.kills[i].paid << ")";
    out << "; score " << r.score << ", items " << r.items << ", wreck " << r.wreckTaken << ", draws " << r.draws;
}

// The shell breaks and the hull goes down before its escape, with its
// wreck taken; in TIME ATTACK, where the hull has no hit points, the first
// hit kills it before any phase change. Held fire, the hull escapes whole.
const char* stage4MidFightVerdict(const BossFightReport& r, int mode, bool holdFire) {
    if (holdFire) return r.escapeFrame >= 0 && r.phaseFrames[0] < 0 && r.killFrame < 0 ? nullptr : "the hull did not escape whole";
    if (r.killFrame < 0 || r.escapeFrame >= 0 || r.endFrame < 0) return "the hull did not go down before its escape";
    if (mode != 3 && (r.phaseFrames[0] < 0 || r.phaseFrames[1] < 0)) return "the shell never broke";
    if (r.wreckTaken < 0) return "the wreck was not taken";
    return nullptr;
}

}  // namespace

// Passes per mode: the fights end with the wreck.
extern const BossFight stage4MidFight = {"stage4mid", {5900, 7100, 7300, 1300}, startStage4MidFight,
                                         describeStage4MidFight, stage4MidFightVerdict};
