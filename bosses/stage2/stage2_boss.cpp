// The stage-2 boss's body: the spawn with its arms, gauge and markers, the
// rise and approach that reverse the stage scroll, the routines of the
// three phases with their steering and scroll speeds, the phase entries and
// openings, the time limits and the smoke. Ages are read as a routine finds
// them, before its own motion step, unless a step says otherwise.
#include <algorithm>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/framework/framework.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage2/stage2.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

// Shared by everything that belongs to the one boss of a fight. Every spawn, the encore's
// included, clears the counters, so a total never carries over from an earlier fight.
Stage2BossState stage2BossState;

namespace {

constexpr double BODY_ANGLE = 1.570796327;
constexpr double TURN_RATE = 0.034906585;
constexpr int LOCK_WORD = 26;
constexpr int BONUS = 400;
// The encore starts almost fully lit, as it skips the rise during which the normal boss brightens.
constexpr int ENCORE_BRIGHTNESS = 220;
constexpr int STAGE2_BOSS_PROGRESS = 3;  // the best-progress code of the stage-2 boss reached
// The fist classes as the fists keep them in workB, followed by the side codes
// countStage2BossFists takes.
constexpr int LOWER_FIST = 0;
constexpr int UPPER_FIST = 60;
constexpr int RIGHT_FIST = 1;
constexpr int LEFT_FIST = 0;
constexpr int EITHER_FIST = -1;

bool inEncore() { return stageProgress.stageNumber == 5; }
bool boost() { return playSession.gameMode == GAME_MODE_BOOST; }

// The stage scroll as the body drives it; the encore leaves it alone.
void setScrollSpeed(double v) {
    // Scroll speeds are negative throughout this fight, so a lower value is a faster scroll.
    if (!inEncore()) world.stage.scrollSpeed = v;
}
void scaleScrollSpeed(double f) {
    if (!inEncore()) world.stage.scrollSpeed *= f;
}
// Multiplied, and held at `floor` from above (a speed closer to 0 than it is raised to it).
void easeScrollSpeed(double f, double floor) {
    if (inEncore()) return;
    double& s = world.stage.scrollSpeed;
    // With a factor below 1 the speed shrinks toward 0 until the floor catches it: -0.205 * 0.95
    // is -0.19475, which a floor of -0.2 turns into -0.2.
    s *= f;
    if (s > floor) s = floor;
}

void stepBody(CMover* b) { b->stepMotion(4096, 4096, 4096, false, true); }
void stepEntrance(CMover* b) { b->stepMotion(128, 1024, 512, false, true); }

void playMecha01() { playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEBOSS02_MECHA01]); }
void playMecha33() { playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]); }

void brightenOnEvenAge(CMover* b) {
    // Half a step per frame on average, as odd ages are skipped.
    if (b->age % 2 == 0) stepMoverBrightness(b, 1);
}

// One step of a steering table by a cycle position: the first row whose
// bound the position is below, else the last row.
struct SteerRow {
    // The bound of the last row is never read, which is why the tables put 0 there.
    int below;
    double x, y;
};
template <int N>
void steerByCycle(CMover* b, int position, const SteerRow (&rows)[N], double speed, double accel) {
    // Stops before the last row, the fallback. With bounds 200 and 400, position 250 takes the
    // second row and 400 already takes the third.
    for (int i = 0; i < N - 1; ++i) {
        if (position < rows[i].below) {
            steerTowardPoint(b, rows[i].x, rows[i].y, speed, accel);
            return;
        }
    }
    steerTowardPoint(b, rows[N - 1].x, rows[N - 1].y, speed, accel);
}

// Every routine counts its frames from 0 in pattern. The caller runs on after this, so anything it
// reads from pattern later in the same frame is the new 0.
void enterRoutine(CMover* b, MoverCallback next) {
    b->onUpdate = next;
    b->pattern = 0;
}

// The arms of a body in arm order: initial angle, arm, offset, unfold counter.
struct ArmPlace {
    int degrees;
    double dx, dy;
    int unfold;
};
// The index is the arm number. Even arms sit on the right and odd ones mirror them on the left: dx
// changes sign and the angle becomes 180 minus the other, as 30 and 150, or 320 and 220.
constexpr ArmPlace ARMS[STAGE2_BOSS_ARMS] = {
    {30, 90, 50, 10}, {150, -90, 50, 40}, {0, 100, -30, 50}, {180, -100, -30, 20}, {320, 60, -95, 30}, {220, -60, -95, 60},
};

