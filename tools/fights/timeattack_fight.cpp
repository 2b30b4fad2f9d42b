// The time-attack boss in the loop section of an empty time-attack stage
// from script frame 9190, as that frame finds the section (the scroll past
// every train, the pan past every ship of the section): the section's own
// script spawns the boss at frame 9200 and ends the run at 11400 unless the
// boss goes down first. The ship stays under the body, swaying a little,
// the shot held (with holdFire it never fires or breaks). The stage runs as
// stage 1, with the ship in the double break the stage's first frame
// leaves it in; the fight's first frame seeds the generator.
//
// The boss's fall installs the finish script as the screen; the fight's
// script runs it in its place, to go on flying and noting.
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

constexpr int FIGHT_FROM_FRAME = TIME_ATTACK_BOSS_FRAME - 10;
bool holdsFire = false;
bool finishing = false;

void timeAttackFightStage(StageContext& stage);

CMover* liveBossRecord(MoverCallback update) {
    for (CEnemy& e : world.largeEnemyPool.records)
        if (e.state == MOVER_LIVE && e.onUpdate == update) return &e;
    return nullptr;
}

// The boss's own destruction, then the fight's script back as the screen.
void timeAttackBossDestroyedInFight(CMover* boss) {
    timeAttackBossDestroyed(boss);
    if (world.screen != timeAttackFinishScript) return;
    world.screen = timeAttackFightStage;
    finishing = true;
    BossFightReport& report = fightReport();
    if (report.killFrame < 0) report.killFrame = world.stage.frame;
}

void timeAttackFightStage(StageContext& stage) {
    const int f = stage.frame;
    BossFightReport& report = fightReport();
    if (f == FIGHT_FROM_FRAME) {
        seedRandom(FIGHT_SEED);
        randomGenerator.drawCount = 0;
    }
    keepFighting();
    const CMover* body = liveBossRecord(updateTimeAttackBoss);
    static const double SWAY[4] = {30, 30, 0, -30};
    flyUnder(body != nullptr ? body->x + SWAY[(f / 40) % 4] : 360, f, holdsFire, 440);
    if (finishing) timeAttackFinishScript(stage);
    else timeAttackLoopScript(stage);
    CMover* boss = liveBossRecord(updateTimeAttackBoss);
    if (boss != nullptr && report.spawnFrame < 0) {
        report.spawnFrame = f;
        boss->onHit = timeAttackBossDestroyedInFight;
    }
    // phaseFrames[0]: the frame from which the boss can no longer be hit,
    // made so by its own update of the frame before.
    if (boss != nullptr && report.phaseFrames[0] < 0 && boss->noCollision == 1 && boss->age > 1)
        report.phaseFrames[0] = f - 1;
    noteFightProgress(stage);
}

void startTimeAttackFight(World& w, int, bool holdFire) {
    stageProgress.stageNumber = 1;
    w.ship1.breakState = DOUBLE_BREAK_ON;
    loadTimeAttackBossImages();
    loadBossGaugeImages();
    forgetStageAssetGroup();
    w.stage.frame = FIGHT_FROM_FRAME;
    w.stage.scroll = 50000;
    w.stage.scrollSpeed = 10;
    w.stage.panOffsetA = 20000;
    w.stage.panSpeedA = -4;
    holdsFire = holdFire;
    finishing = false;
    w.screen = timeAttackFightStage;
}

void describeTimeAttackFight(std::ostream& out, const BossFightReport& r) {
    out << "time-attack boss at " << r.spawnFrame << ", kill frame " << r.killFrame << ", untouchable from "
        << r.phaseFrames[0] << ", clear frame " << r.clearFrame << "; score " << r.score << ", items " << r.items
        << ", draws " << r.draws;
}

// The run ends in its clear in every mode: by the clock at 11400 with the
// boss up (made untouchable at 11099 first), or 600 frames after its fall.
const char* timeAttackFightVerdict(const BossFightReport& r, int, bool holdFire) {
    if (r.spawnFrame != TIME_ATTACK_BOSS_FRAME) return "the boss did not come at its frame";
    if (r.clearFrame < 0) return "the run never cleared";
    if (holdFire && r.killFrame >= 0) return "the boss went down unshot";
    if (r.killFrame >= 0) return r.clearFrame == r.killFrame + TIME_ATTACK_FINISH_FRAMES ? nullptr : "the finish ran late";
    if (r.phaseFrames[0] != TIME_ATTACK_BOSS_CEASE_FRAME || r.clearFrame != TIME_ATTACK_CLEAR_FRAME)
        return "the boss kept its guard, or the clock ran wrong";
    return nullptr;
}

}  // namespace

// Passes per mode: from frame 9190 past the clear of the run at 11400.
extern const BossFight timeAttackFight = {"timeattack", {3000, 3000, 3000, 3000}, startTimeAttackFight,
                                          describeTimeAttackFight, timeAttackFightVerdict};
