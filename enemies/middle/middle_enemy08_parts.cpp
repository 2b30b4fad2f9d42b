// The armoured carrier's hatch and turrets. The hatch and the six hull
// turrets sit in a pool no shot reaches and lose hit points in step with
// the hull; they share one maximum, so they break off together. The two
// laser cannons are shot directly and open their lasers only once the hull
// is open.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"

namespace {

// Builds the hatch and turrets through spawnPart and runs their updates, each of which follows the
// hull before it aims or fires. The hull draws the parts from its child slots, so they get no
// first draw callback here. Firing depends on a height limit and the global fire hold, and the
// game mode picks the pattern. The laser cannons also ask isMiddleEnemy08Armoured about their
// parent and keep resetting their own age until the hull is open.
constexpr int ARMOUR_HP = 20000;
constexpr int HATCH_SCORE = 16000;
constexpr int LASER_HP = 4810;
constexpr int LASER_SCORE = 5000;
constexpr int LASER_BOX = 32;
constexpr int LASER_CYCLE = 270;
constexpr int LASER_HELD_AGE = 200;   // while the hull is armoured
// Longer than the longest beam lifetime passed below, 90, so the cannon does not swing while its
// beam is out.
constexpr int LASER_AIM_PAUSE = 129;  // frames of a cycle the cannon keeps its aim
constexpr int COLOUR_BLUE = 0;
constexpr int VOLLEY_SOUND = 4;
constexpr int AIMED_SOUND = 2;
constexpr int TWIN_FRAMES = 6;
constexpr double LASER_SCALE = 0.8;
constexpr double TWIN_MUZZLE_DROP = 18;
constexpr double TWIN_PI = 3.1415927410125732;
constexpr double EVEN_TWIN_ANGLE = 3.141592654;

// Returns null when there is no hull or no free record, so callers must test before they change
// the part. Frame 16 of 32 is the starting direction. The destroyed callback goes into onHit.
CEnemy* spawnPart(CMover* hull, EnemyPool pool, const int* images, int slot, double dx, double dy, int hp, int score,
                  MoverCallback update, MoverCallback destroyed) {
    if (hull == nullptr) return nullptr;
    CEnemy* p = spawnEnemyRecord(pool, LIST_BACK, images, hull->x + dx, hull->y + dy, 0, 0);
    if (p == nullptr) return nullptr;
    attachPart(p, {hull, dx, dy, slot});
    setEnemyHitPoints(p, hp);
    setEnemyPayment(p, score, 0);
    p->framesPerCycle = 1;
    p->frameCount = 32;
    p->frame = 16;
    p->onUpdate = update;
    p->onDrawSecond = drawDamageFlash;  // the hull draws its parts
    p->onHit = destroyed;
    return p;
}

// The lower limit of 240 for novices and boost silences the parts earlier as the hull sinks. The
// laser cannons use it too, without the test for the upper screen edge.
double fireLine() { return playSession.noviceFlag != 0 || playSession.gameMode == GAME_MODE_BOOST ? 240 : 290; }

// The turrets count and fire only on the screen and high on it, while fire is not held.
bool insideGate(const CMover* t) { return t->y > 0 && t->y <= fireLine() && enemyFireHold == 0; }

// Follows the hull first, so that the aim and the gate both see this frame's position.
void aimAndCount(CMover* t) {
    followParentPart(t);
    turnTowardShip(t);
    stepDirectionFrame(t);
    if (insideGate(t)) t->pattern += 1;
}

// The cannon's angle is mirrored to get the shot angle: pi fires at about 0, while half of pi
// stays as it is.
void fireTwin(CMover* c, double x, double y, double speed, double scale, int count, double spacing) {
    fireBulletFan(bullet40Slots, 1, FLASH_RED, c, 0, x, y, TWIN_PI - c->angle, speed, spacing, 1.0, scale, TWIN_FRAMES,
                  count);
}

// Aims from the cannon's centre and not from the muzzle, so the shots of both muzzles fly
// parallel.
void fireTwinAimed(CMover* c, double x, double y) {
    fireBulletFan(bullet29Slots, 1, FLASH_RED, c, 0, x, y, angleToShip(c->x, c->y), 5.0, 0, 1.0, 1.2, TWIN_FRAMES, 1);
}

// f picks the muzzle and k the direction of the beam. They are separate so that a spread can leave
// from a single muzzle.
void fireLaser(CMover* c, int f, int k, int lifetime, double speed) {
    spawnAttachedEffectSimple(c, COLOUR_BLUE, laserCannonMuzzleX[f], laserCannonMuzzleY[f], lifetime,
                              directionToAngle(k), speed, LASER_SCALE);
}

}  // namespace