struct MountPlace {
    int dx, dy, lockWord;
};
constexpr MountPlace MOUNTS[6] = {{20, 60, 2}, {20, 28, 4}, {20, -10, 6}, {-20, 60, 2}, {-20, 28, 4}, {-20, -10, 6}};

const SmokePuff DAMAGE_PUFFS[7] = {
    {60, 55, 0.15000000596046448},   {52, 0, 0.15000000596046448},    {-40, -13, 0.15000000596046448},
    {-75, 35, 0.20000000298023224},  {-60, -65, 0.20000000298023224}, {-15, -45, 0.25},
    {60, -80, 0.20000000298023224},
};
const SmokePuff HEAVY_PUFFS[7] = {
    {80, 40, 0.20000000298023224},   {85, -10, 0.20000000298023224}, {-85, -30, 0.20000000298023224},
    {-65, 65, 0.20000000298023224},  {-60, -75, 0.20000000298023224}, {15, -55, 0.15000000596046448},
    {50, -70, 0.15000000596046448},
};
const DamageSmoke DAMAGE_SMOKE = {4, 18, {{DAMAGE_PUFFS, 7}, {nullptr, 0}, {nullptr, 0}}};
const DamageSmoke HEAVY_SMOKE = {4, 18, {{HEAVY_PUFFS, 7}, {nullptr, 0}, {nullptr, 0}}};

// The phase entry's burst: one big explosion, rings and silver pieces.
const PhaseEntryBurst ENTRY_BURST = {19, hahenSilverSlots, 1.5, 800, 10, 20, 5.0, 19};

// An opening's explosion: a point from the right and lower extents, one
// size, the explosion sound it picks (always the third) and an unused draw.
const DeathExplosionRecipe OPENING_EXPLOSION = {
    true, 0, 0, 0, 0, 10, 10, false, 0, 0, 19, {{3, hahenSilverSlots}, {0, nullptr}, {0, nullptr}}, 2, true};

void openingExplosions(CMover* b) {
    // Two explosions on every sixth age, only while the counter is below 200, which leaves the
    // last third of the 300-frame opening quiet.
    if (b->pattern >= 200 || b->age % 6 != 0) return;
    spawnBossDeathExplosion(b, OPENING_EXPLOSION);
    spawnBossDeathExplosion(b, OPENING_EXPLOSION);
}

void phaseEntry(CMover* b, MoverCallback opening, int nextScore) {
    spawnPhaseEntryBurst(b, ENTRY_BURST);
    bossPhaseChangeBlast(b);
    b->onUpdate = opening;
    // The burst of scroll that phaseOpening then eases by 0.99 a frame. From -2.0 it takes about
    // 299 steps to be held at -0.1, nearly the whole opening.
    setScrollSpeed(-2.0);
    b->vy = -1.5;
    b->pattern = 0;
    // The fly-off sets noCollision to 2 and the mortar hover clears it. A phase change between the
    // two would otherwise carry the 2 into phase 3.
    if (opening == stage2BossPhase3Opening) b->noCollision = 0;
    destroyMover(b, false);
    // Comes last so that destroyMover still finds the score of the phase that just ended.
    b->killScore = nextScore;
}

void phaseOpening(CMover* b, MoverCallback next) {
    static const SteerRow LATE[2] = {{540, 385, 185}, {0, 335, 200}};
    // Two clocks are in play, age modulo 800 here and modulo 600 in the table. At age 300 the body
    // heads for (385, 185), at 1150 (350 and 550) for (335, 200).
    if (b->age % 800 < 270) steerTowardPoint(b, 360, 170, 1.0, 0.02);
    else steerByCycle(b, b->age % 600, LATE, 1.0, 0.02);
    stepBody(b);
    b->pattern += 1;
    openingExplosions(b);
    easeScrollSpeed(0.99, -0.1);
    // Tested after the increment, so the 300th call hands over and the next routine starts at 0.
    if (b->pattern == 300) enterRoutine(b, next);
}

