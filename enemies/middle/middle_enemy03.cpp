// The flat twin-cannon gunship: it glides in and brakes, fires straight
// salvoes from its wing guns while the turrets on its wings fire aimed
// bursts, and then veers off toward the nearer side. The hull takes no
// lock-ons; three mount points take them and the hits for it.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/middle/gunship_glow.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"

namespace {

// Runs the gunship as a hull with two turret parts and three mount points, all created by
// spawnMiddleEnemy03. The hull's update moves it and fires the wing guns, while each turret
// follows the hull, turns toward the ship and fires by its own age. Both take their firing ages
// from tables and switches keyed on the game mode and the novice flag, so the attack is a fixed
// timetable. When the hull's age passes leavingAge, a sideways push carries it off.
constexpr int BODY_LAYER = 17;
constexpr double DOWN = 1.570796327;
constexpr double FORTY_FIVE_DEGREES = 0.785398163;
constexpr int TURRET_Y = 5;
constexpr int TURRET_X = 35;
constexpr int SOUND_DON = 1;
constexpr int SOUND_GUN = 2;
constexpr int SOUND_BOSU = 4;
constexpr int SOUND_LIMIT = 2;

// Any nonzero noviceFlag counts as novice, and the flag is read afresh at each call.
bool isArcade() { return playSession.noviceFlag == 0; }

// One straight bullet of a wing salvo.
void fireWingBullet(CMover* e, const int* images, double x, double speed) {
    fireBulletFan(images, 1, FLASH_RED, e, 0, x, e->y + 34, DOWN, speed, 0, 1.5, 0.8, 6, 1);
}

// Three guns a wing, the middle one faster.
void fireWingSalvo(CMover* e, const int* images, double a, double b) {
    // Both wings mirror each other at 33, 41 and 49 from the centre. With a at 4.0 and b at 4.5,
    // the middle bullet of each wing pulls ahead and the three form a wedge.
    fireWingBullet(e, images, e->x + 33, a);
    fireWingBullet(e, images, e->x + 41, b);
    fireWingBullet(e, images, e->x + 49, a);
    fireWingBullet(e, images, e->x - 33, a);
    fireWingBullet(e, images, e->x - 41, b);
    fireWingBullet(e, images, e->x - 49, a);
}

void fireWings(CMover* e) {
    const int age = e->age;
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST: return;
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_TIME_ATTACK:
            if (!isArcade()) {
                // The guns only sound.
                if (age == 95) playEnemySoundEffect(SOUND_DON, SOUND_LIMIT);
                return;
            }
            // Leaves ages 95, 100 and 105, so three salvos of six bullets. Both limits are
            // exclusive, so 90 and 110 do not fire although they divide by 5.
            if (age <= 90 || age >= 110 || age % 5 != 0) return;
            playEnemySoundEffect(SOUND_DON, SOUND_LIMIT);
            fireWingSalvo(e, bullet09BSlots, 4.0, 4.5);
            return;
        case GAME_MODE_UNLIMITED:
            // Fires at every sixth age from 66 to 144, which makes 14 salvos, the last one before
            // the hull starts to leave after age 150.
            if (age <= 60 || age >= 150 || age % 6 != 0) return;
            playEnemySoundEffect(SOUND_GUN, SOUND_LIMIT);
            fireWingSalvo(e, bullet42Slots, 5.0, 5.5);
            return;
    }
}

// Each age lies after the last shot of its mode: BOOST turrets end at 84, the wing guns at 105 in
// ORIGINAL and at 144 in UNLIMITED. Moving a firing window later means checking this value too.
int leavingAge() {
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST: return 100;
        case GAME_MODE_UNLIMITED: return 150;
        default: return 130;
    }
}

// A turret bullet from one of the three muzzle points of its barrel.
enum Barrel : int { NEAR = 0, MID = 1, FAR = 2 };

