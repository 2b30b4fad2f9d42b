// Phase 4 of the stage-5 boss: the smoking core rises and explodes in
// places, then opens and falls under gravity; each time it drops below
// y 380 it bounces high toward the target ship's side (UNLIMITED throws a
// fountain of 320 bullets with it) and while it is above y 340 it fires by
// game mode, faster as its hit points run low. Ages are read after the
// motion step.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/stage2/stage2.hpp"
#include "bosses/stage5/stage5.hpp"
#include "bosses/stage5/stage5_shared.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"

using namespace stage5boss;

namespace {

constexpr int OPENING_EXPLOSIONS_UNTIL = 200;
constexpr int OPENING_FRAMES = 300;
constexpr int OPEN_FRAMES = 21;
constexpr int LAST_FRAME = 20;
constexpr double BOUNCES_BELOW = 380;
constexpr double FIRES_ABOVE = 340;
constexpr int LOW_HIT_POINTS = 50000;
constexpr int FOUNTAIN_FANS = 64;  // of each size

// An explosion in the core's hit box while it rises: the point from the
// right and lower extents, a size (10 + r(10)) / 10, the sound the next
// draw picks and one unused draw, a rising blast over three silver pieces.
const DeathExplosionRecipe OPENING_EXPLOSION = {
    true, 0, 0, 0, 0, 10, 10, false, 0, 0, 18, {{3, hahenSilverSlots}, {0, nullptr}, {0, nullptr}}, 2, true};

bool showing(const CMover* b, const int* images, int frame) { return b->images == images && b->frame == frame; }

// The two images are one opening sequence, main04_01 then main04_02: it
// stops fully closed or fully open and crosses from one image to the other.
void controlOpening(CMover* b) {
    if (showing(b, main0401Slots, 0) && b->animSpeed < 0) b->framesPerCycle = b->frameCount = 1;
    if (showing(b, main0402Slots, LAST_FRAME) && b->animSpeed > 0) b->framesPerCycle = b->frameCount = 1;
    if (showing(b, main0401Slots, LAST_FRAME) && b->animSpeed > 0) {
        b->images = main0402Slots;
        b->frame = 0;
    }
    if (showing(b, main0402Slots, 0) && b->animSpeed < 0) {
        b->images = main0401Slots;
        b->frame = LAST_FRAME;
    }
}

// 64 three-bullet fans and 64 two-bullet fans thrown up from under the
// core, each pulled back down; a full pool leaves the rest unmade, but
// every fan draws its five numbers all the same.
void throwFountain(CMover* b) {
    for (int i = 0; i < 2 * FOUNTAIN_FANS; ++i) {
        const bool wide = i < FOUNTAIN_FANS;
        const int a = randomUpTo(30) + 70;
        const int s = randomUpTo(30) + 90;
        const int c = randomUpTo(60) + (wide ? 60 : 120);
        const int d = randomUpTo(8);
        const int e = randomUpTo(-60) + 30;
        const BossFan fan = {look(bullet18Slots), wide ? 3 : 2, degreeToRadian(266 + d), degreeToRadian(30), c / 10.0,
                             3.0, s / 100.0};
        fireBossFanEx(b, b->x + e, b->y + 76, fan, accelerateEnemyBullet, 0, a / 1000.0);
    }
}

void bounce(CMover* b) {
    const double x = b->x;
    const double y = b->y;
    spawnEffectSprite(blast34Slots, 1, 1, 0, 0, x + 40, y + 90, b->vx, -1.0, 0.8, 1.0, 17, 30);
    spawnEffectSprite(blast34Slots, 1, 0, 0, 0, x - 40, y + 90, b->vx, -1.0, 0.8, 1.0, 17, 30);
    spawnEffectSprite(blast34Slots, 1, 1, 0, 0, x + 10, y + 100, b->vx, -1.0, 0.7, 1.0, 17, 30);
    spawnEffectSprite(blast34Slots, 1, 0, 0, 0, x - 10, y + 100, b->vx, -1.0, 0.7, 1.0, 17, 30);
    playNumberedSoundEffect(98, 2);
    if (showing(b, main0401Slots, 0) && b->animSpeed < 0) b->animSpeed = 3.0;
    else if (showing(b, main0402Slots, LAST_FRAME) && b->animSpeed > 0) b->animSpeed = -3.0;
    else b->animSpeed = -b->animSpeed;
    b->framesPerCycle = b->frameCount = OPEN_FRAMES;
    spawnExplosionPiecesUniform(10, hahenCopperSlots, x, y + 100, 8, 1, 1, 1.0);
    startShakeAndVibration(15, 5, 24, 1.5);
    // Always toward the target ship's side.
    if (b->aimShip->x < b->x) {
        const int r = randomUpTo(-4);
        b->vx = (r - 8) / 10.0;
    } else {
        const int r = randomUpTo(4);
        b->vx = (r + 8) / 10.0;
    }
    const int v = randomUpTo(-40);
    b->vy = (v - 140) / 10.0;
    if (b->hp < LOW_HIT_POINTS) {
        const int extra = randomUpTo(20);
        b->vy += (extra - 45) / 10.0;
    }
    if (gameMode() == GAME_MODE_UNLIMITED) throwFountain(b);
    spawnBlastWith(4, 17, blastGrowFast, x, y + 100, 0.25);
}

void fireOriginal(CMover* b, int t) {
    const int v = b->hp >= 150000 ? 120 : b->hp >= LOW_HIT_POINTS ? 90 : 60;
    const double x = b->x;
    const double y = b->y - 30;
    if (t % v == 0) {
        playBosu27();
        if (arcade()) {
            for (double speed : {4.0, 3.7, 3.4}) {
                BossFan ring = {look(bullet46Slots), 18, degreesInRadians(0.9 * t), 0.34906585, speed, 1.0, 1.2};
                ring.pool = POOL_256_FIRST;
                fireBossFan(b, x, y, ring);
            }
        }
    }
    if (arcade() && t % v == v / 2) {
        playBosu27();
        BossFan ring = {look(bullet46Slots), 24, degreesInRadians(-0.8 * t), 0.261799388, 1.5, 1.0, 0.7};
        ring.pool = POOL_256_FIRST;
        fireBossFan(b, x, y, ring);
    }
}

// Forty single bullets scattered over the core, each aimed a little off.
void fireBoost(CMover* b) {
    if (b->age % 65 != 0) return;
    for (int i = 0; i < 40; ++i) {
        const double x = b->x + randomUpTo(-170) + 85;
        const double y = b->y - 20 + randomUpTo(-30) + 10;
        const int k = randomUpTo(-40);
        const int m = randomUpTo(-200);
        const int r = randomUpTo(-20);
        const BossFan shot = {{bullet09RSlots, 6}, 1, angleToShip(x, y) + degreeToRadian(r + 10), 0, (m + 400) / 100.0,
                              3.0, (k + 100) / 100.0};
        fireBossFan(b, x, y, shot);
    }
}

}  // namespace

