// The stage-3 mid-boss's body: the spawn, the entrance that crushes the
// small enemies it rolls over, the crawl between the points of its
// 840-frame leg table, the escape, the phase change and the reeling that
// follows it.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "bosses/framework/framework.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage2mid/stage2mid.hpp"
#include "bosses/stage3mid/stage3mid.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "stages/stages.hpp"

namespace {

constexpr double SPAWN_VX = -4.5;
constexpr double SPAWN_VY = -0.6;
constexpr double TRACKS_FORWARD = 4.0;
constexpr double TRACKS_BACKWARD = -4.0;
constexpr int TRACK_CELLS = 8;
constexpr int TREAD_SOUND = 88;
constexpr int TREAD_SOUND_PERIOD = 3;
constexpr int ENGINE_SOUND_PERIOD = 16;
constexpr int STUN_EXPLOSIONS_END = 150;
constexpr int STUN_EXPLOSION_PERIOD = 6;

// The body's lock points: (0, 40) takes the lock-ons, the rest only hits.
struct LockPoint {
    int dx, dy, locks;
};
constexpr LockPoint LOCK_POINTS[4] = {{0, 40, 64}, {45, 50, 0}, {90, 65, 0}, {0, 0, 0}};

// The burst of the phase change: five rising blasts, flashes and rings on
// layer 18, red pieces and a heavy shake.
const PhaseEntryBurst ENTRY_BURST = {18, hahenRedSlots, 1.5, 800, 10, 20, 5.0};

// A reeling explosion: a point from the right and lower extents of the hit
// box, one size for the blast and the pieces, the explosion sound its first
// tail draw picks and one unused draw.
const DeathExplosionRecipe STUN_EXPLOSION = {
    true, 0, 0, 0, 0, 10, 10, false, 0, 0, 18, {{2, hahenRedSlots}, {1, hahenParts01Slots}, {0, nullptr}}, 2, true};

void playHandle(int slot) { playSoundEffectHandle(soundEffectSlots[slot]); }

void stepBody(CMover* b, int margin) { b->stepMotion(margin, 500, 500, true, true); }

// Small enemies under the body go down unpaid, each with a short shake.
void crushSmallEnemies(CMover* b) {
    for (CEnemy& e : world.largeEnemyPool) {
        if (e.state != MOVER_LIVE || !boxesOverlap(&e, b)) continue;
        e.killScore = 0;
        e.starCount = 0;
        e.onHit(&e);
        startShakeAndVibration(200, 2, 3, 1.5);
        playHandle(SE_BLAST_ENEMY_ZAKOTANK02_BOM19_A);
    }
}

void stand(CMover* b) {
    b->vx = 0;
    b->vy = 0;
    b->framesPerCycle = 1;
    b->workCount = 0;
}

// The tracks roll, the ground trembles and the treads sound every third frame.
void rollTracks(CMover* b) {
    b->framesPerCycle = TRACK_CELLS;
    if (b->workCount > 0) b->workCount -= 1;
    startShakeAndVibration(0, 1, 1, 1.5);
    if (b->workCount != 0) return;
    playNumberedSoundEffect(TREAD_SOUND, 2);
    b->workCount = TREAD_SOUND_PERIOD;
}

// A leg toward (x + b, y + a), a drawn first; both draws come every frame
// of the leg.
void rollToward(CMover* body, double x, double y, double speed, double animSpeed) {
    const int a = randomUpTo(20);
    const int b = randomUpTo(20);
    moveTowardPoint(body, x + b, y + a, speed);
    body->animSpeed = animSpeed;
    rollTracks(body);
}

// One frame of the 840-frame leg table at t.
void followLegs(CMover* b, int t) {
    if (t < 100) {
        rollToward(b, 230, 70, 1.4, TRACKS_FORWARD);
    } else if (t < 160) {
        stand(b);
    } else if (t < 220) {
        rollToward(b, 470, 90, 1.4, TRACKS_BACKWARD);
    } else if (t < 280) {
        stand(b);
    } else if (t < 340) {
        // Only from the right of the point; the stop keeps the tread count.
        if (b->x >= 335) {
            const int a = randomUpTo(20);
            moveTowardPoint(b, 335, 190 + a, 1.6);
            b->animSpeed = TRACKS_FORWARD;
            rollTracks(b);
        } else {
            b->vx = 0;
            b->vy = 0;
            b->framesPerCycle = 1;
        }
    } else if (t < 410) {
        stand(b);
    } else if (t < 510) {
        rollToward(b, 270, 90, 1.2, TRACKS_FORWARD);
    } else if (t < 640) {
        stand(b);
    } else if (t < 690) {
        rollToward(b, 220, 170, 1.6, TRACKS_FORWARD);
    } else {
        stand(b);
    }
}

}  // namespace

