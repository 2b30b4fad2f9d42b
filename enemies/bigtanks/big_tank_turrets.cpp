// The turrets ride on the hull and share its damage. The sub-cannons aim at
// the ship; the main cannon turns on its own and fires from four barrels a
// quarter turn apart.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int PIECE_LAYER = 17;
constexpr int SOUND_GUN = 2;
constexpr int SOUND_BOSU27 = 4;
constexpr int SOUND_LIMIT = 2;
constexpr double FLASH_SCALE = 1.5;

// Places a turret at its offset and ties it to the hull. The hull must not be null; a null result
// means no record was available, and both callers then leave the turret out.
CEnemy* spawnTurret(CMover* hull, const int* images, double dx, double dy) {
    CEnemy* t = spawnEnemyRecord(ENEMY_POOL_ATTACHED, LIST_BACK, images, hull->x + dx, hull->y + dy, 0, 0);
    if (t == nullptr) return nullptr;
    t->shakeWithScreen = 1;
    attachPart(t, {hull, dx, dy, -1});
    return t;
}

bool arcade() { return playSession.noviceFlag == 0; }

// One direction index selects both the muzzle and the angle, so a bullet leaves from the barrel
// tip along the way the cannon faces.
void fireSubCannon(CMover* t) {
    const int d = turretDirection(t);
    const double mx = t->x + bigTankSubCannonMuzzleX[d];
    const double my = t->y + bigTankSubCannonMuzzleY[d] + 8;
    const double a = directionToAngle(d);
    const int mode = playSession.gameMode;
    if (mode == GAME_MODE_ORIGINAL || mode == GAME_MODE_TIME_ATTACK) {
        // Six shots, at phases 0, 5, 10, 15, 20 and 25, then a rest until 80.
        if (t->age % 80 < 30 && t->age % 5 == 0) {
            fireBullet(bullet09BSlots, 1, 0, FLASH_BLUE, t, mx, my, a, 3.0, FLASH_SCALE, 0.75, 6);
            playEnemySoundEffect(SOUND_GUN, SOUND_LIMIT);
        }
    } else if (mode == GAME_MODE_UNLIMITED) {
        // Since 100 is not a multiple of 3, the shots fall on different phases in successive
        // windows: 17 volleys in the first, 16 in the second, 17 in the third.
        if (t->age % 100 < 50 && t->age % 3 == 0) {
            // Giving each draw its own statement fixes the order in which random numbers are used;
            // C++ does not fix the evaluation order of function arguments.
            const int spread = randomUpTo(8);
            const int extra = randomUpTo(10);
            const int gap = randomUpTo(3);
            // A draw of 4 keeps the aim exact, and a draw of 0 turns it by -4 degrees.
            const double centre = a + degreeToRadian(spread - 4);
            // Later shots in a window are faster: with no extra, phase 0 gives 2.5 and phase 48
            // gives 7.3.
            const double speed = (t->age % 100) / 10.0 + 2.5 + extra / 10.0;
            // The 1 added to the gap keeps a draw of 0 from stacking the fan on a single line.
            fireBulletFan(bullet09BSlots, 1, FLASH_BLUE, t, 0, mx, my, centre, speed, degreeToRadian(gap + 1),
                          FLASH_SCALE, 0.75, 6, 3);
            playEnemySoundEffect(SOUND_GUN, SOUND_LIMIT);
        }
    }
}

struct Barrel {
    double x;
    double y;
    double angle;
};

