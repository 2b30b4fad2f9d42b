// The mines: they fall under a steady pull, from their 100th frame blink
// faster and drift toward the ship, and burst harmlessly once their
// launcher is gone. Shot down, they answer with rings.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/mines/projectile_steps.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"

namespace {

// Compared with the mine's age in frames: at 99 it still just falls, at 100 it steers for the
// first time.
constexpr int STEER_AGE = 100;
constexpr int LAUNCHER_PARENT_DAMAGE = 50;
constexpr double PULL = 0.15;
// Spacings in radians that close a ring with the right count: 5 * WIDE, 6 * SIXTH, 12 * TWELFTH
// and 36 * TEN_DEGREES each make a full turn. Change a count in the tables below and its spacing
// has to change with it.
constexpr double WIDE = 1.256637061;  // a fifth of a turn
constexpr double SIXTH = 1.047197551;
constexpr double TWELFTH = 0.523598776;
constexpr double HALF_TWELFTH = 0.261799388;
constexpr double TEN_DEGREES = 0.174532925;

// The start both kinds of mine share. It sets no callbacks, so the caller must do that, after
// checking for null.
CEnemy* spawnMineRecord(CMover* launcher, double x, double y, double direction, double speed, int killScore) {
    CEnemy* m = spawnProjectile(launcher, mine01Slots, x, y, direction, speed);
    if (m == nullptr) return nullptr;
    // Replaces the angle spawnProjectile derived from the direction of flight.
    m->angle = QUARTER_TURN;  // a mine does not turn with its flight
    setEnemyHitPoints(m, 30);
    setEnemyPayment(m, killScore, 1);
    m->framesPerCycle = 10;
    m->frameCount = 10;
    // Taken at launch and compared in launcherParent when the mine is destroyed; a mine without a
    // launcher stores 0.
    mineLauncherSerial(m) = launcher != nullptr ? launcher->serial : 0;
    return m;
}

// One frame of either mine. The move comes first, so the changes made to vx and vy further down
// take effect with the next frame's move.
void drift(CMover* m, bool train) {
    m->stepMotion(20, 100, 20, false, false);
    if (train) m->x -= world.stage.panSpeedA;
    const CMover* launcher = m->parent;
    if (launcher == nullptr || launcher->state != MOVER_LIVE) {
        // Gone with its launcher: no score, no stars, no revenge.
        m->release();
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, m->x, m->y, m->vx, m->vy, 0.4, 1.0, 17, 48);
    }
    // Twenty frames of falling add 3.0 to the downward speed.
    m->vy += PULL;
    // Until it steers, a train mine also sheds 2 percent of its sideways speed a frame, about half
    // of it in 35 frames.
    if (m->age < STEER_AGE) {
        if (train) m->vx *= 0.98;
        return;
    }
    // Twice the rate spawnProjectile sets, which gives the faster blinking.
    m->animSpeed = 2.0;
    const CMyShip* ship = targetShip();
    steerTowardPoint(m, ship->x, ship->y, 0.5, 0.02);
}

// The launcher's own parent, while the launcher is still the record that
// launched the mine; none otherwise.
CMover* launcherParent(CMover* m) {
    CMover* launcher = m->parent;
    // If the launcher had serial 41 and its record now holds an enemy with serial 57, the result
    // is null and the newcomer's parent keeps its hit points. A matching launcher may still have
    // no parent, so the caller checks for null as well.
    if (launcher == nullptr || launcher->serial != mineLauncherSerial(m)) return nullptr;
    return launcher->parent;
}

// Two draws when the first is 1 or 2, so also in TIME ATTACK.
double mineBaseAngle(CMover* m) {
    // Three cases of one draw: 0 aims at the ship, 1 takes one of the 32 directions, and 2 takes
    // an angle counted in whole degrees from the right, turning downward.
    const int r = randomUpTo(2);
    if (r == 0) return angleToShipFrom(m, m->x, m->y);
    if (r == 1) {
        const int direction = randomUpTo(32);
        return directionToAngle(direction);
    }
    const int degrees = randomUpTo(60);
    return degreeToRadian(degrees);
}

// Picks the ring tables by mode; base is the angle that each fan's own offset is added to.
void fireMineRevenge(CMover* m, double base) {
    const bool novice = playSession.noviceFlag != 0;
    static const RevengeFan boostArcade[] = {{bullet09RSlots, 5, 0, 1.5, WIDE, 1.0}};
    static const RevengeFan boostNovice[] = {{bullet09RSlots, 5, 0, 1.0, WIDE, 1.0}};
    static const RevengeFan original[] = {{bullet09BSlots, 5, 0, 1.5, WIDE, 0.8},
                                          {bullet09BSlots, 6, TWELFTH, 1.0, SIXTH, 0.6}};
    // The first two rings have the same count and spacing, and the second is turned by half a
    // spacing, 15 of 30 degrees, so its bullets head into the gaps of the first.
    static const RevengeFan unlimited[] = {{bullet09RSlots, 12, 0, 3.0, TWELFTH, 0.75},
                                           {bullet09RSlots, 12, HALF_TWELFTH, 4.0, TWELFTH, 0.6},
                                           {bullet10RSlots, 36, HALF_TWELFTH, 1.5, TEN_DEGREES, 0.5}};
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST: fireRevengeFans(m, base, novice ? boostNovice : boostArcade, 1); return;
        case GAME_MODE_ORIGINAL:
            // NOVICE skips the first entry and fires the second alone: six slower bullets, turned
            // by 30 degrees from the base.
            if (novice)
                fireRevengeFans(m, base, original + 1, 1);
            else
                fireRevengeFans(m, base, original, 2);
            return;
        // Aimed: the base angle does not apply (its draws are made all the same).
        case GAME_MODE_UNLIMITED: fireRevengeFans(m, angleToShipFrom(m, m->x, m->y), unlimited, 3); return;
        case GAME_MODE_TIME_ATTACK: return;
    }
}

