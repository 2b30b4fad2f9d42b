// Map cannon 01: a hatch in the ground waits, plays its opening and gives
// way to a gun that turns toward the ship and fires by game mode. A
// destroyed gun leaves a new hatch behind, so the spot keeps putting up
// guns until it scrolls away. Lock-on shots aim at a mount point above the
// gun, which itself cannot be locked.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/cannons/cannons.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "player/scoring/scoring.hpp"
#include "stages/stages.hpp"

CannonWords cannonWords;

namespace {

constexpr int GROUND_LAYER = 3;
constexpr int EFFECT_LAYER = 17;
constexpr int SIDE_MARGIN = 200;
constexpr int TOP_MARGIN = 0;
constexpr int BOTTOM_MARGIN = 100;
constexpr int OPENING_FRAMES = 32;
constexpr int RESPAWN_DELAY = 20;
// Above this many hundred millions of points a new gun is twice as strong.
constexpr int STRONG_GUN_SCORE_HIGH = 100;
constexpr int SE053 = 53;

void fireGunBullet(CMover* g, const int* images, int colour, double x, double y, double a, double speed, double scale) {
    fireBullet(images, 1, 0, colour, g, x, y, a, speed, 1.5, scale, 6);
}

}  // namespace

void spawnMapCannon01(double x, double y, int delay) {
    CEnemy* h = spawnEnemyRecord(ENEMY_POOL_ATTACHED, LIST_BACK, mapCannon01AppearSlots, x, y, 0, 0);
    if (h == nullptr) return;
    h->animSpeed = 1.0;
    h->drawLayer = GROUND_LAYER;
    h->shakeWithScreen = 1;
    h->starCount = 3;
    h->noCollision = 1;  // never hit, never locked
    h->pattern = delay;
    h->framesPerCycle = OPENING_FRAMES;
    h->frameCount = OPENING_FRAMES;
    setEnemyCallbacks(h, updateMapCannon01Hatch, drawMoverFramePlain, destroyMapCannon01);
}

void updateMapCannon01Hatch(CMover* h) {
    h->stepMotion(SIDE_MARGIN, TOP_MARGIN, BOTTOM_MARGIN, false, true);
    h->applyScroll();
    if (h->age < h->pattern) h->animCounter -= 1;  // held closed while it waits
    if (animationEnded(h)) {
        h->release();
        spawnMapCannon01Gun(h->x, h->y);
    }
}

void spawnMapCannon01Gun(double x, double y) {
    CEnemy* g = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_FRONT, mapCannon01CannonSlots, x, y, 0, 0);
    if (g == nullptr) return;
    g->shakeWithScreen = 1;
    setEnemyHitPoints(g, runningResult.score.high > STRONG_GUN_SCORE_HIGH ? 960 : 480);
    setEnemyPayment(g, 1100, 2);
    g->drawLayer = GROUND_LAYER;
    g->lockCapacity = 0;
    spawnMountPoint(g, 0, -24, 64, 0, 1, 24, 24);
    cannonWords.spawnedEnemyCount += 1;
    setEnemyHitBox(g, 32, 32, 56, 16);
    g->frame = 16;
    g->frameCount = 32;
    setEnemyCallbacks(g, updateMapCannon01Gun, drawDamageFlash, destroyMapCannon01);
}

void updateMapCannon01Gun(CMover* g) {
    g->stepMotion(SIDE_MARGIN, TOP_MARGIN, BOTTOM_MARGIN, true, true);
    turnTowardShip(g);
    stepDirectionFrame(g);
    if (isFiringBlocked(g, true, true, true, 0)) return;
    const int d = turretDirection(g);
    const double mx = g->x + mapCannon01MuzzleX[d];
    const double my = g->y + mapCannon01MuzzleY[d];
    const double a = directionToAngle(d);
    const bool novice = playSession.noviceFlag != 0;
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL: {
            const int period = (65 - 10 * stageProgress.stageNumber) * (novice ? 2 : 1);
            if (period > 0 && g->age % period == 0) fireGunBullet(g, bullet09BSlots, FLASH_BLUE, mx, my, a, 3.0, 1.0);
            break;
        }
        case GAME_MODE_UNLIMITED:
            if (g->age % 15 == 0) {
                fireGunBullet(g, bullet09BSlots, FLASH_BLUE, mx, my, a, 5.0, 1.0);
                fireGunBullet(g, bullet09BSlots, FLASH_BLUE, mx, my, a, 4.5, 0.8);
                fireGunBullet(g, bullet09BSlots, FLASH_BLUE, mx, my, a, 4.0, 0.6);
            }
            break;
        case GAME_MODE_BOOST:
            if (g->age % (novice ? 120 : 60) == 0)
                fireGunBullet(g, bullet09RSlots, FLASH_RED, mx, my, a, novice ? 2.0 : 2.5, 1.0);
            break;
        case GAME_MODE_TIME_ATTACK:
            break;
    }
}

void destroyMapCannon01(CMover* g) {
    destroyMover(g, true);
    // The blast leans away from the ship that shot it down.
    if (isRightOfKiller(g))
        spawnEffectSprite(blast33Slots, 2, 1, 20, 50, g->x - 20, g->y - 50, g->vx, g->vy, 0.75, 1.0, EFFECT_LAYER, 16);
    else
        spawnEffectSprite(blast33Slots, 2, 0, -20, 50, g->x + 20, g->y - 50, g->vx, g->vy, 0.75, 1.0, EFFECT_LAYER, 16);
    spawnBlast(3, EFFECT_LAYER, g->x, g->y, 1.0);
    playNumberedSoundEffect(SE053, 2);
    spawnExplosionPiecesUniform(5, hahenBrownSlots, g->x, g->y, 8.0, 1.0, 1.0, 1.0);
    spawnExplosionPiecesUniform(5, hahenCopperSlots, g->x, g->y, 8.0, 1.0, 1.0, 0.75);
    spawnMapCannon01(g->x, g->y, RESPAWN_DELAY);
    fireAtShip(g, PARTING_AIMED);
}