struct TurretShot {
    Barrel barrel;
    int ways;
    double speed;
};

// A volley only points at its shots and does not own them. The pointer carries no length, so
// shotCount must match the array it is paired with.
struct TurretVolley {
    const int* images;
    int sound;
    const TurretShot* shots;
    int shotCount;
};

// Null when the turret fires nothing at this age.
const TurretVolley* turretVolleyAt(int age) {
    static const TurretShot boostArcade[] = {{FAR, 1, 3.6}, {NEAR, 1, 4.0}};
    static const TurretShot boostNovice[] = {{FAR, 1, 2.6}, {NEAR, 1, 3.0}};
    static const TurretShot originalArcade[] = {{NEAR, 1, 5.0}, {MID, 1, 4.8}, {FAR, 1, 4.6}};
    static const TurretShot originalNovice[] = {{NEAR, 1, 3.5}, {MID, 1, 3.42}, {FAR, 1, 3.34}};
    static const TurretShot unlimited[] = {{NEAR, 5, 6.0}, {MID, 5, 5.6}, {FAR, 5, 5.2}};
    // The switch below picks rows by position, so a new row belongs at the end or the indexes must
    // change with it. The tables are static because the function returns a pointer into them.
    static const TurretVolley volleys[] = {
        {bullet09GSlots, SOUND_BOSU, boostArcade, 2},    {bullet09GSlots, SOUND_BOSU, boostNovice, 2},
        {bullet19Slots, SOUND_GUN, originalArcade, 3},   {bullet19Slots, SOUND_GUN, originalNovice, 3},
        {bullet41Slots, SOUND_BOSU, unlimited, 3},
    };
    const bool fourBursts = age == 60 || age == 68 || age == 76 || age == 84;
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST:
            if (isArcade()) return fourBursts ? &volleys[0] : nullptr;
            return age == 60 || age == 68 ? &volleys[1] : nullptr;
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_TIME_ATTACK:
            if (isArcade()) return fourBursts ? &volleys[2] : nullptr;
            return age == 68 ? &volleys[3] : nullptr;
        case GAME_MODE_UNLIMITED:
            // Gives ages 56 to 104 in steps of 8: seven volleys, each of three five-way shots, or
            // 15 bullets per turret.
            return age > 50 && age < 110 && age % 8 == 0 ? &volleys[4] : nullptr;
    }
    return nullptr;
}

void fireTurretVolley(CMover* t, const TurretVolley& v) {
    static const int* const muzzleY[3] = {middleEnemy03TurretMuzzleNearY, middleEnemy03TurretMuzzleMidY,
                                          middleEnemy03TurretMuzzleFarY};
    const int f = turretDirection(t);
    // One angle, taken from the turret's centre, serves the whole volley. The shots therefore
    // leave different muzzle points on parallel paths and spread out only through their speeds,
    // such as 5.0, 4.8 and 4.6.
    const double aim = angleToShip(t->x, t->y);
    playEnemySoundEffect(v.sound, SOUND_LIMIT);
    for (int k = 0; k < v.shotCount; ++k) {
        const TurretShot& s = v.shots[k];
        fireBulletFan(v.images, 1, FLASH_RED, t, 0, t->x + middleEnemy03TurretMuzzleX[f], t->y + muzzleY[s.barrel][f],
                      aim, s.speed, FORTY_FIVE_DEGREES, 1.5, 1.0, 6, s.ways);
    }
}

}  // namespace

// The index is the turret's direction, running anticlockwise on screen: 0 points up, 8 left, 16
// down and 24 right. All three muzzle heights share this one X table, so the four tables must keep
// the same 32-step order.
const int middleEnemy03TurretMuzzleX[32] = {0, -5, -8, -10, -12, -14, -16, -16, -16, -15, -14, -13, -11, -9, -6, -3,
                                            0, 3,  6,  9,   11,  13,  14,  15,  16,  16,  16,  14,  12,  10, 8,  5};
