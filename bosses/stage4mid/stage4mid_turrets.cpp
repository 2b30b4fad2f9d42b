// The stage-4 mid-boss's fourteen turrets. None reads the hull's pattern:
// each fires by its own age a and the game mode. Spider cannons A and B and
// the mini cannons are the shell's armament: their hit points are the
// hull's threshold and they mirror its damage, so all of them break with
// the shell. The laser cannons keep hit points of their own and go with the
// hull. TIME ATTACK fires nothing; its spider cannon B and laser cannons do
// not turn either.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/stage4mid/stage4mid.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/joining/joining.hpp"

namespace {

constexpr double FACING_DOWN = 1.570796327;
constexpr double TURN_RATE = 0.034906585;
constexpr int START_FRAME = 16;  // facing down
constexpr double SPIDER_A_SCALE = 1.75;
constexpr int LASER_CANNON_BOX = 32;
constexpr int SPIDER_B_START_AGE_BOUND = 200;
constexpr int SPIDER_B_SOUND = 3;  // "enemy/middleEnemy02/bosu26_a.wav"
constexpr int LASER_CYCLE = 270;
constexpr int LASER_HOLD_END = 130;
constexpr int LASER_BLUE = 0;
constexpr int LASER_ORANGE = 2;
constexpr double LASER_SCALE = 0.8;
constexpr double LASER_SPLIT = 0.174532925;  // 10 degrees either side

bool novice() { return playSession.noviceFlag != 0; }

// A turret record: pointing down, 32 direction frames that only turning
// changes, no kill score, drawn by the hull (its own draw stays empty).
CEnemy* spawnTurret(CEnemy* t, CMover* hull, const int* images, int slot, double dx, double dy, double scale,
                    MoverCallback update) {
    if (t == nullptr) return nullptr;
    initMover(t, images, hull->x + dx, hull->y + dy, 0, 0, FACING_DOWN, TURN_RATE, scale);
    attachPart(t, PartLink{hull, dx, dy, slot});
    t->killScore = 0;
    t->framesPerCycle = 1;
    t->frameCount = TURRET_DIRECTIONS;
    t->frame = START_FRAME;
    t->onUpdate = update;
    t->onDrawSecond = drawDamageFlash;
    t->onHit = destroyPartWithSound;
    return t;
}

CEnemy* spawnArmourTurret(CMover* hull, const int* images, int slot, double dx, double dy, int hitPoints,
                          double scale, MoverCallback update) {
    CEnemy* t = spawnTurret(allocateFromPool(false, world, world.enemyPartPool), hull, images, slot, dx, dy, scale,
                            update);
    if (t != nullptr) setEnemyHitPoints(t, hitPoints);
    return t;
}

// The shell's turrets follow the hull and share its damage; false when that
// ended the turret (the hull gone, or the threshold reached).
bool followHull(CMover* t) {
    followParentPart(t);
    return t->state == MOVER_LIVE;
}

struct Muzzle {
    double x, y;
};

Muzzle muzzleAt(const CMover* t, const int* dxs, const int* dys, int k) { return {t->x + dxs[k], t->y + dys[k]}; }

// --- Mini cannon ---
struct MiniCannonRule {
    int period;
    const int* images;
    double speed;
};

const MiniCannonRule* miniCannonRule() {
    static const MiniCannonRule ORIGINAL = {60, bullet10RSlots, 1.4};
    static const MiniCannonRule ORIGINAL_NOVICE = {90, bullet10RSlots, 1.0};
    static const MiniCannonRule UNLIMITED = {12, bullet54Slots, 1.4};
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL: return novice() ? &ORIGINAL_NOVICE : &ORIGINAL;
        case GAME_MODE_UNLIMITED: return &UNLIMITED;
        default: return nullptr;  // BOOST keeps them silent
    }
}

// --- Spider cannon B ---
struct SpiderBRule {
    int cycle;
    int holdEnd;     // holds its aim for 1 <= t <= holdEnd, firing on ages that are multiples of 6
    int redrawBound;  // q := randomUpTo(bound) at t = 0; 0: never redrawn
    double baseSpeed;
    bool fan;  // three bullets 8 degrees apart from each muzzle instead of one
};

void fireSpiderB(CMover* t, const int* images, int count, double speed, double scale) {
    const int k = turretDirection(t);
    const double facing = turretFacing(k);
    for (const MuzzleOffset& m : stage4MidBossSpiderCannonBMuzzles[k])
        fireBulletFan(images, 1, FLASH_RED, t, 0, t->x + m.dx, t->y + m.dy, facing, speed, 0.13962634, 1.0, scale, 6,
                      count);
}

