// Lock markers: the turning sight on a locked target with its line or spark
// to the ship, which also cleans up the target's lock counts once the lock
// is over. Mount points: invisible records fixed to a larger object that
// take hits and locks for it and pass the damage on every frame.

#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/mover/mover.hpp"
#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"

namespace {

constexpr double INIT_ANGLE = 1.570796327;
constexpr double INIT_ANGULAR_SPEED = 0.034906585;
constexpr double ONE_DEGREE = 0.017453293;
constexpr double TWO_DEGREES = 0.034906585;
constexpr double THREE_DEGREES = 0.052359878;
constexpr double MARKER_SHRINK = 0.09000000357627869;
constexpr int MOUNT_HP = 99999999;
constexpr int MOUNT_BOX = 24;
constexpr int MOUNT_MARGIN = 2048;

// Ring and spark cells of lockMarkerSlots.
enum { ROLL_A = 0, ROLL_B = 1, ROLL_A_REV = 2, ROLL_B_REV = 3, ELECTRIC = 4, ELECTRIC_FRAMES = 7 };

// Mount points carry this table so that the lock rules find their parent.
const int MOUNT_POINT_IMAGES[1] = {HANDLE_NOT_LOADED};

// The marker's frames since its target lost the locked flag, and a mount
// point's offsets, live in these doubles.
double& framesSinceUnlock(CMover* marker) { return marker->workValues[1]; }
// Shares workValues[1] with framesSinceUnlock. That works because a record is either a marker or a
// mount point, never both.
double& offsetX(CMover* mount) { return mount->workValues[1]; }
double& offsetY(CMover* mount) { return mount->workValues[2]; }

bool shipAtFullLock(const CMyShip* ship) { return ship->lockCount == ship->maxLocks; }

int clamped(int v) { return v < 0 ? 0 : v > 255 ? 255 : v; }

// Clears table and count together, so that the count never speaks of entries that are gone.
void emptyLockedTargets(CMyShip* ship) {
    for (CMover*& t : ship->lockedTargets) t = nullptr;
    ship->lockedTargetCount = 0;
}

// Shots still in flight count as well: the locks they are flying to must stay until the last one
// is done.
bool shipHasNothingLocked(const CMyShip* ship) { return ship->lockCount == 0 && ship->lockShotsInFlight == 0; }

void drawElectricSpark(const CMover* marker, const CMyShip* ship, double angle) {
    setBlendMode(BLEND_ADD, 200);
    const double dx = marker->x - ship->x;
    const double dy = marker->y - ship->y;
    const double d2 = dx * dx + dy * dy;
    // Within 128 pixels the spark grows with the square of the distance: 64 pixels give 4096 /
    // 16384 = 0.25. From 128 on it is 2.0. Both are divided by the layout scale.
    const double scale = (d2 < 16384 ? d2 / 16384 : 2.0) / layoutPlacement.scale3;
    const int frame = (ship->age + marker->age) % ELECTRIC_FRAMES;
    // Drawn at the midpoint, so a single image spans the gap between ship and target.
    drawImageRotated(marker->images[ELECTRIC + frame], 1, 0, (marker->x + ship->x) / 2, (marker->y + ship->y) / 2,
                     scale, angle);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawRing(const CMover* marker, int cell, double scale, int sign) {
    drawImageRotated(marker->images[cell], 1, 0, marker->x, marker->y, scale, sign * marker->angle);
}

void drawRings(const CMover* marker, bool locked, bool full) {
    const CMover* t = marker->parent;
    const double s = marker->scale;
    const int p1 = t->lockCount1P;
    const int p2 = t->lockCount2P;
    // The rings widen with the locks of both players: three locks add 0.1 to the outer ring and
    // 0.05 to the inner one. s3 and s4 are the same sizes plus 0.1, for a ship at full lock.
    const double s1 = s + 0.3 + p1 / 30.0 + p2 / 30.0;
    const double s2 = s + p1 / 60.0 + p2 / 60.0;
    const double s3 = s + 0.4 + p1 / 30.0 + p2 / 30.0;
    const double s4 = s + 0.1 + p1 / 60.0 + p2 / 60.0;
    const int a = marker->brightness;
    const int age = marker->age;
    // Four looks from two flags: a locked target uses the normal ring cells and an unlocked one
    // the REV cells, while full picks the larger sizes. The two rings turn in opposite directions
    // throughout.
    if (locked && full) {
        setBlendMode(BLEND_ALPHA_X4, a);
        drawRing(marker, ROLL_A, s3, 1);
        drawRing(marker, ROLL_B, s4, -1);
        if (age % 3 == 0) {
            setBlendMode(BLEND_ADD_X4, a);
            drawRing(marker, ROLL_A, s3, 1);
            drawRing(marker, ROLL_A, s3, 1);
            setBlendMode(BLEND_ADD, a);
            drawRing(marker, ROLL_B, s4, -1);
        }
    } else if (locked) {
        setBlendMode(BLEND_ALPHA_X4, a);
        drawRing(marker, ROLL_A, s1, 1);
        setBlendMode(BLEND_ADD, a);
        drawRing(marker, ROLL_B, s2, -1);
        if (age % 6 == 0) {
            setBlendMode(BLEND_ADD_X4, a);
            drawRing(marker, ROLL_A, s1, 1);
            drawRing(marker, ROLL_B, s2, -1);
        }
    } else if (full) {
        setBlendMode(BLEND_ADD, a);
        drawRing(marker, ROLL_A_REV, s3, 1);
        drawRing(marker, ROLL_B_REV, s4, -1);
        if (age % 2 == 0) {
            setBlendMode(BLEND_ADD, a - 100);
            drawRing(marker, ROLL_A, s3, 1);
            drawRing(marker, ROLL_B, s4, -1);
        }
    } else {
        setBlendMode(BLEND_ADD, a);
        drawRing(marker, ROLL_A_REV, s1, 1);
        drawRing(marker, ROLL_B_REV, s2, -1);
    }
    // The branches leave different blend modes behind, so the normal one is set again for later
    // draws.
    setBlendMode(BLEND_NORMAL, 255);
}

CMover* allocateMountPoint(int smallPool) {
    if (smallPool) return allocateFromPool(false, world, world.smallEnemyPool);
    return allocateFromPool(false, world, world.largeEnemyPool);
}

// Leaves boxUp and boxDown to the callers, which set them right after; a new caller must do the
// same.
CMover* placeMountPoint(CMover* parent, int ox, int oy, int maxLocks, int smallPool, int noGroundScroll) {
    CMover* m = allocateMountPoint(smallPool);
    if (m == nullptr) return nullptr;
    // The table's address marks the record as a mount point for isMountPoint, so no other images
    // may be put in.
    initMover(m, MOUNT_POINT_IMAGES, parent->x + ox, parent->y + oy, 0, 0, INIT_ANGLE, INIT_ANGULAR_SPEED, 1);
    m->shakeWithScreen = parent->shakeWithScreen;
    offsetX(m) = ox;
    offsetY(m) = oy;
    // The mount's own hp does not decide its end; mountPointUpdate releases it when the parent's
    // hp falls below 1.
    m->hp = m->maxHp = MOUNT_HP;
    m->boxLeft = m->boxRight = MOUNT_BOX;
    m->lockCapacity = maxLocks;
    m->parent = parent;
    m->onUpdate = mountPointUpdate;
    m->onDraw = noOperationCallback;
    // 1 means that mountPointUpdate leaves out the ground scroll for this mount.
    m->timer = noGroundScroll != 0;
    return m;
}

}  // namespace

int lockMarkerSlots[LOCK_MARKER_IMAGE_COUNT];

// The marker's frames live in four ring images and the spark sheet, each a
// slot array of its own; the marker draws from one table of them.
void gatherLockMarkerImages() {
    lockMarkerSlots[ROLL_A] = lockCircleRollASlots[0];
    lockMarkerSlots[ROLL_B] = lockCircleRollBSlots[0];
    lockMarkerSlots[ROLL_A_REV] = lockCircleRollARevSlots[0];
    lockMarkerSlots[ROLL_B_REV] = lockCircleRollBRevSlots[0];
    // Fills cells 4 to 10, so LOCK_MARKER_IMAGE_COUNT has to be at least 11.
    for (int i = 0; i < ELECTRIC_FRAMES; ++i) lockMarkerSlots[ELECTRIC + i] = electricSlots[i];
}

bool isMountPoint(const CMover* mover) { return mover->images == MOUNT_POINT_IMAGES; }

void spawnLockMarker(CMyShip* ship, CMover* target) {
    CMover* m = allocateFromPool(false, world, world.lockMarkerPool);
    if (m == nullptr) return;
    // The table is filled again at each spawn, so it holds the handles that are current now. All
    // markers share it.
    gatherLockMarkerImages();
    initMover(m, lockMarkerSlots, target->x, target->y, 0, 0, INIT_ANGLE, INIT_ANGULAR_SPEED, 1);
    m->scale = 1.3;
    m->angle = 0;
    m->parent = target;
    m->aimShip = ship;
    m->animSpeed = 2.0;
    m->frameCount = m->framesPerCycle = 1;
    // The total of locks at the moment of joining. It is not updated later; lockMarkerUpdate uses
    // it to fade markers that came second.
    m->timer = target->lockCount1P + target->lockCount2P;
    m->alpha = 255;
    m->brightness = 0;
    m->kind = 0;
    framesSinceUnlock(m) = 0;
    m->onUpdate = lockMarkerUpdate;
    m->onDraw = drawLockMarker;
    playSoundEffectHandle(soundEffectSlots[SE_LOCK_SHOOT16_B]);
    playSoundEffectHandle(soundEffectSlots[SE_LOCK_MYLOCK00]);
    if (shipAtFullLock(ship)) {
        playSoundEffectHandle(soundEffectSlots[SE_LOCK_MYLOCK01]);
        playSoundEffectHandle(soundEffectSlots[SE_LOCK_MYLOCK01]);
    }
}

void lockMarkerUpdate(CMover* m) {
    CMover* t = m->parent;
    CMyShip* ship = m->aimShip;
    // The sight closes in over ages 0 to 9: scale goes from 1.3 to 0.4. Brightness rises by 12 per
    // step up to age 5 and by 36 from age 6, reaching 6 * 12 + 4 * 36 = 216 for a first lock.
    if (m->age < 10) {
        m->alpha -= 15;
        m->scale -= MARKER_SHRINK;
        m->brightness = clamped(m->brightness + 12);
        if (m->age >= 6) {
            m->brightness = clamped(m->brightness + 12);
            m->brightness = clamped(m->brightness + 12);
        }
    }
    // A marker that joined a target already locked more than once fades.
    if (m->age > 7 && m->timer > 1) {
        // The clamp makes the test for exactly 0 below work, since steps of 14 would otherwise
        // jump past it.
        m->brightness = clamped(m->brightness - 14);
        if (m->brightness == 0) m->release();
    }
    m->x = t->x;
    m->y = t->y;
    // Age is counted by hand because this update never calls stepMotion.
    m->age += 1;
    m->angularSpeed = m->age < 10 ? ONE_DEGREE : shipAtFullLock(ship) ? THREE_DEGREES : TWO_DEGREES;
    m->rotate();

    const bool first = playerOfShip(ship) == 0;
    if (ship->lockHeld == 0) {
        // With the lock button up, the target loses its locked flag only if the other player has
        // no locks on it.
        if ((first && t->lockCount2P == 0) || (!first && t->lockCount1P == 0)) t->kind = 0;
    } else if (t->kind == 1) {
        // Refreshed only while the lock is held on a locked target; afterwards the marker keeps
        // its last look.
        m->kind = shipAtFullLock(ship);
    }
    if (t->kind == 0) framesSinceUnlock(m) += 1;
    // The function goes on after a release here, because the lock counts below still have to be
    // cleaned up.
    if (t->state != MOVER_LIVE || (t->lockCount1P == 0 && t->lockCount2P == 0) || refusesLocks(t)) m->release();

    if (!areBothPlayersPlaying()) {
        // Alone, one ship owns all locks, so both counters can be cleared once nothing is locked
        // or in flight.
        if (ship->lockShotsInFlight + ship->lockCount == 0) {
            m->release();
            t->lockCount1P = 0;
            t->lockCount2P = 0;
            emptyLockedTargets(ship);
        }
        return;
    }
    // With two players each ship is checked by itself, whichever of them owns this marker, and
    // only that player's count is cleared. The other player's locks on the target stay.
    if (shipHasNothingLocked(&world.ship1)) {
        t->lockCount1P = 0;
        emptyLockedTargets(&world.ship1);
    }
    if (shipHasNothingLocked(&world.ship2)) {
        t->lockCount2P = 0;
        emptyLockedTargets(&world.ship2);
    }
}

void drawLockMarker(CMover* m) {
    const CMover* t = m->parent;
    const CMyShip* ship = m->aimShip;
    const bool locked = t->kind != 0;
    const bool full = m->kind != 0;
    if (m->age >= 2) {
        if (locked) {
            // Two frames in two colours and one without a line make it flicker: white and red at
            // full lock, green and blue otherwise.
            const int c = ship->age % 3;
            if (c != 2) {
                const unsigned int colour =
                    full ? (c == 0 ? packColour(255, 255, 255) : packColour(255, 0, 0))
                         : (c == 0 ? packColour(0, 200, 0) : packColour(0, 0, 255));
                drawLineAtLayout(static_cast<int>(m->x), static_cast<int>(m->y), static_cast<int>(ship->x),
                                 static_cast<int>(ship->y), colour, 1);
            }
        } else if (framesSinceUnlock(m) > 0 && framesSinceUnlock(m) < 6) {
            // Shows for the first five frames after the target lost its flag, as the counter runs
            // from 1 to 5.
            drawElectricSpark(m, ship, angleBetweenMovers(m, ship) + INIT_ANGLE);
        }
    }
    // While locked the spark flashes when the marker appears and then every 31 counts of age.
    if (locked && (m->age < 2 || m->age % 31 == 0)) {
        double a = std::atan2(m->y - ship->y, m->x - ship->x);
        if (a < 0) a += SINGLE_TWO_PI;
        drawElectricSpark(m, ship, a + INIT_ANGLE);
    }
    drawRings(m, locked, full);
}

void spawnMountPoint(CMover* parent, int ox, int oy, int maxLocks, int smallPool, int noGroundScroll, int boxUp,
                     int boxDown) {
    CMover* m = placeMountPoint(parent, ox, oy, maxLocks, smallPool, noGroundScroll);
    if (m == nullptr) return;
    m->boxUp = boxUp;
    m->boxDown = boxDown;
}

void spawnOrbitingMountPoint(CMover* parent, int ox, int oy, int maxLocks, int smallPool, int noGroundScroll,
                             int minimumAge, int damageThreshold) {
    CMover* m = placeMountPoint(parent, ox, oy, maxLocks, smallPool, noGroundScroll);
    if (m == nullptr) return;
    m->boxUp = m->boxDown = MOUNT_BOX;
    // angle and angularSpeed hold no angles here but the minimum age and the damage limit that
    // orbitingMountPointUpdate reads.
    m->angle = minimumAge;
    m->angularSpeed = damageThreshold;
    m->onUpdate = orbitingMountPointUpdate;
}

void mountPointUpdate(CMover* m) {
    CMover* p = m->parent;
    m->x = p->x + offsetX(m);
    m->y = p->y + offsetY(m);
    if (m->timer != 1 && m->shakeWithScreen) m->applyScroll();
    m->stepMotion(MOUNT_MARGIN, MOUNT_MARGIN, MOUNT_MARGIN, false, true);
    m->noCollision = p->noCollision;
    m->drawLayer = p->drawLayer;
    m->state = p->state;
    // A state taken over from a parent that is gone leaves the order list
    // too, so the list never holds a record that is no longer live.
    if (m->state != MOVER_LIVE && m->orderList != nullptr) m->orderList->remove(m);
    // Damage is passed on before the test below, so a hit that takes the parent under 1 hp ends
    // the mount in the same update.
    if (p->hp >= 1) passDamageToLinked(m, p);
    if (p->hp < 1) {
        m->hp = -1;
        m->release();
    }
}

void orbitingMountPointUpdate(CMover* m) {
    mountPointUpdate(m);
    // Both conditions must hold. With a minimum age of 120, a limit of 500 and a parent of 2000
    // hp, the mount goes once it is older than 120 and the parent has 1500 hp or less.
    if (m->age > m->angle && m->parent->maxHp - m->parent->hp >= m->angularSpeed) m->release();
}
