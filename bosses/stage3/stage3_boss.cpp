// The stage-3 boss's body: the spawn with its gauge, markers and mount
// points, the entrance that crushes a mid-boss still in its way, the
// routines of the three phases with their steering, the phase entries, the
// break-open and unfold that bring the ring of parts, the fall and the
// break-apart into the bare core, the time limits and the smoke. Ages are
// read as a routine finds them, before its own motion step, unless a step
// says otherwise.
#include <algorithm>

#include "bosses/framework/framework.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage3/stage3.hpp"
#include "bosses/stage3/stage3_shared.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

using namespace stage3boss;

Stage3BossState stage3BossState;

namespace {

constexpr double BODY_ANGLE = 1.570796327;
constexpr double TURN_RATE = 0.034906585;
constexpr double ENTRY_VELOCITY = 7.0;
constexpr int BONUS = 400;
constexpr int STAGE3_BOSS_PROGRESS = 5;  // the best-progress code of the stage-3 boss reached
constexpr int NEVER_OFF = 67108864;      // 2^26: the body is never released for leaving the screen
constexpr double BROKEN_HEIGHT = 2086.0;  // puts the shadow off the field
constexpr int SMOKE_BELOW_HP = 170000;
constexpr int BREAK_APART_AGE = 280;

void stepBody(CMover* b) { b->stepMotion(NEVER_OFF, NEVER_OFF, NEVER_OFF, false, true); }

void enterRoutine(CMover* b, MoverCallback next) {
    b->onUpdate = next;
    b->pattern = 0;
}

// One step of a steering table by a cycle position: the first row whose
// bound the position is below, else the last row.
struct SteerRow {
    int below;
    double x, y;
};
void steerByCycle(CMover* b, int position, const SteerRow (&rows)[3], double speed, double accel) {
    for (int i = 0; i < 2; ++i) {
        if (position < rows[i].below) {
            steerTowardPoint(b, rows[i].x, rows[i].y, speed, accel);
            return;
        }
    }
    steerTowardPoint(b, rows[2].x, rows[2].y, speed, accel);
}

const SmokePuff DAMAGE_PUFFS[7] = {
    {60, 55, 0.150000006},  {52, 0, 0.150000006},    {-40, -13, 0.150000006}, {-75, 35, 0.200000003},
    {-60, -65, 0.200000003}, {-15, -45, 0.25},       {60, -80, 0.200000003},
};
const SmokePuff HEAVY_PUFFS[7] = {
    {80, 40, 0.200000003},  {85, -10, 0.200000003}, {-85, -30, 0.200000003}, {-65, 65, 0.200000003},
    {-60, -75, 0.200000003}, {15, -55, 0.150000006}, {50, -70, 0.150000006},
};
const DamageSmoke DAMAGE_SMOKE = {4, 18, {{DAMAGE_PUFFS, 7}, {nullptr, 0}, {nullptr, 0}}};
const DamageSmoke HEAVY_SMOKE = {4, 18, {{HEAVY_PUFFS, 7}, {nullptr, 0}, {nullptr, 0}}};

// The burst of both phase entries: a big explosion, two light flashes and
// four shock rings, silver pieces and the shake.
const PhaseEntryBurst ENTRY_BURST = {18, hahenSilverSlots, 1.5, 800, 10, 20, 5.0, 18};

// The break-open's explosions: a point from the right and lower extents,
// one size, the explosion sound its first tail draw picks and one unused draw.
const DeathExplosionRecipe OPENING_EXPLOSION = {
    true, 0, 0, 0, 0, 10, 10, false, 0, 0, 18, {{3, hahenSilverSlots}, {0, nullptr}, {0, nullptr}}, 2, true};

// The fall's explosions: a point in the hit box widened by 10 at the sides
// and below and 40 above, sizes for the pieces and the sprite, three bursts.
const DeathExplosionRecipe FALL_EXPLOSION = {
    false, 10, 10, 40, 10, 5, 15, true, 5, 7, 18,
    {{3, hahenSilverSlots}, {3, hahenParts01Slots}, {3, hahenSilverSlots}}};
const DeathExplosionBlock FALL_BLOCK = {4, 3, 3, &FALL_EXPLOSION, 30, 18, 1.0};

// --- The entrance ---
void crushMidBossInTheWay(CMover* b) {
    for (CEnemy& r : world.bossPool) {
        if (r.state != MOVER_LIVE || !boxesOverlap(b, &r)) continue;
        r.killScore = 0;
        r.starCount = 0;
        r.onHit(&r);
        startShakeAndVibration(700, 2, 4, 1.5);
    }
}

// --- Phase 2 ---
void openingExplosions(CMover* b) {
    if (b->pattern >= 200 || b->age % 6 != 0) return;
    spawnBossDeathExplosion(b, OPENING_EXPLOSION);
    spawnBossDeathExplosion(b, OPENING_EXPLOSION);
}

void phaseEntry(CMover* b) {
    spawnPhaseEntryBurst(b, ENTRY_BURST);
    bossPhaseChangeBlast(b);
}

// --- Phase 3 ---
void buildFallBackground(const StageContext& s) {
    spawnTiledBackgroundLayer(bossLoopBG0203Slots, 1, 13, 170, -480, 0, 0, 0.05, 1.0, 0, 0);
    const double x = s.panOffsetA + 190 + s.panOffsetB;
    spawnTiledBackgroundLayer(bossLoopBG0202Slots, 1, 12, x, 30, 0, 0, 0.3, 1.0, 0, 0);
    spawnTiledBackgroundLayer(bossLoopBG0201Slots, 1, 12, x, 30, 0, 0, 0.9, 1.0, 0, 0);
    CMover* loop = findFirstBackground(bossLoopBG01Slots);
    if (loop != nullptr) loop->release();
    // The ground drops away: the ships' shadows leave the screen.
    for (CMyShip* ship : {&world.ship1, &world.ship2}) {
        ship->height = 99999.0;
        for (COption& option : ship->options) option.height = 99999.0;
    }
}

// Pieces at the body and at its four diagonal points 30 out.
void piecesAround(const CMover* b, const int* images, int centre, double spread, double centreScale, int corner) {
    spawnExplosionPieces(centre, images, b->x, b->y, spread, spread, 1, 1, centreScale);
    const double dx[4] = {30, -30, 30, -30};
    const double dy[4] = {-30, -30, 30, 30};
    for (int i = 0; i < 4; ++i) spawnExplosionPieces(corner, images, b->x + dx[i], b->y + dy[i], 5, 5, 1, 1, 1.0);
}

void breakApart(CMover* b) {
    playNumberedSoundEffect(65, 2);
    spawnBigExplosion(b->x, b->y, 18);
    spawnDebrisRing(32, 17, b->x, b->y, 1.2);
    spawnBlast(5, 18, b->x, b->y, 1.5);
    spawnBlast(5, 18, b->x, b->y, 1.2);
    for (double s : {0.6, 0.6, 0.5, 0.5, 0.4, 0.4, 0.3, 0.3}) spawnBlastWith(4, 18, blastGrowFast, b->x, b->y, s);
    piecesAround(b, hahenParts01Slots, 5, 8, 1.25, 5);
    piecesAround(b, hahenSilverSlots, 15, 12, 1.5, 10);
    startShakeAndVibration(2, 30, 20, 1.5);
    b->boxUp += 20;
    b->boxDown -= 20;
    b->boxLeft -= 15;
    b->boxRight -= 15;
    b->vy = -6.0;
    b->height = BROKEN_HEIGHT;
    // The body is drawn no more: the firing part shows the core from now on.
    b->onDraw = noOperationCallback;
    enterRoutine(b, stage3BossCorePattern);
    spawnMountPoint(b, -32, -70, 0, 1, 1, 24, 24);
    spawnMountPoint(b, 32, -70, 0, 1, 1, 24, 24);
    spawnFollowerSprite(b, 0, -80);
}

}  // namespace