// Slams: the first part hauls the body up, the second pulls it down fast.
// The diving fist's ground hit hands the body back to the hub; a slam
// whose diving fists are missing (a full pool at their spawn) hands it back
// itself with the counter that hit would set.
void slamBody(CMover* b, int until, double hx, double hy, double speed, double accel, double diveX, int divers,
              int hubCounter) {
    emitStage2BossDamageSmoke(b);
    // The value before the increment steers the body and times the fans, so both see a slam begin
    // at 0.
    const int c = b->pattern;
    if (c < until) steerTowardPoint(b, hx, hy, speed, accel);
    else steerTowardPoint(b, diveX, b->y + 50, 8.0, 0.3);
    // The target is always 50 below the body's present height, so it can never be reached: the
    // body keeps diving until the routine is changed.
    stepBody(b);
    fireStage2BossSlamFans(b, c);
    b->pattern += 1;
    setScrollSpeed(-0.3);
    if (countStage2BossFists(b, LOWER_FIST, divers) == 0) {
        b->onUpdate = stage2BossSearchlightHub;
        // The value must lie beyond the hub trigger that started this slam, or the hub would start
        // it again. 171, 301 and 451 pass 150, 300 and 450, and leave the hub 129, 149 and 199
        // frames to its next mark.
        b->pattern = hubCounter;
    }
}

}  // namespace

int stage2BossLossTotal() {
    int total = 0;
    for (int n : stage2BossArmLosses) total += n;
    return total;
}

// Together with the thresholds this gives what each phase has left: in Original, phase 2 begins
// after 240000 damage with 520000 to go, phase 3 after 530000 with 230000 to go.
int stage2BossHitPoints(int gameMode) {
    switch (gameMode) {
    case GAME_MODE_BOOST: return 670000;
    case GAME_MODE_ORIGINAL: return 760000;
    case GAME_MODE_UNLIMITED: return 800000;
    default: return 0;
    }
}

// Counted from the start of the fight, not from the previous phase, so it must stay below the
// phase 3 figure of the same mode.
int stage2BossPhase2Threshold(int gameMode) {
    switch (gameMode) {
    case GAME_MODE_BOOST: return 185000;
    case GAME_MODE_ORIGINAL: return 240000;
    case GAME_MODE_UNLIMITED: return 250000;
    default: return 0;
    }
}

int stage2BossPhase3Threshold(int gameMode) {
    switch (gameMode) {
    case GAME_MODE_BOOST: return 460000;
    case GAME_MODE_ORIGINAL: return 530000;
    case GAME_MODE_UNLIMITED: return 550000;
    default: return 0;
    }
}

// Only Boost has figures of its own; Original and Unlimited share the second line.
int stage2BossEncoreHitPoints(int gameMode, bool novice) {
    if (gameMode == GAME_MODE_BOOST) return novice ? 80000 : 100000;
    return novice ? 125000 : 165000;
}

bool spawnStage2Boss(double x, double y) {
    CEnemy* b = allocateFromPool(false, world, world.bossPool);
    // Leaves before anything is attached, so a failed call can simply be repeated.
    if (b == nullptr) return false;
    initMover(b, bossMainSlots, x, y, 10.0, -12.0, BODY_ANGLE, TURN_RATE, 1.0);
    b->animSpeed = 2.0;
    b->framesPerCycle = 3;
    b->frameCount = 3;
    b->drawLayer = 1;
    b->killScore = STAGE2_BOSS_PHASE1_SCORE;
    b->bonusValue = BONUS;
    b->starCount = 0;
    b->lockCapacity = LOCK_WORD;
    // The boss can't be hit while it comes in; the approach lifts this at its 50th frame.
    b->noCollision = 1;
    b->pattern = 0;
    b->boxLeft = 88;
    b->boxRight = 88;
    b->boxUp = 88;
    b->boxDown = 56;
    b->brightness = 0;
    b->onUpdate = stage2BossRise;
    b->onDraw = drawStage2BossEntrance;
    b->onHit = stage2BossDestroyed;
    playMecha01();
    // k goes along as the arm number, which also selects the arm's loss counter and its muzzle.
    for (int k = 0; k < STAGE2_BOSS_ARMS; ++k)
        spawnStage2BossArmRoot(b, ARMS[k].degrees, k, ARMS[k].dx, ARMS[k].dy, ARMS[k].unfold);
    const int mode = playSession.gameMode;
    if (!inEncore()) {
        if (mode != GAME_MODE_TIME_ATTACK) {
            b->maxHp = b->hp = stage2BossHitPoints(mode);
            spawnBossGauge(b);
            spawnPhaseMarker(b, stage2BossPhase2Threshold(mode), markerToStage2BossPhase2);
            spawnPhaseMarker(b, stage2BossPhase3Threshold(mode), markerToStage2BossPhase3);
        }
        // Progress is recorded only for a stageStartCode of 0 or less and never while a replay
        // plays back.
        if (stageProgress.stageStartCode <= 0 && replaySession.replayMode != REPLAY_PLAYBACK) {
            keepBestValue(STAGE2_BOSS_PROGRESS, stageProgress.stageProgressByMode.data());
            recordBossBest(2, 1);
            recordBestProgress(stageProgress.stageNumber, 1);
        }
    } else {
        // The encore undoes part of the setup above: it takes its own hit points and score, and
        // starts in the approach, so neither rise nor settle runs.
        b->maxHp = b->hp = stage2BossEncoreHitPoints(mode, playSession.noviceFlag != 0);
        b->killScore = STAGE2_BOSS_ENCORE_SCORE;
        b->brightness = ENCORE_BRIGHTNESS;
        b->onUpdate = stage2BossApproach;
        b->vx = 0;
        b->vy = -0.5;
        b->noCollision = 1;
        b->onDraw = drawStage2BossEntrance;
    }
    for (const MountPlace& m : MOUNTS) spawnMountPoint(b, m.dx, m.dy, m.lockWord, 0, 1, 24, 24);
    stage2BossArmLosses = {};
    return true;
}

