// A pod of the ring: it flies in from the left, settles on a ring about
// its controller whose radius pulses, fires by game mode, charges and
// fires a laser that sweeps with it, and late in the controller's life
// bursts into dense rings while the ring flies apart.
#include <algorithm>
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"

namespace {

constexpr int TOUGHNESS = 10;           // hit points x 10 until the controller's age 900
constexpr int TOUGH_UNTIL_AGE = 900;
constexpr int BRAKE_UNTIL_AGE = 90;
constexpr int BURST_AFTER_AGE = 4840;   // of the controller: the final rings
constexpr int BURST_PERIOD = 60;
constexpr int VOLLEY_SOUND = 3;
constexpr double MUZZLE_DY = -36;
constexpr int CHARGE_START_AGE = 100;
constexpr int SECOND_GLOW_AGE = 142;
constexpr int CHARGE_END_AGE = 210;
constexpr int CHARGE_SOUND_PERIOD = 20;
constexpr int LASER_AGE = 230;
constexpr int FLAME_BLEND = 200;

// Each pod fires on its own beat within the period.
int phase(const CMover* p) { return p->serial % 10; }

// A period of 0 never comes round. The counter the period is made from is
// read from the controller's record, which another enemy may hold once the
// controller has gone, so any count can turn up.
bool onBeat(int age, int period, int beat) { return period != 0 && age % period == beat; }

void fireFinalRings(CMover* p) {
    for (int k = 0; k < 6; ++k) {
        const double start = 1.5 * k * SINGLE_PI / 180;
        fireBulletFan(bullet67Slots, 1, FLASH_RED, p, 0, p->x, p->y, start, 12 - k, 0.2617993950843811, 1.5, 1.0, 4,
                      24);
    }
}

// count single spinning bullets aimed from the muzzle, the i-th at base + step i.
void fireBoostSingles(CMover* p, int count, double base, double step) {
    const double my = p->y + MUZZLE_DY;
    const double aim = angleToShip(p->x, my);
    for (int i = 0; i < count; ++i)
        fireBulletFanEx(bullet72Slots, 2, FLASH_BLUE, p, turnEnemyBullet, 1, p->x, my, aim, base + step * i, 0.0, 2.0,
                        0.8, 0.0, 0.0, 4, 1);
}

void fireOriginalFan(CMover* p, int count, int spacingDegrees, double speed) {
    playEnemySoundEffect(VOLLEY_SOUND, 2);
    const double my = p->y + MUZZLE_DY;
    fireBulletFan(bullet10BSlots, 1, FLASH_RED, p, 0, p->x, my, angleToShip(p->x, my), speed,
                  degreeToRadian(spacingDegrees), 1.0, 0.7, 4, count);
}

// With c pods lost.
void fire(CMover* p, int c) {
    const bool novice = playSession.noviceFlag != 0;
    const int age = p->age;
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST:
            if (!novice && onBeat(age, 20 * (6 - c), phase(p))) fireBoostSingles(p, c + 1, 1.5, 0.2);
            if (novice && onBeat(age, 20 * (9 - c), phase(p))) fireBoostSingles(p, c / 2 + 1, 1.2, 0.15);
            break;
        case GAME_MODE_ORIGINAL:
            if (!novice && onBeat(age, 100 - 6 * c, phase(p)))
                fireOriginalFan(p, 2 * c + 1, 70 - 8 * c, 0.8 + 0.05 * c);
            if (novice && onBeat(age, 3 * (50 - c), phase(p)))
                fireOriginalFan(p, 2 * c + 1, 4 * (20 - c), 0.7 + 0.02 * c);
            break;
        case GAME_MODE_UNLIMITED:
            if (!onBeat(age, 40 - 6 * c, 0)) break;
            playEnemySoundEffect(VOLLEY_SOUND, 2);
            fireBulletFan(bullet41Slots, 1, FLASH_BLUE, p, 0, p->x, p->y + MUZZLE_DY, 0.785398163, 1.5, 0.785398163,
                          2.0, 1.0, 4, 8);
            break;
        case GAME_MODE_TIME_ATTACK: break;
    }
}

