// ZakoFly01 swoops in on the velocity it is given, brakes while its nose
// turns toward the ship and fires, then climbs away accelerating with its
// nose turning up. Three exhaust flares flicker, longer the faster it flies.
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
#include "platform/draw.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

namespace {

// Runs a two-phase life through the update callback. While updateZakoFly01 is installed the flyer
// slows down, follows the ship with its nose and fires; once vy falls under 0.9 it flips vy and
// installs leaveZakoFly01, which does not fire. The low five bits of the frame are the heading
// that picks the muzzle, the flare positions and the drawing order, so stepDirectionFrame ties
// steering to both firing and drawing.
constexpr int FLYER_MARGIN = 128;
constexpr int FLYER_LAYER = 18;
constexpr int SHADOW_LAYER = 17;
constexpr double TURN_BACK_BELOW_VY = 0.9;
constexpr double LEAVE_TURN_RATE = 0.087266463;
constexpr double LEAVE_ACCELERATION = 1.0399999618530273;
constexpr double FACING_UP = 4.71238911151886;
constexpr double LEAVE_UPPER_BOUND = 7.853981852531433;
constexpr double LEAVE_TOP = 10.995574593544006;
constexpr double FLARE_SPREAD = 0.052359878;
constexpr int FLARE_BLEND = 200;
constexpr int SE051 = 51;

int flyerDirection(const CMover* f) { return f->frame & 31; }

void fireByMode(CMover* f) {
    if (!isOnFireLine(f)) return;
    const int d = flyerDirection(f);
    const double mx = f->x + zakoFly01MuzzleX[d];
    const double my = f->y + zakoFly01MuzzleY[d];
    const bool arcade = playSession.noviceFlag == 0;
    if (playSession.gameMode == GAME_MODE_BOOST) {
        // Stage 1 gives 60, so shots fall at ages 19, 79 and 139. Stage 7 gives 0, and the period
        // test has to stand before the remainder to avoid dividing by zero.
        const int period = (7 - stageProgress.stageNumber) * 10;
        if (arcade && period > 0 && f->age % period == 19) fireAimedBullet(f, mx, my, 4.0, 1.5, 1.0);
    } else if (playSession.gameMode == GAME_MODE_ORIGINAL) {
        // Stage 1 gives 42 frames and stage 3 gives 30; from stage 8 on the period is not positive
        // and nothing is fired.
        const int period = (8 - stageProgress.stageNumber) * 6;
        if (arcade && f->y <= 240 && period > 0 && f->age % period == 0) {
            const int jitter = randomUpTo(5);
            fireAimedBullet(f, mx, my, 3.2 + jitter / 10.0, 1.5, 0.8);
        }
    } else if (playSession.gameMode == GAME_MODE_UNLIMITED) {
        if (f->age % 8 == 0) {
            const double a = angleToShip(mx, my);
            fireBulletFan(bullet09RSlots, 1, FLASH_RED, f, 0, mx, my, a, 5.0, 0, 1.0, 0.8, 6, 1);
            const double b = angleToShip(mx, my);
            // Slightly slower than the shot above, and opened by 0.244346095 radians, which is 14
            // degrees.
            fireBulletFan(bullet09RSlots, 1, FLASH_RED, f, 0, mx, my, b, 4.8, 0.244346095, 1.0, 0.6, 6, 2);
        }
    } else if (playSession.gameMode == GAME_MODE_TIME_ATTACK) {
        if (f->y <= 240 && f->age % 40 == 0) {
            const int jitter = randomUpTo(5);
            fireAimedBullet(f, mx, my, 3.2 + jitter / 10.0, 1.5, 0.8);
        }
    }
}

void drawFlares(CMover* f) {
    const int d = flyerDirection(f);
    const double base = FACING_UP - directionAngles[(d + 8) % 32];
    // Speed sets the length and age the flicker: vx 0 and vy 4.5 give 0.5, 1.0 and 1.5 over three
    // frames. The cap holds faster flyers to that size.
    double g = (0.5 * std::fabs(f->vx) + std::fabs(f->vy)) / 3 * ((f->age % 3) + 1) / 3;
    if (g > 1.5) g = 1.5;
    const double angles[3] = {base + FLARE_SPREAD, base - FLARE_SPREAD, base};
    const int filter = getTextureFilter();
    setTextureFilter(1);
    setBlendMode(BLEND_ADD, FLARE_BLEND);
    for (int k = 0; k < 3; ++k) {
        const double x = roundToNearest(f->x + zakoFly03FlareX[k][d]);
        const double y = roundToNearest(f->y + zakoFly03FlareY[k][d]);
        drawImageRotated(flashSlots[0], 1, 0, x, y, g, angles[k]);
    }
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(filter);
}

}  // namespace