void spawnPendingStage2Boss(StageContext& stage) {
    // The word is tested first, so no spawn is tried unless one was asked for, and it is cleared
    // only on success.
    if (stage.bossSpawnRetry != 0 && spawnStage2Boss(STAGE2_BOSS_START_X, STAGE2_BOSS_START_Y)) stage.bossSpawnRetry = 0;
}

// --- The entrance ---
void stage2BossRise(CMover* b) {
    b->vx *= 0.97;
    stepEntrance(b);
    brightenOnEvenAge(b);
    // The sideways speed fades from the first frame, the climb only after age 20, so the body
    // shoots up steeply before it slows.
    if (b->age > 20) b->vy *= 0.97;
    if (b->age % 120 == 0) playMecha01();
    // Multiplying by 0.97 never reaches 0, so a climb slower than 0.01 counts as stopped. The tiny
    // speeds left are then reversed, and the settle takes over.
    if (b->vy > -0.01) {
        b->drawLayer = 17;
        b->onUpdate = stage2BossSettle;
        b->vx = -b->vx;
        b->vy = -b->vy;
    }
}

void stage2BossSettle(CMover* b) {
    steerTowardPoint(b, 360, 190, 1.0, 0.02);
    // The rise carries the body above this height, so passing 190 means it has come down far
    // enough. The rest of the frame still runs in this routine.
    if (b->y > 190) enterRoutine(b, stage2BossApproach);
    if (b->age % 120 == 0) playMecha01();
    stepEntrance(b);
    brightenOnEvenAge(b);
}

void stage2BossApproach(CMover* b) {
    static const SteerRow ROWS[3] = {{200, 360, 170}, {400, 385, 185}, {0, 335, 200}};
    const bool encore = inEncore();
    steerByCycle(b, b->age % 600, ROWS, 1.0, 0.02);
    brightenOnEvenAge(b);
    if (b->age % 120 == 0) playMecha01();
    if (encore) {
        b->drawLayer = 3;
        // In the encore the stage scroll, not the counter, decides when the body can be hit: from
        // 600 on here, from 650 on in the hover.
        b->noCollision = world.stage.scroll < 600 ? 1 : 0;
    }
    const int c = ++b->pattern;
    if (c == 50) {
        b->onDraw = drawStage2Boss;
        if (!encore) {
            b->noCollision = 0;
            spawnFollowerSprite(b, 0, 0);
        }
        playMecha33();
    }
    if (!encore) {
        // Three steps brake the scroll to -0.1 before it builds up again.
        if (c == 70) world.stage.scrollSpeed = -1.0;
        if (c == 90) world.stage.scrollSpeed = -0.5;
        if (c == 110) world.stage.scrollSpeed = -0.1;
    }
    // From -0.1 the factor 1.005 needs 462 frames to reach -1.0, at counter 572 if nothing else
    // touches the scroll. The next frame then enters the hover, except in Boost, which waits until
    // 750. The limits of 659 and 1200 end the approach even if the speed has not got there.
    if (c >= 111) {
        double& s = world.stage.scrollSpeed;
        if (encore) {
            // At most one such step in the encore, since the hover begins in the same frame.
            if (s > -1.0) s *= 1.005;
            enterRoutine(b, stage2BossHover);
        } else if (s > -1.0) {
            s *= 1.005;
            if (c >= (boost() ? 1200 : 659)) enterRoutine(b, stage2BossHover);
        } else if (!boost() || c >= 750) {
            enterRoutine(b, stage2BossHover);
        }
    }
    // Reads pattern afresh, so in the frame that enters the hover the barrage gets 0 and not c.
    if (!encore && boost()) fireStage2BossApproachBarrage(b, b->pattern);
    stepEntrance(b);
}

