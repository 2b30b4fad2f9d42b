// The tank on the carrier's deck and its turret. Both are immune for their
// first 50 frames. The turret follows the tank's damage and is lost once
// the tank has lost the turret's hit points; the tank then smokes and
// fights on. The destroyed tank leaves its wreck mark on the deck and opens
// the carrier's own hit box.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int IMMUNE_AGE = 50;
// Shorter than IMMUNE_AGE, so a turret can open fire while it still cannot be worn down.
constexpr int TURRET_QUIET_AGE = 25;
constexpr int SMOKE_LAYER = 18;
constexpr int BLAST_LAYER = 19;
constexpr int EXTRA_BOX_DOWN = 20;
constexpr int OPEN_BOX_SIDES = 50;
constexpr int OPEN_BOX_HEIGHT = 44;
constexpr double TURRET_FLASH_SCALE = 1.5;

// Everything in which the light and the heavy tank differ, apart from the tank's own destroy
// callback, which spawnTank takes separately. In both looks the turret has half the tank's hit
// points.
struct DeckTankLook {
    const int* tankImages;
    int tankHp;
    int tankScore;
    const int* turretImages;
    int turretHp;
    int turretScore;
    double turretRise;  // above the tank's centre
    MoverCallback turretUpdate;
    MoverCallback turretDestroyed;
    double blastScale;
    int blastSound;
};

const DeckTankLook& lightLook() {
    static const DeckTankLook look = {tank01BaseSlots,
                                      2000,
                                      1000,
                                      tank01CannonSlots,
                                      1000,
                                      550,
                                      0,
                                      updateMiddleEnemy09Tank01Cannon,
                                      destroyEscortTankCannon,  // the light turret goes as the escort tanks' do
                                      0.42,
                                      SE_BLAST_ENEMY_ZAKOTANK01_BOM23};
    return look;
}

const DeckTankLook& heavyLook() {
    static const DeckTankLook look = {tank02BaseSlots,
                                      3000,
                                      1500,
                                      tank02CannonSlots,
                                      1500,
                                      780,
                                      8,
                                      updateMiddleEnemy09Tank02Cannon,
                                      destroyMiddleEnemy09Tank02Cannon,
                                      0.5,
                                      SE_BLAST_ENEMY_ZAKOTANK02_BOM19_A};
    return look;
}

// A turret lost: paid, its tank smokes from now on, a small blast moving
// with the tank and a few pieces.
void breakOffTurret(CMover* t, const int* pieces) {
    destroyMover(t, true);
    CMover* tank = t->parent;
    // updateMiddleEnemy09Tank smokes while this count is exactly 1, so it must go up once per lost
    // turret and serve no other purpose on the tank.
    tank->pattern += 1;
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, t->x, t->y, tank->vx, tank->vy, 0.2, 0.5, BLAST_LAYER, 48);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM23]);
    spawnExplosionPiecesUniform(3, pieces, t->x, t->y, 6.0, 1.0, 1.0, 0.5);
}

void spawnTurret(CMover* tank, const DeckTankLook& look) {
    if (tank == nullptr) return;
    CEnemy* t = spawnEnemyRecord(ENEMY_POOL_ATTACHED, LIST_BACK, look.turretImages, tank->x, tank->y, 0, 0);
    // With the pool full the tank simply goes without a turret; the caller gets no sign of it.
    if (t == nullptr) return;
    t->shakeWithScreen = 1;
    // The turret's update adds the scroll back.
    attachPart(t, {tank, 0, -world.stage.scrollSpeed - look.turretRise, MIDDLE_ENEMY09_TURRET_SLOT});
    setEnemyHitPoints(t, look.turretHp);
    setEnemyPayment(t, look.turretScore, 0);
    t->animSpeed = 1.0;
    t->framesPerCycle = 1;
    t->frameCount = 32;
    t->onUpdate = look.turretUpdate;
    t->onHit = look.turretDestroyed;
}

