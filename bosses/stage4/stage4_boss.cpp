// The stage-4 boss's body: the spawn with its parts, gauge and markers, the
// entry from the upper left, the routines of the three phases with their
// steering, the phase entries and openings, the time limits and the smoke.
// A routine steers first (by the body's age as it finds it), then takes its
// motion step, then counts its frame.
#include <iterator>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/framework/framework.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage4/stage4.hpp"
#include "bosses/stage4/stage4_shared.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

using namespace stage4boss;

// Runs the boss body as a chain of routines in which the update callback is the state: phase 1
// loops A, B, C, phases 2 and 3 each go through an entry and an opening, and phase 3 then
// alternates two routines. Two clocks drive them. pattern counts frames within a routine and
// restarts at each handover, while age runs on across handovers and picks the steering target. The
// spawn must set the hit points before the gauge and markers, and the time limits repeat figures
// derived from those hit points and thresholds.
Stage4BossState stage4BossState;

namespace {

constexpr int BONUS = 400;
constexpr int LOCK_CAPACITY = 64;
constexpr int STAGE4_BOSS_PROGRESS = 7;  // the best-progress code of the stage-4 boss reached
constexpr int BOSS_NUMBER = 4;
// An absolute figure, not a share of the maximum. In ORIGINAL phase 2 starts near 510000 left and
// ends near 220000, so the light smoke begins part way through that phase.
constexpr int SMOKE_BELOW_HP = 300000;

void stepWide(CMover* b) { b->stepMotion(1024, 1024, 512, false, true); }

// One steering row: the target while the cycle position is below `below`
// (the last row takes the rest).
struct SteerRow {
    // Exclusive upper bound of the cycle position; never read in the last row, which is why some
    // tables put 0 there.
    int below;
    double x, y, speed, accel;
};
// Takes the first row whose bound lies above the position, so the bounds must ascend. With step
// B's table, position 150 fails 100, passes 200 and steers to (405, 120).
template <int N>
void steerByCycle(CMover* b, int position, const SteerRow (&rows)[N]) {
    for (int i = 0; i < N - 1; ++i) {
        if (position < rows[i].below) {
            steerTowardPoint(b, rows[i].x, rows[i].y, rows[i].speed, rows[i].accel);
            return;
        }
    }
    steerTowardPoint(b, rows[N - 1].x, rows[N - 1].y, rows[N - 1].speed, rows[N - 1].accel);
}

// Leaves age alone, so the next routine picks up its steering cycle wherever age happens to be,
// while its first counted frame is 1.
void enterRoutine(CMover* b, MoverCallback next) {
    b->pattern = 0;
    b->onUpdate = next;
}

// --- Smoke ---
const SmokePuff SMOKE_PUFFS[7] = {
    {60, 55, 0.15}, {52, 0, 0.15}, {-40, -13, 0.15}, {-75, 35, 0.2}, {0, 30, 0.2}, {-15, -45, 0.2}, {5, -100, 0.2},
};
const SmokePuff HEAVY_PUFFS[5] = {
    {80, 40, 0.2}, {85, -10, 0.2}, {-85, -30, 0.2}, {-65, 65, 0.2}, {15, -55, 0.15},
};
// The counts 7 and 5 repeat the array lengths and must change with them. The period is what the
// emitters below test age against.
const DamageSmoke SMOKE = {4, PART_LAYER, {{SMOKE_PUFFS, 7}, {nullptr, 0}, {nullptr, 0}}};
const DamageSmoke HEAVY_SMOKE = {4, PART_LAYER, {{HEAVY_PUFFS, 5}, {nullptr, 0}, {nullptr, 0}}};

// --- Phase entries and openings ---
void phaseEntry(CMover* b, int layer, int shakeFrames) {
    const PhaseEntryBurst burst = {layer, hahenSilverSlots, 1.5, 700, shakeFrames, 20, 1.5, layer};
    spawnPhaseEntryBurst(b, burst);
    bossPhaseChangeBlast(b);
}

// An opening's burst: a point from the right and lower extents, one size
// for the sprite, the explosion sound it picks (bom13_c but for a zero
// word) and an unused draw; three silver pieces at full size.
const DeathExplosionRecipe OPENING_BURST = {true, 0, 0, 0, 0, 10, 10, false, 0, 0, PART_LAYER,
                                            {{3, hahenSilverSlots}, {0, nullptr}, {0, nullptr}}, 2, true, 0.5, 1.0};

// Shared by both openings; the caller's smoke comes first, and next is the routine that takes
// over.
void phaseOpening(CMover* b, MoverCallback next) {
    static const SteerRow LATE[2] = {{540, 385, 185, 2.0, 0.1}, {0, 335, 200, 2.0, 0.1}};
    // Two cycles of different length overlap here: age 300 steers to (385, 185), 560 to (335,
    // 200), 610 wraps to 10 and returns to (385, 185), and 800 starts again at (360, 170).
    if (b->age % 800 < 270) steerTowardPoint(b, 360, 170, 2.0, 0.1);
    else steerByCycle(b, b->age % 600, LATE);
    stepWide(b);
    b->pattern += 1;
    if (b->pattern < 200 && b->age % 6 == 0) {
        spawnBossDeathExplosion(b, OPENING_BURST);
        spawnBossDeathExplosion(b, OPENING_BURST);
    }
    // Count 301 is the earliest end, and the running animation must also have finished, so the
    // opening cannot hand over in the middle of it. The sprite is then held on a single cell.
    if (b->pattern > 300 && animationEnded(b)) {
        b->animSpeed = 1.0;
        b->frame = 0;
        b->framesPerCycle = 1;
        b->frameCount = 1;
        b->pattern = 0;
        b->boxLeft = 40;
        b->boxRight = 40;
        // The box now reaches 112 above the centre instead of the 50 set at the spawn. The phase 3
        // opening writes the same four values again.
        b->boxUp = 112;
        b->boxDown = 50;
        if (next == stage4BossPhase2Drop) playMecha01();
        b->onUpdate = next;
    }
}

}  // namespace