// Unlike fireMineRevenge, this aims in every mode, makes no random draw and also answers in TIME
// ATTACK, with the ORIGINAL tables.
void fireTrainMineRevenge(CMover* m) {
    const bool novice = playSession.noviceFlag != 0;
    static const RevengeFan boost[] = {{bullet09RSlots, 6, 0, 1.5, SIXTH, 0.75},
                                       {bullet09RSlots, 6, TWELFTH, 1.0, SIXTH, 1.0}};
    static const RevengeFan originalArcade[] = {{bullet09RSlots, 6, 0, 1.5, SIXTH, 0.75},
                                                {bullet09RSlots, 6, TWELFTH, 1.0, SIXTH, 0.5}};
    static const RevengeFan originalNovice[] = {{bullet09RSlots, 6, 0, 1.0, SIXTH, 0.75}};
    static const RevengeFan unlimited[] = {{bullet09RSlots, 12, 0, 3.0, TWELFTH, 0.75},
                                           {bullet09RSlots, 12, HALF_TWELFTH, 4.0, TWELFTH, 0.5},
                                           {bullet10RSlots, 36, HALF_TWELFTH, 1.5, TEN_DEGREES, 0.5}};
    const double aim = angleToShipFrom(m, m->x, m->y);
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST:
            // The pointer is moved on by one entry, so the count must drop to 1 to stay inside the
            // two-entry table.
            if (novice)
                fireRevengeFans(m, aim, boost + 1, 1);
            else
                fireRevengeFans(m, aim, boost, 2);
            return;
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_TIME_ATTACK:
            if (novice)
                fireRevengeFans(m, aim, originalNovice, 1);
            else
                fireRevengeFans(m, aim, originalArcade, 2);
            return;
        case GAME_MODE_UNLIMITED: fireRevengeFans(m, aim, unlimited, 3); return;
    }
}

}  // namespace

// Pays 80 where the train mine pays 2500. The destroyed callback matters too: destroyMine costs
// the launcher's parent hit points, destroyTrainMine does not.
void spawnMine(CMover* launcher, double x, double y, double direction, double speed) {
    CEnemy* m = spawnMineRecord(launcher, x, y, direction, speed, 80);
    if (m == nullptr) return;
    setEnemyCallbacks(m, driftMine, drawMine, destroyMine);
}

void spawnTrainMine(CMover* launcher, double x, double y, double direction, double speed) {
    CEnemy* m = spawnMineRecord(launcher, x, y, direction, speed, 2500);
    if (m == nullptr) return;
    setEnemyCallbacks(m, driftTrainMine, drawMine, destroyTrainMine);
    giveEnemyShadow(m, mine01ShadowSlots, 50.0, 0, 0.5, 17);
}

void driftMine(CMover* m) { drift(m, false); }

void driftTrainMine(CMover* m) { drift(m, true); }

// The glow is drawn first so that the mine's own image lies over it. The touring bit uses this as
// its draw callback too, so a change here shows on both.
void drawMine(CMover* m) {
    drawProjectileGlow(m, 0.4);
    drawDamageFlash(m);
}

// The record is still read after destroyMover, for position, parent and serial, so it has to keep
// those fields through that call.
void destroyMine(CMover* m) {
    destroyMover(m, true);
    // Lowered directly: no hit handling runs for the parent.
    CMover* owner = launcherParent(m);
    if (owner != nullptr) owner->hp -= LAUNCHER_PARENT_DAMAGE;
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, m->x, m->y, 0, 0, 0.4, 1.4, 19, 48);
    burstProjectile(m, 6, hahenBlueSlots);
    // Leaves before mineBaseAngle, so a blocked mine makes none of that function's random draws.
    // The damage to the launcher's parent has been dealt by then and does not depend on this test.
    if (isFiringBlocked(m, true, false, true, 0)) return;
    const double base = mineBaseAngle(m);
    fireMineRevenge(m, base);
}

// As destroyMine, but with a slightly larger flash, no damage to the launcher's parent and an
// aimed answer.
void destroyTrainMine(CMover* m) {
    destroyMover(m, true);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, m->x, m->y, 0, 0, 0.5, 1.6, 19, 48);
    burstProjectile(m, 6, hahenBlueSlots);
    if (isFiringBlocked(m, true, false, true, 0)) return;
    fireTrainMineRevenge(m);
}
