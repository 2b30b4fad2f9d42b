// The twin-barrel cannons: they ride on the hull's deck at the mount of the
// hull's direction frame, share its damage, turn toward the ship two
// degrees a frame and fire by game mode and rules. Their age counts from
// the hull's spawn frame, so a ship's cannons fire in step.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "enemies/enemies.hpp"
#include "enemies/ships/ships.hpp"
#include "frontend/frontend.hpp"

namespace {

constexpr int BULLET_FRAMES = 4;
constexpr double FLASH_SCALE = 1.0;

enum Barrel : int { BARREL_A, BARREL_B };

// One shot of a volley: a single bullet along the direction frame's whole
// degrees (count 0), or a fan of count about its angle.
struct Shot {
    // The image list is borrowed from the asset tables. A count of 0 leaves spacing unused, while
    // a count of 1 still goes through the fan call.
    const int* images;
    Barrel barrel;
    int count;
    double speed;
    double spacing;
    double scale;
};

// The volley tables fill this by position, so a reordered field changes the meaning of every
// entry. shotCount must match the shots given, at most 4; unfilled entries are zero, with null
// images.
struct Volley {
    int period;
    bool evenSerialOnly;
    bool twoOnly;  // only at ages 60 and 120
    int flashColour;
    Shot shots[4];
    int shotCount;
};

// ZakoShip01's cannon.
const Volley SHIP_ARCADE = {40, false, false, FLASH_BLUE,
                            {{bullet10BSlots, BARREL_A, 0, 4.5, 0, 0.6}, {bullet10BSlots, BARREL_B, 0, 4.2, 0, 0.52}}, 2};
// Only cannons with an even serial fire, and only from barrel A.
const Volley SHIP_NOVICE = {80, true, false, FLASH_BLUE, {{bullet10BSlots, BARREL_A, 0, 2.5, 0, 0.6}}, 1};
// Two bullets from A and three from B, 2 degrees apart, every 16 frames.
const Volley SHIP_UNLIMITED = {
    16, false, false, FLASH_BLUE,
    {{bullet10BSlots, BARREL_A, 2, 4.5, 0.034906585, 0.4}, {bullet10BSlots, BARREL_B, 3, 4.2, 0.034906585, 0.4}}, 2};
const Volley SHIP_BOOST = {50, false, false, FLASH_BLUE,
                           {{bullet10BSlots, BARREL_A, 0, 2.5, 0, 0.65}, {bullet10BSlots, BARREL_B, 0, 2.2, 0, 0.65}}, 2};
// The period of 60 and the cut at 121 work together: 120 still passes, 180 does not.
const Volley SHIP_BOOST_NOVICE = {
    60, false, true, FLASH_BLUE,
    {{bullet10BSlots, BARREL_A, 0, 2.0, 0, 0.65}, {bullet10BSlots, BARREL_B, 0, 1.8, 0, 0.65}}, 2};

// The armoured ship's front cannon.
const Volley FRONT_ARCADE = {25, false, false, FLASH_BLUE,
                             {{bullet10BSlots, BARREL_A, 0, 4.5, 0, 0.6}, {bullet10BSlots, BARREL_B, 0, 4.0, 0, 0.5}}, 2};
const Volley FRONT_NOVICE = {60, false, false, FLASH_BLUE,
                             {{bullet10BSlots, BARREL_A, 0, 2.5, 0, 0.6}, {bullet10BSlots, BARREL_B, 0, 2.3, 0, 0.5}}, 2};
// The same two shots as FRONT_ARCADE, but every 40 frames where that one fires every 25.
const Volley FRONT_TIME_ATTACK = {
    40, false, false, FLASH_BLUE,
    {{bullet10BSlots, BARREL_A, 0, 4.5, 0, 0.6}, {bullet10BSlots, BARREL_B, 0, 4.0, 0, 0.5}}, 2};
// Both A fans share one angle and spacing, so the 4.9 bullets run ahead of the 4.7 ones along the
// same lines. With the two single B bullets, a volley is 4 + 4 + 1 + 1 = 10 bullets.
const Volley FRONT_UNLIMITED = {12, false, false, FLASH_BLUE,
                                {{bullet10RSlots, BARREL_A, 4, 4.7, 0.06981317, 0.5},
                                 {bullet10RSlots, BARREL_A, 4, 4.9, 0.06981317, 0.5},
                                 {bullet09RSlots, BARREL_B, 1, 5.5, 0.034906585, 0.8},
                                 {bullet09RSlots, BARREL_B, 1, 5.2, 0.034906585, 0.8}},
                                4};
const Volley FRONT_BOOST = {50, false, false, FLASH_BLUE,
                            {{bullet10BSlots, BARREL_A, 0, 2.5, 0, 0.6}, {bullet10BSlots, BARREL_B, 0, 2.2, 0, 0.52}}, 2};
const Volley FRONT_BOOST_NOVICE = {
    60, false, true, FLASH_BLUE,
    {{bullet10BSlots, BARREL_A, 0, 2.5, 0, 0.6}, {bullet10BSlots, BARREL_B, 0, 2.2, 0, 0.52}}, 2};

// The armoured ship's rear cannon: one fan from barrel A.
const Volley REAR_ARCADE = {40, false, false, FLASH_RED, {{bullet11BSlots, BARREL_A, 3, 3.0, 0.06981317, 0.6}}, 1};
const Volley REAR_NOVICE = {80, false, false, FLASH_RED, {{bullet11BSlots, BARREL_A, 3, 2.0, 0.052359878, 0.55}}, 1};
// Nine bullets 3 degrees apart have eight gaps, a fan 24 degrees wide.
const Volley REAR_UNLIMITED = {30, false, false, FLASH_RED, {{bullet56Slots, BARREL_A, 9, 2.0, 0.052359878, 0.8}}, 1};
const Volley REAR_BOOST = {40, false, false, FLASH_RED, {{bullet10BSlots, BARREL_A, 3, 3.0, 0.034906585, 0.7}}, 1};
const Volley REAR_BOOST_NOVICE = {60, false, true, FLASH_RED,
                                  {{bullet10BSlots, BARREL_A, 3, 2.4, 0.034906585, 0.7}}, 1};

// The volleys of one cannon by game mode (0..3), ARCADE then NOVICE.
struct VolleyTable {
    // The first index is the game mode, the second 0 or 1 for the novice flag. A volley that
    // ignores the flag is entered in both columns, since fire() indexes without a null check.
    const Volley* byMode[4][2];
};

const VolleyTable SHIP_VOLLEYS = {{{&SHIP_BOOST, &SHIP_BOOST_NOVICE},
                                   {&SHIP_ARCADE, &SHIP_NOVICE},
                                   {&SHIP_UNLIMITED, &SHIP_UNLIMITED},
                                   {&SHIP_ARCADE, &SHIP_NOVICE}}};
const VolleyTable FRONT_VOLLEYS = {{{&FRONT_BOOST, &FRONT_BOOST_NOVICE},
                                    {&FRONT_ARCADE, &FRONT_NOVICE},
                                    {&FRONT_UNLIMITED, &FRONT_UNLIMITED},
                                    {&FRONT_TIME_ATTACK, &FRONT_TIME_ATTACK}}};
const VolleyTable REAR_VOLLEYS = {{{&REAR_BOOST, &REAR_BOOST_NOVICE},
                                   {&REAR_ARCADE, &REAR_NOVICE},
                                   {&REAR_UNLIMITED, &REAR_UNLIMITED},
                                   {&REAR_ARCADE, &REAR_NOVICE}}};

// Offsets from the hull's position, both indexed by the hull's direction frame.
struct Mount {
    const int* x;
    const int* y;
};

void spawnCannon(CMover* hull, int hp, int killScore, MoverCallback update) {
    CEnemy* t = spawnEnemyRecord(ENEMY_POOL_ATTACHED, LIST_BACK, zakoShip01CannonSlots, hull->x, hull->y, 0, 0);
    // When no record is free the hull simply goes without this cannon.
    if (t == nullptr) return;
    setEnemyHitPoints(t, hp);
    setEnemyPayment(t, killScore, 0);
    setEnemyHitBox(t, 30, 30, 30, 30);
    t->drawLayer = hull->drawLayer;
    t->shakeWithScreen = 1;
    t->animSpeed = 1.0;
    t->framesPerCycle = 1;
    t->frameCount = 32;
    setEnemyCallbacks(t, update, drawDamageFlash, destroySmallCannon);
    // rideAndAim() reads the parent without a null check, so the link must be set before the first
    // update.
    t->parent = hull;
}

// The common steps; false when the cannon holds its fire this frame.
bool rideAndAim(CMover* t, Mount mount, int marker) {
    followParentPart(t);
    const CMover* hull = t->parent;
    // Starting again from the hull's position each frame keeps the mount offsets added below from
    // piling up. The turn is made before those offsets are added.
    t->x = hull->x;
    t->y = hull->y;
    turnTowardShip(t);
    stepDirectionFrame(t);
    // The mount follows the hull's direction, not the cannon's own; fire() uses the cannon's
    // direction for the muzzles.
    const int h = turretDirection(hull);
    t->x += mount.x[h];
    t->y += mount.y[h];
    // The firing test comes last, so a cannon that must hold its fire still rides and turns.
    return !isFiringBlocked(t, true, true, true, marker);
}

void fire(CMover* t, const VolleyTable& table) {
    // Any nonzero flag picks the second column. The mode must lie in 0 to 3, as the index is not
    // checked.
    const Volley& v = *table.byMode[playSession.gameMode][playSession.noviceFlag != 0 ? 1 : 0];
    // A volley blocked at its age is lost, not delayed: with period 40, one missed at 80 leaves
    // the next at 120.
    if (t->age % v.period != 0) return;
    if (v.evenSerialOnly && t->serial % 2 != 0) return;
    if (v.twoOnly && t->age >= 121) return;
    // One direction frame serves the whole volley, so bullets leave along the drawn barrel rather
    // than the exact line to the ship.
    const int f = turretDirection(t);
    for (int i = 0; i < v.shotCount; ++i) {
        const Shot& s = v.shots[i];
        const double x = t->x + (s.barrel == BARREL_A ? zakoShip01MuzzleAX[f] : zakoShip01MuzzleBX[f]);
        const double y = t->y + (s.barrel == BARREL_A ? zakoShip01MuzzleAY[f] : zakoShip01MuzzleBY[f]);
        if (s.count == 0)
            fireBulletDeg(directionFrameDegrees[f], s.images, 1, v.flashColour, t, x, y, s.speed, FLASH_SCALE, s.scale,
                          BULLET_FRAMES);
        else
            fireBulletFan(s.images, 1, v.flashColour, t, 0, x, y, directionToAngle(f), s.speed, s.spacing,
                          FLASH_SCALE, s.scale, BULLET_FRAMES, s.count);
    }
}

}  // namespace