int stage4BossHitPoints(int gameMode) {
    switch (gameMode) {
        case GAME_MODE_BOOST: return 520000;
        case GAME_MODE_ORIGINAL: return 760000;
        case GAME_MODE_UNLIMITED: return 800000;
        default: return 0;
    }
}

// Damage dealt, not hit points left: in ORIGINAL the marker stands at 760000 - 250000 = 510000
// left. The time limit call for phase 1 carries that difference, so change both together.
int stage4BossPhase2Threshold(int gameMode) {
    switch (gameMode) {
        case GAME_MODE_BOOST: return 180000;
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_UNLIMITED: return 250000;
        default: return 0;
    }
}

// Also counted from full health, not from the phase 2 marker: BOOST has 520000 - 360000 = 160000
// left when it is reached.
int stage4BossPhase3Threshold(int gameMode) {
    switch (gameMode) {
        case GAME_MODE_BOOST: return 360000;
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_UNLIMITED: return 540000;
        default: return 0;
    }
}

bool spawnStage4Boss(double x, double y) {
    CEnemy* b = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, stage04BossMain01Slots, x, y, 7.0, 7.0);
    // Nothing has been made or recorded yet, so the caller can simply try again on a later call.
    if (b == nullptr) return false;
    b->animSpeed = 1.0;
    b->drawLayer = 17;
    b->killScore = STAGE4_BOSS_PHASE1_SCORE;
    b->bonusValue = BONUS;
    b->starCount = 0;
    b->lockCapacity = LOCK_CAPACITY;
    b->framesPerCycle = 1;
    b->frameCount = 1;
    b->pattern = 0;
    b->boxLeft = 40;
    b->boxRight = 40;
    b->boxUp = 50;
    b->boxDown = 60;
    b->brightness = 0;
    b->onUpdate = stage4BossEnter;
    b->onDraw = drawStage4Boss;
    b->onHit = stage4BossDestroyed;
    // The gauge and the markers measure against the maximum, so the hit
    // points come first: without them the gauge would not be made.
    const int mode = playSession.gameMode;
    if (mode != GAME_MODE_TIME_ATTACK) {
        b->maxHp = b->hp = stage4BossHitPoints(mode);
        spawnBossGauge(b);
        spawnPhaseMarker(b, stage4BossPhase2Threshold(mode), markerToStage4BossPhase2);
        spawnPhaseMarker(b, stage4BossPhase3Threshold(mode), markerToStage4BossPhase3);
    }
    playMecha01();
    spawnStage4BossDome(b, 81, 0);
    spawnStage4BossDome(b, -81, 0);
    spawnStage4BossFace(b);
    b->children[0] = spawnStage4BossBackPlate(b, back01Slots, SIDE_RIGHT, 80, -165);
    b->children[1] = spawnStage4BossBackPlate(b, back02Slots, SIDE_RIGHT, 135, -159);
    b->children[2] = spawnStage4BossBackPlate(b, back01Slots, SIDE_LEFT, -80, -165);
    b->children[3] = spawnStage4BossBackPlate(b, back02Slots, SIDE_LEFT, -135, -159);
    spawnStage4BossWingLeft(-165, -5, b);
    spawnStage4BossWingRight(165, -5, b);
    spawnStage4BossMissilePod(b, 81, 57);
    spawnStage4BossMissilePod(b, -81, 57);
    // Playing back a replay must not raise the stored progress. The two record calls further down
    // are made without this test.
    if (stageProgress.stageStartCode <= 0 && replaySession.replayMode != REPLAY_PLAYBACK)
        keepBestValue(STAGE4_BOSS_PROGRESS, stageProgress.stageProgressByMode.data());
    recordBossBest(BOSS_NUMBER, 1);
    for (int i = 0; i < 6; ++i) spawnMountPoint(b, 0, 0, 0, 1, 1, 24, 24);
    recordBestProgress(stageProgress.stageNumber, 1);
    // The count lives outside the boss record and would otherwise carry over from an earlier
    // fight.
    stage4ReloadKills = 0;
    return true;
}