// Shares the hull's image table, where the frame number selects the hatch. isMiddleEnemy08Armoured
// looks for that number, so nothing may animate it; hence a frame count of 1.
void spawnMiddleEnemy08Hatch(CMover* hull, int slot, double dx, double dy) {
    CEnemy* h = spawnPart(hull, ENEMY_POOL_PART, middleEnemy08MainSlots, slot, dx, dy, ARMOUR_HP, HATCH_SCORE,
                          followParentPart, destroyMiddleEnemy08Hatch);
    if (h == nullptr) return;
    h->frameCount = 1;
    h->frame = MIDDLE_ENEMY08_HATCH_FRAME;
}

void spawnMiddleEnemy08AimTurret(CMover* hull, int slot, double dx, double dy) {
    spawnPart(hull, ENEMY_POOL_PART, spiderTank01CannonSlots, slot, dx, dy, ARMOUR_HP, 0, updateMiddleEnemy08AimTurret,
              destroyPartWithSound);
}

void spawnMiddleEnemy08MiniCannon(CMover* hull, int slot, double dx, double dy) {
    spawnPart(hull, ENEMY_POOL_PART, cannonMiniCannonSlots, slot, dx, dy, ARMOUR_HP, 0, updateMiddleEnemy08MiniCannon,
              destroyPartWithSound);
}

// Cannons with an odd serial keep frame 16 from spawnPart, those with an even one start at frame 0
// and angle pi. Two serials of different parity thus sweep from different directions.
void spawnMiddleEnemy08TwinCannon(CMover* hull, int slot, double dx, double dy) {
    CEnemy* c = spawnPart(hull, ENEMY_POOL_PART, spiderTank02CannonSlots, slot, dx, dy, ARMOUR_HP, 0,
                          updateMiddleEnemy08TwinCannon, destroyPartWithSound);
    if (c == nullptr || c->serial % 2 != 0) return;
    c->frame = 0;
    c->angle = EVEN_TWIN_ANGLE;
    normaliseAngle(c, 0.0);
}

// The only turret here with a score and a hit box, as shots reach its pool. Its hit points are
// outside the armour slots, so they are neither raised nor cut with the hull's.
void spawnMiddleEnemy08LaserCannon(CMover* hull, int slot, double dx, double dy) {
    CEnemy* c = spawnPart(hull, ENEMY_POOL_LARGE, laserCannon01Slots, slot, dx, dy, LASER_HP, LASER_SCORE,
                          updateMiddleEnemy08LaserCannon, destroyPartWithSound);
    if (c == nullptr) return;
    setEnemyHitBox(c, LASER_BOX, LASER_BOX, LASER_BOX, LASER_BOX);
}

void updateMiddleEnemy08AimTurret(CMover* t) { aimAndCount(t); }

// Turns in every mode but fires only in the original modes without the novice flag. Each time two
// shots at 1.9, 1.5 degrees apart, leave with one slightly faster shot at 2.0.
void updateMiddleEnemy08MiniCannon(CMover* t) {
    aimAndCount(t);
    const bool arcadeOriginal =
        (playSession.gameMode == GAME_MODE_ORIGINAL || playSession.gameMode == GAME_MODE_TIME_ATTACK) &&
        playSession.noviceFlag == 0;
    if (!arcadeOriginal || !insideGate(t) || t->age % 30 != 0) return;
    const int f = turretDirection(t);
    const double mx = t->x + miniCannonMuzzleX[f];
    const double my = t->y + miniCannonMuzzleY[f];
    const double a = directionToAngle(f);
    fireBulletFan(bullet10BSlots, 1, FLASH_RED, t, 0, mx, my, a, 1.9, 0.02617993950843811, 1.5, 0.6, 4, 2);
    fireBulletFan(bullet10BSlots, 1, FLASH_RED, t, 0, mx, my, a, 2.0, 0.034906585, 1.5, 0.6, 4, 1);
}