// Barrel k points a quarter turn further round than barrel k - 1; barrels
// 1 and 3 read the muzzle table mirrored.
Barrel mainBarrel(const CMover* t, int k) {
    // The frame must not be negative, because % keeps the sign and the result is used as an index.
    const int f = t->frame % BIG_TANK_MAIN_FRAMES;
    // Runs from 16 at frame 0 down to 1 at frame 15, which is why the muzzle tables need a
    // seventeenth entry. At frame 4, m is 12 and barrel 1 sits at (-20, -35) from the centre.
    const int m = BIG_TANK_MAIN_FRAMES - f;
    const double theta = bigTankMainCannonAngles[f];
    // Subtracting turns anticlockwise on screen: at frame 0 the barrels point right, up, left and
    // down.
    const double a = theta - degreeToRadian(90 * k);
    switch (k) {
        case 0: return {t->x - bigTankMainCannonMuzzleX[f], t->y - bigTankMainCannonMuzzleY[f], a};
        case 1: return {t->x + bigTankMainCannonMuzzleX[m], t->y - bigTankMainCannonMuzzleY[m], a};
        case 2: return {t->x + bigTankMainCannonMuzzleX[f], t->y + bigTankMainCannonMuzzleY[f], a};
        default: return {t->x - bigTankMainCannonMuzzleX[m], t->y + bigTankMainCannonMuzzleY[m], a};
    }
}

void fireFromBarrel(CMover* t, int k, double speed, double scale) {
    const Barrel b = mainBarrel(t, k);
    fireBullet(bullet10RSlots, 1, 0, FLASH_RED, t, b.x, b.y, b.angle, speed, FLASH_SCALE, scale, 4);
}

// Two bullets from each barrel of a pair: the original volley of modes 1 and 3.
void firePairTwice(CMover* t, int first) {
    // Stepping by 2 picks opposite barrels: first = 0 gives 0 and 2, first = 1 gives 1 and 3.
    for (int k = first; k < 4; k += 2) {
        // Both bullets share a muzzle and an angle; the difference in speed is what pulls them
        // apart in flight.
        fireFromBarrel(t, k, 2.5, 0.7);
        fireFromBarrel(t, k, 2.0, 0.5);
    }
}

void firePairOnce(CMover* t, int first) {
    for (int k = first; k < 4; k += 2) fireFromBarrel(t, k, 1.6, 0.5);
}

// Sixteen bullets: from four muzzles on the cannon's rim, one fast, a pair
// and one slow.
void fireUnlimitedVolley(CMover* t) {
    const double theta = bigTankMainCannonAngles[t->frame % BIG_TANK_MAIN_FRAMES];
    for (int k = 0; k < 4; ++k) {
        const double a = theta - degreeToRadian(90 * k);
        // The muzzle comes from an ellipse 52 wide and 40 high around the centre instead of the
        // tables. At frame 0 barrel 1 therefore fires from 40 above the centre.
        const double mx = t->x + std::cos(a) * 52;
        const double my = t->y + std::sin(a) * 40;
        fireBullet(bullet31Slots, 2, 0, FLASH_RED, t, mx, my, a, 3.0, FLASH_SCALE, 0.8, 4);
        fireBulletFan(bullet31Slots, 2, FLASH_RED, t, 0, mx, my, a, 2.8, degreeToRadian(4), FLASH_SCALE, 0.7, 4, 2);
        fireBullet(bullet31Slots, 2, 0, FLASH_RED, t, mx, my, a, 2.6, FLASH_SCALE, 0.6, 4);
    }
}

// Picks the volley by mode and difficulty. The early returns leave before the sound call, so a
// frame without a volley stays silent.
void fireMainCannon(CMover* t) {
    const int age = t->age;
    const int mode = playSession.gameMode;
    if (mode == GAME_MODE_BOOST) {
        if (age % (arcade() ? 15 : 18) != 0) return;
        for (int k = 0; k < 4; ++k) fireFromBarrel(t, k, arcade() ? 4.0 : 2.2, 1.0);
        playEnemySoundEffect(SOUND_BOSU27, SOUND_LIMIT);
    } else if (mode == GAME_MODE_ORIGINAL || mode == GAME_MODE_TIME_ATTACK) {
        if (arcade()) {
            // The pairs alternate every 5 frames: age 10 fires barrels 1 and 3, age 15 fires 0 and
            // 2, four bullets each time.
            if (age % 10 == 0)
                firePairTwice(t, 1);
            else if (age % 10 == 5)
                firePairTwice(t, 0);
            else
                return;
        } else {
            // Novice play has the same alternation at 10 frame steps with two bullets each time, a
            // quarter of the arcade rate.
            if (age % 20 == 0)
                firePairOnce(t, 1);
            else if (age % 20 == 10)
                firePairOnce(t, 0);
            else
                return;
        }
        playEnemySoundEffect(SOUND_GUN, SOUND_LIMIT);
    } else if (mode == GAME_MODE_UNLIMITED) {
        if (age % 4 != 0) return;
        fireUnlimitedVolley(t);
        playEnemySoundEffect(SOUND_GUN, SOUND_LIMIT);
    }
}