void spawnPendingStage4Boss(StageContext& stage) {
    // The order of the two tests matters: with the spawn first, a boss would be made on every
    // call, whether asked for or not.
    if (stage.bossSpawnRetry != 0 && spawnStage4Boss(STAGE4_BOSS_START_X, STAGE4_BOSS_START_Y))
        stage.bossSpawnRetry = 0;
}

// --- The entry ---
void stage4BossEnter(CMover* b) {
    if (b->age % 120 == 0) playMecha01();
    stepMoverBrightness(b, 1);
    b->stepMotion(512, 1024, 512, false, true);
    // Each axis brakes by 3% a frame once its line is passed. Braking alone takes a vy of 7 below
    // 0.1 in about 140 frames, and vy alone ends the entry.
    if (b->x > 170) b->vx *= 0.97;
    if (b->y > 0) b->vy *= 0.97;
    if (b->vy < 0.1) {
        // A push upward, from which step A's steering takes over. The entry never counts pattern,
        // so it is still the 0 set at the spawn.
        b->vy = -2.0;
        b->onUpdate = stage4BossPhase1StepA;
    }
}

// --- Phase 1 ---
void stage4BossPhase1StepA(CMover* b) {
    static const SteerRow ROWS[3] = {{240, 360, 110, 0.75, 0.015}, {480, 390, 125, 0.75, 0.015},
                                     {720, 330, 140, 0.75, 0.015}};
    // Positions 0 to 719 use the table and 720 to 799 follow the ship's x. This cycle is tied to
    // age, not to the step's own 800 counts, so a step may begin anywhere in it.
    const int a = b->age % 800;
    if (a < 720) steerByCycle(b, a, ROWS);
    else steerTowardPoint(b, targetShip()->x, 180, 1.3, 0.05);
    b->stepMotion(512, 1024, 512, false, true);
    b->pattern += 1;
    if (gameMode() == GAME_MODE_UNLIMITED) {
        const int t = b->pattern % 300;
        // The return below also skips the handover test. Count 800 gives t = 200 and gets through,
        // but a step length of 900 would give t = 0 and the equality would be missed for good.
        if (t <= 100) {
            // The charge: this part of every 300 frames tests no limit.
            if (b->pattern % 20 == 0) playPower11();
            if (t == 1) spawnChargeGlow(110, -1.0, 80.0, 1.8, 1, b);
            return;
        }
        if (t == 120) spawnAttachedEffectSimple(b, 1, 0, 80, 60, RIGHT_ANGLE, 12.0, 1.3);
    }
    if (b->pattern == 800) enterRoutine(b, stage4BossPhase1StepB);
    stage4BossPatternDispatch(b);
}

