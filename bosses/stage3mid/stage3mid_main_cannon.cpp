// The stage-3 mid-boss's twin-barrelled main cannon. It does not read the
// body's pattern word: its own age a runs the timeline. Held at 45 degrees
// it charges (50 < a < 175), opens two lasers at 200 that a scripted turn
// sweeps until 600 with fans by the mode, then jumps to age 899 and repeats
// 300-frame cycles: it aims, charges, opens lasers at t = 80 with a burst
// of up to 512 bullets, and in BOOST fires spreading fans after them. Every
// burst bullet makes its own draws: size, speed, then angle.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage3mid/stage3mid.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/joining/joining.hpp"

namespace {

constexpr double HELD_ANGLE = 0.785398163;
constexpr double SPAWN_TURN_RATE = 0.017453293;
constexpr double SWEEP_START_RATE = -0.0017453293;
constexpr double SWEEP_SLOWING = 0.00017453293;
constexpr double CYCLE_TURN_RATE = 0.034906585;
constexpr double LASER_SPREAD = 0.27925268;  // 16 degrees either side
constexpr int LASER_REACH = 100;
constexpr double LASER_REACH_FACTOR = 1.05;
constexpr double BURST_ACCELERATION = 0.01;
constexpr double FAN_OFFSET = 0.13089969754219055;  // 7.5 degrees
constexpr int SWEEP_LASER_AGE = 200;
constexpr int SWEEP_END_AGE = 600;
constexpr int CYCLE_JUMP_AGE = 899;
constexpr int CYCLE = 300;
constexpr int CYCLE_LASER = 80;

struct Point {
    double x, y;
};

// The cannon's frame: its facing F, its two muzzles and its flash.
struct Barrels {
    CMover* c;
    double F;
    Point m1, m2;
};

bool novice() { return playSession.noviceFlag != 0; }

Barrels barrelsOf(CMover* c) {
    const int k = turretFrame(c);
    const double top = c->y - c->frictionY;  // the muzzle tables are the body's
    return {c,
            turretFacing(k),
            {c->x + stage3MidBossCannonMuzzle1X[k], top + stage3MidBossCannonMuzzle1Y[k]},
            {c->x + stage3MidBossCannonMuzzle2X[k], top + stage3MidBossCannonMuzzle2Y[k]}};
}

void chargeSound(int a) {
    if (a % 20 == 0) playSoundEffectHandle(soundEffectSlots[SE_CURSOR_POWER11]);
}

// A glow at each muzzle, placed from the cannon (fromBody: without taking
// the cannon's offset on the body off y); the glow itself keeps to its
// muzzle afterwards.
void chargeGlows(const Barrels& g, int lifetime, double size, int kind, bool fromBody) {
    const double dy = fromBody ? 0 : -g.c->frictionY;
    const int k = turretFrame(g.c);
    spawnChargeGlow(lifetime, stage3MidBossCannonMuzzle1X[k], stage3MidBossCannonMuzzle1Y[k] + dy, size, kind, g.c);
    spawnChargeGlow(lifetime, stage3MidBossCannonMuzzle2X[k], stage3MidBossCannonMuzzle2Y[k] + dy, size, kind, g.c);
}

void spark(const Barrels& g, Point at) {
    const int direction = randomUpTo(359);
    spawnElectricSpark(5, g.c, at.x, at.y, degreeToRadian(direction), 2.0);
}

void sparks(const Barrels& g) {
    spark(g, g.m2);
    spark(g, g.m1);
}

void lasers(const Barrels& g, int colour, int lifetime, double headSpeed, double scale) {
    const int shift = static_cast<int>(40 - g.c->frictionY);
    for (double side : {LASER_SPREAD, -LASER_SPREAD})
        spawnAttachedEffect(g.c, colour, LASER_REACH, shift, lifetime, side, headSpeed, scale, 0, LASER_REACH_FACTOR);
}

int laserColour(int mode) { return mode == GAME_MODE_BOOST ? 0 : 2; }

void fan(const Barrels& g, const int* images, int frames, int flashColour, double flashScale, Point at,
         double centre, double speed, double spacing, double scale, int count) {
    fireBulletFan(images, 1, flashColour, g.c, 0, at.x, at.y, centre, speed, spacing, flashScale, scale, frames,
                  count);
}

// --- The sweep, ages 200 to 600 ---

void sweep(CMover* c, int mode, int a) {
    if (a > 210 && a < 470) {
        normaliseAngle(c, c->angularSpeed);
        c->angularSpeed -= SWEEP_SLOWING;
        if (a > 400) {
            static const double BACK[3] = {0.0006981317, 0.00034906586, 0.00031415927};
            c->angularSpeed += BACK[mode];
        }
    } else if (a > 470 && a < SWEEP_END_AGE) {
        normaliseAngle(c, c->angularSpeed);
        c->angularSpeed += mode == GAME_MODE_BOOST ? 0.00034906586 : 0.00017453293;
    }
}

void sweepFire(const Barrels& g, int mode, int a) {
    if (mode == GAME_MODE_BOOST) {
        if (novice() || a <= 210 || a >= 470 || a % 10 != 0) return;
        for (Point at : {g.m2, g.m1})
            fan(g, bullet10BSlots, 4, FLASH_BLUE, 2.0, at, g.F, 2, degreeToRadian(90), 0.7, 4);
    } else if (mode == GAME_MODE_ORIGINAL) {
        if (a <= 210 || a >= 480) return;
        const int period = novice() ? 80 : 40;
        const int w = a % period;
        if (w != 0 && w != period / 2) return;
        const Point at = w == 0 ? g.m1 : g.m2;
        if (novice()) {
            fan(g, bullet53Slots, 6, FLASH_BLUE, 1.0, at, g.F, 2.4, degreeToRadian(45), 1.0, 8);
            return;
        }
        for (double speed : {2.8, 2.6, 2.4})
            fan(g, bullet53Slots, 6, FLASH_BLUE, 1.0, at, g.F, speed, degreeToRadian(30), 1.0, 12);
    } else {
        if (a <= 210 || a >= SWEEP_END_AGE || a % 20 != 0) return;
        const Point at = {g.c->x, g.c->y + 16 - g.c->frictionY};
        const double aim = angleToShip(g.c->x, g.c->y);
        fan(g, bullet11RSlots, 4, FLASH_RED, 1.0, at, aim, 3, degreeToRadian(15), 0.8, 24);
        fan(g, bullet58Slots, 4, FLASH_RED, 1.0, at, aim + FAN_OFFSET, 2.5, degreeToRadian(15), 0.5, 24);
    }
}

// --- The cycles ---

// One spinning, accelerating burst bullet, its draws in order: the size
// (base + randomUpTo(sizeBound)) / divisor, the speed, then the angle r
// that turns it (195 + r) degrees from the facing, with sign.
void burstBullet(const Barrels& g, const int* images, int flashColour, Point at, double sign, int sizeBase,
                 int sizeBound, double divisor, int angleBound) {
    const int q = randomUpTo(sizeBound);
    const int w = randomUpTo(-25);
    const int r = randomUpTo(angleBound);
    const double angle = g.F + sign * degreeToRadian(195 + r);
    fireBulletFanEx(images, 1, flashColour, g.c, accelerateEnemyBullet, 0, at.x, at.y, angle, (w + 30) / 10.0, 0,
                    1.5, (q + sizeBase) / divisor, 0, BURST_ACCELERATION, 4, 1);
}

Point truncated(Point p) { return {static_cast<double>(static_cast<int>(p.x)), static_cast<double>(static_cast<int>(p.y))}; }

void burst(const Barrels& g, int mode) {
    if (mode == GAME_MODE_ORIGINAL) {
        const int pairs = novice() ? 24 : 96;
        const int bound = novice() ? -125 : -145;
        for (int i = 0; i < pairs; ++i) {
            burstBullet(g, bullet36Slots, FLASH_BLUE, g.m2, 1, 15, -10, 10.0, bound);
            burstBullet(g, bullet36Slots, FLASH_BLUE, g.m1, -1, 15, -10, 10.0, bound);
        }
    } else if (mode == GAME_MODE_UNLIMITED) {
        // 512 bullets at once: those that find the 512-record pool full are not made.
        const Point m2 = truncated(g.m2);
        const Point m1 = truncated(g.m1);
        for (int i = 0; i < 128; ++i) {
            burstBullet(g, bullet33Slots, FLASH_RED, m2, 1, 90, -40, 100.0, -145);
            burstBullet(g, bullet59Slots, FLASH_RED, m2, -1, 90, -40, 100.0, -145);
            burstBullet(g, bullet33Slots, FLASH_RED, m1, -1, 120, -70, 100.0, -145);
            burstBullet(g, bullet59Slots, FLASH_RED, m1, 1, 120, -70, 100.0, -145);
        }
    }
}

void cycleLasers(const Barrels& g, int mode) {
    if (mode == GAME_MODE_BOOST) lasers(g, 0, 150, novice() ? 1.5 : 2.0, 1.0);
    else if (mode == GAME_MODE_ORIGINAL) lasers(g, 2, novice() ? 100 : 150, novice() ? 2.0 : 3.0, 1.2);
    else lasers(g, 2, 150, 5.0, 1.2);
}

// BOOST: four fans of 3 after the lasers that spread and close as they speed up.
void spreadingFans(const Barrels& g, int t) {
    const double s = 1 + 0.05 * (t - CYCLE_LASER);
    const double wide = (35 + 2.4 * s) * SINGLE_PI / 180;
    const double narrow = (38 - 2.4 * s) * SINGLE_PI / 180;
    const double right = degreeToRadian(90);
    fan(g, bullet69Slots, 4, FLASH_BLUE, 2.0, g.m2, g.F + right, s, wide, 0.6, 3);
    fan(g, bullet69Slots, 4, FLASH_BLUE, 2.0, g.m1, g.F - right, s, wide, 0.6, 3);
    fan(g, bullet69Slots, 4, FLASH_BLUE, 2.0, g.m2, g.F + right, s, narrow, 0.6, 3);
    fan(g, bullet69Slots, 4, FLASH_BLUE, 2.0, g.m1, g.F - right, s, narrow, 0.6, 3);
}

void cycle(CMover* c, const Barrels& g, int mode, int a) {
    const int t = a % CYCLE;
    if (t <= 60) {
        turnTowardShip(c);
        chargeSound(a);
        if (t == 1) {
            if (mode == GAME_MODE_ORIGINAL) chargeGlows(g, 75, 1.6, 2, true);
            else chargeGlows(g, 75, 1.5, 2, false);
        }
        if (mode == GAME_MODE_ORIGINAL) sparks(g);
    }
    if (t == CYCLE_LASER) {
        cycleLasers(g, mode);
        burst(g, mode);
    }
    if (mode == GAME_MODE_BOOST && !novice() && t > CYCLE_LASER && t < 230 && a % 4 == 0) spreadingFans(g, t);
}

}  // namespace

