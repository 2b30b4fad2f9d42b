// Zako05 flies at the ship for twenty frames, its speed growing by 2.5 per
// cent a frame, then keeps its last velocity. Destroyed, it leaves a parting
// volley by the game mode.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/drones/drones.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"

namespace {

constexpr int CRAFT_MARGIN = 256;
constexpr int CRAFT_LAYER = 18;
constexpr int EFFECT_LAYER = 17;
constexpr int SHADOW_LAYER = 17;
constexpr int HOMING_FRAMES = 20;
constexpr double RING_SPACING = 0.174532925;

void move(CMover* e) {
    e->stepMotion(CRAFT_MARGIN, CRAFT_MARGIN, CRAFT_MARGIN, false, true);
    // In time attack it keeps only the ships' pan.
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) e->x -= world.stage.panSpeedA;
}

// Four spinning bullets from random points of the box, each toward the
// ship at a random speed: three draws a bullet, all made in this order.
void fireScattered(CMover* e) {
    for (int n = 0; n < 4; ++n) {
        const double px = e->x + randomUpTo(e->boxLeft + e->boxRight) - e->boxLeft;
        const double py = e->y + randomUpTo(e->boxUp + e->boxDown) - e->boxUp;
        const int k = 260 + randomUpTo(-140);
        fireBulletFanEx(bullet76Slots, 1, FLASH_RED, e, spinEnemyBullet, 0, px, py, angleToShip(px, py), k / 100.0, 0,
                        1.0, 0.55, 0, 0, 4, 1);
    }
}

// false: the volley was held, and so is the parting shot.
bool fireVolley(CMover* e) {
    const int mode = playSession.gameMode;
    if (mode == GAME_MODE_ORIGINAL) {
        if (playSession.noviceFlag != 0) return false;
        if (isFiringBlocked(e, true, true, true, 1)) return false;
        fireScattered(e);
    } else if (mode == GAME_MODE_UNLIMITED) {
        if (isFiringBlocked(e, true, true, true, 1)) return false;
        fireBulletFan(bullet41Slots, 2, FLASH_RED, e, 0, e->x, e->y, angleToShip(e->x, e->y), 1.5, RING_SPACING, 1.0,
                      0.8, 6, 36);
    }
    return true;
}

}  // namespace

void spawnZako05(double x, double y, double speed) {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, zako05MainSlots, x, y, 0, 0);
    if (e == nullptr) return;
    setEnemyHitPoints(e, playSession.gameMode == GAME_MODE_BOOST ? 80 : 120);
    setEnemyPayment(e, 1800, 5);
    e->drawLayer = CRAFT_LAYER;
    setEnemyHitBox(e, 24, 24, 24, 24);
    e->framesPerCycle = 8;
    e->frameCount = 8;
    e->animSpeed = 1.0;
    e->speed = speed;
    setEnemyCallbacks(e, updateZako05Homing, drawDamageFlash, destroyZako05);
    giveEnemyShadow(e, zako05ShadowSlots, 50, 0, 0.4, SHADOW_LAYER);
}

void updateZako05Homing(CMover* e) {
    e->stepMotion(CRAFT_MARGIN, CRAFT_MARGIN, CRAFT_MARGIN, false, true);
    aimAtTargetShipIfPlaying(e, std::trunc(e->speed));
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) e->x -= world.stage.panSpeedA;
    e->speed *= 1.025;
    if (e->age > HOMING_FRAMES) e->onUpdate = updateZako05Straight;
}

void updateZako05Straight(CMover* e) {
    move(e);
    if (e->vx == 0 && e->vy == 0) e->vx = -4.0;
}

void destroyZako05(CMover* e) {
    destroyMover(e, true);
    const double vx = e->vx * 0.5;
    const double vy = e->vy * 0.5;
    spawnEffectSprite(blast40Slots, 2, 0, 0, 20, e->x, e->y - 20, vx, vy, 0.75, 1.0, EFFECT_LAYER, 16);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, e->x, e->y, vx, vy, 0.7, 1.8, EFFECT_LAYER, 48);
    spawnEffectSprite(blast33Slots, 2, 0, -20, 50, e->x + 20, e->y, vx, vy, 0.75, 1.0, EFFECT_LAYER, 16);
    spawnBlast(5, EFFECT_LAYER, e->x, e->y, 0.5);
    playNumberedSoundEffect(54, 2);
    spawnExplosionPiecesUniform(6, hahenRedSlots, e->x, e->y, 6.0, 1.0, 1.0, 1.0);
    if (!fireVolley(e)) return;
    if (playSession.noviceFlag == 0) fireAtShip(e, PARTING_AROUND_EIGHT);
}