int stage3BossHitPoints(int gameMode) {
    switch (gameMode) {
    case GAME_MODE_BOOST:
    case GAME_MODE_ORIGINAL: return 610000;
    case GAME_MODE_UNLIMITED: return 650000;
    default: return 0;
    }
}

bool spawnStage3Boss(double x, double y) {
    CEnemy* b = allocateFromPool(false, world, world.middleEnemyPool);
    if (b == nullptr) return false;
    initMover(b, stage03BossMain01Slots, x, y, ENTRY_VELOCITY, ENTRY_VELOCITY, BODY_ANGLE, TURN_RATE, 1.0);
    b->drawLayer = 17;
    b->maxHp = b->hp = stage3BossHitPoints(playSession.gameMode);
    b->animSpeed = 2.0;
    b->framesPerCycle = 6;
    b->frameCount = 6;
    b->killScore = STAGE3_BOSS_PHASE1_SCORE;
    b->bonusValue = BONUS;
    b->starCount = 0;
    b->pattern = 0;
    b->boxLeft = 80;
    b->boxRight = 80;
    b->boxUp = 120;
    b->boxDown = 20;
    b->brightness = 0;
    b->onUpdate = stage3BossEntrance;
    b->onDraw = drawStage3Boss;
    b->onHit = stage3BossDestroyed;
    spawnBossGauge(b);
    spawnPhaseMarker(b, STAGE3_BOSS_PHASE2_DAMAGE, markerToStage3BossPhase2);
    spawnPhaseMarker(b, STAGE3_BOSS_PHASE3_DAMAGE, markerToStage3BossPhase3);
    b->height = 80.0;
    b->shadowImages = main01ShadowSlots;
    if (stageProgress.stageNumber != 4) spawnShadow(b, 17, 0, 1.0);
    if (stageProgress.stageStartCode <= 0 && replaySession.replayMode != REPLAY_PLAYBACK)
        keepBestValue(STAGE3_BOSS_PROGRESS, stageProgress.stageProgressByMode.data());
    recordBossBest(3, 1);
    // The body takes no lock-on markers itself: its mount points do.
    b->lockCapacity = 0;
    spawnOrbitingMountPoint(b, 0, 40, 16, 1, 1, 0, 200000);
    spawnOrbitingMountPoint(b, 90, -45, 8, 1, 1, 0, 200000);
    spawnOrbitingMountPoint(b, -90, -45, 8, 1, 1, 0, 200000);
    for (int i = 0; i < 4; ++i) spawnMountPoint(b, 0, -70, 0, 1, 1, 24, 24);
    recordBestProgress(stageProgress.stageNumber, 1);
    stage3BossTurretKills = 0;
    return true;
}