void spawnTank(CMover* e, double dx, double dy, const DeckTankLook& look, MoverCallback destroyed) {
    if (e == nullptr) return;
    CEnemy* k = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_BACK, look.tankImages, e->x + dx, e->y + dy, 0, 0);
    if (k == nullptr) return;
    setEnemyHitPoints(k, look.tankHp);
    setEnemyPayment(k, look.tankScore, 0);
    // The offsets given here stay with the record: destroyTank reads dx back from frictionX to
    // place the wreck mark. The slot is the one the carrier's draw looks in.
    attachPart(k, {e, dx, dy, MIDDLE_ENEMY09_TANK_SLOT});
    k->shakeWithScreen = 1;
    // Added to the extent the record already has, so it must follow the spawn and not be
    // overwritten by a later box setting.
    k->boxDown += EXTRA_BOX_DOWN;
    k->framesPerCycle = 1;
    k->frameCount = 1;
    k->frame = 16;
    // The turret is placed at the tank's position and attached to it, so the tank record has to be
    // in place first.
    spawnTurret(k, look);
    k->onUpdate = updateMiddleEnemy09Tank;
    k->onDrawSecond = drawDamageFlashWithChild;
    k->onHit = destroyed;
}

// Steps 1 to 4 of both turrets; false when the turret holds its fire.
bool turretReady(CMover* t) {
    // The attachment offset has the scroll speed taken off, and applyScroll puts it back. With a
    // scroll of 2 the heavy turret's offset is -10, and adding 2 leaves it 8 above the tank's
    // centre. Dropping either half would shift the turret by the scroll speed.
    followParentPart(t);
    t->applyScroll();
    // Immunity works by refilling: damage taken since the last update is undone through age 49,
    // and from age 50 it stays.
    if (t->age < IMMUNE_AGE) t->hp = t->maxHp;
    turnTowardShip(t);
    stepDirectionFrame(t);
    // Tested last, so a turret that may not fire has still moved, turned and refilled its hit
    // points.
    return !isFiringBlocked(t, true, true, true, 1) && t->age >= TURRET_QUIET_AGE;
}

void fireSingle(CMover* t, double bulletScale) {
    // One direction index picks both the angle and the muzzle offset, so the bullet leaves along
    // the drawn barrel. Taking the angle from the ship's position instead would let the two
    // disagree.
    const int d = turretDirection(t);
    fireBulletDeg(directionFrameDegrees[d], bullet09RSlots, 1, FLASH_RED, t, t->x + turretMuzzleOffsetX[d],
                  t->y + turretMuzzleOffsetY[d], 4.0, TURRET_FLASH_SCALE, bulletScale, 6);
}

// Shared death of both tanks. The record is marked destroyed first, but its position, speed,
// parent and offset are still read afterwards, down to the parting shot.
void destroyTank(CMover* k, const DeckTankLook& look) {
    destroyMover(k, true);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, k->x, k->y, 0, k->vy, look.blastScale, 1.0, BLAST_LAYER, 48);
    spawnBlast(3, BLAST_LAYER, k->x, k->y, 0.8);
    playSoundEffectHandle(soundEffectSlots[look.blastSound]);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM17_A]);
    // The mark goes into the tank's own slot on the carrier, where drawMiddleEnemy09 finds it and
    // draws it in the tank's place. It needs no extra case in the carrier's draw.
    CMover* e = k->parent;
    // The mark's update adds the scroll back: it sits 8 above the centre.
    spawnChildOverlay(e, e->drawLayer, MIDDLE_ENEMY09_TANK_SLOT, k->frictionX, -world.stage.scrollSpeed - 8);
    spawnExplosionPiecesUniform(6, hahenGreenSlots, k->x, k->y, 6.0, 1.0, 1.0, 1.0);
    e->noCollision = 0;
    // The carrier spawns with a lock capacity of 0 and a box of 1 on every side. From here it can
    // be locked on to and hit directly, with a box of 50 to the sides and 44 up and down.
    e->lockCapacity = MIDDLE_ENEMY09_OPEN_LOCKS;
    setEnemyHitBox(e, OPEN_BOX_SIDES, OPEN_BOX_SIDES, OPEN_BOX_HEIGHT, OPEN_BOX_HEIGHT);
    fireAtShip(k, PARTING_AIMED);
}

}  // namespace

