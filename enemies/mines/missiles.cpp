// The missiles: they fly straight until shot or out of the field; the pod
// missile of ORIGINAL and UNLIMITED also ends itself low on the screen.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/mines/projectile_steps.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

namespace {

// The test is strictly greater: a pod missile at y 460 flies on, one at 460.5 ends.
constexpr int POD_END_Y = 460;
constexpr int BURST_LAYER = 17;

// The part both missiles share once they have a record; m must not be null. They differ in hit
// points, score, scale and update callback, while drawing and destruction are common to both.
void setMissile(CEnemy* m, int hp, int killScore, double scale, MoverCallback update) {
    setEnemyHitPoints(m, hp);
    setEnemyPayment(m, killScore, 0);
    m->lockCapacity = 0;
    m->scale = scale;
    m->framesPerCycle = 2;
    m->frameCount = 2;
    setEnemyCallbacks(m, update, drawEnemyMissile, destroyMissile);
}

// The pod missile's end low on the screen: a small burst and, by mode, a
// parting shot unless a ship is close.
void endPodMissile(CMover* m) {
    // Ends the record by release, not through destroyMissile, so neither the boost credit nor the
    // revenge fire given there applies. Position and speed are read from the record afterwards.
    m->release();
    const bool unlimited = playSession.gameMode == GAME_MODE_UNLIMITED;
    if (unlimited)
        spawnExplosionSpriteSmall(m->x, m->y, m->vx, m->vy, 1.0, BURST_LAYER);
    else
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, m->x, m->y, m->vx, m->vy, 0.4, 1.0, BURST_LAYER, 48);
    burstProjectile(m, 3, hahenSilverSlots);
    if (isFiringBlocked(m, true, false, false, 0)) return;
    // UNLIMITED fires five bullets 40 degrees apart, 160 degrees from first to last. ORIGINAL
    // fires a single slow one, and none in NOVICE.
    const double aim = angleToShip(m->x, m->y);
    if (unlimited)
        fireBulletFan(bullet30Slots, 2, FLASH_RED, m, 0, m->x, m->y, aim, 4.0, 0.698131701, 1.0, 0.8, 6, 5);
    else if (playSession.noviceFlag == 0)
        fireBulletFan(bullet30Slots, 2, FLASH_RED, m, 0, m->x, m->y, aim, 1.5, 0.0, 1.0, 0.8, 6, 1);
}

// Wider than the two fights: the boss's fall, the stage clear and the stage intro count as well.
// destroyMissile uses it to decide on the boost credit.
bool isBossPhase(int phase) {
    return phase == PHASE_MIDBOSS || phase == PHASE_BOSS || phase == PHASE_BOSS_DOWN || phase == PHASE_STAGE_CLEAR ||
           phase == PHASE_STAGE_INTRO;
}

// Both ship records are read, also the idle one of a one-player game: the
// revenge rule has always looked at both.
bool areBothShipsBelow(const CMover* m, double distance) {
    // With distance 16 and a missile at y 300, ships at 316 and 340 pass, while one at 315 fails
    // the test. A ship above the missile gives a negative difference and fails too.
    return world.ship1.y - m->y >= distance && world.ship2.y - m->y >= distance;
}