// --- Phase 1 ---
void stage2BossHover(CMover* b) {
    const bool encore = inEncore();
    if (!encore) stage2BossPatternDispatch(b);
    const int mode = playSession.gameMode;
    bool counts = true;
    if (!encore) {
        static const SteerRow ROWS[3] = {{270, 360, 220}, {540, 405, 235}, {0, 315, 250}};
        setScrollSpeed(-0.5);
        steerByCycle(b, b->age % 800, ROWS, 1.0, 0.02);
    } else {
        const double scroll = world.stage.scroll;
        b->noCollision = scroll < 650 ? 1 : 0;
        // Until scroll 650 the encore hangs 80 lower, its first point at y 440 instead of 360.
        const double base = scroll < 650 ? 280 : 200;
        if (scroll > 1920) {
            // On its way out the body heads below the field at the pace of the scroll. The counter
            // stands still meanwhile, so the hover can't turn into another ring volley.
            steerTowardPoint(b, 360, 736, world.stage.scrollSpeed, 0.005);
            counts = false;
        } else {
            const int u = b->age % 800;
            if (u < 270) steerTowardPoint(b, 360, base + 160, 1.0, 0.01);
            else if (u < 540) steerTowardPoint(b, 405, base + 195, 1.0, 0.01);
            else steerTowardPoint(b, 315, base + 200, 1.0, 0.02);
        }
    }
    stepBody(b);
    if (counts) b->pattern += 1;
    if (mode == GAME_MODE_ORIGINAL || mode == GAME_MODE_UNLIMITED) stage2BossMuzzleFire(b);
    if (encore && world.stage.scroll > STAGE2_BOSS_ENCORE_LEAVES_AT) {
        // Unbeaten: it goes without score or death, its arms after it.
        b->release();
        return;
    }
    const int c = b->pattern;
    // Time Attack has no case here. Boost hovers for only 40 frames in stage 2 but 800 in the
    // encore; the other two modes take 400 in both.
    const bool ends = (mode == GAME_MODE_ORIGINAL && c == 400) || (mode == GAME_MODE_UNLIMITED && c >= 400) ||
                      (mode == GAME_MODE_BOOST && c == (encore ? 800 : 40));
    if (ends) enterRoutine(b, stage2BossRingVolley);
}

void stage2BossRingVolley(CMover* b) {
    const bool encore = inEncore();
    if (!encore) stage2BossPatternDispatch(b);
    // Keeps the encore 200 lower on the field than the stage 2 boss during the same attack.
    const double lift = encore ? 200 : 0;
    const int u = b->age % 300;
    if (u < 100) steerTowardPoint(b, 355, 160 + lift, 1.5, 0.05);
    else if (u < 200) steerTowardPoint(b, 405, 170 + lift, 1.4, 0.05);
    else steerTowardPoint(b, 320, 195 + lift, 1.3, 0.05);
    stepBody(b);
    b->pattern += 1;
    fireStage2BossRingVolley(b, b->pattern);
    // Back to the hover, so phase 1 alternates until its marker or time limit ends it: in Original
    // 400 frames of hover and 420 of volleys.
    if (b->pattern == 420) enterRoutine(b, stage2BossHover);
    setScrollSpeed(-0.2);
}

// --- Phase 2 ---
void stage2BossPhase2Entry(CMover* b) { phaseEntry(b, stage2BossPhase2Opening, STAGE2_BOSS_PHASE2_SCORE); }

