// ZakoFly06 rolls along its angle at a constant speed and bends its course
// for a stretch of its life; in UNLIMITED it sprays single aimed shots,
// each scattered by a draw of its own, while it enters. It may start far
// outside the field, so its release margins are wide at first.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/flyers/flyers.hpp"
#include "frontend/frontend.hpp"

namespace {

// Keeps heading and speed as the source of the motion and rebuilds vx and vy from them in each
// update, so a change to the velocity alone does not last. Age drives the rest: shots before 40,
// turning from 41 to 101, tighter margins from 50.
constexpr int FLYER_LAYER = 18;
constexpr int EFFECT_LAYER = 17;
constexpr int ENTRY_AGE = 50;
constexpr int TURN_FIRST_AGE = 41;
constexpr int TURN_LAST_AGE = 101;
constexpr int FIRE_BELOW_AGE = 40;
constexpr double MUZZLE_DROP = 16;
constexpr double PI_SINGLE = 3.1415927410125732;
constexpr double VISIBLE_LEFT = 106;
constexpr double VISIBLE_RIGHT = 614;
constexpr int SE057 = 57;

}  // namespace

void spawnZakoFly06(double x, double y, double angle, double speed, double turnRate) {
    CEnemy* f = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, zakoFly06RollSlots, x, y, 0, 0);
    if (f == nullptr) return;
    f->drawLayer = FLYER_LAYER;
    setEnemyHitPoints(f, playSession.noviceFlag != 0 ? 120 : 240);
    f->scale = 0.7;
    setEnemyPayment(f, 1000, 2);
    setEnemyHitBox(f, 18, 18, 18, 18);
    f->vx = speed * std::cos(angle);
    f->vy = speed * std::sin(angle);
    f->angle = angle;
    f->angularSpeed = turnRate;
    f->speed = speed;
    f->shadowFrame = 2;
    f->framesPerCycle = 8;
    f->frameCount = 8;
    f->animSpeed = 2.0;
    setEnemyCallbacks(f, updateZakoFly06, drawZakoFly06, destroyZakoFly06);
    giveEnemyShadow(f, itemLightSlots, 0, 0, 0.6, EFFECT_LAYER);
}

void updateZakoFly06(CMover* f) {
    // By age 50 the flyer has to have come within the tighter margins, so a far spawn needs enough
    // speed.
    if (f->age < ENTRY_AGE)
        f->stepMotion(2560, 2560, 1280, false, false);
    else
        f->stepMotion(256, 256, 128, false, false);
    f->x -= world.stage.panSpeedA;
    // stepMotion has already used the old velocity; this one serves the next update, and the turn
    // below shows in it one update later still.
    f->vx = f->speed * std::cos(f->angle);
    f->vy = f->speed * std::sin(f->angle);
    // Both ends count, which makes 61 turns: a turnRate of 0.02 bends the course by 1.22 radians,
    // about 70 degrees.
    if (f->age >= TURN_FIRST_AGE && f->age <= TURN_LAST_AGE) f->angle += f->angularSpeed;
    if (playSession.gameMode == GAME_MODE_UNLIMITED && f->age < FIRE_BELOW_AGE && f->age % 2 == 0) {
        const int r = randomUpTo(-400) + 200;
        // r counts twentieths of a degree, so 100 shifts the aim by 5 degrees. Aim and shot both
        // start 16 below the centre, so the scatter is measured from the true line to the ship.
        const double centre = angleToShip(f->x, f->y + MUZZLE_DROP) + r * 0.05 * PI_SINGLE / 180;
        fireBulletFan(bullet13RSlots, 1, FLASH_RED, f, 0, f->x, f->y + MUZZLE_DROP, centre, 2.0, 0, 2.0, 0.42, 4, 1);
    }
}

void drawZakoFly06(CMover* f) {
    // Only the drawing stops outside this range; movement and firing go on.
    if (f->x > VISIBLE_LEFT && f->x < VISIBLE_RIGHT) drawDamageFlash(f);
}

void destroyZakoFly06(CMover* f) {
    destroyMover(f, true);
    // Half the flyer's velocity goes to the two sprites; the blast and the pieces get only its
    // position.
    const double vx = f->vx * 0.5;
    const double vy = f->vy * 0.5;
    spawnEffectSprite(blast40Slots, 2, 0, 0, 20, f->x, f->y - 20, vx, vy, 0.44999999999999996, 0.6, EFFECT_LAYER, 16);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, f->x, f->y, vx, vy, 0.42, 1.08, EFFECT_LAYER, 48);
    spawnBlast(5, EFFECT_LAYER, f->x, f->y, 0.3);
    playNumberedSoundEffect(SE057, 2);
    spawnExplosionPiecesUniform(6, hahenParts01Slots, f->x, f->y, 6.0, 1.0, 1.0, 1.0);
    fireAtShip(f, PARTING_AIMED);
}
