// The stage-4 boss's domes: hittable armour while closed; once destroyed,
// or when phase 2 opens, an invulnerable weapon platform: ring volleys in
// phase 1 (destroyed domes only), the dock of the reload turrets in the
// phase-2 attack, mines then falling bullets in the phase-3 repositioning
// and ring volleys in the phase-3 attack once its side's back plates are gone.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage4/stage4.hpp"
#include "bosses/stage4/stage4_shared.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "enemies/enemies.hpp"

using namespace stage4boss;

namespace {

constexpr int RING_POINTS = 12;

bool isOpen(const CMover* dome) { return dome->framesPerCycle > 1; }

// The explosion sprites, blasts and pieces of a dome that opens or goes.
void domeBurst(CMover* d) {
    spawnExplosionSprite(d->x, d->y, d->vx, d->vy);
    spawnExplosionSprite(d->x, d->y, d->vx, d->vy);
    spawnPartBurst(d, 0.6, 0.3, 0.3);
}

// Open for good: animating, out of collision, hit points full again.
void openDome(CMover* d, const CMover* body) {
    d->animSpeed = body->x < d->x ? -1.0 : 1.0;
    d->framesPerCycle = 6;
    d->frameCount = 6;
    d->noCollision = 1;
    d->age = 0;
    d->brightness = 0;
    d->frame = 0;
    d->hp = d->maxHp;
}

// Point i of the dome's ring of twelve, turning with its animation.
void ringPoint(const CMover* d, int i, double& px, double& py) {
    const double a = degreeToRadian(5 * d->frame + i);
    px = d->x + 40 * std::cos(a);
    py = d->y - 10 + 30 * std::sin(a);
}

void phase1Rings(CMover* d) {
    const double aim = angleToShip(d->x, d->y);
    for (int k = 0; k < RING_POINTS; ++k) {
        playEnemySound(4);
        double px = 0;
        double py = 0;
        ringPoint(d, -30 * k, px, py);
        switch (gameMode()) {
            case GAME_MODE_ORIGINAL:
                fireBossFan(d, px, py, {{bullet10RSlots}, 1, aim, 0, 5.0, 1.0, 0.5});
                break;
            case GAME_MODE_UNLIMITED:
                fireBossFan(d, px, py, {{bullet43Slots}, 3, aim, degreeToRadian(60), 5.0, 1.0, 0.5});
                break;
            case GAME_MODE_BOOST:
                fireAimedBossFan(d, px, py, {{bullet56Slots}, 1, 0, 0, 5.0, 1.0, 0.6});
                break;
            default: break;
        }
    }
}

void phase3Rings(CMover* d, int t) {
    const int mode = gameMode();
    const int period = mode == GAME_MODE_ORIGINAL ? 25 : mode == GAME_MODE_UNLIMITED ? 18 : 40;
    if (t % period != 0) return;
    playEnemySound(4);
    const double aim = angleToShip(d->x, d->y);
    if (mode == GAME_MODE_BOOST) {
        for (int k = 0; k < RING_POINTS; ++k) {
            double px = 0;
            double py = 0;
            ringPoint(d, -30 * k, px, py);
            fireBossFan(d, px, py, {{bullet10BSlots}, 1, aim, 0, 3.0, 1.0, 0.6});
        }
        return;
    }
    const int* images = mode == GAME_MODE_ORIGINAL ? bullet10RSlots : bullet43Slots;
    for (int j = 0; j < 360; j += 60) {
        for (int k = 0; k < RING_POINTS; ++k) {
            double px = 0;
            double py = 0;
            ringPoint(d, -30 * k, px, py);
            fireBossFan(d, px, py, {{images, 4}, 1, aim + degreeToRadian(j), 0, 4.0, 1.0, 0.5});
        }
    }
}

void minesAndFallingBullets(CMover* d, int t) {
    // Drawn on every such frame, mine or not.
    const int r = randomUpTo(200) - 100;
    const double a = fractionalDegrees(270 + r / 10.0);
    if (d->workCount < STAGE4_BOSS_DOME_MINES) {
        if (t % 6 != 0) return;
        playEnemySound(1);
        playEnemySound(2);
        spawnMuzzleFlash(FLASH_BLUE, d, d->x, d->y - 10, a, 2.5);
        const int speed = randomUpTo(60) + 40;
        spawnMine(d, d->x, d->y, a, speed / 10.0);
        d->workCount += 1;
        return;
    }
    if (t % 4 != 0) return;
    playEnemySound(4);
    const int s = randomUpTo(20) + 100;
    const int v = randomUpTo(30) + 80;
    const int deg = randomUpTo(40);
    const BossFan drop = {{bullet10RSlots}, 1, degreeToRadian(250 + deg), 0, v / 10.0, 2.0, s / 100.0};
    fireBossFanEx(d, d->x, d->y, drop, accelerateEnemyBullet, 0.0, 0.2);
    if (gameMode() != GAME_MODE_UNLIMITED) return;
    const int s2 = randomUpTo(20) + 60;
    const int v2 = randomUpTo(30) + 80;
    const int deg2 = randomUpTo(40);
    const BossFan spray = {{bullet10RSlots}, 4, degreeToRadian(250 + deg2), 0.523598776, v2 / 10.0, 2.0, s2 / 100.0};
    fireBossFanEx(d, d->x, d->y, spray, accelerateEnemyBullet, 0.0, 0.2);
}

}  // namespace

