// The stage-3 mid-boss in an empty stage 3 at the horizontal passage where
// it comes: the view pans at 0.3 and the ground scrolls at 0.086 a frame
// while it fights, as the stage runs it. The ship stays close under the
// body, the shot held (with holdFire it never fires or breaks, and the boss
// escapes). The script asks for the spawn on its first frame and the spawn
// is retried while the 8-record pool has no room.
#include <ostream>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/world/world.hpp"
#include "stages/stages.hpp"
#include "tools/fights/fight_kit.hpp"
#include "tools/fights/fight_list.hpp"

namespace {

constexpr double MID_BOSS_SCROLL = 4001;
constexpr double PAN_SPEED = 0.3;
constexpr double FIGHT_SCROLL_SPEED = 0.086;
// Close under the body, where most of the shot's spread hits it: from
// further down the body outlasts its 5980 frames of being hittable.
constexpr double SHIP_Y = 280;

// The two payments a kill record counts: the phase change and the body.
enum Stage3MidPayment { PAID_PHASE_CHANGE = 0, PAID_BODY = 1 };

bool holdsFire = false;
CMover* body = nullptr;
MoverCallback lastUpdate = nullptr;
long long scoreBefore = 0;

void notePayment(Stage3MidPayment what, int f) {
    BossFightReport& r = fightReport();
    if (r.killCount >= 2) return;
    r.kills[r.killCount++] = {what, f, r.score - scoreBefore};
}

// What the last frame changed: the body's updates, its kills and its end.
void noteBody(int f) {
    BossFightReport& r = fightReport();
    if (body == nullptr) return;
    if (body->state != MOVER_LIVE) {
        // Gone while it could still fight: the escape.
        const bool fighting = lastUpdate == updateStage3MidBoss || lastUpdate == updateStage3MidBossStunned;
        if (fighting && r.escapeFrame < 0) r.escapeFrame = f;
        lastUpdate = nullptr;
        return;
    }
    if (body->onUpdate == lastUpdate) return;
    lastUpdate = body->onUpdate;
    if (lastUpdate == updateStage3MidBossStunned) {
        r.phaseFrames[0] = f;
        notePayment(PAID_PHASE_CHANGE, f);
    }
    if (lastUpdate == updateStage3MidBoss && r.phaseFrames[0] >= 0) r.phaseFrames[1] = f;
    if (lastUpdate == stage3MidBossDeathUpdate) {
        r.killFrame = f;
        notePayment(PAID_BODY, f);
    }
}

void stage3MidFightStage(StageContext& stage) {
    const int f = stage.frame;
    BossFightReport& report = fightReport();
    if (spawnFightBoss(stage, spawnPendingStage3MidBoss, false)) {
        body = liveStage3MidBoss();
        lastUpdate = body != nullptr ? body->onUpdate : nullptr;
    }
    // The passage's pan and, while the mid-boss fights, its slow scroll.
    stage.panSpeedA = PAN_SPEED;
    if (stage.phase == PHASE_MIDBOSS) stage.scrollSpeed = FIGHT_SCROLL_SPEED;
    keepFighting();
    noteFightProgress(stage);
    noteBody(f);
    scoreBefore = report.score;
    const bool fights = body != nullptr && body->state == MOVER_LIVE;
    flyUnder(fights ? body->x : 360, f, holdsFire, SHIP_Y);
    if (report.spawnFrame >= 0 && report.endFrame < 0 && stage.phase == PHASE_PLAY) report.endFrame = f;
}

void startStage3MidFight(World& w, int, bool holdFire) {
    stageProgress.stageNumber = 3;
    w.stage.scroll = MID_BOSS_SCROLL;
    loadStage3MidBossImages();
    loadBossGaugeImages();
    body = nullptr;
    lastUpdate = nullptr;
    scoreBefore = 0;
    holdsFire = holdFire;
    w.screen = stage3MidFightStage;
}

void describeStage3MidFight(std::ostream& out, const BossFightReport& r) {
    static const char* const PAID[2] = {"phase change", "body"};
    out << "stage-3 mid-boss at " << r.spawnFrame << ", stunned " << r.phaseFrames[0] << ", cannon base "
        << r.phaseFrames[1] << ", escape " << r.escapeFrame << ", kill frame " << r.killFrame << ", end "
        << r.endFrame << "; paid:";
    for (int i = 0; i < r.killCount; ++i)
        out << " " << PAID[r.kills[i].record] << " " << r.kills[i].frame << " (+" << r.kills[i].paid << ")";
    out << "; score " << r.score << ", items " << r.items << ", wreck " << r.wreckTaken << ", draws " << r.draws;
}

// The phase change, the cannon base's phase and the body's fall in turn
// before the escape; held fire, the boss escapes unpaid.
const char* stage3MidFightVerdict(const BossFightReport& r, int, bool holdFire) {
    if (holdFire) return r.escapeFrame >= 0 && r.killCount == 0 ? nullptr : "the boss did not escape unpaid";
    if (r.killCount != 2 || r.kills[0].record != PAID_PHASE_CHANGE || r.kills[1].record != PAID_BODY)
        return "the phase change and the body were not paid in turn";
    if (r.phaseFrames[1] < 0 || r.escapeFrame >= 0) return "the second phase was not fought to the end";
    return nullptr;
}

}  // namespace

// Passes per mode: the fights end with the wreck, or the escape at 6551.
extern const BossFight stage3MidFight = {"stage3mid", {7000, 7000, 7000, 7000}, startStage3MidFight,
                                         describeStage3MidFight, stage3MidFightVerdict};