// The three Y tables are stacked vertically on screen: for each direction MID lies 4 to 6 above
// NEAR, and FAR exactly 5 above MID. Facing down, at index 16, they read 11, 7 and 2.
const int middleEnemy03TurretMuzzleNearY[32] = {-11, -11, -8, -7, -7, -4, -3, 0, 1, 2,  3,  6,  8,  9,  10, 11,
                                                11,  11,  10, 9,  8,  6,  3,  2, 1, 0, -3, -4, -7, -7, -8, -11};
const int middleEnemy03TurretMuzzleMidY[32] = {-16, -16, -14, -13, -11, -10, -8, -6, -3, -3, -1,  1,   3,   5,   5,   6,
                                               7,   6,   5,   5,   3,   1,   -1, -3, -3, -6, -8, -10, -11, -13, -14, -16};
const int middleEnemy03TurretMuzzleFarY[32] = {-21, -21, -19, -18, -16, -15, -13, -11, -8,  -8,  -6,  -4,  -2,  0,   0,   1,
                                               2,   1,   0,   0,   -2,  -4,  -6,  -8,  -8, -11, -13, -15, -16, -18, -19, -21};

void spawnMiddleEnemy03(double x, double y, double vx, double vy) {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_MIDDLE, LIST_BACK, middleEnemy03BaseSlots, x, y, vx, vy);
    if (e == nullptr) return;
    // Must be set before giveEnemyShadow, which is passed this height.
    e->height = 70.0;
    setEnemyHitPoints(e, 1450);
    e->drawLayer = BODY_LAYER;
    setEnemyPayment(e, 15000, 20);
    e->lockCapacity = 0;  // the mount points take the lock-ons
    setEnemyHitBox(e, 65, 65, 15, 35);
    e->framesPerCycle = 1;
    e->frameCount = 1;
    setEnemyCallbacks(e, moveMiddleEnemy03, drawMiddleEnemy03, destroyMiddleEnemy03);
    e->onExtraDraw = drawMoverOverlayPass;
    giveEnemyShadow(e, middleEnemy03ShadowSlots, e->height, 0, 0.5, BODY_LAYER);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
    // Comes after setEnemyHitPoints because each turret copies the hull's hp, here 1450, as its
    // own.
    spawnMiddleEnemy03Turret(e, TURRET_X, 0);
    spawnMiddleEnemy03Turret(e, -TURRET_X, 1);
    // The hull's point spans 8 above to 36 below the centre.
    spawnMountPoint(e, 0, 40, 64, 1, 1, 48, -4);
    spawnMountPoint(e, TURRET_X, TURRET_Y, 1, 1, 1, 24, 24);
    spawnMountPoint(e, -TURRET_X, TURRET_Y, 1, 1, 1, 24, 24);
}

void spawnMiddleEnemy03Turret(CMover* body, double offsetX, int side) {
    CEnemy* t = spawnEnemyRecord(ENEMY_POOL_PART, LIST_BACK, middleEnemy03CannonSlots, body->x + offsetX,
                                 body->y + TURRET_Y, 0, 0);
    if (t == nullptr) return;
    t->animSpeed = 1.0;
    setEnemyHitPoints(t, body->hp);
    // A turret carries no payment of its own; the 15000 is set on the hull.
    setEnemyPayment(t, 0, 0);
    t->framesPerCycle = 1;
    t->frameCount = 32;
    attachPart(t, {body, offsetX, TURRET_Y, side});
    t->onUpdate = updateMiddleEnemy03Turret;
    t->onHit = destroyMiddleEnemy03Turret;
}