void spawnZakoFly01(double x, double y, double vx, double vy) {
    CEnemy* f = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, zakoFly01Slots, x, y, vx, vy);
    if (f == nullptr) return;
    setEnemyHitPoints(f, 25);
    setEnemyPayment(f, playSession.gameMode == GAME_MODE_TIME_ATTACK ? 700 : 340, 1);
    f->drawLayer = FLYER_LAYER;
    f->framesPerCycle = 1;
    f->frameCount = 32;
    f->frame = 16;
    setEnemyHitBox(f, 30, 30, 30, 20);
    f->angularSpeed = 0.034906585;
    setEnemyCallbacks(f, updateZakoFly01, drawZakoFly01, destroyZakoFly01);
    f->shadowImages = zakoFly01ShadowSlots;
    f->height = 50;
    if (world.screen != stage4MidBossFight) spawnShadow(f, SHADOW_LAYER, 1, 0.4);
}

void updateZakoFly01(CMover* f) {
    f->stepMotion(FLYER_MARGIN, FLYER_MARGIN, FLYER_MARGIN, false, true);
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) f->x -= world.stage.panSpeedA;
    turnTowardShip(f);
    stepDirectionFrame(f);
    // A spawn vy under 0.9 turns back at the first update. From 4.0 it takes about 76 frames: 40
    // at 0.99 leave 2.68, then some 36 at 0.97.
    if (f->vy < TURN_BACK_BELOW_VY) {
        f->onUpdate = leaveZakoFly01;
        f->vy = -f->vy;
        f->angularSpeed = LEAVE_TURN_RATE;
    } else {
        f->vy = f->vy * (f->age < 40 ? 0.99 : 0.97);
        f->vx = f->vx * 0.98;
    }
    fireByMode(f);
}

void leaveZakoFly01(CMover* f) {
    f->stepMotion(FLYER_MARGIN, FLYER_MARGIN, FLYER_MARGIN, false, true);
    stepDirectionFrame(f);
    f->vy = f->vy * LEAVE_ACCELERATION;
    // The bounds are 3 pi / 2, 5 pi / 2 and 7 pi / 2. Up lies at the first and the last, a full
    // turn apart, so an angle past the middle one climbs on instead of unwinding: 6.0 falls to
    // 4.71, while 8.0 rises to 10.99. At 5 degrees a frame, a nose pointing straight down needs 36
    // steps. The clamps keep it from swinging past up.
    if (f->angle < FACING_UP) {
        f->angle += f->angularSpeed;
        if (f->angle > FACING_UP) f->angle = FACING_UP;
    } else if (f->angle <= LEAVE_UPPER_BOUND) {
        f->angle -= f->angularSpeed;
        if (f->angle < FACING_UP) f->angle = FACING_UP;
    } else {
        f->angle += f->angularSpeed;
        if (f->angle > LEAVE_TOP) f->angle = LEAVE_TOP;
    }
}

void drawZakoFly01(CMover* f) {
    const int d = flyerDirection(f);
    // From just past left, through down, to right, the flares go beneath the body; for the other
    // headings they go on top of it.
    if (d >= 9 && d <= 24) {
        drawFlares(f);
        drawDamageFlash(f);
    } else {
        drawDamageFlash(f);
        drawFlares(f);
    }
}

void destroyZakoFly01(CMover* f) {
    destroyMover(f, true);
    // The flag is the reverse of isRightOfKiller, unlike in destroyZakoFly02, so blast42 gets 1
    // when the flyer is not to the right.
    const unsigned char mirror = isRightOfKiller(f) ? 0 : 1;
    spawnEffectSprite(blast42Slots, 1, mirror, 0, 8, f->x, f->y - 8, f->vx, f->vy, 1.0, 1.2, f->drawLayer, 16);
    playNumberedSoundEffect(SE051, 2);
    spawnExplosionPiecesUniform(6, hahenBlueSlots, f->x, f->y, 5.0, 1.0, 1.0, 0.75);
    fireAtShip(f, PARTING_AIMED);
}