void spawnMiddleEnemy09Tank01(CMover* e, double dx, double dy) {
    spawnTank(e, dx, dy, lightLook(), destroyMiddleEnemy09Tank01);
}

void spawnMiddleEnemy09Tank02(CMover* e, double dx, double dy) {
    spawnTank(e, dx, dy, heavyLook(), destroyMiddleEnemy09Tank02);
}

void spawnMiddleEnemy09Tank01Cannon(CMover* tank) { spawnTurret(tank, lightLook()); }

void spawnMiddleEnemy09Tank02Cannon(CMover* tank) { spawnTurret(tank, heavyLook()); }

void updateMiddleEnemy09Tank(CMover* k) {
    // Refilled before the parent is followed, in the same way and for the same 50 frames as the
    // turret, so neither can be worn down ahead of the other during the entry.
    if (k->age < IMMUNE_AGE) k->hp = k->maxHp;
    followParentAndDie(k);
    // A puff every fourth frame, 10 above the centre and rising, once breakOffTurret or the light
    // turret's own callback has raised the count to 1.
    if (k->pattern == 1 && k->age % 4 == 0) spawnSmokePuff(SMOKE_LAYER, k->x, k->y - 10, 0, -0.4000000059604645, 0.15);
}

// Original fires at multiples of 20 and unlimited at multiples of 5. As turretReady refuses ages
// below 25, the first shots can come at ages 40 and 25. In other modes the turret aims without
// firing.
void updateMiddleEnemy09Tank01Cannon(CMover* t) {
    if (!turretReady(t)) return;
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL:
            if (t->age % 20 == 0) fireSingle(t, 0.8);
            break;
        case GAME_MODE_UNLIMITED:
            if (t->age % 5 == 0) fireSingle(t, 0.6);
            break;
        default:
            break;
    }
}

void updateMiddleEnemy09Tank02Cannon(CMover* t) {
    if (!turretReady(t)) return;
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL:
            // Any 30 consecutive ages hold five multiples of 6, so each 80-frame cycle gives five
            // pairs. The first cycle's ages 0 to 24 all fall before TURRET_QUIET_AGE, so the first
            // pair can come at age 84.
            if (t->age % 80 < 30 && t->age % 6 == 0) {
                const int d = turretDirection(t);
                const double mx = t->x + tank02CannonMuzzleX[d];
                const double my = t->y + tank02CannonMuzzleY[d] + 10;
                // Two bullets leave the same muzzle at the same angle, the smaller at 4.6 and the
                // larger at 5.0. They start as one and draw apart by 0.4 a frame, 12 after 30
                // frames.
                fireBulletDeg(directionFrameDegrees[d], bullet09RSlots, 1, FLASH_RED, t, mx, my, 4.6,
                              TURRET_FLASH_SCALE, 0.8, 6);
                fireBulletDeg(directionFrameDegrees[d], bullet09RSlots, 1, FLASH_RED, t, mx, my, 5.0,
                              TURRET_FLASH_SCALE, 1.0, 6);
            }
            break;
        case GAME_MODE_UNLIMITED:
            if (t->age % 5 == 0) fireSingle(t, 0.6);
            break;
        default:
            break;
    }
}

void destroyMiddleEnemy09Tank01(CMover* k) { destroyTank(k, lightLook()); }

void destroyMiddleEnemy09Tank02(CMover* k) { destroyTank(k, heavyLook()); }

// The heavy turret's loss goes through breakOffTurret, while the light look names
// destroyEscortTankCannon instead; a change to the one does not reach the other.
void destroyMiddleEnemy09Tank02Cannon(CMover* t) { breakOffTurret(t, hahenSilverSlots); }
