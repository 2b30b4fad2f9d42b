// The extra boss in an empty arena, started as the stage-5 script's
// extra-boss start does it, by a run without continues: the ship stays under
// the boss, lock-on volleys held a while of every few seconds, through the
// first form, the transformation, the second form's main and final patterns
// and the death run to the stage clear. The second form hands the stage
// script to the arena's second section; the fight keeps its own script and
// notes the frame.
#include <ostream>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/loop/loop.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"
#include "tools/fights/fight_kit.hpp"
#include "tools/fights/fight_list.hpp"

namespace {

struct Watch {
    MoverCallback lastUpdate = nullptr;
};
Watch watch;

// What the last frame changed: the form, its routines and the retreat.
void notePhases(const CMover* boss, int f) {
    BossFightReport& r = fightReport();
    if (boss == nullptr || boss->onUpdate == watch.lastUpdate) return;
    const MoverCallback u = boss->onUpdate;
    watch.lastUpdate = u;
    if (u == extraBossForm2Update && r.phaseFrames[0] < 0) r.phaseFrames[0] = f;
    if (u == extraBossForm2Pattern && r.phaseFrames[1] < 0) r.phaseFrames[1] = f;
    if (u == extraBossFinalPattern && r.phaseFrames[2] < 0) r.phaseFrames[2] = f;
    if (u == extraBossRetreat && r.escapeFrame < 0) r.escapeFrame = f;
}

void extraFightStage(StageContext& stage) {
    const int f = stage.frame;
    BossFightReport& report = fightReport();
    seedFight(stage);
    if (f == 0) {
        stage.phase = PHASE_PLAY;
        spawnExtraBoss(360, 240);
        extraBossWord = 1;
        world.ship1.height = 2000.0;
    }
    const CMover* boss = findExtraBoss();
    if (report.spawnFrame < 0 && boss != nullptr) report.spawnFrame = f;
    if (f == 1) stage.phase = PHASE_BOSS;
    keepFighting();
    static const double SWAY[4] = {50, 50, 0, -50};
    flyUnder(boss != nullptr ? boss->x + SWAY[(f / 40) % 4] : 360, f);
    noteFightProgress(stage);
    notePhases(boss, f);
    if (report.killFrame >= 0 && report.endFrame < 0 && boss == nullptr) report.endFrame = f;
}

// The in-game scene with the fight's script kept in place of the arena's
// second section, which the second form installs.
void extraFightScene(World& w) {
    if (w.screen == stage5ExtraBossSecondFight) {
        BossFightReport& r = fightReport();
        if (r.phaseFrames[3] < 0) r.phaseFrames[3] = w.stage.frame;
        w.screen = extraFightStage;
    }
    inGameScene(w);
}

void startExtraFight(World& w, int, bool) {
    stageProgress.stageNumber = 5;
    w.stage.scroll = 0;
    w.stage.scrollSpeed = 0.2;
    watch = Watch{};
    extraBossWord = 0;
    playSession.continueCount = 0;
    loadFinalBossImages();
    loadStage3BossImages();
    loadBossGaugeImages();
    w.scene = extraFightScene;
    w.screen = extraFightStage;
}

void describeExtraFight(std::ostream& out, const BossFightReport& r) {
    out << "extra boss at " << r.spawnFrame << ", second form " << r.phaseFrames[0] << ", its fight "
        << r.phaseFrames[1] << " (section " << r.phaseFrames[3] << "), final pattern " << r.phaseFrames[2]
        << ", retreat " << r.escapeFrame << ", kill frame " << r.killFrame << ", end " << r.endFrame
        << ", clear frame " << r.clearFrame << "; score " << r.score << ", items " << r.items << ", draws "
        << r.draws;
}

// Every mode that meets the extra boss fights both forms to the final
// pattern and the death run, and the stage clears; TIME ATTACK never meets
// it (no hit points: the first hit takes each form) but clears all the same.
const char* extraFightVerdict(const BossFightReport& r, int mode, bool) {
    if (r.clearFrame < 0) return "the stage never cleared";
    if (mode == GAME_MODE_TIME_ATTACK) return nullptr;
    if (r.phaseFrames[1] < 0) return "the second form never fought";
    if (r.phaseFrames[2] < 0) return "the final pattern never came";
    if (r.killFrame < 0 || r.escapeFrame >= 0) return "the second form never went down, or it retreated";
    return nullptr;
}

}  // namespace

extern const BossFight extraFight = {"extra", {36500, 38500, 43500, 4000}, startExtraFight, describeExtraFight,
                                     extraFightVerdict};