void stage4BossPhase1StepB(CMover* b) {
    static const SteerRow ROWS[3] = {{100, 355, 110, 1.5, 0.05}, {200, 405, 120, 1.4, 0.05},
                                     {300, 320, 145, 1.3, 0.05}};
    const int a = b->age % 350;
    if (a < 300) steerByCycle(b, a, ROWS);
    else steerTowardPoint(b, targetShip()->x, 180, 1.3, 0.05);
    b->stepMotion(1024, 1024, 1024, false, true);
    b->pattern += 1;
    // The limit check that follows reads the new callback; as that is a phase 1 step too, the same
    // limit applies on the handover frame.
    if (b->pattern == 800) enterRoutine(b, stage4BossPhase1StepC);
    stage4BossPatternDispatch(b);
}

void stage4BossPhase1StepC(CMover* b) {
    static const SteerRow ROWS[5] = {{100, 60, 60, 1.0, 0.05},   {200, 660, 55, 1.0, 0.05}, {300, 210, 75, 1.0, 0.05},
                                     {400, 360, 70, 1.0, 0.05},  {0, 510, 110, 1.0, 0.05}};
    steerByCycle(b, b->age % 500, ROWS);
    stepWide(b);
    b->pattern += 1;
    // Fired after the count and before the handover, so the spray sees 1 to 800 without a gap.
    fireStage4BossSpray(b, b->pattern);
    if (b->pattern == 800) enterRoutine(b, stage4BossPhase1StepA);
    stage4BossPatternDispatch(b);
}

bool isStage4BossPhase1Step(MoverCallback u) {
    return u == stage4BossPhase1StepA || u == stage4BossPhase1StepB || u == stage4BossPhase1StepC;
}

void stage4BossPatternDispatch(CMover* b) {
    // The entry, the openings and the drop match no branch, so no limit is tested while they run.
    // The three figures follow the order ORIGINAL, BOOST, UNLIMITED and equal the hit points left
    // at the phase's closing marker; phase 3 has no marker after it, hence the zeros.
    const MoverCallback u = b->onUpdate;
    if (isStage4BossPhase1Step(u))
        bossPatternTimeout(b, STAGE4_BOSS_PHASE1_LIMIT, 510000, 340000, 550000);
    else if (u == stage4BossPhase2Attack)
        bossPatternTimeout(b, STAGE4_BOSS_PHASE2_LIMIT, 220000, 160000, 260000);
    else if (u == stage4BossPhase3Reposition || u == stage4BossPhase3Attack)
        bossPatternTimeout(b, STAGE4_BOSS_PHASE3_LIMIT, 0, 0, 0);
}

// --- Phase 2 ---
void stage4BossPhase2Entry(CMover* b) {
    phaseEntry(b, 19, 10);
    enterRoutine(b, stage4BossPhase2Blowout);
    // killScore still holds phase 1's 50000 during this call; phase 2's value must not be written
    // before it.
    destroyMover(b, false);
    b->killScore = STAGE4_BOSS_PHASE2_SCORE;
}

void stage4BossPhase2Blowout(CMover* b) {
    emitStage4BossSmoke(b);
    phaseOpening(b, stage4BossPhase2Drop);
}