// Revenge fire by mode; false when it stops the destroyed callback short.
bool fireMissileRevenge(CMover* m) {
    const double aim = angleToShipFrom(m, m->x, m->y);
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL:
            // False for a blocked shot and for NOVICE alike; destroyMissile then returns without
            // calling fireAtShip.
            if (isFiringBlocked(m, true, false, true, 0) || playSession.noviceFlag != 0) return false;
            fireBulletFan(bullet30Slots, 2, FLASH_RED, m, 0, m->x, m->y, aim, 1.5, 0.0, 1.0, 0.8, 6, 1);
            return true;
        case GAME_MODE_UNLIMITED:
            // Stage 4 does not ask isFiringBlocked; the distance to both ships decides instead.
            if (stageProgress.stageNumber == 4) {
                // No draws at all when a ship is close below or above.
                if (!areBothShipsBelow(m, 16)) return true;
                // Keep the draws in statements of their own: C++ does not fix the order in which
                // call arguments are evaluated. With a 70, b 30 and c 20 the fan has scale 0.7,
                // speed 3.0 and angle 270 degrees, straight up. Dividing by 10.0 and 100.0 keeps
                // the fractions that integer division would drop.
                const int a = randomUpTo(20) + 60;
                const int b = randomUpTo(20) + 20;
                const int c = randomUpTo(40);
                fireBulletFanEx(bullet10BSlots, 1, FLASH_RED, m, accelerateEnemyBullet, 0, m->x, m->y,
                                degreeToRadian(250 + c), b / 10.0, 0.436332313, 2.0, a / 100.0, 0.0, 0.04, 4, 5);
                return true;
            }
            if (isFiringBlocked(m, true, false, true, 0)) return false;
            // Three bullets 45 degrees apart around the line to the ship.
            fireBulletFan(bullet53Slots, 2, FLASH_RED, m, 0, m->x, m->y, aim, 2.0, 0.785398163, 1.0, 1.0, 6, 3);
            return true;
        case GAME_MODE_BOOST:
            // BOOST returns true whether or not this bullet is fired. The two shots never come
            // together, since fireAtShip does nothing in the mid-boss phase.
            if (world.stage.phase == PHASE_MIDBOSS && areBothShipsBelow(m, 50))
                fireBulletEx(bullet09RSlots, 1, decelerateEnemyBullet, 0, FLASH_RED, m, m->x, m->y, aim, 1.0, 2.0,
                             1.0, 1.04, 1.04, 6);
            return true;
        case GAME_MODE_TIME_ATTACK: return true;
    }
    return true;
}

}  // namespace

void spawnMineMissile(CMover* launcher, double x, double y, double direction, double speed) {
    CEnemy* m = spawnProjectile(launcher, missileSlots, x, y, direction, speed);
    // Leaving here also skips the muzzle flash, so a full pool shows no flash without a missile.
    if (m == nullptr) return;
    setMissile(m, 1, 50, 0.75, flyMineMissile);
    spawnMuzzleFlash(FLASH_RED, launcher, x, y, direction, 2.0);
}

void spawnPodMissile(CMover* launcher, double x, double y, double direction, double speed) {
    CEnemy* m = spawnProjectile(launcher, missileSlots, x, y, direction, speed);
    if (m == nullptr) return;
    setMissile(m, 30, 10, 0.5, updatePodMissile);
}

void flyMineMissile(CMover* m) { m->stepMotion(20, 100, 20, false, false); }

// Moves first, so the height tested is this frame's. In BOOST and TIME ATTACK the missile flies on
// past the line. endPodMissile releases the record, so nothing that needs a live missile may
// follow it.
void updatePodMissile(CMover* m) {
    m->stepMotion(20, 100, 20, false, false);
    const int mode = playSession.gameMode;
    if ((mode == GAME_MODE_ORIGINAL || mode == GAME_MODE_UNLIMITED) && m->y > POD_END_Y) endPodMissile(m);
}

void drawEnemyMissile(CMover* m) {
    drawProjectileGlow(m, 0.3);
    if (m->hitThisFrame == 0) {
        drawMoverFrameRotated(m);
        return;
    }
    // A hit missile is drawn additively, and on even stage frames without red, so it flickers.
    // Both settings outlast this call and are put back below; otherwise later images would be
    // drawn with them.
    setBlendMode(BLEND_ADD, 160);
    if (world.stage.frame % 2 == 0) setDrawBrightness(0, 255, 255);
    drawMoverFrameRotated(m);
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, 255);
}

void destroyMissile(CMover* m) {
    destroyMover(m, true);
    // Destroying a missile in these phases while the target ship is in break adds 1 to the pending
    // boost, or 2 when the gauge stands at exactly 4608.
    if (isBossPhase(world.stage.phase) && targetShip()->breakState == BREAK_ON)
        scoreCounters.boostPending += breakMeter.breakGauge == 4608.0 ? 2 : 1;
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, m->x, m->y, 0, 0, 0.4, 1.4, BURST_LAYER, 48);
    burstProjectile(m, 3, hahenSilverSlots);
    if (!fireMissileRevenge(m)) return;
    if (playSession.noviceFlag == 0) fireAtShip(m, PARTING_AIMED);
}