void updateMiddleEnemy08TwinCannon(CMover* c) {
    followParentPart(c);
    stepDirectionFrame(c);
    // Outside the gate the cannon neither turns nor fires; it only rides along with the hull.
    if (!insideGate(c)) return;
    c->pattern += 1;
    const int f = turretDirection(c);
    const double ax = c->x + spiderCannonMuzzleAX[f];
    const double ay = c->y + spiderCannonMuzzleAY[f] + TWIN_MUZZLE_DROP;
    const double bx = c->x + spiderCannonMuzzleBX[f];
    const double by = c->y + spiderCannonMuzzleBY[f] + TWIN_MUZZLE_DROP;
    // The serial staggers the two cannons by ten frames.
    const int timer = c->age + 10 * c->serial;
    switch (playSession.gameMode) {
        case GAME_MODE_UNLIMITED:
            c->rotate();
            if (c->age % 5 != 0) return;
            playEnemySoundEffect(VOLLEY_SOUND, 2);
            // Two fans of three from each muzzle, the second slower and smaller: 12 shots every
            // fifth frame.
            for (int i = 0; i < 2; ++i) {
                const double spacing = degreeToRadian(10);
                fireTwin(c, ax, ay, 3.0 - 0.2 * i, 1.0 - 0.1 * i, 3, spacing);
                fireTwin(c, bx, by, 3.0 - 0.2 * i, 1.0 - 0.1 * i, 3, spacing);
            }
            return;
        case GAME_MODE_BOOST:
            turnTowardShip(c);
            // In each 60 frames the first half is quiet, then volleys come at 32, 36 and so on to
            // 56, seven in all.
            if (c->age % 60 <= 30 || c->age % 4 != 0) return;
            playEnemySoundEffect(AIMED_SOUND, 2);
            fireTwinAimed(c, bx, by);
            fireTwinAimed(c, ax, ay);
            return;
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_TIME_ATTACK: {
            c->rotate();
            const bool novice = playSession.noviceFlag != 0;
            if (timer % (novice ? 12 : 7) != 0) return;
            playEnemySoundEffect(VOLLEY_SOUND, 2);
            // Three shots leave each muzzle at once and string out by speed: 2.75, 2.55 and 2.35,
            // or 2.2, 2.1 and 2.0 for novices.
            for (int i = 0; i < 3; ++i) {
                const double speed = novice ? 2.2 - 0.1 * i : 2.75 - 0.2 * i;
                fireTwin(c, ax, ay, speed, 1.0 - 0.1 * i, 1, 0);
                fireTwin(c, bx, by, speed, 1.0 - 0.1 * i, 1, 0);
            }
            return;
        }
    }
}

// Works on a cycle of 270 frames of age. The laser opens only on the frame where the remainder is
// 0; if the gate is shut just then, that laser is skipped until the next cycle.
void updateMiddleEnemy08LaserCannon(CMover* c) {
    followParentAndDie(c);
    stepDirectionFrame(c);
    if (c->y > fireLine() || enemyFireHold != 0) return;
    // Held on one age while the hull is armoured: it cannot reach a cycle's start.
    if (isMiddleEnemy08Armoured(c->parent)) c->age = LASER_HELD_AGE;
    const int r = c->age % LASER_CYCLE;
    const int f = turretDirection(c);
    if (r == 0) {
        switch (playSession.gameMode) {
            case GAME_MODE_UNLIMITED:
                fireLaser(c, f, f, 50, 8.0);
                // The side beams point three direction steps away from the middle one but start at
                // the same muzzle.
                fireLaser(c, f, f - 3, 50, 8.0);
                fireLaser(c, f, f + 3, 50, 8.0);
                break;
            case GAME_MODE_ORIGINAL:
            case GAME_MODE_TIME_ATTACK:
                fireLaser(c, f, f, 90, 6.0);
                break;
            case GAME_MODE_BOOST:
                // The beam goes straight down whatever the cannon's direction, and in this mode
                // the cannon does not turn towards the ship.
                spawnAttachedEffectSimple(c, COLOUR_BLUE, laserCannonMuzzleX[f], laserCannonMuzzleY[f], 90, 1.570796327,
                                          6.0, LASER_SCALE);
                break;
        }
    }
    const bool keepsAim = r >= 1 && r <= LASER_AIM_PAUSE;
    if (playSession.gameMode != GAME_MODE_BOOST && !keepsAim) turnTowardShip(c);
}