void stage4BossPhase2Drop(CMover* b) {
    emitStage4BossSmoke(b);
    // Drawn anew on every frame, so the target's x keeps shifting to the right of 340. The
    // animation, not the counter, decides when the drop ends.
    const int d = randomUpTo(40);
    steerTowardPoint(b, 340 + d, 280, 1.5, 0.01);
    b->stepMotion(512, 2056, 512, false, true);
    b->pattern += 1;
    if (animationEnded(b)) enterRoutine(b, stage4BossPhase2Attack);
}

// Makes no handover itself: the counter climbs until something outside this routine replaces the
// callback.
void stage4BossPhase2Attack(CMover* b) {
    static const SteerRow ROWS[3] = {{270, 355, 160, 1.0, 0.02}, {540, 405, 115, 1.0, 0.02},
                                     {0, 315, 140, 1.0, 0.02}};
    emitStage4BossSmoke(b);
    steerByCycle(b, b->age % 800, ROWS);
    b->stepMotion(1024, 2056, 512, false, true);
    b->pattern += 1;
    b->noCollision = 0;
    fireStage4BossPhase2Fans(b, b->pattern);
    stage4BossPatternDispatch(b);
}

// --- Phase 3 ---
void stage4BossPhase3Entry(CMover* b) {
    phaseEntry(b, 18, 9);
    b->onUpdate = stage4BossPhase3Blowout;
    b->vy = -1.0;
    b->pattern = 0;
    // The phase 2 entry leaves age running; here it restarts, so the opening begins with its first
    // steering point and holds it for about 270 frames.
    b->age = 0;
    b->brightness = 0;
    destroyMover(b, false);
    b->killScore = STAGE4_BOSS_PHASE3_SCORE;
}

void stage4BossPhase3Blowout(CMover* b) {
    // The heavy smoke waits for the repositioning.
    emitStage4BossSmoke(b);
    phaseOpening(b, stage4BossPhase3Reposition);
}

void stage4BossPhase3Reposition(CMover* b) {
    static const SteerRow ROWS[3] = {{200, 360, 240, 3.0, 0.1}, {400, 405, 185, 3.0, 0.1}, {0, 315, 210, 3.0, 0.1}};
    emitStage4BossHeavySmoke(b);
    // Eases a fast climb before the steering acts, for example from -3.5 to -3.47 in one frame.
    if (b->vy < -3.0) b->vy += 0.03;
    steerByCycle(b, b->age % 600, ROWS);
    stepWide(b);
    b->pattern += 1;
    // Tested after the count, so the step lasts 351 frames; the attack's test makes it 1001 in the
    // same way.
    if (b->pattern > 350) enterRoutine(b, stage4BossPhase3Attack);
    stage4BossPatternDispatch(b);
}

void stage4BossPhase3Attack(CMover* b) {
    static const SteerRow ROWS[6] = {{60, 320, 150, 2.0, 0.05},  {120, 460, 240, 2.0, 0.04}, {180, 260, 160, 2.0, 0.03},
                                     {240, 460, 240, 2.0, 0.05}, {300, 240, 200, 3.0, 0.04}, {0, 400, 240, 2.0, 0.03}};
    emitStage4BossHeavySmoke(b);
    steerByCycle(b, b->age % 600, ROWS);
    // The chase: the body dives at the ship in the middle of the step.
    if (b->pattern > 200 && b->pattern < 300) steerTowardPoint(b, targetShip()->x, 270, 2.0, 0.1);
    stepWide(b);
    b->pattern += 1;
    fireStage4BossPhase3Volleys(b, b->pattern);
    if (b->pattern > 1000) enterRoutine(b, stage4BossPhase3Reposition);
    stage4BossPatternDispatch(b);
}

// --- Smoke ---
void emitStage4BossSmoke(CMover* b) {
    if (b->hp < SMOKE_BELOW_HP && b->age % SMOKE.period == 0) emitEveryDamageSmokePuff(b, SMOKE);
}

// On a smoking frame this gives the 5 heavy puffs, and the 7 light ones as well once the hit
// points are below the smoke limit.
void emitStage4BossHeavySmoke(CMover* b) {
    emitStage4BossSmoke(b);
    if (b->age % HEAVY_SMOKE.period == 0) emitEveryDamageSmokePuff(b, HEAVY_SMOKE);
}
