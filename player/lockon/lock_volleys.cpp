// The volley a released lock-on button fires: one lock-on shot per lock in
// two fans that leave backwards and turn toward their targets. The random
// draws (split, bases, one per shot) are replayed behaviour in their order.
#include <algorithm>
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "player/lockon/lockon.hpp"
#include "player/ship/ship.hpp"
#include "player/weapons/weapons.hpp"

namespace {

enum VolleyKind { MISSILES_I, MISSILES_II, GUNS };

constexpr double START_TURN_RATE = 0.017453293;  // 1 degree a frame
constexpr double LAUNCH_FRICTION = 1.2;
constexpr int FLASH_FRAME = 1;
constexpr double FLASH_SCALE = 2;

bool inBreak(const CMyShip* ship) { return ship->breakState >= BREAK_ON; }

void playVolleySounds(VolleyKind kind, const CMyShip* ship) {
    const bool b = inBreak(ship);
    switch (kind) {
        case MISSILES_I:
            if (b) playNumberedSoundEffect(24, 2);
            playNumberedSoundEffect(20, 2);
            break;
        case MISSILES_II:
            playNumberedSoundEffect(21, 2);
            if (b) {
                playNumberedSoundEffect(25, 2);
                playNumberedSoundEffect(72, 2);
            }
            break;
        case GUNS: playNumberedSoundEffect(b ? 25 : 21, 2); break;
    }
}

// Degrees between neighbouring shots; the TYPE-I fan closes up as it grows.
int fanStep(VolleyKind kind, int n) {
    if (kind != MISSILES_I) return 12;
    if (n >= 28) return 11;
    if (n >= 25) return 13;
    if (n >= 21) return 14;
    return 15;
}

// One random draw.
double shotSpeed(VolleyKind kind, const CMyShip* ship, int n, int k) {
    if (kind == MISSILES_I) {
        double v = 0.2 * n + (randomUpTo(2) + 16) - 0.2 * k;
        if (inBreak(ship)) v = v * 1.1;
        if (k % 3 == 0) v = v * 0.8;
        return v;
    }
    double v = 0.1 * n + randomUpTo(2) + 12 + 0.2 * k;
    if (k % 3 == 0) v = v * 0.7;
    return v;
}

CMyShot* launch(VolleyKind kind, CMyShip* ship, CMover* target, double x, double y, double angle, double speed) {
    switch (kind) {
        case MISSILES_I:
            return spawnTypeIMissile(target, ship, x, y, angle, speed, LAUNCH_FRICTION, LAUNCH_FRICTION,
                                     START_TURN_RATE);
        case MISSILES_II:
            return spawnTypeIIMissile(x, y, angle, speed, LAUNCH_FRICTION, LAUNCH_FRICTION, target, ship);
        case GUNS: return spawnLockOnGun(x, y, angle, speed, LAUNCH_FRICTION, LAUNCH_FRICTION, target, ship);
    }
    return nullptr;
}

// One shot of a fan; side -1 leaves on the left (x - 16), +1 on the right.
// A full lock-shot pool drops the shot, after its speed was drawn.
void fireFanShot(VolleyKind kind, CMyShip* ship, CMover* target, int side, double angle, int n, int k) {
    const double speed = shotSpeed(kind, ship, n, k);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (int i = 0; i < 2; ++i)
        spawnAttachedFlash(FLASH_FRAME, ship, ship->x + 10 * c, ship->y + 10 * s, angle, FLASH_SCALE);
    launch(kind, ship, target, ship->x + side * 16 + 40 * c, ship->y + 40 * s, angle, speed);
}

void fireVolley(CMyShip* ship, VolleyKind kind) {
    const int n = ship->lockCount;
    ship->lastVolleySize = n;
    const int listed = ship->lockedTargetCount;
    if (listed == 0 || listed < n) return;
    CMover** list = ship->lockedTargets;
    const bool odd = n % 2 != 0;
    int left = n / 2;
    if (odd) left = n / 2 + randomUpTo(1);
    const int right = n - left;

    const int h = n < 6 ? randomUpTo(40) : randomUpTo(-10);
    const double a = angleBetweenMovers(list[0], ship) + degreeToRadian(185 + h);
    playVolleySounds(kind, ship);
    const int step = fanStep(kind, n);
    for (int k = 0; k < left; ++k) {
        const double angle = a + degreeToRadian((odd ? k : k + 1) * step);
        CMover* target = list[std::min(2 * k, listed - 1)];
        fireFanShot(kind, ship, target, -1, angle, n, k);
    }
    if (right > 0) {
        CMover* first = list[std::min(1, listed - 1)];
        double b = a;
        if (n < 6) b = angleBetweenMovers(first, ship) + degreeToRadian(135 + randomUpTo(40));
        for (int k = 0; k < right; ++k) {
            const double angle = b - degreeToRadian((odd ? k : k + 1) * step);
            CMover* target = list[std::min(1 + 2 * k, listed - 1)];
            fireFanShot(kind, ship, target, 1, angle, n, k);
        }
    }
    // The targets keep their lock counts: each shot gives one back when it
    // ends. Every shot of the volley counts in flight, launched or not; the
    // ones that never flew stay counted until a lone player's ship is lost.
    ship->lockCount = 0;
    for (int i = 0; i < listed; ++i) list[i] = nullptr;
    ship->lockedTargetCount = 0;
    ship->lockShotsInFlight += left + right;
}

}  // namespace

void fireTypeIVolley(CMyShip* ship) { fireVolley(ship, MISSILES_I); }
void fireTypeIIVolley(CMyShip* ship) { fireVolley(ship, MISSILES_II); }
void fireTypeIIIVolley(CMyShip* ship) { fireVolley(ship, GUNS); }