void stage2BossPhase2Opening(CMover* b) {
    emitStage2BossDamageSmoke(b);
    phaseOpening(b, stage2BossTripleFans);
}

void stage2BossTripleFans(CMover* b) {
    emitStage2BossDamageSmoke(b);
    // Drawn every frame, so the point steered for flickers within a small range to the right of
    // 340.
    const int dx = randomUpTo(40);
    steerTowardPoint(b, 340 + dx, 280, 1.5, 0.01);
    stepBody(b);
    // Takes the counter before the increment, so the fans are timed from 0.
    const int muzzle = stage2BossTripleFanMuzzle(b->pattern);
    if (muzzle >= 0) {
        fireStage2BossTripleFans(b, muzzle);
        // The time limit is looked at only in frames that fire a volley, and not at all during the
        // fly-off and the return that follow.
        stage2BossPatternDispatch(b);
    }
    b->pattern += 1;
    if (b->pattern == 185) enterRoutine(b, stage2BossFlyOff);
    setScrollSpeed(-0.4);
}

void stage2BossFlyOff(CMover* b) {
    emitStage2BossDamageSmoke(b);
    steerTowardPoint(b, 360, -500, 15.0, 0.5);
    b->stepMotion(1024, 2056, 512, false, true);
    // Stays at 2 through the return as well, until the mortar hover sets it to 0.
    b->noCollision = 2;
    b->pattern += 1;
    if (b->y < -500) enterRoutine(b, stage2BossReturn);
    // Compounds without a limit: the scroll doubles about every 35 frames while the body is away,
    // and the return keeps this up.
    scaleScrollSpeed(1.02);
}

void stage2BossReturn(CMover* b) {
    // The fists raise the counter as the upper ones launch, and the second
    // of them hands the body on to the mortar hover.
    emitStage2BossDamageSmoke(b);
    steerTowardPoint(b, 365, 285, 15.0, 0.5);
    stepBody(b);
    scaleScrollSpeed(1.02);
    // Without an upper fist (a full pool at its spawn) no launch would end the return.
    if (countStage2BossFists(b, UPPER_FIST, EITHER_FIST) == 0) enterRoutine(b, stage2BossMortarHover);
}

void stage2BossMortarHover(CMover* b) {
    static const SteerRow ROWS[3] = {{270, 355, 200}, {540, 405, 185}, {0, 315, 200}};
    emitStage2BossDamageSmoke(b);
    steerByCycle(b, b->age % 800, ROWS, 1.0, 0.01);
    stepBody(b);
    b->pattern += 1;
    b->noCollision = 0;
    // Brings the scroll down from the speed built up during the fly-off and return, to rest at
    // -0.2.
    easeScrollSpeed(0.95, -0.2);
    if (b->pattern == 500) enterRoutine(b, stage2BossSearchlightHub);
    // May already see the hub as the routine. That makes no difference, as both count as phase 2
    // and share one limit.
    stage2BossPatternDispatch(b);
}

void stage2BossSearchlightHub(CMover* b) {
    static const SteerRow ROWS[3] = {{270, 360, 230}, {540, 385, 215}, {0, 335, 250}};
    emitStage2BossDamageSmoke(b);
    steerByCycle(b, b->age % 800, ROWS, 1.0, 0.02);
    stepBody(b);
    b->pattern += 1;
    stage2BossMuzzleFire(b);
    setScrollSpeed(-0.3);
    // Kept in a local because enterRoutine clears pattern, while the searchlights and the test for
    // 650 still need the frame's count.
    const int c = b->pattern;
    MoverCallback slam = nullptr;
    if (c == 150) slam = stage2BossSlamRight;
    if (c == 300) slam = stage2BossSlamLeft;
    if (c == 450) slam = stage2BossSlamBoth;
    if (slam != nullptr) {
        spawnStage2BossSearchlights(b, c);
        enterRoutine(b, slam);
    }
    // Closes the loop of phase 2: fans, fly-off, return, mortars and hub repeat until the phase is
    // ended from elsewhere.
    if (c == 650) enterRoutine(b, stage2BossTripleFans);
}