// The charge glows, then a laser that sweeps as the pod turns: its angle
// offset narrows by 4 degrees for every pod lost, and is 0 for the last one.
void chargeAndFireLaser(CMover* p, int c) {
    const int mode = playSession.gameMode;
    const int kind = mode;  // the glow and the laser's head colour
    const int age = p->age;
    if (age >= CHARGE_START_AGE && age < CHARGE_END_AGE) {
        if (age == CHARGE_START_AGE) spawnChargeGlow(130, 0, -36, 1.5, kind, p);
        if (age == SECOND_GLOW_AGE) spawnChargeGlow(87, 0, -36, 1.5, kind, p);
        if (age % CHARGE_SOUND_PERIOD == 0) playSoundEffectHandle(soundEffectSlots[SE_CURSOR_POWER11]);
    }
    if (age != LASER_AGE) return;
    static const int baseDegrees[3] = {60, 40, 30};
    const double offset = c == 5 ? 0.0 : degreeToRadian(baseDegrees[mode] - 4 * c);
    const double scale = mode == GAME_MODE_BOOST ? 0.6 : 0.8;
    spawnAttachedEffect(p, kind, 0, -30, 999999, 0.0, 5.0, scale, offset, 1.0);
}

}  // namespace

void updateMiddleEnemy11Pod(CMover* p) {
    CMover* controller = p->parent;
    if (controller == nullptr) {
        p->release();
        return;
    }
    const int c = controller->pattern;  // pods lost so far
    if (p->age == 0) {
        p->maxHp *= TOUGHNESS;
        p->hp *= TOUGHNESS;
    }
    // Cut directly: a pod cut to 0 is destroyed only by its next hit.
    if (controller->age == TOUGH_UNTIL_AGE) {
        p->maxHp /= TOUGHNESS;
        p->hp /= TOUGHNESS;
    }
    p->x -= world.stage.panSpeedA;
    if (p->age < BRAKE_UNTIL_AGE) p->speed = std::max(p->speed * 0.999, 1.0);
    p->angle = p->frictionX;
    p->stepMotion(200, 200, 200, false, true);
    normaliseAngle(p, p->angularSpeed);
    // The ring pulses, tightens by 7 for every pod lost and flies apart late.
    const double growth = controller->frictionX;
    const double r = 40 * std::cos(controller->age / 50.0) + growth + 220 - 7 * c;
    moveTowardPoint(p, controller->x + r * std::cos(p->angle), controller->y + r * std::sin(p->angle),
                    p->speed + growth / 10);
    if (controller->age > BURST_AFTER_AGE) {
        p->noCollision = 1;
        if (p->age % BURST_PERIOD == 0) fireFinalRings(p);
    }
    p->frictionX = p->angle;
    if (playSession.gameMode != GAME_MODE_TIME_ATTACK) {
        fire(p, c);
        chargeAndFireLaser(p, c);
    }
    p->angle = -p->angle;  // the image is drawn mirrored to the orbit
}

void drawMiddleEnemy11Pod(CMover* p) {
    if (bossRedrawPass == 0) {
        struct Flame {
            double dx, dy;
            double angle;
        };
        static const Flame flames[5] = {{20, 6, 1.919862177},
                                        {-20, 6, 4.36332313},
                                        {20, 14, 2.35619449},
                                        {-20, 14, 3.577924967},
                                        {0, 27, 3.141592654}};
        const double x = static_cast<float>(p->x);
        const double y = static_cast<float>(p->y);
        const double scale = (p->age % 3 + 2.5) / 3;
        setTextureFilter(1);
        setBlendMode(BLEND_ADD, FLAME_BLEND);
        for (const Flame& f : flames) drawImageRotated(flashSlots[FLASH_RED], 1, 0, x + f.dx, y + f.dy, scale, f.angle);
        setBlendMode(BLEND_NORMAL, 255);
    }
    setTextureFilter(0);
    if (bossRedrawPass != 0 && p->hitThisFrame != 0) setBlendMode(BLEND_MULTIPLY, waveValue(p->age, 12) / 4 + 32);
    drawDamageFlash(p);
}