// q, the speed bonus, lives in the left side of the hit box.
double speedBonus(const CMover* t) { return t->boxLeft / 10.0; }

// Whether the turret holds its aim at cycle point u; a new bonus is drawn
// at the start of every cycle first.
bool spiderBHolds(CMover* t, const SpiderBRule& r, int u) {
    if (u == 0 && r.redrawBound > 0) t->boxLeft = randomUpTo(r.redrawBound);
    return u >= 1 && u <= r.holdEnd;
}

// --- Laser cannon ---
void fireLaser(CMover* t, int colour, int lifetime, double angle, double headSpeed) {
    const int k = turretDirection(t);
    spawnAttachedEffectSimple(t, colour, laserCannonMuzzleX[k], laserCannonMuzzleY[k], lifetime, angle, headSpeed,
                              LASER_SCALE);
}

}  // namespace

const MuzzleOffset stage4MidBossSpiderCannonBMuzzles[32][2] = {
    {{-10, -19}, {10, -19}}, {{-15, -18}, {5, -20}},  {{-19, -15}, {0, -21}},  {{-22, -12}, {-5, -21}},
    {{-24, -9}, {-9, -19}},  {{-25, -4}, {-13, -17}}, {{-25, -1}, {-18, -16}}, {{-25, 3}, {-20, -13}},
    {{-23, 6}, {-23, -9}},   {{-21, 9}, {-25, -6}},   {{-18, 12}, {-26, -2}},  {{-14, 15}, {-25, 2}},
    {{-9, 16}, {-23, 5}},    {{-4, 18}, {-21, 9}},    {{0, 17}, {-19, 12}},    {{4, 17}, {-15, 14}},
    {{9, 16}, {-10, 16}},    {{15, 14}, {-4, 17}},    {{19, 12}, {0, 17}},     {{21, 9}, {4, 18}},
    {{23, 5}, {9, 16}},      {{25, 2}, {14, 15}},     {{26, -2}, {18, 12}},    {{25, -6}, {21, 9}},
    {{23, -9}, {23, 6}},     {{20, -13}, {25, 3}},    {{18, -16}, {25, -1}},   {{13, -17}, {25, -4}},
    {{9, -19}, {24, -9}},    {{5, -21}, {22, -12}},   {{0, -21}, {19, -15}},   {{-5, -20}, {15, -18}},
};

void spawnStage4MidBossSpiderCannonA(CMover* hull, int slot, double dx, double dy, int hitPoints) {
    spawnArmourTurret(hull, spiderTank01CannonSlots, slot, dx, dy, hitPoints, SPIDER_A_SCALE,
                      updateStage4MidBossSpiderCannonA);
}

void spawnStage4MidBossMiniCannon(CMover* hull, int slot, double dx, double dy, int hitPoints) {
    spawnArmourTurret(hull, cannonMiniCannonSlots, slot, dx, dy, hitPoints, 1.0, updateStage4MidBossMiniCannon);
}

void spawnStage4MidBossSpiderCannonB(CMover* hull, int slot, double dx, double dy, int hitPoints) {
    CEnemy* t = spawnArmourTurret(hull, spiderTank02CannonSlots, slot, dx, dy, hitPoints, 1.0,
                                  updateStage4MidBossSpiderCannonB);
    if (t == nullptr) return;
    // A random start age keeps the six of them out of step.
    t->age = randomUpTo(SPIDER_B_START_AGE_BOUND);
    t->boxLeft = randomUpTo(10);
}

void spawnStage4MidBossLaserCannon(CMover* hull, int slot, double dx, double dy) {
    CEnemy* t = spawnTurret(allocateFromPool(false, world, world.largeEnemyPool), hull, laserCannon01Slots, slot, dx,
                            dy, 1.0, updateStage4MidBossLaserCannon);
    if (t == nullptr) return;
    setEnemyHitPoints(t, STAGE4_MID_LASER_CANNON_HIT_POINTS);
    t->killScore = STAGE4_MID_LASER_CANNON_SCORE;
    setEnemyHitBox(t, LASER_CANNON_BOX, LASER_CANNON_BOX, LASER_CANNON_BOX, LASER_CANNON_BOX);
}