void spawnStage4BossDome(CMover* body, double dx, double dy) {
    CEnemy* d = spawnPartRecord(ENEMY_POOL_MIDDLE, LIST_BACK, redomeSlots, body, dx, dy);
    if (d == nullptr) return;
    d->drawLayer = 18;
    // NOVICE domes take twice as much, in every mode.
    setEnemyHitPoints(d, novice() ? 120000 : 60000);
    setEnemyPayment(d, 10000, 15);
    d->bonusValue = 400;
    d->lockCapacity = 64;
    d->frame = 6;
    setEnemyHitBox(d, 44, 44, 44, 30);
    setEnemyCallbacks(d, updateStage4BossDome, drawDamageFlash, destroyStage4BossDome);
}

void updateStage4BossDome(CMover* d) {
    CMover* body = d->parent;
    if (!followBody(d)) return;
    d->vx = body->vx;
    d->vy = body->vy;
    const int t = body->pattern;
    // A dome is open in phase 1 only after it was destroyed.
    if (bodyInPhase1(body) && isOpen(d) && d->age > 120 && t % 10 == 0 && t % 100 > 50) phase1Rings(d);
    if (bodyRuns(body, stage4BossPhase2Blowout) && !isOpen(d)) {
        domeBurst(d);
        openDome(d, body);
        return;
    }
    if (bodyRuns(body, stage4BossPhase2Attack) && t > 60 && isGone(d->link)) {
        // The carrier comes in from beyond the screen edge on the dome's side.
        const double x = body->x < d->x ? 650 : 70;
        const double y = randomUpTo(200) - 100;
        d->link = spawnStage4BossCarrier(d, x, y, 0, -40);
    }
    if (bodyRuns(body, stage4BossPhase3Reposition) && t > 1) minesAndFallingBullets(d, t);
    if (bodyRuns(body, stage4BossPhase3Attack) && t > 300) {
        // Only once both back plates of the dome's side have burnt out.
        const int first = d->frictionX > 0 ? 0 : 2;
        if (isGone(body->children[first]) && isGone(body->children[first + 1])) phase3Rings(d, t);
    }
    if (bodyRuns(body, stage4BossDeathUpdate)) {
        domeBurst(d);
        d->release();
    }
}

void destroyStage4BossDome(CMover* d) {
    CMover* body = d->parent;
    body->frictionX += 4;
    // The dome's angle never changes from pi/2: the push is always to the left.
    body->vx += 0.8 * std::cos(4.712388981 - d->angle);
    body->vy += 0.8 * std::sin(4.712388981 - d->angle);
    d->boxLeft *= 2;
    d->boxRight *= 2;
    d->boxUp *= 2;
    d->boxDown *= 2;
    d->noCollision = 1;
    playNumberedSoundEffect(94, 2);
    spawnEffectSprite(blast42Slots, 2, 1, 0, 8, d->x, d->y - 8, d->vx, d->vy, 1.2, 2.0, PART_LAYER, 16);
    spawnEffectSprite(blast34Slots, 2, 1, 0, 0, d->x, d->y, d->vx, d->vy, 0.9, 1.0, PART_LAYER, 24);
    spawnPartBurst(d, 0.6, 0.3, 0.3);
    startShakeAndVibration(700, 10, 1, 1.5);
    destroyMover(d, false);
    openDome(d, body);
}
