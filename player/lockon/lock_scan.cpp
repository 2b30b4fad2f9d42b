// The lock scan of a held lock-on button: dropping targets that left the
// lock field, and taking at most one new lock a frame, no more than the
// target's remaining hit points need.
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/lockon/lockon.hpp"
#include "player/ship/ship.hpp"

namespace {

// Collision words 1, 3 and 4 refuse locks; 2 (armour) does not.
// A listed target stays locked while live and inside the field, its hit
// box counted.
bool keepsLock(const CMover* m) {
    if (m->state != MOVER_LIVE) return false;
    if (m->y > 500 + m->boxUp || m->y < -20 - m->boxDown) return false;
    if (m->x > 570 + m->boxLeft || m->x < 150 - m->boxRight) return false;
    return !refusesLocks(m);
}

template <class T, int N>
bool lockFirstInPool(CMyShip* ship, Pool<T, N>& pool) {
    for (T& record : pool)
        if (tryLockTarget(ship, &record)) return true;
    return false;
}

}  // namespace

int& lockCountOfShip(CMover* mover, const CMyShip* ship) {
    return playerOfShip(ship) == 0 ? mover->lockCount1P : mover->lockCount2P;
}

void giveBackLockShot(CMyShip* owner, CMover* target) {
    if (owner->lockShotsInFlight > 0) owner->lockShotsInFlight -= 1;
    if (target == nullptr) return;
    int& count = lockCountOfShip(target, owner);
    if (count > 0) count -= 1;
}

int lockDamageEstimate(const CMyShip* ship) {
    const bool both = areBothPlayersPlaying();
    if (ship->breakState < BREAK_ON) return both ? static_cast<int>(156 * 0.65) : 240;
    const int phase = world.stage.phase;
    const int one = phase == PHASE_BOSS ? 264 : phase == PHASE_MIDBOSS ? 288 : 312;
    return both ? static_cast<int>(one * 0.65) : one;
}

CMover* lockHitPointOwner(CMover* target) {
    if (isMountPoint(target) && target->parent != nullptr) return target->parent;
    return target;
}

bool tryLockTarget(CMyShip* ship, CMover* t) {
    if (!isWithinRadius(ship, t, ship->lockRadius)) return false;
    if (t->state != MOVER_LIVE) return false;
    if (!(t->y <= 500 && t->y >= -20 && t->x <= 570 && t->x >= 150)) return false;
    if (refusesLocks(t)) return false;
    const int n = t->lockCount1P + t->lockCount2P;
    if (n >= t->lockCapacity) return false;
    if (n * lockDamageEstimate(ship) >= lockHitPointOwner(t)->hp) return false;
    // The list holds more entries than any lock limit; a full list takes no lock.
    if (ship->lockedTargetCount >= SHIP_MAX_LOCKED_TARGETS) return false;

    ship->lockedTargets[ship->lockedTargetCount++] = t;
    ship->lockCount += 1;
    hudState.lockFlash[playerOfShip(ship)] = 255;
    lockCountOfShip(t, ship) += 1;
    t->kind = 1;
    ship->lockRadius -= 2;
    if (ship->lockRadius > ship->lockRadiusBase) ship->lockRadius = ship->lockRadiusBase - 1;
    spawnLockMarker(ship, t);
    if (t->itemKind >= 2) {
        // The reach jumps to a large target's distance.
        const int d = static_cast<int>(moverDistance(ship, t));
        ship->lockRadius = d - (ship->breakState == BREAK_OFF ? 15 : 5);
    }
    const int divisor = ship->breakState == BREAK_OFF ? ship->maxLocks / 4 : ship->maxLocks / 2;
    if (divisor != 0 && ship->lockCount % divisor == 0) ship->lockRadius = 0;
    return true;
}

void unlockTarget(CMyShip* ship, CMover* t) {
    int kept = 0;
    for (int i = 0; i < ship->lockedTargetCount; ++i)
        if (ship->lockedTargets[i] != t) ship->lockedTargets[kept++] = ship->lockedTargets[i];
    for (int i = kept; i < ship->lockedTargetCount; ++i) ship->lockedTargets[i] = nullptr;
    ship->lockedTargetCount = kept;
    int& count = lockCountOfShip(t, ship);
    ship->lockCount -= count;
    count = 0;
}

void lockScan(CMyShip* ship) {
    for (int i = 0; i < ship->lockedTargetCount; ++i) {
        CMover* t = ship->lockedTargets[i];
        if (!keepsLock(t)) {
            unlockTarget(ship, t);
            return;
        }
    }
    if (ship->lockCount + ship->lockShotsInFlight == ship->maxLocks) return;
    if (lockFirstInPool(ship, world.smallEnemyPool)) return;
    if (lockFirstInPool(ship, world.largeEnemyPool)) return;
    if (lockFirstInPool(ship, world.middleEnemyPool)) return;
    lockFirstInPool(ship, world.bossPool);
}
