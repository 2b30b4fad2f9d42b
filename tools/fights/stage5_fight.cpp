// The stage-5 boss in an empty stage 5 at the boss section's scroll: the
// section's backward scroll brings the boss up from below the field, the
// ship stays under the core, lock-on volleys held a while of every few
// seconds, and flies into the wreck's star once the boss is down. Stage 5
// never seeds the generator itself; the fight does, on its first frame.
// In ORIGINAL the game has used a continue, so the death hands over to the
// stage clear; in the other modes to the extra boss.
#include <array>
#include <ostream>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"
#include "tools/fights/fight_kit.hpp"
#include "tools/fights/fight_list.hpp"

namespace {

// The boss section spawns the boss at this scroll, then slows the scroll
// past 4210 until it runs backwards and lets it die away below 3860.
constexpr double SPAWN_SCROLL = 4200;
constexpr double SPAWN_SCROLL_SPEED = 0.4;
bool sectionScrollRuns = true;

// The kills of a fight: the phase entries (2, 3, 4), the destruction (5)
// and the bits.
enum Stage5Kill { KILL_PHASE2 = 2, KILL_PHASE3 = 3, KILL_PHASE4 = 4, KILL_CORE = 5 };

struct Watch {
    MoverCallback lastUpdate = nullptr;
    long long scoreBefore = 0;
    std::array<bool, 128> bitLive{};
};
Watch watch;

void driveSectionScroll(StageContext& s) {
    if (!sectionScrollRuns) return;
    if (s.scroll > 4210 && s.scrollSpeed > -0.28) s.scrollSpeed -= 0.001;
    if (s.scroll < 3860 && s.scrollSpeed < 0) {
        s.scrollSpeed *= 0.99;
        if (s.scrollSpeed > -0.01) sectionScrollRuns = false;
    }
}

void noteKill(int record, int frame, long long score) {
    BossFightReport& r = fightReport();
    if (r.killCount >= static_cast<int>(std::size(r.kills))) return;
    r.kills[r.killCount++] = {record, frame, score - watch.scoreBefore};
}

// What the last frame changed: the phase entries the body took, its death
// and the bits shot down.
void notePhases(const CMover* boss, int f, long long score) {
    BossFightReport& r = fightReport();
    if (boss != nullptr && boss->onUpdate != watch.lastUpdate) {
        const MoverCallback u = boss->onUpdate;
        watch.lastUpdate = u;
        if (u == stage5BossShellBurst) {
            r.phaseFrames[0] = f;
            noteKill(KILL_PHASE2, f, score);
        } else if (u == stage5BossPhase3Opening) {
            r.phaseFrames[1] = f;
            noteKill(KILL_PHASE3, f, score);
        } else if (u == stage5BossPhase4Opening) {
            r.phaseFrames[2] = f;
            noteKill(KILL_PHASE4, f, score);
        } else if (u == stage5BossDeathUpdate) {
            noteKill(KILL_CORE, f, score);
        }
    }
    for (int i = 0; i < 128; ++i) {
        const CEnemy& e = world.smallEnemyPool.records[i];
        const bool live = e.state == MOVER_LIVE && e.onHit == stage5BossBitDestroyed;
        if (watch.bitLive[i] && !live && e.hp <= 0) r.partsBroken += 1;
        watch.bitLive[i] = live;
    }
}

void stage5FightStage(StageContext& stage) {
    const int f = stage.frame;
    BossFightReport& report = fightReport();
    seedFight(stage);
    if (f == 0) {
        stage.phase = PHASE_BOSS;
        spawnStage5Boss(360 + stage.panOffsetA + stage.panOffsetB, STAGE5_BOSS_START_Y);
    } else {
        spawnPendingStage5Boss(stage);
    }
    if (report.spawnFrame < 0 && findStage5Boss() != nullptr) report.spawnFrame = f;
    driveSectionScroll(stage);
    keepFighting();
    // Under the core, swaying a little.
    const CMover* boss = findStage5Boss();
    static const double SWAY[4] = {50, 50, 0, -50};
    flyUnder(boss != nullptr ? boss->x + SWAY[(f / 40) % 4] : 360, f);
    noteFightProgress(stage);
    notePhases(boss, f, report.score);
    watch.scoreBefore = report.score;
    // The hand-over: the body gone after its death run.
    if (report.killFrame >= 0 && report.endFrame < 0 && boss == nullptr) report.endFrame = f;
}

void startStage5Fight(World& w, int gameMode, bool) {
    stageProgress.stageNumber = 5;
    w.stage.scroll = SPAWN_SCROLL;
    w.stage.scrollSpeed = SPAWN_SCROLL_SPEED;
    sectionScrollRuns = true;
    watch = Watch{};
    extraBossWord = 0;
    playSession.continueCount = gameMode == GAME_MODE_ORIGINAL ? 1 : 0;
    loadStage5BossImages();
    loadBossGaugeImages();
    w.screen = stage5FightStage;
}

void describeStage5Fight(std::ostream& out, const BossFightReport& r) {
    out << "stage-5 boss at " << r.spawnFrame << ", phase 2 " << r.phaseFrames[0] << ", phase 3 " << r.phaseFrames[1]
        << ", phase 4 " << r.phaseFrames[2] << ", kill frame " << r.killFrame << ", hand-over " << r.endFrame
        << ", clear frame " << r.clearFrame << ", bits shot " << r.partsBroken << "; paid:";
    for (int i = 0; i < r.killCount; ++i)
        out << " " << r.kills[i].record << "@" << r.kills[i].frame << " " << r.kills[i].paid;
    out << "; score " << r.score << ", items " << r.items << ", wreck " << r.wreckTaken << ", draws " << r.draws;
}

// Every mode goes through its four phases, down and to the hand-over:
// ORIGINAL's to the stage clear, the others' to the extra boss.
const char* stage5FightVerdict(const BossFightReport& r, int mode, bool) {
    if (r.phaseFrames[2] < 0) return "the boss never reached its last phase";
    if (r.killFrame < 0 || r.endFrame < 0) return "the boss never went down, or never handed over";
    if (mode == GAME_MODE_ORIGINAL && r.clearFrame < 0) return "the stage never cleared";
    if (mode != GAME_MODE_ORIGINAL && r.clearFrame >= 0) return "the stage cleared instead of the extra boss";
    return nullptr;
}

}  // namespace

// Passes per mode past the hand-over: the death run's slow motion takes
// several passes a frame.
extern const BossFight stage5Fight = {"stage5", {28000, 28500, 31000, 24500}, startStage5Fight, describeStage5Fight,
                                      stage5FightVerdict};
