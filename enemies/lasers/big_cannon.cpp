// The stage-5 big cannon: a wide twin-barrel turret with a centre muzzle.
// It aims for its first 79 updates, then fires five lasers at once (or, in
// BOOST, bursts of bullets from its barrels) and ends in a large explosion.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/lasers/laser_steps.hpp"
#include "enemies/lasers/lasers.hpp"
#include "frontend/frontend.hpp"

namespace {

// The age starts here and not at zero, so the first laser volley, due at age 210, comes 110 frames
// after the spawn.
constexpr int START_AGE = 100;
constexpr int AIMING_UNTIL = 180;
constexpr int LASER_CYCLE = 210;
constexpr int BURST_CYCLE = 120;
constexpr int LASER_LIFETIME = 100;
constexpr int BARREL_DROP = 18;
constexpr int BLAST_LAYER = 17;
constexpr int MARK_LAYER = 7;
constexpr double BARREL_SCALE = 0.6;

struct Point {
    int x;
    int y;
};

Point barrelA(int f) { return {bigCannonBarrelX[f], bigCannonBarrelY[f]}; }
Point barrelB(int f) {
    // The mirror image of direction f is 32 - f, so frame 5 reads entry 27 and negates its X. The
    // remainder brings frame 0, which would read entry 32, back to entry 0.
    const int g = (32 - f) % 32;
    return {-bigCannonBarrelX[g], bigCannonBarrelY[g]};
}
Point lowered(Point p) { return {p.x, p.y + BARREL_DROP}; }

void laser(CMover* c, Point p, int colour, double angle, double speed, double scale) {
    // The point is passed as an offset from the turret, unlike in barrelShot, which adds the
    // turret's position itself.
    spawnAttachedEffectSimple(c, colour, p.x, p.y, LASER_LIFETIME, angle, speed, scale);
}

void laserVolley(CMover* c, int f) {
    const bool unlimited = playSession.gameMode == GAME_MODE_UNLIMITED;
    const int colour = unlimited ? 1 : 0;
    double v = 7.5;
    double centreSpeed = 8.25;
    if (!unlimited) {
        v = playSession.noviceFlag != 0 ? 4.0 : 7.0;
        // The centre laser is a tenth faster than the barrel lasers: 7.0 gives 7.7 and the Novice
        // 4.0 gives 4.4, the same ratio as 7.5 to 8.25 above.
        centreSpeed = 1.1 * v;
    }
    // One angle serves all five lasers, so they start out parallel whatever their muzzle.
    const double a = directionToAngle(f);
    laser(c, lowered(barrelA(f)), colour, a, v, BARREL_SCALE);
    laser(c, lowered(barrelB(f)), colour, a, v, BARREL_SCALE);
    laser(c, {bigCannonCentreMuzzleX[f], bigCannonCentreMuzzleY[f]}, colour, a, centreSpeed, 1.0);
    laser(c, barrelA(f), colour, a, v, BARREL_SCALE);
    laser(c, barrelB(f), colour, a, v, BARREL_SCALE);
}

// UNLIMITED: a fan from the centre muzzle every 40 frames of turning.
void centreFan(CMover* c, int f) {
    // This tests the full age, not the place in the laser cycle, so the fans shift between cycles:
    // the turning stretch from age 360 to 420 fires at 360 and 400, the one from 570 to 630 only
    // at 600.
    if (c->age % 40 != 0) return;
    playEnemySoundEffect(4, 2);
    fireBulletFan(bullet11BSlots, 1, FLASH_RED, c, 0, c->x + bigCannonCentreMuzzleX[f],
                  c->y + bigCannonCentreMuzzleY[f], directionToAngle(f), 2.4, 0.104719755, 1.6, 0.8, 4, 9);
}

void lasersByAge(CMover* c) {
    const int r = c->age % LASER_CYCLE;
    // Read before any turning, so shots follow the direction frame the turret has now and not the
    // aim it is about to take.
    const int f = turretDirection(c);
    if (r == 0) laserVolley(c, f);
    // Frames 1 to 149 hold the aim, which outlasts the laser lifetime of 100. Frame 0 fires and
    // then still turns once.
    if (r != 0 && r < 150) return;
    turnTowardShip(c);
    if (playSession.gameMode == GAME_MODE_UNLIMITED) centreFan(c, f);
}

void barrelShot(CMover* c, Point p, double a) {
    fireBulletFan(bullet09RSlots, 1, FLASH_RED, c, 0, c->x + p.x, c->y + p.y, a, 4.0, 0, 1.2, 1.0, 4, 1);
}

// BOOST: eight bursts of four bullets over the first 40 frames of each cycle.
void burstsByAge(CMover* c) {
    const int r = c->age % BURST_CYCLE;
    // The cycle of 120 divides by 5, so this hits r = 0, 5, 10 up to 35, which makes the eight
    // bursts.
    if (c->age % 5 == 0 && r < 40) {
        const int f = turretDirection(c);
        const double a = directionToAngle(f);
        playEnemySoundEffect(3, 2);
        barrelShot(c, barrelA(f), a);
        barrelShot(c, lowered(barrelA(f)), a);
        barrelShot(c, barrelB(f), a);
        barrelShot(c, lowered(barrelB(f)), a);
        return;
    }
    // The aim holds until r = 51, past the last burst. Attacks open at age 180, where r is 60, so
    // the cannon keeps turning until its first burst at age 240.
    if (r > 50) turnTowardShip(c);
}

// A stream of eight sprites along whole degrees a, faster and smaller outward.
void blastStream(const CMover* c, int i, double a) {
    // Sprite 0 stays where the cannon stood at size 1.8; sprite 7 leaves at speed 11.2 with size
    // 1.1.
    const double reach = 1.6 * i;
    const double size = 1.8 - 0.1 * i;
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, c->x, c->y, reach * std::cos(a), reach * std::sin(a), 0.4 * size,
                      size, BLAST_LAYER, 48);
}

}  // namespace