// The blast takes the hull's velocity so that it drifts along with the tank, which requires a
// valid parent.
void breakOff(CMover* t, int pieces) {
    const CMover* hull = t->parent;
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, t->x, t->y, hull->vx, hull->vy, 0.4, 1.0, PIECE_LAYER, 48);
    spawnExplosionPiecesUniform(pieces, hahenGreenSlots, t->x, t->y, 6.0, 1.0, 1.0, 1.0);
}

}  // namespace

void spawnBigTankSubCannon(CMover* hull, double dx, double dy) {
    CEnemy* t = spawnTurret(hull, cannonSubSlots, dx, dy);
    if (t == nullptr) return;
    t->animSpeed = 1.0;
    // Taken from the hull's hit points at this moment, so the hull's must be set first: a hull
    // with 7000 gives 3500.
    setEnemyHitPoints(t, hull->hp / 2);
    setEnemyPayment(t, 500, 0);
    // A one-frame cycle keeps the animation from turning the cannon; stepDirectionFrame sets its
    // facing among the 32 frames.
    t->framesPerCycle = 1;
    t->frameCount = 32;
    setEnemyCallbacks(t, updateBigTankSubCannon, drawDamageFlash, destroyBigTankSubCannon);
}

void spawnBigTankMainCannon(CMover* hull, double dx, double dy) {
    CEnemy* t = spawnTurret(hull, cannonMainSlots, dx, dy);
    if (t == nullptr) return;
    t->animSpeed = 2.0;
    setEnemyHitPoints(t, hull->hp);
    setEnemyPayment(t, 0, 0);
    t->framesPerCycle = BIG_TANK_MAIN_FRAMES;
    t->frameCount = BIG_TANK_MAIN_FRAMES;
    setEnemyCallbacks(t, updateBigTankMainCannon, drawDamageFlash, destroyBigTankMainCannon);
}

void updateBigTankSubCannon(CMover* t) {
    // Following the hull comes first, so that aiming and the muzzle position use this frame's
    // location.
    followParentPart(t);
    t->applyScroll();
    turnTowardShip(t);
    stepDirectionFrame(t);
    if (isFiringBlocked(t, true, false, true, 1)) return;
    // On novice and in BOOST the sub-cannons still track the ship but hold their fire.
    if (!arcade() || playSession.gameMode == GAME_MODE_BOOST) return;
    fireSubCannon(t);
}

void updateBigTankMainCannon(CMover* t) {
    followParentPart(t);
    t->applyScroll();
    // The cannon fires between y 30 and this limit, both included; novice play and BOOST get the
    // shorter band.
    const double lowest = !arcade() || playSession.gameMode == GAME_MODE_BOOST ? 240 : 290;
    if (t->y < 30 || t->y > lowest || enemyFireHold != 0) return;
    fireMainCannon(t);
}

void destroyBigTankSubCannon(CMover* t) {
    // The parent link and position are read after this call, so it has to leave them intact in the
    // record.
    destroyMover(t, true);
    t->parent->pattern += 1;  // the hull smokes from now on
    breakOff(t, 4);
}

// Leaves the hull's pattern alone, so losing this cannon does not count toward the damage smoke.
void destroyBigTankMainCannon(CMover* t) {
    destroyMover(t, true);
    breakOff(t, 10);
}