bool spawnPendingStage3Boss(StageContext& stage) {
    if (stage.bossSpawnRetry == 0 || !spawnStage3Boss(STAGE3_BOSS_START_X, STAGE3_BOSS_START_Y)) return false;
    stage.bossSpawnRetry = 0;
    return true;
}

// --- The entrance ---
void stage3BossEntrance(CMover* b) {
    if (b->age % 120 == 0) playHandle(SE_ENEMY_MIDDLEBOSS02_MECHA01);
    stepMoverBrightness(b, 1);
    if (b->age == STAGE3_BOSS_ENTRANCE_HANG) {
        playHandle(SE_DIRECT_MYDIRECT02);
        playHandle(SE_DIRECT_MYDIRECT01);
        playHandle(SE_DIRECT_MYDIRECT01);
    }
    if (b->age == STAGE3_BOSS_CRUSH_AGE) spawnFollowerSprite(b, 0, 0);
    // It hangs still above the field, only growing older.
    if (b->age < STAGE3_BOSS_ENTRANCE_HANG) {
        b->age += 1;
        return;
    }
    b->stepMotion(512, 1024, 512, false, true);
    if (b->x > 170) b->vx *= 0.97;
    if (b->y > 0) b->vy *= 0.97;
    if (b->age < STAGE3_BOSS_CRUSH_AGE) crushMidBossInTheWay(b);
    if (b->vy < 0.1) {
        b->drawLayer = 17;
        b->onUpdate = stage3BossSideVolleys;
    }
}

// --- Phase 1 ---
void stage3BossSideVolleys(CMover* b) {
    static const SteerRow LATE[3] = {{300, 210, 270}, {400, 360, 175}, {0, 510, 255}};
    const int t = b->age % 500;
    if (t < 100) steerTowardPoint(b, 60, 215, 4.0, 0.1);
    else if (t < 200) steerTowardPoint(b, 660, 205, 4.0, 0.1);
    else steerByCycle(b, t, LATE, 4.0, 0.1);
    stepBody(b);
    b->pattern += 1;
    fireStage3BossSideVolleys(b, b->pattern);
    if (b->pattern == 500) enterRoutine(b, stage3BossChargeRings);
    stage3BossPatternDispatch(b);
}