void spawnStage3MidBossMainCannon(CMover* boss, double dx, double dy) {
    CEnemy* c = spawnBossPart(boss, BossPartShape{stage03MiddleBossMainCannonSlots, nullptr, dx, dy, 0, 0.0,
                                                 updateStage3MidBossMainCannon, drawDamageFlash, destroyBossPart,
                                                 ENEMY_POOL_PART, -1});
    if (c == nullptr) return;
    c->maxHp = c->hp = STAGE3_MID_BOSS_PHASE_DAMAGE;
    c->drawLayer = 17;
    c->frame = 16;
    c->angularSpeed = SPAWN_TURN_RATE;
}

void updateStage3MidBossMainCannon(CMover* c) {
    CMover* boss = c->parent;
    followParentPart(c);
    stepDirectionFrame(c);
    c->drawLayer = 17;
    // The body's hit flag and damage once more; a cannon that has just
    // broken is not broken twice.
    if (c->state == MOVER_LIVE) syncDamageFromLinked(c, boss);
    if (c->y < 0) return;
    const int mode = playSession.gameMode;
    if (mode == GAME_MODE_TIME_ATTACK) return;
    const int a = c->age;
    const Barrels g = barrelsOf(c);
    if (a < SWEEP_LASER_AGE) c->angle = HELD_ANGLE;
    if (a > 50 && a < 175) {
        chargeSound(a);
        if (a == 55) chargeGlows(g, 145, 1.6, mode == GAME_MODE_BOOST ? 0 : 2, mode == GAME_MODE_UNLIMITED);
        if (mode == GAME_MODE_ORIGINAL) sparks(g);
    }
    if (a == SWEEP_LASER_AGE) {
        lasers(g, laserColour(mode), 280, mode == GAME_MODE_UNLIMITED ? 12.0 : 4.0, 1.2);
        c->angularSpeed = SWEEP_START_RATE;
    }
    sweep(c, mode, a);
    sweepFire(g, mode, a);
    if (a == SWEEP_END_AGE) {
        c->age = CYCLE_JUMP_AGE;
        c->angularSpeed = CYCLE_TURN_RATE;
    }
    const int firstCycleAge = mode == GAME_MODE_ORIGINAL ? 900 : 901;
    if (a >= firstCycleAge) cycle(c, g, mode, a);
}