void moveMiddleEnemy03(CMover* e) {
    e->stepMotion(200, 200, 200, false, true);
    e->x -= world.stage.panSpeedA;  // only the ships' pan moves it
    // Braking stops at the first value of 1.0 or less, so the hull keeps gliding down: from 4.0
    // that takes 46 updates.
    if (e->vy > 1.0) e->vy *= 0.97;
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) {
        e->vx *= 0.97;
        if (e->age < 20)
            e->vy *= 0.97;
        else
            e->vy += 0.05;
    }
    fireWings(e);
    // The side is chosen anew each frame, but the push leads away from the dividing line and so
    // tends to confirm the choice. A hull exactly on the line goes left.
    if (e->age > leavingAge()) e->vx += e->x > world.stage.panOffsetB + 360 ? 0.05 : -0.05;
}

void drawMiddleEnemy03(CMover* e) {
    // On a redraw pass the flames and the glow are left out, and only the hull and turrets are
    // drawn again.
    if (bossRedrawPass == 0) drawGunshipFlames(e);
    setTextureFilter(0);
    if (bossRedrawPass == 0) drawGunshipGlow(e);
    drawDamageFlash(e);
    for (int slot = 0; slot < MIDDLE_ENEMY03_TURRETS; ++slot) {
        CMover* t = e->children[slot];
        // The null test has to come first. The other two skip a record that is no longer live or
        // no longer belongs to this hull.
        if (t != nullptr && t->state == MOVER_LIVE && t->parent == e) drawDamageFlash(t);
    }
}

void destroyMiddleEnemy03(CMover* e) {
    destroyMover(e, true);
    playNumberedSoundEffect(56, 2);
    struct Sprite {
        double dx, dy;
        double vx, vy;
        double scale, size;
        int step;
    };
    // Two mirrored pairs and one central sprite: the first starts 55 to the right and moves 2
    // right and 4 down, the second does the same to the left.
    static const Sprite sprites[5] = {{55, -5, 2, 4, 0.6, 1.0, 1},
                                      {-55, -5, -2, 4, 0.6, 1.0, 1},
                                      {0, -5, 0, 3, 0.7, 2.0, 2},
                                      {60, -10, 1, -1, 0.55, 1.0, 1},
                                      {-60, -10, -1, -1, 0.55, 1.0, 1}};
    for (const Sprite& s : sprites)
        spawnEffectSprite(blast30Slots, s.step, 0, 0, 0, e->x + s.dx, e->y + s.dy, s.vx, s.vy, s.scale, s.size,
                          BODY_LAYER, 48);
    spawnBlast(3, BODY_LAYER, e->x, e->y, 1.5);
    spawnBlastWith(4, BODY_LAYER, blastGrowFast, e->x, e->y, 0.15);
    spawnBlastWith(4, BODY_LAYER, blastGrowFast, e->x, e->y, 0.2);
    spawnExplosionPieces(10, hahenSilverSlots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    spawnCornerPieces(e, hahenParts01Slots);
    fireAtShip(e, PARTING_ROW_SEVEN);
}

void updateMiddleEnemy03Turret(CMover* t) {
    // Position and direction are settled before the volley, since the muzzle points and the aim
    // are computed from them.
    followParentPart(t);
    turnTowardShip(t);
    stepDirectionFrame(t);
    t->x -= world.stage.panSpeedA;
    // No fire line and no fire hold: the turret keeps its ages.
    const TurretVolley* v = turretVolleyAt(t->age);
    if (v != nullptr) fireTurretVolley(t, *v);
}

void destroyMiddleEnemy03Turret(CMover* t) {
    destroyMover(t, true);
    const CMover* parent = t->parent;
    // The blast drifts with the hull's velocity, because the turret was spawned with a velocity of
    // zero and is carried by its parent.
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, t->x, t->y, parent->vx, parent->vy, 0.4, 1.0, BODY_LAYER, 48);
    spawnExplosionPiecesUniform(4, hahenSilverSlots, t->x, t->y, 6.0, 1.0, 1.0, 0.5);
    spawnExplosionPiecesUniform(2, hahenParts01Slots, t->x, t->y, 6.0, 1.0, 1.0, 1.0);
}
