// The stage-5 mid-boss's body: the spawn and its retry, the rise that
// crushes what it touches, the cruise between its points with the first-
// and second-phase attacks, the escape and the body's draw.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/framework/framework.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage5mid/stage5mid.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

namespace {

constexpr double BODY_ANGLE = 1.570796327;
constexpr double BODY_TURN_RATE = 0.034906585;
constexpr int BODY_LAYER = 5;
constexpr int BODY_STARS = 50;
constexpr int WIDE_BOX = 134;
constexpr int NARROW_BOX = 44;
constexpr int BOX_UP = 134;
constexpr int BOX_DOWN = 124;
constexpr double BRAKING = 0.9900000095367432;
constexpr int AGE_RESET_AFTER = 1430;  // the first phase's cycle goes back to this age
constexpr int FIRST_CYCLE_START = 200;

// The lock points: offset and lock-on capacity, 24 pixels on every side.
struct LockPoint {
    int dx, dy, locks;
};
constexpr LockPoint LOCK_POINTS[5] = {{0, -75, 8}, {0, -15, 16}, {-75, 68, 6}, {75, 68, 6}, {0, 100, 6}};

void playCrushSound() { playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK02_BOM19_A]); }

// Its own mini cannons and lock points are spared; anything else of its pool
// it overlaps goes down unpaid, each with a short shake.
bool isOwnPart(const CMover* e) { return e->images == mapCannonMiniCannonSlots || isMountPoint(e); }

void crushOverlappedEnemies(CMover* b) {
    for (CEnemy& e : world.largeEnemyPool) {
        if (&e == b || e.state != MOVER_LIVE || isOwnPart(&e) || !boxesOverlap(&e, b)) continue;
        e.killScore = 0;
        e.starCount = 0;
        e.onHit(&e);
        startShakeAndVibration(700, 2, 3, 1.5);
        playCrushSound();
    }
}

// Three legs between fixed points of the upper field and one toward the
// ship in every 400 frames; the points sit 50 lower during the cannons'
// second attack.
void steerBody(CMover* b, int age) {
    const double o = b->pattern == STAGE5_MID_FIRST_ATTACK_2 ? 50 : 0;
    const int m = age % 400;
    if (m < 130) {
        steerTowardPoint(b, 460, 100 + o, 1.0, 0.02);
    } else if (m < 260) {
        steerTowardPoint(b, 250, 125 + o, 1.0, 0.02);
    } else if (m < 290) {
        const CMyShip* ship = targetShip();
        steerTowardPoint(b, ship->x, ship->y, 1.0, 0.01);
    } else {
        steerTowardPoint(b, 360, 80 + o, 1.0, 0.01);
    }
}

}  // namespace

int stage5MidBossHitPoints(int gameMode) {
    switch (gameMode) {
        case GAME_MODE_BOOST:
        case GAME_MODE_ORIGINAL: return 300000;
        case GAME_MODE_UNLIMITED: return 350000;
        default: return 0;
    }
}

int stage5MidBossPhaseThreshold(int gameMode) {
    switch (gameMode) {
        case GAME_MODE_BOOST:
        case GAME_MODE_ORIGINAL: return 150000;
        case GAME_MODE_UNLIMITED: return 180000;
        default: return 0;
    }
}