void stage2BossSlamRight(CMover* b) { slamBody(b, 150, 340, 100, 3.0, 0.04, 360, RIGHT_FIST, 171); }
// The ship's position is read on every call, so this dive follows the player, while the other two
// come down at x 360.
void stage2BossSlamLeft(CMover* b) { slamBody(b, 150, 380, 120, 3.5, 0.04, targetShip()->x, LEFT_FIST, 301); }
void stage2BossSlamBoth(CMover* b) { slamBody(b, 160, 360, 100, 4.0, 0.05, 360, EITHER_FIST, 451); }

// --- Phase 3 ---
void stage2BossPhase3Entry(CMover* b) { phaseEntry(b, stage2BossPhase3Opening, STAGE2_BOSS_PHASE3_SCORE); }

void stage2BossPhase3Opening(CMover* b) {
    emitStage2BossHeavySmoke(b);
    phaseOpening(b, stage2BossArmStreams);
}

void stage2BossArmStreams(CMover* b) {
    static const SteerRow ROWS[3] = {{270, 360, 170}, {540, 405, 185}, {0, 315, 200}};
    emitStage2BossHeavySmoke(b);
    steerByCycle(b, b->age % 800, ROWS, 1.0, 0.02);
    stepBody(b);
    b->pattern += 1;
    stage2BossMuzzleFire(b);
    setScrollSpeed(-0.5);
    // One frame past 850, so the streams run 851 frames before the spirals take over; the spirals
    // hand back after 1300.
    if (b->pattern > 850) enterRoutine(b, stage2BossMuzzleSpirals);
    stage2BossPatternDispatch(b);
}

void stage2BossMuzzleSpirals(CMover* b) {
    // Six points at 133 frames each, the last one 135, swing the body wide from side to side, and
    // faster than in the other phase 3 routine.
    static const SteerRow ROWS[6] = {{133, 360, 180}, {266, 430, 220}, {399, 290, 250},
                                     {532, 430, 190}, {665, 290, 210}, {0, 360, 270}};
    emitStage2BossHeavySmoke(b);
    steerByCycle(b, b->age % 800, ROWS, 1.5, 0.05);
    stepBody(b);
    b->pattern += 1;
    fireStage2BossMuzzleSpirals(b, b->pattern);
    // Only Unlimited adds the damaged arms' fire to the spirals; the streams have it in every
    // mode.
    if (playSession.gameMode == GAME_MODE_UNLIMITED) stage2BossMuzzleFire(b);
    setScrollSpeed(-1.0);
    if (b->pattern == 1300) enterRoutine(b, stage2BossArmStreams);
    stage2BossPatternDispatch(b);
}

bool isStage2BossSlam(MoverCallback u) {
    return u == stage2BossSlamRight || u == stage2BossSlamLeft || u == stage2BossSlamBoth;
}

// A new phase 2 routine must be added here too, or it would run without the phase's time limit.
bool isStage2BossPhase2Routine(MoverCallback u) {
    return u == stage2BossTripleFans || u == stage2BossFlyOff || u == stage2BossReturn || u == stage2BossMortarHover ||
           u == stage2BossSearchlightHub || isStage2BossSlam(u) || u == stage2BossPhase2Opening;
}

void stage2BossPatternDispatch(CMover* b) {
    // Routines that match no branch, such as the entrance and the phase entries, have no time
    // limit. The phase 2 opening would match, but it never calls this.
    const MoverCallback u = b->onUpdate;
    if (u == stage2BossHover || u == stage2BossRingVolley)
        bossPatternTimeout(b, STAGE2_BOSS_PHASE1_LIMIT, 490000, 455000, 550000);
    else if (isStage2BossPhase2Routine(u))
        bossPatternTimeout(b, STAGE2_BOSS_PHASE2_LIMIT, 200000, 180000, 250000);
    else if (u == stage2BossArmStreams || u == stage2BossMuzzleSpirals)
        bossPatternTimeout(b, STAGE2_BOSS_PHASE3_LIMIT, 0, 0, 0);
}

void emitStage2BossDamageSmoke(CMover* r) {
    if (r->age % DAMAGE_SMOKE.period == 0) emitEveryDamageSmokePuff(r, DAMAGE_SMOKE);
}

void emitStage2BossHeavySmoke(CMover* r) {
    // The heavy smoke comes on top of the damage smoke, so a phase 3 body smokes from both sets of
    // points.
    emitStage2BossDamageSmoke(r);
    if (r->age % HEAVY_SMOKE.period == 0) emitEveryDamageSmokePuff(r, HEAVY_SMOKE);
}
