// The escort tank: a small turreted tank riding on a larger carrier. It
// moves only with the carrier and goes with it; untouchable while it rolls
// out, then an ordinary target whose turret fires at the ship. Shot down,
// it leaves a wreck mark in the carrier's slot it held.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"

namespace {

constexpr int TANK_HP = 2000;
constexpr int TURRET_HP = 1000;
constexpr int UNTOUCHABLE_AGE = 40;
constexpr int SHIELDED_TURRET_AGE = 120;
constexpr int EFFECT_LAYER = 19;
constexpr int BULLET_FRAMES = 6;
constexpr double WRECK_MARK_RISE = 16;

struct Look {
    const int* base;
    const int* shadow;
    const int* cannon;
    int tankScore;
    int turretScore;
    double turretDx;
    double turretLift;  // above the tank's centre, with the scroll speed at the spawn
};

const Look LIGHT = {tank01BaseSlots, tank01ShadowSlots, tank01CannonSlots, 1000, 550, 0, 0};
const Look HEAVY = {tank02BaseSlots, tank02ShadowSlots, tank02CannonSlots, 1500, 780, 1, 8};

const Look& lookOf(const CMover* tank) { return tank->images == tank02BaseSlots ? HEAVY : LIGHT; }

// The stage-4 mid-boss keeps its escorts untouchable while its hull part
// lives. A turret's tank record may have been taken by another object,
// with no carrier.
bool carrierShieldsLive(const CMover* carrier) {
    if (carrier == nullptr) return false;
    const CMover* part = carrier->children[ESCORT_CARRIER_SHIELD_SLOT];
    return part != nullptr && part->state == MOVER_LIVE && part->images == bigSlots;
}

bool carrierShieldsYoung(const CMover* carrier) {
    if (carrier == nullptr) return false;
    const CMover* part = carrier->children[ESCORT_CARRIER_SHIELD_SLOT];
    return part != nullptr && part->images == bigSlots;
}

struct Schedule {
    int period;  // 0: never
    double scale;
};

Schedule scheduleNow() {
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST:
            return {45, 1.1};
        case GAME_MODE_ORIGINAL:
            return {30, 0.8};
        case GAME_MODE_UNLIMITED:
            return {5, 0.6};
        case GAME_MODE_TIME_ATTACK:
            return {0, 0};
    }
    return {0, 0};
}

}  // namespace

void spawnEscortTank(CMover* carrier, int variant, double dx, double dy) {
    if (carrier == nullptr) return;
    CEnemy* t = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, tank01BaseSlots, carrier->x + dx, carrier->y + dy, 0, 0);
    if (t == nullptr) return;
    setEnemyHitPoints(t, TANK_HP);
    t->shadowImages = tank01ShadowSlots;
    t->killScore = LIGHT.tankScore;
    if (randomUpTo(1) == 0) {
        t->images = HEAVY.base;
        t->shadowImages = HEAVY.shadow;
        t->killScore = HEAVY.tankScore;
    }
    attachPart(t, {carrier, dx, dy, variant});
    t->framesPerCycle = 1;
    t->frameCount = 1;
    // The variant names the carrier's slot the wreck mark takes. A variant
    // past the children table takes no slot, and its wreck mark none either.
    t->angle = variant;
    t->frame = 16;
    spawnEscortTankCannon(t);
    t->onUpdate = updateEscortTank;
    t->onDrawSecond = drawDamageFlashWithChild;
    t->onHit = destroyEscortTank;
}

void spawnEscortTankCannon(CMover* tank) {
    if (tank == nullptr) return;
    const Look& look = lookOf(tank);
    CEnemy* c = spawnEnemyRecord(ENEMY_POOL_ATTACHED, LIST_BACK, look.cannon, tank->x, tank->y, 0, 0);
    if (c == nullptr) return;
    c->killScore = look.turretScore;
    // The turret's update adds the scroll back: it sits turretLift above the centre.
    const double s = world.stage.scrollSpeed;
    attachPart(c, {tank, look.turretDx, -s - look.turretLift, ESCORT_TANK_TURRET_SLOT});
    setEnemyHitPoints(c, TURRET_HP);
    c->animSpeed = 1.0;
    c->framesPerCycle = 1;
    c->frameCount = 32;
    c->onUpdate = updateEscortTankCannon;
    c->onHit = destroyEscortTankCannon;
}

void updateEscortTank(CMover* t) {
    CMover* carrier = t->parent;
    if (t->age < UNTOUCHABLE_AGE) {
        t->noCollision = 1;
    } else {
        t->noCollision = carrierShieldsLive(carrier) ? 1 : 0;
    }
    followParentAndDie(t);
    if (t->pattern == 1 && t->age % 4 == 0) spawnSmokePuff(EFFECT_LAYER, t->x, t->y - 5, 0, -0.4000000059604645, 0.15);
}

void updateEscortTankCannon(CMover* c) {
    followParentPart(c);
    c->applyScroll();
    turnTowardShip(c);
    stepDirectionFrame(c);
    if (isFiringBlocked(c, true, true, true, 1)) return;
    if (carrierShieldsYoung(c->parent->parent) && c->age < SHIELDED_TURRET_AGE) return;
    const Schedule s = scheduleNow();
    if (s.period == 0 || c->age % s.period != 0) return;
    const int d = turretDirection(c);
    fireBulletDeg(directionFrameDegrees[d], bullet09RSlots, 1, FLASH_RED, c, c->x + turretMuzzleOffsetX[d],
                  c->y + turretMuzzleOffsetY[d], 4.0, 1.5, s.scale, BULLET_FRAMES);
}

void destroyEscortTank(CMover* t) {
    destroyMover(t, true);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, t->x, t->y, 0, t->vy, 0.42, 1.0, EFFECT_LAYER, 48);
    spawnBlast(3, EFFECT_LAYER, t->x, t->y, 0.8);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK02_BOM19_A]);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM17_A]);
    CMover* carrier = t->parent;
    if (carrier != nullptr)
        spawnChildOverlay(carrier, carrier->drawLayer, static_cast<int>(t->angle), t->frictionX,
                          t->frictionY - WRECK_MARK_RISE);
    spawnExplosionPiecesUniform(6, hahenGreenSlots, t->x, t->y, 6.0, 1.0, 1.0, 1.0);
    fireAtShip(t, PARTING_AIMED);
}

void destroyEscortTankCannon(CMover* c) {
    destroyMover(c, true);
    CMover* tank = c->parent;
    tank->pattern += 1;
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, c->x, c->y, tank->vx, tank->vy, 0.2, 0.5, EFFECT_LAYER, 48);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM23]);
    spawnExplosionPiecesUniform(3, hahenGreenSlots, c->x, c->y, 6.0, 1.0, 1.0, 0.5);
}