void stage3BossChargeRings(CMover* b) {
    const int t = b->age % 300;
    if (t < 100) steerTowardPoint(b, 355, 160, 1.5, 0.05);
    else if (t < 200) steerTowardPoint(b, 405, 170, 1.4, 0.05);
    else steerTowardPoint(b, 320, 195, 1.3, 0.05);
    stepBody(b);
    b->pattern += 1;
    // While it charges, the routine ends here: a time limit waits for it.
    if (!fireStage3BossChargeRings(b, b->pattern)) return;
    if (b->pattern == 420) enterRoutine(b, stage3BossSweepStreams);
    stage3BossPatternDispatch(b);
}

void stage3BossSweepStreams(CMover* b) {
    static const SteerRow ROWS[3] = {{270, 360, 190}, {540, 390, 205}, {0, 330, 220}};
    steerByCycle(b, b->age % 800, ROWS, 1.0, 0.02);
    stepBody(b);
    b->pattern += 1;
    fireStage3BossSweepStreams(b, b->pattern);
    if (b->pattern == 500) enterRoutine(b, stage3BossSideVolleys);
    stage3BossPatternDispatch(b);
}

// --- Phase 2 ---
void stage3BossPhase2Entry(CMover* b) {
    phaseEntry(b);
    enterRoutine(b, stage3BossBreakOpen);
    b->lockCapacity = 0;
    spawnMountPoint(b, 0, -95, 64, 1, 1, 24, 24);
    destroyMover(b, false);
    b->killScore = STAGE3_BOSS_PHASE2_SCORE;
}

void stage3BossBreakOpen(CMover* b) {
    emitStage3BossDamageSmoke(b);
    if (b->age % 800 < 270) steerTowardPoint(b, 360, 170, 1.5, 0.05);
    else if (b->age % 600 < 540) steerTowardPoint(b, 385, 185, 1.5, 0.05);
    else steerTowardPoint(b, 335, 200, 1.5, 0.05);
    stepBody(b);
    b->pattern += 1;
    openingExplosions(b);
    if (b->pattern > 300 && animationEnded(b)) {
        b->animSpeed = 5.0;
        b->framesPerCycle = 8;
        b->frameCount = 8;
        b->images = bossOpenSlots;
        b->frame = 0;
        enterRoutine(b, stage3BossUnfold);
        b->boxLeft = 60;
        b->boxRight = 60;
        b->boxUp = 112;
        b->boxDown = -10;
        playHandle(SE_ENEMY_MIDDLEBOSS02_MECHA01);
        playHandle(SE_DIRECT_MYDIRECT02);
        playMecha33Thrice();
    }
}

void stage3BossUnfold(CMover* b) {
    emitStage3BossDamageSmoke(b);
    const int dx = randomUpTo(40);
    steerTowardPoint(b, 340 + dx, 265, 1.2, 0.04);
    stepBody(b);
    // The shadow sheet has six frames to the unfolding's eight.
    while (b->shadowFrame > 5) b->shadowFrame -= 5;
    b->pattern += 1;
    if (!animationEnded(b)) return;
    b->animSpeed = 3.0;
    b->framesPerCycle = 6;
    b->frameCount = 6;
    b->images = stage03BossMain02Slots;
    b->frame = 3;
    enterRoutine(b, stage3BossRingPattern);
    spawnStage3BossRing(b);
}

void stage3BossRingPattern(CMover* b) {
    static const SteerRow ROWS[3] = {{270, 355, 200}, {540, 405, 185}, {0, 315, 200}};
    emitStage3BossDamageSmoke(b);
    steerByCycle(b, b->age % 800, ROWS, 1.0, 0.01);
    stepBody(b);
    b->pattern += 1;
    b->noCollision = 0;
    fireStage3BossRingPatternRings(b, b->pattern);
    if (b->pattern == 1000) enterRoutine(b, stage3BossCannonOpen);
    stage3BossPatternDispatch(b);
}

void stage3BossCannonOpen(CMover* b) {
    static const SteerRow ROWS[3] = {{270, 360, 230}, {540, 385, 215}, {0, 335, 250}};
    if (inStage5()) {
        // A stage-5 background target: it rides the ground.
        b->stepMotion(NEVER_OFF, NEVER_OFF, 128, true, true);
    } else {
        emitStage3BossDamageSmoke(b);
        steerByCycle(b, b->age % 800, ROWS, 1.0, 0.02);
        stepBody(b);
    }
    b->pattern += 1;
    // The counter goes on into the mirror pattern.
    if (b->pattern == 90) b->onUpdate = stage3BossMirrorPattern;
    stage3BossPatternDispatch(b);
}