void stage5BossPhase4Opening(CMover* b) {
    emitStage2BossDamageSmoke(b);
    if (b->age % 800 < 270) steerTowardPoint(b, 360, 90, 1.5, 0.05);
    else if (b->age % 600 < 540) steerTowardPoint(b, 385, 85, 1.5, 0.05);
    else steerTowardPoint(b, 335, 100, 1.5, 0.05);
    stepBody(b);
    b->pattern += 1;
    const int t = b->pattern;
    if (t < OPENING_EXPLOSIONS_UNTIL && b->age % 6 == 0) {
        spawnBossDeathExplosion(b, OPENING_EXPLOSION);
        spawnBossDeathExplosion(b, OPENING_EXPLOSION);
    }
    if (t > OPENING_FRAMES) {
        // Open, and thrown up for the first fall.
        b->animSpeed = 3.0;
        b->vy = -4.0;
        b->images = main0402Slots;
        b->frame = 0;
        b->framesPerCycle = b->frameCount = OPEN_FRAMES;
        b->frictionX = 1.0;
        enterRoutine(b, stage5BossPattern4);
        playRoutineStartSounds();
    }
}

void stage5BossPattern4(CMover* b) {
    emitStage2BossDamageSmoke(b);
    b->aimShip = targetShip();
    b->vy += 0.4;
    if (b->hp < LOW_HIT_POINTS) b->vy += 0.2;
    controlOpening(b);
    stepBody(b);
    b->pattern += 1;
    if (b->y > BOUNCES_BELOW) bounce(b);
    if (b->y < FIRES_ABOVE) {
        switch (gameMode()) {
        case GAME_MODE_ORIGINAL: fireOriginal(b, b->pattern); break;
        case GAME_MODE_BOOST:
            if (arcade()) fireBoost(b);
            break;
        default: break;
        }
    }
    forceStage5BossPhaseOnTimeout(b);
}
