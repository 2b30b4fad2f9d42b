// The stage-5 mid-boss in an empty stage 5, rising from below as the stage
// script brings it: the ship stays under the body, the shot held (with
// holdFire it never fires or breaks, and the boss escapes once its counter
// runs out). Stage 5 never seeds the generator again, so the fight's script
// seeds it on its first frame; the spawn is asked for there and retried
// while the pool has no room.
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

// The records of the fight as the spawn left them, and each one's update
// as last seen; the kills are numbered by Stage5MidBossKill.
struct Stage5MidRecords {
    CMover* body = nullptr;
    CMover* cannons[2] = {};  // right (slot 1), left
    MoverCallback last[3] = {};
    long long scoreBefore = 0;
} mid;

void findStage5MidRecords() {
    for (CEnemy& e : world.largeEnemyPool) {
        if (e.state != MOVER_LIVE) continue;
        if (e.onUpdate == updateStage5MidBoss) mid.body = &e;
    }
    for (CEnemy& e : world.largeEnemyPool) {
        if (e.state != MOVER_LIVE || e.onUpdate != updateStage5MidBossMiniCannon || e.parent != mid.body) continue;
        mid.cannons[e.frictionX > 0 ? 0 : 1] = &e;
    }
    CMover* records[3] = {mid.cannons[0], mid.cannons[1], mid.body};
    for (int i = 0; i < 3; ++i) mid.last[i] = records[i] != nullptr ? records[i]->onUpdate : nullptr;
}

void noteKill(int record, int f) {
    BossFightReport& r = fightReport();
    if (r.killCount >= 3) return;
    r.kills[r.killCount++] = {record, f, r.score - mid.scoreBefore};
}

// What the last frame changed: the body's phases, its kill or escape and
// the cannons' falls (partsBroken counts those shot down, paying).
// phaseFrames[0] is the phase change, phaseFrames[1] the second phase's
// start.

void noteStage5MidFight(int f) {
    BossFightReport& r = fightReport();
    CMover* records[3] = {mid.cannons[0], mid.cannons[1], mid.body};
    for (int i = 0; i < 3; ++i) {
        CMover* m = records[i];
        if (m == nullptr || m->onUpdate == mid.last[i]) continue;
        mid.last[i] = m->onUpdate;
        if (i < KILL_STAGE5_MID_BODY) {
            if (m->onUpdate == updateStage5MidBossMiniCannonWreck) {
                noteKill(i, f);
                if (m->killScore != 0) r.partsBroken += 1;
            }
            continue;
        }
        if (m->onUpdate == updateStage5MidBossStunned && r.phaseFrames[0] < 0) {
            r.phaseFrames[0] = f;
            r.phasePaid[0] = r.score - mid.scoreBefore;
        }
        if (m->onUpdate == updateStage5MidBoss && m->pattern >= STAGE5_MID_SECOND_PHASE && r.phaseFrames[1] < 0)
            r.phaseFrames[1] = f;
        if (m->onUpdate == stage5MidBossEscape) r.escapeFrame = f;
        if (m->onUpdate == stage5MidBossDeathUpdate) {
            r.killFrame = f;
            noteKill(i, f);
        }
    }
}

// Under the body: its hit box and lock points take the shots; the mini
// cannons at its corners go down with it, unpaid.
const CMover* stage5MidTarget() {
    if (mid.body == nullptr || mid.body->state != MOVER_LIVE) return nullptr;
    return mid.body;
}

void stage5MidFightStage(StageContext& stage) {
    const int f = stage.frame;
    BossFightReport& report = fightReport();
    if (spawnFightBoss(stage, spawnPendingStage5MidBoss, false)) {
        findStage5MidRecords();
    }
    keepFighting();
    report.score = scoreValue(runningResult.score);
    noteStage5MidFight(f);
    mid.scoreBefore = report.score;
    const CMover* target = stage5MidTarget();
    flyUnder(target != nullptr ? target->x : 360, f, holdsFire);
    noteMidBossFightEnd(stage);
}

void startStage5MidFight(World& w, int, bool holdFire) {
    stageProgress.stageNumber = 5;
    loadStage5MidBossImages();
    loadBossGaugeImages();
    mid = Stage5MidRecords{};
    holdsFire = holdFire;
    w.screen = stage5MidFightStage;
}

void describeStage5MidFight(std::ostream& out, const BossFightReport& r) {
    static const char* const KILLED[3] = {"right cannon", "left cannon", "body"};
    out << "stage-5 mid-boss at " << r.spawnFrame << ", phase change " << r.phaseFrames[0] << " (+" << r.phasePaid[0]
        << "), second phase " << r.phaseFrames[1] << ", escape " << r.escapeFrame << ", kill frame " << r.killFrame
        << ", end " << r.endFrame << "; kills:";
    for (int i = 0; i < r.killCount; ++i)
        out << " " << KILLED[r.kills[i].record] << " " << r.kills[i].frame << " (+" << r.kills[i].paid << ")";
    out << "; cannons shot down " << r.partsBroken << "; score " << r.score << ", items " << r.items << ", wreck "
        << r.wreckTaken << ", draws " << r.draws;
}

// The body through its phase change and second phase to its death run
// before the escape, the mini cannons going down before it or with it (in
// TIME ATTACK the body has no hit points: its cannons fall at once and the
// first hit kills it); held fire, the boss escapes whole.
const char* stage5MidFightVerdict(const BossFightReport& r, int mode, bool holdFire) {
    if (holdFire) return r.escapeFrame >= 0 && r.killCount == 0 ? nullptr : "the boss did not escape whole";
    if (r.killFrame < 0 || r.escapeFrame >= 0) return "the body never went down";
    if (r.killCount != 3 || r.kills[2].record != KILL_STAGE5_MID_BODY) return "the mini cannons outlived the body";
    if (mode == 3) return nullptr;
    if (r.phaseFrames[0] < 0 || r.phaseFrames[1] < r.phaseFrames[0]) return "the body skipped its phase change";
    return nullptr;
}

}  // namespace

extern const BossFight stage5MidFight = {"stage5mid", {9500, 8600, 10700, 1500}, startStage5MidFight,
                                         describeStage5MidFight, stage5MidFightVerdict};