void spawnZakoShip01Cannon(CMover* hull) { spawnCannon(hull, 240, 310, updateZakoShip01Cannon); }

void spawnZakoShip01ArmouredFrontCannon(CMover* hull) {
    spawnCannon(hull, 1000, 310, updateZakoShip01ArmouredFrontCannon);
}

void spawnZakoShip01ArmouredRearCannon(CMover* hull) {
    // In time attack the rear cannon drops to 1000 hit points, level with the front one; the score
    // value of 740 stays.
    spawnCannon(hull, playSession.gameMode == GAME_MODE_TIME_ATTACK ? 1000 : 1500, 740,
                updateZakoShip01ArmouredRearCannon);
}

void updateZakoShip01Cannon(CMover* t) {
    if (rideAndAim(t, {zakoShip01CannonMountX, zakoShip01CannonMountY}, 1)) fire(t, SHIP_VOLLEYS);
}

void updateZakoShip01ArmouredFrontCannon(CMover* t) {
    // The front cannon passes 0 as the marker, where the other two pass 1.
    if (rideAndAim(t, {zakoShip01FrontMountX, zakoShip01FrontMountY}, 0)) fire(t, FRONT_VOLLEYS);
}

void updateZakoShip01ArmouredRearCannon(CMover* t) {
    if (rideAndAim(t, {zakoShip01RearMountX, zakoShip01RearMountY}, 1)) fire(t, REAR_VOLLEYS);
}