bool spawnStage3MidBoss(double x, double y) {
    CEnemy* b = allocateFromPool(false, world, world.bossPool);
    if (b == nullptr) return false;
    initMover(b, stage03MiddleBossBaseSlots, x, y, SPAWN_VX, SPAWN_VY, 1.570796327, 0.034906585, 1.0);
    b->animSpeed = TRACKS_FORWARD;
    b->framesPerCycle = TRACK_CELLS;
    b->frameCount = TRACK_CELLS;
    b->drawLayer = 3;
    b->maxHp = b->hp = STAGE3_MID_BOSS_HIT_POINTS;
    b->killScore = STAGE3_MID_BOSS_SCORE;
    b->bonusValue = 400;
    b->starCount = 100;
    b->lockCapacity = 0;
    b->boxLeft = 90;
    b->boxRight = 115;
    b->boxUp = 70;
    b->boxDown = 60;
    b->pattern = 0;
    b->onUpdate = updateStage3MidBoss;
    b->onDraw = drawDamageFlash;
    b->onHit = stage3MidBossDestroyed;

    spawnBossGauge(b);
    spawnStage3MidBossCannonBase(0, 0, b);
    spawnStage3MidBossMainCannon(b, 0, 8);
    spawnPhaseMarker(b, STAGE3_MID_BOSS_PHASE_DAMAGE, markerToStage3MidBossPhase2);
    for (const LockPoint& p : LOCK_POINTS) spawnMountPoint(b, p.dx, p.dy, p.locks, 1, 1, 24, 24);
    world.stage.phase = PHASE_MIDBOSS;
    playHandle(SE_BLAST_ENEMY_ST03_MIDDLEBOSS_UNARI00);
    return true;
}

void spawnPendingStage3MidBoss(StageContext& stage) {
    if (stage.bossSpawnRetry != 0 && spawnStage3MidBoss(STAGE3_MID_BOSS_START_X, STAGE3_MID_BOSS_START_Y))
        stage.bossSpawnRetry = 0;
}

CMover* liveStage3MidBoss() {
    for (CEnemy& b : world.bossPool)
        if (b.state == MOVER_LIVE && b.images == stage03MiddleBossBaseSlots) return &b;
    return nullptr;
}

void updateStage3MidBoss(CMover* b) {
    const int age = b->age;
    if (age < STAGE3_MID_BOSS_CRUSH_END_AGE) crushSmallEnemies(b);
    if (age >= STAGE3_MID_BOSS_ENTRANCE_AGE) {
        moveStage3MidBoss(b);
        return;
    }
    // The entrance: 450 pixels to the left in 100 frames at the spawn speed.
    b->pattern = STAGE3_MID_ENTRANCE;
    stepBody(b, 300);
    if (b->age % ENGINE_SOUND_PERIOD == 0) playHandle(SE_BLAST_ENEMY_ST03_MIDDLEBOSS_INSECT01);
}

void moveStage3MidBoss(CMover* b) {
    const int age = b->age;
    if (age > STAGE3_MID_BOSS_STOP_AGE) {
        b->vx = 0;
        b->vy = 0;
        b->framesPerCycle = 1;
        if (age > STAGE3_MID_BOSS_UNTOUCHABLE_AGE) b->noCollision = 1;
    } else {
        followLegs(b, age % STAGE3_MID_BOSS_LEG_CYCLE);
    }
    emitStage2MidBossDamageSmoke(b);
    // Standing, it rides down with the scrolling ground.
    stepBody(b, 500);
    if (age <= STAGE3_MID_BOSS_ESCAPE_AGE) return;
    // Gone unpaid: no wreck.
    b->release();
    world.stage.phase = PHASE_PLAY;
    releaseStage3MidBossImages();
    spawnMusicCue(STAGE3_MID_BOSS_END_CUE);
}

void stage3MidBossPhase2Entry(CMover* b) {
    spawnPhaseEntryBurst(b, ENTRY_BURST);
    startBulletCancel(b, 20, 1, 2);
    b->onUpdate = updateStage3MidBossStunned;
    b->pattern = 0;
    b->killScore = STAGE3_MID_BOSS_PHASE_SCORE;
    destroyMover(b, false);
    // What its destruction will pay.
    b->killScore = STAGE3_MID_BOSS_SCORE;
}

void updateStage3MidBossStunned(CMover* b) {
    const int age = b->age;
    moveStage3MidBoss(b);
    b->pattern += 1;
    if (b->pattern < STUN_EXPLOSIONS_END && age % STUN_EXPLOSION_PERIOD == 0) {
        spawnBossDeathExplosion(b, STUN_EXPLOSION);
        spawnBossDeathExplosion(b, STUN_EXPLOSION);
    }
    if (b->pattern < STAGE3_MID_BOSS_STUN_FRAMES) return;
    b->onUpdate = updateStage3MidBoss;
    b->pattern = STAGE3_MID_SECOND_PHASE;
}
