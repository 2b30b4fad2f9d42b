// The star spray of a hit enemy and the reward of a destroyed one.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "player/weapons/weapons.hpp"

namespace {

// Handles two separate events of an enemy: a hit sprays stars, and a destruction pays level
// progress, gauge, reserve and lock-on time. Both take the break state from the target ship and
// scale with the lock-on counter, which counts as 0 when its object is absent. The kind of the
// last hit selects the type of star and whether the lock-on rewards apply.
constexpr int LOCK_STAR_SOUND_TYPE_II = 34;
constexpr int LOCK_STAR_SOUND_TYPE_II_BREAK = 35;
constexpr int LOCK_STAR_SOUND = 55;

int counterValue() { return scoreLinks.lockOnCounterObject != nullptr ? scoreLinks.lockOnCounterObject->lockCount1P : 0; }

double sprayCount(const CMover* enemy) {
    double c = enemy->starCount;
    double d = 0;
    if (scoreLinks.lockOnCounterObject != nullptr) {
        // The larger of the multiplied locks and the running counter drives the bonus; without a
        // counter object it stays 0, even after a lock-on hit.
        const int locks = enemy->lastHitValue * scoreCounters.scoreMultiplierWord;
        d = locks > counterValue() ? locks : counterValue();
    }
    const int s = targetShip()->breakState;
    // Large counts are multiplied and small ones get additions. With 10 stars in BREAK_ON and d =
    // 48 the result is 10 * 1.2 * 1.5 = 18; with 3 stars and d = 64 it is 3 + 1 + 2.5 = 6.5.
    if (c >= 10) {
        if (s == BREAK_ON) c *= 1.2;
        else if (s == DOUBLE_BREAK_ON) c *= 1.4;
        c *= d / 96 + 1;
    } else {
        if (s == BREAK_ON) c += 1;
        else if (s == DOUBLE_BREAK_ON) c += 2;
        c += d / 25.6;
    }
    return c;
}

void playLockStarSound() {
    const CMyShip* ship = targetShip();
    if (ship->shipType == SHIP_TYPE_II)
        playNumberedSoundEffect(ship->breakState != BREAK_OFF ? LOCK_STAR_SOUND_TYPE_II_BREAK : LOCK_STAR_SOUND_TYPE_II, 2);
    else
        playNumberedSoundEffect(LOCK_STAR_SOUND, 2);
}

void sprayOneStar(CMover* enemy) {
    // Picks a point inside the enemy's box, which need not be centred: with boxLeft 20 and
    // boxRight 30 the draw covers a width of 50 and is shifted back by 20.
    const double x = enemy->x + randomUpTo(enemy->boxLeft + enemy->boxRight) - enemy->boxLeft;
    const double y = enemy->y + randomUpTo(enemy->boxUp + enemy->boxDown) - enemy->boxUp;
    switch (enemy->lastHitKind) {
        case 0: spawnHomingStar(0, enemy, x, y, 0, (randomUpTo(20) - 65) / 10.0); break;
        case 1: {
            const double vy = (randomUpTo(20) - 70) / 10.0;
            const double vx = (randomUpTo(60) - 30) / 10.0;
            spawnStarItem(enemy, x, y, vx, vy);
            break;
        }
        case 2: spawnStarBurstItem(enemy, x, y); break;
        case LOCK_SHOT_KILL_CODE: {
            playLockStarSound();
            const double vy = (randomUpTo(40) - 85) / 10.0;
            const double vx = (randomUpTo(-80) + 40) / 10.0;
            spawnHomingStar(1, enemy, x, y, vx, vy);
            break;
        }
        // Other kinds produce no star, though the two position draws above have already been used
        // up.
        default: break;
    }
}

// The default ship starts smallest but gains most per lock. At 8 locks the radii are 86, 92 and
// 80; all three meet at 248 with 32 locks.
double lockCancelRadius(int shipType, int locks) {
    switch (shipType) {
        case SHIP_TYPE_II: return 6.75 * locks + 32;
        case SHIP_TYPE_III: return 6.5 * locks + 40;
        default: return 7.0 * locks + 24;
    }
}

template <int N>
void cancelBulletsNear(Pool<CEnemyBullet, N>& pool, CMover* enemy, double r) {
    for (CEnemyBullet& bullet : pool) {
        if (bullet.state != MOVER_LIVE) continue;
        const double dx = bullet.x - enemy->x;
        const double dy = bullet.y - enemy->y;
        // Compares squares, which avoids a square root; a bullet exactly on the radius is kept.
        if (dx * dx + dy * dy < r * r) cancelBulletToStars(&bullet, enemy, 0);
    }
}

// In TIME ATTACK both deductions can apply, so the result runs from 3 down to -1; in the other
// modes it stays between 1 and 4.
int timerBonus(int breakState, int timer) {
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) {
        int h = breakState == DOUBLE_BREAK_ON ? 3 : breakState == BREAK_ON ? 2 : 1;
        if (timer > 250) h -= 1;
        if (timer > 500) h -= 1;
        return h;
    }
    int h = breakState == DOUBLE_BREAK_ON ? 4 : breakState == BREAK_ON ? 3 : 2;
    if (timer > 500) h -= 1;
    return h;
}

}  // namespace

void spawnStarBurstOnHit(CMover* enemy) {
    if (enemy->starCount == 0) return;
    const double c = sprayCount(enemy);
    // Rounds up, so a count of 6.5 sprays 7 stars.
    const int n = c > 0 ? static_cast<int>(std::ceil(c)) : 0;
    for (int i = 0; i < n; ++i) sprayOneStar(enemy);
}

void dropStarsOnDestroy(CMover* enemy) {
    if (enemy->killScore == 0) return;
    // The counter and its timer are read before showLockOnCounter is called below, so this kill's
    // rewards use the values from before that call.
    const int v = counterValue();
    CMyShip* ship = targetShip();
    const int s = ship->breakState;
    double progress;
    // A counter of 40 gives 700 in double break, 350 in break and 125 otherwise.
    if (s == DOUBLE_BREAK_ON) progress = v * 10 + 300;
    else if (s == BREAK_ON) progress = v * 5 + 150;
    else progress = static_cast<int>(v * 2.5 + 25);
    const int timer = scoreLinks.lockOnCounterObject != nullptr ? scoreLinks.lockOnCounterObject->hp : 0;
    const int h = timerBonus(s, timer);

    const bool lockKill = enemy->lastHitKind == LOCK_SHOT_KILL_CODE;
    const int locks = enemy->lastHitValue;
    if (lockKill) {
        showLockOnCounter(locks);
        if (playSession.gameMode == GAME_MODE_UNLIMITED) {
            const double r = lockCancelRadius(ship->shipType, locks);
            cancelBulletsNear(world.bulletPoolA, enemy, r);
            cancelBulletsNear(world.bulletPoolB, enemy, r);
        }
        // The reserve fills only outside BOOST and below BREAK_ON. Eight locks add 12, and the sum
        // is capped at a full gauge.
        if (playSession.gameMode != GAME_MODE_BOOST && s < BREAK_ON && breakMeter.breakReserve != BREAK_GAUGE_FULL) {
            breakMeter.breakReserve += locks * 1.5;
            if (breakMeter.breakReserve > BREAK_GAUGE_FULL) breakMeter.breakReserve = BREAK_GAUGE_FULL;
        }
    }
    spawnRatePopup(enemy, lockKill, false, lockKill ? locks : 0);
    updateBreakGauge(ship, v / 5.0 + 19);
    extendLockOnTimer(h);
    addLevelProgress(progress);
}
