// The tanks that ride on train cars: a Tank01 hull carried by its car and a
// turret that aims at the ship. The car learns of each tank destroyed; a
// tank never outlives its car.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/tanks/tanks.hpp"
#include "frontend/frontend.hpp"

namespace {

constexpr double HEADING_PI = 3.141592654;
constexpr int SIDE_MARGIN = 512;
constexpr int TOP_MARGIN = 2000;
constexpr int BOTTOM_MARGIN = 1024;
constexpr int EFFECT_LAYER = 17;
constexpr int TURRET_FRAMES = 6;

// The tank leaves with its car, also when the car's record now holds
// another object.
bool carIsGone(const CMover* tank) {
    const CMover* car = tank->parent;
    return car->state != MOVER_LIVE || car->serial != tank->frictionX;
}

struct TurretShot {
    int period;  // 0: never
    double speed;
    double scale;
};

// The novice flag slows the turret in the original and boost modes but plays no part in unlimited
// mode. A period of 20 fires at ages 0, 20, 40 and so on, unless the turret is blocked; time
// attack leaves the switch for the zero record, so its turrets hold fire.
TurretShot turretShot() {
    const bool arcade = playSession.noviceFlag == 0;
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL:
            return arcade ? TurretShot{20, 4.0, 0.7} : TurretShot{60, 3.0, 0.7};
        case GAME_MODE_UNLIMITED:
            return {8, 4.0, 0.6};
        case GAME_MODE_BOOST:
            return arcade ? TurretShot{40, 4.0, 0.9} : TurretShot{80, 2.6, 0.9};
        case GAME_MODE_TIME_ATTACK:
            break;
    }
    return {0, 0, 0};
}

}  // namespace

// The car must not be null, since its serial is read here untested. The speed given lasts only
// until the first updateTrainCarTank, which writes the car's velocity over it.
CEnemy* spawnTrainCarTank(int layer, MoverCallback routine, CMover* car, double x, double y, double heading,
                          double speed) {
    CEnemy* t = spawnEnemyHeading(ENEMY_POOL_LARGE, LIST_BACK, tank01BaseSlots, x, y, heading, speed);
    if (t == nullptr) return nullptr;
    t->parent = car;
    setEnemyHitPoints(t, 250);
    setEnemyPayment(t, 1500, 0);
    t->drawLayer = layer;
    setEnemyHitBox(t, 24, 24, 24, 24);
    t->shakeWithScreen = 1;
    t->framesPerCycle = 1;
    t->frameCount = 32;
    // The hull's frames run against the heading's sense.
    t->angle = HEADING_PI - heading;
    t->shadowImages = tank01ShadowSlots;
    t->animSpeed = 1.0;
    setEnemyCallbacks(t, updateTrainCarTank, drawDamageFlash, destroyTrainCarTank);
    t->onEvent = routine;
    spawnTrainCarTankTurret(t);
    // A double holds a 32-bit serial exactly, so carIsGone can compare without rounding. It must
    // be set before the first update, or the tank would be taken for one whose car is gone.
    t->frictionX = car->serial;
    t->height = 0.0;
    spawnShadow(t, layer, 0, 1.0);
    return t;
}

void spawnTrainCarTankTurret(CMover* tank) {
    CEnemy* c = spawnEnemyRecord(ENEMY_POOL_ATTACHED, LIST_BACK, tank01CannonSlots, tank->x, tank->y, 0, 0);
    if (c == nullptr) return;
    c->animSpeed = 1.0;
    setEnemyHitPoints(c, 100);
    setEnemyPayment(c, 300, 0);
    c->shakeWithScreen = 1;
    c->framesPerCycle = 1;
    c->frameCount = 32;
    // The offset stays at its start value (1, 1); the tank keeps no slot.
    c->parent = tank;
    setEnemyCallbacks(c, updateTrainCarTankTurret, drawDamageFlash, destroyTank02Cannon);
}

// The order counts: the car's velocity is copied before the step uses it, and the routine runs
// before the smoke test, which reads the noCollision it may just have changed. The car's jolt goes
// straight into its y, not into vy, so the tank does not copy it.
void updateTrainCarTank(CMover* t) {
    const CMover* car = t->parent;
    t->vx = car->vx;
    t->vy = car->vy;
    stepDirectionFrame(t);
    t->stepMotion(SIDE_MARGIN, TOP_MARGIN, BOTTOM_MARGIN, true, true);
    t->onEvent(t);
    if (t->pattern == 1 && t->noCollision == 0 && t->age % 4 == 0)
        spawnSmokePuff(EFFECT_LAYER, t->x, t->y - 3, 0, -0.30000001192092896, 0.15);
    if (carIsGone(t)) t->release();
}

void updateTrainCarTankTurret(CMover* c) {
    followParentPart(c);
    turnTowardShip(c);
    stepDirectionFrame(c);
    // Shifted before the shot, so that the muzzle offset is added to the shifted x.
    c->x -= world.stage.panSpeedA;
    if (isFiringBlocked(c, true, true, true, 1)) return;
    const TurretShot shot = turretShot();
    // The zero test must come first: time attack gives period 0, and a remainder by zero is
    // undefined.
    if (shot.period == 0 || c->age % shot.period != 0) return;
    // One frame number indexes the direction table and both muzzle tables, so the bullet's angle
    // and starting point belong to the same turret image.
    const int f = turretDirection(c);
    fireBulletDeg(directionFrameDegrees[f], bullet09BSlots, 1, FLASH_RED, c, c->x + turretMuzzleOffsetX[f],
                  c->y + turretMuzzleOffsetY[f], shot.speed, 1.5, shot.scale, TURRET_FRAMES);
}

void destroyTrainCarTank(CMover* t) {
    destroyMover(t, true);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, t->x, t->y, 0, world.stage.scrollSpeed, 0.42, 1.0, EFFECT_LAYER, 48);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM23]);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM17_A]);
    CMover* car = t->parent;
    spawnAttachedPart(t->drawLayer, car, t->x, t->y + 10);
    spawnExplosionPiecesUniform(6, hahenGreenSlots, t->x, t->y + 5, 6.0, 1.0, 1.0, 1.0);
    // runCar opens the car to shots when this count equals 2. A tank that updateTrainCarTank
    // releases adds nothing to it.
    car->pattern += 1;
    fireAtShip(t, PARTING_AIMED);
}
