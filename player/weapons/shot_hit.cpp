// What a player shot does to the enemy it touches: damage by break state and
// phase, gauge gain, score per hit, stars, the BOOST break bonus and level
// progress. Every random draw here is behaviour (replays depend on it).
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/lockon/lockon.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "player/weapons/weapons.hpp"

namespace {

// Resolves one contact between a shot and an enemy. Contacts that cannot count leave first and
// armour ends the hit early; otherwise gauge, score and stars are handed out while the damage is
// scaled step by step. The final damage goes to the enemy and also drives the BOOST bonus and
// level progress. The shot's own hit routine runs last, and aimShip must point at the owner.
constexpr int STRONG_SHOT_DAMAGE = 128;
constexpr double NO_DAMAGE_SPARK_FRICTION = 0.949999988079071;  // 0.95 in single precision

int truncated(double v) { return static_cast<int>(v); }

// Shots vanish on armour with a spark.
void bounceOffArmour(CMyShot* shot) {
    // The spark reads the position after this call, so release must leave x and y in place.
    shot->release();
    // Drawn on each bounce, though the sound plays only on 0.
    const int r = randomUpTo(1);
    if (r == 0) playNumberedSoundEffect(110, 2);
    spawnSparkBurst(1, particleNoDamageSlots, shot->x, shot->y, NO_DAMAGE_SPARK_FRICTION, NO_DAMAGE_SPARK_FRICTION,
                    0.8);
}

// A larger divisor means a smaller bonus: type Z gets half, and noviceFlag halves it again.
double breakBonusDivisor(const CMyShip* owner) {
    const bool typeZ = owner->shipType == SHIP_TYPE_Z;
    if (playSession.noviceFlag) return typeZ ? 480000 : 240000;
    return typeZ ? 240000 : 120000;
}

}  // namespace

void hitEnemyWithShot(CMover* enemy, CMyShot* shot) {
    if (enemy->state != MOVER_LIVE || shot->noCollision == 1) return;
    CMyShip* owner = shot->aimShip;
    const int phase = world.stage.phase;
    const bool bossFight = phase == PHASE_BOSS;
    const bool midBossFight = phase == PHASE_MIDBOSS;
    // Comes before the armour test, so a lock shot that bounces is given back too.
    if (shot->killCode == LOCK_SHOT_KILL_CODE) giveBackLockShot(owner, shot->parent);
    if (enemy->noCollision == 2 || enemy->noCollision == 3) {
        bounceOffArmour(shot);
        return;
    }
    enemy->targetHolder = shot;
    const int state = owner->breakState;
    const double g = owner->shipType == SHIP_TYPE_III && state == BREAK_OFF ? 0.65 : 1;
    updateBreakGauge(owner, 2 * g);
    addScorePoints(&runningResult, shot->killScore);

    // Without a counter object h is 1, which skips the lock factor further down.
    const int h = scoreLinks.lockOnCounterObject != nullptr ? scoreLinks.lockOnCounterObject->lockCount1P : 1;
    double f = 1;
    int damage = shot->damage;
    // Taken from the unscaled damage. At exactly 128 a shot is not big, and once no longer fresh
    // it spawns no hit effect either.
    const bool big = shot->damage > STRONG_SHOT_DAMAGE;
    if (state == BREAK_ON) {
        const int r = randomUpTo(-10);
        spawnHitStar(big, owner, shot->x + r + 5, shot->y - 20);
        playNumberedSoundEffect(33, 2);
        f = 2;
    } else if (state == DOUBLE_BREAK_ON) {
        const int r1 = randomUpTo(-10);
        spawnHitStar(big, owner, shot->x + r1 + 5, shot->y - 24);
        // Locals fix the order of the draws, since C++ leaves the order of argument evaluation
        // open. The first one moves y and the second x; swapping them would change replays.
        const int r2 = randomUpTo(-10);
        const int r3 = randomUpTo(-10);
        spawnHitStar(big, owner, shot->x + r3 + 5, shot->y + r2 - 5);
        playNumberedSoundEffect(33, 2);
        f = 4;
    } else if (bossFight) {
        // Cuts to whole numbers, as later steps do: 26 becomes 31, a fresh hit makes it 62, and
        // with both players 40.
        damage = truncated(damage * 1.2);
    }

    const bool fresh = shot->age < (state == DOUBLE_BREAK_ON ? 2 : 3);
    if (fresh) {
        updateBreakGauge(owner, (bossFight ? 1.5 : midBossFight ? 2 : 4) * g);
        const bool breaking = state == BREAK_ON || state == DOUBLE_BREAK_ON;
        const double f2 = (bossFight || midBossFight) && breaking ? 1.25 : 2;
        if (state == DOUBLE_BREAK_ON) {
            const int a = randomUpTo(-10);
            const int b = randomUpTo(-10);
            spawnHitStar(false, owner, shot->x + b + 5, shot->y + a + 5);
        } else if (state == BREAK_ON) {
            spawnHitStar(false, owner, shot->x, shot->y);
            // In break a fresh hit adds 5.5 to the gauge in all against a boss (2 + 1.5 + 2), 4
            // against a mid-boss and 7 elsewhere.
            if (bossFight) updateBreakGauge(owner, 2 * g);
            else if (!midBossFight) updateBreakGauge(owner, g);
        }
        // A fresh hit scores killScore a second time, so 10 becomes 20.
        addScorePoints(&runningResult, shot->killScore);
        spawnShotHitEffect(shot, 1, shot->x, shot->y, shot->vx * 1.1, shot->vy * 1.1, shot->frame);
        if (playSession.gameMode == GAME_MODE_BOOST && breakMeter.breakGauge == BREAK_GAUGE_FULL) {
            const int a = randomUpTo(20);
            const int b = randomUpTo(-40);
            spawnHomingStar(2, enemy, shot->x, shot->y, (b + 20) / 10.0, (a - 85) / 10.0);
        }
        playNumberedSoundEffect(29, 2);
        damage = truncated(damage * f2);
    } else if (shot->damage < STRONG_SHOT_DAMAGE) {
        spawnShotHitEffect(shot, 0, shot->x, shot->y, shot->vx, shot->vy, shot->frame);
    }
    if (areBothPlayersPlaying()) damage = truncated(damage * 0.65);
    // Set even when the enemy is too high up to take damage.
    enemy->hitThisFrame = 1;
    // Outside the fights the very top of the field is out of reach.
    if (bossFight || midBossFight || enemy->y >= 10) damageMover(enemy, damage, shot->killCode, shot->killValue);

    if (playSession.gameMode == GAME_MODE_BOOST && state == BREAK_ON) {
        const int n = truncated((scoreCounters.levelCounter / 10.0) * scoreCounters.itemCounters[1] * damage / breakBonusDivisor(owner));
        // Rounds the bonus down to tens: 1234 adds 1230.
        addScorePoints(&runningResult, truncated(truncated(n / 10.0) * 10));
    }

    // Uses the fully scaled damage. For 51 against a boss in break with h at 1: 1.275, times 2 and
    // 1.5 is 3.825, plus 25.5 gives 29.325, halved for type Z.
    double p = 0.025 * damage;
    if (h != 1) p = p * h * 0.2;
    p = p * f;
    if (bossFight || midBossFight) p = p * 1.5;
    const double c = midBossFight ? 0.75 : bossFight ? 1 : 0.5;
    if (state == BREAK_ON) p += 0.5 * damage * c;
    else if (state == DOUBLE_BREAK_ON) p += damage * c;
    if (owner->shipType == SHIP_TYPE_Z) p = p / 2;
    addLevelProgress(p);
    shot->shotHit(shot);
}