CEnemy* spawnBigCannon(double x, double y) {
    // In the order of LaserTurretLook: 5000 hit points, a score of 10000, 25 stars, layer 9 and a
    // box reaching 48 to every side.
    CEnemy* c = spawnLaserTurret(bigCannonSlots, x, y, {5000, 10000, 25, 9, 48});
    if (c == nullptr) return nullptr;
    c->age = START_AGE;
    setEnemyCallbacks(c, updateBigCannon, drawDamageFlash, destroyBigCannon);
    return c;
}

void updateBigCannon(CMover* c) {
    // Motion comes before every early return, so the cannon keeps moving in all phases. The aiming
    // phase also skips the fire gate: the cannon turns even below the fire line, which it no
    // longer does from age 180 on.
    moveLaserTurret(c);
    if (c->age < AIMING_UNTIL) {
        turnTowardShip(c);
        return;
    }
    if (!laserFireGateOpen(c)) return;
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_UNLIMITED:
            lasersByAge(c);
            break;
        case GAME_MODE_BOOST:
            burstsByAge(c);
            break;
        // No attack and no turning in this mode once the aiming phase is over.
        case GAME_MODE_TIME_ATTACK:
            break;
    }
}

void destroyBigCannon(CMover* c) {
    destroyMover(c, true);
    playNumberedSoundEffect(56, 2);
    playNumberedSoundEffect(58, 2);
    startShakeAndVibration(700, 20, 2, 1.5);
    spawnDebrisRing(16, BLAST_LAYER, c->x, c->y, 0.8);
    spawnBlast(3, BLAST_LAYER, c->x, c->y, 0.6);
    spawnBlastWith(4, BLAST_LAYER, blastGrowFast, c->x, c->y, 0.3);
    spawnBlastWith(4, BLAST_LAYER, blastGrowFast, c->x, c->y, 0.3);
    // Two directions, one each side: 31..149 and 211..329 degrees.
    const int first = randomUpTo(-120);
    // A separate draw, so the two streams need not lie exactly opposite each other.
    const int second = randomUpTo(-120);
    const double a1 = degreeToRadian(150 + first);
    const double a2 = degreeToRadian(330 + second);
    for (int i = 0; i < 8; ++i) {
        blastStream(c, i, a1);
        blastStream(c, i, a2);
    }
    spawnExplosionPieces(10, hahenRedSlots, c->x, c->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    spawnExplosionPiecesUniform(6, hahenCopperSlots, c->x, c->y, 6.0, 1.0, 1.0, 1.0);
    spawnExplosionPieces(4, hahenSilverSlots, c->x + 30, c->y - 30, 5.0, 5.0, 1.0, 1.0, 1.0);
    spawnExplosionPieces(12, hahenParts01Slots, c->x + 30, c->y + 30, 5.0, 5.0, 1.0, 1.0, 1.0);
    spawnMarkDecal(breakMarkSt05S01Slots, 0, MARK_LAYER, c->x, c->y + 12, 1.0);
    fireAtShip(c, PARTING_TWO_RINGS);
}