void updateStage4MidBossMiniCannon(CMover* t) {
    if (!followHull(t)) return;
    // It turns whatever the mode and wherever it is.
    turnTowardShip(t);
    stepDirectionFrame(t);
    if (t->y <= 0) return;
    const MiniCannonRule* r = miniCannonRule();
    if (r == nullptr || t->age % r->period != 0) return;
    const int k = turretDirection(t);
    const Muzzle m = muzzleAt(t, miniCannonMuzzleX, miniCannonMuzzleY, k);
    fireBulletFan(r->images, 1, FLASH_RED, t, 0, m.x, m.y, turretFacing(k), r->speed, 0.034906585, 1.5, 0.6, 4, 1);
}

void updateStage4MidBossSpiderCannonA(CMover* t) {
    if (!followHull(t)) return;
    turnTowardShip(t);
    stepDirectionFrame(t);
    if (t->y <= 0) return;
    if (playSession.gameMode != GAME_MODE_ORIGINAL || novice() || t->age % 70 != 0) return;
    const int k = turretDirection(t);
    const Muzzle m = muzzleAt(t, turretMuzzleOffsetX, turretMuzzleOffsetY, k);
    fireBulletDeg(directionFrameDegrees[k], bullet09RSlots, 1, FLASH_RED, t, m.x, m.y, 3.6, 1.5, 0.8, 6);
}

void updateStage4MidBossSpiderCannonB(CMover* t) {
    if (!followHull(t)) return;
    // Above the top edge it neither turns nor draws a new bonus.
    if (t->y <= 0 || playSession.gameMode == GAME_MODE_TIME_ATTACK) {
        stepDirectionFrame(t);
        return;
    }
    if (playSession.gameMode == GAME_MODE_BOOST) {
        // Turning all the time, one bullet from each muzzle at the start of
        // every cycle, without a sound.
        turnTowardShip(t);
        stepDirectionFrame(t);
        if (t->age % (novice() ? 120 : 90) == 0)
            fireSpiderB(t, bullet42Slots, 1, (novice() ? 2.0 : 2.8) + speedBonus(t), 1.2);
        return;
    }
    static const SpiderBRule ORIGINAL = {120, 24, 10, 2.8, false};
    static const SpiderBRule ORIGINAL_NOVICE = {180, 18, 5, 1.5, false};
    static const SpiderBRule UNLIMITED = {120, 24, 0, 2.8, true};  // the same under the NOVICE rules
    const SpiderBRule& r =
        playSession.gameMode == GAME_MODE_UNLIMITED ? UNLIMITED : (novice() ? ORIGINAL_NOVICE : ORIGINAL);
    const bool holds = spiderBHolds(t, r, t->age % r.cycle);
    if (!holds) turnTowardShip(t);
    stepDirectionFrame(t);
    if (!holds || t->age % 6 != 0) return;
    playEnemySoundEffect(SPIDER_B_SOUND, 2);
    if (r.fan) fireSpiderB(t, bullet19Slots, 3, r.baseSpeed + speedBonus(t), 1.0);
    else fireSpiderB(t, bullet42Slots, 1, r.baseSpeed + speedBonus(t), 1.0);
}

void updateStage4MidBossLaserCannon(CMover* t) {
    followParentAndDie(t);
    if (t->state != MOVER_LIVE) return;
    // No height test: it fires and turns above the top edge too. BOOST
    // never turns; the others hold their aim while a beam is out.
    const int mode = playSession.gameMode;
    const int u = t->age % LASER_CYCLE;
    const bool turns = mode == GAME_MODE_ORIGINAL || mode == GAME_MODE_UNLIMITED;
    if (turns && (u == 0 || u >= LASER_HOLD_END)) turnTowardShip(t);
    stepDirectionFrame(t);
    if (u != 0) return;
    const double facing = turretFacing(turretDirection(t));
    if (mode == GAME_MODE_BOOST && !novice()) {
        fireLaser(t, LASER_BLUE, 120, FACING_DOWN, 7.0);
    } else if (mode == GAME_MODE_ORIGINAL && !novice()) {
        fireLaser(t, LASER_BLUE, 90, facing, 4.0);
    } else if (mode == GAME_MODE_UNLIMITED) {
        fireLaser(t, LASER_ORANGE, 90, facing + LASER_SPLIT, 4.0);
        fireLaser(t, LASER_ORANGE, 90, facing - LASER_SPLIT, 4.0);
    }
}