bool spawnStage5MidBoss(double x, double y, double vx, double vy) {
    CEnemy* b = allocateFromPool(true, world, world.largeEnemyPool);
    if (b == nullptr) return false;
    initMover(b, middleBossMainSlots, x, y, vx, vy, BODY_ANGLE, BODY_TURN_RATE, 1.0);
    b->frame = 1;
    b->framesPerCycle = 4;
    b->frameCount = 4;
    b->animSpeed = 1.0;
    b->drawLayer = BODY_LAYER;
    b->shadowImages = stage05MiddleBossShadowSlots;
    b->height = 0;
    const int mode = playSession.gameMode;
    const bool fought = mode != GAME_MODE_TIME_ATTACK;
    if (fought) b->maxHp = b->hp = stage5MidBossHitPoints(mode);
    b->killScore = STAGE5_MID_BOSS_FIRST_SCORE;
    b->starCount = BODY_STARS;
    b->lockCapacity = 0;
    b->boxLeft = WIDE_BOX;
    b->boxRight = WIDE_BOX;
    b->boxUp = BOX_UP;
    b->boxDown = BOX_DOWN;
    b->onUpdate = updateStage5MidBoss;
    b->onDraw = drawStage5MidBoss;
    b->onHit = stage5MidBossDestroyed;
    b->pattern = STAGE5_MID_ENTRANCE;
    b->workValue = 1.0;  // the escape counter

    spawnShadow(b, BODY_LAYER, 0, 1.0);
    spawnStage5MidBossMiniCannon(b, 1, 138, -88);
    spawnStage5MidBossMiniCannon(b, 2, -138, -88);
    if (fought) {
        spawnBossGauge(b);
        spawnPhaseMarker(b, stage5MidBossPhaseThreshold(mode), markerToStage5MidBossPhase2);
    }
    for (const LockPoint& p : LOCK_POINTS) spawnMountPoint(b, p.dx, p.dy, p.locks, 0, 1, 24, 24);
    spawnStage5MidBossHatch(0, 100, b);
    world.stage.phase = PHASE_MIDBOSS;
    return true;
}

void spawnPendingStage5MidBoss(StageContext& stage) {
    if (stage.bossSpawnRetry == 0) return;
    if (spawnStage5MidBoss(STAGE5_MID_BOSS_SPAWN_X + stage.panOffsetB, STAGE5_MID_BOSS_SPAWN_Y, 0.0,
                           STAGE5_MID_BOSS_SPAWN_VY))
        stage.bossSpawnRetry = 0;
}

void updateStage5MidBoss(CMover* b) {
    b->stepMotion(512, 1000, 512, false, false);
    b->y += b->age % 2 == 0 ? 1 : -1;  // a one-pixel hum
    const int age = b->age;
    if (age < STAGE5_MID_BOSS_CRUSH_END_AGE) {
        crushOverlappedEnemies(b);
    } else {
        b->boxLeft = NARROW_BOX;
        b->boxRight = NARROW_BOX;
        b->boxUp = BOX_UP;
        b->boxDown = BOX_DOWN;
    }
    steerBody(b, age);
    if (age < STAGE5_MID_BOSS_QUIET_AGE) {
        b->vy *= BRAKING;
        return;
    }
    if (b->pattern < STAGE5_MID_SECOND_PHASE) {
        stage5MidBossFirstPhaseAttacks(b);
        if (b->age > AGE_RESET_AFTER) b->age = FIRST_CYCLE_START;
    } else {
        stage5MidBossSecondPhaseAttacks(b);
    }
    b->workValue += 1;
    if (b->workValue > STAGE5_MID_BOSS_ESCAPE_COUNT) {
        b->onUpdate = stage5MidBossEscape;
        b->noCollision = 1;
    }
}

void stage5MidBossEscape(CMover* b) {
    steerTowardPoint(b, 360, 1840, 1.5, 0.01);
    b->stepMotion(2056, 2056, 2056, false, true);
    if (b->y <= STAGE5_MID_BOSS_GONE_Y) return;
    // Gone unpaid and without a wreck; its parts go with the record.
    b->release();
    world.stage.phase = PHASE_PLAY;
}

CMover* stage5MidBossHatch(const CMover* b) {
    CMover* h = b->children[2];
    // The slot keeps the second mini cannon when the hatch found no record.
    if (h == nullptr || h->state != MOVER_LIVE || h->onUpdate != updateStage5MidBossHatch) return nullptr;
    return h;
}

void drawStage5MidBoss(CMover* b) {
    drawDamageFlash(b);
    CMover* hatch = stage5MidBossHatch(b);
    if (hatch != nullptr) hatch->onDrawSecond(hatch);
}
