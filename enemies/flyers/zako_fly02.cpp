// ZakoFly02 rolls straight at the ship for fifty frames, firing small aimed
// bullets in ORIGINAL and UNLIMITED, then flies on in a straight line.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/flyers/flyers.hpp"
#include "frontend/frontend.hpp"
#include "player/ship/ship.hpp"

namespace {

// Swaps one update callback for another to end the homing: updateZakoFly02 moves, aims again and
// fires, and past age 50 it leaves cruiseZakoFly02 to repeat the move alone. Both go through
// moveStraight, so the pan is handled alike in each phase.
constexpr int FLYER_MARGIN = 128;
constexpr int FLYER_LAYER = 18;
constexpr int SHADOW_LAYER = 17;
constexpr int HOMING_FRAMES = 50;
constexpr int SE051 = 51;
constexpr double DOWN = 1.570796327;

void fireSmallBullet(CMover* f, double speed) {
    fireBulletFan(bullet10BSlots, 1, FLASH_RED, f, 0, f->x, f->y, angleToShip(f->x, f->y), speed, 0, 1.0, 0.5, 4, 1);
}

void moveStraight(CMover* f) {
    f->stepMotion(FLYER_MARGIN, FLYER_MARGIN, FLYER_MARGIN, false, false);
    f->x -= world.stage.panSpeedA;
}

}  // namespace

void spawnZakoFly02(double x, double y, double speed) {
    // The first update moves before it aims, so its step uses this 0, 2.0, straight down.
    CEnemy* f = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, zakoFly02RollSlots, x, y, 0, 2.0);
    if (f == nullptr) return;
    setEnemyHitPoints(f, 50);
    setEnemyPayment(f, 120, 1);
    f->drawLayer = FLYER_LAYER;
    f->framesPerCycle = 6;
    f->frameCount = 6;
    f->animSpeed = randomUpTo(1) + 1;
    setEnemyHitBox(f, 30, 30, 30, 30);
    f->speed = speed;
    setEnemyCallbacks(f, updateZakoFly02, drawDamageFlash, destroyZakoFly02);
    giveEnemyShadow(f, zakoFly02ShadowSlots, 50, 0, 0.4, SHADOW_LAYER);
}

void updateZakoFly02(CMover* f) {
    moveStraight(f);
    // The speed loses its fraction here, so 5.7 homes as 5.
    aimAtTargetShipIfPlaying(f, static_cast<int>(f->speed));
    const bool demonstration = world.screen == demoStageScript;
    // The ship must be above y 200 and the demonstration must not be running; UNLIMITED below asks
    // for neither. aimShip is read without a null test, so it has to be set by now.
    if (playSession.gameMode == GAME_MODE_ORIGINAL && !demonstration && f->aimShip->y < 200 && f->age % 10 == 0) fireSmallBullet(f, 2.0);
    if (playSession.gameMode == GAME_MODE_UNLIMITED && f->age % 5 == 0) fireSmallBullet(f, 3.0);
    if (f->age > HOMING_FRAMES) f->onUpdate = cruiseZakoFly02;
}

void cruiseZakoFly02(CMover* f) { moveStraight(f); }

void destroyZakoFly02(CMover* f) {
    destroyMover(f, true);
    const unsigned char mirror = isRightOfKiller(f);
    spawnEffectSprite(blast34Slots, 1, mirror, 0, 30, f->x, f->y - 30, f->vx, f->vy, 0.75, 1.0, f->drawLayer, 24);
    playNumberedSoundEffect(SE051, 2);
    spawnExplosionPiecesUniform(6, hahenBlueSlots, f->x, f->y, 6.0, 1.0, 1.0, 0.75);
    if (playSession.gameMode == GAME_MODE_UNLIMITED) {
        // A block ends the whole function, so the parting shot below is skipped too.
        if (isFiringBlocked(f, true, true, true, 1)) return;
        // DOWN is used twice, as the direction and as a quarter turn.
        fireBulletFan(bullet09RSlots, 1, FLASH_RED, f, 0, f->x, f->y, DOWN, 3.0, DOWN, 1.0, 0.8, 6, 4);
    }
    if (f->aimShip->y < 200) fireAtShip(f, PARTING_AIMED);
}