void stage3BossMirrorPattern(CMover* b) {
    if (inStage5()) {
        b->stepMotion(NEVER_OFF, NEVER_OFF, 256, true, true);
    } else {
        emitStage3BossDamageSmoke(b);
        const CMover* ship = targetShip();
        steerTowardPoint(b, (360 - ship->x) * 0.5 + 360, (280 - ship->y) * 0.5 + 280, 1.0, 0.02);
        stepBody(b);
    }
    b->pattern += 1;
    fireStage3BossMirrorPatternRings(b, b->pattern);
    if (b->pattern == 1520) enterRoutine(b, stage3BossCannonClose);
}

void stage3BossCannonClose(CMover* b) {
    static const SteerRow ROWS[3] = {{270, 355, 235}, {540, 365, 245}, {0, 360, 240}};
    if (inStage5()) {
        // A stage-5 target stays closed for good.
        b->stepMotion(NEVER_OFF, NEVER_OFF, 256, true, true);
        return;
    }
    emitStage3BossDamageSmoke(b);
    steerByCycle(b, b->age % 800, ROWS, 0.5, 0.005);
    stepBody(b);
    b->pattern += 1;
    if (b->pattern == 100) enterRoutine(b, stage3BossRingPattern);
}

// --- Phase 3 ---
void stage3BossPhase3Entry(CMover* b) {
    phaseEntry(b);
    enterRoutine(b, stage3BossFall);
    b->vy = -1.0;
    b->onDraw = drawRedTint;
    b->age = 0;
    b->brightness = 0;
    destroyMover(b, false);
    b->killScore = STAGE3_BOSS_PHASE3_SCORE;
}

void stage3BossFall(CMover* b) {
    StageContext& s = world.stage;
    const int a = b->age;
    if (a == 1) spawnScrollSprite(stage033DScreenBossSlots, 0, 22, 360 + s.panSpeedA, -580, 0);
    s.scrollSpeed = std::min(s.scrollSpeed * 1.02, 10.0);
    if (a == 180) buildFallBackground(s);
    emitStage3BossHeavySmoke(b);
    stepMoverBrightness(b, 1);
    steerTowardPoint(b, 360, 680, 2.0, 0.015);
    b->stepMotion(1024, 1024, 1024, false, false);
    b->pattern += 1;
    if (a < STAGE3_BOSS_FALL_UNTOUCHABLE) {
        b->noCollision = 1;
        spawnDeathExplosionBlockAt(b, FALL_BLOCK, a);
    }
    if (a == BREAK_APART_AGE) {
        breakApart(b);
        return;
    }
    if (b->pattern >= 300) enterRoutine(b, stage3BossCorePattern);
}

void stage3BossCorePattern(CMover* b) {
    static const SteerRow ROWS[3] = {{270, 360, 160}, {540, 405, 175}, {0, 315, 190}};
    if (b->vy < -3.0) {
        b->vy += 0.03;
        b->noCollision = 1;
    } else {
        b->noCollision = 0;
    }
    steerByCycle(b, b->age % 800, ROWS, 2.0, 0.02);
    b->stepMotion(128, 1024, 512, false, true);
    b->pattern += 1;
    double& s = world.stage.scrollSpeed;
    s = std::min(s + 0.1, 6.0);
    stage3BossPatternDispatch(b);
}

void stage3BossPatternDispatch(CMover* b) {
    const MoverCallback u = b->onUpdate;
    if (u == stage3BossSideVolleys || u == stage3BossChargeRings || u == stage3BossSweepStreams)
        bossPatternTimeout(b, STAGE3_BOSS_PHASE1_LIMIT, 410000, 410000, 450000);
    else if (u == stage3BossRingPattern || u == stage3BossMirrorPattern)
        bossPatternTimeout(b, STAGE3_BOSS_PHASE2_LIMIT, 110000, 110000, 150000);
    else if (u == stage3BossCorePattern)
        bossPatternTimeout(b, STAGE3_BOSS_PHASE3_LIMIT, 0, 0, 0);
}

void emitStage3BossDamageSmoke(CMover* b) {
    if (b->hp < SMOKE_BELOW_HP && b->age % DAMAGE_SMOKE.period == 0) emitEveryDamageSmokePuff(b, DAMAGE_SMOKE);
}

void emitStage3BossHeavySmoke(CMover* b) {
    emitStage3BossDamageSmoke(b);
    if (b->age % HEAVY_SMOKE.period == 0) emitEveryDamageSmokePuff(b, HEAVY_SMOKE);
}
